#!/usr/bin/python3
"""Draws every image of the game into assets/images and copies the fonts.

Run with Debian's python3 (it has PIL): /usr/bin/python3 tools/assets/make_images.py
Shapes are laid out in world units and rasterised supersampled, then scaled
down, so edges stay smooth whatever pixel size an image gets.
"""
import math
import random
import shutil
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageOps

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "images"
FONT_DIR = Path("/usr/share/fonts/truetype/dejavu")
BOLD = FONT_DIR / "DejaVuSans-Bold.ttf"
REGULAR = FONT_DIR / "DejaVuSans.ttf"

# Palette
CYAN = (60, 220, 240)
CYAN_UI = (100, 205, 245)
ICE = (220, 245, 255)
RED = (255, 42, 58)
RED_RIM = (255, 120, 120)
GREEN = (70, 235, 130)
GOLD = (255, 198, 64)
VIOLET = (150, 90, 255)
# The HUD's energy bar fills (player/player_tree.cpp).
HUD_DASH = (255, 196, 48)
HUD_STEALTH = (96, 200, 255)


def rgba(rgb, a):
    return (rgb[0], rgb[1], rgb[2], round(a))


_fonts = {}


def font(size_px, path=BOLD):
    key = (path, round(size_px))
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(str(path), max(1, round(size_px)))
    return _fonts[key]


class Layer:
    """A transparent sheet the size of its canvas; coordinates are in world units."""

    def __init__(self, canvas, mode="RGBA"):
        self.k = canvas.k
        self.im = Image.new(mode, canvas.size, 0)
        self.d = ImageDraw.Draw(self.im)

    def _box(self, x0, y0, x1, y1):
        k = self.k
        return [x0 * k, y0 * k, x1 * k, y1 * k]

    def _pts(self, pts):
        return [(x * self.k, y * self.k) for x, y in pts]

    def _w(self, w):
        return max(1, round(w * self.k)) if w else 0

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.d.ellipse(self._box(cx - r, cy - r, cx + r, cy + r), fill=fill,
                       outline=outline, width=self._w(width))

    def ring(self, cx, cy, r, width, fill):
        """A ring whose stroke is centred on radius r."""
        ro = r + width / 2
        self.d.ellipse(self._box(cx - ro, cy - ro, cx + ro, cy + ro), outline=fill,
                       width=self._w(width))

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.d.ellipse(self._box(x0, y0, x1, y1), fill=fill, outline=outline,
                       width=self._w(width))

    def rrect(self, x0, y0, x1, y1, r, fill=None, outline=None, width=0):
        self.d.rounded_rectangle(self._box(x0, y0, x1, y1), radius=r * self.k,
                                 fill=fill, outline=outline, width=self._w(width))

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.d.rectangle(self._box(x0, y0, x1, y1), fill=fill, outline=outline,
                         width=self._w(width))

    def poly(self, pts, fill=None, outline=None, width=0):
        self.d.polygon(self._pts(pts), fill=fill, outline=outline, width=self._w(width))

    def line(self, pts, fill, width, caps=True):
        self.d.line(self._pts(pts), fill=fill, width=self._w(width), joint="curve")
        if caps:
            for x, y in (pts[0], pts[-1]):
                self.circle(x, y, width / 2, fill=fill)

    def pie(self, cx, cy, r, a0, a1, fill=None, outline=None, width=0):
        self.d.pieslice(self._box(cx - r, cy - r, cx + r, cy + r), a0, a1, fill=fill,
                        outline=outline, width=self._w(width))

    def arc(self, cx, cy, r, a0, a1, fill, width):
        ro = r + width / 2
        self.d.arc(self._box(cx - ro, cy - ro, cx + ro, cy + ro), a0, a1, fill=fill,
                   width=self._w(width))

    def text(self, cx, cy, s, size, fill, path=BOLD, anchor="mm", stroke=0,
             stroke_fill=None):
        self.d.text((cx * self.k, cy * self.k), s, font=font(size * self.k, path),
                    fill=fill, anchor=anchor, stroke_width=self._w(stroke),
                    stroke_fill=stroke_fill)


