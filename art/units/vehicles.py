"""Tanks, scouts and artillery. Turrets and guns wear armour; hulls wear chassis paint, to be recoloured apart."""

from fittings import SIDEWAYS, antenna, cannon, dish, grille, rotary_gun, spike, track, wheel
from kit.parts import (beam, box, cylinder, fuselage, mirrored, placed, prism, profile, rod, shell, sphere, symmetric)


def alliance_hull(livery, length=3.1):
    end = length / 2
    profile([(-end + 0.25, 0.25), (end - 0.1, 0.25), (end, 0.9), (-end + 0.8, 0.95), (-end - 0.05, 0.58)], -0.72, 0.72,
            livery.chassis, bevel=0.04)
    box((0.4, 0.7, 0.05), (0, -end + 0.4, 0.79), livery.trim, turn=(23.5, 0, 0))
    grille(livery, (0, end - 0.35, 0.92), 0.9, 0.4)
    for _ in mirrored():
        track(livery, (1.0, 0, 0.04), length)
        profile([(-end - 0.02, 0.6), (-end + 0.4, 0.52), (end, 0.52), (end - 0.15, 0.86), (-end + 0.45, 0.86)], 0.68,
                1.36, livery.chassis, bevel=0.05)
        box((0.72, 0.55, 0.38), (1.02, -end + 0.85, 0.71), livery.panel)
        box((0.4, 0.08, 0.1), (1.02, -end + 0.04, 0.67), livery.light)
        for y in (0.15, 0.6, 1.05):
            box((0.1, 0.38, 0.3), (1.37, y, 0.64), livery.armour)


def didurizi_hull(livery, length=3.1):
    end = length / 2
    fuselage([(-end - 0.25, 0.4, 0.14, 0.4), (-end + 0.8, 1.6, 0.72, 0.62), (end, 1.5, 0.66, 0.62)], livery.chassis,
             0.3)
    beam((0, -end - 0.15, 0.5), (0, -end + 0.8, 0.98), (0.12, 0.06), livery.trim, taper=(5, 1))
    grille(livery, (0, end - 0.35, 0.96), 0.8, 0.4, lit=True)
    for _ in mirrored():
        track(livery, (1.02, 0, 0.04), length)
        fuselage([(-end - 0.3, 0.2, 0.08, 0.56), (-end + 0.5, 0.8, 0.4, 0.76), (end - 0.4, 0.8, 0.4, 0.76),
                  (end + 0.1, 0.5, 0.2, 0.9)], livery.chassis, 0.5, at=(1.02, 0, 0))
        fuselage([(-end - 0.1, 0.1, 0.06, 0.68), (-end + 0.5, 0.56, 0.14, 0.93), (-end + 1.1, 0.56, 0.14, 0.93)],
                 livery.panel, 0.3, at=(1.02, 0, 0))
        beam((0.25, -end + 0.08, 0.52), (0.55, -end + 0.45, 0.68), (0.1, 0.12), livery.light)
        box((0.05, 1.1, 0.07), (1.42, 0.3, 0.76), livery.light)
        rod((1.02, end - 0.5, 0.85), (1.08, end - 0.15, 1.3), 0.13, livery.frame, sides=6)


def round_turret(livery):
    cylinder(0.7, 0.2, (0, 0, 0.05), livery.frame)
    shell([(0.1, 1.55, 1.8, 0), (0.36, 1.7, 1.95, 0), (0.68, 1.2, 1.4, 0.12)], livery.armour, None, bevel=0.04)
    box((0.62, 0.4, 0.42), (0, -0.9, 0.38), livery.panel, bevel=0.06)
    box((0.26, 1.3, 0.05), (0.25, 0.12, 0.69), livery.trim)
    cylinder(0.24, 0.14, (-0.25, 0.25, 0.73), livery.chassis)
    box((0.3, 0.1, 0.1), (-0.28, -0.52, 0.68), livery.light)
    for _ in mirrored():
        box((0.16, 0.85, 0.3), (0.84, 0.15, 0.38), livery.panel, turn=(0, -12, 0))


def wedge_turret(livery):
    outline = symmetric([(0.42, -1.05), (0.98, -0.2), (0.85, 0.7), (0.4, 0.95)])
    cylinder(0.65, 0.2, (0, 0, 0.05), livery.frame, sides=8)
    prism(outline, 0.12, 0.66, livery.armour, taper=0.68, bevel=0.04)
    prism(symmetric([(0, -0.7), (0.46, -0.1), (0.42, 0.2), (0, -0.15)]), 0.64, 0.73, livery.trim)
    cylinder(0.2, 0.14, (0, 0.38, 0.7), livery.light, sides=6)
    for _ in mirrored():
        beam((0.45, -0.82, 0.42), (0.75, -0.35, 0.42), (0.09, 0.09), livery.light)
        spike(livery.panel, (0.68, 0.2, 0.4), (1.0, 1.3, 0.95), 0.2, 0.55)


