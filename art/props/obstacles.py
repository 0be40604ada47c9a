"""The arena's obstacles, seen from the front. They are pale because damage darkens them."""

import random

from finishes import cyan_lamp, enamel, hazard_band, iron, orange_lamp, steel
from kit import materials
from kit.parts import (around, beam, box, cylinder, facade, fuselage, lathe, lettering, mirrored, placed, prism,
                       ring, rod, shell, sphere)

FORWARD = (90, 0, 0)


def _concrete():
    return materials.matte("#BDBDB8", wear=0.8, plates=1.1)


def _scorched(colour):
    return materials.paint(colour, wear=1.25, scale=2.6, plates=0.7)


def _debris(material, centre, spread, count):
    dice = random.Random(count)
    for _ in range(count):
        at = [middle + dice.uniform(-reach, reach) for middle, reach in zip(centre, spread)]
        size = [dice.uniform(0.1, 0.3) for _ in range(3)]
        box(size, (*at, 0.06), material, turn=[dice.uniform(-40, 40) for _ in range(3)], taper=(0.6, 0.7))


def wall():
    concrete, frame, plate, lamp = _concrete(), iron(), steel(), orange_lamp()
    box((3.9, 1.15, 0.2), (0, 0, 0.1), plate)
    for x in (-1.22, 0, 1.22):
        box((1.16, 0.95, 1.15), (x, 0, 0.77), concrete, taper=(1, 0.62), bevel=0.06)
        box((0.8, 0.3, 0.06), (x, 0, 1.36), plate)
        hazard_band(0.95, 0.2, (x, -0.45, 0.42), (-9, 0, 0))
        box((0.55, 0.1, 0.11), (x, -0.33, 1.02), frame)
    for x in (-1.83, -0.61, 0.61, 1.83):
        box((0.2, 1.12, 1.25), (x, 0, 0.8), frame, taper=(1, 0.62))
        box((0.12, 0.16, 0.1), (x, -0.22, 1.45), lamp)


def _cage(size, material, corner):
    """Posts and corner caps round a cube that stands on the ground."""
    half = size / 2
    for _ in around(4):
        box((0.2, 0.2, size), (half - 0.06, half - 0.06, half), material)
        for z in (0.14, size - 0.12):
            box((size, 0.16, 0.18), (0, half - 0.05, z), material)
            box((0.38, 0.38, 0.32), (half - 0.12, half - 0.12, z), corner, bevel=0.06)


def energy_crate():
    lamp, frame, white = cyan_lamp(), iron(), enamel("#DCE3EA")
    with placed(scale=(1.2, 0.85, 0.92)):
        box((1.66, 1.66, 1.7), (0, 0, 0.87), white)
        _cage(1.8, steel(), enamel("#F0B830"))
        box((1.1, 0.1, 1.05), (0, -0.84, 0.9), frame)
        facade([(0.2, 1.36), (-0.32, 0.82), (-0.03, 0.82), (-0.18, 0.44), (0.34, 1.0), (0.05, 1.0)], -0.93, -0.8, lamp)
        for x in (-0.36, 0, 0.36):
            rod((x, -0.45, 1.74), (x, 0.45, 1.74), 0.12, lamp)
        for y in (-0.48, 0, 0.48):
            box((1.15, 0.13, 0.26), (0, y, 1.76), frame)


def shield_barrier():
    lamp, frame, white = cyan_lamp(), iron(), enamel("#DCE3EA")
    box((3.9, 1.0, 0.3), (0, 0, 0.15), steel(), taper=(0.97, 0.75))
    hazard_band(2.4, 0.16, (0, -0.46, 0.15), (-22, 0, 0))
    box((3.0, 0.04, 1.5), (0, 0, 1.05), lamp)
    cell = materials.lamp("#063A86", "#1AA6F0")
    for column in range(-4, 5):
        for row in range(3 + column % 2):
            cylinder(0.215, 0.03, (column * 0.345, -0.03, 0.7 + 0.4 * row - 0.2 * (column % 2)), cell, turn=(90, 30, 0),
                     sides=6, bevel=0)
    box((3.1, 0.2, 0.12), (0, 0, 1.86), white)
    for _ in mirrored():
        shell([(0.2, 0.7, 0.9, 0), (1.2, 0.5, 0.55, 0), (1.95, 0.56, 0.6, 0)], white, at=(1.62, 0, 0), bevel=0.04)
        box((0.12, 0.1, 0.7), (1.62, -0.3, 1.2), lamp)
        cylinder(0.2, 0.1, (1.62, 0, 1.98), frame)
        sphere(0.13, (1.62, 0, 2.04), lamp)


