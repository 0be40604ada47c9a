"""The title, and the controls that exist only in the menu pictures. Coordinates are design pixels."""

import glyphs
from scenery.panels import key, panel
from vector import (CREAM, CYAN, INK, ORANGE, caption, disc, element, embossed, glowing, group, line, mirrored,
                    placed, polygon, ring, shape)

UPRIGHT_WIDTH, HEIGHT = 470.7, 720
PALE, YELLOW, RED, GREEN = "#8fb6cc", "#ffca48", "#ff5c40", "#48e08c"

# Each letter's advance and outline, 60 high.
LETTERS = {
    "Z": (69, [(6, 0), (62, 0), (62, 13), (23, 47), (62, 47), (54, 60), (0, 60), (0, 47), (39, 13), (-2, 13)]),
    "E": (63, [(0, 0), (56, 0), (48, 13), (15, 13), (15, 23.5), (46, 23.5), (39, 36), (15, 36), (15, 47), (56, 47),
               (48, 60), (0, 60)]),
    "N": (67, [(0, 0), (14, 0), (45, 35), (45, 0), (60, 0), (60, 60), (46, 60), (15, 25), (15, 60), (0, 60)]),
    "T": (53, [(0, 0), (64, 0), (57, 13), (38.5, 13), (38.5, 60), (23.5, 60), (23.5, 13), (0, 13)]),
    "A": (77, [(28, 0), (42, 0), (70, 60), (53, 60), (35, 19), (17, 60), (0, 60)]),
    "R": (68, [(0, 0), (48, 0), (60, 12), (60, 28), (49, 39), (63, 60), (45, 60), (24, 28), (41, 28), (45, 24),
               (45, 17), (41, 13), (15, 13), (15, 60), (0, 60)]),
}
CHROME = ((0, "#ffffff"), (0.46, "#cfe3f2"), (0.52, "#6f8ba3"), (0.8, "#c3d6e4"), (1, "#fff3dc"))


def title():
    """The game's name, centred on the origin."""
    stops = "".join(element("stop", offset=offset, stop_color=colour) for offset, colour in CHROME)
    edges, faces, x, lamps = "", "", 0, ["cyan", "ember"]
    for letter in "ZENTARA":
        advance, points = LETTERS[letter]
        outline = polygon(points)
        depth = "".join(placed(shape(outline, "#16283a", stroke="#16283a", stroke_width=2), y=y) for y in range(1, 5))
        edges += placed(placed(line(outline, INK, 9, stroke_linejoin="round", opacity=0.75), y=2.5) + depth, x)
        face = embossed(shape(outline, "url(#chrome)", stroke="#eaf6ff", stroke_width=0.6))
        if letter == "A":
            face += glowing(shape(polygon([(35, 39), (44, 60), (26, 60)]), lamps.pop(0)))
        faces += placed(face, x)
        x += advance
    return element("linearGradient", stops, id="chrome", x2=0, y2=1) + placed(edges + faces, 4 - x / 2, -30)


def _block(x, y, width, height, fill):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill)


def _german_flag():
    colours = ("#16161a", "#dd1c1c", "#ffce1c")
    return "".join(_block(0, 12 * band, 54, 12.2, colour) for band, colour in enumerate(colours))


def _british_flag():
    saltire, cross = "M0 0 L54 36 M54 0 L0 36", "M27 0 V36 M0 18 H54"
    return (_block(0, 0, 54, 36, "#14307e") + line(saltire, "#fff", 7) + line(saltire, "#d21a30", 2.4)
            + line(cross, "#fff", 12) + line(cross, "#d21a30", 7))


def _flag(design, scale=1):
    cloth = element("svg", design + shape("M0 0 H54 V9 Q27 19 0 15Z", "#fff", opacity=0.12), width=54, height=36)
    return placed(placed(cloth + line("M0 0 H54 V36 H0Z", INK, 1), -27, -18), scale=scale)


def _help_icon():
    return (disc(0, 0, 17.5, INK) + disc(0, 0, 16, "blue") + ring(0, 0, 16, "steel", 1.8)
            + glowing(ring(0, 0, 13.5, CYAN, 0.8)) + caption("?", 0, 8, 23, CREAM, "middle"))


def landscape():
    """The game copies the flags 64 to the right and covers them with a copy of the dock's left end,
    so the dock must look the same all along its width."""
    dock = panel(-30, 508, 454, 240, fill="#061524")
    flags = key(187, 537, 68, 54, _flag(_german_flag())) + key(259, 537, 68, 54, _flag(_british_flag()))
    return placed(title(), 636, 60, 1.04) + dock + flags + placed(_help_icon(), 1229, 667)


def _area(top, left, width, height):
    """A rectangle of the upright menu, from percent."""
    return left * UPRIGHT_WIDTH / 100, top * HEIGHT / 100, width * UPRIGHT_WIDTH / 100, height * HEIGHT / 100


def _bilingual(english, german, size, colour=CREAM):
    """One picture serves both languages."""
    if english == german:
        return caption(english, 0, 0.36 * size, size, colour, "middle")
    return caption(english, 0, 0.02 * size, size, colour, "middle") + caption(german, 0, 0.8 * size, 0.72 * size,
                                                                               PALE, "middle")


# (area in percent, English, German, text size, accent). The smallest keys are a little wider than their hotspots.
UPRIGHT_KEYS = (
    ((40.3, 4.45, 18.25, 4.1), "EASY", "LEICHT", 12, GREEN),
    ((44.85, 4.45, 18.25, 4.1), "MEDIUM", "MITTEL", 12, YELLOW),
    ((49.4, 4.45, 18.25, 4.1), "HARD", "SCHWER", 12, RED),
    ((67.25, 29, 33, 5.1), "ARENA FIGHT: ON", "ARENA FIGHT: AN", 14, YELLOW),
    ((67.25, 62.5, 10, 5.1), "OFF", "AUS", 14, RED),
    ((72.4, 33.2, 11.4, 4.2), "SLOW", "LANGSAM", 11.5, CYAN),
    ((72.4, 46.3, 12, 4.2), "MED", "MITTEL", 11.5, CYAN),
    ((72.4, 59.7, 11, 4.2), "FAST", "SCHNELL", 11.5, CYAN),
    ((77, 40, 13.8, 5.5), "STANDARD", "STANDARD", 10.5, CYAN),
    ((77, 54.1, 16.5, 5.5), "RANDOM", "ZUFALL", 13, CYAN),
)


def upright():
    console = panel(111, 400, 259, 236, opacity=0.94)
    keys = "".join(key(*_area(*area), _bilingual(english, german, size), accent)
                   for area, english, german, size, accent in UPRIGHT_KEYS)
    labels = placed(_bilingual("SPEED", "TEMPO", 10), 138, 536) + placed(_bilingual("MAP", "KARTE", 12), 152, 574)
    swords = mirrored(placed(glyphs.swords(), 98, 0, 0.32))
    match = panel(*_area(50.8, 23, 56.2, 7.9), swords + _bilingual("TRAINING", "TRAINING", 24))
    start = panel(*_area(85.1, 23, 56.2, 7.6), _bilingual("START GAME", "SPIEL STARTEN", 21, YELLOW), ORANGE, "maroon")
    flags = (key(*_area(91.8, 3, 10.5, 6), _flag(_german_flag(), 0.7))
             + key(*_area(91.8, 13.7, 10.5, 6), _flag(_british_flag(), 0.7)))
    heading = placed(title(), UPRIGHT_WIDTH / 2, 58, 0.88)
    return group(heading, console, keys, labels, match, start, flags, placed(_help_icon(), 433, 662))
