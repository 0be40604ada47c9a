"""The two flagships. Each has its beam emitter at the origin and trails about 50 metres along -X."""

from itertools import pairwise

from mathutils import Vector

from kit import palette

ROUNDED = ((0.55, -1), (1, -0.45), (1, 0.3), (0.6, 1), (-0.6, 1), (-1, 0.3), (-1, -0.45), (-0.55, -1))
KEELED = ((0.12, -1), (1, -0.1), (1, 0.1), (0.3, 1), (-0.3, 1), (-1, 0.1), (-1, -0.1), (-0.12, -1))
MACHINERY = "#30353d"


class Shipyard:
    """Builds plated hulls in one side's colours."""

    def __init__(self, batch, section, armour, panel, light):
        self.batch, self.section = batch, section
        self.armour, self.panel, self.light = armour, panel, light

    def hull(self, stations, colour=None):
        """A plated body through (x, half width, half height, z) stations, from stern to bow."""
        rings = [[Vector((x, y * width, level + z * height)) for y, z in self.section]
                 for x, width, height, level in stations]
        self.batch.loft(rings, MACHINERY)
        for aft, fore in pairwise(rings):
            for side in range(len(aft)):
                self._plate((aft[side - 1], aft[side], fore[side], fore[side - 1]), colour or self.armour)

    def _plate(self, corners, colour):
        """Splits a face into armour plates of uneven size, some with hatches or rows of windows."""
        a, b, c, d = corners
        between = self.batch.between
        length, breadth = (d - a).length, max((b - a).length, (c - d).length)
        if max(length / 2.2, breadth) > between(1.2, 2.8):
            cut = between(0.35, 0.65)
            if length / 2.2 > breadth:
                halves = (a, b, b.lerp(c, cut), a.lerp(d, cut)), (a.lerp(d, cut), b.lerp(c, cut), c, d)
            else:
                halves = (a, a.lerp(b, cut), d.lerp(c, cut), d), (a.lerp(b, cut), b, c, d.lerp(c, cut))
            for half in halves:
                self._plate(half, colour)
            return
        thickness, chance = between(0.03, 0.08), between(0, 1)
        self._slab(corners, (0.01, 0.99), (0.02, 0.98), thickness, colour, tone=between(0.75, 1.05))
        if chance < 0.15:
            for window in range(4):
                span = (0.12 + 0.2 * window, 0.24 + 0.2 * window)
                self._slab(corners, span, (0.44, 0.56), thickness + 0.02, self.light, glow=2.5)
        elif chance < 0.4:
            self._slab(corners, (0.15, between(0.4, 0.8)), (0.3, 0.7), thickness + between(0.05, 0.2),
                       MACHINERY if chance < 0.25 else colour)

    def _slab(self, corners, along, across, thickness, colour, **paint):
        a, b, c, d = corners
        normal = (c - a).cross(d - b).normalized()
        base = [a.lerp(b, across[v]).lerp(d.lerp(c, across[v]), along[u]) for u, v in ((0, 0), (0, 1), (1, 1), (1, 0))]
        self.batch.loft([base, [point + normal * thickness for point in base]], colour, **paint)

    def turret(self, x, z):
        with self.batch.at(x, 0, z, turn=-18):
            self.batch.lathe([(1.1, -0.4), (1.1, 0.25)], MACHINERY)
            self.batch.box((0, 0, 0.25), (2.4, 1.8, 0.75), self.armour, 0.7)
            for y in (-0.4, 0.4):
                self.batch.rod((0.6, y, 0.6), (4, y, 1.0), 0.15, "#707884", tip=0.09)

    def mast(self, x, z, height):
        self.batch.rod((x, 0, z), (x, 0, z + height), 0.12, self.armour, tip=0.03)
        self.batch.lump((x, 0, z + height), 0.13, self.light, glow=6)

    def light_band(self, start, end):
        self.batch.rod(start, end, 0.11, self.light, glow=3)

    def emitter(self):
        """The coiled barrel of the beam."""
        with self.batch.at(pitch=-90):
            self.batch.lathe([(0.3, 0), (0.7, 1), (0.8, 12)], MACHINERY)
            for coil in range(7):
                self.batch.hoop(0.85, 1.2 + 1.2 * coil, 0.2, 0.22, self.light, glow=3)
                self.batch.hoop(0.9, 1.6 + 1.2 * coil, 0.4, 0.4, MACHINERY)

    def engine(self, x, radius):
        with self.batch.at(x, pitch=-90):
            self.batch.lathe([(radius * 0.7, 0), (radius, 1.4)], MACHINERY)
            self.batch.lathe([(radius * 0.85, 1.4), (radius * 0.6, 4), (0, 11)], self.light, glow=3)


