"""A sculpted and painted head with its neck and ears."""

import bpy
import numpy as np

from kit import materials, palette, parts
from surface import DOME_TOP, Surface, smooth_curve

GRID = 230
EYE_X = 3.15


def skull(look):
    jaw = look.jaw * (0.84 if look.female else 1.0)
    cheek = (1 + 2 * jaw) / 3 if jaw < 1 else 1
    chin = -10.9 if look.female else -11.7
    sections = [(chin - 0.25, 0.1, 6.6, -6.2), (chin, 1.9 * jaw, 8.1, -4.2), (chin + 0.8, 3.3 * jaw, 8.9, -1.5),
                (chin + 2.4, 5.0 * jaw, 9.0, 1.5), (chin + 4.4, 6.2 * jaw, 9.1, 4), (-4.2, 6.75 * cheek, 9.1, 7),
                (-1.8, 7.1, 9.0, 9), (2, 7.2, 9.2, 9.8)]
    return Surface(sections, dome=8.8, roundness=0.8, softness=0.8)


def _spot(x, z, centre_x, centre_z, width, height):
    return np.exp(-((x - centre_x) / width) ** 2 - ((z - centre_z) / height) ** 2)


def _inside(distance, softness=0.07):
    """1 where a signed distance is positive and 0 where it is negative, with a soft edge."""
    return np.clip(distance / softness / 2 + 0.5, 0, 1)