def fuel_rack():
    frame, plate, red, pale = iron(), steel(), enamel("#E8583A"), enamel("#E4DFD2")
    box((2.3, 1.6, 0.2), (0, 0, 0.1), plate)
    for y in (-0.38, 0.38):
        for x in (-0.7, 0, 0.7):
            lathe([(0.33, 0.2), (0.33, 1.35), (0.25, 1.52), (0.1, 1.58)], (x, y, 0),
                  red if (x == 0) == (y > 0) else pale)
            cylinder(0.34, 0.26, (x, y, 1.1), pale if (x == 0) == (y > 0) else red)
            cylinder(0.08, 0.16, (x, y, 1.62), frame, sides=8)
            ring(0.12, 0.03, (x, y, 1.7), plate, sides=12)
    hazard_band(2.2, 0.24, (0, -0.77, 0.42))
    facade([(-0.3, 0.62), (0.3, 0.62), (0, 1.16)], -0.8, -0.74, enamel("#FFCA48"))
    lettering("!", 0.5, (0, -0.81, 0.82), frame)
    for _ in mirrored():
        box((0.1, 1.5, 0.1), (1.1, 0, 1.3), frame)
        for y in (-0.74, 0.74):
            box((0.12, 0.12, 1.3), (1.1, y, 0.75), frame)
            sphere(0.07, (1.1, y, 1.44), orange_lamp(), sides=8)


def damaged_bus():
    body, stripe, frame, plate = _scorched("#E9C158"), _scorched("#E4E2DA"), iron(), steel()
    pane, soot = materials.glass("#3E86A8", lit=0.25), materials.matte("#15130F")
    with placed((0, 0, 0.1), (0, -2.5, 3)):
        box((4.2, 1.35, 0.65), (0, 0, 0.58), body, bevel=0.08)
        box((4.0, 1.22, 0.55), (0.04, 0, 1.15), soot, taper=(0.95, 0.92))
        box((4.22, 1.38, 0.1), (0, 0, 0.72), stripe)
        box((2.3, 1.3, 0.2), (0.87, 0, 1.5), stripe, taper=(0.96, 0.8), bevel=0.06)
        box((0.8, 1.3, 0.2), (-1.55, 0, 1.44), stripe, turn=(0, 9, 0), taper=(0.9, 0.8), bevel=0.06)
        box((0.6, 0.9, 0.05), (-0.42, 0.1, 1.68), stripe, turn=(12, 38, 8))
        for y in (-0.45, 0, 0.45):
            beam((-1.2, y, 1.42), (-0.25, y * 0.8, 1.52), (0.06, 0.06), plate)
        sphere((0.25, 0.2, 0.1), (-0.8, -0.15, 1.42), orange_lamp(), sides=8)
        for x in (0.45, 1.35):
            box((0.62, 0.62, 0.14), (x, 0, 1.66), plate)
            cylinder(0.2, 0.04, (x, 0, 1.74), frame)
        for index in range(7):
            x = -1.88 + index * 0.64
            box((0.11, 1.3, 0.56), (x, 0, 1.15), body, turn=(0, 18 if index in (1, 2) else 0, 0), taper=(1, 0.92))
            if index in (0, 3, 5):
                box((0.52, 0.04, 0.42), (x + 0.32, -0.61, 1.15), pane, turn=(-5, 0, 0))
            elif index == 4:
                facade([(x, 0.92), (x + 0.6, 0.92), (x + 0.3, 1.05), (x + 0.2, 1.3), (x, 1.2)], -0.64, -0.6, pane,
                       bevel=0)
        for x in (-1.3, 1.3):
            cylinder(0.42, 1.38, (x, 0, 0.32), soot, turn=FORWARD)
        cylinder(0.34, 1.46, (1.3, 0, 0.24), frame, turn=FORWARD)
        cylinder(0.18, 1.5, (1.3, 0, 0.24), plate, turn=FORWARD)
        cylinder(0.14, 1.46, (-1.3, 0, 0.3), plate, turn=FORWARD)
        lettering("LINE 42", 0.34, (0, -0.69, 0.47), frame)
        box((0.14, 1.45, 0.16), (-2.14, 0, 0.3), frame, turn=(8, 0, 0))
    ring(0.22, 0.11, (-1.6, -0.85, 0.1), frame)
    _debris(plate, (-0.2, -0.85), (1.0, 0.08), 6)


