"""Bakes the arena backdrops."""

import numpy as np

import field
import hud
import vector
from kit import output, scene
from places import PLACES
from scenery import darkroom, stage

SCALE = 1.5
SIZE = (round(1280 * SCALE), round(720 * SCALE))


def vignette():
    """Dims the scenery towards the edges, so the eye rests on the field."""
    y, x = np.meshgrid(np.linspace(-1, 1, SIZE[1]), np.linspace(-1, 1, SIZE[0]), indexing="ij")
    return (1.1 - 0.42 * (x ** 4 + y ** 4))[..., None]


def bake(name, design, sun_colour, sun, frame):
    stage.daylight(sun_colour, sun, azimuth=-75)
    scene.ortho_camera(field.VIEW_WIDTH, elevation=field.CAMERA_ELEVATION)
    arena = field.Arena(name)
    design(arena)
    arena.enclose()
    arena.build()
    light = darkroom.bloom(stage.render(SIZE, samples=12)[..., :3], 4, 0.3, threshold=0.45, edges="edge")
    darkroom.save_backdrop(darkroom.develop(light * vignette()), frame, name)


shared_frame = vector.rasterise(hud.frame(), 1280, 720, SCALE)
for resource, place in PLACES.items():
    if output.wanted(resource):
        bake(resource, *place, shared_frame)
