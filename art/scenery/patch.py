"""A rectangle of ground as arrays of height, colour, glow and roughness. Its patterns wrap at the edges."""

import numpy as np

from kit import palette


def linear(colour):
    return np.array(palette.linear(colour)[:3], np.float32)


def ramp(value, low, high):
    """Rises smoothly from 0 at `low` to 1 at `high`; falls when `high` is the smaller."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


class Patch:
    """Ground centred on the origin, x to the east and y to the north, `density` samples to the metre."""

    def __init__(self, width, depth, density, seed):
        self.width, self.depth, self.density = width, depth, density
        self.random = np.random.default_rng(seed)
        self.shape = (round(depth * density), round(width * density))
        rows, columns = np.indices(self.shape, np.float32)
        self.x = (columns + 0.5) / density - width / 2
        self.y = (rows + 0.5) / density - depth / 2
        self.height = np.zeros(self.shape, np.float32)
        self.roughness = np.full(self.shape, 0.9, np.float32)
        self.colour = np.zeros(self.shape + (3,), np.float32)
        self.glow = np.zeros(self.shape + (3,), np.float32)

    def noise(self, size, falloff=1.7, stretch=1.0):
        """Fractal noise of deviation 1 whose largest features are about `size` metres, `stretch` times as wide."""
        north = np.fft.fftfreq(self.shape[0], 1 / self.density)[:, None]
        east = np.fft.rfftfreq(self.shape[1], 1 / self.density)[None, :] * stretch
        frequency = np.hypot(east, north) * size
        amplitude = (1 - np.exp(-(frequency * 1.5) ** 4)) / (1 + frequency ** 2) ** (falloff / 2 + 0.25)
        spectrum = np.fft.rfft2(self.random.standard_normal(self.shape)) * amplitude
        field = np.fft.irfft2(spectrum, self.shape)
        return (field / field.std()).astype(np.float32)

    def cells(self, size, warp=0.0):
        """Irregular cells: the distance to the nearest border in metres, and a value of 0 to 1 for each cell."""
        across, down = max(1, round(self.width / size)), max(1, round(self.depth / size))
        sites = self.random.random((3, down, across), np.float32)
        u = ((self.x + warp * self.noise(size)) / self.width + 0.5) * across
        v = ((self.y + warp * self.noise(size)) / self.depth + 0.5) * down
        nearest, second, value = np.full((3,) + self.shape, 9, np.float32)
        for step_v, step_u in np.ndindex(3, 3):
            column, row = np.floor(u) + step_u - 1, np.floor(v) + step_v - 1
            site_u, site_v, site_value = sites[:, row.astype(int) % down, column.astype(int) % across]
            distance = np.hypot(column + site_u - u, row + site_v - v)
            second = np.minimum(second, np.maximum(nearest, distance))
            value = np.where(distance < nearest, site_value, value)
            nearest = np.minimum(nearest, distance)
        return (second - nearest) * size / 2, value

    def grid(self, size_x, size_y):
        """Regular panels: the offsets from each panel's centre, and a value of 0 to 1 for each panel."""
        column, offset_x = np.divmod(self.x + self.width / 2, size_x)
        row, offset_y = np.divmod(self.y + self.depth / 2, size_y)
        values = self.random.random((int(row.max()) + 1, int(column.max()) + 1), np.float32)
        return offset_x - size_x / 2, offset_y - size_y / 2, values[row.astype(int), column.astype(int)]

    def inside(self, distance):
        """The antialiased mask of the places where a signed distance is negative."""
        return np.clip(0.5 - distance * self.density, 0, 1)

    def line(self, distance, width):
        """The mask of a line along the places where a signed distance is zero."""
        return self.inside(np.abs(distance) - width / 2)

    def stripes(self, along, period):
        """The mask of even stripes across the coordinate `along`."""
        return self.inside(np.abs(along % period - period / 2) - period / 4)

    def paint(self, colour, mask=1.0):
        self.colour += (linear(colour) - self.colour) * np.clip(mask, 0, 1)[..., None]

    def shade(self, factor):
        self.colour *= np.maximum(factor, 0)[..., None]

    def light(self, colour, strength):
        self.glow += linear(colour) * np.asarray(strength, np.float32)[..., None]

    def sample(self, field, x, y):
        """The value of one of this patch's arrays at a point."""
        row = int((y + self.depth / 2) * self.density) % self.shape[0]
        column = int((x + self.width / 2) * self.density) % self.shape[1]
        return float(field[row, column])

    def scatter(self, spacing, where=None):
        """Yields (x, y, z) of points about `spacing` apart, each kept with the probability in the mask `where`."""
        across, down = max(1, round(self.width / spacing)), max(1, round(self.depth / spacing))
        for row, column in np.ndindex(down, across):
            jitter_x, jitter_y, chance = self.random.random(3)
            x = ((column + 0.5 * (row % 2) + 0.6 * jitter_x) / across % 1 - 0.5) * self.width
            y = ((row + 0.2 + 0.6 * jitter_y) / down - 0.5) * self.depth
            if where is None or chance < self.sample(where, x, y):
                yield x, y, self.sample(self.height, x, y)
