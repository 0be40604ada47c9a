"""The twelve officers. Each shows its ability, and all wear gold."""

import math
from dataclasses import replace

import infantry
from aircraft import fin
from fittings import (FORWARD, cannon, command_ring, dish, drone, grille, jet, lift_fan, missile_pod, pennant,
                      rotary_gun, spike, wheel)
from kit import materials
from kit.parts import (ORIGIN, around, beam, box, cylinder, fuselage, lathe, loft, mirrored, placed, prism, profile,
                       ring, rod, shell, sphere, symmetric)
from vehicles import alliance_hull, didurizi_hull, round_turret, wedge_turret

HIPS = (0, 0, infantry.HIP_HEIGHT)
ILLUSION_VIOLET = ("#8A2BFF", "#E08CFF")
INTRUSION_GREEN = ("#00E05A", "#A0FF80")


def darius(livery):
    """A heavy troop carrier on four lift fans."""
    command_ring(livery, 1.7)
    with placed((0, 0, 1.0)):
        fuselage([(-1.85, 0.65, 0.45, -0.15), (-1.2, 1.2, 1.0, 0.05), (1.1, 1.35, 1.1, 0.1), (1.7, 0.9, 0.55, 0.35)],
                 livery.armour, 0.35, bevel=0.04)
        fuselage([(-1.76, 0.55, 0.2, 0.06), (-1.25, 0.9, 0.4, 0.36)], livery.glass, 0.3)
        box((0.6, 1.9, 0.1), (0, 0.05, 0.63), livery.panel)
        for y in (-0.55, -0.15):
            prism(symmetric([(0, y - 0.25), (0.3, y), (0.3, y + 0.2), (0, y - 0.03)]), 0.66, 0.71, livery.trim, bevel=0)
        grille(livery, (0, 0.6, 0.69), 0.42, 0.5)
        for _ in mirrored():
            box((0.1, 0.9, 0.55), (0.66, 0, 0), livery.panel)
            box((0.12, 0.65, 0.1), (0.67, 0, 0.1), livery.light)
            fin(livery.panel, (0.35, 1.35, 0.55), 0.65, 18)
            for y in (-0.9, 1.0):
                box((0.6, 0.45, 0.16), (0.8, y, 0.3), livery.chassis)
                lift_fan(livery, (1.5, y, 0.32), 0.64)


def elara(livery):
    """A twin-boomed drop ship that carries four landing pods."""
    command_ring(livery, 1.6)
    with placed((0, 0, 1.15)):
        fuselage([(-1.7, 0.2, 0.18, -0.1), (-1.2, 0.75, 0.65, 0), (0, 0.9, 0.8, 0.05), (0.75, 0.4, 0.35, 0.1)],
                 livery.armour, None)
        sphere((0.32, 0.55, 0.3), (0, -0.95, 0.22), livery.glass)
        box((0.28, 0.8, 0.08), (0, 0.0, 0.44), livery.trim)
        box((2.0, 0.42, 0.08), (0, 1.85, 0.72), livery.trim)
        for _ in mirrored():
            prism([(0.3, -0.5), (2.2, -0.3), (2.3, 0.2), (0.3, 0.45)], 0.12, 0.26, livery.panel)
            jet(replace(livery, trim=livery.panel), (0.92, -0.15, 0.3), 1.2, 0.27)
            beam((0.92, 0.3, 0.42), (0.92, 1.9, 0.3), (0.22, 0.22), livery.armour, taper=(0.6, 0.6))
            fin(livery.armour, (0.92, 1.55, 0.25), 0.55, 0)
            for x in (1.55, 2.1):
                lathe([(0.08, -0.6), (0.25, -0.3), (0.25, 0.25), (0.12, 0.45)], (x, -0.38, 0), livery.armour, sides=14)
                cylinder(0.26, 0.1, (x, -0.38, -0.1), livery.light, bevel=0)
                sphere(0.14, (x, -0.38, 0.44), livery.trim, sides=10)


