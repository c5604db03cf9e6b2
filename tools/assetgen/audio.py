"""Music loops and sound effects, synthesised in plain Python and encoded to Ogg Vorbis with sox.

Music loops wrap every note tail past the loop end round to its start, so a track loops
without a click or a gap. Noise comes from seeded generators, so the output repeats exactly."""

import math
import os
import random
import struct
import subprocess
import tempfile

RATE = 22050
TAU = 2 * math.pi

NOTE_INDEX = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(name):
    """'A4' -> 440 Hz; accepts sharps ('C#5') and flats ('Bb3')."""
    letter, rest = name[0], name[1:]
    semi = NOTE_INDEX[letter]
    if rest.startswith("#"):
        semi += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semi -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semi + (octave - 4) * 12) / 12)


def osc(kind, phase):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(TAU * p)
    if kind == "tri":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if kind == "square":
        return 0.6 if p < 0.5 else -0.6
    if kind == "saw":
        return 2 * p - 1
    if kind == "bell":
        return math.sin(TAU * p) + 0.35 * math.sin(TAU * p * 2.76) + 0.15 * math.sin(TAU * p * 5.4)
    raise ValueError(kind)


def envelope(t, dur, attack, release, sustain_decay=0.0):
    if t < attack:
        return t / attack
    level = math.exp(-sustain_decay * (t - attack))
    if t > dur:
        return level * max(0.0, 1 - (t - dur) / release)
    return level


class Track:
    def __init__(self, seconds, loop=False):
        self.n = int(round(seconds * RATE))
        self.buf = [0.0] * self.n
        self.loop = loop

    def add(self, i, v):
        if self.loop:
            self.buf[i % self.n] += v
        elif 0 <= i < self.n:
            self.buf[i] += v

    def note(self, start, dur, f, amp=0.3, wave="tri", attack=0.01, release=0.08, decay=0.0, vibrato=0.0,
             glide_to=None):
        total = dur + release
        i0 = int(start * RATE)
        phase = 0.0
        for k in range(int(total * RATE)):
            t = k / RATE
            ff = f if glide_to is None else f + (glide_to - f) * min(1.0, t / max(1e-6, dur))
            if vibrato:
                ff *= 1 + vibrato * math.sin(TAU * 5.5 * t)
            phase += ff / RATE
            self.add(i0 + k, amp * envelope(t, dur, attack, release, decay) * osc(wave, phase))

    def noise(self, start, dur, amp, seed, lowpass=0.5, decay=20.0, attack=0.001):
        rnd = random.Random(seed)
        i0 = int(start * RATE)
        y = 0.0
        for k in range(int(dur * RATE)):
            t = k / RATE
            y += lowpass * (rnd.uniform(-1, 1) - y)
            self.add(i0 + k, amp * y * min(1.0, t / attack) * math.exp(-decay * t))

    def kick(self, start, amp=0.5):
        i0 = int(start * RATE)
        phase = 0.0
        for k in range(int(0.18 * RATE)):
            t = k / RATE
            phase += (50 + 90 * math.exp(-t * 30)) / RATE
            self.add(i0 + k, amp * math.exp(-t * 18) * math.sin(TAU * phase))

    def normalised(self, peak=0.85):
        top = max(1e-9, max(abs(v) for v in self.buf))
        g = peak / top
        return [v * g for v in self.buf]


def encode(samples, path, quality=2):
    """Writes 16-bit mono samples to an Ogg Vorbis file through sox (-R: repeatable output)."""
    raw = b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in samples)
    with tempfile.NamedTemporaryFile(suffix=".raw", delete=False) as tmp:
        tmp.write(raw)
        name = tmp.name
    try:
        subprocess.run(["sox", "-R", "-t", "raw", "-r", str(RATE), "-e", "signed", "-b", "16", "-c", "1", name,
                        "-C", str(quality), path], check=True)
    finally:
        os.unlink(name)


