"""Precious materials and heraldic ornaments. Ornaments lie in the XY plane and rise towards +Z."""

import math

from kit import materials
from kit.parts import box, circle, loft, mirrored, placed, prism, sphere, symmetric

GOLD, SILVER, BRONZE, PLATINUM, BLACK_STEEL = "#ffc84e", "#cfd6e0", "#d9854f", "#bdeeff", "#5a5c68"
NAVY, BLUE, RED, PURPLE, GREEN, TEAL = "#12284e", "#1659c8", "#b01820", "#5a24a8", "#12794a", "#0d6473"

SHIELD = symmetric([(0, -1.1), (0.5, -0.78), (0.8, -0.25), (0.86, 0.72), (0.42, 0.8), (0, 1.0)])
HEXAGON = [(y, x) for x, y in ((1.05, 0), (0.53, 0.91), (-0.53, 0.91), (-1.05, 0), (-0.53, -0.91), (0.53, -0.91))]
DISC = circle(0.95, 48)


def metal(colour):
    graph = materials.Graph("precious")
    openness = graph.node("AmbientOcclusion", {"Distance": 0.15}, samples=2)["AO"]
    patina = graph.multiply(colour, graph.remap(openness, (0, 1), (0.25, 1)))
    return graph.finish({"Base Color": patina, "Metallic": 0.85,
                         "Roughness": graph.remap(graph.noise(5), (0.3, 0.7), (0.22, 0.3))})


def enamel(colour):
    return materials.paint(colour, wear=0.25, metallic=0.35, roughness=0.3)


def jewel(colour):
    return materials.glass(colour, lit=0.85)


def scaled(outline, factor):
    return [(x * factor, y * factor) for x, y in outline]


def relief(outline, material, height=0.12):
    prism(outline, 0, height, material, bevel=0.025)


def faceted(outline, material, height=0.22, table=0.02):
    """An outline that rises to a point, or to a flat `table`, over the origin."""
    rings = ((1, 0), (1, 0.04), (table, height))
    loft([[(x * factor, y * factor, z) for x, y in outline] for factor, z in rings], material, bevel=0)


def plaque(outline, rim, field):
    """An enamelled field in a raised rim, its face at z = 0."""
    rings = ((1, -0.2), (1, -0.04), (0.93, 0.07), (0.87, 0.07), (0.82, -0.06))
    loft([[(x * factor, y * factor, z) for x, y in outline] for factor, z in rings], metal(rim), bevel=0)
    with placed((0, 0, -0.09)):
        faceted(scaled(outline, 0.85), enamel(field), 0.1)


def star(at, radius, material, tips=5, waist=0.44):
    angles = [math.pi * step / tips for step in range(2 * tips)]
    outline = [(reach * math.sin(angle), reach * math.cos(angle)) for angle, reach in zip(angles, [1, waist] * tips)]
    with placed(at, scale=radius):
        faceted(outline, material, 0.32)


def gem(at, size, colour):
    with placed(at, scale=size):
        faceted(HEXAGON, jewel(colour), 0.7, 0.45)


def _feather(length, width, material):
    with placed((0, length / 2, 0)):
        faceted([(0, -length / 2), (width, length * 0.1), (0, length / 2), (-width, length * 0.1)], material, 0.1)


def wings(at, size, material, spread=(8, 72)):
    for _ in mirrored():
        for index in range(6):
            share = index / 5
            with placed((at[0], at[1] - 0.3 * share * size, at[2] + 0.02 * index),
                        (0, 0, -spread[0] - share * (spread[1] - spread[0])), size):
                _feather(1.5 - 0.85 * share, 0.13, material)


def laurel(at, radius, material, leaves=8):
    for _ in mirrored():
        for index in range(leaves):
            with placed(at, (0, 0, -82 + 128 * index / (leaves - 1))):
                for lean in (-28, 26):
                    with placed((radius, 0, 0.1 - 0.01 * index), (0, 0, lean), radius):
                        _feather(0.42, 0.085, material)


def sword(hilt):
    with placed((0, 0.25, 0)):
        faceted(symmetric([(0, -0.72), (0.11, -0.72), (0.11, 0.62), (0, 0.88)]), metal("#eef3f8"), 0.12)
    relief(symmetric([(0, -0.58), (0.34, -0.54), (0.36, -0.38), (0, -0.44)]), hilt, 0.16)
    box((0.11, 0.36, 0.12), (0, -0.74, 0.06), enamel("#3a2418"))
    sphere(0.1, (0, -0.96, 0.07), hilt)


def crossed_swords(at, size, hilt):
    for side in (-1, 1):
        with placed((at[0], at[1], at[2] + 0.04 * (side + 1)), (0, 0, 38 * side), size):
            sword(hilt)


def crown(at, size, material, stone="#ff3b4a"):
    peaks = ((0, 0.62), (0.42, 0.44), (0.8, 0.36))
    with placed(at, scale=size):
        relief(symmetric([(0, -0.4), (0.62, -0.4), peaks[2], (0.52, 0.04), peaks[1], (0.2, 0.06), peaks[0]]), material)
        box((1.34, 0.2, 0.22), (0, -0.42, 0.1), material)
        gem((0, -0.08, 0.12), 0.15, stone)
        for side in mirrored():
            for x, y in peaks[side < 0:]:
                sphere(0.09, (x, y, 0.08), material)


def chevrons(count, material):
    for index in range(count):
        with placed((0, 0.3 * index, 0)):
            relief(symmetric([(0, -0.3), (0.52, 0), (0.52, 0.2), (0, -0.1)]), material)
