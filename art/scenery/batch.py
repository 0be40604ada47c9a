"""Thousands of small coloured solids gathered into one mesh, which Blender builds and renders quickly."""

import contextlib
import math
import random

import bpy
import numpy as np
from mathutils import Euler, Matrix, Vector

from kit import materials, scene
from scenery.patch import linear


def circle(radius, z, sides, phase=0.0):
    angles = (phase + math.tau * i / sides for i in range(sides))
    return [(radius * math.cos(angle), radius * math.sin(angle), z) for angle in angles]


def painted_material(metallic=0.0, grime=0.0):
    """A material that reads colour, glow and roughness from the mesh; `grime` darkens it in blotches."""
    graph = materials.Graph("painted")
    graph.material.cycles.sample_as_light = False  # Millions of faces would each count as a lamp.
    paint, glow = (graph.node("Attribute", attribute_name=name) for name in ("colour", "glow"))
    colour = paint["Color"]
    if grime:
        colour = graph.mix(grime, colour, graph.noise(2.5), "OVERLAY")
    return graph.finish({"Base Color": colour, "Roughness": paint["Alpha"], "Emission": glow["Color"],
                         "Metallic": metallic, "Specular": 0.2})


def painted_object(mesh, colour, roughness, glow, material):
    """Gives a mesh its per-vertex paint and adds it to the scene."""
    for name, rgb in (("colour", colour), ("glow", glow)):
        values = np.column_stack([np.reshape(rgb, (-1, 3)), np.ravel(roughness)]).astype(np.float32)
        mesh.attributes.new(name, "FLOAT_COLOR", "POINT").data.foreach_set("color", values.ravel())
    mesh.materials.append(material)
    return scene.add(mesh.name, mesh)


class Batch:
    """Every solid takes a colour, and optionally `tone` (a brightness factor) and `glow` (an emission strength)."""

    def __init__(self, seed=0, roughness=0.7):
        self.random = random.Random(seed)
        self.roughness = roughness
        self.transform = Matrix()
        self.vertices, self.faces, self.colours, self.glows = [], [], [], []

    def between(self, low, high):
        return self.random.uniform(low, high)

    def any_turn(self):
        return self.between(0, 360)

    @contextlib.contextmanager
    def at(self, x=0, y=0, z=0, turn=0, pitch=0, roll=0, scale=1):
        """Moves, turns (in degrees) and scales whatever is added inside the block."""
        outer = self.transform
        rotation = Euler([math.radians(angle) for angle in (roll, pitch, turn)])
        scales = scale if isinstance(scale, tuple) else (scale,) * 3
        self.transform = outer @ Matrix.LocRotScale((x, y, z), rotation, scales)
        yield
        self.transform = outer

    def add(self, vertices, faces, colour, tone=1.0, glow=0.0):
        first, rgb = len(self.vertices), linear(colour) * tone
        self.vertices += [self.transform @ Vector(vertex) for vertex in vertices]
        self.faces += [[first + index for index in face] for face in faces]
        self.colours += [rgb * (0.1 if glow else 1)] * len(vertices)
        self.glows += [rgb * glow] * len(vertices)

    def loft(self, rings, colour, **paint):
        """A closed solid through rings of equally many points."""
        sides = len(rings[0])
        faces = [range(sides - 1, -1, -1), range(sides * (len(rings) - 1), sides * len(rings))]
        for ring, side in np.ndindex(len(rings) - 1, sides):
            a, b = ring * sides + side, ring * sides + (side + 1) % sides
            faces.append((a, b, b + sides, a + sides))
        self.add([point for ring in rings for point in ring], faces, colour, **paint)

    def box(self, base, size, colour, taper=1.0, **paint):
        """A box standing on the point `base`, its top scaled by `taper`."""
        (x, y, z), (width, depth, height) = base, size
        corners = ((-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5))
        self.loft([[(x + u * width * scale, y + v * depth * scale, level) for u, v in corners]
                   for scale, level in ((1, z), (taper, z + height))], colour, **paint)

    def lathe(self, profile, colour, sides=20, **paint):
        """A solid turned about the z axis from (radius, z) pairs."""
        self.loft([circle(radius, z, sides, math.pi / sides) for radius, z in profile], colour, **paint)

    def hoop(self, radius, z, width, height, colour, sides=32, **paint):
        """A flat ring about the z axis."""
        inner, outer, top = radius - width / 2, radius + width / 2, z + height
        section = ((inner, z), (outer, z), (outer, top), (inner, top))
        points = [point for r, level in section for point in circle(r, level, sides, math.pi / sides)]
        faces = [(k * sides + i, k * sides + (i + 1) % sides, (k + 1) % 4 * sides + (i + 1) % sides,
                  (k + 1) % 4 * sides + i) for k, i in np.ndindex(4, sides)]
        self.add(points, faces, colour, **paint)

    def rod(self, start, end, radius, colour, tip=None, sides=8, **paint):
        """A cylinder between two points, narrowing to the radius `tip` if one is given."""
        axis = Vector(end) - Vector(start)
        aim = axis.to_track_quat("Z", "Y")
        rings = (circle(radius, 0, sides), circle(radius if tip is None else tip, axis.length, sides))
        self.loft([[Vector(start) + aim @ Vector(point) for point in ring] for ring in rings], colour, **paint)

    def lump(self, centre, radius, colour, squash=0.8, sides=6, **paint):
        """An irregular faceted ball."""
        phase = self.between(0, math.tau)
        rings = [[Vector(centre) + Vector(point) * radius * self.between(0.82, 1.15)
                  for point in circle(width, level * squash, sides, phase + level)]
                 for width, level in ((0.7, -0.6), (1, 0), (0.85, 0.55), (0.4, 0.95))]
        self.loft(rings, colour, **paint)

    def build(self, bevel=0.0, metallic=0.0, grime=0.8):
        """Adds the gathered solids to the scene as one object."""
        mesh = bpy.data.meshes.new("batch")
        mesh.from_pydata(self.vertices, [], self.faces)
        mesh.polygons.foreach_set("use_smooth", [True] * len(self.faces))
        mesh.use_auto_smooth, mesh.auto_smooth_angle = True, math.radians(22)
        roughness = np.full(len(self.vertices), self.roughness)
        result = painted_object(mesh, self.colours, roughness, self.glows, painted_material(metallic, grime))
        if bevel:
            modifier = result.modifiers.new("bevel", "BEVEL")
            modifier.width, modifier.segments = bevel, 1
        return result
