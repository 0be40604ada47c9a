"""Bakes the story's portrait sheets and the commanders' portrait sheets."""

from collections import namedtuple

import numpy as np
from PIL import Image

import attire
import backdrop
import cast
import face
import hair
import headgear
from kit import materials, output, palette, parts, scene

Framing = namedtuple("Framing", "size view_width samples")
STORY = Framing((456, 768), view_width=33, samples=16)
COMMANDER = Framing((432, 542), view_width=37, samples=12)
COMMANDER_COLUMNS, COMMANDERS_A_SHEET = 5, 10
COMMANDER_COUNTS = {"vudedu": 20, "didurizi": 20, "vanguard": 8}
VIEW_TOP = 17
PAINTED_GEAR = ("scar", "warpaint")


class Paints:
    """The materials of one livery."""

    def __init__(self, livery):
        hard = {"crevice": 0, "scale": 14}
        self.armour = materials.paint(livery.armour, wear=0.4, metallic=0.3, roughness=0.34, **hard)
        self.panel = materials.paint(livery.panel, wear=0.5, metallic=0.3, roughness=0.34, **hard)
        self.frame = materials.metal("#2E323A", **hard)
        self.trim = materials.metal(livery.trim, wear=0.4, metallic=0.75, **hard)
        self.dark = materials.paint("#101114", wear=0.2, **hard)
        self.suit = materials.matte("#1C1F26", **hard)
        self.cloth = materials.matte(livery.cloth, wear=0.35, crevice=0, scale=2)
        self.felt = materials.matte(livery.panel, wear=0.6, crevice=0, scale=2)
        self.light = materials.glow(livery.light, 1.8)
        self.lens = materials.glass(livery.light, lit=1.7)
        self.glass = self._mirror(livery.light)

    @staticmethod
    def _mirror(colour):
        graph = materials.Graph("visor")
        mirrored_sky = graph.node("TexNoise", {"Vector": graph.node("TexCoord")["Reflection"], "Scale": 1.6,
                                               "Detail": 1, "Distortion": 0.6})["Fac"]
        return graph.finish({"Base Color": graph.multiply(colour, (0.2, 0.2, 0.2, 1)), "Metallic": 0.9,
                             "Roughness": 0.2, "Emission": colour,
                             "Emission Strength": graph.remap(mirrored_sky, (0.48, 0.72), (0.02, 0.55))})


def light_the_bust(look):
    """A warm key on the side the face turns to, and a hard rim in the livery's colour behind each shoulder."""
    side = 1 if look.turn > 0 else -1
    scene.sky("#B8C8E8", 0.26)
    scene.sun(side * 58, 34, 3.9, "#FFF0E0", softness=18)
    scene.sun(-side * 132, 14, 7, look.livery.light, softness=14)
    scene.sun(side * 148, 32, 5, "#DDE8FF")


def build_bust(look):
    paints = Paints(look.livery)
    with parts.placed(turn=(0, 0, look.turn * 1.25), scale=(0.88, 0.92, 1) if look.female else 1):
        with parts.placed((0, 0, 1.2)):
            attire.OUTFITS[look.outfit](look, paints)
    with parts.placed(turn=(2 + 2 * look.scowl, 0, look.turn)):
        if "closed_helmet" in look.gear:
            face.neck(look, paints.suit)
        else:
            face.build(look)
            hair.build(look)
        for piece in look.gear:
            if piece not in PAINTED_GEAR:
                headgear.PIECES[piece](look, paints)


def without_grain(picture, tolerance=16):
    """Averages each pixel with those of its neighbours that are of nearly the same colour."""
    pixels = np.asarray(picture, np.float32)
    height, width, _ = pixels.shape
    padded = np.pad(pixels, ((2, 2), (2, 2), (0, 0)), mode="edge")
    total, weights = np.zeros_like(pixels), np.zeros((height, width, 1), np.float32)
    for y, x in np.ndindex(5, 5):
        neighbour = padded[y:y + height, x:x + width]
        difference = ((neighbour - pixels) ** 2).mean(axis=2, keepdims=True)
        weight = np.exp(-difference / tolerance ** 2 - ((x - 2) ** 2 + (y - 2) ** 2) / 5)
        total += neighbour * weight
        weights += weight
    return Image.fromarray((total / weights).round().astype(np.uint8))


def portrait(look, framing):
    size, view_width, samples = framing
    scene.reset(bounces=1)
    build_bust(look)
    light_the_bust(look)
    view_height = view_width * size[1] / size[0]
    scene.ortho_camera(view_width, (look.turn * 0.04, 0, VIEW_TOP - view_height / 2), elevation=0)
    bust = without_grain(output.render(size, samples, transparent=True, oversample=1.4))
    return output.bloom(backdrop.behind(bust, look), size[0] / 45, threshold=205, strength=0.55)


def sheet(looks, framing, columns, rows):
    size = framing.size
    picture = Image.new("RGB", (size[0] * columns, size[1] * rows), palette.BACKGROUND)
    for index, look in enumerate(looks):
        picture.paste(portrait(look, framing), (index % columns * size[0], index // columns * size[1]))
    return picture


def bake_story():
    for name, looks in cast.STORY_SHEETS.items():
        if output.wanted(name):
            output.save(sheet(looks, STORY, len(looks), 1), f"StoryMode/{name}")


def bake_commanders():
    folder = output.RESOURCES / "commander-profile"
    folder.mkdir(exist_ok=True)
    for faction, count in COMMANDER_COUNTS.items():
        looks = cast.commanders(faction, count)
        for first in range(0, count, COMMANDERS_A_SHEET):
            last = first + COMMANDERS_A_SHEET
            name = f"{faction}-commander-{first + 1}-{last}"
            if output.wanted(name):
                picture = sheet(looks[first:last], COMMANDER, COMMANDER_COLUMNS, 2)
                picture.save(folder / f"{name}.jpg", quality=92, subsampling=0)


bake_story()
bake_commanders()
