"""The frame that all arenas share: sockets for the names and meters, and the pause and retreat buttons."""

import glyphs
from scenery.panels import key, panel
from vector import (CREAM, CYAN, ORANGE, caption, chamfered, embossed, glowing, group, line, mirrored, placed,
                    polygon, shape)

CANVAS_WIDTH = 1280
PAUSE, RETREAT = (22, 620, 210, 70), (1048, 620, 210, 70)


def _rounds():
    round_ = shape("M-10 40 V-14 Q-10 -34 0 -44 Q10 -34 10 -14 V40Z", "gold")
    return embossed(*(placed(round_, x) for x in (-27, 0, 27)))


def _chevrons(fill):
    chevron = shape(polygon([(-22, -36), (0, -36), (26, 0), (0, 36), (-22, 36), (4, 0)]), fill)
    return embossed(placed(chevron, -18), placed(chevron, 18))


def _meter_socket(top, height, icon, accent):
    rule = mirrored(line(f"M38 {top - 18} H72 L77 {top - 13}", accent, 1, opacity=0.55), 98)
    return rule + placed(icon, 98, top - 20, 0.27) + key(36, top - 4, 178, height + 8, accent=accent)


def _console(accent):
    """The left console. It stays clear of the field, but for the name and the meters that the game draws there."""
    vents = "".join(line(f"M{x} 456 l8 -11", accent, 3, opacity=0.45) for x in range(54, 140, 9))
    sockets = (_meter_socket(212, 36, glyphs.heart(), accent) + _meter_socket(318, 34, _rounds(), accent)
               + _meter_socket(396, 30, _chevrons("cyan"), accent))
    name_socket = key(20, 117, 210, 53, accent=accent)
    return panel(10, 140, 176, 334, accent=accent, opacity=0.95) + vents + sockets + name_socket


def _button(area, icon, accent, fill):
    trim = mirrored("".join(line(f"M{x} 9 l9 -18", accent, 3.5, opacity=0.5) for x in (-88, -79, -70)))
    return panel(*area, trim + icon, accent, fill)


def _pause_icon():
    return placed(embossed(mirrored(shape(chamfered(9, -38, 26, 76, 5), "steel"))), scale=0.5)


def _retreat_icon():
    pole = shape(chamfered(-34, -44, 8, 88, 2), "gold")
    flag = shape("M-24 -38 Q-6 -48 12 -37 T48 -38 V8 Q30 19 12 8 T-24 8Z", "steel")
    return placed(embossed(pole, flag), 19, scale=0.48) + placed(_chevrons("ember"), -24, scale=0.38, turn=180)


def _crest():
    wing = shape(polygon([(0, -2), (230, -2), (214, 14), (132, 14), (104, 44), (0, 44)]), "navy")
    edge = "M230 -2 L214 14 H132 L104 44 H0"
    body = mirrored(wing + line(edge, "#02090f", 6) + line(edge, "#7fa3ba", 3.6) + line(edge, "#29475d", 2.2))
    lamp = "M206 8 H129 L101 38 H70"
    lamps = glowing(line(lamp, ORANGE, 1.6)) + group(glowing(line(lamp, CYAN, 1.6)), transform="scale(-1 1)")
    name = caption("ARENA", 3, 29, 24, CREAM, "middle", 7)
    return placed(body + lamps + name + mirrored(placed(glyphs.swords(), 82, 19, 0.24)), CANVAS_WIDTH / 2)


def frame():
    right_console = group(_console(ORANGE), transform=f"translate({CANVAS_WIDTH} 0) scale(-1 1)")
    buttons = _button(PAUSE, _pause_icon(), CYAN, "navy") + _button(RETREAT, _retreat_icon(), ORANGE, "maroon")
    return _crest() + _console(CYAN) + right_console + buttons
