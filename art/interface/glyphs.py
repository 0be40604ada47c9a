"""The pictograms of the interface. Each is centred on the origin and spans about -46 to 46."""

from vector import (CYAN, INK, chamfered, disc, element, embossed, glowing, line, mirrored, placed, radial,
                    ring, shape, star)

SHIELD_OUTLINE = "M0 -45 Q18 -33 38 -33 V-2 Q38 30 0 46 Q-38 30 -38 -2 V-33 Q-18 -33 0 -45Z"


def sword():
    blade = shape("M0 -58 L9 -44 V20 H-9 V-44Z", "steel") + shape("M0 -58 L9 -44 V20 H0Z", "#2c4a66", opacity=0.35)
    grip = shape("M-5 26 H5 V46 H-5Z", "leather")
    guard = shape("M-22 15 L-9 19 H9 L22 15 L19 28 H-19Z", "gold") + disc(0, 49, 7.5, "gold")
    return embossed(blade, grip) + embossed(guard)


def swords():
    return placed(sword(), turn=-45) + placed(sword(), turn=45)


def castle():
    wall = shape("M-30 42 V-14 H-14 V-24 H-5 V-14 H5 V-24 H14 V-14 H30 V42Z", "steel")
    tower = shape("M-50 42 L-47 -12 L-52 -18 V-40 H-43 V-31 H-39 V-40 H-32 V-31 H-28 V-40 H-19 V-18 L-24 -12"
                  " L-21 42Z", "steel")
    slit = shape("M-39 -6 h7 v18 h-7Z", "#0a3555")
    gate = shape("M-13 42 V16 Q0 -4 13 16 V42Z", "ember", stroke=INK, stroke_width=3)
    return embossed(wall) + embossed(mirrored(tower + slit)) + gate


def speaker():
    cone = shape("M-48 -16 H-28 L0 -40 V40 L-28 16 H-48Z", "steel") + line("M-28 -16 V16", "#3a4d5e", 3)
    waves = line("M13 -15 Q24 0 13 15 M27 -32 Q53 0 27 32", CYAN, 9, stroke_linecap="round")
    return embossed(cone, waves)


def heart():
    body = shape("M0 43 C-70 -4 -40 -62 0 -24 C40 -62 70 -4 0 43Z", "red")
    return embossed(body) + line("M-33 -14 Q-31 -28 -18 -27", "#ffd9cc", 5, stroke_linecap="round")


def shield():
    field = shape(SHIELD_OUTLINE, "blue") + shape("M0 -45 Q18 -33 38 -33 V-2 Q38 30 0 46Z", INK, opacity=0.25)
    return embossed(shape(SHIELD_OUTLINE, "steel")) + placed(field, scale=0.72)


def boot():
    upper = shape("M-34 -40 H6 V-8 Q14 4 32 8 Q45 12 45 30 H-37 Q-39 10 -32 -6Z", "leather")
    sole = shape("M-39 29 H47 V42 H-4 L-10 37 H-16 V42 H-39Z", "steel")
    cuff = shape("M-38 -44 H10 V-31 H-38Z", "steel")
    return embossed(upper) + line("M-10 -20 H5 M-9 -8 H6 M2 6 L12 -1", "#43230b", 4) + embossed(sole, cuff)


def person(fill):
    return embossed(disc(0, -22, 19, fill), shape("M-35 42 Q-37 4 -13 1 L0 10 L13 1 Q37 4 35 42Z", fill))


def community():
    return mirrored(placed(person("cyan"), -25, -8, 0.66)) + placed(person("steel"), 0, 8, 0.85)


def location():
    ground = element("ellipse", cy=35, rx=30, ry=9, fill="none", stroke=CYAN, stroke_width=5)
    pin = shape("M0 37 C-50 -18 -24 -46 0 -46 C24 -46 50 -18 0 37Z M0 -30 a12 12 0 1 0 0.01 0Z", "ember")
    return ground + embossed(pin)


def commander():
    chevron = shape("M-34 -4 L0 10 L34 -4 V9 L0 24 L-34 9Z", "steel")
    return embossed(shape(star(0, -21, 5, 27, 11.5), "gold"), placed(chevron, y=3), placed(chevron, y=22))


def profile():
    card = embossed(shape(chamfered(-46, -34, 92, 68, 8), "steel")) + shape(chamfered(-40, -28, 80, 56, 5), "blue")
    return card + placed(person("steel"), -17, 1, 0.52) + line("M8 -13 H34 M8 0 H34 M8 13 H24", CYAN, 6)


def settings():
    teeth = radial(shape("M-10 -29 L-7 -45 H7 L10 -29Z", "#b9cbd8"), 8)
    return embossed(teeth, ring(0, 0, 25, "steel", 18)) + glowing(disc(0, 0, 9, "cyan"))


def tasks():
    board = embossed(shape(chamfered(-35, -38, 70, 84, 6), "steel")) + shape(chamfered(-29, -32, 58, 72, 3), "navy")
    entry = line("M-23 0 l6 6 l10 -13", "#48e08c", 5.5) + line("M0 0 H23", "#c9d9e4", 6)
    clip = embossed(shape(chamfered(-16, -46, 32, 17, 4), "gold"))
    return board + "".join(placed(entry, y=y) for y in (-14, 6, 26)) + clip


