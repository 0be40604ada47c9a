"""The kinds of ground. Each covers a whole patch, so the board's tiles and the arenas show the same world."""

import numpy as np

from scenery.patch import ramp


def soil(patch, base, blotch, relief=0.03):
    """Uneven earth in two tones, the start of most natural grounds."""
    patch.paint(base)
    patch.paint(blotch, ramp(patch.noise(2.5, 1.1), -0.7, 1.1))
    patch.shade(1 + 0.07 * patch.noise(0.2, 1))
    patch.height += relief * patch.noise(1.6) + 0.003 * patch.noise(0.15)


def basalt(patch):
    soil(patch, "#414b58", "#4d5661", 0.012)
    border, slab = patch.cells(1.0, 0.03)
    bare = ramp(patch.noise(2.5, 1.2), -1.2, 0.2)
    patch.height += bare * ramp(border, 0, 0.06) * (0.025 + 0.04 * slab)
    patch.shade(1 + bare * (0.3 * (slab - 0.5) - 0.5 * ramp(border, 0.03, 0)))
    patch.paint("#5a5c60", 0.5 * (1 - bare))


def meadow(patch):
    soil(patch, "#2c4630", "#44593a")
    grass = patch.noise(0.14, 1.2, 0.4)
    trodden = ramp(patch.noise(3.5, 1.0), 0.7, 1.6)
    patch.paint("#57503c", 0.8 * trodden)
    patch.shade(1 + 0.13 * grass * (1 - trodden))
    patch.height += 0.007 * grass * (1 - trodden)


def highland(patch, elevation, steps=3):
    """Dry grass that climbs in rocky terraces; `elevation` runs from 0 to 1."""
    soil(patch, "#4d5036", "#5c583b", 0.012)
    level, rise = np.divmod(np.maximum(elevation, 0) * steps, 1)
    cliff = ramp(rise, 0.55, 0.7) * ramp(rise, 1.0, 0.9)
    terrace = (level + 0.25 * rise + 0.75 * ramp(rise, 0.58, 0.98)) / steps
    patch.paint("#7d6c48", ramp(terrace, 0.05, 0.45))
    patch.paint("#a38c60", ramp(terrace, 0.45, 1.0))
    patch.paint("#54432f", 0.8 * cliff)
    patch.shade(1 + 0.07 * patch.noise(0.14, 1.2, 0.4))
    patch.height += 1.3 * terrace + 0.025 * cliff * patch.noise(0.3)


def swamp(patch, elevation, duckweed=0.75):
    """Murky pools where `elevation` is low, between mossy banks. Returns the mask of the banks."""
    soil(patch, "#45492c", "#565b31", 0.0)
    land = elevation + 0.12 * patch.noise(0.3) - 0.3
    water = ramp(land, 0.04, -0.04)
    patch.paint("#2b2a1f", ramp(land, 0.45, 0.05))
    patch.paint("#35625a", water)
    patch.paint("#1f4645", ramp(land, -0.15, -1.3))
    patch.paint("#6f9a88", 0.45 * ramp(np.abs(land + 0.1), 0.08, 0))
    specks = ramp(patch.noise(0.2, 1.2) + 0.9 * patch.noise(1.2), 1.4, 1.8)
    patch.paint("#67843c", duckweed * water * specks)
    patch.height = (1 - water) * (2 * patch.height + 0.1 * ramp(land, 0, 0.8))
    patch.roughness -= 0.55 * water
    return ramp(land, -0.1, 0.3)


def water(patch, deep="#123c58", shallow="#1b5673", crest="#5aa3bd"):
    patch.paint(deep)
    patch.paint(shallow, ramp(patch.noise(2.0, 2, 1.6), -1.6, 1.6))
    swell = patch.noise(0.55, 3, 2.6)
    patch.paint(crest, 0.35 * ramp(swell, 0.9, 2.2))
    border, _ = patch.cells(0.7, 0.09)
    patch.paint(crest, 0.16 * ramp(border, 0.045, 0) * ramp(patch.noise(1.5), -1, 1))
    patch.height += 0.016 * swell
    patch.roughness[:] = 0.4


