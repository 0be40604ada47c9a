"""Bakes the arena's obstacles and supplies."""

import obstacles
import supplies
from kit import output, parts, scene, sprite

DENSITY = 2  # File pixels to one pixel of the design canvas.
SUPPLY_SIZE = (70, 70)

# name: (model, collision size, camera elevation, heading)
OBSTACLES = {
    "arena-wall": (obstacles.wall, (155, 72), 36, 0),
    "energy-crate": (obstacles.energy_crate, (86, 86), 33, 12),
    "shield-barrier": (obstacles.shield_barrier, (155, 82), 32, 0),
    "fuel-rack": (obstacles.fuel_rack, (92, 92), 40, 8),
    "damaged-bus": (obstacles.damaged_bus, (175, 96), 38, 0),
    "crashed-shuttle": (obstacles.crashed_shuttle, (170, 118), 42, 0),
    "arena-gate": (obstacles.gate, (165, 96), 30, 0),
    "arena-transformer": (obstacles.transformer, (165, 100), 32, 0),
    "arena-container": (obstacles.container, (175, 104), 34, 7),
}
SUPPLIES = {
    "ammo1": supplies.small_ammunition,
    "ammo2": supplies.large_ammunition,
    "medi1": supplies.small_aid,
    "medi2": supplies.large_aid,
    "shield": supplies.shield,
    "mystery-crate": supplies.mystery_crate,
    "supply-drop": supplies.supply_drop,
}


def bake(resource, model, size, elevation, heading, fill, front_light):
    scene.reset()
    scene.studio_lights()
    scene.sun(10, 15, front_light)
    with parts.placed(turn=(0, 0, heading)):
        model()
    output.save(sprite.shoot([extent * DENSITY for extent in size], elevation, fill), resource)


for name, (model, size, elevation, heading) in OBSTACLES.items():
    if output.wanted(name):
        bake(f"Obstacles/{name}", model, size, elevation, heading, fill=0.96, front_light=0.4)
for name, model in SUPPLIES.items():
    if output.wanted(name):
        bake(f"ArenaSupplies/{name}", model, SUPPLY_SIZE, elevation=24, heading=18, fill=0.9, front_light=1.3)

output.contact_sheet("obstacles", [f"Obstacles/{name}" for name in OBSTACLES], (350, 236), 5, grounds=["#2A3340"])
output.contact_sheet("supplies", [f"ArenaSupplies/{name}" for name in SUPPLIES], (140, 140), 7)