def mail():
    body = embossed(shape(chamfered(-45, -31, 90, 64, 4), "steel")) + line("M-42 30 L0 -6 L42 30", "#4d687e", 3)
    return body + embossed(shape("M-43 -31 H43 L0 10Z", "cyan"))


def play():
    return embossed(ring(0, 0, 40, "steel", 9), shape("M-14 -24 L27 0 L-14 24Z", "green"))


def globe():
    grid = line("M0 -41 V41 M-41 0 H41 M0 -41 C-31 -22 -31 22 0 41 C31 22 31 -22 0 -41"
                " M-31 -27 Q0 -13 31 -27 M-31 27 Q0 13 31 27", "#a5f1ff", 3.6)
    return disc(0, 0, 41, "blue") + grid + embossed(ring(0, 0, 41, "steel", 7))


def award():
    handles = mirrored(line("M-24 -31 H-40 Q-42 -4 -16 1", "#e0951f", 7))
    cup = shape("M-28 -42 H28 Q30 4 6 13 V25 L17 32 H-17 L-6 25 V13 Q-30 4 -28 -42Z", "gold")
    base = shape(chamfered(-26, 31, 52, 14, 3), "steel")
    return embossed(handles) + embossed(cup, base) + shape(star(0, -19, 5, 14, 6), "#9a5510")


def broadcast():
    mast = shape("M0 -14 L22 45 H11 L0 32 L-11 45 H-22Z M0 10 L-5 23 H5Z", "steel")
    waves = mirrored(line("M-17 -31 Q-27 -17 -17 -3 M-32 -41 Q-51 -17 -32 7", CYAN, 7, stroke_linecap="round"))
    return embossed(mast, waves) + embossed(disc(0, -17, 10, "ember"))


def link():
    def loop(x, colour):
        return element("rect", x=x, y=-16, width=54, height=32, rx=16, fill="none", stroke=colour, stroke_width=10)

    return placed(embossed(loop(-46, "steel")) + embossed(loop(-8, "cyan")), turn=-45)


def network():
    spokes = radial(line("M0 0 V-33", "#9db4c4", 5), 5)
    return placed(embossed(spokes) + embossed(radial(disc(0, -35, 11, "cyan"), 5), disc(0, 0, 15, "steel")), y=3)


def chat():
    back = shape("M-6 -12 H40 L46 -6 V24 L40 30 H36 V43 L21 30 H0 L-6 24Z", "cyan")
    front = shape("M-39 -40 H19 L26 -33 V2 L19 9 H-14 L-33 25 V9 H-39 L-46 2 V-33Z", "steel")
    return embossed(back) + embossed(front) + "".join(disc(x, -15, 5.5, "#0a3555") for x in (-27, -10, 7))


def camera():
    reels = "".join(ring(x, -25, 11, "steel", 10) for x in (-27, 7))
    body = shape(chamfered(-44, -7, 64, 46, 6), "steel") + shape("M22 9 L46 -4 V36 L22 23Z", "ember")
    return embossed(reels) + embossed(body) + disc(-12, 16, 10, "red")


def rocket():
    flame = glowing(shape("M-10 28 Q-10 46 0 60 Q10 46 10 28Z", "ember"))
    fins = mirrored(shape("M-14 0 L-30 20 V38 L-11 26Z", "red"))
    hull = shape("M0 -56 Q28 -24 13 28 H-13 Q-28 -24 0 -56Z", "steel")
    window = disc(0, -15, 8, "cyan", stroke="#0a3555", stroke_width=3.5)
    return placed(flame + embossed(fins) + embossed(hull) + window, turn=40)


def beetle():
    legs = mirrored(line("M-20 -4 L-36 -12 L-40 -25 M-22 11 H-44 M-20 25 L-35 32 L-38 44 M-7 -30 L-17 -44",
                         "#c9d9e4", 6, stroke_linecap="round", stroke_linejoin="round"))
    shell = mirrored(shape("M-1.5 -12 H-22 Q-36 34 -1.5 43Z", "ember"))
    return legs + embossed(shape("M-17 -15 Q-17 -36 0 -36 Q17 -36 17 -15Z", "steel"), shell)


def wrench():
    tool = shape("M-8 -54 V-34 H8 V-54 A22 22 0 0 1 8 -12 V44 A8 8 0 0 1 -8 44 V-12 A22 22 0 0 1 -8 -54Z", "gold")
    return placed(embossed(tool), turn=45)


def workshop():
    return placed(settings(), -6, -4, 0.92) + placed(wrench(), 8, 8, 0.85)


def waste_bin():
    lid = shape("M-38 -32 H-15 V-44 H15 V-32 H38 V-20 H-38Z M-7 -38 H7 V-32 H-7Z", "steel")
    body = shape("M-31 -15 H31 L25 45 H-25Z", "red")
    return embossed(lid, body) + line("M-14 -4 L-12 34 M0 -4 V34 M14 -4 L12 34", "#4d0a0a", 6)
