"""Plates painted over a backdrop in the style of the window chrome, in design pixels."""

import chrome
from vector import CYAN, chamfered, four_corners, placed, shape


def panel(x, y, width, height, content="", accent=CYAN, fill="navy", opacity=1.0):
    """A framed plate; `content` is drawn about its centre."""
    shadow = shape(chamfered(-1, 0, width + 4, height + 4, 8), "#000", opacity=0.4)
    body = shape(chamfered(0, 0, width, height, 6), fill, opacity=opacity)
    frame = chrome.window_rim(width, height, 6, accent) + four_corners(chrome.window_corner(16), width, height)
    return placed(shadow + body + frame + placed(content, width / 2, height / 2), x, y)


def key(x, y, width, height, content="", accent=CYAN):
    """A plate too small for armoured corners; `content` is drawn about its centre."""
    body = shape(chamfered(0, 0, width, height, 5), "navy")
    rim = chrome.bands(width, height, 5, [(0, 0.7, "#02090f"), (0.7, 0.6, "#7fa3ba"), (1.3, 1.1, "#223b4f"),
                                          (2.4, 0.8, accent)])
    return placed(body + rim + placed(content, width / 2, height / 2), x, y)
