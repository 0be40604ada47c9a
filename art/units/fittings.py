"""Running gear, weapons and equipment that the models share. Weapons point to -Y."""

from kit.parts import (ORIGIN, around, beam, box, cylinder, fuselage, lathe, mirrored, placed, profile, ring, rod,
                       sphere)

FORWARD = (90, 0, 0)
BACKWARD = (-90, 0, 0)
SIDEWAYS = (0, 90, 0)


def track(livery, at, length, width=0.55, height=0.6):
    """A belt with cleats and road wheels, the wheels on its +X side."""
    end = length / 2
    outline = [(-end + 0.35, 0), (end - 0.3, 0), (end, height * 0.5), (end - 0.12, height), (-end + 0.14, height),
               (-end, height * 0.58)]
    with placed(at):
        profile(outline, -width / 2, width / 2, livery.frame)
        for (y0, z0), (y1, z1) in zip(outline[1:], outline[2:] + outline[:1]):
            count = max(1, round(((y1 - y0) ** 2 + (z1 - z0) ** 2) ** 0.5 / 0.17))
            for step in range(count):
                share = (step + 0.5) / count
                box((width + 0.04, 0.09, 0.09), (0, y0 + (y1 - y0) * share, z0 + (z1 - z0) * share), livery.frame)
        wheels = max(2, round(length / 0.58))
        for index in range(wheels):
            hub = (width / 2, (length - 0.8) * (index / (wheels - 1) - 0.5), height * 0.42)
            cylinder(height * 0.36, 0.1, hub, livery.chassis, turn=SIDEWAYS, sides=14)
            cylinder(height * 0.15, 0.16, hub, livery.frame, turn=SIDEWAYS, sides=8)


def wheel(livery, x, y, radius, width=0.42):
    with placed((x, y, radius), SIDEWAYS):
        half = width / 2
        lathe([(radius * 0.8, -half), (radius * 0.95, -half * 0.6), (radius * 0.95, half * 0.6), (radius * 0.8, half)],
              ORIGIN, livery.frame)
        for _ in around(14):
            box((0.12, radius * 0.24, width * 0.85), (radius * 0.94, 0, 0), livery.frame)
        cylinder(radius * 0.6, width + 0.06, ORIGIN, livery.armour, sides=6 if livery.angular else 18)
        cylinder(radius * 0.3, width + 0.14, ORIGIN, livery.trim, sides=12)


def cannon(livery, at, length, radius, pitch=0):
    """A sleeved barrel with a glowing coil and a muzzle brake."""
    sides = 6 if livery.angular else 16
    with placed(at, (90 - pitch, 0, 0)):
        cylinder(radius * 0.8, length, (0, 0, length / 2), livery.frame, sides=12)
        cylinder(radius * 1.4, length * 0.45, (0, 0, length * 0.225), livery.armour, taper=0.85, sides=sides)
        cylinder(radius * 1.25, length * 0.07, (0, 0, length * 0.485), livery.trim, sides=sides)
        for share in (0.58, 0.68):
            cylinder(radius * 0.98, length * 0.035, (0, 0, length * share), livery.light, sides=12, bevel=0)
        cylinder(radius * 1.3, length * 0.17, (0, 0, length * 0.915), livery.armour, sides=sides)
        cylinder(radius * 0.95, 0.02, (0, 0, length), livery.frame, sides=12, bevel=0)
        cylinder(radius * 0.55, 0.04, (0, 0, length), livery.light, sides=12, bevel=0)


def rotary_gun(livery, at, length, radius):
    with placed(at, FORWARD):
        for _ in around(5):
            rod((radius * 0.62, 0, 0), (radius * 0.62, 0, length), radius * 0.3, livery.frame, sides=8)
        for share in (0.1, 0.8):
            cylinder(radius, length * 0.14, (0, 0, length * share), livery.armour, sides=12)
        cylinder(radius * 0.35, 0.04, (0, 0, length), livery.light, sides=8, bevel=0)


def missile_pod(livery, at, columns, rows, length, calibre=0.22, pitch=0):
    width, height = columns * calibre + 0.12, rows * calibre + 0.12
    with placed(at, (-pitch, 0, 0)):
        box((width, length, height), ORIGIN, livery.armour, bevel=0.05)
        box((width + 0.04, length * 0.3, height + 0.04), (0, -length * 0.12, 0), livery.panel)
        box((width - 0.08, 0.04, height - 0.08), (0, -length / 2, 0), livery.frame)
        for column in range(columns):
            for row in range(rows):
                tip = ((column - (columns - 1) / 2) * calibre, -length / 2 - 0.06, (row - (rows - 1) / 2) * calibre)
                cylinder(calibre * 0.36, calibre * 0.7, tip, livery.light, 0.4, turn=FORWARD, sides=8, bevel=0)


