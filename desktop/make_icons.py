#!/usr/bin/python3
"""Draws the game's icon, the agent as the game draws it, into assets/icons.

  /usr/bin/python3 desktop/make_icons.py [SIZE...] [maskable]

blindspot-N.png holds the agent a unit in from each side of its sprite, for the desktop's
menus and the web page. blindspot-maskable-512.png is the home-screen icon of the web app:
launchers cut it to their own shape, so the agent stays inside the middle circle of 80 %
of the side, on the ground of the menus. Run with Debian's python3 (it has PIL).
"""
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tools" / "assets"))
import make_images  # noqa: E402

OUT = make_images.ROOT / "assets" / "icons"
SIZES = (16, 32, 48, 64, 128, 192, 256, 512)
# The agent's sprite is 80 units square.
SPRITE_UNITS = 80
MARGIN_UNITS = 1
MASKABLE_SIZE = 512
# The sprite's side as a share of the maskable icon's: its corners stay clear, and the
# agent, round with a point at its front, inside the safe circle.
MASKABLE_SPRITE_SHARE = 0.74
# The centre of the menus' background (tools/assets/make_images.py, menu_background).
GROUND = (28, 42, 70, 255)


def icon(size):
    ppu = size / (SPRITE_UNITS - 2 * MARGIN_UNITS)
    agent = make_images.player_main(ppu)
    left = (agent.width - size) // 2
    top = (agent.height - size) // 2
    return agent.crop((left, top, left + size, top + size))


def maskable(size):
    agent = make_images.player_main(size * MASKABLE_SPRITE_SHARE / SPRITE_UNITS)
    ground = Image.new("RGBA", (size, size), GROUND)
    ground.alpha_composite(agent, ((size - agent.width) // 2, (size - agent.height) // 2))
    return ground


def save(name, img):
    OUT.mkdir(parents=True, exist_ok=True)
    img.save(OUT / name, optimize=True)
    print(f"{name:28s} {img.width}x{img.height}")


def main(args):
    wanted = args or [str(size) for size in SIZES] + ["maskable"]
    for arg in wanted:
        if arg == "maskable":
            save(f"blindspot-maskable-{MASKABLE_SIZE}.png", maskable(MASKABLE_SIZE))
        elif arg.isdigit() and int(arg) in SIZES:
            save(f"blindspot-{arg}.png", icon(int(arg)))
        else:
            sys.exit(f"make_icons.py: {arg!r} is not one of the sizes {SIZES} nor 'maskable'")


if __name__ == "__main__":
    main(sys.argv[1:])
