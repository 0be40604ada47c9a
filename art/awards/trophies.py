"""The standing trophies of the rankings."""

from kit.palette import CYAN, ORANGE
from kit.parts import around, box, cylinder, lathe, lettering, loft, mirrored, placed, ring, sphere
from ornaments import (BLACK_STEEL, BLUE, DISC, GOLD, PURPLE, RED, SHIELD, SILVER, crossed_swords, crown, enamel,
                       faceted, gem, jewel, laurel, metal, plaque, star, wings)

UPRIGHT = (90, 0, 0)


def _plinth(colour, light):
    trim = metal(colour)
    lathe([(0.82, 0), (0.82, 0.1), (0.74, 0.16)], (0, 0, 0), trim, sides=8)
    lathe([(0.72, 0.16), (0.6, 0.58)], (0, 0, 0), enamel("#1d2433"), sides=8)
    lathe([(0.66, 0.58), (0.66, 0.64), (0.46, 0.72)], (0, 0, 0), trim, sides=8)
    box((0.4, 0.1, 0.12), (0, -0.59, 0.37), jewel(light))


def _stem(material):
    lathe([(0.42, 0.7), (0.3, 0.8), (0.13, 0.95), (0.11, 1.1), (0.22, 1.18), (0.22, 1.24), (0.11, 1.32), (0.14, 1.45)],
          (0, 0, 0), material, sides=32, bevel=0)


def _bowl(material):
    lathe([(0.14, 1.42), (0.36, 1.55), (0.53, 1.8), (0.62, 2.15), (0.66, 2.6), (0.7, 2.85), (0.76, 2.9), (0.76, 2.98),
           (0.66, 2.98), (0.55, 2.4)], (0, 0, 0), material, sides=40, bevel=0)


def _handles(material):
    course = ((0.62, 2.62, 0.6, 2.76), (0.92, 2.76, 1.06, 2.98), (0.9, 2.2, 1.02, 2.14), (0.46, 1.8, 0.42, 1.62))
    for _ in mirrored():
        loft([[(x, -0.07, z), (u, -0.04, w), (u, 0.04, w), (x, 0.07, z)] for x, z, u, w in course], material)


def placing_cup(colour, place, field):
    _plinth(colour, CYAN)
    for part in (_stem, _bowl, _handles):
        part(metal(colour))
    with placed((0, -0.76, 2.33), UPRIGHT, 0.43):
        plaque(DISC, colour, field)
        lettering(place, 1.9, (0, 0.03, 0.1), enamel("#fff6e0"), (0, 0, 0), depth=0.05, bevel=0.02)


def yearly_cup():
    gold = metal(GOLD)
    _plinth(GOLD, "#ff3b4a")
    _stem(gold)
    with placed((0, 0, 0.25), scale=0.83):
        _bowl(gold)
    with placed(turn=UPRIGHT):
        wings((0.3, 2.0, -0.3), 1.0, gold, (22, 78))
        star((0, 3.15, 0), 0.55, gold)
        gem((0, 3.15, 0.12), 0.13, CYAN)
        laurel((0, 2.2, 0.56), 0.32, metal("#fff0c0"), 6)
        gem((0, 2.22, 0.58), 0.2, "#ff3b4a")


def tournament():
    _plinth(GOLD, ORANGE)
    _stem(metal(GOLD))
    with placed((0, 0, 2.15), UPRIGHT):
        crossed_swords((0, 0.12, -0.4), 1.4, metal(GOLD))
        with placed(scale=0.72):
            plaque(SHIELD, GOLD, RED)
            star((0, 0, 0), 0.55, metal(GOLD))


def _crystal(at, radius, height, colour):
    lathe([(0, -height), (radius, -0.1), (radius, 0.2), (0, height)], at, jewel(colour), (0, 0, 12), sides=6, bevel=0)


def didurizi():
    _plinth(BLACK_STEEL, ORANGE)
    lathe([(0.45, 0.7), (0.16, 1.1), (0.34, 1.45)], (0, 0, 0), metal(BLACK_STEEL), sides=6)
    _crystal((0, -0.1, 2.25), 0.33, 0.8, "#ff5a1c")
    blade = [(-0.5, -1.1), (0.3, -0.15), (0.16, 0.5), (-0.3, 1.35), (-0.16, 0.1)]
    for _ in mirrored():
        with placed((0.62, 0, 2.1), UPRIGHT):
            faceted(blade, metal("#80828e"))
        with placed((0.72, 0.1, 1.75), (90, 24, 0), 0.75):
            faceted(blade, enamel(RED))


def vudedu():
    _plinth(SILVER, CYAN)
    _stem(metal(SILVER))
    _crystal((0, -0.25, 2.2), 0.3, 0.75, CYAN)
    ring(0.62, 0.05, (0, 0.3, 2.65), metal(GOLD), UPRIGHT)
    with placed(turn=UPRIGHT):
        wings((0.22, 1.7, -0.25), 1.3, enamel(BLUE), (16, 62))
        wings((0.16, 1.7, -0.1), 1.1, metal("#f2f6fb"), (15, 58))


def season():
    gold = metal(GOLD)
    _plinth(GOLD, "#c070ff")
    _stem(gold)
    sphere(0.6, (0, 0, 2.0), enamel(PURPLE), sides=40)
    with placed((0, 0, 2.0), (14, -18, 0)):
        with placed(scale=(1, 1, 0.4)):
            ring(0.9, 0.11, (0, 0, 0), gold, sides=48)
        cylinder(0.605, 0.06, (0, 0, 0), jewel("#c070ff"), sides=40)
        for _ in around(3, 10):
            sphere(0.1, (0.9, 0, 0.05), jewel(CYAN))
    with placed(turn=UPRIGHT):
        crown((0, 2.92, 0.2), 0.8, gold, CYAN)
