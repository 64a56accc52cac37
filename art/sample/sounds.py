"""A sword's swish and thud, and a tune for a music box."""

import math
import random
import struct
import wave

from . import bundle_file, write_template

RATE = 11025


def write_sound(name, samples, controller, version="game"):
    peak = max(map(abs, samples))
    with wave.open(str(bundle_file(name, name + ".wav", version)), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(20000 * sample / peak) for sample in samples)))
    write_template(name, {"components": [{"type": "AudioSource", "clip": {"asset": name}},
                                         {"type": "AudioController", "Audio": {"object": ""}, **controller}]}, version)


def times(seconds):
    return (i / RATE for i in range(round(seconds * RATE)))


def hit():
    dice = random.Random(1)
    return [min(1, 400 * t) * (math.sin(2 * math.pi * (260 - 420 * t) * t) * math.exp(-18 * t) +
                               dice.uniform(-0.6, 0.6) * math.exp(-40 * t)) for t in times(0.3)]


def tune():
    """Notes are semitones above middle C, one to a beat. What rings past the end is heard at the start."""
    melody = [7, 12, 16, 14, 12, None, 7, None, 9, 12, 16, 19, 16, None, None, None,
              17, 16, 14, 12, 9, None, 12, None, 7, 11, 14, 16, 14, None, None, None]
    bass = [note for root in (-12, -15, -19, -17)
            for note in (root, None, root + 7, None, root + 12, None, root + 7, None)]
    beat = round(0.36 * RATE)
    samples = [0] * (len(melody) * beat)
    for voice, loudness in ((melody, 1), (bass, 0.7)):
        for index, note in ((index, note) for index, note in enumerate(voice) if note is not None):
            pitch = 2 * math.pi * 261.63 * 2 ** (note / 12)
            for at, t in enumerate(times(2), index * beat):
                tone = math.sin(pitch * t) + 0.25 * math.sin(3 * pitch * t) * math.exp(-8 * t)
                samples[at % len(samples)] += loudness * tone * min(1, 200 * t) * math.exp(-3 * t)
    return samples


def make():
    write_sound("wav_hit", hit(), {"IsMutil": True})
    write_sound("wav_fair", tune(), {"Type": "music", "PlayMode": "LOOP"}, "version-2")
