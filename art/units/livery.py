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


def _trim(panel, officer):
    return materials.paint(GOLD, wear=0.45, metallic=0.5, roughness=0.36) if officer else panel


def alliance(officer=False):
    panel = materials.paint(palette.ALLIANCE_PANEL, wear=0.5, metallic=0.3, plates=0.8)
    return Livery(
        armour=materials.paint(palette.ALLIANCE_ARMOUR, wear=0.35, metallic=0.3, crevice=0.35, plates=0.55),
        chassis=materials.paint(palette.ALLIANCE_CHASSIS, wear=0.55, metallic=0.3, plates=0.5),
        frame=materials.paint(palette.ALLIANCE_FRAME, wear=0.7, metallic=0.3),
        panel=panel,
        trim=_trim(panel, officer),
        light=materials.lamp("#14D2FF", "#84FCFF"),
        glass=materials.glass("#0AAEF0", lit=0.6),
        angular=False)


def didurizi(officer=False):
    panel = materials.paint(palette.DIDURIZI_PANEL, wear=0.55, metallic=0.3, plates=0.8)
    return Livery(
        armour=materials.paint(palette.DIDURIZI_ARMOUR, wear=0.8, metallic=0.3, plates=0.55),
        chassis=materials.paint(palette.DIDURIZI_CHASSIS, wear=0.8, metallic=0.3, plates=0.5),
        frame=materials.paint(palette.DIDURIZI_FRAME, wear=0.8, metallic=0.3),
        panel=panel,
        trim=_trim(panel, officer),
        light=materials.lamp("#FF8420", "#FFDC70"),
        glass=materials.glass("#FF7A14", lit=0.7),
        angular=True)
