"""The band that plays the music. Pitches are MIDI note numbers, lengths are seconds."""

from functools import cache

import numpy as np

from dsp import RATE, clock, decay, faded, hiss, mix
from effects import burst, thump

HIGHEST_OVERTONE = 9000


def _hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def _envelope(time, length, attack, release):
    return np.sin(np.minimum(time / attack, 1) * np.pi / 2) * np.clip(1 - (time - length) / release, 0, 1) ** 2


def _sawtooth(frequency, time, cutoff, detune=(0,), vibrato=0.0):
    """Sawtooth voices `detune` cents apart, built from overtones so that `cutoff` may change with every sample."""
    chance = np.random.default_rng(round(frequency))
    overtones = range(1, int(min(HIGHEST_OVERTONE, 3 * np.max(cutoff)) / frequency) + 1)
    sound = np.zeros(len(time))
    for cents in detune:
        waver = 1 + vibrato * np.minimum(time / 0.6, 1) * np.sin(2 * np.pi * chance.uniform(4.6, 5.6) * time)
        phase = 2 * np.pi * (np.cumsum(frequency * 2 ** (cents / 1200) * waver) / RATE + chance.random())
        for overtone in overtones:
            sound += np.sin(overtone * phase) / overtone / np.sqrt(1 + (overtone * frequency / cutoff) ** 4)
    return sound / np.sqrt(len(detune))


@cache
def strings(pitch, length):
    time = clock(length + 0.9)
    return _sawtooth(_hertz(pitch), time, 1700, (-11, -4, 3, 10), vibrato=0.002) * _envelope(time, length, 0.55, 0.9)


@cache
def horn(pitch, length):
    time = clock(length + 0.25)
    brightness = _hertz(pitch) * (1.2 + 3.2 * (1 - np.exp(-time / 0.06)) * (0.65 + 0.35 * np.exp(-time / 0.4)))
    voices = _sawtooth(_hertz(pitch), time, brightness, (-5, 0, 6), vibrato=0.004)
    return voices * _envelope(time, length - 0.04, 0.04, 0.25)


@cache
def pluck(pitch, length):
    time = clock(length + 0.3)
    voices = _sawtooth(_hertz(pitch), time, 500 + 3600 * np.exp(-time / 0.055), (-6, 6))
    return voices * np.exp(-time / 0.13) * _envelope(time, length, 0.003, 0.3)


@cache
def bass(pitch, length):
    time = clock(length + 0.06)
    voice = _sawtooth(_hertz(pitch), time, 220 + 900 * np.exp(-time / 0.07))
    return voice * _envelope(time, length, 0.006, 0.06)


@cache
def bell(pitch, length):
    time = clock(length + 1.6)
    phase = 2 * np.pi * _hertz(pitch) * time
    tone = np.sin(phase + 1.3 * np.exp(-time / 0.3) * np.sin(3 * phase))
    return tone * np.exp(-time / 0.7) * _envelope(time, length, 0.003, 1.6)


@cache
def kick():
    return faded(mix(0.5, (0, thump(170, 48, 0.085)), (0, 0.08 * burst(1200, 5000, 0.005, 1))), 0.05)


@cache
def war_drum():
    return mix(1.2, (0, thump(135, 73, 0.16)), (0, 0.4 * thump(210, 117, 0.08)), (0, 0.2 * burst(150, 1400, 0.035, 2)))


@cache
def snare():
    return mix(0.5, (0, 0.6 * thump(260, 180, 0.04)), (0, 0.38 * burst(1100, 7500, 0.06, 3)))


@cache
def hat():
    return 0.4 * burst(6500, 13000, 0.02, 4)


@cache
def cymbal():
    return faded(0.4 * hiss(3, 3500, 11000, 5) * decay(3, 0.7, attack=0.004), 0.5)


def swell(length):
    """Noise that rises into the next section."""
    return faded(0.4 * hiss(length, 1500, 7000, 6) * (clock(length) / length) ** 3, 0.02)
