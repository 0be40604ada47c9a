"""The painted ground behind a bust: a halo in the livery's colour, haze, instrument rings and sparks."""

import random

import numpy as np
from PIL import Image, ImageChops, ImageColor, ImageDraw, ImageFilter

from kit import palette, parts


def _haze(size, seed):
    noise = np.random.default_rng(seed)
    octaves = (np.array(Image.fromarray(noise.random((cells, cells), np.float32)).resize(size, Image.BICUBIC)) / rank
               for rank, cells in enumerate((4, 9, 20, 44), 1))
    return sum(octaves)


def _halo(look, size, seed):
    width, height = size
    y, x = np.mgrid[:height, :width] / width
    glow = np.exp(-((x - 0.5 + look.turn / 110) ** 2 + (y - 0.42) ** 2) / 0.26) * (0.2 + 0.62 * _haze(size, seed))
    colour = np.array(ImageColor.getrgb(palette.BACKGROUND)) * 0.7 + glow[..., None] * ImageColor.getrgb(look.livery.sky)
    return Image.fromarray(colour.clip(0, 255).astype(np.uint8))


def _instruments(look, size, chance):
    width, height = (extent * 2 for extent in size)
    layer = Image.new("RGB", (width, height))
    pen = ImageDraw.Draw(layer)
    light = np.array(ImageColor.getrgb(look.livery.light))
    sides = chance.choice((4, 6)) if look.livery.angular else 72
    for radius, weight, strength in ((0.43, 0.004, 0.3), (0.48, 0.03, 0.09), (0.62, 0.004, 0.16)):
        corners = [(width * (0.5 + x), width * (0.46 + y)) for x, y in parts.circle(radius, sides)]
        if sides == 4:
            corners = [(width * (0.5 + x * radius * 1.2), width * (0.46 + y * radius * 1.2))
                       for x, y in ((1, 0), (0, 1), (-1, 0), (0, -1))]
        pen.line(corners + corners[:2], tuple((light * strength).astype(int)), round(width * weight), "curve")
    for _ in range(46):
        x, y, radius = chance.random() * width, chance.random() * height, chance.uniform(0.001, 0.005) * width
        pen.ellipse((x - radius, y - radius, x + radius, y + radius), tuple((light * chance.random() * 0.6).astype(int)))
    return layer.resize(size, Image.LANCZOS).filter(ImageFilter.GaussianBlur(size[0] / 350))


def behind(bust, look):
    """The bust on its ground, fading into shadow at the bottom."""
    chance = random.Random(look.name)
    ground = ImageChops.screen(_halo(look, bust.size, chance.getrandbits(32)), _instruments(look, bust.size, chance))
    picture = Image.alpha_composite(ground.convert("RGBA"), bust).convert("RGB")
    shade = Image.linear_gradient("L").point(lambda level: 255 - max(0, level - 160) * 1.5).resize(bust.size)
    return ImageChops.multiply(picture, shade.convert("RGB"))
