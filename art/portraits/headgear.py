"""What is worn on the head. Every piece takes the wearer's look and paints."""

import face
from kit import parts
from surface import DOME_TOP, Surface, bend, tube


def shell(look):
    """The surface that all helmet pieces lie on; the Didurizi's comes to a ridge."""
    sections = [(-13, 4.2, 9.8, 3), (-10, 6.6, 10.6, 7), (-5, 8.3, 11, 10), (2, 8.7, 10.8, 11)]
    return Surface(sections, dome=10, prow=1.8 if look.livery.angular else 0.3, roundness=0.92, softness=3)


def _ear_piece(surface, paints, lift, radius):
    for _ in parts.mirrored():
        with surface.socket(88, -1.2, lift):
            parts.lathe([(radius, -0.5), (radius, 0.7), (radius * 0.8, 1.3)], (0, 0, 0), paints.frame, bevel=0.1)
            parts.ring(radius * 0.62, 0.16, (0, 0, 1.3), paints.light)
            parts.cylinder(radius * 0.45, 0.8, (0, 0, 1.4), paints.armour, taper=0.8, bevel=0.1)


def _dome(look, paints):
    helmet = shell(look)
    helmet.plate([(0, 3.2, DOME_TOP), (54, 2.8, DOME_TOP), (66, -7, DOME_TOP), (180, -9, DOME_TOP)], paints.frame,
                 lift=0, thickness=1, rows=14)
    helmet.plate([(0, 5.6, DOME_TOP), (15, 6, DOME_TOP)], paints.panel, lift=0.85, rows=10)
    helmet.plate([(17, 6.1, 16), (55, 5.6, 16), (76, 3, 16), (104, 3, 16)], paints.armour, lift=0.55, rows=10)
    helmet.plate([(106, -8, 16), (180, -9, 16)], paints.armour, lift=0.55, rows=12)
    dip = 1.3 if look.livery.angular else 2.7
    helmet.plate([(0, dip, 5.3), (22, 2.7, 5.8), (54, 2.4, 5.3), (74, 1.2, 2.8)], paints.armour, lift=1.1, rows=4)
    helmet.cord([(32, 4.2), (50, 3.9)], paints.light, lift=1.1)
    helmet.plate([(42, 8.2, 9), (68, 7.2, 8.6)], paints.frame, lift=0.7, rows=3)
    helmet.plate([(0, 7, 8.8), (7, 7.8, 9.6)], paints.trim, lift=1.1, rows=3)
    _ear_piece(helmet, paints, 0.4, 3.1)
    return helmet


def open_helmet(look, paints):
    helmet = _dome(look, paints)
    helmet.plate([(40, -10, -7.5), (56, -10.5, -3), (64, -10, 1), (100, -8, 1)], paints.armour, lift=0.4, thickness=1.2)
    helmet.cord([(48, -8), (60, -4.2)], paints.light)


def half_visor(look, paints):
    columns = [(0, -1.7, 3.4), (9, -2.2, 3.4), (20, -3.5, 3.4), (46, -2.8, 3.2), (68, 0, 3)]
    shell(look).plate(columns, paints.glass, lift=0.6, thickness=0.4)
    shell(look).cord([(u, low) for u, low, _ in columns], paints.light, lift=0.6, radius=0.09)


def closed_helmet(look, paints):
    helmet = _dome(look, paints)
    helmet.plate([(0, -13, 3.5), (100, -10, 3.5)], paints.frame, lift=-0.05, thickness=0.5, rows=10)
    helmet.plate([(52, -11.5, -6), (66, -11, -1), (104, -9, -1)], paints.panel, lift=0.45)


def _vents(helmet, paints, width, heights, lift):
    for v in heights:
        helmet.plate([(0, v - 0.5, v), (width, v - 0.1, v + 0.4)], paints.dark, lift=lift, thickness=0.4, rows=2)


def wide_visor(look, paints):
    helmet = shell(look)
    columns = [(0, -6.2, 3), (20, -5.8, 3), (48, -3, 3), (68, 0.5, 2.6)]
    helmet.plate(columns, paints.glass, lift=0.5, rows=10)
    helmet.cord([(u, low) for u, low, _ in columns], paints.light, lift=0.5, radius=0.12)
    helmet.plate([(0, -13, -6.6), (20, -12.8, -6.2), (48, -11, -3.5), (62, -4, -1.2)], paints.armour, lift=1)
    _vents(helmet, paints, 13, (-8.2, -9.5, -10.8), 1.1)


def cross_visor(look, paints):
    helmet = shell(look)
    helmet.plate([(0, -8.5, 1.8), (5, -8, 1.8), (8, -1.4, 1.9), (56, 0.2, 2)], paints.lens, lift=0.25)
    helmet.plate([(7, -13, -8), (11, -13, -1.9), (50, -11, -0.6), (64, -3, -0.2)], paints.armour, lift=1)
    helmet.plate([(24, -10.5, -7), (44, -8, -4.5)], paints.panel, lift=1.25, rows=3)


