"""The two walkers: the Alliance's upright knight and the Didurizi's hunched raptor."""

from fittings import SIDEWAYS, cannon, grille, missile_pod, rotary_gun, spike
from kit.parts import along, beam, box, cylinder, facade, fuselage, mirrored, placed, rod, shell, sphere, symmetric
from pose import STANDING


def _joint(livery, at, radius, width):
    cylinder(radius, width, at, livery.frame, turn=SIDEWAYS, sides=14)
    cylinder(radius * 0.45, width + 0.06, at, livery.chassis, turn=SIDEWAYS, sides=10)


def _muzzle_flash(livery, at, size):
    if size:
        with placed(at, scale=size):
            sphere((0.2, 0.26, 0.2), (0, -0.2, 0), livery.light, sides=10)
            for tip in ((0, -0.95, 0), (0.4, -0.5, 0), (-0.4, -0.5, 0), (0, -0.5, 0.45), (0, -0.5, -0.45)):
                spike(livery.light, (0, -0.1, 0), tip, 0.2)


def _knight_leg(livery, back, lift, hip_height):
    hip, ankle = (0.42, 0, hip_height), (0.7, back, 0.28 + lift)
    knee = (0.62, back / 2 - 0.24 - lift * 0.6, (hip_height + ankle[2]) / 2 + 0.08)
    _joint(livery, hip, 0.24, 0.4)
    beam(knee, hip, (0.34, 0.38), livery.chassis, taper=(1.2, 1.2))
    _joint(livery, knee, 0.2, 0.5)
    with along(ankle, knee) as length:
        shell([(-0.05, 0.6, 0.66, 0), (length * 0.5, 0.54, 0.6, 0), (length, 0.42, 0.42, 0)], livery.armour)
        box((0.34, 0.16, 0.42), (0, -0.26, length), livery.panel, taper=(0.7, 0.8))
        box((0.2, 0.05, 0.07), (0, -0.32, length * 0.3), livery.light)
    with placed((0.7, back, lift), (0, 0, 12)):
        box((0.62, 1.0, 0.12), (0, -0.12, 0.06), livery.frame)
        box((0.56, 0.55, 0.22), (0, -0.36, 0.22), livery.armour, taper=(0.8, 0.55), shift=(0, 0.1))


def _knight_torso(livery):
    cylinder(0.36, 0.4, (0, 0, 0.2), livery.frame)
    shell([(0.28, 0.75, 0.65, 0), (0.7, 1.4, 1.1, -0.06), (1.05, 1.45, 1.0, 0), (1.2, 1.0, 0.7, 0.05)], livery.armour)
    facade(symmetric([(0.12, 0.42), (0.4, 0.75), (0.4, 1.0), (0, 0.92)]), -0.66, -0.3, livery.panel)
    cylinder(0.13, 0.1, (0, -0.66, 0.74), livery.light, turn=(90, 0, 0), sides=12)
    shell([(1.05, 0.55, 0.7, -0.2), (1.3, 0.52, 0.66, -0.2), (1.42, 0.34, 0.42, -0.12)], livery.armour)
    box((0.38, 0.2, 0.09), (0, -0.46, 1.22), livery.light)
    box((1.0, 0.5, 0.85), (0, 0.68, 0.85), livery.chassis)
    for _ in mirrored():
        missile_pod(livery, (0.62, 0.35, 1.48), 2, 2, 0.75, 0.18, pitch=8)
        with placed((1.05, 0, 0.92), (0, 16, 0)):
            shell([(-0.2, 0.72, 0.9, 0), (0.15, 0.76, 0.92, 0), (0.36, 0.5, 0.66, 0)], livery.panel, 0.35)
            box((0.18, 0.96, 0.56), (0, 0, 0.1), livery.armour, taper=(1, 0.74))
        rod((1.05, 0, 0.8), (1.2, 0.1, 0.2), 0.17, livery.frame)
        _joint(livery, (1.2, 0.1, 0.2), 0.2, 0.42)


