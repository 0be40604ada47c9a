"""Bakes the sprites of the two armies and their officers, and the winter arena's fighters."""

import aircraft
import headquarters
import infantry
import mechs
import officers
import vehicles
import winter
from kit import output, parts, scene, sprite
from livery import alliance, didurizi

SIZE = (256, 224)

# name: (model, livery, heading, camera elevation, share of the picture)
UNITS = {
    "white-mech": (mechs.knight, alliance, 20, 22, 0.96),
    "white-tank": (vehicles.alliance_tank, alliance, 42, 33, 0.95),
    "white-scout": (vehicles.alliance_scout, alliance, 42, 30, 0.92),
    "white-artillary": (vehicles.alliance_artillery, alliance, 62, 26, 0.96),
    # The supply plane is this sprite turned, and expects its nose to the upper right.
    "white-aircraft": (aircraft.alliance_aircraft, alliance, 139, 62, 0.95),
    "white-soldier": (infantry.soldier, alliance, 10, 20, 0.95),
    "white-hq": (headquarters.alliance_hq, alliance, 0, 30, 0.96),
    "black-mech": (mechs.raptor, didurizi, -22, 22, 0.96),
    "black-tank": (vehicles.didurizi_tank, didurizi, -42, 33, 0.95),
    "black-scout": (vehicles.didurizi_scout, didurizi, -42, 30, 0.92),
    "black-artillary": (vehicles.didurizi_artillery, didurizi, -62, 26, 0.96),
    "black-aircraft": (aircraft.didurizi_aircraft, didurizi, -35, 58, 0.95),
    "black-soldier": (infantry.soldier, didurizi, -10, 20, 0.95),
    "black-hq": (headquarters.didurizi_hq, didurizi, 0, 30, 0.96),
}
OFFICERS = {
    "darius-kane-troop-transport": (officers.darius, alliance, 30, 40, 0.96),
    "marcus-rhen": (officers.marcus, alliance, 45, 28, 0.96),
    "jarek-tal-command-tank": (officers.jarek, alliance, 42, 31, 0.96),
    "elara-voss": (officers.elara, alliance, 22, 40, 0.96),
    "lyra-sen": (officers.lyra, alliance, 22, 26, 0.96),
    "talia-rourke": (officers.talia, alliance, 8, 22, 0.96),
    "cassian-veyr-ulvane-circle": (officers.cassian, didurizi, -6, 22, 0.96),
    "kael-draven-command-tank": (officers.kael, didurizi, -40, 31, 0.96),
    "varke-thorne": (officers.varek, didurizi, -12, 22, 0.96),
    "nyx-var": (officers.nyx, didurizi, 0, 22, 0.96),
    "selene-krynn": (officers.selene, didurizi, -30, 48, 0.96),
    "mara-vex": (officers.mara, didurizi, -6, 22, 0.96),
}


def bake(name, model, livery, heading, elevation, fill):
    scene.reset()
    scene.sprite_lights()
    altitude = 0.7 if name.endswith("aircraft") else 0
    with parts.placed((0, 0, altitude), (0, 0, heading)):
        model(livery(officer=name in OFFICERS))
    output.save(sprite.shoot(SIZE, elevation, fill), f"Units/{name}")


for name, recipe in {**UNITS, **OFFICERS}.items():
    if output.wanted(name):
        bake(name, *recipe)
winter.bake()

resources = [f"Units/{name}" for name in (*UNITS, *OFFICERS)]
output.contact_sheet("units", resources, SIZE, 7, grounds=["#2A3340"])
output.contact_sheet("units-69", resources, (69, 60), 14)
output.contact_sheet("units-43", resources, (39, 34), 26)
