"""The menu scene is laid out in the pixels of the landscape menu; a view is a window onto that plane."""

from dataclasses import dataclass

import numpy as np
from mathutils import Vector

from kit import scene

CENTRE, HORIZON, FOCAL_LENGTH, EYE_HEIGHT = 640, 345, 1250, 8
SENSOR_WIDTH = 36

# The game's particles run along the beams between these points.
ALLIANCE_MUZZLE, DIDURIZI_MUZZLE, IMPACT = (489, 144), (783, 144), (614, 234)


def seen_at(x, y, depth):
    """The point of the scene that shows at a pixel, `depth` metres away."""
    return Vector(((x - CENTRE) * depth / FOCAL_LENGTH, depth, EYE_HEIGHT + (HORIZON - y) * depth / FOCAL_LENGTH))


def on_ground(x, y):
    return seen_at(x, y, FOCAL_LENGTH * EYE_HEIGHT / (y - HORIZON))


@dataclass
class View:
    left: float
    top: float
    width: float
    size: tuple
    knight: tuple  # Where each walker's feet show, and its distance.
    raptor: tuple

    @property
    def scale(self):
        return self.size[0] / self.width

    def coordinates(self):
        """The x and y of every pixel of the picture."""
        rows, columns = np.indices(self.size[::-1], np.float32)
        return self.left + (columns + 0.5) / self.scale, self.top + (rows + 0.5) / self.scale

    def aim_camera(self):
        lens = FOCAL_LENGTH / self.width * SENSOR_WIDTH
        camera = scene.perspective_camera((0, 0, EYE_HEIGHT), (0, 1, EYE_HEIGHT), lens).data
        camera.shift_x = (self.left + self.width / 2 - CENTRE) / self.width
        camera.shift_y = (HORIZON - self.top - self.size[1] / self.scale / 2) / self.width