def crashed_shuttle():
    hull, stripe, frame = _scorched("#DFE3E8"), _scorched("#E07A34"), iron()
    earth, fire = materials.matte("#6F655A", wear=1), orange_lamp()
    with placed((0, 0, 0.62), (0, 0, -78)), placed(turn=(9, -14, 0)):
        fuselage([(-2.1, 0.3, 0.2, -0.1), (-1.5, 1.0, 0.75, 0), (-0.7, 1.3, 1.05, 0.08), (0.1, 1.35, 1.1, 0.08)], hull)
        fuselage([(-1.82, 0.4, 0.2, 0.13), (-1.45, 0.8, 0.4, 0.26), (-0.95, 0.9, 0.4, 0.38)],
                 materials.glass("#2F7FA8", lit=0.25))
        fuselage([(-0.55, 1.35, 1.1, 0.08), (-0.25, 1.38, 1.13, 0.08)], stripe)
        fuselage([(0, 1.0, 0.8, 0.08), (0.7, 1.0, 0.8, 0.08)], fire)
        for y in (0.22, 0.42):
            fuselage([(y, 1.25, 1.02, 0.08), (y + 0.09, 1.25, 1.02, 0.08)], frame)
        with placed((0, 0.6, 0), (-5, 9, 5)):
            fuselage([(0, 1.35, 1.1, 0.08), (1.15, 1.2, 0.95, 0.1)], hull)
            beam((0, 0.55, 0.5), (0, 1.05, 1.4), (0.12, 0.9), stripe, taper=(0.6, 0.4))
            for _ in mirrored():
                lathe([(0.22, 0), (0.36, 0.5), (0.28, 0.5)], (0.32, 1.05, 0.1), frame, turn=(-90, 0, 0))
                rod((0.72, 0.1, 0.15), (0.72, 1.15, 0.15), 0.24, steel())
        prism([(-0.5, -0.8), (-1.75, 0.5), (-1.75, 1.1), (-0.5, 1.2)], 0.35, 0.47, hull)
        prism([(-1.45, 0.16), (-1.8, 0.5), (-1.8, 1.12), (-1.45, 1.14)], 0.33, 0.5, stripe)
    with placed((0.9, -1.05, 0.15), (14, 0, -8)):
        prism([(-0.9, 0.25), (-0.6, 0.05), (-0.8, -0.1), (0.7, -0.35), (0.9, 0.25)], 0, 0.1, hull)
        prism([(0.45, -0.33), (0.72, -0.37), (0.92, 0.27), (0.6, 0.27)], 0, 0.12, stripe)
    for x, y, radius in ((-1.7, -0.6, 0.42), (-1.2, -0.85, 0.36), (-1.85, -0.05, 0.3), (-0.65, -0.75, 0.26)):
        sphere((radius, radius, radius * 0.7), (x, y, 0.08), earth, turn=(20, 10, x * 70), sides=7)
    _debris(frame, (-0.7, -1.15), (1.0, 0.12), 7)


