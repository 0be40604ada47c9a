"""Bakes the two backdrops of the main menu."""

import battle
import controls
import sky
import vector
from kit import output
from scenery import darkroom
from scenery.patch import ramp
from view import View

SCALE = 2


def scene_picture(view):
    light = darkroom.over(sky.night(view), battle.plain(view))
    for layer in (sky.haze, battle.fleets, battle.walkers):
        light = darkroom.over(light, layer(view))
    light = darkroom.bloom(light, 3 * view.scale, 0.3, threshold=0.6, edges="edge") + sky.clash(view)
    _, y = view.coordinates()
    return darkroom.develop(light * (1 - 0.6 * ramp(y, 430, 760))[..., None])


# resource: (controls, width, window onto the scene, the two walkers' places)
LAYOUTS = {
    "game_menu_screen_landscape": (controls.landscape, 1280, (0, 0, 1280), (100, 502, 13.6), (1256, 560, 13.6)),
    "game_menu_screen_v2": (controls.upright, controls.UPRIGHT_WIDTH, (255, -90, 740), (375, 455, 19), (885, 470, 19)),
}

for resource, (paint_controls, width, window, knight, raptor) in LAYOUTS.items():
    if output.wanted(resource):
        overlay = vector.rasterise(paint_controls(), width, controls.HEIGHT, SCALE)
        picture = scene_picture(View(*window, overlay.size, knight, raptor))
        darkroom.save_backdrop(picture, overlay, resource)
