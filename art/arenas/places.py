"""The eleven arenas. Each has calm ground in the field and its scenery around it."""

import numpy as np

from kit.palette import CYAN, ORANGE
from scenery import grounds, props
from scenery.patch import ramp

VIOLET = "#d76bff"


def _wild(arena, reach=1.5):
    """Rises from 0 in the open field to 1 beyond it, with a ragged edge."""
    return ramp(arena.beyond + 0.5 * arena.patch.noise(2.5), -reach, 0.5)


def _woods(arena, density=1.0):
    arena.grow(props.shrub, 0.9, (0.6, 1.1), 0.6 * arena.outside())
    arena.grow(props.broadleaf, 2.3, (1.6, 2.3), 0.8 * density * arena.outside(3))
    arena.grow(props.conifer, 1.7, (1.3, 2.1), 0.7 * density * arena.outside(3))


def _tufts(arena, colour, cover=0.5):
    clumps = cover * ramp(arena.patch.noise(4), -0.3, 1.2) + 0.5 * _wild(arena)
    arena.grow(props.reeds, 0.55, (0.18, 0.42), clumps, colour=colour)


def _pebbles(arena, colour):
    arena.grow(props.rocks, 1.1, (0.07, 0.22), 0.2 + 0.8 * _wild(arena), colour=colour)


def _banks(arena, height):
    """Lets the ground climb away from the field."""
    patch = arena.patch
    patch.height += height * ramp(arena.beyond, 0.6, 4) * (1 + 0.35 * patch.noise(3, 2)) * ramp(arena.y, -9, 0)


def _town(arena, lights, heights, colour="#525c6a"):
    built = arena.built
    for x, y in arena.lots(3.2):
        with built.at(x, y):
            props.building(built, built.between(2.3, 2.9), built.between(2.0, 2.6), built.between(*heights),
                           built.random.choice(lights), colour)


def _plant(arena):
    """Reactors, tanks and halls, joined by pipes."""
    built = arena.built
    for index, (x, y) in enumerate(arena.lots(3.2)):
        with built.at(x, y):
            props.pipeline(built, 3.2)
            light = CYAN if x < 0 else ORANGE
            if index % 4 == 0:
                props.plant(built, [(0, 0, 0)], props.reactor, 1.3, 1.3, light=light)
            elif index % 4 == 2:
                props.plant(built, [(-0.7, 0, 0), (0.7, 0.2, 0)], props.storage_tank, 1.2, 1.5)
            else:
                props.building(built, 2.5, 2.1, built.between(0.8, 1.6), light)


def proving_ground(arena):
    patch, built = arena.patch, arena.built
    grounds.deck(patch, "#4b5663", 2.0, 0.07)
    radius = np.hypot(arena.x, arena.y)
    grounds.asphalt(patch, patch.inside(radius - 3.0), "#424a55")
    grounds.hazard_stripes(patch, 0.8 * patch.line(arena.beyond + 0.25, 0.4))
    arena.mark_centre()
    for side, colour in ((-1, "#2f8fb0"), (1, "#b8682f")):
        arrows = patch.stripes(side * arena.x - np.abs(arena.y), 1.0)
        area = np.maximum(np.abs(side * arena.x - np.abs(arena.y) - 6.5) - 1.5, np.abs(arena.y) - 1.3)
        grounds.marking(patch, colour, 0.6 * arrows * patch.inside(area))
    arena.scar(4, tracks=False)
    for index, (x, y) in enumerate(arena.lots(3.2)):
        with built.at(x, y):
            if index % 5 in (0, 2):
                props.building(built, 2.9, 2.2, built.between(0.9, 1.5), CYAN if x < 0 else ORANGE)
            else:
                for row, level in ((-0.85, 0), (0, 0), (0.85, 0), (0.4, 0.8)):
                    with built.at(built.between(-0.3, 0.3), row, level, built.between(-5, 5), scale=1.3):
                        props.container(built)