def slit_visor(look, paints):
    helmet = shell(look)
    helmet.plate([(0, -1.9, -0.5), (52, 0.9, 1.7)], paints.lens, lift=0.3, rows=3)
    helmet.plate([(0, -0.2, 3), (52, 2, 3)], paints.panel, lift=0.7, rows=3)
    helmet.plate([(0, -13.5, -2.3), (30, -12, -0.7), (58, -6, 0.6)], paints.armour, lift=0.9)
    for u in (12, 21, 30):
        helmet.plate([(u, -10.4 + u / 12, -5.8 + u / 16), (u + 4, -10 + u / 12, -5.5 + u / 16)], paints.dark, lift=1)


def skull_mask(look, paints):
    helmet = shell(look)
    helmet.plate([(8, -0.9, -0.3), (26, -1.3, 1.1), (44, 0.9, 1.8)], paints.lens, lift=0.3, rows=3)
    helmet.plate([(0, -5, 3), (5, -5.5, 3), (8, -5.8, -1.6), (28, -5, -2), (58, -2.5, 1)], paints.armour, lift=0.9)
    for u in (2, 10, 18, 26):
        helmet.plate([(u, -10, -6.2), (u + 5, -9.6, -6)], paints.trim, lift=0.6, rows=3)
    helmet.plate([(0, -13.5, -10.6), (34, -12.5, -9.8), (50, -10, -4.6)], paints.armour, lift=1)


def _optic(paints, radius):
    parts.lathe([(radius * 1.25, -1), (radius * 1.25, 1), (radius * 1.1, 1.5), (radius, 1.5), (radius, 1)],
                (0, 0, 0), paints.frame, bevel=0.06)
    parts.sphere((radius, radius, radius * 0.4), (0, 0, 1.1), paints.lens)


def optics(look, paints):
    helmet = shell(look)
    for u, v, radius in ((-19, 0, 1.9), (16, 0.7, 1.0), (30, -0.6, 0.9), (17, -2, 0.7)):
        with helmet.socket(u, v):
            _optic(paints, radius)
    helmet.plate([(0, -13, -3.6), (40, -12, -3.4), (58, -5, 0)], paints.armour, lift=0.7)
    _vents(helmet, paints, 11, (-5.5, -7, -8.5, -10), 0.8)


def filters(look, paints):
    for _ in parts.mirrored():
        with shell(look).socket(46, -8.5, -0.4):
            parts.lathe([(1.5, -1.5), (1.5, 1), (2.2, 1.2), (2.2, 2.8), (1.6, 3.3)], (0, 0, 0), paints.frame, bevel=0.1)
            parts.ring(1.2, 0.15, (0, 0, 3.3), paints.light)


def respirator(look, paints):
    mask = Surface([(-12.6, 3, 9.6, 0), (-9, 6.2, 11.2, 4), (-5, 7.3, 11.6, 7), (-1, 7.5, 10.2, 9)], prow=1.2)
    mask.plate([(0, -12.5, -1.6), (24, -12.4, -3.2), (60, -11, -3.6), (100, -6, -3.5)], paints.frame, lift=0.1,
               thickness=2, rows=9)
    mask.plate([(0, -12, -3), (16, -11.5, -4), (32, -9, -5)], paints.armour, lift=0.7)
    _vents(mask, paints, 12, (-6, -7.4, -8.8), 0.8)
    mask.cord([(36, -4.8), (64, -5)], paints.light, lift=0.15)


def eye_shield(look, paints):
    band = Surface([(-3, 7.7, 10.4, 9), (3, 7.9, 10.2, 10)], roundness=0.8)
    band.plate([(0, -0.7, 1.5), (8, -1, 1.6), (18, -2, 1.7), (48, -1.5, 1.8), (66, 0.3, 1.7)], paints.glass, lift=0.3)
    band.plate([(0, 1.3, 2.1), (62, 1.5, 2.3), (70, 0, 2), (100, 0.3, 1.6)], paints.frame, lift=0.55, rows=3)
    band.cord([(0, 0.4), (52, 0.6)], paints.light, lift=0.3, radius=0.1)


def goggles(look, paints):
    """Pushed up on to the forehead."""
    skull = face.skull(look)
    skull.plate([(0, 5, 7.4), (180, 2, 4.4)], paints.frame, lift=1.2, rows=3)
    for _ in parts.mirrored():
        with skull.socket(27, 6.2, 1.1):
            _optic(paints, 1.75)


def eye_implant(look, paints):
    skull = face.skull(look)
    skull.patch([(12, -1, 1.5), (26, -2.8, 2.9), (50, -2.2, 3.4), (84, 0, 2)], paints.frame, lift=0.55, thickness=1.6)
    with skull.socket(26, 0, -0.1):
        _optic(paints, 1.0)


def headset(look, paints):
    _ear_piece(face.skull(look), paints, 0.8, 2.5)
    tube(bend((-8.4, -1, -2.5), (-8.4, -9, -7), (-3.4, -10.4, -7)), 0.2, paints.frame)
    parts.sphere((0.8, 0.45, 0.45), (-3.2, -10.4, -7), paints.light)