def alliance_tank(livery):
    with placed(scale=(1, 1, 1.15)):
        alliance_hull(livery)
    with placed((0, 0.25, 1.06), (0, 0, 24), (1.08, 1, 1.25)):
        round_turret(livery)
        cannon(livery, (0, -1.0, 0.4), 1.85, 0.16, pitch=4)
        antenna(livery, (0.5, 0.7, 0.55), 0.55)


def didurizi_tank(livery):
    with placed(scale=(1, 1, 1.15)):
        didurizi_hull(livery)
    with placed((0, 0.3, 1.09), (0, 0, -24), (1.08, 1, 1.3)):
        wedge_turret(livery)
        for _ in mirrored():
            cannon(livery, (0.25, -0.75, 0.4), 1.95, 0.13, pitch=4)


def alliance_scout(livery):
    """A four-wheeled runner with a bubble canopy and a radar dish."""
    box((1.0, 2.3, 0.3), (0, 0, 0.55), livery.chassis)
    fuselage([(-1.55, 0.6, 0.2, 0.7), (-1.0, 1.1, 0.5, 0.82), (0.1, 1.3, 0.75, 0.95), (1.25, 1.05, 0.55, 0.98)],
             livery.armour, None)
    fuselage([(-1.53, 0.26, 0.08, 0.79), (-1.0, 0.4, 0.1, 1.05), (-0.6, 0.4, 0.1, 1.14)], livery.panel, 0.2)
    sphere((0.46, 0.68, 0.38), (0, -0.15, 1.22), livery.glass)
    box((0.95, 0.5, 0.42), (0, 0.5, 1.36), livery.armour, taper=(0.7, 0.7), bevel=0.07)
    rod((0, 0.95, 1.1), (0, 0.95, 1.9), 0.08, livery.frame)
    dish(livery, (0, 0.9, 2.0), 0.52, (55, 0, -25))
    for _ in mirrored():
        box((0.2, 0.1, 0.1), (0.3, -1.46, 0.74), livery.light)
        rotary_gun(livery, (0.66, -0.1, 1.2), 0.7, 0.1)
        for y in (-0.92, 0.9):
            wheel(livery, 0.98, y, 0.48)
            rod((0.3, y, 0.7), (0.9, y, 0.48), 0.09, livery.frame)
            profile([(y - 0.5, 0.86), (y - 0.25, 1.02), (y + 0.3, 1.02), (y + 0.5, 0.88), (y + 0.33, 1.12),
                     (y - 0.28, 1.12)], 0.6, 1.16, livery.panel)


def didurizi_scout(livery):
    """A raider with a sensor eye on a scorpion's tail."""
    fuselage([(-1.75, 0.14, 0.1, 0.62), (-0.6, 1.05, 0.6, 0.8), (0.4, 1.25, 0.75, 0.9), (1.1, 0.8, 0.5, 0.95)],
             livery.armour, 0.6)
    fuselage([(-1.65, 0.08, 0.05, 0.7), (-0.75, 0.5, 0.12, 1.04)], livery.panel, 0.3)
    fuselage([(-0.8, 0.3, 0.1, 1.08), (-0.2, 0.62, 0.45, 1.2), (0.35, 0.5, 0.3, 1.24)], livery.glass, 0.55)
    for start, end in (((0, 0.7, 1.1), (0, 1.3, 1.65)), ((0, 1.3, 1.6), (0, 0.95, 2.2))):
        beam(start, end, (0.28, 0.3), livery.chassis, taper=(0.8, 0.8))
    fuselage([(0.35, 0.42, 0.36, 2.2), (0.7, 0.6, 0.5, 2.24), (1.2, 0.2, 0.2, 2.25)], livery.panel, 0.55)
    sphere(0.19, (0, 0.34, 2.2), livery.light, sides=12)
    for _ in mirrored():
        wheel(livery, 1.05, 0.7, 0.6, 0.5)
        rod((0.3, 0.7, 0.8), (1.0, 0.7, 0.6), 0.12, livery.frame)
        profile([(-0.1, 0.95), (0.35, 1.22), (1.05, 1.22), (1.4, 1.4), (0.35, 1.34)], 0.8, 1.25, livery.panel)
        wheel(livery, 0.8, -1.1, 0.4, 0.34)
        beam((0.3, -0.6, 0.75), (0.7, -1.1, 0.42), (0.14, 0.2), livery.chassis)
        rotary_gun(livery, (0.6, -0.2, 1.0), 0.7, 0.1)