class Features:
    """The landmarks of one face, as fields over the frontal plane."""

    def __init__(self, look, signed_x, z):
        self.look, self.signed_x, self.x, self.z = look, signed_x, np.abs(signed_x), z
        x = self.x
        across = (x - EYE_X) / 1.55
        almond = np.maximum(1 - across ** 2, -0.5)
        eye_line = across * (0.2 if look.female else 0.1) - 0.1
        self.eye_span = _inside(1.1 - np.abs(across), 0.12)
        self.below_lid = eye_line + almond * (0.62 if look.female else 0.47) * (1 - 0.25 * across) - z
        self.eye = _inside(np.minimum(self.below_lid, z - eye_line + almond * 0.36))
        self.brow_line = np.interp(x, (0.8, 4.2, 5.9), (1.35 - 0.45 * look.scowl, 1.75, 1.15)) + 0.2 * look.female
        self.mouth_height = -6.25 if look.female else -6.7
        fullness = 1.0 if look.female else 0.7
        reach = x / (2.25 if look.female else 2.5)
        corners = reach ** 2 * (0.12 - 0.3 * look.scowl)
        self.above_mouth = z - self.mouth_height - corners + 0.08 * np.exp(-(x / 0.5) ** 2)
        self.mouth_span = _inside(1.03 - reach, 0.1)
        arch = (1 - reach ** 2) * fullness
        self.upper_lip = arch * 0.72 - 0.13 * np.exp(-(x / 0.35) ** 2)
        self.lower_lip = arch * 0.9
        self.nose_tip = -3.3 if look.female else -3.7

    def spot(self, *shape):
        return _spot(self.x, self.z, *shape)

    def relief(self):
        """How far the skin stands out of the plain skull."""
        look, tip, mouth = self.look, self.nose_tip, self.mouth_height
        bold = 0.8 if look.female else 1.0
        ridge = smooth_curve((tip - 2, tip - 1.05, tip - 0.4, tip + 0.3, 0.4, 1.6, 4),
                             (0, 0.1, 1.9, 2.15, 0.15, 0.1, 0), 0.45)(self.z)
        nose_width = np.interp(self.z, (tip, 0.5), (1.05, 0.75)) * bold
        nose = ridge * np.exp(-(self.x / nose_width) ** 2.4) * bold * look.nose
        nose += 0.8 * bold * self.spot(1.25 * bold, tip - 0.15, 0.55, 0.6)
        eyes = -1.25 * self.spot(2.7, 0.05, 1.9, 1.25) + 0.7 * self.spot(EYE_X, -0.05, 1.35, 0.85) - 0.14 * self.eye
        brow = 0.35 * bold ** 3 * self.spot(2.8, 1.6, 2.6, 0.8)
        cheeks = 0.5 * self.spot(4.3, -2.5, 1.7, 1.4) - 0.4 * bold * self.spot(4.6, -5.8, 1.4, 1.8)
        lips = (0.55 * self.spot(0, mouth + 0.3, 2.3, 1.7) + 0.34 * self.spot(0, mouth + 0.42, 1.7, 0.4)
                + 0.4 * self.spot(0, mouth - 0.52, 1.5, 0.45) - 0.3 * self.spot(0, mouth - 1.5, 1.6, 0.5)
                - 0.16 * np.exp(-(self.above_mouth / 0.13) ** 2) * self.mouth_span)
        return nose + eyes + brow + cheeks + lips + 0.4 * self.spot(0, mouth - 3.3, 2.0, 1.2)

    def beard(self):
        x, z = self.x, self.z
        edge = np.interp(x, (0, 2.2, 3.4, 5.6, 7), (-4.9, -5.2, -6.2, -5, -1.5))
        grown = _inside(edge - z, 0.45) * (1 - _inside(self.spot(0, self.mouth_height - 0.5, 2.4, 1) - 0.45, 0.2))
        if self.look.beard == "goatee":
            grown *= _inside(3.2 - x, 0.3)
        return grown * {None: 0.0 if self.look.female else 0.18, "stubble": 0.55}.get(self.look.beard, 0.95)

    def layers(self, grain):
        """(coverage, colour) of each coat of paint over the skin, from the bottom up."""
        look, x, z = self.look, self.x, self.z
        skin, hair = np.array(palette.linear(look.skin)[:3]), np.array(palette.linear(look.hair_colour)[:3])
        dark = np.array((0.012, 0.007, 0.007))
        lips = _inside(np.minimum(self.upper_lip - self.above_mouth, self.lower_lip + self.above_mouth), 0.1)
        lip_colour = skin * ((0.62, 0.24, 0.3) if look.female else (0.72, 0.52, 0.54))
        brow_weight = np.interp(x, (0.7, 1.2, 4, 5.9), (-0.2, 0.33, 0.26, -0.05)) * (0.62 if look.female else 1.15)
        from_pupil = np.hypot(self.signed_x - np.sign(self.signed_x) * EYE_X + look.turn * 0.022, z - 0.1)
        lash = 0.2 if look.female else 0.11
        yield 0.45 * self.spot(4.2, -3, 2, 1.6) + 0.4 * self.spot(0, self.nose_tip, 1.2, 1), skin * (0.95, 0.66, 0.62)
        yield (0.85 if look.female else 0.65) * self.spot(3.1, 0.35, 2.1, 1.05), skin * (0.36, 0.27, 0.3)
        yield self.beard() * (0.75 + 0.25 * grain), hair * 0.25 + dark
        yield from self.markings(skin)
        yield lips, lip_colour
        yield np.exp(-(self.above_mouth / 0.1) ** 2) * self.mouth_span, skin * 0.08
        yield 0.9 * self.spot(0.85, self.nose_tip - 0.68, 0.42, 0.18), skin * 0.08
        yield _inside(brow_weight - np.abs(z - self.brow_line), 0.13) * (0.8 + 0.2 * grain), hair * 0.3 + dark
        yield self.eye, np.array((0.5, 0.45, 0.43))
        yield self.eye * _inside(0.64 - from_pupil), dark
        yield self.eye * _inside(0.53 - from_pupil), np.array(palette.linear(look.eyes)[:3])
        yield self.eye * _inside(0.24 - from_pupil), dark
        yield self.eye * 0.7 * _inside(0.25 - self.below_lid, 0.2), dark
        yield _inside(lash - np.abs(self.below_lid + 0.05)) * self.eye_span, dark
        yield self.eye * _inside(0.11 - np.hypot(np.abs(self.signed_x + 0.4) - EYE_X, z - 0.12), 0.05), np.ones(3)

    def markings(self, skin):
        x, z = self.x, self.z
        if "scar" in self.look.gear:
            cut = _inside(0.16 - np.abs(self.signed_x + 3.7 + 0.22 * z), 0.1) * _inside(4.2 - np.abs(z + 0.6), 0.8)
            yield cut, skin * (0.55, 0.25, 0.25)
        if "warpaint" in self.look.gear:
            streak = np.minimum(0.75 + 0.14 * z - np.abs(x - 3.6 - 0.1 * z), -0.7 - z)
            yield 0.9 * _inside(streak), np.array(palette.linear(self.look.livery.panel)[:3]) * 0.5


