"""Where the playfield lies in the scene, and the low barrier that runs around it."""

import math

import numpy as np

from kit.palette import CYAN, ORANGE
from scenery import grounds, props
from scenery.patch import ramp
from scenery.site import Site

PIXELS_PER_METRE, CAMERA_ELEVATION = 40, 55
VIEW_WIDTH = 1280 / PIXELS_PER_METRE


def _northing(canvas_y):
    return (360 - canvas_y) / PIXELS_PER_METRE / math.sin(math.radians(CAMERA_ELEVATION))


EAST, NORTH, SOUTH = 450 / PIXELS_PER_METRE, _northing(155), _northing(620)
MIDDLE = (NORTH + SOUTH) / 2


class Arena(Site):
    """A site whose playfield stays free of anything that could be taken for an obstacle."""

    def __init__(self, name):
        super().__init__(name, VIEW_WIDTH + 2, 24, 42)
        x, y = self.x, self.y = self.patch.x, self.patch.y - MIDDLE
        self.beyond = np.maximum(np.abs(x) - EAST, np.abs(y) - (NORTH - MIDDLE))
        self.field = self.patch.inside(self.beyond)

    def outside(self, height=0.5):
        """The mask of the places from where a prop of this height hides none of the field."""
        lean = height / math.tan(math.radians(CAMERA_ELEVATION))
        in_front = (np.abs(self.x) <= EAST + 1.2) & (self.y <= 0) & (self.beyond <= lean)
        return (self.beyond > 0.6 + 0.15 * height) & ~in_front

    def lots(self, spacing):
        """Yields the centres of a row of building plots around the field."""
        for x in np.arange(spacing / 2 - VIEW_WIDTH / 2, VIEW_WIDTH / 2, spacing):
            yield x, NORTH + 2.1
            yield x, NORTH + 5.3
            yield x, SOUTH - 3.4
        for y in np.arange(SOUTH + 0.4, NORTH, spacing):
            yield -EAST - 2.7, y
            yield EAST + 2.7, y

    def scar(self, craters=5, tracks=True):
        """The traces of earlier duels."""
        between = self.patch.random.uniform
        for index in range(craters):
            x = EAST * ((index + between(0.2, 0.8)) / craters * 1.8 - 0.9)
            grounds.crater(self.patch, x, between(SOUTH + 1, NORTH - 1), between(0.35, 0.7))
        for side in (-1, 1) if tracks else ():
            course = self.y - side * (0.22 * self.x + 1.6) - 1.3 * np.sin(0.27 * self.x + between(0, 6))
            grounds.tracks(self.patch, course, self.field)

    def mark_centre(self, colour="#9aa3ab"):
        radius = np.hypot(self.x, self.y)
        halfway = self.patch.line(self.x, 0.08) * (radius > 3.2) * self.field
        grounds.marking(self.patch, colour, 0.6 * (self.patch.line(radius - 3.2, 0.1) + halfway))

    def enclose(self):
        """Builds the barrier, lit in the colour of each side."""
        self.patch.height *= ramp(np.abs(self.beyond - 0.2), 0.2, 0.9)
        for side, light in ((-1, CYAN), (1, ORANGE)):
            spill = ramp(np.abs(self.beyond - 0.1), 0.9, 0) ** 2 * ramp(side * self.x, -0.5, 0.5)
            self.patch.light(light, 0.035 * spill)
            for y in (NORTH + 0.25, SOUTH - 0.4):
                self._wall(side * EAST / 2, y, 0, EAST, light)
                with self.built.at(side * (EAST + 0.2), y, scale=(2.4, 2.4, 3.2)):
                    props.beacon(self.built, light)
            self._wall(side * (EAST + 0.2), MIDDLE, 90, NORTH - SOUTH, light)

    def _wall(self, x, y, turn, length, light):
        built, count = self.built, round(length / 1.9)
        step = length / count
        with built.at(x, y, turn=turn):
            for index in range(count):
                centre = (index + 0.5) * step - length / 2
                built.box((centre, 0, -0.1), (step - 0.06, 0.38, 0.32), "#59636f", 0.93, tone=built.between(0.7, 1.1))
                built.box((centre, 0, 0.22), (step * 0.4, 0.07, 0.025), light, glow=1.3)
                built.box((centre - step / 2, 0, -0.1), (0.3, 0.52, 0.44), props.DARK_STEEL, 0.8)
