"""Curved surfaces, and the plates and cords laid on them.

A bust is measured in centimetres from the point between the eyes, inside the skull. A place on a surface is (u, v):
u is degrees round from the front, v the height; on a domed surface v runs on over the dome as arc length.
"""

import math

import numpy as np
from mathutils import Vector

from kit import parts

DOME_START = 2.0
DOME_RADIUS = 10.0
DOME_TOP = DOME_START + DOME_RADIUS * math.pi / 2
PLATE_STEP = 6  # degrees between the columns of a plate


def smooth_curve(positions, values, softness):
    """A function through the given points, with its corners rounded over about `softness`."""
    dense = np.linspace(positions[0], positions[-1], 600)
    reach = max(1, round(softness / (dense[1] - dense[0])))
    window = np.hanning(2 * reach + 1)
    padded = np.pad(np.interp(dense, positions, values), reach, mode="reflect", reflect_type="odd")
    rounded = np.convolve(padded, window / window.sum(), mode="valid")
    return lambda at: np.interp(at, dense, rounded)


class Surface:
    """Oval sections, each (height, half width, reach to the front, reach to the back), from the bottom up.

    `dome` closes the top at that height above DOME_START; `prow` draws the front out to a ridge;
    a `roundness` below 1 makes the sections squarer.
    """

    def __init__(self, sections, dome=None, prow=0.0, roundness=1.0, softness=1.5):
        heights, *extents = zip(*sections)
        self.extents = [smooth_curve(heights, extent, softness) for extent in extents]
        self.dome, self.prow, self.roundness = dome, prow, roundness

    def locate(self, u, v):
        """The x, y and z of (u, v); takes arrays too."""
        width, front, back = (extent(v) for extent in self.extents)
        sine, cosine = np.sin(np.radians(u)), np.cos(np.radians(u))
        depth = (front + back) / 2
        x = width * sine
        y = (back - front) / 2 - depth * np.sign(cosine) * np.abs(cosine) ** self.roundness
        y = y - self.prow * np.maximum(0, 1 - np.abs(u) / 60)
        if self.dome is None:
            return x, y, v
        pitch = np.clip((v - DOME_START) / DOME_RADIUS, 0, math.pi / 2 - 0.004)
        return x * np.cos(pitch), y * np.cos(pitch), np.minimum(v, DOME_START) + self.dome * np.sin(pitch)

    def normal(self, u, v):
        def step(du, dv):
            return Vector(self.locate(u + du, v + dv)) - Vector(self.locate(u - du, v - dv))

        return step(2, 0).cross(step(0, 0.3)).normalized()

    def point(self, u, v, lift=0.0):
        return Vector(self.locate(u, v)) + self.normal(u, v) * lift

    def plate(self, columns, material, lift=0.4, thickness=None, rows=7):
        """A plate between `columns` of (u, lowest v, highest v), and its mirror image; they join if u starts at 0."""
        reflected = [(-u, low, high) for u, low, high in reversed(columns)]
        halves = [reflected[:-1] + list(columns)] if columns[0][0] == 0 else [columns, reflected]
        for half in halves:
            self.patch(half, material, lift, thickness, rows)

    def patch(self, columns, material, lift=0.4, thickness=None, rows=7):
        """A single plate whose face stands `lift` off the surface."""
        thickness = thickness or lift + 0.1
        dense = [columns[0]]
        for start, end in zip(columns, columns[1:]):
            dense += list(np.linspace(start, end, 1 + math.ceil((end[0] - start[0]) / PLATE_STEP))[1:])
        sections = []
        for u, low, high in dense:
            samples = [(Vector(self.locate(u, v)), self.normal(u, v)) for v in np.linspace(low, high, rows)]
            sections.append([at + normal * lift for at, normal in samples]
                            + [at + normal * (lift - thickness) for at, normal in reversed(samples)])
        parts.loft(sections, material, bevel=min(0.14, thickness / 3), smooth=True)

    def cord(self, path, material, lift=0.4, radius=0.15):
        """A piping or light strip along (u, v) points, and its mirror image."""
        places = [place for start, end in zip(path, path[1:]) for place in np.linspace(start, end, 6)[:-1]]
        for _ in parts.mirrored():
            tube([self.point(u, v, lift) for u, v in [*places, path[-1]]], radius, material)

    def socket(self, u, v, lift=0.0):
        """A frame on the surface whose Z axis points outwards."""
        return parts.along(self.point(u, v, lift), self.point(u, v, lift + 1))


def tube(points, radius, material, taper=1.0, sides=12):
    """A hose through 3D points, narrowing to `taper` at its end."""
    points = [Vector(point) for point in points]
    across = (points[1] - points[0]).orthogonal()
    rings = []
    for index, point in enumerate(points):
        heading = (points[min(index + 1, len(points) - 1)] - points[max(index - 1, 0)]).normalized()
        across = (across - heading * across.dot(heading)).normalized()
        size = radius * (1 + (taper - 1) * index / (len(points) - 1))
        rings.append([point + across * x + heading.cross(across) * y for x, y in parts.circle(size, sides)])
    parts.loft(rings, material, bevel=0, smooth=True)


def bend(start, control, end, steps=12):
    """Points of the curve that leaves `start` towards `control` and arrives at `end`."""
    start, control, end = map(Vector, (start, control, end))
    return [start.lerp(control, t).lerp(control.lerp(end, t), t) for t in np.linspace(0, 1, steps)]