def _skin_material(colour=None):
    """Skin of one colour or, without one, of the colours painted on the mesh."""
    graph = materials.Graph("skin")
    colour = colour or graph.node("Attribute", attribute_name="paint")["Color"]
    mottled = graph.multiply(colour, graph.remap(graph.noise(0.9, detail=4), (0.3, 0.7), (0.88, 1)))
    return graph.finish({"Base Color": mottled, "Roughness": 0.46, "Specular": 0.25})


def neck(look, material):
    girth = 4.3 if look.female else 5.5
    with parts.placed((0, 1.2, 0), scale=(1, 1.08, 1)):
        parts.lathe([(girth + 1.6, -19), (girth + 0.3, -15), (girth, -11), (girth + 0.3, -4)], (0, 0, 0), material,
                    bevel=0)


def whiskers(look):
    """The locks of a beard, each from root to tip."""
    chance = np.random.default_rng(2)
    x, y, z = skull(look).locate(chance.uniform(-85, 85, 16000), chance.uniform(-11.9, -2, 16000))
    features = Features(look, x, z)
    grows = features.beard() > chance.uniform(0.55, 1.1, len(x))
    for root in np.column_stack([x, y - features.relief(), z])[grows]:
        outward = np.array((root[0], root[1], 0)) / 9 + chance.normal(0, 0.25, 3)
        length = np.interp(root[2], (-11, -6), (1.3, 0.5))
        yield [root + (outward * rise - (0, 0, fall)) * length for rise, fall in ((0, 0), (0.4, 0.4), (0.45, 1))]


def build(look):
    spread = np.linspace(-1, 1, GRID)
    heights = np.concatenate([np.linspace(-11.15 if look.female else -11.95, 3, GRID - 40),
                              np.linspace(3.2, DOME_TOP, 40)])
    u, v = (axis.ravel() for axis in np.meshgrid(70 * spread + 110 * spread ** 7, heights))
    x, y, z = skull(look).locate(u, v)
    features = Features(look, x, z)
    frontal = _inside(95 - np.abs(u), 10)
    colours = np.tile(palette.linear(look.skin), (len(x), 1))
    for coverage, colour in features.layers(np.random.default_rng(1).uniform(-1, 1, len(x))):
        colours[:, :3] += (colour - colours[:, :3]) * np.clip(coverage * frontal, 0, 1)[:, None]

    mesh = bpy.data.meshes.new("head")
    corners = (row * GRID + column for row in range(GRID - 1) for column in range(GRID - 1))
    mesh.from_pydata(np.column_stack([x, y - features.relief() * frontal, z]).tolist(), [],
                     [(first, first + 1, first + GRID + 1, first + GRID) for first in corners])
    mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
    mesh.attributes.new("paint", "FLOAT_COLOR", "POINT").data.foreach_set("color", colours.ravel())
    parts.show(mesh, _skin_material())

    skin = _skin_material(look.skin)
    neck(look, skin)
    for _ in parts.mirrored():
        with parts.placed((7.15, 1, -1.2), turn=(-12, 8, -24), scale=(0.8, 1, 1.75)):
            parts.ring(1.15, 0.36, (0.1, 0, 0), skin, turn=(0, 90, 0), sides=16)
            parts.sphere((0.3, 1.2, 1.2), (0, 0, 0), skin)
