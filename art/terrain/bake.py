"""Bakes resources/Terrain/."""

from functools import partial

import bpy
import numpy as np

import roads
import tiles
from kit import output, scene
from scenery import darkroom, stage
from scenery.site import Site

METRES, PIXELS = 4, 256


def all_tiles():
    streets = {f"normal-street{n}": partial(roads.street, sides=sides) for n, sides in roads.STREETS.items()}
    city = {f"bigstreet{n}": partial(roads.city_street, sides=sides) for n, sides in roads.CITY_STREETS.items()}
    return tiles.TILES | streets | city


def surround_with_copies(objects):
    """Repeats the tile on all sides, so branches and shadows that leave by one edge come back by the other."""
    for original in objects:
        for column, row in np.ndindex(3, 3):
            if (column, row) != (1, 1):
                copy = original.copy()
                copy.location = ((column - 1) * METRES, (row - 1) * METRES, 0)
                bpy.context.scene.collection.objects.link(copy)


def bake(name, design):
    stage.daylight()
    scene.ortho_camera(METRES)
    site = Site(name, METRES, METRES, PIXELS // METRES)
    design(site)
    surround_with_copies(site.build())
    light = stage.render((PIXELS, PIXELS), samples=48)[..., :3]
    output.save(darkroom.develop(darkroom.bloom(light, 2, 0.15)), f"Terrain/{name}", quantise=True)


for tile_name, tile_design in all_tiles().items():
    if output.wanted(tile_name):
        bake(tile_name, tile_design)
