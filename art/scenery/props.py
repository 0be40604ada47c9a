"""Plants, rocks and buildings. Each stands on the origin of the batch it is added to and is about a metre across."""

import math

from kit.palette import CYAN
from scenery.batch import circle

AMBER = "#ffca78"
STEEL, DARK_STEEL, CONCRETE = "#6c7885", "#2b3139", "#666a70"


def plant(batch, points, prop, smallest=1.0, largest=1.0, **options):
    """Stands a prop on each point, turned and sized at random."""
    for x, y, z in points:
        with batch.at(x, y, z, batch.any_turn(), scale=batch.between(smallest, largest)):
            prop(batch, **options)


def conifer(batch, colour="#2a5c40", snow=None):
    batch.rod((0, 0, 0), (0, 0, 0.6), 0.06, "#3a2c20")
    tone = batch.between(0.7, 1.2)
    batch.rod((0, 0, 1.45), (0, 0, 2.0), 0.13, snow or colour, tip=0.005, sides=5, tone=1 if snow else 1.8 * tone)
    for tier in range(6):
        reach, level = 0.58 - 0.088 * tier, 0.25 + 0.22 * tier
        for x, y, _ in circle(reach, 0, 13 - tier, batch.between(0, 1)):
            length = batch.between(0.85, 1.15)
            tip, root = (x * length, y * length, level), (0, 0, level + 0.3)
            batch.rod(root, tip, 0.17 - 0.021 * tier, colour, tip=0.015, sides=4, tone=tone * (0.6 + 0.24 * tier))
            if snow and batch.between(0, 1) < 0.8:
                batch.rod((0, 0, level + 0.37), (x * 0.85, y * 0.85, level + 0.1), 0.13 - 0.014 * tier, snow,
                          tip=0.02, sides=4)


def broadleaf(batch, colour="#3b6e3a"):
    batch.rod((0, 0, 0), (0, 0, 0.8), 0.08, "#3a2c20")
    tone = batch.between(0.7, 1.25)
    for x, y, z in circle(0.32, 0.72, 6) + [(0, 0, 0.98)]:
        batch.lump((x, y, z), 0.23, colour, tone=0.5 * tone)
        for _ in range(20):
            around, up = batch.between(0, math.tau), batch.between(0, 1.5)
            leaf = (x + 0.22 * math.cos(around) * math.cos(up), y + 0.22 * math.sin(around) * math.cos(up),
                    z + 0.2 * math.sin(up))
            batch.lump(leaf, 0.07, colour, squash=0.5, sides=4, tone=tone * leaf[2] * batch.between(0.9, 1.5))


def shrub(batch, colour="#47663a"):
    for _ in range(12):
        x, y = batch.between(-0.3, 0.3), batch.between(-0.3, 0.3)
        batch.lump((x, y, 0.3 - 0.5 * math.hypot(x, y)), 0.17, colour, sides=5, tone=batch.between(0.6, 1.3))


def reeds(batch, colour="#8b8f4a"):
    for _ in range(18):
        x, y = batch.between(-0.4, 0.4), batch.between(-0.4, 0.4)
        batch.rod((x / 4, y / 4, 0), (x, y, batch.between(0.4, 0.8)), 0.035, colour, tip=0.006, sides=3,
                  tone=batch.between(0.6, 1.3))


def lily_pads(batch):
    for x, y, _ in circle(0.3, 0, 3):
        with batch.at(x, y, 0.012, batch.any_turn(), scale=batch.between(0.6, 1.1)):
            batch.loft([circle(0.25, z, 12)[1:] + [(0, 0, z)] for z in (0, 0.02)], "#6b9548")


def dead_tree(batch, colour="#52473a"):
    batch.rod((0, 0, 0), (0.1, 0, 1.3), 0.13, colour, tip=0.03)
    for index, (x, y, _) in enumerate(circle(0.45, 0, 5)):
        level = 0.45 + 0.14 * index
        elbow = (x, y, level + 0.25)
        batch.rod((0, 0, 0.25), (x, y, -0.05), 0.08, colour, tip=0.03, sides=5)
        batch.rod((0.05, 0, level), elbow, 0.05, colour, tip=0.03, sides=5)
        for side in (-0.5, 0.5):
            batch.rod(elbow, (1.5 * x - side * y, 1.5 * y + side * x, level + 0.6), 0.03, colour, tip=0.006, sides=4)


def rocks(batch, colour="#68645e"):
    batch.lump((0, 0, 0.1), 0.42, colour, tone=batch.between(0.8, 1.2))
    for x, y, _ in circle(0.48, 0, 5)[:3]:
        batch.lump((x, y, 0.03), batch.between(0.1, 0.24), colour, tone=batch.between(0.7, 1.2))


def columns(batch, colour="#4a525e"):
    """A knot of six-sided basalt columns."""
    for x, y, _ in circle(0.33, 0, 6) + [(0, 0, 0)]:
        with batch.at(x, y):
            top = batch.between(0.2, 0.7) + 0.4 * (x == y)
            batch.lathe([(0.19, -0.2), (0.19, top), (0.16, top + 0.03)], colour, 6, tone=batch.between(0.7, 1.3))


def crystals(batch, colour="#8fc4e0", glow=0.0):
    for _ in range(6):
        with batch.at(turn=batch.any_turn(), pitch=batch.between(5, 50), scale=batch.between(0.5, 1.1)):
            batch.lathe([(0.11, 0), (0.16, 0.8), (0.0, 1.1)], colour, 5, tone=batch.between(0.5, 1.2), glow=glow)