class Canvas:
    """A supersampled RGBA image laid out in world units (ppu = output px per unit)."""

    def __init__(self, w, h, ppu, ss=4, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.k = ppu * ss
        self.size = (round(w * self.k), round(h * self.k))
        self.out_size = (round(w * ppu), round(h * ppu))
        self.im = Image.new("RGBA", self.size, bg)

    def layer(self):
        return Layer(self)

    def add(self, layer, blur=0.0, opacity=1.0, mask=None):
        im = layer.im if isinstance(layer, Layer) else layer
        if blur:
            im = im.filter(ImageFilter.GaussianBlur(blur * self.k))
        if opacity < 1.0 or mask is not None:
            a = im.getchannel("A")
            if opacity < 1.0:
                a = a.point(lambda v: round(v * opacity))
            if mask is not None:
                a = ImageChops.multiply(a, mask)
            im = im.copy()
            im.putalpha(a)
        self.im.alpha_composite(im)

    def mask(self, draw):
        """An L mask of the shapes that draw(layer) paints with ink 255."""
        lay = Layer(self, "L")
        draw(lay)
        return lay.im

    def paint(self, paint_img, draw):
        """Composite a full-size paint image through the shape draw(layer) makes."""
        self.add(paint_img, mask=self.mask(draw))

    def radial(self, cx, cy, r, rgb, profile, mask=None):
        """Paint rgb with alpha 255*profile(distance / r) around (cx, cy)."""
        px = max(2, round(2 * r * self.k))
        m = radial_mask(px, profile)
        sheet = Image.new("L", self.size, 0)
        sheet.paste(m, (round((cx - r) * self.k), round((cy - r) * self.k)))
        if mask is not None:
            sheet = ImageChops.multiply(sheet, mask)
        paint = Image.new("RGBA", self.size, rgba(rgb, 255))
        paint.putalpha(sheet)
        self.im.alpha_composite(paint)

    def paste(self, img, cx, cy):
        """Composite an image (already at this canvas's raster scale) centred at (cx, cy)."""
        x = round(cx * self.k - img.width / 2)
        y = round(cy * self.k - img.height / 2)
        sheet = Image.new("RGBA", self.size, (0, 0, 0, 0))
        sheet.paste(img, (x, y))
        self.im.alpha_composite(sheet)

    def vgrad(self, top, bottom):
        return vgrad(self.size, top, bottom)

    def result(self):
        return self.im.resize(self.out_size, Image.LANCZOS)


def radial_mask(px, profile):
    n = min(px, 384)
    data = []
    for j in range(n):
        y = (j + 0.5) / n * 2 - 1
        for i in range(n):
            x = (i + 0.5) / n * 2 - 1
            data.append(max(0, min(255, round(255 * profile(math.hypot(x, y))))))
    m = Image.new("L", (n, n))
    m.putdata(data)
    return m.resize((px, px), Image.BICUBIC) if n != px else m


def vgrad(size, top, bottom):
    col = Image.new("RGBA", (1, 256))
    col.putdata([tuple(round(a + (b - a) * i / 255) for a, b in zip(top, bottom))
                 for i in range(256)])
    return col.resize(size, Image.BILINEAR)


def smooth(e0, e1, t):
    """Smoothstep from 0 at e0 to 1 at e1 (either order)."""
    x = max(0.0, min(1.0, (t - e0) / (e1 - e0)))
    return x * x * (3 - 2 * x)


def strip(frames):
    w, h = frames[0].size
    out = Image.new("RGBA", (w * len(frames), h), (0, 0, 0, 0))
    for i, f in enumerate(frames):
        out.paste(f, (i * w, 0))
    return out


def save(name, img):
    OUT.mkdir(parents=True, exist_ok=True)
    img.save(OUT / name, optimize=True)
    print(f"{name:28s} {img.width}x{img.height}")


def tile_noise(size, cells, amp, rng):
    """Smooth value noise that wraps at the image edges, centred on 128."""
    small = Image.new("L", (cells, cells))
    small.putdata([rng.randrange(128 - amp, 128 + amp + 1) for _ in range(cells * cells)])
    big = Image.new("L", (cells * 3, cells * 3))
    for i in range(3):
        for j in range(3):
            big.paste(small, (i * cells, j * cells))
    big = big.resize((size * 3, size * 3), Image.BICUBIC)
    return big.crop((size, size, 2 * size, 2 * size))


def grain(img, noise):
    """Lighten/darken an opaque image by a noise image centred on 128."""
    rgb = img.convert("RGB")
    n = Image.merge("RGB", [noise] * 3)
    out = ImageChops.add(rgb, n, scale=1.0, offset=-128).convert("RGBA")
    out.putalpha(img.getchannel("A"))
    return out


def rotated(img, screen_deg):
    """Turn an image clockwise on screen by screen_deg."""
    return img.rotate(-screen_deg, resample=Image.BICUBIC, expand=True)


# ---------------------------------------------------------------- game room

def wall(ppu=2):
    edge = (46, 55, 72, 255)
    c = Canvas(120, 120, ppu, bg=edge)
    lay = c.layer()
    o, i = 3, 11
    lay.poly([(o, o), (120 - o, o), (120 - i, i), (i, i)], fill=(128, 146, 172, 255))
    lay.poly([(o, o), (i, i), (i, 120 - i), (o, 120 - o)], fill=(108, 125, 150, 255))
    lay.poly([(o, 120 - o), (i, 120 - i), (120 - i, 120 - i), (120 - o, 120 - o)],
             fill=(44, 52, 68, 255))
    lay.poly([(120 - o, o), (120 - o, 120 - o), (120 - i, 120 - i), (120 - i, i)],
             fill=(56, 66, 86, 255))
    c.add(lay)
    c.paint(c.vgrad((88, 103, 130, 255), (72, 85, 108, 255)),
            lambda m: m.rect(i, i, 120 - i, 120 - i, fill=255))
    detail = c.layer()
    # Faint recessed groove across the face so long wall runs read as panelling.
    detail.line([(i + 6, 60), (120 - i - 6, 60)], (60, 71, 92, 255), 2.5)
    detail.line([(i + 6, 62.5), (120 - i - 6, 62.5)], (104, 120, 146, 255), 1.2)
    for x in (20, 100):
        for y in (20, 100):
            detail.circle(x, y, 3.2, fill=(50, 60, 78, 255))
            detail.circle(x - 0.8, y - 0.8, 2.2, fill=(126, 142, 166, 255))
    c.add(detail)
    img = c.result()
    rng = random.Random(11)
    return grain(grain(img, tile_noise(img.width, 12, 10, rng)),
                 tile_noise(img.width, img.width // 2, 6, rng))


def door(ppu=2):
    c = Canvas(60, 240, ppu, bg=(30, 34, 42, 255))
    rails = c.layer()
    for x0 in (2, 50):
        rails.rrect(x0, 2, x0 + 8, 238, 2, fill=(84, 92, 106, 255))
        rails.line([(x0 + 2, 6), (x0 + 2, 234)], (130, 140, 156, 255), 1.2, caps=False)
        for y in (16, 60, 120, 180, 224):
            rails.circle(x0 + 4, y, 2, fill=(48, 54, 64, 255))
            rails.circle(x0 + 3.6, y - 0.4, 1.3, fill=(150, 160, 176, 255))
    c.add(rails)
    stripes = c.layer()
    stripes.rect(0, 0, 60, 240, fill=(40, 34, 26, 255))
    for n in range(-4, 24):
        y = n * 24
        stripes.poly([(0, y), (60, y - 60), (60, y - 48), (0, y + 12)], fill=(242, 170, 38, 255))
    panel = c.mask(lambda m: m.rrect(12, 5, 48, 235, 3, fill=255))
    c.add(stripes, mask=panel)
    shade = c.layer()
    shade.rrect(12, 5, 48, 235, 3, outline=(10, 10, 12, 200), width=2.5)
    shade.rrect(14, 98, 46, 142, 4, fill=(44, 50, 60, 255), outline=(18, 20, 24, 255), width=2)
    shade.line([(17, 120), (43, 120)], (24, 28, 34, 255), 2, caps=False)
    shade.circle(30, 109, 4, fill=(255, 170, 40, 255))
    shade.circle(29.2, 108.2, 1.6, fill=(255, 236, 190, 255))
    shade.rrect(22, 127, 38, 134, 2, fill=(96, 104, 118, 255))
    c.add(shade)
    glow = c.layer()
    glow.circle(30, 109, 7, fill=(255, 170, 40, 150))
    c.add(glow, blur=3)
    img = c.result()
    n = tile_noise(max(img.size), 16, 8, random.Random(5)).crop((0, 0) + img.size)
    return grain(img, n)


def info_place_base(ppu=1.5):
    c = Canvas(240, 240, ppu)
    c.radial(120, 120, 112, GREEN, lambda t: 0.16 * smooth(1.0, 0.9, t) + 0.08 * smooth(0.6, 0.95, t) * smooth(1.0, 0.95, t))
    glow = c.layer()
    glow.ring(120, 120, 106, 10, rgba(GREEN, 200))
    c.add(glow, blur=5)
    lay = c.layer()
    lay.ring(120, 120, 106, 7, rgba(GREEN, 240))
    lay.ring(120, 120, 113, 3, (0, 24, 10, 220))
    for a in range(0, 360, 20):
        lay.arc(120, 120, 90, a, a + 10, rgba(GREEN, 210), 5)
    c.add(lay)
    data_icon(c, 120, 120, 1.25, (190, 255, 215), (30, 110, 64))
    return c.result()


def data_icon(c, cx, cy, s, line_rgb, body_rgb):
    """A stacked-disc 'database' glyph."""
    lay = c.layer()
    rx, ry, top, bot = 30 * s, 10 * s, cy - 26 * s, cy + 26 * s
    lay.rect(cx - rx, top, cx + rx, bot, fill=rgba(body_rgb, 220))
    lay.ellipse(cx - rx, bot - ry, cx + rx, bot + ry, fill=rgba(body_rgb, 220))
    w = 4.5 * s
    for y in (cy - 8 * s, cy + 9 * s, bot):
        lay.arc(cx, y, rx - w / 2, 0, 180, rgba(line_rgb, 255), w)
    lay.line([(cx - rx + w / 2, top), (cx - rx + w / 2, bot)], rgba(line_rgb, 255), w, caps=False)
    lay.line([(cx + rx - w / 2, top), (cx + rx - w / 2, bot)], rgba(line_rgb, 255), w, caps=False)
    lay.ellipse(cx - rx, top - ry, cx + rx, top + ry, fill=rgba(line_rgb, 255))
    lay.ellipse(cx - rx + w, top - ry + w, cx + rx - w, top + ry - w, fill=rgba(body_rgb, 255))
    c.add(lay)


def progress_glow(rgb, core, ppu=1.5):
    c = Canvas(240, 240, ppu)
    c.radial(120, 120, 118, rgb, lambda t: 0.85 * smooth(1.0, 0.78, t) - 0.15 * smooth(0.0, 0.7, t))
    c.radial(120, 120, 80, core, lambda t: 0.55 * smooth(1.0, 0.0, t))
    return c.result()


def exit_place_base(ppu=1.5):
    c = Canvas(240, 240, ppu)
    inner = c.mask(lambda lay: lay.rrect(22, 22, 218, 218, 18, fill=255))
    c.radial(120, 120, 140, GOLD, lambda t: 0.16 * smooth(1.0, 0.6, t), mask=inner)
    glow = c.layer()
    glow.rrect(14, 14, 226, 226, 22, outline=rgba(GOLD, 200), width=10)
    c.add(glow, blur=5)
    lay = c.layer()
    lay.rrect(14, 14, 226, 226, 22, outline=(20, 12, 0, 230), width=14)
    lay.rrect(16, 16, 224, 224, 20, outline=rgba(GOLD, 250), width=7)
    # Black and gold chevrons at the corners, like the doors' hazard stripes.
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        cx, cy = 120 - sx * 84, 120 - sy * 84
        for k in (0, 12):
            lay.line([(cx + sx * k, cy + sy * (22 + k)), (cx + sx * k, cy + sy * k), (cx + sx * (22 + k), cy + sy * k)],
                     rgba(GOLD, 220 - 80 * (k > 0)), 4)
    c.add(lay)
    exit_glyph(c, 120, 120, 1.15, (255, 232, 160), 255)
    return c.result()


def exit_glyph(c, cx, cy, s, rgb, alpha):
    """An open hatch with an arrow leaving it."""
    lay = c.layer()
    col = rgba(rgb, alpha)
    lay.line([(cx + 4 * s, cy - 38 * s), (cx - 34 * s, cy - 38 * s), (cx - 34 * s, cy + 38 * s),
              (cx + 4 * s, cy + 38 * s)], col, 8 * s)
    lay.line([(cx - 16 * s, cy), (cx + 30 * s, cy)], col, 10 * s)
    lay.poly([(cx + 22 * s, cy - 20 * s), (cx + 50 * s, cy), (cx + 22 * s, cy + 20 * s)], fill=col)
    c.add(lay)


def help_hint(ppu=1.5):
    c = Canvas(200, 200, ppu)
    c.radial(100, 100, 98, CYAN, lambda t: (0.22 + 0.22 * smooth(0.5, 0.92, t)) * smooth(1.0, 0.92, t))
    lay = c.layer()
    lay.ring(100, 100, 90, 3, rgba(CYAN, 200))
    c.add(lay)
    glow = c.layer()
    glow.text(100, 104, "?", 130, rgba(CYAN, 255))
    c.add(glow, blur=5)
    txt = c.layer()
    txt.text(100, 104, "?", 130, (235, 252, 255, 255), stroke=2, stroke_fill=(20, 70, 90, 255))
    c.add(txt)
    return c.result()


def red_light(w, h, ppu, shape, centre, reach, ss=4):
    """A translucent red zone: brighter towards its source, with a bright rim.

    shape(layer, fill, outline, width) draws the zone; reach is the distance at
    which the fill has faded to its edge strength."""
    c = Canvas(w, h, ppu, ss=ss)
    m = c.mask(lambda lay: shape(lay, 255, None, 0))
    c.radial(centre[0], centre[1], reach, RED, lambda t: 0.36 + 0.14 * smooth(1.0, 0.0, t), mask=m)
    # Diagonal hatching: the pattern that says "danger" in greyscale as well as in red.
    hatch = c.layer()
    for x in range(-round(h), round(w + h), 22):
        hatch.line([(x, 0), (x + h, h)], rgba((255, 190, 190), 120), 5, caps=False)
    c.add(hatch, mask=m)
    rim = c.layer()
    shape(rim, None, rgba(RED_RIM, 255), 6)
    c.add(rim, blur=3, opacity=0.6, mask=m)
    # A dark band under a bright edge keeps the rim visible on light and dark floor alike.
    dark = c.layer()
    shape(dark, None, (20, 0, 6, 230), 9)
    c.add(dark, mask=m)
    edge = c.layer()
    shape(edge, None, rgba((255, 215, 215), 250), 4)
    c.add(edge)
    return c


def red_circle(size, ppu):
    r = size / 2

    def shape(lay, fill, outline, width):
        lay.circle(r, r, r - 1, fill=fill, outline=outline, width=width)
    return red_light(size, size, ppu, shape, (r, r), r * 1.05).result()


def red_rect(w, h, ppu):
    def shape(lay, fill, outline, width):
        lay.rect(1, 1, w - 1, h - 1, fill=fill, outline=outline, width=width)
    return red_light(w, h, ppu, shape, (w / 2, h / 2), math.hypot(w, h) / 2).result()


def red_fans(fans, ppu=1024 / 600):
    """A rotating light: fans is a list of (from_deg, to_deg) clockwise screen angles."""
    radius = 297

    def shape(lay, fill, outline, width):
        for a0, a1 in fans:
            start = min(a0, a1) % 360
            lay.pie(300, 300, radius, start, start + abs(a1 - a0), fill=fill, outline=outline,
                    width=width)
    c = red_light(600, 600, ppu, shape, (300, 300), radius, ss=2)
    glow = c.layer()
    glow.circle(300, 300, 34, fill=rgba(RED, 170))
    c.add(glow, blur=10)
    lamp = c.layer()
    lamp.circle(300, 300, 21, fill=(34, 22, 28, 255), outline=(120, 60, 70, 255), width=2)
    lamp.circle(300, 300, 13, fill=(255, 60, 66, 255))
    lamp.circle(298, 298, 6, fill=(255, 214, 210, 255))
    c.add(lamp)
    return c.result()


def light_alert(ppu=2):
    c = Canvas(120, 120, ppu)
    tri = [(60, 12), (110, 102), (10, 102)]
    glow = c.layer()
    glow.line(tri + [tri[0]], rgba((255, 170, 30), 230), 10)
    c.add(glow, blur=5)
    lay = c.layer()
    lay.poly(tri, fill=(44, 26, 8, 235))
    lay.line(tri + [tri[0]], (255, 186, 36, 255), 9)
    lay.text(60, 70, "!", 62, (255, 196, 48, 255))
    for a in range(0, 360, 30):
        lay.arc(60, 66, 56, a, a + 15, (255, 236, 200, 230), 4)
    c.add(lay)
    return c.result()


# ---------------------------------------------------------------- agent

def agent_silhouette(lay, cx, cy, fill, grow=0.0):
    """Round body with a nose pointing +x; grow widens it for outlines."""
    lay.circle(cx, cy, 34 + grow, fill=fill)
    lay.poly([(cx + 39 + grow, cy), (cx + 24, cy - 13 - grow), (cx + 24, cy + 13 + grow)], fill=fill)


def player_main(ppu=2):
    c = Canvas(80, 80, ppu)
    cx = cy = 40
    base = c.layer()
    agent_silhouette(base, cx, cy, (8, 38, 50, 255), grow=1.5)
    c.add(base)
    m = c.mask(lambda lay: agent_silhouette(lay, cx, cy, 255, grow=-1))
    c.paint(c.vgrad((70, 228, 238, 255), (28, 176, 196, 255)),
            lambda lay: agent_silhouette(lay, cx, cy, 255, grow=-1))
    c.radial(cx - 10, cy - 12, 24, (200, 255, 255), lambda t: 0.45 * smooth(1.0, 0.0, t), mask=m)
    head = c.layer()
    head.circle(cx + 1, cy, 18, fill=(10, 70, 86, 255))
    head.circle(cx + 1, cy, 16, fill=(18, 118, 138, 255))
    c.add(head)
    vis_glow = c.layer()
    vis_glow.pie(cx + 2, cy, 17, -62, 62, fill=(160, 255, 255, 220))
    c.add(vis_glow, blur=2.5)
    visor = c.layer()
    visor.pie(cx + 2, cy, 16, -66, 66, fill=(215, 255, 255, 255))
    visor.circle(cx - 7, cy, 15, fill=(18, 118, 138, 255))
    c.add(visor)
    return c.result()


def player_stealth(ppu=2):
    # A violet band round the agent: its opacity shows the stealth energy left, so it must
    # never hide the agent itself.
    c = Canvas(80, 80, ppu)
    glow = c.layer()
    glow.ring(40, 40, 37, 4, (150, 90, 255, 150))
    c.add(glow, blur=2)
    band = c.layer()
    for k in range(12):
        a0 = k * 30 + 4
        band.arc(40, 40, 37, a0, a0 + 22, fill=(190, 140, 255, 235), width=3)
    c.add(band)
    return c.result()


def player_shadow(ppu=2):
    c = Canvas(80, 80, ppu)
    sil = c.layer()
    agent_silhouette(sil, 40, 40, rgba(CYAN, 255))
    c.add(sil, blur=1.5, opacity=0.45)
    c.radial(40, 40, 30, (180, 250, 255), lambda t: 0.18 * smooth(1.0, 0.2, t))
    return c.result()


def player_complete(ppu=2):
    c = Canvas(40, 40, ppu)
    lay = c.layer()
    lay.circle(20, 20, 18.5, fill=(8, 50, 26, 255))
    lay.circle(20, 20, 16.5, fill=(52, 200, 100, 255))
    c.add(lay)
    c.radial(16, 15, 12, (200, 255, 220), lambda t: 0.4 * smooth(1.0, 0.0, t))
    tick = c.layer()
    tick.line([(11.5, 20.5), (17.5, 26.5), (28.5, 13.5)], (255, 255, 255, 255), 4.2)
    c.add(tick)
    return c.result()


def halo_ring(ppu=2):
    c = Canvas(120, 120, ppu)
    glow = c.layer()
    glow.ring(60, 60, 50, 6, rgba(CYAN, 170))
    c.add(glow, blur=3)
    lay = c.layer()
    lay.ring(60, 60, 50, 2.2, rgba((150, 240, 255), 220))
    c.add(lay)
    return c.result()


def halo_stealth(ppu=2):
    c = Canvas(120, 120, ppu)
    c.radial(60, 60, 59, VIOLET, lambda t: 0.62 * smooth(0.45, 0.72, t) * smooth(1.0, 0.76, t))
    lay = c.layer()
    lay.ring(60, 60, 50, 2, rgba((200, 170, 255), 170))
    c.add(lay)
    return c.result()


def pointer(rgb, ppu=2):
    c = Canvas(80, 40, ppu)
    dart = [(76, 20), (14, 4), (26, 20), (14, 36)]
    glow = c.layer()
    glow.poly(dart, fill=rgba(rgb, 200))
    c.add(glow, blur=2.5)
    lay = c.layer()
    lay.line(dart + [dart[0]], (12, 22, 20, 230), 3.5)
    lay.poly(dart, fill=rgba(rgb, 255))
    lay.poly([(76, 20), (14, 4), (26, 20)], fill=rgba(tuple(min(255, v + 60) for v in rgb), 255))
    c.add(lay)
    return c.result()


# ---------------------------------------------------------------- HUD

def joystick(ppu=1.5):
    c = Canvas(240, 240, ppu)
    lay = c.layer()
    lay.circle(120, 120, 119, fill=(8, 14, 26, 120))
    c.add(lay)
    dash = c.layer()
    dash.ring(120, 120, 100, 40, rgba(CYAN_UI, 26))
    c.add(dash)
    marks = c.layer()
    marks.ring(120, 120, 117, 3, rgba((160, 210, 240), 190))
    marks.ring(120, 120, 80, 2, rgba((160, 210, 240), 80))
    for a in range(0, 360, 15):
        major = a % 90 == 0
        r0, r1 = (92, 112) if major else (100, 110)
        t = math.radians(a)
        marks.line([(120 + r0 * math.cos(t), 120 + r0 * math.sin(t)),
                    (120 + r1 * math.cos(t), 120 + r1 * math.sin(t))],
                   rgba((170, 220, 245), 170 if major else 90), 3 if major else 2)
    c.add(marks)
    return c.result()


def joystick_knob(held, ppu=2):
    c = Canvas(90, 90, ppu)
    if held:
        glow = c.layer()
        glow.circle(45, 45, 40, fill=rgba(CYAN, 200))
        c.add(glow, blur=3)
    top, bot = ((150, 245, 255, 255), (30, 180, 220, 255)) if held else \
        ((170, 195, 205, 240), (90, 120, 135, 240))
    base = c.layer()
    base.circle(45, 45, 39, fill=(10, 26, 36, 240))
    c.add(base)
    c.paint(c.vgrad(top, bot), lambda lay: lay.circle(45, 45, 37, fill=255))
    c.radial(38, 36, 24, (255, 255, 255), lambda t: 0.35 * smooth(1.0, 0.0, t))
    grip = c.layer()
    grip.ring(45, 45, 24, 2, (20, 60, 72, 120))
    c.add(grip)
    return c.result()


def stealth_base(pressed, ppu=1.5):
    c = Canvas(170, 170, ppu)
    r = 78 if pressed else 80
    if not pressed:
        glow = c.layer()
        glow.ring(85, 85, r, 6, rgba(VIOLET, 120))
        c.add(glow, blur=4)
    top, bot = ((10, 12, 24, 235), (18, 22, 40, 235)) if pressed else \
        ((34, 40, 70, 220), (16, 20, 38, 220))
    c.paint(c.vgrad(top, bot), lambda lay: lay.circle(85, 85, r, fill=255))
    m = c.mask(lambda lay: lay.circle(85, 85, r, fill=255))
    if pressed:
        inset = c.layer()
        inset.ring(85, 85, r - 4, 12, (0, 0, 0, 200))
        c.add(inset, blur=4, mask=m)
    else:
        c.radial(85, 60, 60, (255, 255, 255), lambda t: 0.08 * smooth(1.0, 0.0, t), mask=m)
    rim = c.layer()
    rim.ring(85, 85, r - 2, 3.5, (190, 160, 255, 230) if not pressed else (140, 120, 210, 200))
    rim.ring(85, 85, r - 12, 1.5, (190, 160, 255, 60))
    c.add(rim)
    return c.result()


def eye_outline(cx, cy, w, h, n=24):
    top = [(cx + x, cy - h * math.cos(math.pi * x / (2 * w)))
           for x in (w * (2 * i / n - 1) for i in range(n + 1))]
    bot = [(x, 2 * cy - y) for x, y in reversed(top)]
    return top + bot[1:]


def eye_icon(crossed, ppu=1.5):
    c = Canvas(170, 170, ppu)
    cx, cy = 85, 85
    line_rgb = (205, 170, 255) if crossed else ICE
    shape = eye_outline(cx, cy, 52, 30)
    glow = c.layer()
    glow.line(shape, rgba(VIOLET if crossed else CYAN, 160), 12)
    c.add(glow, blur=4)
    lay = c.layer()
    lay.poly(shape, fill=(8, 14, 28, 150))
    c.add(lay)
    iris = c.layer()
    if crossed:
        iris.circle(cx, cy, 17, fill=(120, 80, 200, 255))
        iris.circle(cx, cy, 7, fill=(20, 10, 40, 255))
    else:
        iris.circle(cx, cy, 18, fill=(70, 220, 255, 255))
        iris.circle(cx, cy, 8, fill=(8, 20, 30, 255))
        iris.circle(cx - 6, cy - 6, 4, fill=(255, 255, 255, 255))
    c.add(iris, mask=c.mask(lambda m: m.poly(shape, fill=255)))
    edge = c.layer()
    edge.line(shape + [shape[0]], rgba(line_rgb, 255), 7)
    if crossed:
        edge.line([(cx - 46, cy - 46), (cx + 46, cy + 46)], (16, 10, 30, 255), 15)
        edge.line([(cx - 46, cy - 46), (cx + 46, cy + 46)], rgba(line_rgb, 255), 8)
    c.add(edge)
    return c.result()


def ui_rrect(c, box, r, pressed, scheme="blue"):
    """The shared look of rounded UI buttons."""
    x0, y0, x1, y1 = box
    if scheme == "gold":
        top, bot = ((96, 74, 26, 240), (54, 40, 12, 240))
        border = (255, 214, 110, 240) if pressed else (236, 188, 80, 230)
    else:
        top, bot = ((40, 58, 88, 235), (20, 30, 50, 235))
        border = (120, 235, 255, 245) if pressed else (110, 196, 236, 225)
    if pressed:
        top, bot = tuple(round(v * 0.55) for v in top[:3]) + (245,), \
            tuple(round(v * 0.8) for v in bot[:3]) + (245,)
    c.paint(c.vgrad(top, bot), lambda m: m.rrect(x0, y0, x1, y1, r, fill=255))
    m = c.mask(lambda lay: lay.rrect(x0, y0, x1, y1, r, fill=255))
    shade = c.layer()
    if pressed:
        shade.rrect(x0 - 2, y0, x1 + 2, y1 + 8, r, outline=(0, 0, 0, 210), width=8)
        c.add(shade, blur=3, mask=m)
    else:
        shade.line([(x0 + r, y0 + 4), (x1 - r, y0 + 4)], (255, 255, 255, 60), 2)
        c.add(shade)
    edge = c.layer()
    edge.rrect(x0, y0, x1, y1, r, outline=border, width=2.5)
    c.add(edge)


def button(w, h, r, pressed, scheme="blue", ppu=1.5):
    c = Canvas(w, h, ppu)
    inset = 5 if pressed else 3
    ui_rrect(c, (inset, inset, w - inset, h - inset), r, pressed, scheme)
    return c.result()


def pause_button(pressed, ppu=2):
    c = Canvas(80, 80, ppu)
    inset = 7 if pressed else 5
    ui_rrect(c, (inset, inset, 80 - inset, 80 - inset), 16, pressed)
    bars = c.layer()
    col = rgba(CYAN, 255) if pressed else (240, 250, 255, 255)
    for x in (27, 45):
        bars.rrect(x, 24, x + 8, 56, 3, fill=col)
    c.add(bars)
    return c.result()


def close_icon(pressed, ppu=2):
    c = Canvas(90, 90, ppu)
    a = 15 if pressed else 17
    col = rgba(CYAN, 255) if pressed else (245, 250, 255, 255)
    lay = c.layer()
    for sgn in (1, -1):
        lay.line([(45 - a, 45 - sgn * a), (45 + a, 45 + sgn * a)], (0, 0, 0, 140), 14)
    c.add(lay, blur=1)
    lay = c.layer()
    for sgn in (1, -1):
        lay.line([(45 - a, 45 - sgn * a), (45 + a, 45 + sgn * a)], col, 9)
    c.add(lay)
    return c.result()


def map_icon(pressed, ppu=2):
    """A map folded in three, for the pause panel's map button."""
    c = Canvas(90, 90, ppu)
    col = rgba(CYAN, 255) if pressed else (245, 250, 255, 255)
    s = 0.9 if pressed else 1.0
    xs = [45 + s * d for d in (-23, -8, 8, 23)]
    top = [45 - s * d for d in (17, 23, 17, 23)]
    bottom = [45 + s * d for d in (23, 17, 23, 17)]
    outline = list(zip(xs, top)) + list(zip(reversed(xs), reversed(bottom)))
    folds = [[(xs[i], top[i]), (xs[i], bottom[i])] for i in (1, 2)]
    for fill, width, blur in (((0, 0, 0, 140), 9, 1), (col, 5, 0)):
        lay = c.layer()
        lay.line(outline + [outline[0]], fill, width)
        for fold in folds:
            lay.line(fold, fill, width)
        c.add(lay, blur=blur)
    return c.result()

def panel(ppu=1, top=(18, 28, 46), bottom=(9, 13, 24), edge=(80, 200, 240)):
    c = Canvas(900, 460, ppu)
    # Nearly opaque, so nothing behind competes with the words.
    c.paint(c.vgrad(top + (250,), bottom + (250,)),
            lambda m: m.rrect(2, 2, 898, 458, 28, fill=255))
    lay = c.layer()
    lay.rrect(2, 2, 898, 458, 28, outline=edge + (200,), width=2)
    lay.rrect(10, 10, 890, 450, 21, outline=edge + (36,), width=1.5)
    # Brighter corner brackets give the panel a console feel.
    rc = 26.5
    for sx in (1, -1):
        for sy in (1, -1):
            cx, cy = 450 - sx * 420, 230 - sy * 200
            lay.arc(cx, cy, rc, *corner_angles(sx, sy), fill=rgba(edge, 255), width=3)
            lay.line([(cx, cy - sy * rc), (cx + sx * 40, cy - sy * rc)], rgba(edge, 255), 3, caps=False)
            lay.line([(cx - sx * rc, cy), (cx - sx * rc, cy + sy * 30)], rgba(edge, 255), 3, caps=False)
    c.add(lay)
    return c.result()


def corner_angles(sx, sy):
    return {(1, 1): (180, 270), (-1, 1): (270, 360), (1, -1): (90, 180), (-1, -1): (0, 90)}[(sx, sy)]


def slider_track(ppu=1.5):
    c = Canvas(40, 560, ppu)
    lay = c.layer()
    lay.rrect(9, 6, 31, 554, 11, fill=(16, 26, 42, 215), outline=(100, 170, 210, 170), width=2)
    lay.line([(20, 26), (20, 534)], (56, 86, 118, 220), 4)
    for y in range(80, 540, 80):
        lay.line([(14, y), (26, y)], (100, 160, 200, 90), 1.5, caps=False)
    for y in (2, 546):
        lay.rrect(4, y, 36, y + 12, 6, fill=(120, 196, 236, 255), outline=(20, 40, 60, 255), width=1.5)
    c.add(lay)
    return c.result()


def slider_knob(held, ppu=2):
    c = Canvas(60, 60, ppu)
    if held:
        glow = c.layer()
        glow.circle(30, 30, 27, fill=rgba(CYAN, 210))
        c.add(glow, blur=3)
    top, bot = ((160, 245, 255, 255), (40, 190, 230, 255)) if held else \
        ((228, 240, 248, 255), (150, 180, 200, 255))
    base = c.layer()
    base.circle(30, 30, 25, fill=(14, 30, 44, 255))
    c.add(base)
    c.paint(c.vgrad(top, bot), lambda m: m.circle(30, 30, 22.5, fill=255))
    grip = c.layer()
    for y in (25, 30, 35):
        grip.line([(22, y), (38, y)], (30, 60, 80, 170), 2)
    c.add(grip)
    return c.result()


def switch_box(ppu=2):
    c = Canvas(90, 90, ppu)
    lay = c.layer()
    lay.rrect(8, 8, 82, 82, 16, fill=(14, 22, 38, 170), outline=(150, 205, 235, 235), width=4)
    c.add(lay)
    return c.result()


def switch_on(ppu=2):
    c = Canvas(90, 90, ppu)
    tick = [(24, 47), (39, 62), (67, 29)]
    glow = c.layer()
    glow.line(tick, rgba(CYAN, 200), 14)
    c.add(glow, blur=3)
    lay = c.layer()
    lay.line(tick, (6, 30, 40, 230), 14)
    lay.line(tick, rgba((80, 230, 255), 255), 10)
    c.add(lay)
    return c.result()


def progress_back(ppu=1.5):
    c = Canvas(300, 24, ppu)
    lay = c.layer()
    lay.rrect(1, 1, 299, 23, 11, fill=(8, 14, 26, 210), outline=(110, 170, 210, 160), width=1.5)
    lay.line([(12, 7), (288, 7)], (255, 255, 255, 18), 2)
    c.add(lay)
    return c.result()


def star_points(cx, cy, ro, ri):
    return [(cx + (ro if i % 2 == 0 else ri) * math.cos(math.radians(-90 + 36 * i)),
             cy + (ro if i % 2 == 0 else ri) * math.sin(math.radians(-90 + 36 * i)))
            for i in range(10)]


def star(filled, ppu=2):
    c = Canvas(60, 60, ppu)
    pts = star_points(30, 32, 27, 11.5)
    lay = c.layer()
    if filled:
        glow = c.layer()
        glow.poly(pts, fill=rgba(GOLD, 170))
        c.add(glow, blur=2.5)
        lay.line(pts + [pts[0]], (110, 64, 0, 255), 3.5)
        lay.poly(pts, fill=(255, 198, 50, 255))
        for i in range(10):
            a, b = pts[i], pts[(i + 1) % 10]
            shade = (255, 232, 130, 255) if i % 2 == 0 else (222, 150, 24, 255)
            lay.poly([(30, 32), a, b], fill=shade)
    else:
        lay.poly(pts, fill=(20, 26, 40, 150))
        lay.line(pts + [pts[0]], (130, 142, 164, 210), 3)
    c.add(lay)
    return c.result()


# ---------------------------------------------------------------- help pages

def floor_panel(c, x0, y0, x1, y1):
    lay = c.layer()
    lay.rrect(x0, y0, x1, y1, 14, fill=(12, 19, 34, 255), outline=(60, 90, 130, 180), width=2)
    c.add(lay)
    grid = c.layer()
    for x in range(int(x0) + 30, int(x1), 30):
        grid.line([(x, y0 + 4), (x, y1 - 4)], (40, 60, 92, 70), 1, caps=False)
    for y in range(int(y0) + 30, int(y1), 30):
        grid.line([(x0 + 4, y), (x1 - 4, y)], (40, 60, 92, 70), 1, caps=False)
    c.add(grid)


def sprite(c, fn, scale, cx, cy, *args, turn=0.0, opacity=1.0):
    """Render fn(ppu, *args) at this canvas's raster scale and place it."""
    img = fn(*args, ppu=c.k * scale)
    if turn:
        img = rotated(img, turn)
    if opacity < 1.0:
        img.putalpha(img.getchannel("A").point(lambda v: round(v * opacity)))
    c.paste(img, cx, cy)


def arrow_glyph(c, x0, y0, x1, y1, rgb, alpha=220, width=7, head=16):
    lay = c.layer()
    ang = math.atan2(y1 - y0, x1 - x0)
    bx, by = x1 - head * math.cos(ang), y1 - head * math.sin(ang)
    lay.line([(x0, y0), (bx, by)], rgba(rgb, alpha), width)
    nx, ny = -math.sin(ang) * head * 0.75, math.cos(ang) * head * 0.75
    lay.poly([(x1, y1), (bx + nx, by + ny), (bx - nx, by - ny)], fill=rgba(rgb, alpha))
    c.add(lay)


def label(c, x, y, s, size, rgb, anchor="mm"):
    lay = c.layer()
    lay.text(x, y, s, size, rgba(rgb, 255), anchor=anchor, stroke=2.5, stroke_fill=(6, 10, 20, 230))
    c.add(lay)


def bar(c, x0, y, w, frac, rgb, name):
    lay = c.layer()
    lay.rrect(x0, y - 10, x0 + w, y + 10, 10, fill=(8, 14, 26, 230), outline=(110, 170, 210, 170), width=1.5)
    lay.rrect(x0 + 3, y - 7, x0 + 3 + (w - 6) * frac, y + 7, 7, fill=rgba(rgb, 255))
    c.add(lay)
    label(c, x0 - 10, y, name, 20, rgb, anchor="rm")


def hint_page(n, diagram, ppu=0.75):
    """A page of the hint panel: its number (none on the pages that bring in a light) and
    its picture. The game writes the title above and the words below, naming the keys,
    the gamepad or the touches that the player uses."""
    c = Canvas(900, 400, ppu)
    if n:
        badge = c.layer()
        badge.circle(58, 46, 24, fill=rgba(CYAN, 255))
        badge.text(58, 47, str(n), 30, (8, 20, 32, 255))
        c.add(badge)
    diagram(c)
    return c.result()


def page_steer(c):
    sprite(c, joystick, 0.8, 230, 195)
    knob = (230 + 48, 195 - 16)
    sprite(c, joystick_knob, 0.8, *knob, True)
    arrow_glyph(c, 230, 195, 230 + 40, 195 - 13, ICE, 160, 5, 12)
    arrow_glyph(c, 385, 195, 505, 195, CYAN_UI, 200, 9, 24)
    floor_panel(c, 540, 95, 840, 300)
    sprite(c, wall, 0.5, 810, 125)
    sprite(c, wall, 0.5, 810, 185)
    for i, (x, y) in enumerate([(590, 250), (622, 240), (655, 229), (688, 218)]):
        lay = c.layer()
        lay.circle(x, y, 5 + i, fill=rgba(CYAN, 60 + 35 * i))
        c.add(lay)
    sprite(c, player_main, 0.95, 735, 200, turn=-18.4)


def page_dash(c):
    sprite(c, joystick, 0.8, 215, 190)
    ring = c.layer()
    ring.ring(215, 190, 80, 32, rgba(CYAN, 90))
    c.add(ring)
    sprite(c, joystick_knob, 0.8, 215 + 80, 190, True)
    label(c, 215, 190, "4×", 40, (255, 255, 255))
    arrow_glyph(c, 355, 190, 455, 190, CYAN_UI, 200, 9, 24)
    floor_panel(c, 490, 95, 850, 300)
    for i, x in enumerate((560, 615, 670)):
        sprite(c, player_shadow, 0.95, x, 180, opacity=0.4 + 0.2 * i)
    lines = c.layer()
    for y in (160, 180, 200):
        lines.line([(515, y), (560, y)], rgba(ICE, 120), 3)
    c.add(lines)
    sprite(c, player_main, 0.95, 740, 180)
    bar(c, 610, 268, 220, 0.55, HUD_DASH, "DASH")


def page_lights(c):
    floor_panel(c, 60, 92, 840, 302)
    sprite(c, wall, 0.6, 440, 128)
    sprite(c, wall, 0.6, 440, 200)
    sprite(c, red_circle, 0.7, 190, 210, 240, opacity=0.3)
    sprite(c, red_circle, 0.7, 250, 205, 240)
    arrow_glyph(c, 300, 118, 350, 148, RED_RIM, 230, 6, 16)
    sprite(c, player_main, 0.8, 262, 210)
    sprite(c, light_alert, 0.45, 262, 158)
    label(c, 140, 118, "SEEN", 24, (255, 120, 120))
    sprite(c, red_fans, 0.36, 640, 200, [(-10, -50)])
    sprite(c, player_main, 0.8, 690, 255, turn=180)
    sprite(c, player_complete, 1.0, 720, 232)
    label(c, 770, 118, "HIDDEN", 24, GREEN)


def page_stealth(c):
    sprite(c, stealth_base, 0.85, 170, 195, True)
    sprite(c, eye_icon, 0.85, 170, 195, True)
    tap = c.layer()
    tap.ring(170, 195, 84, 3, rgba(ICE, 120))
    c.add(tap)
    arrow_glyph(c, 280, 195, 390, 195, CYAN_UI, 200, 9, 24)
    floor_panel(c, 420, 92, 850, 302)
    sprite(c, red_rect, 0.65, 540, 180, 240, 240)
    sprite(c, halo_stealth, 0.95, 540, 180)
    sprite(c, player_main, 0.95, 540, 180)
    sprite(c, player_stealth, 0.95, 540, 180, opacity=0.85)
    label(c, 760, 150, "NO", 24, (255, 120, 120))
    label(c, 760, 178, "MOVING", 24, (255, 120, 120))
    bar(c, 680, 280, 150, 0.35, HUD_STEALTH, "STEALTH")
    arrow_glyph(c, 790, 252, 740, 252, (200, 170, 255), 220, 5, 12)


def page_info(c):
    floor_panel(c, 60, 92, 840, 302)
    for i, x in enumerate(range(260, 540, 34)):
        lay = c.layer()
        lay.circle(x, 197, 4, fill=rgba(GREEN, 120))
        c.add(lay)
    sprite(c, player_main, 0.95, 170, 197)
    sprite(c, pointer, 0.95, 236, 197, GREEN)
    sprite(c, info_place_base, 0.8, 650, 197)
    sprite(c, progress_glow, 0.8, 650, 197, GREEN, (220, 255, 230), opacity=0.45)
    progress_ring_onto(c, 650, 197, 0.8, 240 / 360)
    label(c, 780, 120, "3 s", 34, (255, 255, 255))


def page_leave(c):
    floor_panel(c, 60, 92, 840, 302)
    for x in range(260, 540, 34):
        lay = c.layer()
        lay.circle(x, 197, 4, fill=rgba(GOLD, 120))
        c.add(lay)
    sprite(c, player_main, 0.95, 170, 197)
    sprite(c, player_complete, 0.95, 190, 176)
    sprite(c, pointer, 0.95, 236, 197, GOLD)
    sprite(c, exit_place_base, 0.8, 650, 197)
    sprite(c, progress_glow, 0.8, 650, 197, GOLD, (255, 245, 210), opacity=0.45)
    progress_ring_onto(c, 650, 197, 0.8, 240 / 360)
    label(c, 780, 120, "3 s", 34, (255, 255, 255))


def dormant(fn):
    """An interaction light at rest, drawn by fn's shape."""
    return lambda *args, ppu: dormant_rim(fn(*args, ppu=ppu))


def wall_run(c, centre, along, gap, count, scale=0.5):
    """Wall tiles either side of an opening of `gap` page units, along x or y."""
    tile = 120 * scale
    for i in range(count):
        offset = gap / 2 + tile / 2 + i * tile
        for side in (-1, 1):
            x, y = centre
            if along == "x":
                x += side * offset
            else:
                y += side * offset
            sprite(c, wall, scale, x, y)


def trail(c, points, rgb=CYAN):
    for i, (x, y) in enumerate(points):
        lay = c.layer()
        lay.circle(x, y, 4 + i, fill=rgba(rgb, 60 + 30 * i))
        c.add(lay)


def page_interaction(c):
    floor_panel(c, 60, 92, 840, 302)
    for x, text in ((190, "STEP IN: ALERT"), (450, "GET OUT"), (710, "THEN IT FLASHES")):
        label(c, x, 112, text, 20, (255, 200, 120) if x < 700 else (255, 120, 120))
    sprite(c, dormant(red_circle), 0.6, 190, 210, 240)
    sprite(c, player_main, 0.8, 190, 215)
    sprite(c, light_alert, 0.4, 190, 165)
    arrow_glyph(c, 275, 210, 335, 210, CYAN_UI, 200, 7, 18)
    sprite(c, dormant(red_circle), 0.6, 450, 210, 240)
    sprite(c, light_alert, 0.4, 450, 165)
    trail(c, [(470, 225), (500, 235), (530, 245)])
    sprite(c, player_main, 0.8, 560, 255, turn=20)
    arrow_glyph(c, 595, 210, 640, 210, CYAN_UI, 200, 7, 18)
    sprite(c, red_circle, 0.6, 710, 210, 240)


def page_bar(c, lying):
    floor_panel(c, 60, 92, 840, 302)
    if lying:
        wall_run(c, (450, 197), "x", 120, 5)
        sprite(c, dormant(red_rect), 0.5, 450, 197, 240, 120)
        trail(c, [(450, 290), (450, 272)])
        sprite(c, player_main, 0.7, 450, 250, turn=-90)
        arrow_glyph(c, 450, 228, 450, 130, CYAN_UI, 220, 7, 18)
    else:
        wall_run(c, (450, 197), "y", 120, 1)
        sprite(c, dormant(red_rect), 0.5, 450, 197, 120, 240)
        trail(c, [(300, 197), (325, 197), (350, 197)])
        sprite(c, player_main, 0.7, 380, 197)
        arrow_glyph(c, 405, 197, 560, 197, CYAN_UI, 220, 7, 18)
    label(c, 700, 130 if lying else 255, "IN THE OPENING", 22, (255, 200, 120))


def page_four_beams(c):
    floor_panel(c, 60, 92, 840, 302)
    sprite(c, red_fans, 0.34, 330, 197, [(15 - 90 * i, -14 - 90 * i) for i in range(4)])
    lay = c.layer()
    lay.arc(330, 197, 118, 200, 250, rgba(CYAN_UI, 220), 6)
    c.add(lay)
    arrow_glyph(c, 268, 103, 290, 95, CYAN_UI, 220, 6, 16)
    sprite(c, player_main, 0.7, 395, 132, turn=-45)
    label(c, 640, 150, "IT SWEEPS ROUND:", 24, (255, 120, 120))
    label(c, 640, 190, "GO BETWEEN", 24, GREEN)
    label(c, 640, 220, "ITS BEAMS", 24, GREEN)


def page_one_beam(c):
    floor_panel(c, 60, 92, 840, 302)
    sprite(c, red_fans, 0.34, 330, 197, [(30, -29)], opacity=0.3)
    sprite(c, red_fans, 0.34, 330, 197, [(210, 151)])
    arrow_glyph(c, 250, 130, 285, 112, CYAN_UI, 220, 6, 16)
    trail(c, [(300, 270), (340, 270), (380, 270)])
    sprite(c, player_main, 0.7, 420, 262)
    label(c, 650, 150, "IT HOLDS, THEN TURNS", 24, (255, 120, 120))
    label(c, 650, 185, "HALF ROUND:", 24, (255, 120, 120))
    label(c, 650, 225, "PASS WHILE IT POINTS AWAY", 22, GREEN)


def page_static(c):
    floor_panel(c, 60, 92, 840, 302)
    sprite(c, red_circle, 0.6, 300, 150, 120)
    sprite(c, red_rect, 0.6, 540, 250, 120, 120)
    path = [(150, 260), (220, 250), (300, 235), (380, 215), (440, 180), (520, 150), (600, 140), (680, 150)]
    for x, y in path[:-1]:
        lay = c.layer()
        lay.circle(x, y, 4, fill=rgba(GREEN, 140))
        c.add(lay)
    sprite(c, player_main, 0.7, 700, 160)
    label(c, 720, 275, "THEY NEVER MOVE", 24, (255, 120, 120))


# The pictures of the hint pages: the six of level 1, numbered, then one for each kind of
# light where a level first brings it in. The game writes their words.
HINTS = [page_steer, page_dash, page_lights, page_stealth, page_info, page_leave]
INTRODUCTIONS = [page_interaction, lambda c: page_bar(c, True), lambda c: page_bar(c, False),
                 page_four_beams, page_one_beam, page_static]


# ---------------------------------------------------------------- menus

def sword(ppu=2):
    c = Canvas(160, 40, ppu)
    blade = [(42, 13.5), (128, 15), (157, 20), (128, 25), (42, 26.5)]
    glow = c.layer()
    glow.poly(blade, fill=rgba(CYAN, 200))
    c.add(glow, blur=3)
    c.paint(c.vgrad((236, 244, 252, 255), (120, 138, 160, 255)), lambda m: m.poly(blade, fill=255))
    lay = c.layer()
    lay.line([(46, 20), (124, 20)], (96, 116, 140, 255), 1.6)
    lay.line(blade + [blade[0]], (40, 60, 80, 255), 1.2, caps=False)
    lay.rrect(35, 4, 42, 36, 2.5, fill=(70, 80, 100, 255), outline=(20, 26, 36, 255), width=1.2)
    lay.circle(38.5, 20, 2.6, fill=rgba(CYAN, 255))
    lay.rrect(12, 16, 35, 24, 2, fill=(40, 44, 58, 255))
    for x in range(15, 35, 4):
        lay.line([(x, 16.5), (x + 2, 23.5)], (90, 96, 116, 255), 1.2, caps=False)
    lay.circle(8, 20, 6, fill=(96, 106, 128, 255), outline=(20, 26, 36, 255), width=1.2)
    lay.circle(8, 20, 2.2, fill=rgba(CYAN, 255))
    c.add(lay)
    return c.result()


def title(ppu=1.5):
    c = Canvas(700, 160, ppu)
    text, track, size = "BLINDSPOT", 6, 112
    while True:
        f = font(size * c.k)
        widths = [f.getlength(ch) / c.k for ch in text]
        total = sum(widths) + track * (len(text) - 1)
        if total <= 650:
            break
        size -= 2
    x = (700 - total) / 2
    lefts = []
    for w in widths:
        lefts.append(x)
        x += w + track
    o_idx = text.index("O")
    ocx = lefts[o_idx] + widths[o_idx] / 2
    ocy = 82

    def letters(lay, fill, stroke=0, stroke_fill=None):
        for ch, x0 in zip(text, lefts):
            lay.text(x0, 82, ch, size, fill, anchor="lm", stroke=stroke, stroke_fill=stroke_fill)

    fan = (172, 198)  # the sweep reaches back across "S" and "P"

    def sweep(lay, fill, outline, width):
        lay.pie(ocx, ocy, 300, fan[0], fan[1], fill=fill, outline=outline, width=width)

    glow = c.layer()
    letters(glow, rgba(CYAN, 200), stroke=4, stroke_fill=rgba(CYAN, 200))
    c.add(glow, blur=7, opacity=0.8)
    beam = c.layer()
    sweep(beam, rgba(RED, 95), None, 0)
    c.add(beam)
    beam_edge = c.layer()
    sweep(beam_edge, None, rgba(RED_RIM, 200), 2)
    c.add(beam_edge)
    outline = c.layer()
    letters(outline, (8, 12, 26, 255), stroke=4, stroke_fill=(8, 12, 26, 255))
    c.add(outline)
    glyphs = c.mask(lambda lay: letters(lay, 255))
    c.add(c.vgrad((255, 255, 255, 255), (170, 210, 240, 255)), mask=glyphs)
    lit = ImageChops.multiply(glyphs, c.mask(lambda lay: sweep(lay, 255, None, 0)))
    c.add(c.vgrad((255, 150, 150, 255), (230, 40, 60, 255)), mask=lit)
    lamp_glow = c.layer()
    lamp_glow.circle(ocx, ocy, 20, fill=rgba(RED, 230))
    c.add(lamp_glow, blur=6)
    lamp = c.layer()
    lamp.circle(ocx, ocy, 11, fill=(255, 60, 66, 255))
    lamp.circle(ocx - 2, ocy - 2, 4.5, fill=(255, 220, 215, 255))
    c.add(lamp)
    return c.result()


# One frame for each input: touch or mouse, keys, gamepad.
START_HINTS = ["Tap or click to start", "Press Enter to start", "Press A to start"]


def start_hint(text, ppu=1.5):
    c = Canvas(500, 50, ppu)
    glow = c.layer()
    glow.text(250, 26, text, 34, rgba(CYAN, 220))
    c.add(glow, blur=4, opacity=0.7)
    lay = c.layer()
    lay.text(250, 26, text, 34, (255, 255, 255, 255), stroke=1.5, stroke_fill=(10, 16, 30, 255))
    c.add(lay)
    return c.result()


def door_left(ppu=1):
    c = Canvas(660, 560, ppu, bg=(30, 35, 46, 255))
    c.add(c.vgrad((40, 46, 58, 255), (24, 28, 38, 255)))
    lay = c.layer()
    for y in range(70, 560, 70):
        lay.line([(0, y), (630, y)], (16, 18, 24, 255), 4, caps=False)
        lay.line([(0, y + 3), (630, y + 3)], (62, 70, 86, 255), 1.5, caps=False)
    lay.rrect(70, 130, 560, 430, 10, fill=(34, 40, 52, 255), outline=(14, 16, 22, 255), width=5)
    lay.rrect(76, 136, 554, 424, 7, outline=(70, 80, 98, 255), width=2)
    for x in range(30, 640, 60):
        for y in (22, 538):
            lay.circle(x, y, 5, fill=(16, 18, 24, 255))
            lay.circle(x - 1, y - 1, 3.4, fill=(96, 106, 124, 255))
    lay.rect(612, 0, 648, 560, fill=(20, 24, 32, 255))
    lay.rect(616, 0, 618, 560, fill=(70, 80, 98, 255))
    # Hazard chevrons on the inner plate point at the seam.
    for y in (200, 280, 360):
        lay.line([(440, y - 26), (480, y), (440, y + 26)], (60, 160, 190, 160), 9)
    c.add(lay)
    glow = c.layer()
    glow.rect(630, 0, 660, 560, fill=rgba(CYAN, 220))
    c.add(glow, blur=14)
    seam = c.layer()
    seam.rect(651, 0, 660, 560, fill=(150, 245, 255, 255))
    seam.rect(656, 0, 660, 560, fill=(235, 255, 255, 255))
    c.add(seam)
    img = c.result()
    rng = random.Random(3)
    streaks = Image.new("L", (1, img.height))
    streaks.putdata([rng.randrange(122, 135) for _ in range(img.height)])
    return grain(img, streaks.resize(img.size))


def scroll_arrow(pressed, ppu=2):
    c = Canvas(90, 90, ppu)
    lay = c.layer()
    if pressed:
        lay.circle(45, 45, 37, fill=(34, 84, 120, 230), outline=(130, 236, 255, 255), width=2.5)
    else:
        lay.circle(45, 45, 38, fill=(14, 22, 38, 200), outline=(100, 190, 235, 210), width=2.5)
    c.add(lay)
    chev = c.layer()
    chev.line([(38, 26), (57, 45), (38, 64)], rgba(CYAN, 255) if pressed else rgba(ICE, 255), 10)
    c.add(chev)
    return c.result()


def lock(ppu=2):
    c = Canvas(70, 70, ppu)
    lay = c.layer()
    lay.arc(35, 30, 13, 180, 360, (14, 18, 28, 255), 10)
    lay.line([(22, 30), (22, 36)], (14, 18, 28, 255), 10, caps=False)
    lay.line([(48, 30), (48, 36)], (14, 18, 28, 255), 10, caps=False)
    lay.arc(35, 30, 13, 180, 360, (176, 186, 204, 255), 5.5)
    lay.line([(22, 30), (22, 36)], (176, 186, 204, 255), 5.5, caps=False)
    lay.line([(48, 30), (48, 36)], (176, 186, 204, 255), 5.5, caps=False)
    c.add(lay)
    c.paint(c.vgrad((236, 196, 96, 255), (170, 120, 40, 255)),
            lambda m: m.rrect(14, 33, 56, 64, 6, fill=255))
    body = c.layer()
    body.rrect(14, 33, 56, 64, 6, outline=(40, 26, 6, 255), width=2.5)
    body.circle(35, 45, 4.5, fill=(40, 26, 6, 255))
    body.poly([(32.5, 46), (37.5, 46), (38.5, 56), (31.5, 56)], fill=(40, 26, 6, 255))
    c.add(body)
    return c.result()


def level_button(pressed, ppu=2):
    c = Canvas(110, 110, ppu)
    r = 44 if pressed else 46
    glow = c.layer()
    glow.ring(55, 55, r, 8, rgba(CYAN, 220 if pressed else 130))
    c.add(glow, blur=4)
    top, bot = ((60, 130, 170, 250), (24, 60, 90, 250)) if pressed else \
        ((34, 62, 100, 245), (14, 26, 46, 245))
    c.paint(c.vgrad(top, bot), lambda m: m.circle(55, 55, r, fill=255))
    lay = c.layer()
    lay.ring(55, 55, r - 2, 4, (210, 252, 255, 255) if pressed else (110, 210, 250, 255))
    lay.ring(55, 55, r - 10, 1.5, (110, 210, 250, 70))
    c.add(lay)
    return c.result()


LEVEL_OFFSET = (600, 270)


def level_points():
    xs = [150 + 400 * i for i in range(10)]
    world = [(x, 630) for x in xs] + [(x, 1230) for x in reversed(xs)] + [(x, 1830) for x in xs]
    return [(x + LEVEL_OFFSET[0], y + LEVEL_OFFSET[1]) for x, y in world]


def level_path(points, step=10):
    """Dense polyline through the nodes: a gentle S-wave along each row, half
    circles at the row ends. Slope is flat at every node, so joins are smooth."""
    out = [points[0]]
    amp = 55
    for i in range(len(points) - 1):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        if y0 == y1:
            n = max(2, int(abs(x1 - x0) / step))
            sign = 1 if i % 2 == 0 else -1
            for j in range(1, n + 1):
                s = j / n
                out.append((x0 + (x1 - x0) * s, y0 + sign * amp * math.sin(math.pi * s) ** 2))
        else:
            side = 1 if x0 > 2000 else -1
            cy, r = (y0 + y1) / 2, abs(y1 - y0) / 2
            n = int(math.pi * r / step)
            for j in range(1, n + 1):
                t = math.pi * j / n
                out.append((x0 + side * r * math.sin(t), cy - r * math.cos(t)))
    return out


def level_map(ppu=0.5):
    W, H = 4800, 2700
    c = Canvas(W, H, ppu, ss=2, bg=(8, 16, 32, 255))
    c.radial(W / 2, H / 2, 3000, (24, 44, 78), lambda t: 0.7 * smooth(1.0, 0.0, t))
    pts = level_points()
    path = level_path(pts)
    rng = random.Random(2024)

    def near_path(x0, y0, x1, y1, pad):
        return any(x0 - pad < x < x1 + pad and y0 - pad < y < y1 + pad for x, y in path[::3])

    grid = c.layer()
    for x in range(0, W + 1, 100):
        grid.line([(x, 0), (x, H)], (60, 110, 170, 40 if x % 500 else 80), 5, caps=False)
    for y in range(0, H + 1, 100):
        grid.line([(0, y), (W, y)], (60, 110, 170, 40 if y % 500 else 80), 5, caps=False)
    c.add(grid)
    # A river cuts the city diagonally under the path.
    river = c.layer()
    river.line([(-100, 2300), (900, 1950), (1900, 2150), (3000, 1600), (3900, 1700), (4900, 1200)],
               (20, 60, 96, 255), 160)
    c.add(river, blur=20)
    city = c.layer()
    windows = c.layer()
    cell = 200
    for gx in range(0, W, cell):
        for gy in range(0, H, cell):
            if rng.random() < 0.18:
                continue
            ix, iy = rng.randint(18, 40), rng.randint(18, 40)
            x0, y0 = gx + ix, gy + iy
            x1, y1 = gx + cell - rng.randint(18, 40), gy + cell - rng.randint(18, 40)
            if near_path(x0, y0, x1, y1, 95):
                continue
            if rng.random() < 0.12:
                city.rrect(x0, y0, x1, y1, 20, fill=(16, 52, 48, 255), outline=(40, 120, 100, 150), width=6)
                continue
            city.rect(x0, y0, x1, y1, fill=(18, 32, 58, 255), outline=(90, 150, 215, 150), width=6)
            if rng.random() < 0.5:
                mx = rng.randint(x0 + 40, x1 - 40)
                city.line([(mx, y0), (mx, y1)], (90, 150, 215, 90), 5, caps=False)
            for _ in range(rng.randint(0, 5)):
                wx, wy = rng.uniform(x0 + 15, x1 - 30), rng.uniform(y0 + 15, y1 - 30)
                windows.rect(wx, wy, wx + 16, wy + 16, fill=(255, 206, 120, rng.randint(90, 200)))
    c.add(city)
    c.add(windows)
    glow = c.layer()
    glow.line(path, rgba(CYAN, 150), 120)
    c.add(glow, blur=40)
    road = c.layer()
    road.line(path, (120, 200, 240, 230), 56)
    road.line(path, (22, 44, 74, 255), 40)
    c.add(road)
    dashes = c.layer()
    for i in range(0, len(path) - 4, 8):
        dashes.line(path[i:i + 5], (200, 236, 255, 200), 8)
    c.add(dashes)
    pads = c.layer()
    for x, y in pts:
        pads.circle(x, y, 78, fill=(16, 30, 52, 255), outline=(120, 200, 240, 160), width=8)
    c.add(pads)
    return c.result().convert("RGB")


def menu_background(ppu=1):
    W, H = 1200, 540
    c = Canvas(W, H, ppu, ss=2, bg=(6, 9, 18, 255))
    c.radial(W / 2, H * 0.45, 760, (28, 42, 70), lambda t: smooth(1.0, 0.0, t))
    cols, rows, cell = 20, 9, 60
    rng = random.Random(7)
    seen = {(0, 0)}
    stack = [(0, 0)]
    open_edges = set()
    while stack:
        x, y = stack[-1]
        nbrs = [(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                if 0 <= x + dx < cols and 0 <= y + dy < rows and (x + dx, y + dy) not in seen]
        if not nbrs:
            stack.pop()
            continue
        nxt = rng.choice(nbrs)
        open_edges.add(frozenset(((x, y), nxt)))
        seen.add(nxt)
        stack.append(nxt)
    maze = c.layer()
    col = (80, 120, 180, 60)
    for x in range(cols):
        for y in range(rows):
            px, py = x * cell, y * cell
            if x + 1 < cols and frozenset(((x, y), (x + 1, y))) not in open_edges:
                maze.line([(px + cell, py), (px + cell, py + cell)], col, 4)
            if y + 1 < rows and frozenset(((x, y), (x, y + 1))) not in open_edges:
                maze.line([(px, py + cell), (px + cell, py + cell)], col, 4)
    maze.rect(2, 2, W - 2, H - 2, outline=col, width=4)
    c.add(maze)
    c.radial(930, 150, 150, RED, lambda t: 0.12 * smooth(1.0, 0.7, t))
    c.radial(270, 390, 24, CYAN, lambda t: 0.5 * smooth(1.0, 0.0, t))
    c.radial(W / 2, H / 2, 700, (0, 0, 0), lambda t: 0.6 * smooth(0.55, 1.0, t))
    return c.result().convert("RGB")


# ---------------------------------------------------------------- readable moments

RING_FRAMES = 20


def progress_ring(frac, ppu=0.75):
    """The objectives' count: a white arc from the top, clockwise, over a dark track."""
    c = Canvas(240, 240, ppu)
    lay = c.layer()
    lay.ring(120, 120, 112, 16, (0, 0, 0, 150))
    if frac > 0:
        lay.arc(120, 120, 112, -90, -90 + 360 * frac, (20, 20, 20, 255), 16)
        lay.arc(120, 120, 112, -90, -90 + 360 * frac, (255, 255, 255, 255), 10)
    c.add(lay)
    return c.result()


def progress_ring_onto(c, cx, cy, scale, frac):
    sprite(c, progress_ring, scale, cx, cy, frac)


def edge_band(alpha, outer, inner):
    """The band of a shape's alpha mask from `inner` px inside its edge to `outer` px outside."""
    m = alpha.point(lambda v: 255 if v > 60 else 0)
    grow = m.filter(ImageFilter.MaxFilter(2 * outer + 1))
    shrink = m.filter(ImageFilter.MinFilter(2 * inner + 1))
    return ImageChops.subtract(grow, shrink)


def caught_outline(light):
    """The catching light's outline: a white band edged in black just inside its rim."""
    w, h = light.size
    pad = max(6, round(max(w, h) / 50))
    alpha = light.getchannel("A")
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    black = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    white = Image.new("RGBA", (w, h), (255, 255, 255, 255))
    out = Image.composite(black, out, edge_band(alpha, 0, 3 * pad))
    return Image.composite(white, out, ImageChops.subtract(edge_band(alpha, 0, 2 * pad + pad // 2),
                                                           edge_band(alpha, 0, pad // 2)))


def dormant_rim(light):
    """An interaction light at rest: a dotted outline of its shape, harmless to stand near."""
    w, h = light.size
    band = edge_band(light.getchannel("A"), 0, max(4, round(max(w, h) / 60)))
    dots = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(dots)
    step = max(w, h) / 12
    for i in range(-h, w + h, round(step)):
        d.line([(i, 0), (i + h, h)], fill=255, width=round(step / 2))
    out = Image.new("RGBA", (w, h), (255, 150, 60, 0))
    out.putalpha(ImageChops.multiply(band, dots).point(lambda v: v * 200 // 255))
    return out


def caught_mark(ppu=2):
    """Worn by the agent once caught: a bold ring and a "!" badge."""
    c = Canvas(160, 160, ppu)
    lay = c.layer()
    lay.ring(80, 80, 56, 12, (0, 0, 0, 255))
    lay.ring(80, 80, 56, 6, (255, 255, 255, 255))
    lay.circle(124, 36, 24, fill=(0, 0, 0, 255))
    lay.circle(124, 36, 19, fill=(255, 255, 255, 255))
    lay.text(124, 37, "!", 30, (0, 0, 0, 255))
    c.add(lay)
    return c.result()


def control_outline(ppu=1.5):
    """A touch control's faint stand-in while something lies beneath it."""
    c = Canvas(240, 240, ppu)
    lay = c.layer()
    lay.ring(120, 120, 116, 5, (0, 0, 0, 150))
    lay.ring(120, 120, 116, 2.5, (220, 240, 255, 210))
    c.add(lay)
    return c.result()


def panel_band(ppu=1, top=(18, 28, 46), bottom=(9, 13, 24), edge=(80, 200, 240)):
    """An opaque low card for messages that must leave the scene in sight."""
    c = Canvas(1000, 200, ppu)
    c.paint(c.vgrad(top + (250,), bottom + (250,)), lambda m: m.rrect(2, 2, 998, 198, 24, fill=255))
    lay = c.layer()
    lay.rrect(2, 2, 998, 198, 24, outline=edge + (220,), width=2)
    lay.rrect(9, 9, 991, 191, 18, outline=edge + (40,), width=1.5)
    c.add(lay)
    return c.result()


# ---------------------------------------------------------------- fonts

def copy_fonts():
    dst = ROOT / "assets" / "fonts"
    dst.mkdir(parents=True, exist_ok=True)
    for f in (REGULAR, BOLD):
        shutil.copyfile(f, dst / f.name)
    shutil.copyfile("/usr/share/doc/fonts-dejavu-core/copyright", dst / "LICENSE-DejaVu.txt")


def main():
    copy_fonts()
    save("Wall.png", wall())
    save("Door.png", door())
    save("PlayerInfoPlace1.png", info_place_base())
    save("PlayerInfoPlace2.png", progress_glow(GREEN, (220, 255, 230)))
    save("PlayerExitPlace1.png", exit_place_base())
    save("PlayerExitPlace2.png", progress_glow(GOLD, (255, 245, 210)))
    save("HelpHint.png", help_hint())
    lights = {
        "Redlight1.png": red_circle(240, 1.5),
        "Redlight2.png": red_rect(240, 240, 1.5),
        "Redlight3.png": red_circle(120, 2),
        "Redlight4.png": red_rect(120, 120, 2),
        "RedLight5.png": red_rect(120, 240, 2),
        "Redlight6.png": red_fans([(15 - 90 * i, -14 - 90 * i) for i in range(4)]),
        "Redlight7.png": red_fans([(30, -29)]),
    }
    for name, img in lights.items():
        save(name, img)
        save("Caught" + name, caught_outline(img))
        if name[-5] in "12345":
            save("Dormant" + name, dormant_rim(img))
    save("CaughtMark.png", caught_mark())
    save("ProgressRing.png", strip([progress_ring(i / (RING_FRAMES - 1)) for i in range(RING_FRAMES)]))
    save("ControlOutline.png", control_outline())
    save("PanelBand.png", panel_band())
    save("LightAlert.png", light_alert())
    save("PlayerShadow.png", player_shadow())
    save("PlayerMain.png", player_main())
    save("PlayerStealth.png", player_stealth())
    save("PlayerComplete.png", player_complete())
    save("PlayerHalo.png", strip([halo_ring(), halo_stealth()]))
    save("Pointer.png", strip([pointer(GREEN), pointer(GOLD)]))
    save("Joystick.png", joystick())
    save("JoystickKnob.png", strip([joystick_knob(False), joystick_knob(True)]))
    save("StealthButtonBase.png", strip([stealth_base(False), stealth_base(True)]))
    save("StealthButtonIcon.png", strip([eye_icon(False), eye_icon(True)]))
    save("PauseButton.png", strip([pause_button(False), pause_button(True)]))
    save("ButtonBase.png", strip([button(300, 90, 28, p) for p in (False, True)]))
    save("ButtonBaseBack.png", strip([button(300, 90, 28, p, s) for s in ("blue", "gold")
                                      for p in (False, True)]))
    save("ButtonSmall.png", strip([button(90, 90, 22, p, ppu=2) for p in (False, True)]))
    save("CloseIcon.png", strip([close_icon(False), close_icon(True)]))
    save("MapIcon.png", strip([map_icon(False), map_icon(True)]))
    save("Panel.png", panel())
    # Story pages: the cold briefing before the first mission, the warm debriefing after the last.
    save("StoryHint.png", strip([panel(top=(14, 24, 44), bottom=(6, 10, 22), edge=(90, 170, 240)),
                                 panel(top=(48, 32, 14), bottom=(22, 14, 8), edge=(240, 190, 90))]))
    save("PanelWide.png", Image.new("RGBA", (120, 54), (0, 0, 0, 153)))
    save("SliderTrack.png", slider_track())
    save("SliderKnob.png", strip([slider_knob(False), slider_knob(True)]))
    save("Switch.png", switch_box())
    save("SwitchOn.png", switch_on())
    save("ProgressBack.png", progress_back())
    save("Star.png", star(True))
    save("StarEmpty.png", star(False))
    save("HintPages.png", strip([hint_page(i + 1, h) for i, h in enumerate(HINTS)] +
                                [hint_page(None, h) for h in INTRODUCTIONS]))
    save("Sword.png", sword())
    save("Title.png", title())
    save("StartHint.png", strip([start_hint(text) for text in START_HINTS]))
    left = door_left()
    save("DoorLeft.png", left)
    save("DoorRight.png", ImageOps.mirror(left))
    save("Arrow.png", strip([scroll_arrow(False), scroll_arrow(True)]))
    save("Lock.png", lock())
    save("LevelButton.png", strip([level_button(False), level_button(True)]))
    save("LevelMap.png", level_map())
    save("MenuBackground.png", menu_background())


if __name__ == "__main__":
    main()
