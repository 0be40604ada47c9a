"""What fighters pick up. Each kind has its own colour: yellow ammunition, green aid, cyan shield, violet chance."""

from finishes import cyan_lamp, enamel, hazard_band, iron, orange_lamp, steel
from kit import materials
from kit.parts import (ORIGIN, around, box, cylinder, facade, lathe, lettering, mirrored, placed, ring, symmetric)

OLIVE = "#6F8040"


def _case(size, paint):
    """A lidded case with bumpers and latches, standing on the ground."""
    width, depth, height = size
    frame = iron()
    box(size, (0, 0, height / 2), paint, bevel=0.07)
    box((width + 0.04, depth + 0.04, 0.05), (0, 0, height * 0.84), frame)
    for _ in mirrored():
        for y in (-depth / 2 + 0.06, depth / 2 - 0.06):
            box((0.22, 0.22, height + 0.06), (width / 2 - 0.06, y, height / 2), frame, bevel=0.05)
        box((0.08, depth * 0.45, 0.1), (width / 2 + 0.04, 0, height * 0.55), steel())


def _cartridge(at, radius, height):
    with placed(at, scale=(radius, radius, height)):
        lathe([(1.05, 0), (1.05, 0.04), (1, 0.05), (1, 0.58), (0.82, 0.66)], ORIGIN,
              materials.paint("#FFC43C", wear=0.2, metallic=0.45, roughness=0.3), bevel=0)
        lathe([(0.82, 0.66), (0.68, 0.82), (0.35, 0.95), (0, 1)], ORIGIN, materials.paint("#F0642C", wear=0.2), bevel=0)


def _cross(at, size, turn=ORIGIN):
    green = materials.lamp("#00C850", "#4CFF7C")
    with placed(at, turn, size):
        cylinder(0.64, 0.08, ORIGIN, iron(), turn=(90, 0, 0))
        facade(symmetric([(0.17, -0.5), (0.17, -0.17), (0.5, -0.17), (0.5, 0.17), (0.17, 0.17), (0.17, 0.5)]), -0.09, 0,
               green, bevel=0)


def small_ammunition():
    box((1.55, 0.62, 0.5), (0, 0, 0.25), enamel(OLIVE), bevel=0.06)
    box((1.0, 0.05, 0.12), (0, -0.31, 0.26), orange_lamp())
    for x in (-0.48, 0, 0.48):
        _cartridge((x, 0, 0.3), 0.21, 1.4)


def large_ammunition():
    _case((2.0, 1.2, 0.85), enamel(OLIVE))
    hazard_band(1.5, 0.3, (0, -0.61, 0.36))
    box((2.0, 0.12, 1.0), (0, 0.75, 1.3), enamel(OLIVE), turn=(-14, 0, 0))
    for y in (-0.25, 0.25):
        for x in (-0.6, -0.2, 0.2, 0.6):
            _cartridge((x, y, 0.5), 0.175, 1.25 + y * 0.6)


def small_aid():
    _case((1.6, 0.6, 1.2), enamel("#F0F2F4", plates=None))
    _cross((0, -0.33, 0.58), 0.82)
    with placed((0, 0, 1.2), scale=(1, 1, 0.75)):
        ring(0.34, 0.07, ORIGIN, iron(), turn=(90, 0, 0))


def large_aid():
    _case((2.0, 1.3, 1.2), enamel("#F0F2F4"))
    _cross((0, -0.68, 0.58), 0.85)
    box((1.5, 0.9, 0.08), (0, 0, 1.23), enamel("#22B060"))
    for x in (-0.48, 0, 0.48):
        cylinder(0.17, 0.5, (x, 0, 1.5), materials.lamp("#00B048", "#7CFF9C"))
        cylinder(0.2, 0.12, (x, 0, 1.78), steel())


def shield():
    outline = symmetric([(0, -0.95), (0.5, -0.55), (0.76, 0), (0.78, 0.62), (0.35, 0.7), (0, 0.88)])
    lathe([(0.8, 0), (0.8, 0.12), (0.6, 0.24)], ORIGIN, steel(), sides=8)
    ring(0.45, 0.05, (0, 0, 0.25), cyan_lamp())
    layers = ((1, enamel("#E4ECF4", plates=None)), (0.82, cyan_lamp()), (0.66, materials.glass("#1468E8", lit=0.7)))
    for index, (scale, material) in enumerate(layers):
        with placed((0, 0, 1.2), (-14, 0, 0), (scale, 1, scale)):
            facade(outline, -0.1 - 0.03 * index, 0.08, material, bevel=0.03)
    with placed((0, 0, 1.2), (-14, 0, 0)):
        facade(symmetric([(0, -0.42), (0.08, -0.06), (0.32, 0.04), (0.08, 0.14), (0, 0.44)]), -0.2, 0, layers[0][1])


def mystery_crate():
    _case((1.5, 1.5, 1.5), enamel("#7A3CD8"))
    gold = materials.lamp("#FFB020", "#FFEE90")
    lettering("?", 1.75, (0, -0.79, 0.72), gold, depth=0.03, bevel=0.025)
    box((0.9, 0.9, 0.08), (0, 0, 1.52), iron())
    cylinder(0.36, 0.14, (0, 0, 1.56), materials.lamp("#B040FF", "#F0A0FF"), 0.6, sides=4)


def supply_drop():
    frame = iron()
    box((1.9, 1.7, 0.16), (0, 0, 0.08), steel())
    with placed((0, 0, 0.16)):
        _case((1.7, 1.5, 1.25), enamel("#F08428"))
    for _ in mirrored():
        box((0.16, 1.56, 1.3), (0.52, 0, 0.8), materials.matte("#E8E2D0"))
    for z in (0.4, 0.72):
        facade(symmetric([(0, z), (0.32, z + 0.24), (0.32, z + 0.42), (0, z + 0.18)]), -0.8, -0.7,
               enamel("#FFFFFF", plates=None), bevel=0)
    for _ in around(4, start=45):
        box((0.08, 0.9, 0.06), (0, 0.45, 1.47), frame, turn=(-8, 0, 0))
    cylinder(0.2, 0.14, (0, 0, 1.55), frame)
    cylinder(0.13, 0.2, (0, 0, 1.7), cyan_lamp(), 0.7)
