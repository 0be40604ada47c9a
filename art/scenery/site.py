"""A piece of the world: its ground, what grows on it and what is built on it."""

import zlib

from scenery import props, stage
from scenery.batch import Batch
from scenery.patch import Patch


class Site:
    def __init__(self, name, width, depth, density):
        seed = zlib.crc32(name.encode())
        self.patch = Patch(width, depth, density, seed)
        self.nature = Batch(seed, roughness=0.9)
        self.built = Batch(seed, roughness=0.55)

    def grow(self, prop, spacing, sizes, where=None, **options):
        """Scatters a prop over the ground, or over the mask `where`."""
        props.plant(self.nature, self.patch.scatter(spacing, where), prop, *sizes, **options)

    def build(self):
        """Adds everything to the scene and returns the objects."""
        batches = ((self.nature, 0), (self.built, 0.015))
        return [stage.lay(self.patch)] + [batch.build(bevel) for batch, bevel in batches if batch.faces]