# music --------------------------------------------------------------------
def _song(bpm, bars, chords, melody, lead="tri", bass_wave="sine", drums=True, pad=False, seed=1):
    beat = 60.0 / bpm
    tr = Track(bars * 4 * beat, loop=True)
    for bar, chord in enumerate(chords):
        t0 = bar * 4 * beat
        root = freq(chord[0])
        for b in range(4):
            tr.note(t0 + b * beat, beat * 0.8, root / 2 if b % 2 == 0 else root / 2 * 1.5, 0.22, bass_wave,
                    attack=0.005, release=0.05, decay=2.0)
        if pad:
            for name in chord:
                tr.note(t0, 4 * beat * 0.95, freq(name), 0.07, "sine", attack=0.6, release=0.6)
        else:
            for b in (1, 3):
                for name in chord:
                    tr.note(t0 + b * beat, beat * 0.35, freq(name), 0.06, "square", attack=0.005, release=0.05,
                            decay=6.0)
        if drums:
            for b in range(4):
                if b % 2 == 0:
                    tr.kick(t0 + b * beat, 0.45)
                else:
                    tr.noise(t0 + b * beat, 0.12, 0.25, seed * 1000 + bar * 10 + b, lowpass=0.35, decay=30)
                tr.noise(t0 + (b + 0.5) * beat, 0.05, 0.08, seed * 2000 + bar * 10 + b, lowpass=0.9, decay=60)
    t = 0.0
    for item in melody:
        name, beats = item
        if name != "-":
            tr.note(t, beats * beat * 0.9, freq(name), 0.2, lead, attack=0.01, release=0.12, decay=1.2,
                    vibrato=0.004)
        t += beats * beat
    return tr


