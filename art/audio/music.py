"""The music loop: forty bars in D minor. Notes, echoes and hall all wrap round its end, so it has no seam."""

from collections import namedtuple

import numpy as np

import instruments
from dsp import RATE, band, gain, levelled, reverberation, save

BEAT = 60 / 105
BEATS_A_BAR = 4
BARS_A_SECTION = 8
LOUDNESS_DB = -17

NOTE_STEPS = {"C": 0, "C#": 1, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "Bb": 10}
# The bass note, then the voicing.
CHORDS = {
    "Dm": "D2 A3 D4 F4", "Bb": "Bb1 Bb3 D4 F4", "F": "F2 A3 C4 F4", "C": "C2 G3 C4 E4", "Gm": "G1 G3 Bb3 D4",
    "A": "A1 A3 C#4 E4", "Am": "A1 A3 C4 E4",
}
MARCH_CHORDS = "Dm Bb F C Dm Bb Gm A"
# Each note is name:beats; bars are parted by a stroke.
MARCH = ("D4:1.5 A4:.5 A4:2 | Bb4:1 A4:.5 G4:.5 F4:2 | A4:1.5 C5:.5 C5:1 A4:1 | G4:3 E4:1 |"
         "D4:1.5 A4:.5 A4:1 D5:1 | F5:1.5 E5:.5 D5:2 | Bb4:1 D5:1 G4:1 Bb4:1 | A4:4")
LAST_MARCH = ("D5:1.5 A4:.5 A4:1 D5:1 | F5:1 E5:.5 D5:.5 Bb4:2 | A4:1.5 C5:.5 F5:1 A5:1 | G5:3 E5:1 |"
              "F5:1.5 E5:.5 D5:1 A4:1 | Bb4:1 D5:1 F5:2 | G5:1.5 F5:.5 D5:2 | E5:2 C#5:2")
ANTHEM = ("F4:1 Bb4:1 D5:2 | E5:1.5 D5:.5 C5:2 | C5:1 A4:1 E5:2 | F5:1.5 E5:.5 D5:2 |"
          "D5:1 Bb4:1 G4:1 D5:1 | E5:1 C5:1 G5:2 | F5:3 D5:1 | E5:4")
NIGHT_WATCH = ("D5:1.5 Bb4:1.5 G5:1 | F5:1.5 D5:1.5 A4:1 | D5:1.5 F5:1.5 Bb5:1 | A5:4 |"
               "G5:1.5 D5:1.5 Bb4:1 | A4:1.5 D5:1.5 F5:1 | F5:2 D5:2 | E5:2 A4:2")
SIGNAL = "-:4 | -:4 | A5:1.5 F5:1.5 C5:1 | E5:4 | -:4 | -:4 | D5:1.5 G5:1.5 D5:1 | E5:4"

# A bar in sixteenths: X is a strong stroke, x a light one.
PATROL = {"war_drum": "X.....x...x.....", "hat": "..x...x...x...x."}
ADVANCE = {"kick": "X.....x.X.......", "snare": "....X.......X...", "hat": "x.X.x.X.x.X.x.Xx"}
ASSAULT = {"kick": "X.....x.X.x.....", "snare": "....X.......X..x", "hat": "xxXxxxXxxxXxxxXx",
           "war_drum": "X..x..........x."}
LULL = {"war_drum": "x..............."}
FILL = {"war_drum": "X..x..X.X.x.XxXx", "snare": "....x...x.xxxxXX", "kick": "X.......X......."}
DRIVING_BASS, SLOW_BASS = "X.xxX.x.X.xxX.x.", "X.....x...x....."
ARPEGGIO = (0, 1, 2, 3, 2, 1, 3, 2, 0, 2, 1, 3, 4, 3, 2, 1)

Section = namedtuple("Section", "chords lead melody drums bass intensity")
SECTIONS = [
    Section(MARCH_CHORDS, "bell", SIGNAL, PATROL, SLOW_BASS, 0.7),
    Section(MARCH_CHORDS, "horn", MARCH, ADVANCE, DRIVING_BASS, 0.85),
    Section("Bb C Am Dm Gm C Bb A", "horn", ANTHEM, ASSAULT, DRIVING_BASS, 1),
    Section("Gm Dm Bb F Gm Dm Bb A", "bell", NIGHT_WATCH, LULL, SLOW_BASS, 0.55),
    Section(MARCH_CHORDS, "horn", LAST_MARCH, ASSAULT, DRIVING_BASS, 1),
]
# Level in dB and share sent to the hall.
DESK = {
    "strings": (-19.5, 0.55), "horn": (-12, 0.5), "bell": (-10, 0.7), "pluck": (-11, 0.35), "bass": (-7, 0),
    "kick": (-2, 0), "war_drum": (-5, 0.45), "snare": (-7, 0.35), "hat": (-11, 0.1), "cymbal": (-16, 0.3),
}
ECHOING = ("pluck", "bell")


