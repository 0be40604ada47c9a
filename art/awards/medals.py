"""The medals for combat and the badges for service. All lie in the XY plane."""

from kit import materials
from kit.palette import CYAN, ORANGE
from kit.parts import around, box, cylinder, lathe, lettering, mirrored, placed, prism, ring, rod, sphere, symmetric
from ornaments import (BLUE, BRONZE, DISC, GOLD, GREEN, HEXAGON, NAVY, PLATINUM, PURPLE, RED, SHIELD, SILVER, TEAL,
                       chevrons, crossed_swords, crown, enamel, faceted, gem, jewel, laurel, metal, plaque, relief,
                       scaled, star, sword, wings)

WHITE = "#eef3f8"
ON_END = (-90, 0, 0)


def _ribbon(colour, stripe, clasp):
    """The cloth a medal hangs from."""
    edges = (-0.5, -0.34, -0.22, 0.22, 0.34, 0.5)
    for index, (left, right) in enumerate(zip(edges, edges[1:])):
        cloth = materials.matte(stripe if index % 2 else colour, 0.2)
        prism([(0.5 * left, 0.7), (0.5 * right, 0.7), (right, 1.25), (right, 1.7), (left, 1.7), (left, 1.25)],
              -0.4, -0.34, cloth, bevel=0)
    box((1.14, 0.17, 0.16), (0, 1.72, -0.32), metal(clasp))


def _medal(outline, rim, field):
    _ribbon(field, WHITE, rim)
    plaque(outline, rim, field)


def duellist(rank):
    """The five ranks of the duelling veteran, each more ornate than the last."""
    rim, field = ((BRONZE, "#5a2c18"), (SILVER, NAVY), (GOLD, RED), (PLATINUM, TEAL), (GOLD, PURPLE))[rank]
    _ribbon(field, "#15151c", rim)
    with placed(scale=0.88):
        plaque(SHIELD, rim, field)
    crossed_swords((0, -0.1, 0.04), 0.68, metal(rim))
    for index in range(min(rank + 1, 3)):
        star((0.3 * (index - min(rank, 2) / 2), 1.36, -0.3), 0.19, metal(rim))
    if rank == 2:
        laurel((0, -0.15, -0.3), 0.88, metal(rim))
    if rank >= 3:
        wings((0.55, -0.1, -0.25), 1.0, metal(rim), (10, 52))
        gem((0, -0.08, 0.2), 0.17, CYAN if rank == 3 else "#ff4fd8")
    if rank == 4:
        crown((0, 0.98, 0.1), 0.62, metal(rim))


def win_streak():
    _medal(DISC, GOLD, "#7a1c10")
    star((0, 0, -0.3), 1.12, metal(ORANGE), 12, 0.8)
    bolt = [(0.34, 0.78), (-0.14, 0.78), (-0.42, -0.1), (-0.08, -0.1), (-0.26, -0.85), (0.44, 0.2), (0.08, 0.2)]
    relief(bolt, jewel("#ffd23c"), 0.2)


def undefeated():
    _medal(SHIELD, SILVER, BLUE)
    tower = [(0, -0.55), (0.4, -0.55), (0.28, -0.36), (0.25, 0.14), (0.42, 0.26), (0.42, 0.58), (0.24, 0.58),
             (0.24, 0.42), (0.1, 0.42), (0.1, 0.58), (0, 0.58)]
    relief(symmetric(tower), metal(GOLD))
    box((0.13, 0.3, 0.1), (0, -0.08, 0.1), jewel(CYAN))


def tactician():
    _medal(HEXAGON, SILVER, GREEN)
    horse = [(-0.36, -0.42), (0.42, -0.42), (0.42, 0.05), (0.28, 0.42), (0.02, 0.58), (-0.06, 0.72), (-0.16, 0.52),
             (-0.32, 0.38), (-0.54, 0.08), (-0.42, -0.05), (-0.2, 0.07), (-0.04, 0.06), (-0.3, -0.24)]
    relief(horse, metal(GOLD))
    box((0.92, 0.15, 0.2), (0.02, -0.5, 0.08), metal(GOLD))
    sphere(0.05, (-0.17, 0.33, 0.12), jewel("#ff3b4a"))


def giant_killer():
    _medal(DISC, BRONZE, RED)
    with placed((0, -0.1, 0.03), (0, 0, 180), 1.1):
        sword(metal(GOLD))
    with placed((0, 0, 0.16)):
        relief(symmetric([(0, -0.5), (0.22, -0.5), (0.25, -0.24), (0.42, -0.14), (0.44, 0.2), (0.27, 0.42), (0, 0.47)]),
               enamel("#e8dfc8"))
        for _ in mirrored():
            relief([(0.36, 0.12), (0.7, 0.28), (0.72, 0.72), (0.54, 0.42), (0.28, 0.36)], metal(GOLD), 0.08)
            relief([(0.06, -0.08), (0.28, -0.12), (0.34, 0.14)], enamel("#200808"), 0.13)
            box((0.035, 0.2, 0.05), (0.08, -0.4, 0.11), enamel("#200808"))


def veteran():
    _medal(HEXAGON, GOLD, "#3f5226")
    with placed((0, -0.36, 0)):
        chevrons(2, metal(GOLD))
    star((0, 0.34, 0), 0.38, metal(WHITE))


def _badge(outline, rim, field):
    """A plaque over two ribbon tails."""
    for _ in mirrored():
        with placed((0.2, -0.3, -0.4), (0, 0, 16)):
            relief([(-0.24, 0), (-0.24, -1.15), (0, -0.95), (0.24, -1.15), (0.24, 0)], materials.matte(field), 0.04)
            box((0.08, 0.94, 0.06), (0, -0.47, 0.03), materials.matte(rim))
    plaque(outline, rim, field)