def circlet(look, paints):
    skull = face.skull(look)
    skull.plate([(0, 3.2, 6.4), (12, 4.6, 5.6), (50, 4.6, 5.4), (90, 3, 4.4)], paints.trim, lift=0.6, rows=3)
    with skull.socket(0, 4.8, 0.6):
        parts.sphere((0.55, 0.85, 0.4), (0, 0, 0), paints.lens)


def crown(look, paints):
    skull = face.skull(look)
    for _ in parts.mirrored():
        for u, height in ((30, 6.5), (58, 8.5), (86, 7)):
            root = skull.point(u, 5, 0.9)
            parts.rod(root, root + skull.normal(u, 12) * height, 1.0, paints.trim, taper=0.03, sides=4)


def peaked_cap(look, paints):
    with parts.placed((0, 0.2, 4), turn=(-5, 0, 0), scale=(1, 1.25, 1)):
        parts.cylinder(8, 3, (0, 0, 1.2), paints.panel, sides=40, bevel=0.1)
        parts.ring(8.05, 0.22, (0, 0, 0.5), paints.trim, sides=40)
        parts.lathe([(7.8, 1.6), (8.6, 4), (10.4, 5.8), (10.4, 6.3), (8, 7.2), (0, 7.8)], (0, 0, 0.3), paints.cloth,
                    turn=(-7, 0, 0), sides=40, bevel=0.15)
        parts.sphere((7.4, 6.6, 0.45), (0, -4.8, -0.2), paints.dark, turn=(17, 0, 0), sides=36)
    badge = parts.symmetric([(0, 6.2), (1.2, 7.6), (3.6, 9.6), (1, 9.2), (0, 10.8)])
    parts.facade(badge, -11.6, -10, paints.trim, bevel=0.1)
    parts.sphere(0.55, (0, -11.6, 8.4), paints.lens)


def beret(look, paints):
    skull = face.skull(look)
    skull.plate([(0, 4.4, 5.5), (180, 2.5, 4)], paints.dark, lift=1.2, rows=3)
    skull.plate([(0, 5.2, DOME_TOP), (180, 3.5, DOME_TOP)], paints.felt, lift=1.0, rows=12)
    parts.sphere((10, 10.2, 3.7), (1.5, 0.2, 8.2), paints.felt, turn=(-6, 17, 0), sides=36)
    parts.facade([(-3, 6), (-1.8, 7.4), (-1.8, 9), (-4.2, 9), (-4.2, 7.4)], -10.4, -8, paints.trim, bevel=0.1)


def hood(look, paints):
    cowl = Surface([(-19, 11, 9, 12), (-12, 9.4, 10.5, 11), (-4, 10.2, 11.5, 12), (2, 9.8, 11.8, 12)], dome=11.5,
                   prow=1.5, softness=4)
    edge = [(0, 4.2), (24, 5.2), (42, 2.4), (50, -4), (53, -19)]
    cowl.plate([(u, v, DOME_TOP) for u, v in [*edge, (180, -19)]], paints.felt, lift=0.3, thickness=0.6, rows=26)
    cowl.cord(edge, paints.trim, lift=0.2, radius=0.35)
    cowl.plate([(0, -19, -14.5), (54, -19, -10)], paints.felt, lift=0, thickness=0.6)


def fin(look, paints):
    parts.profile([(-10.4, 6.5), (-9.6, 12.4), (-3, 15.6), (9, 16), (12, 8), (0, 9)], -0.6, 0.6, paints.panel,
                  bevel=0.2)
    tube([(0, -10.5, 7), (0, -9.7, 12.4), (0, -3, 15.7)], 0.2, paints.light)


def horns(look, paints):
    for _ in parts.mirrored():
        tube(bend((7, -3, 6), (15, -5, 7.5), (12, -3, 16.5)), 1.9, paints.trim, taper=0.03, sides=5)


def wings(look, paints):
    for _ in parts.mirrored():
        for rank, height in enumerate((14, 10.5, 6.5)):
            parts.beam((9, -1 + rank, 0), (11.5 + rank * 1.3, 4 + rank * 2, height), (1.3, 3.4),
                       paints.panel if rank == 1 else paints.trim, taper=(0.3, 0.15), bevel=0.12)


def antenna(look, paints):
    parts.box((1.6, 3, 5), (-10, 1, 3.5), paints.frame, bevel=0.2)
    for y, top in ((0.2, 15), (2, 11.5)):
        parts.rod((-10, y, 5), (-10.8, y + 1, top), 0.25, paints.frame)
        parts.sphere(0.42, (-10.8, y + 1, top), paints.light)


def lamp(look, paints):
    with parts.along((8.8, -4, 6.6), (8.8, -9, 6.6)):
        parts.box((3.2, 3.2, 6), (0, 0, -1), paints.frame, bevel=0.35)
        with parts.placed((0, 0, 1.5)):
            _optic(paints, 1.1)


PIECES = {piece.__name__: piece for piece in (
    open_helmet, half_visor, closed_helmet, wide_visor, cross_visor, slit_visor, skull_mask, optics, filters,
    respirator, eye_shield, goggles, eye_implant, headset, circlet, crown, peaked_cap, beret, hood, fin, horns, wings,
    antenna, lamp)}
