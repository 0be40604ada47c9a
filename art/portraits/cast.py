"""Who is portrayed: the twelve characters of the story, and the commanders that players choose from."""

import itertools
import random
from dataclasses import dataclass, replace

from kit import palette

GOLD, SILVER = "#D9A441", "#AEB8C4"
PALE, FAIR, TAN, OLIVE, BROWN, DARK = "#DDBFB0", "#D6A78C", "#BE8865", "#A8794F", "#855636", "#6B442E"
BLACK, CHESTNUT, AUBURN, BLOND, GREY, WHITE = "#1D1917", "#4A2E1C", "#8A3418", "#B8955A", "#85858A", "#D5D8DE"


@dataclass(frozen=True)
class Livery:
    armour: str
    panel: str
    light: str
    trim: str
    cloth: str
    sky: str
    angular: bool = False


ALLIANCE = Livery("#C9D3E0", "#1659C4", palette.CYAN, SILVER, "#1B2A44", "#1470B8")
DIDURIZI = Livery("#3C404A", "#A81518", "#FF7A24", "#8D8580", "#1C1A1E", "#B02A16", angular=True)
VANGUARD = Livery("#24262E", "#D9A441", "#FFD66B", GOLD, "#191726", "#A9741C")


@dataclass(frozen=True)
class Look:
    name: str
    livery: Livery
    female: bool
    outfit: str
    gear: tuple = ()
    skin: str = FAIR
    hair: str = None
    hair_colour: str = BLACK
    beard: str = None
    eyes: str = "#5A3A1E"
    jaw: float = 1.0
    nose: float = 1.0
    scowl: float = 0.5
    turn: float = 18


STORY_SHEETS = {
    "commander-male-concepts": [
        Look("Darius Kane", replace(ALLIANCE, trim=GOLD), False, "heavy", ("scar",), DARK, "crop", GREY, "full",
             jaw=1.1),
        Look("Marcus Rhen", replace(ALLIANCE, sky="#2A8FD0"), False, "pilot", ("open_helmet", "half_visor", "antenna"),
             FAIR, None, CHESTNUT, "stubble", scowl=0, turn=-20),
        Look("Jarek Tal", replace(ALLIANCE, armour="#8D9BAA", sky="#1A5F8A"), False, "heavy", ("goggles", "headset"),
             TAN, "crop", AUBURN, "full", "#4C7A52", jaw=1.12, nose=1.1, scowl=0.9),
    ],
    "commander-female-concepts": [
        Look("Elara Voss", replace(ALLIANCE, trim=GOLD), True, "mantle", (), FAIR, "bob", AUBURN, eyes="#3F8A78"),
        Look("Lyra Sen", replace(ALLIANCE, sky="#1596A8"), True, "light", ("eye_shield", "headset"), OLIVE, "bun",
             BLACK, scowl=0, turn=-20),
        Look("Talia Rourke", replace(ALLIANCE, armour="#76879A", panel="#173F6E", sky="#2A5A9C"), True, "light",
             ("eye_implant", "warpaint"), PALE, "ponytail", BLOND, eyes="#4A86B8", scowl=0.8),
    ],
    "enemy-male-concepts": [
        Look("Cassian Veyr", replace(DIDURIZI, trim=GOLD), False, "mantle", ("circlet", "crown"), PALE, "swept", WHITE,
             "goatee", "#E08A1E", jaw=0.94, nose=1.1, scowl=1, turn=-16),
        Look("Kael Draven", replace(DIDURIZI, trim=GOLD, sky="#B8501A"), False, "uniform", ("peaked_cap", "scar"), TAN,
             "nape", BLACK, "goatee", "#6F7F8A", jaw=1.08, scowl=1.1),
        Look("Varek Thorne", DIDURIZI, False, "heavy", ("respirator", "filters", "eye_implant"), BROWN, jaw=1.12,
             scowl=1.4, turn=-20),
    ],
    "enemy-female-concepts": [
        Look("Nyx Var", replace(DIDURIZI, panel="#3A1430", sky="#7A2468"), True, "light", ("hood", "warpaint"), PALE,
             None, WHITE, eyes="#8FD8F0", scowl=0.8, turn=-14),
        Look("Selene Krynn", replace(DIDURIZI, trim=GOLD, sky="#C0481A"), True, "mantle", ("circlet",), BROWN, "long",
             WHITE, eyes="#D99A2B"),
        Look("Mara Vex", DIDURIZI, True, "pilot", ("eye_shield",), FAIR, "bob", "#4A0E18", scowl=1,
             turn=-20),
    ],
}