def bgm_game():
    chords = [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")] * 2
    m = [("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1), ("A5", 1.5), ("G5", .5), ("E5", 2),
         ("F5", 1), ("A5", 1), ("G5", 1), ("E5", 1), ("D5", 2), ("-", 2),
         ("E5", 1), ("G5", 1), ("C6", 1), ("D6", 1), ("C6", 1), ("A5", 1), ("G5", 2),
         ("F5", 1), ("E5", 1), ("D5", 1), ("B4", 1), ("C5", 3), ("-", 1)]
    return _song(128, 8, chords, m, seed=1)


def bgm_star():
    chords = [("F3", "A3", "C4", "E4"), ("D3", "F3", "A3", "C4"), ("Bb3", "D4", "F4", "A4"), ("C4", "E4", "G4", "Bb4")] * 2
    m = [("C5", 2), ("A4", 1), ("C5", 1), ("F5", 3), ("E5", 1),
         ("D5", 2), ("F5", 1), ("A5", 1), ("G5", 4),
         ("F5", 2), ("D5", 1), ("F5", 1), ("Bb5", 3), ("A5", 1),
         ("G5", 2), ("E5", 1), ("C5", 1), ("F5", 4)]
    return _song(84, 8, chords, m, lead="bell", drums=False, pad=True, seed=2)


def bgm_starstory():
    chords = [("D4", "F#4", "A4"), ("B3", "D4", "F#4"), ("G3", "B3", "D4"), ("A3", "C#4", "E4")] * 2
    m = [("A4", .5), ("D5", .5), ("F#5", 1), ("A5", 1), ("F#5", .5), ("A5", .5),
         ("B5", 2), ("A5", 1), ("F#5", 1),
         ("G5", 1), ("F#5", 1), ("E5", 1), ("D5", 1), ("E5", 3), ("-", 1),
         ("A4", .5), ("D5", .5), ("F#5", 1), ("A5", 1), ("D6", 1),
         ("B5", 1.5), ("A5", .5), ("F#5", 2),
         ("G5", 1), ("B5", 1), ("A5", 1), ("C#6", 1), ("D6", 3), ("-", 1)]
    return _song(144, 8, chords, m, lead="saw", seed=3)


# effects ------------------------------------------------------------------
def sound_button():
    t = Track(0.12)
    t.note(0, 0.05, 880, 0.5, "sine", attack=0.002, release=0.05, glide_to=1320)
    return t


def sound_charge():
    t = Track(0.3)
    t.note(0, 0.22, 400, 0.3, "tri", attack=0.01, release=0.06, glide_to=900)
    t.note(0.02, 0.2, 800, 0.12, "sine", attack=0.01, release=0.06, glide_to=1800)
    return t


def sound_eyecatch_levelup():
    t = Track(1.0)
    for i, n in enumerate(["C5", "E5", "G5", "C6"]):
        t.note(i * 0.09, 0.12 if i < 3 else 0.5, freq(n), 0.3, "square", attack=0.005, release=0.2, decay=2.0)
    for n in ("C5", "E5", "G5"):
        t.note(0.27, 0.5, freq(n), 0.12, "tri", attack=0.01, release=0.2)
    return t


def sound_starfire_ok():
    t = Track(0.9)
    t.note(0, 0.3, freq("E6"), 0.35, "bell", attack=0.003, release=0.3, decay=5)
    t.note(0.22, 0.4, freq("C6"), 0.35, "bell", attack=0.003, release=0.4, decay=4)
    return t


def sound_starfire_yeah():
    t = Track(1.2)
    for i, n in enumerate(["G4", "C5", "E5", "G5", "C6"]):
        t.note(i * 0.05, 0.7, freq(n), 0.15, "saw", attack=0.02, release=0.3, decay=1.5, vibrato=0.01)
    t.noise(0, 1.0, 0.25, 77, lowpass=0.2, decay=3, attack=0.05)
    return t


def sound_fire_ready():
    t = Track(0.14)
    t.note(0, 0.08, 220, 0.3, "square", attack=0.002, release=0.04, glide_to=330)
    t.noise(0, 0.1, 0.15, 5, lowpass=0.6, decay=30)
    return t


def sound_fire():
    t = Track(1.0)
    t.noise(0, 1.0, 0.7, 9, lowpass=0.15, decay=3.5, attack=0.02)
    t.note(0, 0.7, 600, 0.2, "tri", attack=0.01, release=0.2, glide_to=120)
    return t


def sound_starfire3_end():
    t = Track(1.4)
    for i, n in enumerate(["G6", "E6", "C6", "G5", "E6", "C7"]):
        t.note(i * 0.08, 0.2, freq(n), 0.2, "bell", attack=0.002, release=0.6, decay=4)
    return t


def sound_food_kajiru():
    """Gnawing: three quick crunchy clicks."""
    t = Track(0.4)
    for i in range(3):
        t.noise(i * 0.11, 0.07, 0.8, 100 + i, lowpass=0.8, decay=55)
        t.note(i * 0.11, 0.02, 1500, 0.15, "square", attack=0.001, release=0.02)
    return t


def sound_food_pamu():
    """A soft bite: a low thump with a short pop."""
    t = Track(0.25)
    t.note(0, 0.06, 300, 0.6, "sine", attack=0.002, release=0.08, glide_to=140)
    t.noise(0, 0.05, 0.3, 200, lowpass=0.5, decay=60)
    return t


def sound_food_men():
    """Slurping noodles: a noisy upward sweep."""
    t = Track(0.55)
    rnd = random.Random(300)
    y = 0.0
    for k in range(int(0.5 * RATE)):
        tt = k / RATE
        cut = 0.05 + 0.5 * tt / 0.5
        y += cut * (rnd.uniform(-1, 1) - y)
        t.add(k, 0.8 * y * math.sin(math.pi * tt / 0.5))
    t.note(0, 0.4, 500, 0.08, "sine", attack=0.05, release=0.1, glide_to=900)
    return t


def sound_food_pero():
    """Licking: a quick rising chirp twice."""
    t = Track(0.3)
    t.note(0, 0.08, 700, 0.4, "sine", attack=0.005, release=0.03, glide_to=1300)
    t.note(0.13, 0.08, 800, 0.4, "sine", attack=0.005, release=0.04, glide_to=1500)
    return t


def sound_food_puyon():
    """A springy boing."""
    t = Track(0.45)
    i0 = 0
    phase = 0.0
    for k in range(int(0.42 * RATE)):
        tt = k / RATE
        f = 260 + 140 * math.sin(TAU * 9 * tt) * math.exp(-tt * 5) + 120 * tt
        phase += f / RATE
        t.add(i0 + k, 0.6 * math.exp(-tt * 6) * math.sin(TAU * phase) * min(1, tt / 0.005))
    return t


def sound_food_shrink():
    """A shrinking squeak, falling in pitch."""
    t = Track(0.35)
    t.note(0, 0.25, 1600, 0.35, "tri", attack=0.005, release=0.05, glide_to=400, vibrato=0.03)
    return t


MAKERS = {f.__name__: f for f in [
    bgm_game, bgm_star, bgm_starstory, sound_button, sound_charge, sound_eyecatch_levelup, sound_starfire_ok,
    sound_starfire_yeah, sound_fire_ready, sound_fire, sound_starfire3_end, sound_food_kajiru, sound_food_pamu,
    sound_food_men, sound_food_pero, sound_food_puyon, sound_food_shrink,
]}


def make(name, path):
    track = MAKERS[name]()
    encode(track.normalised(0.8 if name.startswith("bgm") else 0.9), path, quality=2 if name.startswith("bgm") else 3)
    return track.n / RATE
