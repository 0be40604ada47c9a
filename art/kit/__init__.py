"""Shared tools for modelling, lighting and rendering the game's pictures in Blender."""