def grille(livery, at, width, length, turn=ORIGIN, lit=False):
    """Slats lying in the XY plane."""
    with placed(at, turn):
        box((width, length, 0.03), ORIGIN, livery.light if lit else livery.frame)
        slats = max(2, round(length / 0.13))
        for index in range(slats + 1):
            box((width + 0.03, 0.05, 0.05), (0, length * (index / slats - 0.5), 0.025), livery.frame)


def antenna(livery, at, height):
    with placed(at):
        cylinder(0.07, 0.14, (0, 0, 0.07), livery.frame, sides=8)
        rod(ORIGIN, (0, 0, height), 0.025, livery.frame, sides=6)
        sphere(0.055, (0, 0, height), livery.light, sides=8)


def pennant(livery, at, height):
    """An officer's flag."""
    with placed(at):
        rod(ORIGIN, (0, 0, height), 0.035, livery.frame, sides=6)
        top = height - 0.04
        profile([(0, top), (0.95, top - 0.05), (0.65, top - 0.28), (0.95, top - 0.5), (0, top - 0.55)], -0.02, 0.02,
                livery.trim, bevel=0)
        sphere(0.08, (0, 0, height), livery.trim, sides=8)


def dish(livery, at, radius, turn=(55, 0, 0)):
    with placed(at, turn, radius):
        lathe([(0.2, -0.2), (0.7, 0), (1, 0.3), (0.92, 0.32), (0.6, 0.1), (0, 0.02)], ORIGIN, livery.armour)
        ring(0.97, 0.07, (0, 0, 0.31), livery.trim)
        rod(ORIGIN, (0, 0, 0.7), 0.07, livery.frame, sides=6)
        sphere(0.17, (0, 0, 0.72), livery.light, sides=8)


def jet(livery, at, length, radius):
    """An engine pod with its flame."""
    half, sides = length / 2, 6 if livery.angular else 18
    with placed(at, BACKWARD):
        lathe([(radius * 0.85, -half), (radius, -half * 0.6), (radius, half * 0.4), (radius * 0.8, half)], ORIGIN,
              livery.armour, sides=sides)
        cylinder(radius * 1.05, length * 0.2, (0, 0, -half * 0.25), livery.trim, sides=sides)
        cylinder(radius * 0.68, length + 0.03, ORIGIN, livery.frame, sides=sides)
        cylinder(radius * 0.36, length + 0.08, ORIGIN, livery.light, sides=sides, bevel=0)
        cylinder(radius * 0.62, radius * 1.9, (0, 0, half + radius * 0.95), livery.light, 0.15, sides=12, bevel=0)


def lift_fan(livery, at, radius):
    with placed(at, scale=radius):
        lathe([(0.76, -0.2), (1, -0.16), (1, 0.12), (0.88, 0.24), (0.76, 0.18), (0.76, -0.2)], ORIGIN, livery.armour,
              capped=False, bevel=0)
        cylinder(1.03, 0.14, (0, 0, -0.03), livery.trim)
        cylinder(0.77, 0.04, (0, 0, 0.05), livery.light, bevel=0)
        for _ in around(6):
            box((0.75, 0.26, 0.04), (0.4, 0, 0.11), livery.frame, turn=(15, 0, 0))
        sphere((0.27, 0.27, 0.2), (0, 0, 0.14), livery.armour, sides=12)


def spike(material, start, end, width, depth=None):
    beam(start, end, (width, depth or width), material, taper=(0.08, 0.08), bevel=0.012)


def drone(livery, at, scale):
    with placed(at, (12, 0, -25), scale):
        fuselage([(-0.45, 0.25, 0.2, 0), (-0.1, 0.6, 0.45, 0), (0.45, 0.3, 0.2, 0)], livery.armour, None)
        sphere(0.15, (0, -0.42, 0), livery.light, sides=10)
        for _ in mirrored():
            lift_fan(livery, (0.66, 0, 0.05), 0.4)


def command_ring(livery, radius):
    """The golden ring that every officer stands in."""
    lathe([(radius * 0.9, 0), (radius, 0), (radius, 0.03), (radius * 0.9, 0.03), (radius * 0.9, 0)], ORIGIN,
          livery.trim, sides=48, bevel=0, capped=False)
    for _ in around(4, start=45):
        spike(livery.trim, (0, radius * 0.95, 0.02), (0, radius * 1.22, 0.02), radius * 0.3, 0.03)