def coolant(patch):
    water(patch, "#0d4650", "#14646b", "#4fc4c0")
    current = ramp(np.abs(patch.noise(1.8, 4, 2)), 0.2, 0)
    patch.light("#2de1ff", 0.05 * current * ramp(patch.noise(2), -1, 1))


def snow(patch):
    soil(patch, "#93a4b8", "#a5b3c3", 0.035)
    patch.paint("#9dadbf", 0.5)
    drifts = np.abs(patch.noise(1.5, 3.2, 2.4))
    patch.height += -0.04 * drifts + 0.003 * patch.noise(0.18, 3, 4)
    patch.paint("#b7c3d0", 0.5 * ramp(drifts, 0.4, 0))


def pack_ice(patch):
    """Snowy floes with dark water between them."""
    soil(patch, "#7fa3b8", "#9ab5c6", 0.004)
    border, floe = patch.cells(1.35, 0.025)
    gap = 0.02 + 0.012 * patch.noise(2)
    patch.shade(0.88 + 0.24 * floe)
    patch.paint("#5791ad", ramp(border - gap, 0.09, 0))
    patch.paint("#28597a", ramp(border - gap, 0.015, 0))
    patch.height += ramp(border - gap, 0, 0.05) * (0.03 + 0.04 * floe)


def sheet_ice(patch):
    """A frozen lake, cracked and streaked with frost."""
    soil(patch, "#3d6d8c", "#4f84a0", 0.002)
    for size, strength in ((2.0, 0.55), (0.7, 0.22)):
        border, shard = patch.cells(size, 0.015)
        patch.shade(1 + 0.4 * strength * (shard - 0.5))
        crack = ramp(border, 0.022, 0) + 0.25 * ramp(border, 0.12, 0)
        patch.paint("#a9cfe0", strength * crack * ramp(patch.noise(2), -1.4, 0.6))
    patch.paint("#9db8ca", 0.5 * ramp(patch.noise(1.2, 0.9, 3), 0.5, 2.2))
    patch.roughness[:] = 0.45


def gravel(patch, base="#56534d", blotch="#666055"):
    soil(patch, base, blotch, 0.02)
    for size, cover in ((0.13, 0.4), (0.27, 0.8)):
        border, stone = patch.cells(size)
        stones = ramp(border, 0.005, size * 0.2) * (stone + 0.13 * patch.noise(2.5) > cover)
        patch.height += size * 0.17 * stones
        patch.shade(1 + 0.6 * stones * (stone * 7 % 1 - 0.3))


def volcanic(patch, heat, slab_size=1.0):
    """Black crust; `heat`, from 0 to 1, widens its cracks into streams of lava."""
    soil(patch, "#39322f", "#4a3e39", 0.012)
    border, slab = patch.cells(slab_size, 0.06)
    heat = np.clip(heat * (1 + 0.45 * patch.noise(2.5, 2.5)), 0, 1.3)
    shore = border - 0.15 * heat ** 2
    molten = ramp(shore, 0.02, 0)
    patch.height += ramp(shore, 0, 0.1) * (0.05 + 0.06 * slab + 0.012 * patch.noise(0.3))
    patch.shade((0.8 + 0.4 * slab) * (1 - 0.75 * molten))
    skin = ramp(patch.noise(0.35, 1.4), -1.8, 1.2)
    patch.light("#d8400e", molten * heat * (0.3 + 0.6 * skin) + 0.07 * heat * ramp(shore, 0.14, 0))
    patch.light("#ffa030", 0.3 * heat * skin * ramp(shore, 0, -0.12))