def gate():
    concrete, frame, plate, lamp = _concrete(), iron(), steel(), orange_lamp()
    box((4.1, 1.15, 0.14), (0, 0, 0.07), frame)
    box((3.0, 0.65, 0.34), (0, 0, 1.85), concrete, bevel=0.05)
    box((1.0, 0.08, 0.1), (0, -0.33, 1.85), lamp)
    box((0.1, 0.2, 1.55), (0, 0, 0.9), lamp)
    for _ in mirrored():
        box((0.8, 1.1, 2.0), (1.65, 0, 1.1), concrete, taper=(0.8, 0.7), bevel=0.06)
        box((0.3, 0.12, 0.9), (1.65, -0.44, 1.1), frame, turn=(-5, 0, 0))
        box((0.1, 0.14, 0.7), (1.65, -0.45, 1.1), cyan_lamp(), turn=(-5, 0, 0))
        cylinder(0.2, 0.1, (1.65, 0, 2.13), frame)
        sphere(0.14, (1.65, 0, 2.2), lamp)
        box((1.3, 0.4, 1.55), (0.68, -0.1, 0.92), plate)
        beam((0.2, -0.32, 0.62), (1.2, -0.32, 1.5), (0.12, 0.1), frame)
        hazard_band(1.2, 0.26, (0.68, -0.32, 0.38))
    cylinder(0.3, 0.14, (0, -0.34, 1.05), frame, turn=FORWARD, sides=8)
    cylinder(0.14, 0.18, (0, -0.34, 1.05), lamp, turn=FORWARD)


def transformer():
    casing, frame, plate, lamp = enamel("#A9C2B8"), iron(), steel(), cyan_lamp()
    copper, ceramic = materials.metal("#E0884A"), materials.paint("#ECE6DA", wear=0.2)
    box((4.1, 1.6, 0.2), (0, 0, 0.1), _concrete())
    box((2.1, 1.2, 1.15), (0, 0, 0.77), casing, bevel=0.07)
    box((2.2, 1.3, 0.1), (0, 0, 1.36), plate)
    hazard_band(2.0, 0.18, (0, -0.61, 0.36))
    for index in range(7):
        box((0.06, 0.2, 0.65), (-0.88 + index * 0.15, -0.66, 0.88), plate)
    facade([(0.22, 0.58), (0.92, 0.58), (0.57, 1.2)], -0.64, -0.58, enamel("#FFCA48"))
    facade([(0.62, 1.02), (0.46, 0.8), (0.56, 0.8), (0.52, 0.63), (0.68, 0.87), (0.58, 0.87)], -0.66, -0.6, frame,
           bevel=0)
    for x in (-0.7, 0, 0.7):
        for level in range(4):
            cylinder(0.2 - level * 0.02, 0.08, (x, 0.1, 1.48 + level * 0.14), ceramic, 0.6)
        rod((x, 0.1, 1.4), (x, 0.1, 2.0), 0.07, frame)
        sphere(0.1, (x, 0.1, 2.04), lamp)
    for _ in mirrored():
        cylinder(0.34, 1.15, (1.58, 0, 0.8), lamp)
        for level in range(5):
            ring(0.36, 0.075, (1.58, 0, 0.42 + level * 0.21), copper)
        lathe([(0.46, 1.35), (0.46, 1.45), (0.2, 1.62)], (1.58, 0, 0), casing)
        rod((1.58, 0, 1.6), (0.7, 0.1, 1.95), 0.04, frame)


def container():
    shell_paint, frame, plate = materials.paint("#7FB0CE", wear=0.9, scale=2), iron(), steel()
    box((4.2, 1.9, 1.6), (0, 0, 0.85), shell_paint)
    for index in range(13):
        x = (index - 6) * 0.3
        box((0.15, 2.0, 1.4), (x, 0, 0.85), shell_paint)
        box((0.15, 1.7, 0.1), (x, 0, 1.66), shell_paint)
    for y in (-0.95, 0.95):
        for z in (0.1, 1.62):
            box((4.3, 0.16, 0.18), (0, y, z), plate)
    for _ in mirrored():
        box((0.18, 1.9, 0.18), (2.08, 0, 1.62), plate)
        box((0.2, 0.2, 1.6), (2.08, -0.95, 0.85), plate)
        for y, z in ((-0.95, 0.13), (-0.95, 1.62), (0.95, 1.62)):
            box((0.3, 0.28, 0.28), (2.06, y, z), frame)
    box((1.6, 0.06, 0.62), (-0.8, -1.02, 1.0), enamel("#E8EAEC", plates=None))
    lettering("ZT-407", 0.52, (-0.8, -1.06, 1.0), frame)
    hazard_band(1.0, 0.24, (1.3, -1.02, 0.42))
    box((0.36, 0.1, 0.44), (1.55, -1.02, 1.1), frame)
    box((0.22, 0.12, 0.12), (1.55, -1.03, 1.18), orange_lamp())
