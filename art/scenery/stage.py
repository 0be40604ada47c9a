"""Puts ground into the scene, and renders the scene to an array of linear RGBA."""

import os

import bpy
import numpy as np

from kit import output, scene
from scenery.batch import painted_material, painted_object


def daylight(sun_colour="#fff1dc", sun=3.2, azimuth=-125):
    """Starts an empty scene, by default lit from the upper left of a picture taken from above."""
    scene.reset(bounces=1)
    scene.sky("#a9c0e0", 0.5)
    scene.sun(azimuth, 42, sun, sun_colour)


def lay(patch):
    """Adds a patch to the scene as a mesh. Its first row and column are repeated, so copies meet without a gap."""
    def closed(field):
        return np.pad(field, [(0, 1), (0, 1)] + [(0, 0)] * (field.ndim - 2), "wrap")

    rows, columns = patch.shape
    y, x = (np.indices((rows + 1, columns + 1), np.float32) + 0.5) / patch.density
    points = np.dstack([x - patch.width / 2, y - patch.depth / 2, closed(patch.height)]).astype(np.float32)
    corner = np.arange(x.size, dtype=np.int32).reshape(x.shape)[:-1, :-1].ravel()
    quads = np.column_stack([corner, corner + 1, corner + columns + 2, corner + columns + 1])
    mesh = bpy.data.meshes.new("ground")
    mesh.vertices.add(x.size)
    mesh.vertices.foreach_set("co", points.ravel())
    mesh.loops.add(quads.size)
    mesh.loops.foreach_set("vertex_index", quads.ravel())
    mesh.polygons.add(len(quads))
    mesh.polygons.foreach_set("loop_start", np.arange(0, quads.size, 4, dtype=np.int32))
    mesh.polygons.foreach_set("loop_total", np.full(len(quads), 4, np.int32))
    mesh.polygons.foreach_set("use_smooth", np.ones(len(quads), bool))
    mesh.update(calc_edges=True)
    return painted_object(mesh, closed(patch.colour), closed(patch.roughness), closed(patch.glow), painted_material())


def render(size, samples, transparent=False):
    """Unlike the kit's render this keeps light brighter than white. Premultiplied, the top row first."""
    settings, scratch = bpy.context.scene.render, output.WORK / f"render-{os.getpid()}.exr"
    bpy.context.scene.cycles.samples = samples
    settings.resolution_x, settings.resolution_y = size
    settings.film_transparent, settings.filepath = transparent, str(scratch)
    settings.image_settings.file_format, settings.image_settings.color_mode = "OPEN_EXR", "RGBA"
    bpy.ops.render.render(write_still=True)
    image = bpy.data.images.load(str(scratch))
    pixels = np.empty(size[0] * size[1] * 4, np.float32)
    image.pixels.foreach_get(pixels)
    bpy.data.images.remove(image)
    scratch.unlink()
    return pixels.reshape(size[1], size[0], 4)[::-1].copy()
