"""What is worn from the neck down. Every outfit takes the wearer's look and paints."""

import numpy as np

from kit import parts
from surface import DOME_TOP, Surface, bend, tube

CHEST = Surface([(-60, 14.5, 10, 10), (-44, 16.5, 11.5, 11), (-32, 18.5, 12.5, 11.5), (-24, 19, 10.5, 11.5),
                 (-19.5, 16.5, 7.8, 10), (-16.5, 9.5, 5.8, 8.5), (-14.5, 4.5, 3, 6)], softness=2.5)
SHOULDER = Surface([(-14, 6, 6.5, 6.5), (-4, 7.2, 8, 8), (2, 7.2, 8.2, 8.2)], dome=5.5, roundness=0.8)


def _shoulders():
    """Runs a loop's body on each shoulder, whose u = 0 points away from the body."""
    for _ in parts.mirrored():
        with parts.placed((19, 1, -25), turn=(0, -14, 0)), parts.placed(turn=(0, 0, 90)):
            yield


def _torso(material):
    CHEST.plate([(0, -60, -14.6), (180, -60, -14.6)], material, lift=0, thickness=0.5, rows=26)
    for _ in parts.mirrored():
        parts.sphere((6, 6.2, 6), (18, 1, -25.5), material)
        parts.rod((18.5, 1, -25.5), (22, 1, -60), 5.7, material, taper=0.85, sides=24)


def _ribbed_collar(paints):
    for z in (-12.4, -13.5, -14.6, -15.7):
        with parts.placed((0, 1.3, z), turn=(12, 0, 0), scale=(1, 1.05, 1)):
            parts.ring(5.5 - (z + 12.4) * 0.2, 0.65, (0, 0, 0), paints.dark)


def _gorget(paints, height):
    collar = Surface([(-20, 11, 10, 11), (-16, 9, 8.6, 10), (-8, 10, 9, 11)])
    rim = [(0, -16.8), (30, -15.6), (70, height), (180, height + 1)]
    collar.plate([(u, -20, v) for u, v in rim], paints.frame, lift=0, thickness=1.2)
    collar.cord(rim, paints.trim, lift=-0.3, radius=0.45)


def _reactor(look, paints, v):
    sides = 3 if look.livery.angular else 24
    with CHEST.socket(0, v, 1.6), parts.placed(turn=(0, 0, 90)):
        parts.cylinder(3.4 if sides == 3 else 2.4, 1.6, (0, 0, 0), paints.frame, taper=0.85, sides=sides, bevel=0.15)
        parts.cylinder(1.8 if sides == 3 else 1.3, 0.5, (0, 0, 0.8), paints.lens, sides=sides)


def _ribbons(paints, v, lift):
    for row in range(2):
        for column, paint in enumerate(np.roll([paints.panel, paints.trim, paints.light], row)):
            u, top = 26 + column * 6, v - row * 1.3
            CHEST.patch([(u, top - 1, top), (u + 5.4, top - 1, top)], paint, lift, rows=2)


def _midriff(paints):
    for top in (-37, -41.5, -46):
        CHEST.plate([(0, top - 5, top - 1), (24, top - 4, top)], paints.armour, lift=0.8, rows=3)
        CHEST.plate([(27, top - 3.6, top), (70, top - 2, top + 1.5)], paints.frame, lift=0.6, rows=3)


def heavy(look, paints):
    _torso(paints.suit)
    _ribbed_collar(paints)
    _gorget(paints, -11.5)
    CHEST.plate([(0, -37, -21), (26, -35.5, -20), (44, -33, -21), (66, -31, -25)], paints.armour, lift=1.5, rows=9)
    CHEST.plate([(14, -26, -23), (42, -24.5, -22)], paints.panel, lift=1.9, rows=3)
    CHEST.cord([(12, -29), (20, -27.6), (44, -26.4)], paints.light, lift=1.5, radius=0.2)
    CHEST.plate([(48, -24, -17.5), (68, -24, -17.2)], paints.frame, lift=1.9)
    _reactor(look, paints, -26.5)
    _midriff(paints)
    for _ in _shoulders():
        SHOULDER.plate([(0, -2, DOME_TOP), (100, 0, DOME_TOP), (180, 6, DOME_TOP)], paints.armour, lift=1.8, rows=12)
        SHOULDER.plate([(0, 2.5, 6.5), (125, 4.5, 8)], paints.panel, lift=2.15, thickness=0.5, rows=4)
        SHOULDER.cord([(0, -2), (100, 0), (150, 3.8)], paints.trim, lift=1.7, radius=0.4)
        for low, lift in ((-6.5, 1.1), (-11, 0.5)):
            SHOULDER.plate([(0, low, low + 5), (115, low + 2, low + 6)], paints.armour, lift=lift, rows=3)
        if look.livery.angular:
            for u, v, length in ((60, 11, 6), (100, 12.5, 4.5), (-40, 11, 7)):
                parts.rod(SHOULDER.point(u, v, 1), SHOULDER.point(u, v, 2 + length), 1.5, paints.trim, 0.03, sides=4)


