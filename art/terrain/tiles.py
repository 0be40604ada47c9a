"""The board's ground tiles, four metres square and seen from straight above."""

import numpy as np

from kit.palette import CYAN
from scenery import grounds, props
from scenery.batch import circle
from scenery.patch import ramp


def _radius(patch):
    return np.hypot(patch.x, patch.y)


def _square_radius(patch):
    return np.maximum(np.abs(patch.x), np.abs(patch.y))


def forest(site):
    grounds.meadow(site.patch)
    site.grow(props.shrub, 0.8, (0.4, 0.7), colour="#35582f")
    broadleaves = [(-1.0, 1.05, 0), (1.1, -0.95, 0), (0.05, 0.05, 0)]
    props.plant(site.nature, broadleaves, props.broadleaf, 1.3, 1.45, colour="#487d40")
    conifers = [(0.35, 1.4, 0), (1.35, 0.7, 0), (-1.35, -0.3, 0), (-0.25, -1.35, 0), (-1.4, -1.45, 0), (1.55, 1.6, 0)]
    props.plant(site.nature, conifers, props.conifer, 0.95, 1.2, colour="#347048")


def hill(site):
    patch = site.patch
    spread = (np.abs(patch.x) ** 2.6 + np.abs(patch.y) ** 2.6) ** (1 / 2.6)
    summit = np.hypot(patch.x + 0.25, patch.y - 0.2)
    rough = 0.06 * patch.noise(1.3, 1.9) * ramp(spread, 2.1, 1.6)
    grounds.highland(patch, np.clip(1.36 - 0.45 * spread - 0.17 * summit + rough, 0, 1.05) * ramp(spread, 2.05, 1.8))
    site.grow(props.rocks, 1.0, (0.16, 0.36), ramp(spread, 0.8, 1.8), colour="#85775f")
    site.grow(props.shrub, 0.8, (0.25, 0.45), ramp(spread, 1.5, 2.1), colour="#4f6035")


def swamp(site):
    patch = site.patch
    ponds = np.cos(np.pi / 2 * patch.x) + np.cos(np.pi / 2 * patch.y)
    banks = grounds.swamp(patch, 0.5 * patch.noise(1.8, 2.4) - 0.75 * ponds, duckweed=0.3)
    site.grow(props.reeds, 0.8, (0.9, 1.2), banks, colour="#a3a254")
    props.plant(site.nature, [(-0.6, 0.35, 0), (0.3, -0.75, 0)], props.lily_pads, 0.8, 1.0)
    with site.nature.at(1.2, 0.9, 0.05, turn=205, pitch=72):
        props.dead_tree(site.nature, "#7a6850")


def basalt_plain(site):
    grounds.basalt(site.patch)
    site.grow(props.rocks, 1.4, (0.08, 0.2), colour="#555e69")


def industrial_floor(site):
    patch = site.patch
    grounds.deck(patch, vents=0.0)
    for side in (-1, 1):
        vent = patch.inside(np.maximum(np.abs(patch.x - side) - 0.55, np.abs(patch.y - side) - 0.4))
        patch.shade(1 - 0.6 * vent * patch.stripes(patch.y, 0.2))
        patch.height -= 0.03 * vent
        lamp = patch.inside(np.maximum(np.abs(patch.x + side) - 0.3, np.abs(patch.y - 1.8 * side) - 0.025))
        patch.light(CYAN, 0.3 * lamp)


def landing_zone(site):
    patch = site.patch
    grounds.deck(patch, "#45464d", 1.0, vents=0.0)
    octagon = np.maximum(_square_radius(patch), (np.abs(patch.x) + np.abs(patch.y)) / 2 ** 0.5)
    grounds.asphalt(patch, patch.inside(octagon - 1.8), "#34343a")
    grounds.hazard_stripes(patch, patch.line(octagon - 1.6, 0.3), "#b2432f")
    grounds.marking(patch, "#a8a29a", patch.line(_radius(patch) - 1.15, 0.07))
    sideways = np.minimum(np.abs(patch.x), np.abs(patch.y))
    arrows = patch.line(_square_radius(patch) - sideways - 0.42, 0.22) * patch.inside(sideways - 0.26)
    grounds.marking(patch, "#d9622f", arrows)
    patch.shade(1 - 0.45 * ramp(_radius(patch) + 0.15 * patch.noise(0.5), 0.9, 0))
    site.built.hoop(1.97, 0, 0.09, 0.09, "#64666d", 8)
    props.plant(site.built, circle(2.3, 0.04, 4, np.pi / 4), props.beacon, light="#ff5c2a")