def weather(patch):
    """Stains and scuffs on a built surface."""
    patch.shade(1 + 0.07 * patch.noise(1.8, 0.9) + 0.03 * patch.noise(0.1, 1))
    patch.paint("#2c2a28", 0.35 * ramp(patch.noise(1.4, 1.1), 0.9, 2.2))


def deck(patch, colour="#4d5966", size=2.0, vents=0.25):
    """Riveted steel plates, a share of them with a vent."""
    dx, dy, plate = patch.grid(size, size)
    edge = size / 2 - np.maximum(np.abs(dx), np.abs(dy))
    patch.paint(colour)
    patch.shade(0.88 + 0.24 * (plate * 5 % 1))
    patch.shade(1 + 0.3 * patch.line(edge - 0.07, 0.04) - 0.7 * patch.inside(edge - 0.025))
    rivets = ramp(np.hypot(np.abs(dx) - size / 2 + 0.2, np.abs(dy) - size / 2 + 0.2), 0.06, 0.02)
    vent = patch.inside(np.maximum(np.abs(dx) - 0.28 * size, np.abs(dy) - 0.2 * size)) * (plate < vents)
    slots = vent * patch.stripes(dy, 0.16)
    tread = patch.stripes(dx + dy, 0.24) * patch.stripes(dx - dy, 0.24) * (plate > 0.6) * (edge > 0.3)
    patch.shade(1 - 0.65 * slots + 0.3 * rivets + 0.12 * tread)
    patch.height += 0.04 * ramp(edge, 0.01, 0.07) + 0.025 * rivets - 0.03 * slots + 0.008 * tread
    patch.roughness[:] = 0.6
    weather(patch)


def paving(patch, colour="#565a5f", size=1.0):
    dx, dy, slab = patch.grid(size, size)
    edge = size / 2 - np.maximum(np.abs(dx), np.abs(dy))
    patch.paint(colour)
    patch.shade(0.92 + 0.16 * slab - 0.35 * patch.inside(edge - 0.015))
    patch.height += 0.015 * ramp(edge, 0, 0.04)
    weather(patch)


def asphalt(patch, mask, colour="#3b3e43"):
    """Lays a road surface where `mask` is set."""
    patch.paint(colour, mask)
    border, _ = patch.cells(1.3, 0.06)
    cracks = ramp(border, 0.018, 0) * ramp(patch.noise(3), 0.4, 1.2)
    patch.shade(1 + mask * (0.06 * patch.noise(2, 0.9) + 0.05 * patch.noise(0.08, 1) - 0.5 * cracks))
    patch.height *= 1 - mask
    patch.roughness += (0.75 - patch.roughness) * mask


def marking(patch, colour, mask):
    """Worn paint."""
    patch.paint(colour, mask * (0.35 + 0.55 * ramp(patch.noise(0.4, 0.7), -1.8, 0)))


def hazard_stripes(patch, mask, colour="#b08a30"):
    patch.paint("#23252a", 0.85 * mask)
    marking(patch, colour, mask * patch.stripes(patch.x + patch.y, 0.5))


def crater(patch, x, y, radius):
    """A shallow, sooty shell hole."""
    distance = np.hypot(patch.x - x, patch.y - y) / radius + 0.09 * patch.noise(0.5, 1.2)
    patch.shade(1 - 0.5 * ramp(distance, 1.7, 0.2))
    patch.height += radius * (0.05 * ramp(np.abs(distance - 0.9), 0.35, 0) - 0.12 * ramp(distance, 0.9, 0.1))


def tracks(patch, distance, mask=1.0):
    """The two ruts of a tracked vehicle along the places where `distance` is zero."""
    ruts = ramp(np.abs(np.abs(distance) - 0.4), 0.16, 0.08) * ramp(patch.noise(6, 2), -1, 0.6) * mask
    ruts *= 0.6 + 0.4 * patch.stripes(patch.x, 0.16)
    patch.height -= 0.025 * ruts
    patch.shade(1 - 0.22 * ruts)
