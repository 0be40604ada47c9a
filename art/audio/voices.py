"""The units' spoken confirmations: synthetic speech sent through a field radio."""

import subprocess
import tempfile

import numpy as np

from dsp import RATE, band, faded, hiss, levelled, mix, read, save
from effects import burst

LOUDNESS_DB = -17
KEY_TIME = 0.07
SQUELCH_TIME = 0.16

LINES = {
    "EN-male": ["Moving out.", "Roger that.", "Yes, commander.", "On our way.", "Orders received.", "Advancing now."],
    "EN-female": ["Understood.", "On my way.", "Copy that.", "Course confirmed.", "Right away, commander.",
                  "Taking position."],
    "DE-male": ["Verstanden.", "Wir rücken vor.", "Zu Befehl.", "Sind unterwegs.", "Wird erledigt.", "Marsch beginnt."],
    "DE-female": ["Bestätigt.", "Bin unterwegs.", "Kurs gesetzt.", "Befehl erhalten.", "Beziehe Stellung.",
                  "Sofort, Kommandant."],
}
# The speakers of each set take turns.
SPEAKERS = {"EN-male": ["rms", "awb"], "EN-female": ["slt"], "DE-male": ["de+m3", "de+m1"], "DE-female": ["de+f2", "de+f4"]}


def speak(text, speaker):
    with tempfile.NamedTemporaryFile(suffix=".wav") as recording:
        if speaker.startswith("de"):
            command = ["espeak-ng", "-v", speaker, "-s", "158", "-a", "70", "-w", recording.name, text]
        else:
            command = ["flite", "-voice", speaker, "-t", text, "-o", recording.name]
        subprocess.run(command, check=True)
        speech = read(recording.name)
    speech /= np.abs(speech).max()
    audible = np.flatnonzero(np.abs(speech) > 0.02)
    return np.pad(speech[audible[0]:audible[-1]], RATE // 50)


def over_radio(speech, seed):
    """Narrowed, overdriven and laid on static, between the click of the key and the squelch."""
    narrow = band(speech, 380, 3400, order=3)
    driven = band(np.tanh(3 * narrow / np.abs(narrow).max()), 300, 3800, order=4)
    end = KEY_TIME + len(speech) / RATE
    return faded(mix(end + SQUELCH_TIME, (0, 0.15 * burst(900, 3200, 0.012, seed)), (0, 0.01 * hiss(end, 500, 3500, seed)),
                     (KEY_TIME, driven), (end, 0.13 * burst(1200, 4200, 0.04, seed))), fade_out=0.05)


def bake():
    for voice_set, lines in LINES.items():
        speakers = SPEAKERS[voice_set]
        for index, text in enumerate(lines):
            clip = over_radio(speak(text, speakers[index % len(speakers)]), index)
            save(levelled(clip, LOUDNESS_DB), f"CommandVoices/{voice_set}-{index + 1}")
