"""Armoured figures, about two units tall and stocky so that they read when small."""

from fittings import SIDEWAYS, antenna, spike
from kit.parts import (ORIGIN, along, beam, box, cylinder, facade, mirrored, placed, rod, shell, sphere, symmetric)
from pose import STANDING

HIP_HEIGHT = 0.88


def leg(livery, hip, knee, ankle):
    rod(knee, hip, 0.13, livery.frame, taper=1.2)
    with along(knee, hip) as length:
        shell([(0.08, 0.26, 0.26, -0.03), (length * 0.8, 0.33, 0.32, -0.03)], livery.armour, livery.cut)
    with along(ankle, knee) as length:
        shell([(0, 0.24, 0.26, 0), (length * 0.55, 0.31, 0.33, 0), (length * 0.9, 0.25, 0.26, 0)], livery.armour,
              livery.cut)
        sphere((0.13, 0.11, 0.14), (0, -0.1, length), livery.trim, sides=6 if livery.angular else 12)
    with placed(ankle, (0, 0, 12)):
        box((0.28, 0.48, 0.07), (0, -0.08, -0.125), livery.frame)
        box((0.26, 0.44, 0.14), (0, -0.08, -0.03), livery.armour, taper=(0.8, 0.6), shift=(0, 0.05))


def legs(livery, pose=STANDING, spread=0.38):
    hip_height = HIP_HEIGHT - pose.sink(0.05)
    for side in mirrored():
        back, lift = pose.foot(side, 0.36)
        knee = ((spread + 0.26) / 2, back / 2 - 0.12 - lift * 0.6, (hip_height + lift) / 2 + 0.08)
        leg(livery, (0.17, 0, hip_height), knee, (spread, back, 0.16 + lift))


def torso(livery, bulk=1.0):
    """From the hips, which are at the origin, to the neck."""
    with placed(scale=(bulk, bulk, 1)):
        shell([(-0.1, 0.42, 0.32, 0), (0.3, 0.44, 0.34, 0)], livery.frame, None)
        box((0.54, 0.42, 0.1), (0, 0, 0.06), livery.chassis)
        box((0.12, 0.08, 0.22), (0, -0.2, -0.02), livery.trim, taper=(1.6, 1))
        shell([(0.2, 0.46, 0.38, 0), (0.46, 0.72, 0.56, -0.02), (0.62, 0.72, 0.5, 0), (0.72, 0.42, 0.34, 0)],
              livery.armour, livery.cut)
        facade(symmetric([(0.05, 0.33), (0.2, 0.48), (0.2, 0.6), (0, 0.55)]), -0.32, -0.1, livery.trim, bevel=0.012)
        box((0.09, 0.04, 0.08), (0, -0.325, 0.48), livery.light)


def arm(livery, elbow, hand, bulk=1.0):
    """The +X arm with its pauldron."""
    shoulder = (0.44 * bulk, 0, 0.56)
    rod(shoulder, elbow, 0.1 * bulk, livery.frame)
    sphere(0.11 * bulk, elbow, livery.frame, sides=10)
    rod(elbow, hand, 0.125 * bulk, livery.armour, taper=0.8, sides=6 if livery.angular else 14)
    sphere(0.1 * bulk, hand, livery.frame, sides=10)
    with placed(shoulder, (0, 28, 0), bulk):
        shell([(-0.06, 0.4, 0.44, 0), (0.1, 0.42, 0.46, 0), (0.22, 0.22, 0.28, 0)], livery.panel, livery.cut)
        shell([(-0.1, 0.43, 0.47, 0), (-0.04, 0.45, 0.49, 0)], livery.armour if livery.trim is livery.panel
              else livery.trim, livery.cut, bevel=0.008)
        if livery.angular:
            spike(livery.armour, (0, 0, 0.15), (0.06, 0, 0.48), 0.15)


def helmet(livery):
    with placed((0, -0.03, 0.92)):
        if livery.angular:
            shell([(-0.24, 0.2, 0.26, -0.1), (0, 0.48, 0.5, 0), (0.16, 0.44, 0.48, 0), (0.26, 0.2, 0.3, 0.02)],
                  livery.armour, 0.6)
            box((0.08, 0.46, 0.16), (0, 0.02, 0.26), livery.trim, taper=(0.4, 0.8), shift=(0, 0.1))
            for _ in mirrored():
                beam((0, -0.26, -0.03), (0.21, -0.16, 0.07), (0.075, 0.08), livery.light)
        else:
            sphere((0.26, 0.27, 0.26), ORIGIN, livery.armour)
            sphere((0.21, 0.17, 0.11), (0, -0.135, 0.01), livery.light)
            sphere((0.08, 0.275, 0.265), (0, 0.02, 0.02), livery.trim)
            box((0.2, 0.16, 0.12), (0, -0.18, -0.16), livery.frame, taper=(1.3, 1))
            cylinder(0.1, 0.56, (0, 0.02, -0.03), livery.chassis, turn=SIDEWAYS, sides=12)


def rifle(livery):
    box((0.14, 0.8, 0.22), (0, -0.15, 0), livery.frame)
    box((0.17, 0.55, 0.12), (0, -0.38, 0.07), livery.panel if livery.angular else livery.chassis)
    box((0.18, 0.34, 0.045), (0, -0.3, -0.02), livery.light)
    box((0.1, 0.14, 0.26), (0, -0.15, -0.2), livery.frame, turn=(-12, 0, 0))
    rod((0, 0.05, 0.18), (0, -0.22, 0.18), 0.05, livery.frame)
    rod((0, -0.5, 0.03), (0, -1.0, 0.03), 0.05, livery.frame)
    rod((0, -0.88, 0.03), (0, -1.05, 0.03), 0.08, livery.armour)
    sphere(0.055, (0, -1.06, 0.03), livery.light, sides=8)
    if livery.angular:
        spike(livery.armour, (0, -0.55, -0.1), (0, -1.08, -0.14), 0.05, 0.18)


def soldier(livery, pose=STANDING, aim=62):
    """A trooper whose rifle points `aim` degrees to his +X side."""
    legs(livery, pose, spread=0.42 if pose.stride is None else 0.24)
    with placed((0, 0, HIP_HEIGHT - pose.sink(0.05)), (4, 0, 0)):
        torso(livery)
        helmet(livery)
        box((0.56, 0.3, 0.6), (0, 0.38, 0.48), livery.chassis)
        antenna(livery, (-0.24, 0.42, 0.75), 0.3)
        with placed((-0.1, -0.42, 0.2), (-8 - aim / 6, 0, aim), (1.25, 1.15, 1.25)):
            rifle(livery)
        across = aim / 62
        arm(livery, (0.55 - 0.15 * (1 - across), -0.25, 0.22), (0.45 * across - 0.08, -0.85 + 0.22 * across, 0.17))
        with placed(scale=(-1, 1, 1)):
            arm(livery, (0.58, -0.05, 0.22), (0.16, -0.4, 0.12))
