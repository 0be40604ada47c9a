"""Ground, plants and buildings, shared by the terrain tiles, the arenas and the menus."""
