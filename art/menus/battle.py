"""The modelled layers of the menu scene: the plain with its armies, the fleets, and the two walkers."""

import numpy as np

import aircraft
import livery
import mechs
import sky
import vehicles
import warships
from kit import parts, scene
from scenery import grounds, props, stage
from scenery.batch import Batch
from scenery.patch import Patch, ramp
from view import ALLIANCE_MUZZLE, CENTRE, DIDURIZI_MUZZLE, FOCAL_LENGTH, IMPACT, on_ground, seen_at

FLEET_DEPTH = 118
PLAIN_SIZE, PLAIN_START, SQUARE = (300, 240), 10, 6

# (model, x, y, heading, scale) of the units on the plain, which show between the menu's columns.
ALLIANCE_ARMY = ((vehicles.alliance_tank, 424, 490, 66, 1.15), (mechs.knight, 410, 424, 60, 1.9),
                 (vehicles.alliance_artillery, 464, 402, 80, 1.7))
DIDURIZI_ARMY = ((vehicles.didurizi_tank, 838, 560, -50, 0.9), (mechs.raptor, 844, 462, -58, 1.7),
                 (vehicles.didurizi_artillery, 812, 400, -75, 1.8), (vehicles.didurizi_scout, 832, 680, -40, 0.66))
ALLIANCE_WING = ((335, 222, 85), (285, 262, 110), (425, 275, 130))
DIDURIZI_WING = ((930, 208, 95), (835, 272, 120))


def _begin(view, key):
    """An empty scene between a cold light on the left and a fiery one on the right."""
    scene.reset()
    view.aim_camera()
    scene.sky("#41598a", 0.45)
    scene.sun(-35, 48, key, "#c4d9ff")
    scene.sun(-125, 18, 3.0, "#38b6ff")
    scene.sun(125, 18, 3.4, "#ff7a30")


def _land():
    """A plain ruled like the game's board, rising to mountains on both sides."""
    patch = Patch(*PLAIN_SIZE, density=4, seed=8)
    depth = patch.y + PLAIN_SIZE[1] / 2 + PLAIN_START
    grounds.soil(patch, "#161d2b", "#222a39", 0.012)
    crests = 1.5 - np.abs(patch.noise(75, 2.3)) - 0.2 * np.abs(patch.noise(20, 2.2))
    ranges = ramp(depth, 150, 215) * (0.35 + ramp(np.abs(patch.x), 15, 110))
    patch.height += 11 * ranges * np.maximum(crests + 0.4, 0)
    dx, dy, square = patch.grid(SQUARE, SQUARE)
    rules = ramp(np.maximum(np.abs(dx), np.abs(dy)), SQUARE / 2 - 0.3, SQUARE / 2 - 0.1)
    board = ramp(depth, 160, 110) * (0.3 * rules * ramp(patch.noise(18), -2.5, 1) + 0.05 * (square > 0.8))
    patch.glow += sky.side_colour(CENTRE + patch.x / depth * FOCAL_LENGTH) * board[..., None]
    stage.lay(patch).location.y = PLAIN_START + PLAIN_SIZE[1] / 2
    rubble = Batch(2)
    with rubble.at(y=PLAIN_START + PLAIN_SIZE[1] / 2):
        props.plant(rubble, patch.scatter(2.6, 0.25 * (depth < 110)), props.rocks, 0.2, 0.9, colour="#282e3a")
    rubble.build()


def plain(view):
    _begin(view, key=2.6)
    _land()
    for army, colours in ((ALLIANCE_ARMY, livery.alliance()), (DIDURIZI_ARMY, livery.didurizi())):
        for model, x, y, heading, scale in army:
            with parts.placed(on_ground(x, y), (0, 0, heading), scale):
                model(colours)
    return stage.render(view.size, samples=12, transparent=True)


def fleets(view):
    _begin(view, key=2.4)
    hulls = Batch(4, roughness=0.42)
    with hulls.at(*seen_at(*ALLIANCE_MUZZLE, FLEET_DEPTH), turn=-16, pitch=7, roll=16, scale=1.08):
        warships.alliance_flagship(hulls)
    with hulls.at(*seen_at(*DIDURIZI_MUZZLE, FLEET_DEPTH), turn=196, pitch=6, roll=-16, scale=1.08):
        warships.didurizi_flagship(hulls)
    hulls.build(metallic=0.25, grime=0.5)
    for wing, model, colours, side in ((ALLIANCE_WING, aircraft.alliance_aircraft, livery.alliance(), 1),
                                       (DIDURIZI_WING, aircraft.didurizi_aircraft, livery.didurizi(), -1)):
        for place in wing:
            with parts.placed(seen_at(*place), (0, -side * 35, side * 72), 1.3):
                model(colours)
    scene.point_light(seen_at(*IMPACT, FLEET_DEPTH - 8), 22000, "#ffe6cc", 2)
    return stage.render(view.size, samples=32, transparent=True)


def walkers(view):
    _begin(view, key=2.2)
    crags = Batch(6)
    for place, model, colours, heading in ((view.knight, mechs.knight, livery.alliance(), 58),
                                           (view.raptor, mechs.raptor, livery.didurizi(), -62)):
        feet = seen_at(*place)
        with parts.placed(feet, (0, 0, heading)):
            model(colours)
        for _ in range(70):
            x, y = crags.between(-1.9, 1.9), crags.between(-1.9, 1.9)
            top = -max(0, np.hypot(x, y) - 1.1) * crags.between(0.6, 2.4) - crags.between(0, 0.05)
            with crags.at(feet.x + x, feet.y + y, feet.z + top, crags.any_turn()):
                crags.lathe([(0.4, -8), (0.36, -0.05), (0.31, 0)], "#2b2f3a", 6, tone=crags.between(0.6, 1.3))
    crags.build()
    return stage.render(view.size, samples=32, transparent=True)
