"""Hair styles, combed lock by lock over the skull. A lock is a list of points from root to tip."""

import math
import random

import bpy
import numpy as np
from mathutils import Vector

import face
from kit import materials, parts, scene
from surface import DOME_RADIUS, DOME_START, DOME_TOP, bend

# Where the hair begins: (degrees round from the front, v).
HAIRLINE = [(0, 7.4), (22, 7.7), (44, 7.4), (56, 3.6), (72, 0.6), (92, 1.4), (112, -2.5), (180, -5)]
STEPS = np.linspace(0, 1, 10)
STRANDS_A_LOCK = 3
HAT_BRIM = 4.6
UP = Vector((0, 0, 1))


def _on_scalp(heading, lift):
    outline = max(abs(heading.x) ** 2.25 + abs(heading.y) ** 2.25, 1e-6) ** (1 / 2.25)
    squared = math.hypot(heading.x, heading.y) / outline if outline > 0.01 else 1
    return Vector((heading.x * (7.3 + lift) * squared, 0.3 + heading.y * (9.6 + lift) * squared,
                   DOME_START + heading.z * (8.9 + lift)))


def _roots(chance, count):
    """Directions from the middle of the skull to places where hair grows."""
    while count:
        u, elevation = chance.uniform(-150, 150), math.asin(chance.uniform(-0.4, 1))
        if DOME_START + elevation * DOME_RADIUS > np.interp(abs(u), *zip(*HAIRLINE)) - 0.3:
            count -= 1
            yield scene.direction(u, math.degrees(elevation))


def _combed(root, goal, length, volume):
    """A lock that follows the scalp for `length` radians towards `goal`, standing up to `volume` off it."""
    share = min(1, length / max(root.angle(goal), 0.01))
    return [_on_scalp(root.slerp(goal, share * t), volume * math.sin(t ** 0.7 * 2.3)) for t in STEPS]


def _jitter(chance, amount):
    return Vector([chance.gauss(0, amount) for _ in range(3)])


def crop(chance):
    for root in _roots(chance, 2200):
        goal = (Vector((0.3, 0.8, 1)) + _jitter(chance, 0.25) if root.z > 0.4 else Vector((root.x, 0.8, -0.4)))
        yield _combed(root, goal.normalized(), 0.25, chance.uniform(0.3, 1) * (0.35 + 1.0 * max(root.z, 0)))


def swept(chance):
    for root in _roots(chance, 1700):
        goal = (Vector((0.25 * root.z + root.x * 0.4, 1, 0.35)) + _jitter(chance, 0.06)).normalized()
        yield _combed(root, goal, 1.0, chance.uniform(0.4, 1) * (0.4 + 3 * max(root.z, 0) ** 2))


def mohawk(chance):
    for root in _roots(chance, 3600):
        if abs(root.x) < 0.3 and root.z > 0.2:
            start = _on_scalp(root, 0)
            rise = Vector((-root.x * 0.5, root.y, root.z)) * chance.uniform(2.5, 5)
            yield bend(start, start + rise, start + rise + Vector((0, 2.5, 0.5)) + _jitter(chance, 0.3), 8)


def _gathered(chance, knot):
    for root in _roots(chance, 1400):
        yield _combed(root, (knot + Vector((root.x * 0.5, 0.3, -0.2))).normalized(), 3, chance.uniform(0.2, 1.3))


def bun(chance):
    knot = scene.direction(180, 48)
    yield from _gathered(chance, knot)
    centre = _on_scalp(knot, 3)
    for _ in range(260):
        axis = (UP + _jitter(chance, 0.35)).normalized()
        start, first = chance.uniform(0, math.tau), axis.orthogonal().normalized()
        rise = chance.uniform(-0.6, 0.95)
        radius = 3.4 * math.sqrt(1 - rise ** 2)
        yield [centre + axis * rise * 3 + (first * math.cos(angle) + axis.cross(first) * math.sin(angle)) * radius
               for angle in start + STEPS * 3.5]


def ponytail(chance):
    knot = scene.direction(165, 55)
    yield from _gathered(chance, knot)
    for _ in range(320):
        tip = Vector((10, 9, chance.uniform(-20, -6))) + _jitter(chance, 1.2)
        yield bend(_on_scalp(knot, 0) + _jitter(chance, 0.6), Vector((11, 13, 20)) + _jitter(chance, 1.6), tip)


def _parted(chance, fall):
    for _ in range(1300):
        side, behind = chance.choice((-1, 1)), chance.random() ** 1.5
        pitch = math.radians(30 + 85 * behind)
        root = Vector((0.25, -math.cos(pitch), math.sin(pitch))).normalized()
        azimuth = side * (50 + 130 * behind + chance.gauss(0, 3))
        volume = chance.uniform(0.4, 1.7)
        lock = [_on_scalp(root.slerp(scene.direction(azimuth, 0), t), volume * min(1, 4 * t) ** 0.5) for t in STEPS]
        outward = scene.direction(azimuth, 0)
        drop = fall * chance.uniform(0.75, 1.05)
        tip = lock[-1] - UP * drop - outward * 1.3 + Vector((0, fall * 0.08, 0)) + _jitter(chance, 0.35)
        yield lock + bend(lock[-1], lock[-1] - UP * drop * 0.6 + outward * 1.2, tip, 7)[1:]


def bob(chance):
    return _parted(chance, 11)


def long(chance):
    return _parted(chance, 23)


def _under_a_hat(locks):
    for lock in locks:
        showing = [point for point in lock if point.z < HAT_BRIM]
        if len(showing) > 2:
            yield showing


def nape(chance):
    return _under_a_hat(crop(chance))


def tucked(chance):
    return _under_a_hat(_parted(chance, 10))


STYLES = {style.__name__: style for style in (crop, swept, mohawk, bun, ponytail, bob, long, nape, tucked)}


def _grow(locks, colour, radius):
    curve = bpy.data.curves.new("hair", "CURVE")
    curve.dimensions, curve.bevel_depth, curve.bevel_resolution = "3D", radius, 0
    for lock in locks:
        spline = curve.splines.new("POLY")
        spline.points.add(len(lock) - 1)
        for index, (point, at) in enumerate(zip(spline.points, lock)):
            point.co = (*at, 1)
            point.radius = 0.2 + abs(math.sin(math.pi * index / (len(lock) - 1))) ** 0.5
    graph = materials.Graph("hair")
    shade = graph.remap(graph.node("NewGeometry")["Random Per Island"], (0, 1), (0.55, 1.45))
    parts.show(curve, graph.finish({"Base Color": graph.multiply(colour, shade), "Roughness": 0.45, "Specular": 0.15}))


def _frayed(locks, chance):
    """Each lock as a few strands that part towards the tip."""
    for lock in locks:
        for _ in range(STRANDS_A_LOCK):
            at_root, at_tip = _jitter(chance, 0.1), _jitter(chance, 0.2)
            yield [point + at_root.lerp(at_tip, index / len(lock)) for index, point in enumerate(lock)]


def build(look):
    if look.beard in ("goatee", "full"):
        _grow(face.whiskers(look), look.hair_colour, 0.04)
    if look.hair is None:
        return
    if look.hair != "mohawk":
        cap = materials.matte(look.hair_colour, wear=1.2, crevice=0, scale=1.5)
        face.skull(look).plate([(u, v + 0.5, DOME_TOP) for u, v in HAIRLINE], cap, lift=0.05, rows=16)
    chance = random.Random(look.name)
    _grow(_frayed(STYLES[look.hair](chance), chance), look.hair_colour, 0.065)