def scrap(batch):
    """A heap of torn plates, girders, a drum and a wheel."""
    colours = ("#7a4f35", "#5e4032", "#66707a", "#47586a", "#84694a")
    for layer in range(8):
        spread = 0.45 - 0.04 * layer
        with batch.at(batch.between(-spread, spread), batch.between(-spread, spread), 0.035 * layer,
                      batch.any_turn(), batch.between(-18, 18)):
            colour, length = batch.random.choice(colours), batch.between(0.35, 0.7)
            batch.box((0, 0, 0), (length, 0.32, 0.03), colour)
            for rib in (-0.11, 0, 0.11):
                batch.box((0, rib, 0.03), (length, 0.04, 0.025), colour, tone=1.3)
    batch.rod((0.1, -0.5, 0.15), (0.5, -0.35, 0.15), 0.14, batch.random.choice(colours), sides=18)
    with batch.at(-0.3, 0.3, 0.25, pitch=-15):
        batch.hoop(0.17, 0, 0.11, 0.1, "#26272a", 18)


def fan(batch, radius):
    batch.lathe([(radius, 0), (radius, 0.03)], "#14171b")
    batch.hoop(radius, 0, radius * 0.22, 0.1, STEEL, 20)
    for blade in range(5):
        with batch.at(z=0.05, turn=72 * blade, roll=20):
            batch.box((radius * 0.45, 0, 0), (radius * 0.85, radius * 0.35, 0.012), STEEL)


def building(batch, width, depth, height, light=CYAN, colour="#525c6a"):
    """A block with lit windows, a parapet, an upper storey and machinery on the roof."""
    tone = batch.between(0.7, 1.25)
    batch.box((0, 0, 0), (width, depth, height), colour, tone=0.7 * tone)
    for side in (-1, 1):
        batch.box((0, side * (depth / 2 - 0.03), height), (width + 0.04, 0.1, 0.08), colour, tone=1.5 * tone)
        batch.box((side * (width / 2 - 0.03), 0, height), (0.1, depth - 0.16, 0.08), colour, tone=1.5 * tone)
    windows = int(width / 0.2) - 1
    for storey in range(int(height / 0.26)):
        for window in range(windows):
            lit = batch.between(0, 1) < 0.45
            batch.box((0.2 * (window - (windows - 1) / 2), 0, 0.1 + 0.26 * storey), (0.13, depth + 0.02, 0.11),
                      batch.random.choice((AMBER, light)) if lit else "#11161d", glow=lit * batch.between(0.3, 1))
    with batch.at(z=height, turn=batch.random.choice((0, 180))):
        batch.box((-0.18 * width, 0.06 * depth, 0), (0.4 * width, 0.6 * depth, 0.3), colour, 0.9, tone=1.4 * tone)
        batch.box((-0.18 * width, -0.14 * depth, 0.3), (0.3 * width, 0.045, 0.02), light, glow=0.9)
        for slat in range(4):
            batch.box((-0.18 * width, 0.075 * slat * depth, 0.3), (0.26 * width, 0.04, 0.03), DARK_STEEL)
        with batch.at(0.25 * width, 0.2 * depth):
            fan(batch, 0.13 * min(width, depth))
        batch.box((0.25 * width, -0.2 * depth, 0), (0.22 * width, 0.2 * depth, 0.14), STEEL)
        batch.rod((0, -0.2 * depth, 0.05), (0.2 * width, -0.2 * depth, 0.05), 0.035, STEEL)


def reactor(batch, light=CYAN):
    """A finned drum around a glowing core, two metres across."""
    batch.lathe([(1.05, 0), (1.05, 0.12), (0.9, 0.18)], DARK_STEEL, 8)
    batch.lathe([(0.82, 0.1), (0.7, 0.6), (0.7, 0.85), (0.58, 0.9), (0.54, 0.7)], STEEL, 32)
    batch.hoop(0.42, 0.7, 0.14, 0.03, light, glow=0.9)
    batch.lathe([(0.3, 0.7), (0.27, 0.9), (0.12, 0.98)], DARK_STEEL)
    for fin in range(8):
        with batch.at(turn=45 * fin):
            batch.box((0.8, 0, 0.1), (0.38, 0.15, 0.6), "#505a66", 0.7)
            batch.box((0.42, 0, 0.74), (0.34, 0.06, 0.08), DARK_STEEL)


def storage_tank(batch):
    batch.lathe([(0.5, 0), (0.5, 0.7), (0.42, 0.82), (0.15, 0.9)], "#7b838b", 28)
    batch.hoop(0.5, 0.5, 0.04, 0.1, "#a8742c")
    batch.lathe([(0.14, 0.88), (0.14, 0.96)], DARK_STEEL)
    batch.box((0.33, 0, 0.8), (0.42, 0.1, 0.1), DARK_STEEL)


def pipeline(batch, length, colour=STEEL):
    """Two flanged pipes along the x axis, with a saddle on every metre."""
    for y in (-0.12, 0.12):
        batch.rod((-length / 2, y, 0.18), (length / 2, y, 0.18), 0.09, colour, sides=18)
    for metre in range(round(length)):
        batch.box((metre + 0.5 - length / 2, 0, 0), (0.12, 0.52, 0.3), DARK_STEEL)


def container(batch):
    colour = batch.random.choice(("#7a4530", "#35566e", "#68705f", "#8a7038"))
    batch.box((0, 0, 0), (1.5, 0.62, 0.6), colour, tone=0.7)
    for rib in range(10):
        batch.box((0.16 * (rib - 4.5), 0, 0), (0.07, 0.66, 0.63), colour)


def beacon(batch, light):
    batch.lathe([(0.2, 0), (0.15, 0.12)], DARK_STEEL, 8)
    batch.lathe([(0.09, 0.12), (0.06, 0.17)], light, 12, glow=1.6)
