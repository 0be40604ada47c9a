"""Worn paint, metal, glass and glow. Colours are sRGB hex texts; make materials after `scene.reset()`."""

import bpy

from . import palette

BEVEL_ATTRIBUTE = "bevel"


class Graph:
    """A new material's node tree, with a short way to add wired nodes."""

    def __init__(self, name):
        self.material = bpy.data.materials.new(name)
        self.material.use_nodes = True
        self.tree = self.material.node_tree
        self.surface = self.tree.nodes["Principled BSDF"]

    def wire(self, node, inputs):
        """Sets each named or numbered input to a value, a hex colour or another node's output."""
        for key, value in inputs.items():
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, node.inputs[key])
            else:
                node.inputs[key].default_value = palette.linear(value) if isinstance(value, str) else value

    def node(self, kind, inputs=None, **settings):
        """Adds a `ShaderNode<kind>` and returns its outputs."""
        node = self.tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(node, name, value)
        self.wire(node, inputs or {})
        return node.outputs

    def noise(self, scale, detail=3):
        position = self.node("TexCoord")["Object"]
        return self.node("TexNoise", {"Vector": position, "Scale": scale, "Detail": detail, "Roughness": 0.65})["Fac"]

    def remap(self, value, source, target=(0, 1)):
        return self.node("MapRange", dict(enumerate((value, *source, *target))))[0]

    def mix(self, amount, first, second, blend="MIX"):
        return self.node("MixRGB", {0: amount, 1: first, 2: second}, blend_type=blend)[0]

    def multiply(self, colour, factor):
        return self.mix(1, colour, factor, "MULTIPLY")

    def finish(self, inputs):
        """Wires the surface shader and returns the material."""
        self.wire(self.surface, inputs)
        return self.material


def _seam_shade(graph, spacing):
    """Dark lines between box-shaped plates of uneven size."""
    cells = {"Vector": graph.node("TexCoord")["Object"], "Scale": 1 / spacing, "Randomness": 0.7}
    nearest, second = (graph.node("TexVoronoi", cells, distance="CHEBYCHEV", feature=feature)["Distance"]
                       for feature in ("F1", "F2"))
    gap = graph.node("Math", {0: second, 1: nearest}, operation="SUBTRACT")[0]
    return graph.remap(gap, (0.008, 0.028), (0.4, 1))


def _plate_shade(graph, size):
    """A grid of plates along the part's own axes, each a slightly different shade, with dark lines between."""
    def vector(operation, *operands):
        return graph.node("VectorMath", dict(enumerate(operands)), operation=operation)[0]

    coordinates = graph.node("TexCoord")
    cell = vector("MULTIPLY_ADD", coordinates["Object"], (0.8 / size, 1 / size, 1.2 / size), (0.5, 0.27, 0.36))
    to_line = vector("ABSOLUTE", vector("SUBTRACT", vector("FRACTION", vector("ADD", cell, (0.5,) * 3)), (0.5,) * 3))
    # A face that lies along a dividing plane must not turn into one broad line.
    parallel = vector("FLOOR", vector("MULTIPLY", vector("ABSOLUTE", coordinates["Normal"]), (1.3,) * 3))
    shade = graph.remap(graph.node("TexWhiteNoise", {"Vector": vector("FLOOR", cell)})["Value"], (0, 1), (0.78, 1))
    for distance in graph.node("SeparateXYZ", {0: vector("ADD", to_line, parallel)}):
        shade = graph.multiply(shade, graph.remap(distance, (0.006 / size, 0.018 / size), (0.28, 1)))
    return shade


def paint(colour, wear=0.5, seams=None, metallic=0.15, roughness=0.42, crevice=0.25, scale=1.0, plates=None):
    """A painted surface with grime and bright, chipped bevels.

    `plates` is the size of its regular plates and `seams` of its uneven ones, if it has any; `crevice` is how far
    corners darken, and `scale` the size of the grime.
    """
    graph = Graph("paint")
    grime = graph.noise(3.5 / scale, detail=4)
    base = graph.multiply(colour, graph.remap(grime, (0.35, 0.6), (1 - 0.5 * wear, 1)))
    if seams:
        base = graph.multiply(base, _seam_shade(graph, seams))
    if plates:
        base = graph.multiply(base, _plate_shade(graph, plates))
    on_bevel = graph.node("Attribute", attribute_name=BEVEL_ATTRIBUTE)["Fac"]
    chipped = graph.multiply(on_bevel, graph.remap(grime, (0.35, 0.6), (1, 0.45)))
    bare = tuple(min(1.0, channel * (1 + 3.5 * wear) + 0.05 * wear) for channel in palette.linear(colour))
    base = graph.mix(chipped, base, bare)
    if crevice:
        openness = graph.node("AmbientOcclusion", {"Distance": crevice}, samples=2)["AO"]
        base = graph.multiply(base, graph.remap(openness, (0, 1), (0.3, 1)))
    return graph.finish({"Base Color": base, "Metallic": metallic, "Specular": 0.25,
                         "Roughness": graph.remap(grime, (0.3, 0.7), (roughness + 0.12, roughness - 0.05))})


def metal(colour, wear=0.6, **options):
    return paint(colour, wear, **{"metallic": 0.55, "roughness": 0.38, **options})


def matte(colour, wear=0.5, **options):
    """Cloth, rubber, concrete or rock."""
    return paint(colour, wear, **{"metallic": 0, "roughness": 0.85, **options})


def glass(colour, lit=0.35):
    """An opaque, glossy canopy that is lit from within."""
    graph = Graph("glass")
    facing = graph.node("LayerWeight", {"Blend": 0.5})["Facing"]
    return graph.finish({"Base Color": graph.multiply(colour, (0.3, 0.3, 0.3, 1)), "Roughness": 0.22,
                         "Emission": colour, "Emission Strength": graph.remap(facing, (0, 0.7), (lit, lit * 0.1))})


def glow(colour, strength=1.3, lights_scene=False):
    """A lamp. Strengths above 1.5 wash the colour out; lighting the scene with it costs samples."""
    graph = Graph("glow")
    if not lights_scene:
        strength = graph.remap(graph.node("LightPath")["Is Camera Ray"], (0, 1), (0, strength))
    return graph.finish({"Base Color": "#000000", "Specular": 0, "Emission": colour, "Emission Strength": strength})


def lamp(edge, core):
    """A light that burns in the `core` colour where it faces the camera, and cools to `edge` at its rim."""
    graph = Graph("lamp")
    facing = graph.remap(graph.node("LayerWeight", {"Blend": 0.5})["Facing"], (0.02, 0.5), (1, 0))
    heat = graph.multiply(facing, graph.remap(graph.noise(4, detail=1), (0.3, 0.6), (0.45, 1)))
    strength = graph.node("LightPath")["Is Camera Ray"]
    return graph.finish({"Base Color": "#000000", "Specular": 0, "Emission": graph.mix(heat, edge, core),
                         "Emission Strength": strength})