def light(look, paints):
    _torso(paints.suit)
    _ribbed_collar(paints)
    CHEST.plate([(0, -23, -19.5), (30, -21, -17.6), (80, -18.4, -16.4)], paints.panel, lift=0.9, rows=4)
    CHEST.plate([(3, -34, -24), (30, -35.5, -22), (60, -31, -23)], paints.armour, lift=1.1, rows=9)
    CHEST.cord([(0, -23.4), (30, -21.4), (58, -20.6)], paints.light, lift=0.6, radius=0.2)
    CHEST.plate([(36, -50, -18), (47, -50, -17.5)], paints.frame, lift=1.5, thickness=0.5, rows=18)
    CHEST.plate([(34, -27.5, -25), (49, -27.5, -25)], paints.trim, lift=1.9, thickness=0.6, rows=3)
    _midriff(paints)
    for _ in _shoulders():
        SHOULDER.plate([(0, -4, 14), (70, -1, 14), (120, 6, 14)], paints.armour, lift=0.2, thickness=1, rows=10)
        SHOULDER.plate([(0, 3, 5), (95, 4, 6)], paints.panel, lift=0.45, rows=3)


def pilot(look, paints):
    light(look, paints)
    with parts.placed((0, 0.6, -16), turn=(14, 0, 0)):
        parts.lathe([(9.4, -1.6), (9.6, 0.6), (8.6, 1.4), (7.6, 1.2), (7.4, -1)], (0, 0, 0), paints.frame, sides=36,
                    bevel=0.15, capped=False)
    parts.box((8, 3, 6), (0, -13.4, -28.5), paints.frame, turn=(-10, 0, 0), bevel=0.5)
    for x in (-2.2, 0, 2.2):
        parts.box((1.3, 0.5, 0.9), (x, -14.8, -27), paints.light)
    for at in bend((-4, -14, -29), (-16, -17, -28), (-8, -5, -16.5), 26):
        parts.sphere(1.05, at, paints.dark, sides=12)


def uniform(look, paints):
    _torso(paints.cloth)
    collar = Surface([(-18, 7.6, 7.2, 9), (-14, 6.4, 5.8, 8), (-9, 6.6, 6, 8.4)])
    rim = [(5, -18), (9, -13.6), (80, -11), (180, -10)]
    collar.plate([(u, -18.2, v) for u, v in rim], paints.felt, lift=0.2, thickness=1)
    collar.cord(rim, paints.trim, lift=0.1, radius=0.22)
    collar.plate([(20, -15.8, -14.4), (42, -15.2, -13.6)], paints.trim, lift=0.45, rows=2)
    lapel = [(2, -36, -35), (14, -30, -19), (30, -23, -17.4), (46, -20, -17.4)]
    CHEST.plate(lapel, paints.felt, lift=0.6, rows=10)
    CHEST.cord([(u, low) for u, low, _ in lapel], paints.trim, lift=0.6, radius=0.2)
    _ribbons(paints, -27, 0.4)
    for _ in parts.mirrored():
        for v in (-35, -40, -45):
            parts.sphere(0.75, CHEST.point(16, v), paints.trim, sides=12)
        parts.box((10.5, 7, 1.2), (16.5, 0.4, -18.4), paints.trim, turn=(8, 17, 0), bevel=0.3)
        parts.box((8, 4.6, 0.6), (16.6, 0.3, -17.7), paints.panel, turn=(8, 17, 0), bevel=0.1)
    for sag in (-36, -42):
        tube(bend(CHEST.point(-62, -21, 1), CHEST.point(-42, sag, 2.5), CHEST.point(-10, -28, 1)), 0.35, paints.trim)


def mantle(look, paints):
    heavy(look, paints)
    collar = Surface([(-20, 11.5, 9, 12), (-12, 12, 9, 13), (0, 16, 10, 16)], softness=4)
    rim = [(48, -19.5), (76, -3), (110, -5), (180, -2)]
    collar.plate([(u, -20, v) for u, v in rim], paints.felt, lift=0, thickness=0.6)
    collar.cord(rim, paints.trim, lift=-0.2, radius=0.35)
    for at in bend(CHEST.point(-48, -22, 2.6), CHEST.point(0, -38, 6), CHEST.point(48, -22, 2.6), 34):
        parts.sphere(0.6, at, paints.trim, sides=12)


OUTFITS = {outfit.__name__: outfit for outfit in (heavy, light, pilot, uniform, mantle)}