# The gear of each sheet's commanders in turn, and whether their hair shows.
HEADS = [
    (("headset",), True), (("closed_helmet", "wide_visor"), False), (("peaked_cap",), False),
    (("eye_shield",), True), (("closed_helmet", "cross_visor"), False), (("open_helmet", "half_visor"), False),
    (("scar",), True), (("closed_helmet", "slit_visor"), False), (("beret",), False), (("respirator",), True),
    (("closed_helmet", "optics"), False), (("goggles",), True), (("open_helmet", "warpaint"), False),
    (("eye_implant",), True), (("closed_helmet", "skull_mask"), False), (("hood", "respirator"), False),
    (("circlet", "warpaint"), True),
]
VANGUARD_HEADS = [
    (("closed_helmet", "cross_visor", "wings"), False), (("circlet", "crown"), True),
    (("closed_helmet", "slit_visor", "horns"), False), (("open_helmet", "half_visor", "wings"), False),
    (("peaked_cap", "eye_implant"), False), (("hood", "eye_shield"), False),
    (("closed_helmet", "skull_mask", "fin"), False), (("eye_shield", "headset"), True),
]
LIVERIES = {
    "vudedu": [ALLIANCE, replace(ALLIANCE, armour="#74869C", sky="#158FA0", trim=GOLD),
               replace(ALLIANCE, armour="#2B5AA6", panel="#C9D3E0", sky="#3A58B8"),
               replace(ALLIANCE, panel="#12808C", cloth="#B8C2CE", sky="#1B7F92", trim=GOLD)],
    "didurizi": [DIDURIZI, replace(DIDURIZI, armour="#8A1618", panel="#2A2B31", sky="#B8581A", trim=GOLD),
                 replace(DIDURIZI, armour="#26272D", light="#FF3B2A", sky="#8C1830", trim=GOLD),
                 replace(DIDURIZI, armour="#6B6660", panel="#B5470F", sky="#A03C14")],
    "vanguard": [VANGUARD, replace(VANGUARD, armour="#DCD8CC", panel="#4A2A94", light="#C9A2FF", sky="#6A3CB8"),
                 replace(VANGUARD, armour="#C8963A", panel="#22242C", light="#7DF5E0", sky="#1E8478")],
}


def _commander(name, livery, female, head, extra):
    chance = random.Random(name)
    gear, shows_hair = head
    if gear[0].endswith("helmet") and extra:
        gear += (extra,)
    styles = ("bob", "bun", "ponytail", "long") if female else ("crop", "swept", "mohawk", "crop", "swept")
    hair = chance.choice(styles) if shows_hair else None
    if gear[0] in ("peaked_cap", "beret"):
        hair = "tucked" if female else "nape"
        outfit = "uniform"
    else:
        outfit = chance.choice(("heavy", "heavy", "light", "pilot", "mantle") + ("uniform",) * shows_hair)
    return Look(name, livery, female, outfit, gear,
                skin=chance.choice((PALE, FAIR, FAIR, TAN, OLIVE, BROWN, DARK)),
                hair=hair,
                hair_colour=chance.choice((BLACK, BLACK, CHESTNUT, AUBURN, BLOND, GREY, WHITE)),
                beard=None if female else chance.choice((None, "stubble", "goatee", "full")),
                eyes=chance.choice(("#5A3A1E", "#4A86B8", "#4C7A52", "#8A6A2A")),
                jaw=chance.uniform(0.95, 1.1), nose=chance.uniform(0.9, 1.12),
                scowl=chance.uniform(0, 0.8) + 0.5 * livery.angular,
                turn=chance.choice((-1, 1)) * chance.uniform(10, 24))


def commanders(faction, count):
    """A faction's commanders in the order of their numbers, men and women in turn."""
    if faction == "vanguard":
        heads, extras = itertools.cycle(VANGUARD_HEADS), itertools.repeat(None)
    elif faction == "didurizi":
        heads = itertools.cycle(HEADS[::-1])
        extras = itertools.cycle(("horns", "filters", "fin", "horns", "antenna"))
    else:
        heads, extras = itertools.cycle(HEADS), itertools.cycle(("antenna", "wings", "lamp", "fin", None))
    liveries = itertools.cycle(LIVERIES[faction])
    return [_commander(f"{faction}-{number}", next(liveries), number % 2 == 0, next(heads), next(extras))
            for number in range(1, count + 1)]