def _avenue(arena, surface, kerb_colour):
    """A wide road through the field from west to east. Returns the distance from its centre line."""
    patch, across = arena.patch, np.abs(arena.y)
    grounds.asphalt(patch, patch.inside(across - 5.2), surface)
    patch.shade(1 - 0.13 * ramp(np.abs(across % 1.3 - 0.65), 0.35, 0) * (across < 5.2))
    kerb = ramp(np.abs(across - 5.2), 0.14, 0.09)
    patch.paint(kerb_colour, kerb)
    patch.height += 0.06 * kerb
    grounds.marking(patch, "#9a9fa5", patch.line(across - 2.6, 0.1) * patch.stripes(arena.x, 2.0))
    zebra = patch.line(np.abs(arena.x) - 8.6, 1.3) * patch.stripes(arena.y, 0.8) * (across < 4.7)
    grounds.marking(patch, "#9a9fa5", 0.55 * zebra)
    return across


def street(arena):
    patch = arena.patch
    grounds.paving(patch, "#62625f")
    across = _avenue(arena, "#484b50", "#85857f")
    grounds.marking(patch, "#d39a38", patch.line(across - 0.12, 0.1))
    arena.scar(5, tracks=False)
    _pebbles(arena, "#6d6b66")
    for index, (x, y) in enumerate(arena.lots(3.2)):
        if index % 4 == 1:
            props.plant(arena.nature, [(x - 0.6, y, 0), (x + 0.6, y + 0.3, 0)], props.broadleaf, 1.5, 1.9)
        else:
            with arena.built.at(x, y):
                props.building(arena.built, 2.8, 2.3, arena.built.between(0.9, 2.0), props.AMBER, "#6d655c")


def city_street(arena):
    patch = arena.patch
    grounds.paving(patch, "#4b5266")
    across = _avenue(arena, "#3c4152", "#6b7586")
    patch.light(CYAN, 0.4 * patch.line(across - 4.9, 0.06) + 0.03 * ramp(np.abs(across - 4.9), 0.9, 0))
    patch.light(VIOLET, 0.25 * patch.line(across, 0.08) * patch.stripes(arena.x, 2.0) + 0.012 * ramp(across, 1.2, 0))
    sheen = ramp(patch.noise(3, 2, 0.25), 0, 2) * ramp(across, 1, 7)
    patch.light(VIOLET, 0.035 * sheen)
    arena.scar(3, tracks=False)
    _town(arena, (CYAN, VIOLET, "#ff5c9a"), (1.2, 2.8), "#474f6b")


def power_station(arena):
    patch = arena.patch
    grounds.paving(patch, "#4a535c", 2.0)
    octagon = np.maximum(np.maximum(np.abs(arena.x), np.abs(arena.y)), (np.abs(arena.x) + np.abs(arena.y)) / 2 ** 0.5)
    trench = np.minimum(np.abs(octagon - 4.2), np.where(octagon > 4.2, np.abs(np.abs(arena.y) - 1.2), 9))
    grate = patch.inside(trench - 0.24)
    patch.paint("#6c7885", patch.inside(trench - 0.32))
    patch.paint("#232a31", grate)
    patch.light(CYAN, 0.1 * grate * patch.stripes(arena.x + 0.4 * arena.y, 0.2) + 0.012 * ramp(trench, 1, 0))
    grounds.hazard_stripes(patch, 0.6 * patch.line(octagon - 3.4, 0.3))
    arena.scar(3, tracks=False)
    _plant(arena)


def glacier(arena):
    patch = arena.patch
    grounds.sheet_ice(patch)
    drift = _wild(arena, 1.8)
    patch.paint("#9fb3c6", ramp(drift + 0.08 * patch.noise(0.4, 1, 3), 0.2, 0.8))
    lead = ramp(arena.beyond + 0.4 * patch.noise(3, 2), 1.9, 2.0)
    border, _ = patch.cells(1.9, 0.05)
    open_water = lead * ramp(border, 0.2, 0.14)
    patch.paint("#0f4c5e", open_water)
    patch.light(CYAN, 0.03 * open_water)
    patch.height += 0.12 * drift - 0.25 * open_water
    arena.grow(props.columns, 2.6, (1.0, 2.0), 0.6 * arena.outside(2), colour="#8db6d0")
    arena.grow(props.crystals, 1.5, (0.7, 1.7), 0.55 * arena.outside(1.6))
    _pebbles(arena, "#a5c4d8")


def winter(arena):
    grounds.snow(arena.patch)
    arena.scar(4)
    _banks(arena, 0.7)
    arena.grow(props.conifer, 1.45, (1.2, 2.1), 0.8 * arena.outside(3), colour="#24493d", snow="#b7c4d4")
    arena.grow(props.rocks, 1.6, (0.4, 1.0), 0.5 * arena.outside(), colour="#6d7886")
    _tufts(arena, "#77705c", 0.05)


