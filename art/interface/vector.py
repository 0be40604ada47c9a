"""A small SVG vocabulary: shapes, metal and light paints, and the rasteriser."""

import io
import math
import subprocess
from pathlib import Path

from PIL import Image

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
SUPERSAMPLING = 3

CYAN = "#2de1ff"
ORANGE = "#ff8d37"
INK = "#02090f"
CREAM = "#ffeebc"

# Top-to-bottom gradients, used as paint("steel").
GRADIENTS = {
    "steel": ["#ffffff", "#c9d9e4", "#8ba1b2", "#b4c6d3"],
    "iron": ["#6d8496", "#3a4d5e", "#22313f", "#34475a"],
    "gunmetal": ["#6f6a70", "#3b373d", "#1f1c21", "#332e34"],
    "gold": ["#fff3bd", "#ffca48", "#d9821b", "#f0a733"],
    "cyan": ["#d9fbff", "#4fe6ff", "#1296d1"],
    "blue": ["#2f8fe0", "#14559f", "#0a2c5e"],
    "red": ["#ff8a66", "#ee3a25", "#8f1212"],
    "ember": ["#ffe9a8", "#ff9d3a", "#e8451c"],
    "green": ["#c6ffd9", "#48e08c", "#14884e"],
    "leather": ["#eab070", "#bf7935", "#7c4519"],
    "navy": ["#0f3a58", "#082238", "#04121f"],
    "maroon": ["#4d1014", "#28080c", "#120406"],
}


def paint(name):
    return f"url(#{name})" if name in GRADIENTS else name


def element(tag, content="", **attributes):
    for key in ("fill", "stroke"):
        if key in attributes:
            attributes[key] = paint(attributes[key])
    listed = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{tag} {listed}>{content}</{tag}>"


def group(*children, **attributes):
    return element("g", "".join(children), **attributes)


def shape(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, fill_rule="evenodd", **attributes)


def line(outline, colour, width, **attributes):
    return element("path", d=outline, fill="none", stroke=colour, stroke_width=width, **attributes)


def disc(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ring(x, y, radius, colour, width, **attributes):
    return disc(x, y, radius, "none", stroke=colour, stroke_width=width, **attributes)


def caption(text, x, y, size, fill, anchor="start", spacing=0):
    return element("text", text, x=x, y=y, font_family="Play", font_weight="bold", font_size=size,
                   fill=fill, text_anchor=anchor, letter_spacing=spacing)


def polygon(points):
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def chamfered(x, y, width, height, corner):
    right, bottom = x + width, y + height
    return polygon([(x + corner, y), (right - corner, y), (right, y + corner), (right, bottom - corner),
                    (right - corner, bottom), (x + corner, bottom), (x, bottom - corner), (x, y + corner)])


def star(x, y, tips, outer, inner):
    angles = [math.pi * step / tips for step in range(2 * tips)]
    radii = [outer, inner] * tips
    return polygon([(x + r * math.sin(a), y - r * math.cos(a)) for a, r in zip(angles, radii)])


def placed(content, x=0, y=0, scale=1, turn=0):
    return group(content, transform=f"translate({x} {y}) rotate({turn}) scale({scale})")


def mirrored(content, axis=0):
    """The content together with its reflection in the vertical line x = axis."""
    return content + group(content, transform=f"translate({2 * axis} 0) scale(-1 1)")


def four_corners(content, width, height):
    top = mirrored(content, width / 2)
    return top + group(top, transform=f"translate(0 {height}) scale(1 -1)")


def radial(content, count):
    return "".join(placed(content, turn=360 * step / count) for step in range(count))


def embossed(*children):
    """Bevelled by a light from the upper left and lifted off its ground; for shapes about 100 wide."""
    return group(*children, filter="url(#emboss)")


def glowing(*children):
    return group(*children, filter="url(#glow)")


def outlined(*children):
    """A dark contour that keeps an icon readable on any ground."""
    return group(*children, filter="url(#contour)")


_REGION = 'filterUnits="userSpaceOnUse" x="-80" y="-80" width="560" height="560" color-interpolation-filters="sRGB"'
_FILTERS = f"""
<filter id="emboss" {_REGION}>
  <feOffset in="SourceAlpha" dx="1.1" dy="1.6"/><feGaussianBlur stdDeviation="0.45"/>
  <feComposite in="SourceAlpha" operator="out" result="upperEdge"/>
  <feFlood flood-color="#fff" flood-opacity="0.65"/><feComposite in2="upperEdge" operator="in" result="light"/>
  <feOffset in="SourceAlpha" dx="-1.3" dy="-2"/><feGaussianBlur stdDeviation="0.6"/>
  <feComposite in="SourceAlpha" operator="out" result="lowerEdge"/>
  <feFlood flood-color="#010812" flood-opacity="0.5"/><feComposite in2="lowerEdge" operator="in" result="shade"/>
  <feOffset in="SourceAlpha" dx="0.5" dy="1.4"/><feGaussianBlur stdDeviation="1.1" result="shadow"/>
  <feMerge><feMergeNode in="shadow"/><feMergeNode in="SourceGraphic"/>
    <feMergeNode in="shade"/><feMergeNode in="light"/></feMerge>
</filter>
<filter id="glow" {_REGION}>
  <feGaussianBlur stdDeviation="1.8" result="halo"/>
  <feMerge><feMergeNode in="halo"/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
<filter id="contour" {_REGION}>
  <feGaussianBlur in="SourceAlpha" stdDeviation="1.4"/>
  <feComponentTransfer result="contour"><feFuncA type="linear" slope="6"/></feComponentTransfer>
  <feMerge><feMergeNode in="contour"/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>"""


def _gradient(name, colours):
    stops = "".join(element("stop", offset=index / (len(colours) - 1), stop_color=colour)
                    for index, colour in enumerate(colours))
    return element("linearGradient", stops, id=name, x2=0, y2=1)


def rasterise(content, width, height, scale):
    """Draws a canvas of width x height units at `scale` pixels a unit."""
    definitions = _FILTERS + "".join(_gradient(name, colours) for name, colours in GRADIENTS.items())
    document = element("svg", element("defs", definitions) + content,
                       xmlns="http://www.w3.org/2000/svg", width=width, height=height)
    command = ["rsvg-convert", "--zoom", str(scale * SUPERSAMPLING)]
    png = subprocess.run(command, input=document.encode(), capture_output=True, check=True).stdout
    size = (round(width * scale), round(height * scale))
    return Image.open(io.BytesIO(png)).convert("RGBA").resize(size, Image.HAMMING)


def save(image, resource):
    target = RESOURCES / f"{resource}.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    image.save(target, optimize=True)