def ulvane_access(site):
    """A sealed iris of alien stone, with light leaking from below."""
    patch, built = site.patch, site.built
    grounds.basalt(patch)
    patch.height *= ramp(_radius(patch), 1.6, 1.9)
    patch.light(CYAN, 0.8 * patch.inside(_radius(patch) - 1.3) + 0.04 * ramp(_radius(patch), 2.1, 1.6))
    built.hoop(1.52, 0, 0.42, 0.2, "#4b5670", 48)
    built.hoop(1.52, 0.2, 0.04, 0.01, CYAN, 48, glow=0.5)
    for blade in range(6):
        with built.at(turn=60 * blade):
            outline = ((0.3, -0.02), (1.02, -0.84), (1.36, -0.3), (1.3, 0.42), (0.22, 0.22))
            built.loft([[(x, y, z + 0.04 * y) for x, y in outline] for z in (0.02, 0.1)], "#39425a")
            built.box((1.58, 0, 0), (0.62, 0.36, 0.34), "#66728e", 0.75)
            built.box((1.58, 0, 0.34), (0.26, 0.06, 0.01), CYAN, glow=1.0)


def evacuation_bridge(site):
    """Runs from left to right over the coolant."""
    patch, built = site.patch, site.built
    grounds.coolant(patch)
    for plate in range(8):
        x = 0.5 * plate - 1.75
        built.box((x, 0, 0.25), (0.48, 2.2, 0.1), "#59626c", tone=built.between(0.85, 1.1))
        if plate % 2:
            built.box((x - 0.25, 0, 0.35), (0.46, 0.09, 0.005), "#c99536")
        for side in (-1, 1):
            slant = 0.25 if plate % 2 else -0.25
            built.rod((x - slant, side * 1.12, 0.45), (x + slant, side * 1.42, 0.45), 0.035, props.STEEL)
    for side in (-1, 1):
        for y in (1.1, 1.44):
            built.box((0, side * y, 0.3), (4, 0.11, 0.2), "#7c8792")
        for x in (-1, 1):
            built.box((x, side * 1.36, 0), (0.44, 0.7, 0.6), props.CONCRETE, 0.8)
            built.box((x, side * 1.36, 0.6), (0.12, 0.24, 0.02), "#6dff9c", glow=0.9)


def scrapyard(site):
    grounds.gravel(site.patch, "#4a423a", "#5a4a3b")
    site.grow(props.scrap, 1.9, (1.0, 1.3))
    site.grow(props.scrap, 1.3, (0.3, 0.5))


def powerplant(site):
    grounds.deck(site.patch, "#414b55", 1.0, vents=0.2)
    for turn in (0, 90):
        with site.built.at(turn=turn):
            props.pipeline(site.built, 4)
    with site.built.at(scale=(1.25, 1.25, 0.8)):
        props.reactor(site.built, "#237f96")
    props.plant(site.built, circle(1.95, 0, 4, np.pi / 4), props.storage_tank, 0.7, 0.7)


def city_block(site):
    grounds.paving(site.patch, "#3a3f48", 0.5)
    for x, y, width, depth, height in ((-0.8, 0.95, 1.9, 1.6, 0.8), (1.1, 0.75, 1.3, 2.0, 0.55),
                                       (-1.05, -1.0, 1.4, 1.5, 0.45), (0.85, -1.15, 1.8, 1.2, 0.7)):
        with site.built.at(x, y):
            props.building(site.built, width, depth, height, props.AMBER if x * y > 0 else CYAN)


def snow(site):
    grounds.snow(site.patch)
    site.grow(props.rocks, 2.0, (0.12, 0.24), colour="#6d7886")


def _bare(ground, *options):
    return lambda site: ground(site.patch, *options)


TILES = {
    "forest": forest,
    "hill": hill,
    "swamp": swamp,
    "asterion-basalt-plain": basalt_plain,
    "asterion-coolant-water": _bare(grounds.coolant),
    "asterion-industrial-floor": industrial_floor,
    "asterion-dominion-landing-zone": landing_zone,
    "asterion-ulvane-access": ulvane_access,
    "asterion-evacuation-bridge": evacuation_bridge,
    "scrapyard": scrapyard,
    "powerplant1": powerplant,
    "city-block": city_block,
    "snow1": snow,
    "ice-arctic": _bare(grounds.pack_ice),
    "ice-frozen": _bare(grounds.sheet_ice),
    "gravel1": _bare(grounds.gravel),
    "volcano-rock": _bare(grounds.volcanic, 0.06, 0.8),
    "volcano-lava": _bare(grounds.volcanic, 0.58, 1.35),
    "lavaland": _bare(grounds.volcanic, 0.28),
    "water1": _bare(grounds.water),
}
