"""Materials and markings that obstacles and supplies share."""

from kit import materials, palette
from kit.parts import ORIGIN, box, facade, placed


def steel():
    return materials.paint("#9AA4B0", wear=0.7, metallic=0.35, plates=0.7)


def iron():
    return materials.paint("#3C4048", wear=0.8, metallic=0.3)


def enamel(colour, plates=0.8):
    return materials.paint(colour, wear=0.6, plates=plates)


def cyan_lamp():
    return materials.lamp("#00B4FF", "#7DFAFF")


def orange_lamp():
    return materials.lamp("#FF6A10", "#FFD060")


def hazard_band(width, height, at, turn=ORIGIN):
    """Yellow and black stripes on a strip that faces -Y."""
    stripes = max(2, round(width / height / 1.5))
    pitch, black = width / stripes, materials.matte("#1C1C20")
    with placed(at, turn):
        box((width, 0.04, height), ORIGIN, materials.paint(palette.MENU_YELLOW, wear=0.7))
        for index in range(stripes):
            left = index * pitch - width / 2
            outline = ((0, -0.5), (0.5, -0.5), (1, 0.5), (0.5, 0.5))
            facade([(left + x * pitch, z * height) for x, z in outline], -0.026, 0, black, bevel=0)
