"""Turns the model in the scene into a finished sprite: framed, outlined and standing on its shadow."""

import math
from dataclasses import dataclass

import bpy
import numpy
from mathutils.geometry import convex_hull_2d
from PIL import Image, ImageDraw, ImageFilter

from . import output, scene

OVERSAMPLE = 2
OUTLINE_COLOUR = (4, 6, 10)
SHADOW_SLANT = (0.16, 0.02)
SHADOW_OPACITY = 0.55


@dataclass
class Framing:
    """What an orthographic camera sees, in world units across and up its own view."""

    elevation: float
    centre: tuple
    width: float

    @classmethod
    def anchored(cls, size, anchor, pixels_per_unit, elevation):
        """Puts the world's origin on the pixel `anchor`, so that the frames of an animation line up."""
        centre = ((size[0] / 2 - anchor[0]) / pixels_per_unit, (anchor[1] - size[1] / 2) / pixels_per_unit)
        return cls(elevation, centre, size[0] / pixels_per_unit)

    @classmethod
    def fitted(cls, size, elevation, fill):
        """Centres the model and its footprint, and lets them take up `fill` of the picture."""
        points = numpy.concatenate(_part_vertices())
        view = _project(points, elevation)
        low, high = view.min(axis=0), view.max(axis=0)
        across, up = high - low
        return cls(elevation, tuple((low + high) / 2), max(across, up * size[0] / size[1]) / fill)

    def aim_camera(self):
        tilt = math.radians(self.elevation)
        across, up = self.centre
        scene.ortho_camera(self.width, (across, up * math.sin(tilt), up * math.cos(tilt)), self.elevation)

    def pixels(self, points, size):
        scale = size[0] / self.width
        return (_project(points, self.elevation) - self.centre) * (scale, -scale) + (size[0] / 2, size[1] / 2)


def _project(points, elevation):
    tilt = math.radians(elevation)
    return points @ numpy.array(((1, 0), (0, math.sin(tilt)), (0, math.cos(tilt))))


def _part_vertices():
    """The world-space vertices of each mesh."""
    parts = []
    for thing in bpy.context.scene.objects:
        if thing.type == "MESH":
            local = numpy.empty(len(thing.data.vertices) * 3, numpy.float32)
            thing.data.vertices.foreach_get("co", local)
            matrix = numpy.array(thing.matrix_world)
            parts.append(local.reshape(-1, 3) @ matrix[:3, :3].T + matrix[:3, 3])
    return parts


def _layer(colour, alpha):
    layer = Image.new("RGBA", alpha.size, colour)
    layer.putalpha(alpha)
    return layer


def _contact_shadow(framing, size):
    """Each part's outline flattened onto the ground. Drawn, not traced, so that it has no grain."""
    mask = Image.new("L", size)
    pen = ImageDraw.Draw(mask)
    for vertices in _part_vertices():
        flattened = vertices + vertices[:, 2:] * (*SHADOW_SLANT, -1)
        points = framing.pixels(flattened, size).tolist()
        hull = [tuple(points[index]) for index in convex_hull_2d(points)]
        if len(hull) > 2:
            pen.polygon(hull, fill=round(255 * SHADOW_OPACITY))
    softness = min(size) / 50
    blurred = numpy.array(mask.filter(ImageFilter.MaxFilter(7)).filter(ImageFilter.GaussianBlur(softness)))
    fade_x, fade_y = (numpy.minimum(numpy.arange(n), numpy.arange(n)[::-1]).clip(0, 3 * softness) / (3 * softness)
                      for n in size)
    return _layer("black", Image.fromarray((blurred * numpy.outer(fade_y, fade_x)).astype(numpy.uint8)))


def _outline(picture, width):
    spread = picture.getchannel("A").filter(ImageFilter.GaussianBlur(width * 0.6))
    return _layer(OUTLINE_COLOUR, spread.point(lambda alpha: min(225, alpha * 7)))


def _lamp_halo(picture, radius):
    """The light that lamps, the pixels both brightest and saturated, spill around them."""
    _, saturation, brightness = numpy.array(picture.convert("RGB").convert("HSV")).transpose(2, 0, 1)
    lit = (brightness > 250) & (saturation > 130) & (numpy.array(picture.getchannel("A")) > 128)
    lamps = picture.copy()
    lamps.putalpha(Image.fromarray((lit * 190).astype(numpy.uint8)))
    return lamps.convert("RGBa").filter(ImageFilter.GaussianBlur(radius)).convert("RGBA")


def shoot(size, elevation=35, fill=0.94, framing=None, samples=14, outline=2.0, shadow=True):
    """The sprite, fitted to `size` unless a `framing` is given. `outline` is a width in pixels."""
    framing = framing or Framing.fitted(size, elevation, fill)
    framing.aim_camera()
    large = (size[0] * OVERSAMPLE, size[1] * OVERSAMPLE)
    model = output.render(large, samples, transparent=True, oversample=1)
    picture = _contact_shadow(framing, large) if shadow else Image.new("RGBA", large)
    if outline:
        picture.alpha_composite(_outline(model, outline * OVERSAMPLE))
    picture.alpha_composite(model)
    picture.alpha_composite(_lamp_halo(model, min(large) / 70))
    return picture.resize(size, Image.LANCZOS)
