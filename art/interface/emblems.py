"""The alliance emblems: a charge on a badge. Ten are steel and cyan, ten gunmetal and red."""

import glyphs
from icons import icon
from vector import INK, disc, element, embossed, line, mirrored, placed, polygon, radial, save, shape, star

SIZE = 160

ROUND = "M0 -47 A47 47 0 1 0 0.01 -47Z"
HEXAGON = polygon([(0, -49), (43, -25), (43, 25), (0, 49), (-43, 25), (-43, -25)])
HEATER = "M-41 -44 Q0 -52 41 -44 V0 Q41 32 0 49 Q-41 32 -41 0Z"
BANNER = "M-32 -47 H32 L42 -37 V26 L0 49 L-42 26 V-37Z"
DIAMOND = polygon([(0, -50), (28, -28), (50, 0), (28, 28), (0, 50), (-28, 28), (-50, 0), (-28, -28)])
FANGED = "M-46 -48 L-20 -39 L0 -47 L20 -39 L46 -48 L39 20 L0 50 L-39 20Z"
WEDGE = "M-36 -44 H36 L49 -24 L14 48 H-14 L-49 -24Z"
SAWBLADE = star(0, 0, 12, 50, 41)


def faceted(half, fill):
    """A symmetric shape from its left half, with the right half in shade."""
    return embossed(mirrored(shape(half, fill)), shape(half, INK, opacity=0.2, transform="scale(-1 1)"))


def guiding_star():
    long_rays = faceted("M0 -40 L-8 -8 L-40 0 L-8 8 L0 40Z", "steel")
    return placed(embossed(shape(star(0, 0, 4, 31, 11), "cyan")), turn=45) + long_rays


def eagle():
    wing = "M-5 -6 L-44 -32 L-41 -16 L-25 -7 L-39 -9 L-34 3 L-20 6 L-30 9 L-23 17 L-5 14Z"
    body = faceted("M0 -30 L-7 -22 L-8 12 L-14 30 L-5 27 L0 38Z", "steel")
    return embossed(mirrored(shape(wing, "cyan"))) + body + embossed(shape("M-6 -31 H7 L15 -22 H-6Z", "steel"))


def winged_sword():
    wing = shape("M-8 -2 Q-20 -12 -35 -32 Q-38 -8 -24 2 L-32 2 Q-26 16 -8 18Z", "cyan")
    return embossed(mirrored(wing)) + placed(glyphs.sword(), scale=0.7)


def ringed_planet():
    def orbit(outline):
        return placed(embossed(line(outline, "#eaf4fa", 6)), turn=-24)

    return orbit("M-40 0 A40 13 0 0 1 40 0") + embossed(disc(0, 0, 24, "cyan")) + orbit("M-40 0 A40 13 0 0 0 40 0")


def thunderstorm():
    cloud = embossed(disc(-18, -7, 13, "#dcebf4"), disc(-1, -16, 17, "#dcebf4"), disc(18, -7, 13, "#dcebf4"))
    return cloud + embossed(shape("M-5 -10 L-16 15 H-3 L-8 41 L18 6 H5 L13 -10Z", "cyan"))


def watchtower():
    tower = "M0 -32 H-5 V-24 H-11 V-32 H-22 V-14 L-14 -8 L-17 22 L-24 28 V31 H0Z"
    return faceted(tower, "steel") + shape("M-7 31 V12 L0 3 L7 12 V31Z", "cyan", stroke=INK, stroke_width=2)


def starship():
    trails = embossed(mirrored(shape("M-21 14 L-13 11 L-16 32Z", "cyan")), shape("M-6 12 H6 L0 40Z", "cyan"))
    return trails + faceted("M0 -40 L-11 -12 L-32 8 V18 L-11 7 L0 13Z", "steel")


def trident():
    prongs = "M0 -41 L-9 -22 H-4 V3 H-14 L-19 -3 V-15 H-13 L-27 -33 V1 L-18 12 H-4 V38 H0Z"
    return line("M-28 24 q7 -8 14 0 t14 0 t14 0 t14 0", "#2de1ff", 6) + faceted(prongs, "steel")


def atom():
    shell = element("ellipse", rx=14, ry=35, fill="none", stroke="#dcebf4", stroke_width=5)
    return embossed(radial(shell, 3)) + embossed(disc(0, 0, 9, "cyan"))


def sunrise():
    rays = "".join(placed(shape("M-5 -19 L0 -38 L5 -19Z", "cyan"), turn=turn) for turn in range(-80, 81, 32))
    peak = faceted("M0 -10 L-13 10 L-19 5 L-32 22 L0 37Z", "steel")
    return placed(embossed(rays, disc(0, 0, 17, "cyan")), y=-1) + peak


def skull():
    half = "M0 -32 L-17 -29 L-27 -14 L-25 4 L-28 11 L-16 17 L-14 32 H0Z"
    eyes = mirrored(shape("M-21 -10 L-4 -2 L-8 7 L-20 3Z", "#c4170f", stroke=INK, stroke_width=2))
    return faceted(half, "steel") + eyes + shape("M0 7 L5 17 H-5Z", INK) + line("M-7 22 V32 M0 22 V32 M7 22 V32", INK, 2.5)


