"""What is painted rather than modelled: the night sky, the eclipsed planet, the haze and the beams."""

import numpy as np

from scenery import darkroom
from scenery.patch import Patch, linear, ramp
from view import ALLIANCE_MUZZLE, DIDURIZI_MUZZLE, HORIZON, IMPACT

PLANET_CENTRE, PLANET_RADIUS = (630, 338), 262


def _tinted(strength, colour):
    return strength[..., None] * (linear(colour) if isinstance(colour, str) else colour)


def side_colour(x, cold="#1f9be0", warm="#f0561c"):
    """The Alliance's light on the left, the Didurizi's on the right."""
    share = ramp(x, 470, 810)
    return _tinted(1 - share, cold) + _tinted(share, warm)


def _noise_source(view, seed):
    return Patch(view.size[0] / view.scale, view.size[1] / view.scale, view.scale, seed)


def _stars(source, view):
    lit = source.random.random(source.shape) < 0.004 / view.scale ** 2
    points = lit * source.random.random(source.shape) ** 7 * view.scale ** 2
    return darkroom.blur(_tinted(2.2 * points, "#dbe9ff"), 0.5 * view.scale)


def _nebula(source, x, y):
    billows = source.noise(420, 1.05, 1.7)
    lanes = ramp(source.noise(260, 1.15, 2.2), -1.5, 0.7)
    density = np.exp(0.6 * billows) * (0.3 + 0.7 * lanes) * (0.3 + ramp(y, -60, HORIZON))
    return _tinted(0.11 * density, side_colour(x, "#1673c8", "#c8321c")) + _tinted(0.012 * density ** 2, side_colour(x))


def _with_planet(light, source, x, y):
    east, south = (x - PLANET_CENTRE[0]) / PLANET_RADIUS, (y - PLANET_CENTRE[1]) / PLANET_RADIUS
    radius = np.hypot(east, south)
    outward = np.sqrt(np.clip(1 - radius ** 2, 0, 1))
    rim_colour = side_colour(x, "#46c8ff", "#ff7a2a")
    # Squeezing the clouds towards the limb makes the disc a ball.
    squeeze = np.arcsin(np.minimum(radius, 1)) / np.maximum(radius, 1e-4) * 0.62 * PLANET_RADIUS * source.density
    rows, columns = ((south + 0.3 * east) * squeeze).astype(int), (east * squeeze).astype(int)
    clouds = source.noise(90, 1.0, 3)[rows % source.shape[0], columns % source.shape[1]]
    surface = linear("#060b18") + _tinted((0.012 + 0.6 * (1 - outward) ** 3) * np.exp(0.45 * clouds), rim_colour)
    disc = source.inside((radius - 1) * PLANET_RADIUS)[..., None]
    altitude = np.abs(radius - 1) * PLANET_RADIUS
    air = 1.1 * np.exp(-altitude / 2.2) + 0.3 * np.exp(-altitude / 26) * (1 - disc[..., 0])
    return light * (1 - disc) + surface * disc + _tinted(air * (0.35 + 0.75 * np.abs(east).clip(0, 1)), rim_colour)


def night(view):
    source, (x, y) = _noise_source(view, 11), view.coordinates()
    light = linear("#060b16") + _nebula(source, x, y) + _stars(source, view) * ramp(y, HORIZON, 120)[..., None]
    light = _with_planet(light, source, x, y)
    return light + _tinted(0.5 * np.exp(-np.abs(y - HORIZON) / 34), side_colour(x))


def haze(view):
    """Drifting smoke over the plain, as premultiplied RGBA."""
    x, y = view.coordinates()
    drift = np.exp(0.4 * _noise_source(view, 5).noise(70, 1.3, 6))
    reach = np.where(y < HORIZON + 15, 26, 44)
    cover = np.clip(0.5 * drift * np.exp(-np.abs(y - HORIZON - 15) / reach), 0, 0.85)
    return np.dstack([_tinted(0.3 * cover, side_colour(x)), cover])


def _beam(source, x, y, muzzle, colour):
    run = np.subtract(IMPACT, muzzle)
    length = np.hypot(*run)
    along = ((x - muzzle[0]) * run[0] + (y - muzzle[1]) * run[1]) / length
    across = ((x - muzzle[0]) * run[1] - (y - muzzle[1]) * run[0]) / length
    overshoot = along - np.clip(along, 0, length)
    distance = np.hypot(across, overshoot)
    sheath = 2.6 * np.exp(-distance / 4.5) * np.exp(0.25 * source.noise(14)) + 0.22 * np.exp(-distance / 24)
    for phase in (0, 2.4):
        arc = 8 * np.sin(along / 11 + phase) * np.sin(np.pi * along / length) + 1.6 * source.noise(16, 1.2)
        sheath += 1.3 * np.exp(-np.hypot(across - arc, overshoot) / 0.7)
    flash = np.hypot(x - muzzle[0], y - muzzle[1])
    sheath += 3 * np.exp(-flash / 9) + 0.8 * np.exp(-np.abs(y - muzzle[1]) / 1.2 - np.abs(x - muzzle[0]) / 45)
    core = 3 * np.exp(-(distance / 2.0) ** 2) + 4 * np.exp(-(flash / 6) ** 2)
    return _tinted(sheath, colour) + core[..., None]


def _impact(source, x, y):
    east, south = x - IMPACT[0], y - IMPACT[1]
    radius = np.hypot(east, south)
    turn = (np.arctan2(south, east) / np.pi + 1) * 45
    rays = np.interp(turn, np.arange(90), source.random.random(90) ** 4, period=90)
    wave = np.hypot(east + 0.1 * south, 4.2 * (south + 0.07 * east)) - 150
    shock = (np.exp(-np.abs(wave) / 3) + 0.3 * np.exp(-np.abs(wave) / 26) * (wave < 0)) * ramp(south, -60, 40)
    fire = 3.5 * np.exp(-radius / 14) * np.exp(0.3 * source.noise(12, 1.2)) + 0.28 * np.exp(-radius / 60)
    streak = 1.1 * np.exp(-np.abs(south) / 1.5 - np.abs(east) / 170)
    glow = fire + 1.8 * np.exp(-radius / (8 + 34 * rays)) + 0.6 * shock + streak
    colour = side_colour(IMPACT[0] + 26 + 6 * east, "#5fd4ff", "#ff8d37")
    return _tinted(glow, colour) + 6 * np.exp(-(radius / 11) ** 2)[..., None]


def clash(view):
    """The two beams and the burst where they meet, as light to be added."""
    source, (x, y) = _noise_source(view, 3), view.coordinates()
    beams = _beam(source, x, y, ALLIANCE_MUZZLE, "#4cd4ff") + _beam(source, x, y, DIDURIZI_MUZZLE, "#ff6a1c")
    return beams + _impact(source, x, y)