def _outrigger(livery, root, foot):
    knee = ((root[0] + 2 * foot[0]) / 3, (root[1] + 2 * foot[1]) / 3, root[2] + 0.25)
    beam(root, knee, (0.3, 0.28), livery.chassis)
    sphere(0.2, knee, livery.frame, sides=10)
    if livery.angular:
        spike(livery.panel, (*knee[:2], knee[2] + 0.18), (*foot, 0), 0.42)
    else:
        beam((*foot, 0.1), knee, (0.26, 0.26), livery.panel, taper=(1.3, 1.3))
        cylinder(0.32, 0.14, (*foot, 0.07), livery.frame, 0.75)


def alliance_artillery(livery):
    """One long howitzer, raised high over a braced crawler."""
    box((1.3, 2.1, 0.55), (0, 0, 0.5), livery.chassis, taper=(0.9, 0.85))
    cylinder(0.72, 0.2, (0, 0.15, 0.85), livery.frame)
    for _ in mirrored():
        box((0.58, 0.5, 0.17), (0.85, -0.55, 0.67), livery.panel)
        track(livery, (0.85, -0.1, 0.04), 2.1, 0.48, 0.52)
        box((0.56, 1.5, 0.14), (0.85, -0.1, 0.66), livery.chassis)
        box((0.3, 0.08, 0.09), (0.85, -0.86, 0.66), livery.light)
        _outrigger(livery, (0.5, 0.8, 0.55), (1.35, 1.55))
        _outrigger(livery, (0.4, -0.8, 0.6), (0.75, -1.9))
        profile([(-0.55, 0.9), (0.85, 0.9), (0.7, 1.6), (0.15, 1.8), (-0.3, 1.5)], 0.38, 0.66, livery.armour,
                bevel=0.05)
        cylinder(0.3, 0.12, (0.68, 0.22, 1.38), livery.panel, turn=SIDEWAYS)
        cylinder(0.13, 0.16, (0.68, 0.22, 1.38), livery.light, turn=SIDEWAYS)
    with placed((0, 0.22, 1.45), (-46, 0, 0)):
        fuselage([(-0.9, 0.6, 0.6, 0), (-0.5, 0.74, 0.76, 0), (0.75, 0.7, 0.7, 0)], livery.armour)
        box((0.3, 1.1, 0.08), (0, 0, 0.38), livery.panel)
        cannon(livery, (0, -0.8, 0), 2.3, 0.17)
        for _ in mirrored():
            rod((0.2, -0.8, -0.26), (0.2, -1.5, -0.26), 0.08, livery.frame)


def didurizi_artillery(livery):
    """A split rail gun on four clawed legs."""
    shell([(0.3, 0.9, 1.0, 0), (0.6, 1.55, 1.7, 0), (0.95, 1.2, 1.3, 0)], livery.chassis, 0.55)
    box((0.5, 0.08, 0.1), (0, -0.84, 0.62), livery.light)
    for _ in mirrored():
        for y in (-1, 1):
            _outrigger(livery, (0.45, 0.45 * y, 0.62), (1.45, 1.3 * y))
        profile([(-0.45, 0.9), (0.7, 0.9), (0.85, 1.85), (0, 1.6)], 0.38, 0.62, livery.armour, bevel=0.04)
        cylinder(0.24, 0.12, (0.64, 0.25, 1.35), livery.light, turn=SIDEWAYS, sides=6)
    with placed((0, 0.25, 1.42), (-36, 0, 0)):
        fuselage([(-1.0, 0.55, 0.6, 0), (-0.4, 0.8, 0.9, 0), (0.85, 0.6, 0.6, 0)], livery.armour, 0.55)
        fuselage([(-1.0, 0.2, 0.1, 0.32), (-0.4, 0.42, 0.14, 0.46), (0.6, 0.34, 0.1, 0.36)], livery.panel, 0.3)
        rod((0, -0.9, 0), (0, -2.55, 0), 0.085, livery.light)
        for z in (-0.22, 0.22):
            beam((0, -0.8, z), (0, -2.95, z * 0.8), (0.36, 0.24), livery.armour, taper=(0.55, 0.45))
        for y in (-1.35, -1.95):
            box((0.42, 0.2, 0.72), (0, y, 0), livery.panel, bevel=0.06)
