"""Bevelled solids, and ways to arrange them. Angles are degrees; each function returns the new object.

    with placed((0, 0, 1), turn=(0, 0, 30)):
        for _ in mirrored():
            box((1, 2, 0.5), (1, 0, 0), paint)
"""

import math
from contextlib import contextmanager

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector

from . import scene
from .materials import BEVEL_ATTRIBUTE

FONT = "/usr/share/fonts/truetype/play/Play-Bold.ttf"
SHARP_ANGLE = math.radians(32)
ORIGIN = (0, 0, 0)

_frames = [Matrix.Identity(4)]


def _transform(at=ORIGIN, turn=ORIGIN, scale=1):
    scale = (scale,) * 3 if isinstance(scale, (int, float)) else scale
    return Matrix.LocRotScale(Vector(at), Euler([math.radians(angle) for angle in turn]), Vector(scale))


@contextmanager
def placed(at=ORIGIN, turn=ORIGIN, scale=1):
    """Moves, turns and scales everything made inside the block."""
    _frames.append(_frames[-1] @ _transform(at, turn, scale))
    try:
        yield
    finally:
        _frames.pop()


@contextmanager
def along(start, end):
    """A frame at `start` whose Z axis points at `end` and whose X axis stays sideways. Yields the distance."""
    span = Vector(end) - Vector(start)
    pitch = math.degrees(math.atan2(-span.y, span.z))
    lean = math.degrees(math.asin(max(-1, min(1, span.x / span.length))))
    with placed(start, (pitch, 0, 0)), placed(turn=(0, lean, 0)):
        yield span.length


def mirrored():
    """Runs a loop's body twice, the second time mirrored in X. Yields 1, then -1."""
    for side in (1, -1):
        with placed(scale=(side, 1, 1)):
            yield side


def around(count, start=0):
    """Runs a loop's body `count` times, turned evenly about Z. Yields the index."""
    for index in range(count):
        with placed(turn=(0, 0, start + 360 * index / count)):
            yield index


def _bevel(shape, width):
    marks = shape.faces.layers.float.new(BEVEL_ATTRIBUTE)
    sharp = [edge for edge in shape.edges if edge.calc_face_angle(0) > SHARP_ANGLE]
    if width and sharp:
        made = bmesh.ops.bevel(shape, geom=sharp, offset=width, segments=1, affect="EDGES", clamp_overlap=True)
        for face in made["faces"]:
            face[marks] = 1


def solid(vertices, faces, material, at=ORIGIN, turn=ORIGIN, bevel=0.02, smooth=False):
    """Any closed mesh."""
    shape = bmesh.new()
    corners = [shape.verts.new(vertex) for vertex in vertices]
    for face in faces:
        shape.faces.new([corners[index] for index in face])
    bmesh.ops.recalc_face_normals(shape, faces=shape.faces)
    shape.normal_update()
    _bevel(shape, bevel)
    for face in shape.faces:
        face.smooth = smooth
    mesh = bpy.data.meshes.new("part")
    shape.to_mesh(mesh)
    shape.free()
    mesh.use_auto_smooth, mesh.auto_smooth_angle = smooth, SHARP_ANGLE
    return show(mesh, material, at, turn)


def show(data, material, at=ORIGIN, turn=ORIGIN):
    """Puts a finished mesh or curve into the current frame."""
    data.materials.append(material)
    thing = scene.add("part", data)
    thing.matrix_world = _frames[-1] @ _transform(at, turn)
    return thing


def loft(rings, material, capped=True, **options):
    """A skin over rings of equally many 3D points."""
    count = len(rings[0])
    faces = [(base + i, base + (i + 1) % count, base + count + (i + 1) % count, base + count + i)
             for base in range(0, count * (len(rings) - 1), count) for i in range(count)]
    if capped:
        faces += [range(count), range(count * (len(rings) - 1), count * len(rings))]
    return solid([point for ring in rings for point in ring], faces, material, **options)


def box(size, at, material, turn=ORIGIN, taper=(1, 1), shift=(0, 0), bevel=None):
    """A box centred on `at`, whose top is scaled by `taper` and moved by `shift`."""
    x, y, z = (extent / 2 for extent in size)
    corners = ((-x, -y), (x, -y), (x, y), (-x, y))
    bottom = [(cx, cy, -z) for cx, cy in corners]
    top = [(cx * taper[0] + shift[0], cy * taper[1] + shift[1], z) for cx, cy in corners]
    return loft([bottom, top], material, at=at, turn=turn, bevel=min(0.035, min(size) / 5) if bevel is None else bevel)


