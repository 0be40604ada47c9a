"""The winter arena's fighters: animated mechs and walking soldiers, each facing left and right."""

import math

from PIL import Image

import infantry
import mechs
from kit import output, parts, scene, sprite
from livery import alliance, didurizi
from pose import STANDING, Pose

DENSITY = 2  # File pixels to one pixel of the design canvas.
ELEVATION = 20
HEADINGS = {"right": 62, "left": -62}
ARMIES = {"blue": (alliance, mechs.knight, "right"), "red": (didurizi, mechs.raptor, "left")}

ATLAS_COLUMNS, ATLAS_ROWS = 8, 7
MECH_FRAME, MECH_SCALE = 112, 22
ATLAS_FOOT, SINGLE_MECH_FOOT = (46.33, 91.8), (56, 96)
SOLDIER_FRAME, SOLDIER_SCALE, SOLDIER_FOOT = 72, 24, (36, 63)
# Fighters stand back from their anchors, to keep their guns inside the frame.
MECH_SETBACK, SOLDIER_SETBACK = 0.25, 0.36

IDLE = [Pose(crouch=0.05 - 0.05 * math.cos(math.tau * frame / 8), lean=1.5 * math.sin(math.tau * frame / 8))
        for frame in range(8)]
WALK = [Pose(stride=frame / 8, lean=-4) for frame in range(8)]
FIRE = [Pose(crouch=0.08 * kick, lean=6 * kick, recoil=0.4 * kick, firing=flash)
        for kick, flash in ((0.7, 0.7), (1, 0.9), (0.8, 0.45), (0.5, 0), (0.25, 0), (0.08, 0))]
HIT = [Pose(crouch=0.22 * blow, lean=17 * blow) for blow in (0.7, 1, 0.55, 0.2)]


def _frame(build, facing, extent, foot, scale):
    scene.reset()
    scene.sprite_lights()
    with parts.placed(turn=(0, 0, HEADINGS[facing])):
        build()
    size = (extent * DENSITY,) * 2
    framing = sprite.Framing.anchored(size, [value * DENSITY for value in foot], scale * DENSITY, ELEVATION)
    return sprite.shoot(size, framing=framing, samples=8, outline=1.5)


def _mech(model, livery, facing, pose, foot):
    def build():
        with parts.placed((0, MECH_SETBACK, 0)):
            model(livery(), pose)
    return _frame(build, facing, MECH_FRAME, foot, MECH_SCALE)


def _soldier(livery, facing, pose):
    def build():
        # Mirrored when facing left, so that the arm with the rifle stays on the camera's side.
        with parts.placed((0, SOLDIER_SETBACK, 0), scale=(1 if facing == "right" else -1, 1, 1)):
            infantry.soldier(livery(), pose, aim=16)
    return _frame(build, facing, SOLDIER_FRAME, SOLDIER_FOOT, SOLDIER_SCALE)


def _atlas(model, livery, facing):
    cell = MECH_FRAME * DENSITY
    atlas = Image.new("RGBA", (cell * ATLAS_COLUMNS, cell * ATLAS_ROWS))
    for row, poses in enumerate((IDLE, WALK, FIRE, HIT)):
        for column, pose in enumerate(poses):
            atlas.paste(_mech(model, livery, facing, pose, ATLAS_FOOT), (column * cell, row * cell))
    return atlas


def _bake(name, make, *arguments):
    if output.wanted(name):
        output.save(make(*arguments), f"Units/{name}", quantise=True)


def bake():
    for colour, (livery, model, usual_facing) in ARMIES.items():
        for facing in HEADINGS:
            suffix = colour if facing == usual_facing else f"{colour}-{facing}"
            _bake(f"arena-mech-v2-{colour}-{facing}-atlas", _atlas, model, livery, facing)
            _bake(f"arena-mech-v1-{suffix}", _mech, model, livery, facing, STANDING, SINGLE_MECH_FOOT)
            _bake(f"arena-soldier-v3-{suffix}", _soldier, livery, facing, STANDING)
            for frame, pose in enumerate(WALK):
                _bake(f"arena-soldier-v3-{suffix}-walk-{frame:02}", _soldier, livery, facing, pose)
