"""Icon strips, the announcement icons with their name table, and the link pictures of the menu."""

import json

from PIL import Image

import glyphs
from chrome import bands, inset_outline
from vector import (CREAM, CYAN, INK, ORANGE, RESOURCES, caption, four_corners, glowing, line, outlined, placed,
                    rasterise, save, shape)

ANNOUNCEMENT_ICONS = {
    "shield": glyphs.shield, "community": glyphs.community, "location": glyphs.location,
    "commander": glyphs.commander, "profile": glyphs.profile, "settings": glyphs.settings,
    "tasks": glyphs.tasks, "mail": glyphs.mail, "play": glyphs.play, "global": glyphs.globe,
    "award": glyphs.award, "battle": glyphs.swords, "broadcast": glyphs.broadcast, "link": glyphs.link,
    "network": glyphs.network,
}
ANNOUNCEMENT_CELL = 152
ANNOUNCEMENT_COLUMNS = 5
GLYPH_SPAN = 104


def icon(glyph, width, height):
    """A glyph as high as the picture, centred; sizes are in pixels."""
    span = GLYPH_SPAN * width / height
    return rasterise(placed(outlined(glyph), span / 2, GLYPH_SPAN / 2), span, GLYPH_SPAN, height / GLYPH_SPAN)


def vertical_strip(cells, width, height):
    strip = Image.new("RGBA", (width, height * len(cells)))
    for row, glyph in enumerate(cells):
        strip.paste(icon(glyph, width, height), (0, row * height))
    return strip


def bake_announcement_icons():
    size = ANNOUNCEMENT_CELL
    rows = len(ANNOUNCEMENT_ICONS) // ANNOUNCEMENT_COLUMNS
    sheet = Image.new("RGBA", (size * ANNOUNCEMENT_COLUMNS, size * rows))
    sprites = []
    for index, (name, glyph) in enumerate(ANNOUNCEMENT_ICONS.items()):
        row, column = divmod(index, ANNOUNCEMENT_COLUMNS)
        sheet.paste(icon(glyph(), size, size), (column * size, row * size))
        sprites.append({"Name": name, "X": column * size, "Y": row * size, "Width": size, "Height": size})
    save(sheet, "UI/iconset-server-messages")
    table = json.dumps({"Sprites": sprites}, indent=2)
    (RESOURCES / "UI/iconset-server-messages.sprites.json").write_text(table + "\n")


def link_picture(width, height, accent, glyph, glyph_size, lines):
    """A plate with a glyph on the left and `lines` of (text, size, colour) beside it."""
    plate = shape(inset_outline(width, height, 1, 9), "navy")
    plate += bands(width, height, 9, [(0, 1, INK), (1, 0.7, "#7fa3ba"), (1.7, 1.3, "#29475d"), (3, 0.8, accent + "88")])
    plate += four_corners(glowing(line("M3.4 14 V10.4 L10.4 3.4 H16", accent, 1.2)), width, height)
    glyph_x = 8 + glyph_size / 2 if lines else width / 2
    content = placed(outlined(glyph), glyph_x, height / 2, glyph_size / 100)
    text_x = (glyph_x + glyph_size / 2 + width - 5) / 2
    baseline = (height - sum(size * 1.15 for _, size, _ in lines)) / 2 - 3
    for text, size, colour in lines:
        baseline += size * 1.15
        content += caption(text, text_x, baseline, size, colour, "middle")
    return rasterise(plate + content, width, height, 2)


def bake_links():
    links = {
        "zentara-development": (247, 82, ORANGE, glyphs.workshop(), 60,
                                [("ZENTARA", 28, "gold"), ("DEVELOPMENT", 20, CREAM)]),
        "kickstarter-justlaunched": (122, 68, "#48e08c", glyphs.rocket(), 40,
                                     [("CROWD", 15, CREAM), ("FUNDING", 14, "#7df0b0")]),
        "discord-link": (122, 58, CYAN, glyphs.chat(), 38, [("CHAT", 17, CREAM), ("SERVER", 15, CYAN)]),
        "youtube-logo": (122, 58, ORANGE, glyphs.camera(), 36, [("VIDEOS", 17, CREAM)]),
        "zentara-social": (58, 58, CYAN, glyphs.globe(), 42, []),
        "report-a-bug": (166, 54, ORANGE, glyphs.beetle(), 36, [("BUG-REPORT", 17, CREAM)]),
    }
    for name, description in links.items():
        save(link_picture(*description), f"UI/{name}")


def bake():
    save(vertical_strip([glyphs.swords(), glyphs.castle(), glyphs.speaker()], 88, 52), "UI/board-action-icons")
    stats = [glyphs.heart(), placed(glyphs.sword(), turn=45), glyphs.shield(), glyphs.boot()]
    save(vertical_strip(stats, 44, 42), "UI/board-stat-icons")
    save(icon(glyphs.waste_bin(), 56, 52), "UI/delete-account")
    bake_announcement_icons()
    bake_links()