def jarek(livery):
    """A breaching tank with a ram blade and two guns."""
    alliance_hull(livery)
    for _ in mirrored():
        with placed((0, -2.15, 0), (0, 0, 16)):
            profile([(-0.2, 0.08), (0.2, 0.1), (0.3, 0.85), (0.02, 0.85), (0.06, 0.45)], 0, 1.55, livery.trim)
            for x in (0.25, 0.8, 1.35):
                profile([(-0.42, 0.03), (0.1, 0.05), (0.1, 0.88), (-0.03, 0.88), (-0.02, 0.42)], x - 0.09, x + 0.09,
                        livery.frame)
    with placed((0, 0.25, 0.92), scale=(1.15, 1.05, 1.2)):
        round_turret(livery)
        for _ in mirrored():
            cannon(livery, (0.24, -0.9, 0.42), 1.35, 0.14, pitch=8)
            missile_pod(livery, (0.95, 0.3, 0.75), 2, 1, 0.75, 0.2, pitch=10)
    pennant(livery, (-0.3, 1.0, 1.6), 1.15)


def marcus(livery):
    """A fire-control truck with a missile battery and an uplink dish."""
    box((1.5, 3.3, 0.35), (0, 0, 0.68), livery.chassis)
    profile([(-1.8, 0.55), (-0.7, 0.55), (-0.7, 1.5), (-1.3, 1.5), (-1.8, 1.0)], -0.78, 0.78, livery.armour, bevel=0.06)
    box((1.25, 0.5, 0.06), (0, -1.55, 1.27), livery.glass, turn=(45, 0, 0))
    box((1.6, 0.2, 0.2), (0, -1.82, 0.6), livery.trim)
    box((0.4, 0.55, 0.06), (0, -1.0, 1.52), livery.trim)
    cylinder(0.55, 0.6, (0, 0.8, 1.1), livery.frame)
    for _ in mirrored():
        box((0.3, 0.06, 0.12), (0.5, -1.81, 0.86), livery.light)
        box((0.5, 2.0, 0.1), (0.92, 0.6, 0.96), livery.panel)
        missile_pod(livery, (0.5, 0.65, 1.9), 2, 2, 1.7, 0.36, pitch=32)
        for y in (-1.15, 0.15, 1.1):
            wheel(livery, 0.92, y, 0.42)
    rod((-0.7, 1.4, 0.8), (-1.2, 1.5, 2.2), 0.07, livery.frame)
    dish(livery, (-1.25, 1.45, 2.35), 0.6, (50, 0, -50))


def _vortex(material):
    spiral = [(0.09 * step * math.cos(0.34 * step), 0.09 * step * math.sin(0.34 * step), 0.04) for step in range(11)]
    sphere((0.16, 0.16, 0.08), ORIGIN, material)
    for _ in around(4):
        for step, (start, end) in enumerate(zip(spiral, spiral[1:])):
            rod(start, end, 0.055 - 0.004 * step, material, sides=6, bevel=0)


def lyra(livery):
    """A hover sled that carries an open gate."""
    command_ring(livery, 1.45)
    with placed((0, 0, 0.5)):
        fuselage([(-1.7, 0.3, 0.14, -0.05), (-1.0, 0.9, 0.5, 0), (0.3, 1.2, 0.55, 0), (1.1, 0.9, 0.35, 0)],
                 livery.armour, None)
        sphere((0.32, 0.52, 0.28), (0, -0.7, 0.22), livery.glass)
        for _ in mirrored():
            box((0.7, 0.7, 0.14), (0.8, 0.3, 0), livery.chassis)
            fuselage([(-1.1, 0.12, 0.1, -0.05), (-0.4, 0.5, 0.38, 0), (0.9, 0.45, 0.34, 0)], livery.panel, None,
                     at=(1.2, 0, 0))
            box((0.12, 0.7, 0.05), (1.2, 0.1, 0.19), livery.light)
        with placed((0, 0.55, 1.3), FORWARD):
            ring(1.1, 0.17, ORIGIN, livery.armour)
            cylinder(1.0, 0.02, ORIGIN, materials.lamp("#041040", "#0B49D6"), bevel=0)
            ring(0.92, 0.06, (0, 0, 0.05), livery.light)
            _vortex(livery.light)
            for _ in around(6):
                box((0.44, 0.26, 0.42), (1.12, 0, 0), livery.trim)


def _cloak(material, top, length, width, sweep=0.45):
    """Folded cloth that hangs from the shoulders and billows backwards."""
    rows = []
    for share in (0, 0.25, 0.6, 1):
        radius = 0.34 + (width - 0.34) * share ** 0.8
        row = []
        for step in range(17):
            angle = math.pi * (1.1 * step / 16 - 0.05)
            fold = radius * (1 + 0.09 * share * (-1) ** step)
            row.append((fold * math.cos(angle), 0.05 + 0.55 * fold * math.sin(angle) + sweep * share ** 2,
                        top - length * share))
        rows.append(row + [(x * 0.95, y - 0.03, z) for x, y, z in reversed(row)])
    loft(rows, material, bevel=0)


