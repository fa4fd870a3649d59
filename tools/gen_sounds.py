#!/usr/bin/env python3
"""Makes the game's own sounds for every clip the scenes name (found in the content code),
synthesised from tones and noise: each effect a small WAV file assets/sounds/<clip>.wav, each
music loop an Ogg Vorbis file assets/sounds/<clip>.ogg. The loops run a minute and more, in
sections that change their tune, chords, voice and beat; the game streams them, and Vorbis
keeps them a fraction of their samples' size for the page's download. They are encoded by
oggenc (Debian's vorbis-tools, which tools/setup.sh installs).

    tools/gen_sounds.py [--out assets/sounds]
"""
import argparse
import math
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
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


# The scale steps (semitones) a tune walks on, and the chords of the sections.
MAJOR = [0, 2, 4, 5, 7, 9, 11]
PROGRESSIONS = [[0, 5, 3, 4], [0, 3, 4, 4], [5, 3, 0, 4], [0, 4, 5, 3], [3, 4, 2, 5], [0, 2, 3, 4]]
VOICES = ["sine", "square", "triangle", "bell"]


def degree_chord(root, degree):
    """The triad on a step of the major scale of `root`, in semitones from A4."""
    steps = [MAJOR[(degree + k) % 7] + 12 * ((degree + k) // 7) for k in (0, 2, 4)]
    return [root + s for s in steps]


def phrase(rnd, root, chord, beats):
    """A bar of melody: eighth notes near the chord, moving mostly by steps, with rests."""
    notes, pos = [], rnd.choice(range(len(MAJOR)))
    for k in range(beats * 2):
        if rnd.random() < 0.18 and k % 2 == 1:
            notes.append(None)
            continue
        pos = max(0, min(11, pos + rnd.choice([-2, -1, -1, 0, 1, 1, 2, 3])))
        n = root + 12 + MAJOR[pos % 7] + 12 * (pos // 7)
        if k % 4 == 0:  # on the beat, a note of the chord
            n = min(chord, key=lambda c: abs(c + 12 - n)) + 12
        notes.append(n)
    return notes


def long_music(seed, root, beat, bars_per_section=8, sections="ABACBD"):
    """A loop of several sections, each with its own chords, tune, voice and beat, so that
    nothing repeats for long; the last bar leads back into the first."""
    rnd = random.Random(seed)
    plan = {}
    for name in sorted(set(sections)):
        prog = rnd.choice(PROGRESSIONS)
        plan[name] = {"prog": prog, "voice": rnd.choice(VOICES), "busy": rnd.random() < 0.5,
                      "tunes": [phrase(rnd, root, degree_chord(root, prog[b % 4]), 4) for b in range(4)]}
    bar = beat * 4
    tracks, starts = [], []
    for si, name in enumerate(sections):
        p = plan[name]
        again = sections[:si].count(name)
        for b in range(bars_per_section):
            t0 = (si * bars_per_section + b) * bar
            chord = degree_chord(root, p["prog"][b % 4])
            # Pad: the chord, held for the bar.
            for n in chord:
                tracks.append(tone(note(n - 12), bar, volume=0.07, decay=0.7, shape="triangle"))
                starts.append(t0)
            # Bass on the beats, the root and its fifth.
            for k in range(4):
                bn = chord[0] - 24 + (7 if k % 2 and p["busy"] else 0)
                tracks.append(tone(note(bn), beat * 0.9, volume=0.16, decay=3.5, shape="sine"))
                starts.append(t0 + k * beat)
            # Tune: the section's four bars, varied where the section comes back.
            tune = list(p["tunes"][b % 4])
            if b >= 4 or again:
                tune = [n + (12 if b % 4 == 3 and again and n is not None else 0) if n is not None else None
                        for n in tune]
                if b % 2 == 1:
                    tune = tune[:4] + list(reversed(tune[4:]))
            if name == "C" and b % 2 == 0:
                tune = [n if k % 2 == 0 else None for k, n in enumerate(tune)]  # a sparser bridge
            for k, n in enumerate(tune):
                if n is not None:
                    tracks.append(tone(note(n), beat * 0.8, volume=0.13, decay=4.0, shape=p["voice"]))
                    starts.append(t0 + k * beat / 2)
            # Beat: a tick on every beat, a heavier one on 1 and 3; a fill ends each section.
            hits = [0, 1, 2, 3] + ([1.5, 3.5] if p["busy"] else [])
            if b == bars_per_section - 1:
                hits += [3.25, 3.5, 3.75]
            for h in hits:
                tracks.append(noise(0.05, 0.09 if h % 2 else 0.12, 70 if h % 1 else 45, seed=int(t0 * 10 + h * 4)))
                starts.append(t0 + h * beat)
    length = len(sections) * bars_per_section * bar
    return mix(*tracks, at=starts)[:int(length * RATE)]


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
    # 40 bars of 1.68 s: 67 s.
    "music_menu": lambda: long_music(11, 3, 0.42, sections="ABACB"),
    # 40 bars of 1.6 s: 64 s.
    "music_look": lambda: long_music(23, 5, 0.4, sections="ABCAB"),
}


def recipe(name):
    if name in RECIPES:
        return RECIPES[name]()
    seed = sum(map(ord, name))
    if is_music(name):
        # 36 bars of 1.8 s: 65 s.
        return long_music(seed, seed % 7, 0.45, bars_per_section=6, sections="ABACBA")
    return sequence([seed % 12, seed % 12 + 7], 0.07, volume=0.35, decay=20)


def is_music(name):
    return "music" in name or name.startswith("bg")


# Vorbis quality: at 22,050 Hz in one channel about 40 kbit/s, 0.3 MB a loop.
MUSIC_QUALITY = "0"


def write_music(path, samples):
    """A long loop as Ogg Vorbis. The stream's serial number is fixed, so that the same loop
    makes the same file again."""
    if not shutil.which("oggenc"):
        sys.exit("gen_sounds: no oggenc (Debian's vorbis-tools): run tools/setup.sh")
    with tempfile.TemporaryDirectory() as scratch:
        plain = os.path.join(scratch, "loop.wav")
        write(plain, samples, loud=True)
        subprocess.run(["oggenc", "--quiet", "--quality", MUSIC_QUALITY, "--serial", "1", "--discard-comments",
                        "--output", path, plain], check=True)


def write(path, samples, loud=False):
    """16-bit samples at RATE; `loud` brings the peak up to 0.9 as well as down (the loops are
    mixed quietly)."""
    peak = max(1e-6, max(abs(v) for v in samples))
    gain = 0.9 / peak if loud else min(1.0, 0.9 / peak)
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
        if is_music(name):
            write_music(os.path.join(args.out, name + ".ogg"), recipe(name))
            # The loop's samples of an earlier make, if any, would be a second copy of it.
            stale = os.path.join(args.out, name + ".wav")
            if os.path.exists(stale):
                os.remove(stale)
        else:
            write(os.path.join(args.out, name + ".wav"), recipe(name))
    print(f"gen_sounds: {len(names)} sounds: {' '.join(names)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