def pitch_of(name):
    return NOTE_STEPS[name[:-1]] + 12 * (int(name[-1]) + 1)


def strokes(pattern):
    """(beat, strength) of each stroke in a bar."""
    return [(step / 4, 1 if mark == "X" else 0.55) for step, mark in enumerate(pattern) if mark != "."]


class Tape:
    """One circular stereo track for each instrument."""

    def __init__(self, beats):
        self.length = round(beats * BEAT * RATE)
        self.tracks = {name: np.zeros((2, self.length)) for name in DESK}

    def record(self, track, beat, sound, strength=1.0, pan=0.0):
        places = (round(beat * BEAT * RATE) + np.arange(len(sound))) % self.length
        self.tracks[track][:, places] += np.outer(np.sqrt([(1 - pan) / 2, (1 + pan) / 2]), sound * strength)

    def play(self, instrument, beat, pitch, beats, strength=1.0, pan=0.0):
        self.record(instrument, beat, getattr(instruments, instrument)(pitch, beats * BEAT), strength, pan)

    def mixed(self):
        dry, hall = np.zeros((2, self.length)), np.zeros(self.length)
        for name, (level, send) in DESK.items():
            track = self.tracks[name] * gain(level)
            if name in ECHOING:
                delay = round(0.75 * BEAT * RATE)
                track = track + 0.35 * np.roll(track[::-1], delay, axis=1) + 0.15 * np.roll(track, 2 * delay, axis=1)
            dry += track
            hall += track.mean(axis=0) * send
        return band(dry + np.array([reverberation(hall, 3.2, seed) for seed in (1, 2)]), 32)


def play_bar(tape, start, chord, section, drums):
    root, *voicing = map(pitch_of, CHORDS[chord].split())
    for pitch, pan in zip([root + 12, *voicing], (0, -0.7, 0.7, -0.2)):
        tape.play("strings", start - 0.2, pitch, BEATS_A_BAR, pan=pan)
    ladder = voicing + [pitch + 12 for pitch in voicing]
    for step, rung in enumerate(ARPEGGIO):
        accent = 1 if step % 3 == 0 else 0.55
        tape.play("pluck", start + step / 4, ladder[rung], 0.25, accent * section.intensity, 0.5 if step % 2 else -0.5)
    bass_beats = 0.22 if section.bass == DRIVING_BASS else 0.9
    for beat, strength in strokes(section.bass):
        tape.play("bass", start + beat, root, bass_beats, strength ** 0.5 * section.intensity)
    for drum, pattern in drums.items():
        for beat, strength in strokes(pattern):
            tape.record(drum, start + beat, getattr(instruments, drum)(), strength * section.intensity,
                        pan=0.35 if drum == "hat" else 0)


def play_melody(tape, beat, section):
    for note in section.melody.replace("|", " ").split():
        name, beats = note.split(":")
        if name != "-":
            tape.play(section.lead, beat, pitch_of(name), float(beats), pan=0.15)
            if section.intensity == 1:
                tape.play(section.lead, beat, pitch_of(name) - 12, float(beats), 0.55, pan=-0.3)
        beat += float(beats)


def compose():
    section_beats = BARS_A_SECTION * BEATS_A_BAR
    tape = Tape(len(SECTIONS) * section_beats)
    for index, section in enumerate(SECTIONS):
        start = index * section_beats
        for bar, chord in enumerate(section.chords.split()):
            drums = FILL if bar == BARS_A_SECTION - 1 else section.drums
            play_bar(tape, start + bar * BEATS_A_BAR, chord, section, drums)
        play_melody(tape, start, section)
        tape.record("cymbal", start - BEATS_A_BAR, instruments.swell(BEATS_A_BAR * BEAT), section.intensity, pan=0.3)
        tape.record("cymbal", start, instruments.cymbal(), section.intensity, pan=-0.3)
    return tape


def check_seam(loop):
    """The step from the last sample to the first must be no larger than the steps around it."""
    steps = np.abs(np.diff(np.concatenate([loop[:, -500:], loop[:, :500]], axis=1))).max(axis=0)
    seam, nearby = steps[499], np.delete(steps, 499).max()
    print(f"step at the seam {seam:.4f}, largest nearby {nearby:.4f}")
    if seam > nearby:
        raise ValueError("the music clicks where it loops")


def bake():
    check_seam(save(levelled(compose().mixed(), LOUDNESS_DB), "Audio/brightvolley"))