def claws():
    slash = shape("M4 -37 Q-14 -2 -3 37 Q2 2 11 -14Z", "ember")
    return placed(embossed(placed(slash, -18, 0, 0.85), slash, placed(slash, 18, 0, 0.85)), turn=22)


def watching_eye():
    rays = radial(shape("M-6 -22 L0 -39 L6 -22Z", "red"), 2)
    eye = embossed(shape("M-39 0 Q0 -38 39 0 Q0 38 -39 0Z", "steel"))
    return embossed(rays) + eye + disc(0, 0, 15, "red", stroke=INK, stroke_width=2) + shape(
        "M0 -14 Q8 0 0 14 Q-8 0 0 -14Z", INK)


def flame():
    outline = "M2 -38 Q4 -20 14 -12 Q19 -16 19 -24 Q44 20 0 35 Q-40 22 -21 -14 Q-18 -6 -13 -4 Q-18 -24 2 -38Z"
    return embossed(shape(outline, "red")) + placed(shape(outline, "gold"), 0, 14, 0.52)


def wolf():
    head = faceted("M0 -18 L-11 -20 L-27 -37 L-26 -12 L-33 2 L-22 7 L-24 14 L-11 20 L-7 34 L0 37Z", "steel")
    eyes = mirrored(shape("M-20 -6 L-6 2 L-9 6 L-17 3Z", "#e01f12", stroke=INK, stroke_width=1.5))
    return head + eyes + mirrored(shape("M-23 -28 L-15 -18 L-22 -14Z", INK)) + shape("M-6 24 H6 L0 32Z", INK)


def iron_crown():
    crown = faceted("M0 -38 L-10 -8 L-19 -26 L-21 -4 L-36 -20 L-25 20 H0Z", "gold")
    return crown + embossed(shape("M-25 23 H25 L21 31 H-21Z", "steel"), shape("M0 -6 L7 5 L0 16 L-7 5Z", "red"))


def spider():
    legs = line("M-5 -8 L-17 -20 L-13 -35 M-5 -4 L-27 -12 L-31 -25 M-5 0 L-28 4 L-33 17 M-5 3 L-20 17 L-17 33",
                "#e6edf2", 4.5)
    body = embossed(shape("M0 -2 L12 11 L0 35 L-12 11Z", "red"), shape("M0 -22 L8 -12 L5 0 H-5 L-8 -12Z", "steel"))
    return embossed(mirrored(legs)) + body


def scythes():
    blade = shape("M-7 -6 Q-24 -34 14 -38 Q-2 -28 9 -6Z", "steel")
    return embossed(radial(blade, 3), placed(radial(blade, 3), turn=60, scale=0.7)) + embossed(disc(0, 0, 11, "red"))


def horned_helm():
    horns = embossed(mirrored(shape("M-14 -4 Q-42 -8 -30 -38 Q-28 -20 -10 -18Z", "ember")))
    helm = faceted("M0 -26 L-15 -19 L-20 4 L-13 27 L0 38Z", "steel")
    return horns + helm + shape("M-16 -3 L0 3 L16 -3 L14 6 L4 9 L3 28 H-3 L-4 9 L-14 6Z", "#7d0b0b")


def axes():
    axe = embossed(shape("M-3 -38 H3 V40 H-3Z", "red")) + embossed(
        shape("M-2 -28 L14 -29 L23 -38 Q33 -20 23 -2 L14 -13 L-2 -15Z", "steel"))
    return mirrored(placed(axe, 0, 2, 0.92, turn=30))


CYAN_DESIGNS = [(ROUND, guiding_star), (HEATER, eagle), (BANNER, winged_sword), (ROUND, ringed_planet), (HEXAGON, thunderstorm),
          (HEATER, watchtower), (DIAMOND, starship), (BANNER, trident), (HEXAGON, atom), (HEATER, sunrise)]
RED_DESIGNS = [(FANGED, skull), (SAWBLADE, claws), (DIAMOND, watching_eye), (WEDGE, flame), (FANGED, wolf),
            (HEXAGON, iron_crown), (BANNER, spider), (SAWBLADE, scythes), (WEDGE, horned_helm), (HEXAGON, axes)]


def emblem(badge, charge, rim, field, accent):
    inlay = shape(badge, field, stroke=accent, stroke_width=3.5, stroke_linejoin="round")
    return embossed(shape(badge, rim)) + placed(inlay, scale=0.86) + placed(charge(), scale=0.92)


def bake():
    factions = (("hel", CYAN_DESIGNS, ("steel", "navy", "#1fb8ec")), ("dom", RED_DESIGNS, ("gunmetal", "maroon", "#ee3a25")))
    for prefix, designs, paints in factions:
        for number, (badge, charge) in enumerate(designs, 1):
            save(icon(emblem(badge, charge, *paints), SIZE, SIZE), f"alliance-emblem/{prefix}{number}")