def knight(livery, pose=STANDING):
    hip_height = 1.4 - pose.sink(0.08)
    for side in mirrored():
        with placed(scale=(1.2, 1.1, 1)):
            _knight_leg(livery, *pose.foot(side, 0.5), hip_height)
    box((0.5, 0.62, 0.45), (0, -0.04, hip_height - 0.05), livery.armour, taper=(1.5, 1))
    with placed((0, 0, hip_height), (-pose.lean, 0, 0)):
        with placed(scale=(1.22, 1.15, 1)):
            _knight_torso(livery)
        for _ in mirrored():
            with placed((1.5, pose.recoil, 0.15), scale=(1.2, 1, 1.2)):
                fuselage([(-0.7, 0.42, 0.42, 0), (-0.5, 0.54, 0.54, 0), (0.05, 0.48, 0.48, 0)], livery.armour)
                box((0.2, 0.5, 0.08), (0, -0.35, 0.27), livery.panel)
                cannon(livery, (0, -0.55, 0), 0.85, 0.15)
                _muzzle_flash(livery, (0, -1.4, 0), pose.firing)


def _raptor_leg(livery, back, lift, hip_height):
    hip, ankle = (0.55, 0.1, hip_height), (0.85, back, 0.22 + lift)
    knee = (0.85, back * 0.5 - 0.4, hip_height - 0.42 + lift * 0.5)
    hock = (0.85, back * 0.8 + 0.45, 0.7 + lift)
    _joint(livery, hip, 0.28, 0.5)
    beam(knee, hip, (0.38, 0.42), livery.armour, taper=(1.3, 1.5))
    spike(livery.panel, knee, (0.92, knee[1] - 0.5, knee[2] + 0.35), 0.34)
    _joint(livery, knee, 0.2, 0.48)
    beam(hock, knee, (0.32, 0.36), livery.chassis)
    _joint(livery, hock, 0.17, 0.4)
    beam(ankle, hock, (0.5, 0.46), livery.armour, taper=(0.75, 0.75))
    with placed((0.85, back, lift)):
        cylinder(0.3, 0.26, (0, 0, 0.16), livery.frame, 0.7, sides=6)
        for toe in ((-0.32, -0.7), (0.36, -0.66), (0, 0.6)):
            beam((0, 0, 0.17), (*toe, 0.05), (0.34, 0.3), livery.armour, taper=(0.35, 0.25))


def _raptor_torso(livery):
    cylinder(0.4, 0.4, (0, 0.1, 0.15), livery.frame, sides=8)
    fuselage([(-1.1, 0.45, 0.3, 0.42), (-0.5, 1.25, 0.9, 0.66), (0.3, 1.5, 1.1, 0.8), (0.85, 1.0, 0.7, 0.8)],
             livery.armour, 0.55)
    fuselage([(-1.0, 0.2, 0.1, 0.68), (-0.5, 0.5, 0.2, 1.08), (0.3, 0.6, 0.2, 1.33)], livery.panel, 0.3)
    grille(livery, (0, 0.55, 1.3), 0.5, 0.4, (-20, 0, 0), lit=True)
    for _ in mirrored():
        beam((0.12, -1.1, 0.47), (0.52, -0.66, 0.72), (0.13, 0.14), livery.light)
        spike(livery.frame, (0.2, -0.8, 0.3), (0.16, -1.25, 0.0), 0.18)
        spike(livery.armour, (0.45, 0.5, 1.1), (0.62, 0.85, 1.7), 0.2, 0.5)
        with placed((1.1, 0.05, 0.98), (0, 20, 0)):
            shell([(-0.22, 0.6, 0.8, 0), (0.05, 0.85, 1.1, 0), (0.3, 0.45, 0.7, 0)], livery.panel, 0.6)
            spike(livery.armour, (0, 0, 0.2), (0.25, 0.1, 0.7), 0.3, 0.45)
        rod((1.1, 0.05, 0.9), (1.35, 0.05, 0.3), 0.17, livery.frame, sides=6)


def raptor(livery, pose=STANDING):
    hip_height = 1.5 - pose.sink(0.1)
    for side in mirrored():
        _raptor_leg(livery, *pose.foot(side, 0.5), hip_height)
    box((0.8, 0.7, 0.4), (0, 0.1, hip_height - 0.05), livery.chassis, taper=(1.2, 1.1))
    with placed((0, 0, hip_height), (-pose.lean, 0, 0)):
        with placed(scale=(1.18, 1.1, 1)):
            _raptor_torso(livery)
        for _ in mirrored():
            with placed((1.62, pose.recoil, 0.22), scale=(1.2, 1, 1.2)):
                fuselage([(-0.6, 0.45, 0.45, 0), (-0.3, 0.56, 0.56, 0), (0.4, 0.42, 0.42, 0)], livery.armour, 0.55)
                box((0.22, 0.45, 0.08), (0, -0.25, 0.27), livery.light)
                rotary_gun(livery, (0, -0.6, 0), 0.7, 0.22)
                _muzzle_flash(livery, (0, -1.3, 0), pose.firing)
