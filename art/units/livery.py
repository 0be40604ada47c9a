"""The materials of an army. See "Army colours" in the art guide before changing a tint."""

from dataclasses import dataclass

from bpy.types import Material

from kit import materials, palette

GOLD = "#F5B52E"


@dataclass
class Livery:
    armour: Material
    chassis: Material
    frame: Material
    panel: Material
    trim: Material
    light: Material
    glass: Material
    angular: bool

    @property
    def cut(self):
        """The corner style for shells and fuselages."""
        return 0.55 if self.angular else None


def _livery(armour, chassis, frame, panel, light, angular, officer):
    panel_paint = materials.paint(panel, wear=0.3)
    return Livery(
        armour=materials.paint(armour, wear=0.6 if angular else 0.25),
        chassis=materials.paint(chassis, wear=0.5, seams=0.9),
        frame=materials.paint(frame, wear=0.6, metallic=0.3),
        panel=panel_paint,
        trim=materials.paint(GOLD, wear=0.25, metallic=0.3) if officer else panel_paint,
        light=materials.glow(light, 1.15),
        glass=materials.glass(light, lit=0.9),
        angular=angular)


def alliance(officer=False):
    return _livery(palette.ALLIANCE_ARMOUR, "#B3ABA0", palette.ALLIANCE_FRAME, palette.ALLIANCE_PANEL, palette.CYAN,
                   angular=False, officer=officer)


def didurizi(officer=False):
    return _livery(palette.DIDURIZI_ARMOUR, "#504944", palette.DIDURIZI_FRAME, palette.DIDURIZI_PANEL, palette.ORANGE,
                   angular=True, officer=officer)
