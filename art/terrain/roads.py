"""Street tiles. Every arm meets the tile's edge with the same cross-section, so they join however they are turned."""

import numpy as np

from kit.palette import CYAN
from scenery import grounds, props
from scenery.patch import ramp

# The sides each unturned tile connects: Left, Right, Up, Down.
STREETS = {1: "UD", 2: "LR", 5: "LRUD", 7: "D", 8: "", 9: "RD", 10: "RUD"}
CITY_STREETS = {1: "UD", 2: "LRUD", 3: "LRD", 4: "RD", 5: "D", 6: "", 7: "RUD"}
DIRECTIONS = {"L": (-1, 0), "R": (1, 0), "U": (0, 1), "D": (0, -1)}


def _arm(patch, side):
    """The coordinates along and across the arm that leaves by a side."""
    dx, dy = DIRECTIONS[side]
    return patch.x * dx + patch.y * dy, patch.x * dy - patch.y * dx


def _course(patch, sides):
    """The distance from the centre line and the way along it, one metre being one period of the dashes."""
    if sides == "RD":
        radius = patch.width / 2
        east, north = radius - patch.x, radius + patch.y
        return np.abs(np.hypot(east, north) - radius), np.arctan2(north, east) / (np.pi / 2) * 3
    distance = np.hypot(patch.x, patch.y)
    for side in sides:
        along, across = _arm(patch, side)
        distance = np.minimum(distance, np.where(along > 0, np.abs(across), np.inf))
    return distance, np.maximum(np.abs(patch.x), np.abs(patch.y))


def _roadway(patch, distance, half_width, surface, kerb_colour):
    grounds.asphalt(patch, patch.inside(distance - half_width), surface)
    patch.shade(1 - 0.14 * ramp(np.abs(distance - half_width / 2), 0.25, 0))
    kerb = ramp(np.abs(distance - half_width), 0.085, 0.05)
    patch.paint(kerb_colour, kerb)
    patch.height += (0.05 - patch.height) * kerb


def _crossings(patch, sides, half_width):
    """The mask of the zebra crossings around a junction."""
    mask = np.zeros(patch.shape, np.float32)
    for side in sides:
        along, across = _arm(patch, side)
        area = np.maximum(np.abs(along - half_width - 0.25), np.abs(across) - half_width + 0.4) - 0.2
        mask += patch.inside(area) * patch.stripes(across + 0.15, 0.3)
    return mask


def _centre_line(patch, sides, distance, way, half_width):
    """The mask of the dashes, which stop short of junctions and turning circles."""
    dashes = patch.line(distance, 0.09) * patch.stripes(way, 1.0)
    return dashes if len(sides) == 2 else dashes * (way > half_width + 0.2)


def street(site, sides):
    patch, half_width = site.patch, 1.0
    distance, way = _course(patch, sides)
    grounds.gravel(patch, "#2e3a42", "#38434a")
    patch.height *= 0.4
    patch.paint("#4a4d4d", 0.7 * ramp(distance + 0.06 * patch.noise(0.4), 1.45, 1.1))
    _roadway(patch, distance, half_width, "#494c51", "#77787a")
    grounds.marking(patch, "#d39a38", _centre_line(patch, sides, distance, way, half_width + 0.4))
    if len(sides) > 2:
        grounds.marking(patch, "#8e9296", _crossings(patch, sides, half_width))
    if len(sides) < 2:
        grounds.marking(patch, "#d39a38", patch.line(np.hypot(patch.x, patch.y) - 0.45, 0.09))


def city_street(site, sides):
    patch, half_width = site.patch, 0.8
    distance, way = _course(patch, sides)
    grounds.paving(patch, "#454c5a", 0.5)
    _roadway(patch, distance, half_width, "#292d38", "#6b7586")
    neon = distance - half_width + 0.13
    patch.light(CYAN, 0.4 * patch.line(neon, 0.05) + 0.035 * ramp(np.abs(neon), 0.3, 0))
    patch.light("#d76bff", 0.45 * _centre_line(patch, sides, distance, way, half_width + 0.6))
    if len(sides) > 2:
        grounds.marking(patch, "#7f8ea3", _crossings(patch, sides, half_width))
    if len(sides) != 2:
        patch.light("#d76bff", 0.4 * patch.line(np.hypot(patch.x, patch.y) - 0.3, 0.06))
    for x, y in ((-1.5, -1.5), (-1.5, 1.5), (1.5, -1.5), (1.5, 1.5)):
        if patch.sample(distance, x, y) > half_width + 0.4:
            with site.built.at(x, y):
                site.built.box((0, 0, 0), (0.6, 0.6, 0.08), props.DARK_STEEL)
                with site.built.at(z=0.08):
                    props.fan(site.built, 0.2)