def alliance_flagship(batch):
    yard = Shipyard(batch, ROUNDED, palette.ALLIANCE_ARMOUR, palette.ALLIANCE_PANEL, palette.CYAN)
    yard.emitter()
    yard.hull([(-46, 3, 2.4, 0), (-40, 4.2, 3.2, 0), (-26, 3.8, 3, 0), (-15, 2.8, 2.3, 0), (-9, 1.8, 1.6, 0)])
    yard.hull([(-27, 2.4, 0.8, 2.9), (-12, 2.3, 0.8, 2.3), (-4, 1.5, 0.5, 1.8), (0.5, 0.5, 0.15, 1.3)])
    yard.hull([(-30, 2, 0.8, -3), (-14, 2.2, 1, -2.6), (-5, 1.4, 0.55, -1.9), (-0.5, 0.5, 0.15, -1.4)], yard.panel)
    yard.hull([(-42, 2, 1, 3.6), (-38, 2.4, 1.5, 4), (-31, 2.1, 1.3, 3.9), (-27, 1.5, 0.4, 3.4)], yard.panel)
    yard.hull([(-39, 1, 1.3, 6), (-35, 1.2, 1.4, 6.2), (-33, 0.9, 0.5, 5.4)])
    yard.hull([(-38, 2.2, 0.4, 7.8), (-34, 2.6, 0.5, 7.8), (-32, 1.8, 0.25, 7.7)])
    yard.light_band((-37, -2.55, 7.8), (-33.5, -2.6, 7.8))
    for x, z in ((-23, 3.6), (-17, 3.3)):
        yard.turret(x, z)
    for x, height in ((-37, 3.2), (-35.5, 2)):
        yard.mast(x, 8, height)
    for side in (-1, 1):
        yard.light_band((-26, side * 3.95, 0), (-15, side * 2.95, 0))
        with batch.at(y=side * 5.6, z=-1.8):
            yard.hull([(-44, 1.5, 1.5, 0), (-41, 1.9, 1.9, 0), (-32, 1.9, 1.9, 0)])
            yard.hull([(-32, 2, 2, 0), (-28, 1.7, 1.6, 0), (-24, 0.7, 0.6, 0)], yard.panel)
            yard.light_band((-41, side * 2.05, 0), (-33, side * 2.05, 0))
            yard.engine(-44, 1.4)


def didurizi_flagship(batch):
    yard = Shipyard(batch, KEELED, "#4a4f5b", palette.DIDURIZI_PANEL, palette.ORANGE)
    yard.emitter()
    yard.hull([(-47, 3, 2.4, 0), (-36, 5.6, 4.2, 0), (-22, 4, 3.1, 0), (-9, 1.8, 1.6, 0)])
    yard.hull([(-28, 2, 0.8, 2.8), (-13, 2.4, 1.2, 2.7), (-5, 1.2, 0.6, 2.3), (2, 0.05, 0.05, 1.3)], yard.panel)
    yard.hull([(-26, 2, 0.8, -2.6), (-13, 2.2, 1.3, -3), (-6, 1.1, 0.6, -2.7), (0.5, 0.05, 0.05, -1.9)])
    for x, reach in ((-27, 5.5), (-33, 8.5), (-39, 10.5)):
        yard.hull([(x - 7, 0.05, 0.05, reach), (x - 1.5, 0.8, 0.28 * reach, 0.6 * reach), (x + 4, 0.8, 0.4, 3)])
        yard.light_band((x - 5.5, -0.3, 0.93 * reach), (x - 1.5, -0.95, 0.6 * reach))
    yard.hull([(-41, 0.05, 0.05, -9), (-33, 0.8, 2, -5), (-25, 0.6, 0.4, -3)], yard.panel)
    yard.turret(-20, 3.6)
    for side in (-1, 1):
        yard.light_band((-35, side * 5.65, 0), (-22, side * 4.2, 0))
        yard.light_band((-22, side * 4.2, 0), (-10, side * 2.15, 0))
        with batch.at(y=side * 7, z=-2.2, roll=-side * 25):
            yard.hull([(-45, 1.4, 1.3, 0), (-39, 2.4, 1.9, 0), (-31, 2, 1.5, 0)])
            yard.hull([(-31, 2.1, 1.6, 0), (-25, 1.2, 0.9, -0.2), (-15, 0.05, 0.05, -0.8)], yard.panel)
            yard.engine(-45, 1.3)