def swamp(arena):
    banks = grounds.swamp(arena.patch, arena.patch.noise(4.5, 2.4))
    arena.patch.paint("#3b5243", 0.4 * arena.field)
    _tufts(arena, "#6d7a42", 0.1)
    arena.grow(props.lily_pads, 1.1, (0.3, 0.6), (banks == 0) * (0.12 + _wild(arena)))
    arena.grow(props.reeds, 0.6, (0.7, 1.4), 0.6 * arena.outside(1))
    arena.grow(props.dead_tree, 2.4, (1.3, 2.1), 0.8 * arena.outside(2.5))
    arena.grow(props.broadleaf, 3.0, (1.6, 2.2), 0.6 * arena.outside(3), colour="#4a5f34")
    arena.grow(props.crystals, 2.2, (0.25, 0.45), 0.6 * arena.outside(), colour="#8dffb0", glow=0.9)


def forest(arena):
    patch = arena.patch
    grounds.meadow(patch)
    trail = np.abs(arena.y - 1.5 * np.sin(0.25 * arena.x)) + 0.5 * patch.noise(1.5, 0.9)
    patch.paint("#5f5641", 0.75 * ramp(trail, 2.2, 0.6))
    arena.scar(4)
    _tufts(arena, "#587c3e")
    _pebbles(arena, "#6b6c62")
    _woods(arena)


def highland(arena):
    patch = arena.patch
    climb = ramp(arena.beyond + 0.45 * patch.noise(3, 1.8), 0.2, 3.6)
    grounds.highland(patch, climb)
    patch.height *= 1 + 0.7 * ramp(arena.y, -6, 0)
    patch.paint("#756a4a", 0.7 * arena.field * ramp(patch.noise(5, 1.0), -0.2, 1.2))
    arena.scar(4)
    _tufts(arena, "#7d8147")
    _pebbles(arena, "#85775f")
    arena.grow(props.rocks, 1.6, (0.4, 1.2), 0.6 * arena.outside(), colour="#85775f")
    arena.grow(props.conifer, 1.8, (1.0, 1.7), 0.5 * arena.outside(3.5))


def scrapyard(arena):
    patch = arena.patch
    grounds.gravel(patch, "#514b43", "#63594b")
    patch.paint("#5a5145", 0.6 * ramp(patch.noise(5, 1.2), -0.5, 0.8))
    patch.paint("#2c2b2c", 0.5 * ramp(patch.noise(2, 1.5), 1.7, 2.1))
    arena.scar(5)
    _banks(arena, 0.8)
    arena.grow(props.scrap, 1.7, (0.2, 0.4), 0.1 + 0.8 * _wild(arena))
    arena.grow(props.scrap, 1.0, (1.0, 1.7), 0.85 * arena.outside(1))
    arena.grow(props.container, 3.6, (1.4, 1.7), 0.8 * arena.outside(2.5))


def volcano(arena):
    grounds.volcanic(arena.patch, 0.07 + 1.2 * ramp(arena.beyond, -2, 2) ** 2, 1.7)
    arena.patch.shade(1 + 0.45 * arena.field)
    _pebbles(arena, "#403835")
    arena.grow(props.columns, 2.0, (1.0, 2.1), 0.6 * arena.outside(2), colour="#38333a")


# Each resource's design, and the colour and strength of its sun.
PLACES = {
    "arena-fight-background": (proving_ground, "#f2f0ff", 3.0),
    "cybercity-cyberstreet-arena": (city_street, "#c3c8ff", 2.7),
    "normal-street-arena": (street, "#ffe6c4", 3.2),
    "ice arctic-ice frozen-asterion coolent water": (glacier, "#e6f2ff", 2.7),
    "winter-arena": (winter, "#fff6ee", 3.3),
    "swamp-arena": (swamp, "#f0f7ea", 4.2),
    "cybercity-and-powerplant-arena": (power_station, "#dbe8ff", 2.9),
    "forrest-arena": (forest, "#fff1d0", 3.6),
    "hill-forrest-arena": (highland, "#ffe9c8", 3.3),
    "scrapyard-gravel-arena": (scrapyard, "#ffe0bb", 3.3),
    "lavaland-volcano-rock": (volcano, "#ffd6bc", 3.0),
}
