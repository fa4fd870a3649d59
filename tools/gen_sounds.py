#!/usr/bin/env python3
"""Makes the game's own sounds: one small WAV file assets/sounds/<clip>.wav for every clip
the scenes name (found in the content code), synthesised from tones and noise.

    tools/gen_sounds.py [--out assets/sounds]
"""
import argparse
import math
import os
import random
import re
import struct
import sys
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RATE = 22050
SOURCES = [os.path.join(ROOT, "src", d) for d in ("content", "framework")]


def clip_names():
    """Every clip a scene of the content names: Sound(..., "clip"), Music(..., "clip") and
    `.clip = "clip"`."""
    found = set()
    pattern = re.compile(r'(?:\bSound\([^;"]*"[^"]*"\s*,\s*|Music\([^,;]*,\s*|\.clip\s*=\s*)"([A-Za-z0-9_]+)"')
    for folder in SOURCES:
        for base, _, files in os.walk(folder):
            for f in files:
                if f.endswith((".cpp", ".h", ".inl")):
                    found.update(pattern.findall(open(os.path.join(base, f)).read()))
    return sorted(found)


def note(n):
    """The frequency of a note, counted in semitones from A4."""
    return 440.0 * 2 ** (n / 12.0)


def tone(freq, seconds, volume=0.5, decay=6.0, shape="sine", attack=0.005):
    out = []
    count = int(RATE * seconds)
    for i in range(count):
        t = i / RATE
        phase = (freq * t) % 1.0
        if shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        elif shape == "triangle":
            v = 4 * abs(phase - 0.5) - 1
        elif shape == "bell":
            v = math.sin(2 * math.pi * freq * t) + 0.4 * math.sin(2 * math.pi * freq * 2.76 * t)
        else:
            v = math.sin(2 * math.pi * freq * t)
        env = min(1.0, t / attack) * math.exp(-decay * t)
        out.append(v * env * volume)
    return out


def noise(seconds, volume=0.3, decay=20.0, seed=1):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) * volume * math.exp(-decay * i / RATE) for i in range(int(RATE * seconds))]


def mix(*tracks, at=None):
    """Tracks laid over each other, each from its start time in seconds."""
    at = at or [0.0] * len(tracks)
    length = max(int(s * RATE) + len(t) for t, s in zip(tracks, at))
    out = [0.0] * length
    for track, start in zip(tracks, at):
        o = int(start * RATE)
        for i, v in enumerate(track):
            out[o + i] += v
    return out


def sequence(notes, step, **kw):
    """Notes (semitones from A4, None for a rest) one after another, `step` seconds apart."""
    tracks, starts = [], []
    for k, n in enumerate(notes):
        if n is not None:
            tracks.append(tone(note(n), step * 1.6, **kw))
            starts.append(k * step)
    return mix(*tracks, at=starts)


def music(chords, melody, beat, shape):
    """A loop: a chord a bar under a melody of eighth notes."""
    bars = []
    for k, chord in enumerate(chords):
        bar = mix(*[tone(note(n - 12), beat * 4, volume=0.12, decay=0.8, shape="triangle") for n in chord])
        bars.append((bar, k * beat * 4))
    tune = sequence(melody, beat / 2, volume=0.18, decay=4.0, shape=shape)
    drums = mix(*[noise(0.06, 0.12, 60, seed=k) for k in range(len(chords) * 4)],
                at=[k * beat for k in range(len(chords) * 4)])
    out = mix(*(b for b, _ in bars), tune, drums, at=[s for _, s in bars] + [0.0, 0.0])
    return out[:int(len(chords) * beat * 4 * RATE)]


RECIPES = {
    "click": lambda: tone(1400, 0.07, 0.5, 45),
    "category": lambda: sequence([7, 12], 0.06, volume=0.4, decay=30),
    "purchase": lambda: sequence([3, 7, 10, 15], 0.07, volume=0.35, decay=9, shape="bell"),
    "coin": lambda: sequence([14, 19], 0.08, volume=0.35, decay=10, shape="square"),
    "win": lambda: sequence([3, 7, 10, 15, None, 10, 15], 0.12, volume=0.35, decay=4, shape="triangle"),
    "lose": lambda: sequence([7, 6, 5, 2], 0.22, volume=0.35, decay=3, shape="triangle"),
    "vote_round": lambda: mix(*[noise(0.05, 0.25, 40, seed=k) for k in range(10)], tone(note(15), 0.5, 0.35, 5, "bell"),
                              at=[k * 0.04 for k in range(10)] + [0.42]),
    "round_announce": lambda: sequence([3, 10, 15], 0.1, volume=0.35, decay=6, shape="bell"),
    "click_play": lambda: sequence([12, 19], 0.05, volume=0.4, decay=30),
    "click_back": lambda: sequence([12, 5], 0.05, volume=0.4, decay=30),
    "tick": lambda: tone(2000, 0.03, 0.4, 120, "square"),
    "swipe": lambda: [v * (1 - i / 4000) for i, v in enumerate(noise(0.18, 0.3, 12, seed=5))],
    "vote": lambda: tone(880, 0.1, 0.4, 28, "triangle"),
    "votes": lambda: sequence([12, 16, 19], 0.05, volume=0.3, decay=25),
    "music_menu": lambda: music([[0, 4, 7], [-3, 0, 4], [5, 9, 12], [7, 11, 14]] * 2,
                                [12, 16, 19, 16, 12, None, 14, 16, 9, 12, 16, 12, 9, None, 11, 12,
                                 17, 21, 24, 21, 17, None, 19, 21, 19, 23, 26, 23, 19, None, 16, 14] * 2, 0.5, "sine"),
    "music_look": lambda: music([[2, 5, 9], [-2, 2, 5], [0, 4, 7], [-3, 0, 4]] * 2,
                                [14, None, 17, 21, 19, 17, 14, None, 10, 14, 17, 14, 12, None, 16, 19,
                                 19, 16, 12, 16, 9, None, 12, 16, 17, 14, 12, 9, 12, None, 14, None] * 2, 0.42, "square"),
}


def recipe(name):
    if name in RECIPES:
        return RECIPES[name]()
    seed = sum(map(ord, name))
    if "music" in name or name.startswith("bg"):
        root = seed % 7
        return music([[root, root + 4, root + 7], [root + 5, root + 9, root + 12]] * 2,
                     [root + 12 + (k * 5) % 8 if k % 4 != 3 else None for k in range(32)], 0.45, "triangle")
    return sequence([seed % 12, seed % 12 + 7], 0.07, volume=0.35, decay=20)


def write(path, samples):
    peak = max(1e-6, max(abs(v) for v in samples))
    gain = min(1.0, 0.9 / peak)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v * gain)) * 32767)) for v in samples))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "sounds"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    names = clip_names()
    for name in names:
        write(os.path.join(args.out, name + ".wav"), recipe(name))
    print(f"gen_sounds: {len(names)} sounds: {' '.join(names)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
