"""Shots, explosions and the menu's click, each layered from a crack, a body and a tail."""

import numpy as np

from dsp import clock, decay, faded, hiss, levelled, mix, oscillate, reverberation, save


def thump(start_pitch, end_pitch, length):
    """A falling sine: the pressure wave."""
    duration = 7 * length
    pitch = end_pitch + (start_pitch - end_pitch) * np.exp(-clock(duration) / (0.3 * length))
    return oscillate(pitch) * decay(duration, length)


def burst(low, high, length, seed, attack=0.001):
    return hiss(7 * length, low, high, seed) * decay(7 * length, length, attack)


def clang(pitch, length):
    """Struck metal, whose overtones are not in tune with one another."""
    time = clock(7 * length)
    return sum(np.sin(2 * np.pi * pitch * ratio * time) * decay(7 * length, length / ratio ** 0.6) / rank
               for rank, ratio in enumerate((1, 1.59, 2.76, 3.42, 5.4), 1))


def zap(start_pitch, end_pitch, length):
    """An energy discharge: a falling tone, roughened by a second one."""
    pitch = end_pitch + (start_pitch - end_pitch) * np.exp(-clock(6 * length) / (0.6 * length))
    return oscillate(pitch * (1 + 0.7 * oscillate(pitch * 0.503))) * decay(6 * length, length)


def blast(size, seed):
    """A fireball whose highs die first and whose roar flutters."""
    duration = 4 * size
    layers = ((2500, 9000, 0.05, 0.45), (800, 2800, 0.16, 0.55), (220, 900, 0.36, 0.8), (40, 220, 0.62, 1.0))
    roar = sum(level * hiss(duration, low, high, seed + low) * decay(duration, size * share)
               for low, high, share, level in layers)
    return roar * (1 + 0.3 * hiss(duration, 6, 28, seed))


def debris(start, span, count, seed):
    """(start, sound) pairs of fragments that rain down ever more faintly."""
    chance = np.random.default_rng(seed)
    for index in range(count):
        lateness, pitch = chance.random() ** 1.5, chance.uniform(700, 3600)
        fragment = clang(pitch, 0.04) if index % 4 == 0 else burst(pitch, 2 * pitch, 0.008, seed + index)
        yield start + lateness * span, fragment * chance.uniform(0.05, 0.2) * (1.1 - lateness)


def mech_shot():
    bolts = [(start, zap(pitch, 170, 0.085)) for start, pitch in ((0, 2600), (0.13, 2200))]
    kicks = [(start, 0.9 * thump(220, 60, 0.06)) for start in (0, 0.13)]
    sparks = [(start, 0.3 * burst(1800, 8000, 0.02, 1)) for start in (0, 0.13)]
    return mix(0.95, *bolts, *kicks, *sparks)


def tank_shot():
    return mix(1.2, (0, 0.9 * burst(900, 7000, 0.014, 2)), (0, 1.6 * thump(190, 48, 0.11)), (0, 0.7 * blast(0.33, 3)),
               (0.42, 0.1 * clang(620, 0.06)), (0.5, 0.08 * clang(940, 0.05)))


def scout_shot():
    def round_fired(seed):
        return mix(0.3, (0, 0.6 * burst(1200, 7500, 0.011, seed)), (0, 0.45 * burst(250, 1400, 0.026, seed)),
                   (0, thump(340, 110, 0.022)))

    return mix(0.7, *((index * 0.072, round_fired(index) * level) for index, level in enumerate((1, 0.8, 0.9, 0.85))))


def artillery_shot():
    time = clock(1.2)
    shell = oscillate(900 + 1400 * np.exp(-time / 0.7)) * (1 + 0.4 * hiss(1.2, 10, 70, 5)) * np.sin(np.pi * time / 1.2) ** 2
    return mix(1.8, (0, 2 * thump(130, 36, 0.2)), (0, 0.8 * burst(140, 700, 0.12, 4, attack=0.006)),
               (0, 0.3 * clang(190, 0.15)), (0.02, 0.25 * burst(700, 3500, 0.16, 6, attack=0.05)),
               (0.36, 0.2 * burst(50, 350, 0.18, 7, attack=0.04)), (0.12, 0.06 * shell))


def small_explosion():
    return mix(1.8, (0, blast(0.55, 10)), (0, 1.6 * thump(150, 42, 0.14)), *debris(0.12, 0.9, 26, 11))


def headquarters_explosion():
    chain = [(start, level * blast(size, seed)) for seed, (start, level, size)
             in enumerate(((0, 0.8, 0.6), (0.27, 0.6, 0.5), (0.6, 1, 1.15)), 20)]
    return mix(3.8, *chain, (0, 1.3 * thump(140, 40, 0.15)), (0.6, 2 * thump(110, 28, 0.4)), *debris(0.8, 2.1, 70, 24))


def mech_explosion():
    return mix(2.6, (0, 0.6 * zap(3400, 90, 0.22)), (0, 0.4 * blast(0.25, 30)), (0.12, blast(0.75, 31)),
               (0.12, 1.7 * thump(160, 34, 0.22)), (0.14, 0.5 * clang(240, 0.3)), (0.85, 0.35 * clang(150, 0.2)),
               (0.85, 0.6 * thump(120, 50, 0.08)), *debris(0.3, 1.4, 44, 32))


def menu_select():
    def blip(pitch, length):
        steady = np.full(len(clock(0.3)), pitch)
        return (oscillate(steady) + 0.25 * oscillate(2 * steady)) * decay(0.3, length, attack=0.002)

    return mix(0.4, (0, 0.15 * burst(2500, 8000, 0.003, 40)), (0, 0.7 * blip(880, 0.025)), (0.055, blip(1318.5, 0.045)))


# name: (recipe, loudness in dB, share of echo)
EFFECTS = {
    "mechshot": (mech_shot, -15, 0.25), "tankshot": (tank_shot, -14, 0.25), "scoutshot": (scout_shot, -17, 0.2),
    "artilleryshot": (artillery_shot, -14, 0.3), "explosion1": (small_explosion, -13, 0.25),
    "explosion2": (headquarters_explosion, -12, 0.3), "explosion3": (mech_explosion, -12.5, 0.3),
    "menuselect": (menu_select, -20, 0.1),
}
ECHO_LENGTH = 1.2


def bake():
    for name, (recipe, target_db, echo) in EFFECTS.items():
        dry = recipe()
        roomy = np.pad(dry, (0, len(clock(ECHO_LENGTH))))
        sound = (roomy + echo * reverberation(roomy, ECHO_LENGTH, seed=50))[:len(dry)]
        save(levelled(faded(sound, fade_out=0.25), target_db), f"Audio/{name}")
