#!/usr/bin/python3
"""Writes a greyscale copy (NAME.grey.png) and a deuteranopia simulation (NAME.deutan.png)
beside each PNG given, for checking that the game tells nothing apart by colour alone.

The simulation is the Machado, Oliveira and Fernandes (2009) matrix for full deuteranopia,
applied to linear RGB.
"""
import sys
from pathlib import Path

from PIL import Image

DEUTAN = ((0.367322, 0.860646, -0.227968),
          (0.280085, 0.672501, 0.047413),
          (-0.011820, 0.042940, 0.968881))


def to_linear(v):
    c = v / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(c):
    c = min(1.0, max(0.0, c))
    v = c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055
    return round(v * 255)


LINEAR = [to_linear(v) for v in range(256)]


def deutan(img):
    rgb = img.convert("RGB")
    # Colours repeat a lot in game pictures, so each distinct one is worked out once.
    cache = {}

    def convert(p):
        if p not in cache:
            lin = [LINEAR[p[0]], LINEAR[p[1]], LINEAR[p[2]]]
            cache[p] = tuple(to_srgb(sum(m * c for m, c in zip(row, lin))) for row in DEUTAN)
        return cache[p]
    out = Image.new("RGB", rgb.size)
    out.putdata([convert(p) for p in rgb.getdata()])
    return out


def main(paths):
    for name in paths:
        path = Path(name)
        img = Image.open(path)
        img.convert("L").save(path.with_suffix(".grey.png"))
        deutan(img).save(path.with_suffix(".deutan.png"))
        print(path.with_suffix(".grey.png"), path.with_suffix(".deutan.png"))


if __name__ == "__main__":
    main(sys.argv[1:])