def _hood(livery, material):
    shell([(0.66, 0.6, 0.5, 0.04), (0.95, 0.58, 0.56, 0.03), (1.15, 0.38, 0.5, 0), (1.28, 0.06, 0.2, 0.02)],
          material, None)
    sphere((0.2, 0.14, 0.2), (0, -0.16, 0.92), livery.frame, sides=12)
    for _ in mirrored():
        beam((0.02, -0.31, 0.92), (0.16, -0.26, 0.97), (0.06, 0.06), livery.light)


def talia(livery):
    """A hooded sniper with her two drones."""
    command_ring(livery, 0.95)
    infantry.legs(livery, spread=0.36)
    with placed(HIPS):
        infantry.torso(livery, 0.85)
        _hood(livery, livery.panel)
        _cloak(livery.panel, 0.7, 1.3, 0.8)
        for _ in mirrored():
            infantry.arm(livery, (0.5, -0.15, 0.22), (0.2, -0.42, 0.25), 0.82)
        with placed((-0.1, -0.46, 0.2), (-24, 0, 75), (1, 1.15, 1)):
            infantry.rifle(livery)
    drone(livery, (-0.85, 0.2, 1.85), 0.48)
    drone(livery, (0.95, -0.4, 0.6), 0.38)


def _robe(livery, material):
    """Two tiers of pointed plates over a dark skirt."""
    lathe([(0.44, 0.1), (0.2, 0.95)], ORIGIN, livery.frame)
    for _ in around(7):
        beam((0, 0.24, 0.8), (0, 0.54, 0.06), (0.3, 0.06), material, taper=(1.15, 1))
    for _ in around(6):
        beam((0, 0.24, 0.95), (0, 0.44, 0.5), (0.3, 0.06), livery.armour, taper=(0.35, 1))
    beam((0, -0.56, 0.1), (0, -0.3, 0.92), (0.07, 0.05), livery.trim, taper=(2.6, 1))


def cassian(livery):
    """A crowned adept with a staff, before the Ulvane circle."""
    command_ring(livery, 0.95)
    _robe(livery, livery.panel)
    with placed(HIPS):
        infantry.torso(livery)
        infantry.helmet(livery)
        _cloak(livery.frame, 0.7, 1.5, 0.7, 0.1)
        for _ in mirrored():
            infantry.arm(livery, (0.62, -0.05, 0.25), (0.88, -0.35, 0.4))
            spike(livery.trim, (0.17, -0.08, 1.05), (0.3, -0.05, 1.45), 0.12)
        sphere(0.17, (-0.92, -0.4, 0.66), livery.light)
        rod((0.9, -0.4, -0.85), (0.9, -0.4, 1.0), 0.04, livery.trim)
        lathe([(0, 0.95), (0.15, 1.15), (0, 1.5)], (0.9, -0.4, 0), livery.light, sides=4)
        with placed((0, 0.55, 0.25), (70, 0, 0), 1.08):
            ring(1.0, 0.075, ORIGIN, livery.armour)
            ring(0.88, 0.06, ORIGIN, livery.light)
            cylinder(0.88, 0.02, (0, 0, -0.05), materials.lamp("#5A0A00", "#B83C08"), bevel=0)
            for _ in around(10):
                spike(livery.trim, (0, 0.98, 0), (0, 1.3, 0), 0.2, 0.14)


def kael(livery):
    """A jet-boosted command tank with three guns and tusks."""
    didurizi_hull(livery)
    for _ in mirrored():
        spike(livery.trim, (1.0, -1.3, 0.5), (1.15, -2.45, 0.6), 0.45)
        jet(livery, (1.3, 1.0, 1.15), 1.2, 0.33)
    with placed((0, 0.1, 0.95), (0, 0, -18), (1.15, 1.1, 1.45)):
        wedge_turret(replace(livery, armour=livery.panel, panel=livery.armour))
        cannon(livery, (0, -0.75, 0.45), 1.8, 0.16, pitch=10)
        for _ in mirrored():
            cannon(livery, (0.5, -0.55, 0.32), 1.2, 0.1, pitch=10)
    pennant(livery, (0.1, 0.5, 1.8), 1.35)


