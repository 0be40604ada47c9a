"""An empty scene, its lights and its camera. Angles are degrees.

An azimuth of 0 is in front of the model (towards -Y), 90 is to its right on screen (+X).
"""

import math

import bpy
from mathutils import Vector

from . import palette


def reset(bounces=0):
    """Empties the scene, materials included. With no bounces, colours do not bleed and there is little grain."""
    data = bpy.data
    data.batch_remove([*data.objects, *data.meshes, *data.curves, *data.lights, *data.cameras, *data.materials])
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.view_settings.view_transform = "Standard"
    scene.render.dither_intensity = 0
    cycles = scene.cycles
    cycles.use_denoising = False
    cycles.diffuse_bounces = cycles.glossy_bounces = bounces
    cycles.caustics_reflective = cycles.caustics_refractive = False
    cycles.sample_clamp_indirect = 3
    cycles.filter_width = 1.2
    sky("#000000")


def add(name, data):
    """Puts a mesh, light or camera into the scene and returns its object."""
    thing = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def direction(azimuth, elevation):
    """The unit vector from the model towards something seen at these angles."""
    azimuth, elevation = math.radians(azimuth), math.radians(elevation)
    level = math.cos(elevation)
    return Vector((math.sin(azimuth) * level, -math.cos(azimuth) * level, math.sin(elevation)))


def sky(colour, strength=1.0):
    """Even light from all round."""
    world = bpy.context.scene.world
    world.use_nodes = True
    background = world.node_tree.nodes["Background"]
    background.inputs["Color"].default_value = palette.linear(colour)
    background.inputs["Strength"].default_value = strength


def sun(azimuth, elevation, strength, colour="#FFFFFF", softness=8):
    light = bpy.data.lights.new("sun", "SUN")
    light.energy, light.color, light.angle = strength, palette.linear(colour)[:3], math.radians(softness)
    lamp = add("sun", light)
    lamp.rotation_euler = direction(azimuth, elevation).to_track_quat("Z", "Y").to_euler()
    return lamp


def point_light(at, watts, colour="#FFFFFF", radius=0.1):
    light = bpy.data.lights.new("point", "POINT")
    light.energy, light.color, light.shadow_soft_size = watts, palette.linear(colour)[:3], radius
    lamp = add("point", light)
    lamp.location = at
    return lamp


def studio_lights(rim_colour="#FFFFFF"):
    """The house rig: key from the upper left, rim from the back right, and a soft fill."""
    sky("#FFFFFF", 0.42)
    sun(-48, 50, 3.0, softness=12)
    sun(125, 24, 3.6, rim_colour)


def sprite_lights():
    """The house rig with deeper shade and a harder rim, for shapes that must read when small."""
    sky("#FFFFFF", 0.3)
    sun(-58, 48, 3.5, softness=10)
    sun(128, 26, 6.0)
    sun(-5, 20, 0.75, softness=0)


def perspective_camera(at, target, lens=35):
    camera = add("camera", bpy.data.cameras.new("camera"))
    camera.data.lens, camera.data.sensor_fit, camera.data.clip_end = lens, "HORIZONTAL", 5000
    camera.location = at
    camera.rotation_euler = (Vector(at) - Vector(target)).to_track_quat("Z", "Y").to_euler()
    bpy.context.scene.camera = camera
    return camera


def ortho_camera(width, target=(0, 0, 0), elevation=90, azimuth=0):
    """A camera that sees `width` units across, centred on `target`; by default from straight above."""
    camera = perspective_camera(Vector(target) + direction(azimuth, elevation) * 100, target)
    camera.rotation_euler = (math.radians(90 - elevation), 0, math.radians(azimuth))
    camera.data.type, camera.data.ortho_scale = "ORTHO", width
    return camera
