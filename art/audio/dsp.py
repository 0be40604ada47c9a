"""Signal basics. A sound is a numpy array of samples: flat for mono, two rows for stereo. Times are seconds."""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
RESOURCES = Path(__file__).resolve().parents[2] / "resources"
PEAK_CEILING_DB = -2.0
LOUDNESS_WINDOW = 0.2


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(level):
    return 20 * np.log10(max(level, 1e-9))


def clock(duration):
    return np.arange(round(duration * RATE)) / RATE


def noise(duration, seed):
    return np.random.default_rng(seed).standard_normal(round(duration * RATE))


def oscillate(frequencies):
    """A sine that follows one frequency for each sample."""
    return np.sin(2 * np.pi * np.cumsum(frequencies) / RATE)


def decay(duration, time_constant, attack=0.001):
    time = clock(duration)
    return np.minimum(time / attack, 1) * np.exp(-time / time_constant)


def band(sound, low=0, high=np.inf, order=2):
    """Keeps the frequencies between `low` and `high`. The filter wraps round, so a loop stays a loop."""
    frequencies = np.fft.rfftfreq(sound.shape[-1], 1 / RATE) + 1e-6
    response = ((1 + (low / frequencies) ** (2 * order)) * (1 + (frequencies / high) ** (2 * order))) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound) * response, sound.shape[-1])


def hiss(duration, low, high, seed):
    """Noise of unit strength within a band."""
    sound = band(noise(duration, seed), low, high)
    return sound / sound.std()


def mix(duration, *timed_sounds):
    """Adds up (start, sound) pairs."""
    total = np.zeros(round(duration * RATE))
    for start, sound in timed_sounds:
        room = total[round(start * RATE):][:len(sound)]
        room += sound[:len(room)]
    return total


def reverberation(sound, length, seed):
    """What a hall adds to a mono sound. The tail wraps round: a loop wants that, a one-shot must leave it room."""
    response = sum(band(noise(length, seed), low, high) * decay(length, length / 7 * share, attack=0.02)
                   for low, high, share in ((150, 900, 1), (900, 3000, 0.7), (3000, 8000, 0.35)))
    response /= np.sqrt((response ** 2).sum())
    return np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(response, len(sound)), len(sound))


def faded(sound, fade_out):
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(time / 0.0005, 1) * np.minimum(time[::-1] / fade_out, 1) ** 2


def loudness(sound):
    """The strength of the loudest moment in dB, leaving out the bass that the ear hardly weighs."""
    power = np.atleast_2d(band(sound, 90, order=1) ** 2).mean(axis=0)
    window = min(round(LOUDNESS_WINDOW * RATE), len(power) - 1)
    energy = np.cumsum(power)
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def levelled(sound, target_db):
    """The sound at the wanted loudness, with its peaks rounded off below the ceiling."""
    ceiling = gain(PEAK_CEILING_DB)
    return ceiling * np.tanh(sound * gain(target_db - loudness(sound)) / ceiling)


def read(path):
    raw = subprocess.run(["sox", path, "-r", str(RATE), "-t", "f32", "-"], capture_output=True, check=True).stdout
    channels = int(subprocess.run(["soxi", "-c", path], capture_output=True, check=True).stdout)
    return np.frombuffer(raw, np.float32).reshape(-1, channels).T.squeeze().astype(float)


def save(sound, resource):
    """Writes resources/<resource>.ogg, checks what a player would decode from it, and returns that."""
    path = RESOURCES / f"{resource}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    samples = (np.atleast_2d(sound).T * 32767).round().astype("<i2")
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={samples.shape[1]}", f"--raw-rate={RATE}",
                    "--quality=5", "--serial=1", "--output", path, "-"], input=samples.tobytes(), check=True)
    decoded = read(path)
    peak = np.abs(decoded).max()
    print(f"{resource}: {decoded.shape[-1] / RATE:.2f} s, peak {decibels(peak):.1f} dB, "
          f"loudness {loudness(decoded):.1f} dB")
    if peak > 0.99:
        raise ValueError(f"{resource} clips")
    return decoded