def prism(outline, bottom, top, material, taper=1.0, **options):
    """An (x, y) outline raised from `bottom` to `top`, where it is scaled about its middle by `taper`."""
    middle = sum((Vector(point) for point in outline), Vector((0, 0))) / len(outline)
    upper = [(*middle + (Vector(point) - middle) * taper, top) for point in outline]
    return loft([[(*point, bottom) for point in outline], upper], material, **options)


def profile(outline, left, right, material, **options):
    """A side view, as (y, z) points, drawn out from x = `left` to `right`."""
    return loft([[(x, y, z) for y, z in outline] for x in (left, right)], material, **options)


def facade(outline, front, back, material, **options):
    """A front view, as (x, z) points, drawn out from y = `front` to `back`."""
    return loft([[(x, y, z) for x, z in outline] for y in (front, back)], material, **options)


def symmetric(half):
    """A whole outline from its right half."""
    return [*half, *((-x, y) for x, y in reversed(half) if x)]


def circle(radius, sides=24):
    angles = (math.tau * (index + 0.5) / sides for index in range(sides))
    return [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


def lathe(outline, at, material, turn=ORIGIN, sides=24, bevel=0.015, capped=True):
    """(radius, z) points spun about Z. Few sides give facets."""
    rings = [[(x, y, z) for x, y in circle(max(radius, 0.001), sides)] for radius, z in outline]
    return loft(rings, material, capped, at=at, turn=turn, bevel=bevel, smooth=sides > 11)


def cylinder(radius, height, at, material, taper=1.0, **options):
    return lathe([(radius, -height / 2), (radius * taper, height / 2)], at, material, **options)


def sphere(radius, at, material, turn=ORIGIN, sides=20):
    """A ball; three radii make an ellipsoid."""
    steps = sides // 2
    outline = [(math.sin(math.pi * step / steps), -math.cos(math.pi * step / steps)) for step in range(steps + 1)]
    with placed(at, turn, radius):
        return lathe(outline, ORIGIN, material, sides=sides, bevel=0)


def ring(radius, thickness, at, material, turn=ORIGIN, sides=32):
    """A torus about Z."""
    section = [(radius + x, z) for x, z in circle(thickness, 12)]
    return lathe([*section, section[0]], at, material, turn, sides, bevel=0, capped=False)


def rod(start, end, radius, material, taper=1.0, sides=14, bevel=0.01):
    with along(start, end) as length:
        return cylinder(radius, length, (0, 0, length / 2), material, taper, sides=sides, bevel=bevel)


def beam(start, end, section, material, taper=(1, 1), bevel=None):
    """A box from one point to another; `section` is its width and depth."""
    with along(start, end) as length:
        return box((*section, length), (0, 0, length / 2), material, taper=taper, bevel=bevel)


def lettering(text, height, at, material, turn=(90, 0, 0), depth=0.01, bevel=0.0):
    """Centred text in the game's font; by default upright and facing the camera."""
    curve = bpy.data.curves.new("text", "FONT")
    curve.body, curve.size, curve.extrude, curve.bevel_depth = text, height, depth, bevel
    curve.font = bpy.data.fonts.load(FONT, check_existing=True)
    curve.align_x = curve.align_y = "CENTER"
    return show(curve, material, at, turn)


def _section(width, depth, cut):
    """A rectangle whose corners are cut off by the fraction `cut`, or rounded when that is None."""
    x, y = width / 2, depth / 2
    if cut is None:
        return [(x * math.copysign(abs(u) ** 0.62, u), y * math.copysign(abs(v) ** 0.62, v)) for u, v in circle(1, 28)]
    return symmetric([(x * (1 - cut), -y), (x, -y * (1 - cut)), (x, y * (1 - cut)), (x * (1 - cut), y)])


def shell(sections, material, cut=0.4, **options):
    """An upright body through (z, width, depth, y) sections: faceted, or rounded when `cut` is None."""
    rings = [[(u, y + v, z) for u, v in _section(width, depth, cut)] for z, width, depth, y in sections]
    return loft(rings, material, smooth=cut is None, **options)


def fuselage(sections, material, cut=0.4, **options):
    """A lying body through (y, width, height, z) sections: faceted, or rounded when `cut` is None."""
    rings = [[(u, y, z + v) for u, v in _section(width, height, cut)] for y, width, height, z in sections]
    return loft(rings, material, smooth=cut is None, **options)