def varek(livery):
    """A siege suit with a howitzer on each shoulder."""
    command_ring(livery, 1.1)
    with placed(scale=(1.4, 1.4, 1)):
        infantry.legs(livery, spread=0.4)
    with placed(HIPS):
        infantry.torso(livery, 1.5)
        with placed((0, -0.12, -0.06)):
            infantry.helmet(livery)
        box((1.1, 0.5, 0.9), (0, 0.55, 0.5), livery.chassis)
        for _ in mirrored():
            infantry.arm(livery, (0.92, 0, 0.15), (0.95, -0.4, -0.05), 1.5)
            rotary_gun(livery, (0.95, -0.42, -0.05), 0.4, 0.15)
            with placed((0.48, 0.5, 0.95), (0, 14, 12)):
                box((0.42, 0.55, 0.45), ORIGIN, livery.panel, turn=(-50, 0, 0))
                cannon(livery, ORIGIN, 1.25, 0.15, pitch=52)


def _illusionist(livery):
    _robe(livery, livery.panel)
    with placed(HIPS):
        infantry.torso(livery, 0.8)
        _hood(livery, livery.panel)
        for _ in mirrored():
            infantry.arm(livery, (0.48, -0.08, 0.22), (0.2, -0.42, 0.3), 0.75)
        sphere(0.17, (0, -0.5, 0.38), livery.light)


def nyx(livery):
    """A hooded illusionist between two phantoms of herself."""
    command_ring(livery, 0.95)
    violet = materials.lamp(*ILLUSION_VIOLET)
    phantom = materials.lamp("#9A55FF", "#23104F")
    _illusionist(replace(livery, light=violet))
    for _ in mirrored():
        with placed((0.92, 0.35, 0.1), (0, 6, 20), 0.76):
            _illusionist(replace(livery, armour=phantom, panel=phantom, trim=violet, light=violet))


def selene(livery):
    """A needle-nosed fighter with forward-swept wings."""
    command_ring(livery, 1.3)
    with placed((0, 0.2, 0.6), scale=(1.15, 1, 1.2)):
        fuselage([(-2.4, 0.05, 0.05, 0), (-1.0, 0.55, 0.42, 0.05), (0.6, 0.85, 0.55, 0.05), (1.3, 0.5, 0.3, 0.05)],
                 livery.panel, 0.6)
        fuselage([(-1.4, 0.08, 0.05, 0.2), (-0.8, 0.36, 0.3, 0.3), (-0.1, 0.28, 0.14, 0.33)], livery.glass, 0.5)
        box((0.2, 0.9, 0.08), (0, 0.5, 0.33), livery.trim)
        for _ in mirrored():
            prism([(0.3, 0.1), (1.2, 0.1), (2.05, -1.1), (1.85, 0.35), (1.1, 1.05), (0.3, 1.05)], -0.04, 0.08,
                  livery.armour)
            prism([(1.12, 0.08), (2.08, -1.25), (1.88, 0.3), (1.72, -0.2), (1.25, 0.35)], 0, 0.12, livery.trim)
            jet(livery, (0.48, 0.9, 0.14), 1.1, 0.26)
            fin(livery.panel, (0.62, 1.0, 0.3), 0.8, 30)


def mara(livery):
    """A saboteur with a spider's rig of intrusion probes."""
    command_ring(livery, 0.95)
    livery = replace(livery, light=materials.lamp(*INTRUSION_GREEN))
    infantry.legs(livery, spread=0.28)
    with placed(HIPS):
        infantry.torso(livery, 0.82)
        infantry.helmet(livery)
        spike(livery.panel, (0, 0.15, 1.1), (0.3, 0.55, 0.3), 0.26)
        for _ in mirrored():
            infantry.arm(livery, (0.5, -0.05, 0.22), (0.36, -0.42, 0.24), 0.8)
            for elbow, tip in (((0.8, 0.3, 1.35), (1.2, -0.1, 0.85)), ((1.0, 0.35, 0.55), (1.3, -0.1, -0.15))):
                beam((0.1, 0.25, 0.5), elbow, (0.15, 0.15), livery.armour)
                sphere(0.11, elbow, livery.trim, sides=8)
                beam(elbow, tip, (0.22, 0.22), livery.panel, taper=(0.4, 0.4))
                sphere(0.12, tip, livery.light, sides=8)
        with placed((0, -0.52, 0.2), (35, 0, 0)):
            grille(livery, ORIGIN, 0.56, 0.3, lit=True)
