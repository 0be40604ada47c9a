"""Window frames, the button plate and the panel handle, in design pixels.

Whatever is stretched as a nine-slice keeps its ornament inside the corners and runs evenly along the edges.
"""

from vector import (CYAN, INK, ORANGE, chamfered, disc, four_corners, glowing, group, line, mirrored, placed,
                    polygon, rasterise, save, shape)

PLATE_FILL = "#061a2b"
PLATE_MARGIN = 4
EDGE_LIGHT = "#9fbdd0"


def inset_outline(width, height, inset, corner):
    """A cut-corner outline that runs parallel to the outermost one."""
    return chamfered(inset, inset, width - 2 * inset, height - 2 * inset, max(corner - 0.586 * inset, 1))


def bands(width, height, corner, layers):
    """Concentric lines, each given as (inset, thickness, colour)."""
    return "".join(line(inset_outline(width, height, inset + thickness / 2, corner), colour, thickness)
                   for inset, thickness, colour in layers)


def armour(points):
    return shape(polygon(points), "iron", stroke=EDGE_LIGHT, stroke_width=0.45)


def button_plate():
    width, height, corner = 96, 64 - 2 * PLATE_MARGIN, 7.5
    body = shape(inset_outline(width, height, 0, corner), PLATE_FILL)
    rim = bands(width, height, corner, [(0, 0.8, INK), (0.8, 0.7, "#7fa3ba"), (1.5, 1.5, "#29475d"),
                                        (3, 0.7, INK), (3.7, 0.9, "#1c8cc0"), (4.6, 1, "#0b3653"),
                                        (5.6, 1.2, "#08263d")])
    bracket = armour([(0.6, 7.6), (7.6, 0.6), (12.8, 0.6), (10.4, 3.3), (8.4, 3.3), (3.9, 7.6)])
    lamp = glowing(line("M5.6 7.6 L9 4.2 H12", "#9df3ff", 1))
    side_lamp = line(f"M2.3 7.9 V{height - 7.9}", "#e08a2c", 1.1)
    plate = body + rim + mirrored(side_lamp, width / 2) + four_corners(bracket + lamp, width, height)
    return rasterise(placed(plate, y=PLATE_MARGIN), width, 64, 2)


def window_rim(width, height, corner, accent):
    return bands(width, height, corner, [(0, 0.8, INK), (0.8, 0.7, "#7fa3ba"), (1.5, 2.4, "#223b4f"),
                                         (3.9, 0.8, INK), (4.7, 1, accent), (5.7, 1.2, accent + "44"),
                                         (6.9, 1.6, accent + "16")])


def window_corner(size):
    """An armoured corner piece that fills a slice of `size` pixels."""
    end = size - 0.8
    plate = armour([(0.5, 6), (6, 0.5), (end, 0.5), (end - 3.6, 4.6), (9, 4.6),
                    (4.6, 9), (4.6, end - 3.6), (0.5, end)])
    inner_light = glowing(line(f"M5.6 {end - 3} V9.6 L9.6 5.6 H{end - 3}", "#a8f4ff", 1.1))
    marker = glowing(line("M3.4 6.6 L6.6 3.4", ORANGE, 1.5))
    rivets = disc(end - 4.6, 2.5, 0.7, INK) + disc(2.5, end - 4.6, 0.7, INK)
    return plate + inner_light + marker + rivets


def window_frame(slice_size, slice_share, margin_x, margin_y, accent):
    """A frame whose corners take `slice_share` of its area, inside margins given as shares of the picture."""
    side = slice_size / slice_share
    width, height = side / (1 - 2 * margin_x), side / (1 - 2 * margin_y)
    frame = window_rim(side, side, 6, accent) + four_corners(window_corner(slice_size), side, side)
    return rasterise(placed(frame, width * margin_x, height * margin_y), width, height, 3)


def officer_card():
    width, height = 164, 350
    body = shape(inset_outline(width, height, 1, 7), "navy")
    hatching = "".join(line(f"M8 {y} H156", CYAN, 0.5, opacity=0.05) for y in range(12, 340, 4))
    portrait_well = shape(chamfered(17, 35, 130, 224, 4), "#010a11", stroke="#476a82", stroke_width=1.2)
    name_well = shape(chamfered(10, 273, 144, 46, 6), "#020d17", stroke="#1c6b96", stroke_width=1)
    wing = armour([(36, 14), (68, 14), (74, 20), (68, 26), (48, 26)])
    vents = "".join(line(f"M{x} 329 l5 7", "#476a82", 2) for x in range(30, 66, 6))
    side_clamp = armour([(5, 112), (13, 120), (13, 174), (5, 182)]) + glowing(line("M9 128 V166", CYAN, 1.3))
    jewel = glowing(shape("M82 13 l6 7 l-6 7 l-6 -7Z", "cyan"), line("M70 332.5 H94", ORANGE, 2))
    card = group(body, hatching, window_rim(width, height, 6, "#1c8cc0"), portrait_well, name_well,
                 mirrored(wing + vents + side_clamp, width / 2), jewel,
                 four_corners(window_corner(22), width, height))
    return rasterise(card, width, height, 2)


def panel_handle():
    body = shape(chamfered(1, 1, 28, 116, 9), "iron", stroke=INK, stroke_width=1.5)
    edge = line(chamfered(2.2, 2.2, 25.6, 113.6, 8.4), EDGE_LIGHT, 0.7)
    well = shape(chamfered(5, 32, 20, 54, 5), PLATE_FILL, stroke="#1c8cc0", stroke_width=1)
    grips = "".join(line(f"M9 {y} H21", INK, 2) + line(f"M9 {y + 1.3} H21", EDGE_LIGHT, 0.6)
                    for y in (15, 20, 25, 92, 97, 102))
    lamps = glowing(line("M11 8 H19 M11 110 H19", ORANGE, 1.6))
    arrow = glowing(shape("M9.5 46 L22 59 L9.5 72 L12.5 59Z", "cyan"))
    return rasterise(body + edge + well + grips + lamps + arrow, 30, 118, 2)


def bake():
    save(button_plate(), "UI/player-vs-player-button")
    save(window_frame(16, 0.13, 0.03, 0.055, "#1c8cc0"), "UI/signal-frame-popup")
    save(window_frame(22, 0.095, 0.015, 0.015, "#1c8cc0"), "UI/signal-frame-panel")
    save(window_frame(16, 0.13, 0.03, 0.055, "#d99a35"), "UI/signal-frame-popup-roster")
    save(officer_card(), "UI/officer-overview-frame")
    save(panel_handle(), "UI/tactical-map-panel-handle")
