"""From the scene to files: rendering, finishing, saving and contact sheets. Pictures are Pillow images."""

import fnmatch
import os
import subprocess
from pathlib import Path

import bpy
from PIL import Image, ImageChops, ImageFilter

ART = Path(__file__).resolve().parent.parent
RESOURCES = ART.parent / "resources"
WORK = ART / ".work"
SHEET_GROUNDS = ("#141A24", "#3F5A38", "#D5DFE8")


def wanted(name):
    """Whether this bake includes `name`, going by the patterns in the ONLY variable."""
    return any(fnmatch.fnmatch(name, pattern) for pattern in os.environ.get("ONLY", "*").split())


def render(size, samples=16, transparent=False, oversample=2):
    """The camera's view as an RGBA picture of `size`, rendered `oversample` times as large and scaled down."""
    scene = bpy.context.scene
    scratch = WORK / f"render-{os.getpid()}.png"
    scene.cycles.samples = samples
    settings = scene.render
    settings.resolution_x, settings.resolution_y = (round(extent * oversample) for extent in size)
    settings.resolution_percentage = 100
    settings.film_transparent = transparent
    settings.image_settings.color_mode = "RGBA"
    settings.filepath = str(scratch)
    bpy.ops.render.render(write_still=True)
    picture = Image.open(scratch).convert("RGBA")
    scratch.unlink()
    return picture.resize(size, Image.LANCZOS)


def bloom(picture, radius, threshold=200, strength=0.8):
    """Lets the brightest parts of an opaque picture bleed into their surroundings."""
    colour = picture.convert("RGB")
    brightness = colour.convert("HSV").getchannel("V")
    bright = brightness.point(lambda value: max(0, value - threshold) * 255 * strength / (255 - threshold))
    halo = ImageChops.multiply(colour, bright.convert("RGB")).filter(ImageFilter.GaussianBlur(radius))
    return ImageChops.screen(colour, halo)


def path_of(resource):
    return RESOURCES / f"{resource}.png"


def save(picture, resource, quantise=False):
    """Writes resources/<resource>.png. Quantising to 256 colours makes it about a third of the size."""
    path = path_of(resource)
    path.parent.mkdir(parents=True, exist_ok=True)
    picture.save(path, optimize=True)
    if quantise:
        subprocess.run(["pngquant", "--force", "--strip", "--speed", "1", "--output", path, path], check=True)
    print(f"{resource}: {path.stat().st_size // 1024} KiB", flush=True)


def contact_sheet(name, resources, cell, columns, grounds=SHEET_GROUNDS):
    """Writes .work/<name>.png: those of the resources that exist, fitted to `cell`, once on each ground."""
    pictures = [Image.open(path).convert("RGBA") for path in map(path_of, resources) if path.exists()]
    width, height = cell[0] + 6, cell[1] + 6
    band = height * -(-len(pictures) // columns)
    sheet = Image.new("RGBA", (width * columns, band * len(grounds)))
    for row, ground in enumerate(grounds):
        sheet.paste(ground, (0, band * row, sheet.width, band * (row + 1)))
        for index, picture in enumerate(pictures):
            picture.thumbnail(cell, Image.LANCZOS)
            sheet.alpha_composite(picture, (index % columns * width + 3, band * row + index // columns * height + 3))
    sheet.save(WORK / f"{name}.png")
