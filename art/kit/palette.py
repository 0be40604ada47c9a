"""The game's colours, as sRGB hex texts."""

BACKGROUND = "#080E18"
CYAN = "#2DE1FF"
ORANGE = "#FF8D37"
MENU_TEXT = "#FFEEBC"
MENU_YELLOW = "#FFCA48"
MENU_RED = "#FF5C40"

# Armour is a cool grey and under-structure a warm one: army recolouring tells them apart by that.
ALLIANCE_ARMOUR = "#D6E0EE"
ALLIANCE_CHASSIS = "#8E877E"
ALLIANCE_FRAME = "#4C4742"
ALLIANCE_PANEL = "#1668E8"
DIDURIZI_ARMOUR = "#626B7C"
DIDURIZI_CHASSIS = "#5E5752"
DIDURIZI_FRAME = "#38312D"
DIDURIZI_PANEL = "#D21A1C"


def linear(colour):
    """The linear RGBA that Blender wants for an sRGB hex text."""
    channels = (int(colour[start:start + 2], 16) / 255 for start in (1, 3, 5))
    return (*(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels), 1.0)
