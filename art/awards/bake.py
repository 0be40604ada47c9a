"""Bakes the award atlas and the founder badge."""

from functools import partial

from PIL import Image

import medals
import trophies
from kit import output, parts, scene
from ornaments import BLUE, BRONZE, GOLD, NAVY, RED, SILVER

FOLDER = "pokale-auszeichnungen"
ATLAS_SIZE, SCALE = (1536, 1024), 1.5
ART_WIDTH = 128  # Neighbouring cells overlap; art this wide stays out of them.

TROPHIES = (partial(trophies.placing_cup, GOLD, "1", RED), partial(trophies.placing_cup, SILVER, "2", BLUE),
            partial(trophies.placing_cup, BRONZE, "3", NAVY), trophies.yearly_cup, trophies.tournament,
            trophies.didurizi, trophies.vudedu, trophies.season)
MEDALS = (*(partial(medals.duellist, rank) for rank in range(5)), medals.win_streak, medals.undefeated,
          medals.tactician, medals.giant_killer, medals.veteran)
BADGES = (medals.alliance_champion, medals.alliance_veteran, medals.team_player, medals.diplomat, medals.researcher,
          medals.logistician, medals.strategist, medals.explorer, medals.legacy)

STANDING, LYING = ((0, 0, -1.7), (0, 0, 0)), ((0, 0, 0), (90, 0, 0))

# (models, how they are set up, top, height, centres)
ROWS = (
    (TROPHIES, STANDING, 109, 225, (105, 295, 445, 625, 815, 1020, 1225, 1430)),
    (MEDALS, LYING, 429, 190, (85, 220, 365, 510, 655, 815, 965, 1135, 1285, 1445)),
    (BADGES, LYING, 734, 175, (105, 275, 435, 600, 750, 910, 1070, 1230, 1410)),
)


def light_showcase():
    """Soft boxes for the metal to mirror."""
    scene.sky("#c8d4ea", 0.3)
    scene.sun(-42, 30, 4.6, "#fff6e6", softness=40)
    scene.sun(70, 5, 2.4, "#cfe6ff", softness=35)
    scene.sun(-8, -8, 0.5, softness=50)


def photograph(model, setup, size):
    """The model, centred on a transparent picture and as large as fits."""
    scene.reset(bounces=1)
    light_showcase()
    scene.ortho_camera(3.0, elevation=9)
    with parts.placed(*setup):
        model()
    shot = output.render((round(1.5 * size[0]), round(2.2 * size[0])), samples=64, transparent=True, oversample=1)
    shot = shot.crop(shot.getchannel("A").getbbox())
    shot.thumbnail(size, Image.LANCZOS)
    picture = Image.new("RGBA", size)
    picture.paste(shot, ((size[0] - shot.width) // 2, (size[1] - shot.height) // 2))
    return picture


def pixels(*reference):
    return tuple(round(value * SCALE) for value in reference)


def atlas():
    sheet = Image.new("RGBA", pixels(*ATLAS_SIZE))
    for models, setup, top, height, centres in ROWS:
        for model, centre in zip(models, centres, strict=True):
            picture = photograph(model, setup, pixels(ART_WIDTH, height - 6))
            sheet.paste(picture, pixels(centre - ART_WIDTH / 2, top + 3))
    return sheet


if output.wanted("atlas"):
    output.save(atlas(), f"{FOLDER}/Zentara-Pokale-Auszeichnungen")
if output.wanted("founder-badge"):
    output.save(photograph(medals.founder, LYING, (250, 300)), f"{FOLDER}/founder-badge")
