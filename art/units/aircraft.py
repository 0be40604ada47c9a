"""The two armies' transport aircraft. They hover, so their shadows lie apart from them."""

from fittings import grille, jet, rotary_gun, spike
from kit.parts import box, fuselage, mirrored, placed, prism, profile, sphere


def fin(material, at, height, tilt):
    with placed(at, (0, tilt, 0)):
        profile([(-0.45, 0), (0.3, 0), (0.55, height), (0.22, height)], -0.04, 0.04, material)


def alliance_aircraft(livery):
    fuselage([(-2.0, 0.12, 0.1, -0.05), (-1.55, 0.52, 0.4, 0), (-0.7, 0.9, 0.68, 0.05), (0.6, 0.95, 0.7, 0.05),
              (1.55, 0.45, 0.32, 0.12)], livery.armour, None)
    sphere((0.27, 0.58, 0.26), (0, -1.0, 0.24), livery.glass)
    box((0.26, 1.2, 0.08), (0, 0.2, 0.39), livery.panel)
    for _ in mirrored():
        prism([(0.3, -1.0), (1.95, 0.35), (2.0, 0.9), (0.3, 0.7)], -0.05, 0.08, livery.chassis, taper=0.95)
        prism([(1.35, -0.08), (1.98, 0.33), (2.04, 0.93), (1.35, 0.85)], -0.06, 0.11, livery.panel)
        box((0.1, 0.85, 0.14), (2.04, 0.55, 0.03), livery.armour)
        sphere(0.08, (2.04, 0.1, 0.03), livery.light, sides=8)
        jet(livery, (0.8, 0.45, 0.16), 1.45, 0.3)
        prism([(0.2, -1.45), (0.75, -1.0), (0.75, -0.85), (0.2, -0.95)], -0.03, 0.04, livery.panel)
        fin(livery.panel, (0.2, 1.3, 0.2), 0.75, 32)


def didurizi_aircraft(livery):
    fuselage([(-1.5, 0.2, 0.12, 0), (-0.6, 0.95, 0.62, 0.08), (0.6, 1.1, 0.7, 0.08), (1.3, 0.5, 0.3, 0.1)],
             livery.armour, 0.6)
    fuselage([(-1.25, 0.1, 0.06, 0.16), (-0.7, 0.42, 0.3, 0.34), (-0.25, 0.34, 0.16, 0.42)], livery.glass, 0.5)
    grille(livery, (0, 0.3, 0.44), 0.36, 0.6, lit=True)
    spike(livery.panel, (0, 0.7, 0.25), (0, 1.75, 0.85), 0.12, 0.7)
    for _ in mirrored():
        prism([(0.3, -0.85), (2.15, 0.4), (2.2, 1.35), (1.5, 0.7), (1.1, 1.0), (0.3, 0.8)], -0.06, 0.1, livery.chassis,
              taper=0.92)
        prism([(0.75, -0.56), (2.17, 0.38), (2.23, 1.38), (1.8, 0.55), (0.75, -0.1)], 0, 0.14, livery.panel)
        spike(livery.armour, (0.55, -0.4, 0), (0.42, -2.0, -0.05), 0.42, 0.26)
        jet(livery, (0.68, 0.7, 0.2), 1.0, 0.28)
        rotary_gun(livery, (1.4, 0, -0.08), 0.75, 0.11)
