"""The two armies' bases: a domed command post and a horned citadel."""

from fittings import antenna, cannon, dish, spike
from kit.parts import (ORIGIN, around, beam, box, cylinder, facade, lathe, mirrored, placed, ring, shell, sphere,
                       symmetric)


def _gate(livery, y):
    facade(symmetric([(0.62, 0), (0.5, 0.75), (0.28, 0.95)]), y, y + 0.9, livery.armour, bevel=0.04)
    facade(symmetric([(0.38, 0.1), (0.32, 0.6), (0.18, 0.72)]), y - 0.02, y + 0.1, livery.light, bevel=0)
    for _ in mirrored():
        facade([(0.04, 0.1), (0.31, 0.1), (0.26, 0.57), (0.15, 0.66), (0.04, 0.66)], y - 0.05, y, livery.frame)
    box((0.9, 0.5, 0.12), (0, y - 0.2, 0.06), livery.chassis, taper=(1, 0.4), shift=(0, 0.15))
    box((0.36, 0.7, 0.06), (0, y + 0.4, 0.96), livery.panel)


def alliance_hq(livery):
    lathe([(1.75, 0), (1.75, 0.16), (1.55, 0.22), (1.4, 0.8)], ORIGIN, livery.chassis, sides=8, bevel=0.04)
    lathe([(1.32, 0.8), (1.3, 1.0), (0.9, 1.2)], ORIGIN, livery.armour)
    ring(1.31, 0.07, (0, 0, 0.88), livery.panel)
    lathe([(0.66, 1.2), (0.55, 1.65), (0.88, 1.85)], ORIGIN, livery.armour)
    cylinder(0.84, 0.3, (0, 0, 1.98), livery.light, 1.06, bevel=0)
    for _ in around(10):
        box((0.07, 0.08, 0.32), (0, 0.88, 1.98), livery.frame)
    lathe([(1.0, 2.12), (0.98, 2.22), (0.75, 2.42), (0.4, 2.54)], ORIGIN, livery.armour)
    sphere((0.46, 0.46, 0.24), (0, 0, 2.52), livery.panel)
    antenna(livery, (0, 0, 2.7), 0.5)
    dish(livery, (1.15, 0.9, 1.85), 0.45, (50, 0, 20))
    beam((1.1, 1.0, 1.0), (1.15, 0.95, 1.8), (0.14, 0.14), livery.frame)
    _gate(livery, -1.8)
    for _ in around(4, start=45):
        with placed((0, -1.65, 0)):
            shell([(0, 0.85, 0.9, 0), (0.85, 0.7, 0.72, 0.05), (1.0, 0.6, 0.6, 0.05)], livery.armour)
            sphere((0.3, 0.3, 0.26), (0, 0.05, 1.02), livery.panel, sides=12)
            cannon(livery, (0, -0.1, 1.12), 0.5, 0.06, pitch=10)
            box((0.3, 0.08, 0.1), (0, -0.37, 0.6), livery.light)


def didurizi_hq(livery):
    shell([(0, 3.3, 3.1, 0), (0.18, 3.3, 3.1, 0), (0.8, 2.5, 2.3, 0)], livery.chassis, 0.45, bevel=0.04)
    shell([(0.8, 2.1, 1.9, 0), (0.92, 2.05, 1.85, 0)], livery.light, 0.45, bevel=0)
    shell([(0.92, 2.3, 2.1, 0), (1.05, 2.3, 2.1, 0), (1.75, 1.25, 1.1, 0)], livery.armour, 0.45, bevel=0.04)
    cylinder(0.45, 0.3, (0, 0, 1.85), livery.frame, 0.6, sides=6)
    lathe([(0, 1.9), (0.4, 2.4), (0, 3.1)], ORIGIN, livery.glass, sides=6)
    sphere(0.2, (0, -0.22, 2.42), livery.light, sides=10)
    for _ in around(4):
        beam((0, -1.05, 1.06), (0, -0.56, 1.76), (0.62, 0.1), livery.panel, taper=(0.4, 1))
    for _ in mirrored():
        facade([(0.5, 1.5), (1.0, 1.3), (1.12, 2.3), (0.5, 3.35), (0.74, 2.3)], -0.16, 0.16, livery.armour, bevel=0.04)
        facade([(1.0, 1.5), (1.22, 2.3), (0.7, 3.1), (0.98, 2.3)], -0.19, 0.19, livery.panel)
    _gate(livery, -1.75)
    for _ in around(4, start=45):
        with placed((0, -1.7, 0)):
            shell([(0, 0.8, 1.0, 0), (0.8, 0.55, 0.6, 0.08)], livery.armour, 0.55)
            spike(livery.panel, (0, 0.08, 0.78), (0, -0.15, 1.65), 0.42)
            box((0.1, 0.1, 0.4), (0, -0.35, 0.42), livery.light, turn=(-18, 0, 0))