def alliance_champion():
    _badge(SHIELD, GOLD, BLUE)
    wings((0.6, -0.1, -0.35), 0.95, metal(GOLD), (14, 60))
    crown((0, 1.05, 0.1), 0.62, metal(GOLD), CYAN)
    for index in around(3):
        ring(0.28, 0.06, (0, 0.2, 0.08), metal((GOLD, WHITE, BRONZE)[index]), (0, 12, 0))


def alliance_veteran():
    _badge(SHIELD, SILVER, NAVY)
    with placed((0, -0.42, 0), scale=0.95):
        chevrons(2, metal(WHITE))
    for side in (-1, 1):
        ring(0.21, 0.055, (0.15 * side, 0.36, 0.08), metal(GOLD), (12 * side, 0, 0))


def team_player():
    _badge(DISC, BRONZE, BLUE)
    shoulders = symmetric([(0, -0.5), (0.36, -0.5), (0.34, -0.14), (0.18, 0.02), (0, 0.02)])
    for x, z, size, colour in ((-0.4, 0, 0.75, WHITE), (0.4, 0, 0.75, WHITE), (0, 0.14, 1, GOLD)):
        with placed((x, 0, z), scale=size):
            relief(shoulders, metal(colour))
            sphere(0.21, (0, 0.27, 0.06), metal(colour))


def diplomat():
    _badge(DISC, SILVER, TEAL)
    laurel((0, 0, 0.02), 0.84, enamel("#58b85a"))
    gold = metal(GOLD)
    rod((0, -0.45, 0.1), (0, 0.55, 0.1), 0.045, gold)
    box((0.5, 0.1, 0.14), (0, -0.47, 0.1), gold)
    box((0.84, 0.08, 0.12), (0, 0.38, 0.1), gold)
    for _ in mirrored():
        lathe([(0.06, -0.2), (0.17, -0.13), (0.2, -0.04)], (0.38, 0, 0.15), gold, ON_END)
        for x in (0.2, 0.56):
            rod((0.38, 0.38, 0.1), (x, -0.05, 0.1), 0.018, gold)


def researcher():
    _badge(HEXAGON, SILVER, PURPLE)
    sphere(0.17, (0, 0, 0.2), jewel(CYAN))
    for _ in around(3, 90):
        ring(0.64, 0.036, (0, 0, 0.22), metal(WHITE), (68, 0, 0))
        sphere(0.085, (0.64, 0, 0.24), metal(GOLD))


def logistician():
    _badge(HEXAGON, BRONZE, NAVY)
    for x, y in ((-0.3, -0.24), (0.3, -0.24), (0, 0.28)):
        with placed((x, y, 0.3), (28, 0, 0)), placed(turn=(0, 45, 0)):
            box((0.4, 0.4, 0.4), (0, 0, 0), enamel("#e0962c"))
            for strap in ((0.42, 0.42, 0.09), (0.09, 0.42, 0.42)):
                box(strap, (0, 0, 0), metal(WHITE))


def strategist():
    _badge(HEXAGON, GOLD, RED)
    for radius in (0.3, 0.56):
        ring(radius, 0.045, (0, 0, 0.06), metal(WHITE))
    for _ in around(4):
        with placed((0, 0.56, 0.1)):
            faceted([(0, -0.34), (0.15, 0.18), (-0.15, 0.18)], metal(GOLD), 0.12)
    gem((0, 0, 0.04), 0.13, CYAN)


def explorer():
    _badge(DISC, GOLD, TEAL)
    ring(0.55, 0.025, (0, 0, 0.04), metal(GOLD))
    with placed(turn=(0, 0, 45)):
        star((0, 0, 0), 0.72, metal(BRONZE), 4, 0.3)
    star((0, 0, 0.08), 1.1, metal(WHITE), 4, 0.22)
    gem((0, 0, 0.36), 0.12, "#ff3b4a")


def legacy():
    _badge(DISC, GOLD, "#2a1a44")
    laurel((0, 0, 0.02), 0.86, metal(GOLD))
    lathe([(0.26, -0.46), (0.24, -0.26), (0.04, 0), (0.24, 0.26), (0.26, 0.46)], (0, 0, 0.2), jewel("#ffb84a"), ON_END)
    for side in mirrored():
        cylinder(0.4, 0.1, (0, 0.5 * side, 0.2), metal(WHITE), turn=ON_END)
        rod((0.33, -0.5, 0.25), (0.33, 0.5, 0.25), 0.03, metal(WHITE))


def founder():
    gold = metal(GOLD)
    star((0, 0.2, -0.7), 1.45, gold, 8, 0.6)
    wings((0.6, -0.1, -0.35), 1.05, metal("#fff0c0"), (16, 75))
    plaque(scaled(SHIELD, 1.05), GOLD, "#0b4a30")
    star((0, 0.18, 0), 0.72, gold, 4, 0.55)
    gem((0, 0.18, 0.14), (0.36, 0.42, 0.4), "#2cf08c")
    prism(symmetric([(0, -1.0), (1.2, -1.0), (1.08, -0.74), (1.2, -0.48), (0, -0.48)]), 0.1, 0.2, gold)
    box((2.0, 0.4, 0.06), (0, -0.74, 0.2), enamel("#08251a"))
    lettering("FOUNDER", 0.46, (0, -0.73, 0.25), materials.glow("#ffeebc", 1), (0, 0, 0))
    star((0, -1.28, 0.1), 0.27, gold)
