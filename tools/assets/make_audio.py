#!/usr/bin/python3
"""Synthesises the game's music and sound effects into assets/audio.

Run: python3 tools/assets/make_audio.py (installs vorbis-tools and ffmpeg
when missing). Every file is Ogg Vorbis at 44100 Hz, the music in stereo.
Each music track is brought to one integrated loudness and each effect to
another (measured with ffmpeg's ebur128 filter); the footsteps, which run under
the music for most of a level, sit below it, so that walking lifts the mix by
less than 2 LU. A memoryless soft limiter keeps every peak under -1.5 dBFS. Loops are mixed on a circular buffer, so tails that run past the
end wrap to the start and the loop point is seamless; Vorbis keeps the exact
sample count, so the loop length survives encoding.
"""
import math
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "audio"
SR = 44100
TWO_PI = 2 * math.pi
MUSIC_LUFS = -20.0
EFFECT_LUFS = -20.0
FOOTSTEP_LUFS = -24.0
CEILING = 10 ** (-1.5 / 20)
# Vorbis rings a little past the limiter's ceiling; what the game plays stays under this.
PEAK_LIMIT_DB = -1.0
# ffmpeg reports tenths, and each encoding moves the loudness a little.
LOUDNESS_TOLERANCE = 0.25
MAX_GAIN_STEPS = 12
KNEE = 0.6 * CEILING








def midi(m):
    return 440.0 * 2 ** ((m - 69) / 12)


# ---------------------------------------------------------------- oscillators

_tables = {}
TABLE_BITS = 12
TABLE_LEN = 1 << TABLE_BITS


def wavetable(kind, freq):
    """One cycle of a band-limited waveform, harmonics kept under ~9 kHz."""
    top = max(1, min(32, int(9000 / freq)))
    key = (kind, top)
    if key not in _tables:
        if kind == "sine":
            harm = [(1, 1.0)]
        elif kind == "tri":
            harm = [(n, (-1) ** ((n - 1) // 2) / n ** 2) for n in range(1, top + 1, 2)]
        elif kind == "saw":
            harm = [(n, 1.0 / n) for n in range(1, top + 1)]
        elif kind == "square":
            harm = [(n, 1.0 / n) for n in range(1, top + 1, 2)]
        elif kind == "mellow":
            harm = [(n, 1.0 / n ** 1.7) for n in range(1, top + 1)]
        elif kind == "epiano":
            harm = [(1, 1.0), (2, 0.35), (3, 0.08)]
        else:
            raise ValueError(kind)
        harm = [(n, a) for n, a in harm if n <= top]
        tab = [sum(a * math.sin(TWO_PI * n * i / TABLE_LEN) for n, a in harm)
               for i in range(TABLE_LEN)]
        peak = max(abs(v) for v in tab)
        _tables[key] = [v / peak for v in tab]
    return _tables[key]


def envelope(n, attack, decay, sustain, hold, release):
    """ADSR as a list: hold is the time the key is down (seconds)."""
    a, d = max(1, int(attack * SR)), max(1, int(decay * SR))
    h, r = int(hold * SR), max(1, int(release * SR))
    env = []
    level = 0.0
    for i in range(n):
        if i < a:
            level = i / a
        elif i < a + d:
            level = 1.0 - (1.0 - sustain) * (i - a) / d
        elif i < h:
            level = sustain
        env.append(level)
        if i >= h:
            break
    start = env[-1] if env else 0.0
    for j in range(min(r, n - len(env))):
        env.append(start * (1 - j / r) ** 2)
    return env


def tone(freq, dur, kind="sine", attack=0.01, decay=0.1, sustain=0.7, release=0.1,
         vol=1.0, lp=None, glide=None, vibrato=(0.0, 0.0)):
    """A single note; glide is the end frequency of an exponential pitch sweep."""
    n = int((dur + release) * SR)
    env = envelope(n, attack, decay, sustain, dur, release)
    tab = wavetable(kind, max(freq, glide or freq))
    mask = TABLE_LEN - 1
    phase = 0.0
    out = []
    vrate, vdepth = vibrato
    for i, e in enumerate(env):
        f = freq if glide is None else freq * (glide / freq) ** min(1.0, i / (dur * SR))
        if vdepth:
            f *= 1 + vdepth * math.sin(TWO_PI * vrate * i / SR)
        phase += f * TABLE_LEN / SR
        out.append(vol * e * tab[int(phase) & mask])
    return lowpass(out, lp) if lp else out


def lowpass(x, cutoff, passes=2):
    a = 1 - math.exp(-TWO_PI * cutoff / SR)
    for _ in range(passes):
        y, acc = [], 0.0
        for v in x:
            acc += a * (v - acc)
            y.append(acc)
        x = y
    return x


def highpass(x, cutoff):
    low = lowpass(x, cutoff, passes=1)
    return [a - b for a, b in zip(x, low)]


def noise(n, rng):
    return [rng.uniform(-1, 1) for _ in range(n)]


# ---------------------------------------------------------------- drums

def kick(vol=1.0):
    n = int(0.32 * SR)
    out, phase = [], 0.0
    for i in range(n):
        t = i / SR
        f = 45 + 80 * math.exp(-t * 30)
        phase += TWO_PI * f / SR
        out.append(vol * math.sin(phase) * math.exp(-t * 11) * min(1.0, i / 40))
    return out


def hat(rng, vol=1.0, length=0.05, tone_hz=7000):
    n = int(length * SR)
    x = highpass(noise(n, rng), tone_hz)
    return [vol * v * math.exp(-i / (length * SR / 5)) for i, v in enumerate(x)]


def clap(rng, vol=1.0):
    n = int(0.18 * SR)
    x = highpass(lowpass(noise(n, rng), 3500, 1), 900)
    out = []
    for i, v in enumerate(x):
        t = i / SR
        # Three quick bursts, then the tail: reads as hands rather than a snare.
        burst = max(math.exp(-((t - c) * 400) ** 2) for c in (0.0, 0.012, 0.024))
        out.append(vol * v * max(burst, 0.6 * math.exp(-t * 25)))
    return out


def rim(rng, vol=1.0):
    ping = tone(1650, 0.02, "tri", attack=0.001, decay=0.03, sustain=0.0, release=0.02)
    tick = hat(rng, 0.6, 0.03, 2000)
    return mix_lists([ping, tick], vol)


def mix_lists(parts, vol=1.0):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return [v * vol for v in out]


# ---------------------------------------------------------------- mixing

class Mix:
    """A mono buffer; in loop mode anything past the end wraps round."""

    def __init__(self, seconds, loop):
        self.n = int(round(seconds * SR))
        self.loop = loop
        self.buf = [0.0] * self.n

    def add(self, t, samples, gain=1.0):
        i0 = int(round(t * SR))
        n, buf = self.n, self.buf
        for j, v in enumerate(samples):
            k = i0 + j
            if k >= n:
                if not self.loop:
                    break
                k %= n
            buf[k] += v * gain

    def echo(self, delay, feedback, taps=5, wet=1.0):
        """Feedback echo as a sum of taps; wraps in loop mode."""
        d = int(delay * SR)
        src = self.buf[:]
        n = self.n
        for k in range(1, taps + 1):
            g = wet * feedback ** k
            off = k * d
            for i in range(n):
                j = i - off
                if j < 0:
                    if not self.loop:
                        continue
                    j %= n
                self.buf[i] += g * src[j]


def need_tools():
    missing = [pkg for tool, pkg in (("oggenc", "vorbis-tools"), ("ffmpeg", "ffmpeg"))
               if shutil.which(tool) is None]
    if missing:
        subprocess.run(["apt-get", "install", "-y", "-qq", *missing], check=True)


def stereo(samples):
    """Two channels that differ by a short circular delay each, so the loop stays seamless."""
    n = len(samples)
    left_d, right_d = int(0.011 * SR), int(0.017 * SR)
    left = [v + 0.3 * samples[(i - left_d) % n] for i, v in enumerate(samples)]
    right = [v + 0.3 * samples[(i - right_d) % n] for i, v in enumerate(samples)]
    return [left, right]


def write_wav(path, channels):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(SR)
        frames = zip(*channels)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(v * 32767))))
                               for frame in frames for v in frame))


def decode(path, wav):
    """oggdec gives back the exact samples; ffmpeg's own Ogg looping drops some at every turn."""
    subprocess.run(["oggdec", "-Q", "-o", str(wav), str(path)], check=True)


def measure(path):
    """Integrated loudness in LUFS and true peak in dBFS of an encoded sound, repeated to at least
    2 s so even a click fills blocks."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "decoded.wav"
        decode(path, wav)
        seconds, _ = wav_shape(wav)
        repeats = math.ceil(2.0 / seconds)
        run = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-stream_loop", str(repeats), "-i", str(wav),
                              "-af", "ebur128=peak=true", "-f", "null", "-"],
                             capture_output=True, text=True, check=True)
    summary = run.stderr[run.stderr.rindex("Summary:"):]
    lufs = float(re.search(r"I:\s+(-?[0-9.]+) LUFS", summary).group(1))
    peak = re.search(r"True peak:\s+Peak:\s+(-?[0-9.]+|-inf) dBFS", summary).group(1)
    return lufs, float(peak)


def wav_shape(wav):
    with wave.open(str(wav), "rb") as w:
        return w.getnframes() / w.getframerate(), w.getnchannels()


def soft_limit(v):
    """Memoryless, so a loop's ends still meet; linear below the knee, never past the ceiling."""
    a = abs(v)
    if a <= KNEE:
        return v
    top = CEILING - KNEE
    return math.copysign(KNEE + top * math.tanh((a - KNEE) / top), v)


def write(name, samples, target, fade_out=0.0, stereo_out=False):
    if fade_out:
        m = int(fade_out * SR)
        for i in range(m):
            samples[-m + i] *= (1 - i / m) ** 2
    peak = max(abs(v) for v in samples) or 1.0
    channels = stereo(samples) if stereo_out else [samples]
    channels = [[v / peak * 0.5 for v in ch] for ch in channels]
    seconds = len(samples) / SR
    OUT.mkdir(parents=True, exist_ok=True)
    out = OUT / name
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "clip.wav"
        gain = 1.0
        # The limiter flattens a loud clip's peaks, so the gain that reaches the target is
        # found by steps, each measured on the encoded file the game will play.
        for _ in range(MAX_GAIN_STEPS):
            limited = [[soft_limit(v * gain) for v in ch] for ch in channels]
            write_wav(wav, limited)
            subprocess.run(["oggenc", "-Q", "-q", "6", "--serial", "1", "-o", str(out), str(wav)], check=True)
            lufs, true_peak = measure(out)
            if abs(lufs - target) <= LOUDNESS_TOLERANCE:
                break
            gain *= 10 ** ((target - lufs) / 20)
    report(name, seconds, len(channels), lufs, true_peak)
    if abs(lufs - target) > LOUDNESS_TOLERANCE or true_peak > PEAK_LIMIT_DB:
        raise SystemExit(f"{name}: {lufs:.1f} LUFS (target {target:.1f}) with a true peak of {true_peak:.1f} dBFS; "
                         f"needs within {LOUDNESS_TOLERANCE} LU and under {PEAK_LIMIT_DB} dBFS")


def report(name, seconds, channel_count, lufs, true_peak):
    print(f"{name:26s} {seconds:6.3f} s  {channel_count} ch  {lufs:6.1f} LUFS  true peak {true_peak:6.1f} dBFS")


def sumbus(*mixes):
    return [sum(v) for v in zip(*(m.buf for m in mixes))]


# ---------------------------------------------------------------- music

def pad_chord(mix, t, notes, dur, vol, kind="mellow", attack=1.2, release=1.6, lp=1400):
    for m in notes:
        for det in (-0.004, 0.004):
            mix.add(t, tone(midi(m) * (1 + det), dur, kind, attack=attack, decay=0.5,
                            sustain=0.85, release=release, vol=vol, lp=lp,
                            vibrato=(0.3 + det * 40, 0.0015)))


def beginning_music():
    beat = 0.75
    total = 32 * beat
    chords = [
        [50, 57, 60, 64, 65],   # Dm9
        [46, 53, 57, 62, 64],   # Bbmaj7 with a raised eleventh colour
        [43, 50, 53, 57, 58],   # Gm9
        [45, 52, 57, 62],       # A sus4
    ]
    pad, arp, low = Mix(total, True), Mix(total, True), Mix(total, True)
    rng = random.Random(101)
    for ci, ch in enumerate(chords):
        t0 = ci * 8 * beat
        pad_chord(pad, t0, ch[1:], 8 * beat, 0.16)
        low.add(t0, tone(midi(ch[0] - 12), 8 * beat, "tri", attack=1.5, decay=1, sustain=0.8,
                         release=1.5, vol=0.35, lp=300))
        tones = sorted(set(m + 12 for m in ch[1:]))
        if ci == 3:
            tones = [61 + 12 if m == 62 + 12 else m for m in tones]  # suspension resolves
        pattern = [0, 2, 1, 3, 2, 4, 3, 1, 0, 2, 3, 4, 2, 3, 1, 2]
        rests = {3, 7, 12}
        for k in range(16):
            if k in rests:
                continue
            m = tones[pattern[k] % len(tones)]
            arp.add(t0 + k * beat / 2, tone(midi(m), 0.05, "epiano", attack=0.004, decay=0.9,
                                             sustain=0.0, release=0.5,
                                             vol=0.22 * rng.uniform(0.8, 1.0)))
    arp.echo(beat * 0.75, 0.42, taps=6, wet=0.8)
    return sumbus(pad, arp, low)


def lobby_music():
    beat = 0.5
    bars = 12
    total = bars * 4 * beat
    chords = [
        (41, [57, 60, 64, 65]),   # Fmaj7
        (45, [55, 60, 64, 67]),   # Am7
        (46, [57, 62, 65, 69]),   # Bbmaj7
        (48, [55, 60, 62, 64]),   # C add9
    ]
    melody = [(0, 72, 1), (1, 74, 0.5), (1.5, 76, 1.5), (4, 72, 1), (5, 69, 1), (6, 67, 2),
              (8, 69, 1), (9, 72, 1), (10, 74, 1), (11, 77, 1), (12, 76, 3)]
    drums, bass, keys, lead = (Mix(total, True) for _ in range(4))
    rng = random.Random(202)
    for bar in range(bars):
        t0 = bar * 4 * beat
        root, voicing = chords[bar % 4]
        drums.add(t0, kick(0.7))
        drums.add(t0 + 2 * beat, kick(0.55))
        for e in range(8):
            if e % 2:
                drums.add(t0 + e * beat / 2, hat(rng, 0.22 * rng.uniform(0.8, 1.0)))
        drums.add(t0 + 3 * beat, rim(rng, 0.25))
        for off, m, d in ((0, root, 0.9), (1.5, root + 7, 0.4), (2, root, 0.9), (3.5, root + 12, 0.4)):
            bass.add(t0 + off * beat, tone(midi(m), d * beat, "saw", attack=0.005, decay=0.15,
                                           sustain=0.6, release=0.08, vol=0.38, lp=520))
        for off in (0.5, 2.5):
            for m in voicing:
                keys.add(t0 + off * beat, tone(midi(m), 0.6 * beat, "epiano", attack=0.005,
                                               decay=0.4, sustain=0.3, release=0.25, vol=0.1))
    for phrase in (4, 8):
        for off, m, d in melody:
            lead.add(phrase * 4 * beat + off * beat,
                     tone(midi(m), d * beat * 0.9, "tri", attack=0.01, decay=0.2, sustain=0.5,
                          release=0.25, vol=0.2, lp=3000, vibrato=(5, 0.003)))
    lead.echo(beat * 1.5, 0.3, taps=3, wet=0.6)
    return sumbus(drums, bass, keys, lead)


def level_selection_music():
    beat = 0.5
    bars = 12
    total = bars * 4 * beat
    chords = [(38, [62, 66, 69]), (45, [61, 64, 69]), (47, [62, 66, 71]), (43, [62, 67, 71])]
    drums, bass, arp, lead = (Mix(total, True) for _ in range(4))
    rng = random.Random(303)
    hook = [(0, 74), (0.5, 76), (1, 78), (2, 81), (3, 78), (3.5, 76)]
    for bar in range(bars):
        t0 = bar * 4 * beat
        root, triad = chords[bar % 4]
        for b in range(4):
            drums.add(t0 + b * beat, kick(0.75))
            drums.add(t0 + (b + 0.5) * beat, hat(rng, 0.3, 0.09, 6000))
        for b in (1, 3):
            drums.add(t0 + b * beat, clap(rng, 0.35))
        for s in range(16):
            if s % 4 in (1, 3):
                drums.add(t0 + s * beat / 4, hat(rng, 0.1 * rng.uniform(0.7, 1.0), 0.03))
        for e in range(8):
            m = root + (12 if e % 2 else 0)
            bass.add(t0 + e * beat / 2, tone(midi(m), 0.4 * beat, "saw", attack=0.003,
                                             decay=0.1, sustain=0.5, release=0.05, vol=0.3,
                                             lp=700))
        notes = triad + [n + 12 for n in triad]
        order = [0, 1, 2, 3, 4, 5, 4, 3, 1, 2, 3, 4, 5, 3, 2, 1]
        for s in range(16):
            arp.add(t0 + s * beat / 4, tone(midi(notes[order[s]]), 0.2 * beat, "square",
                                            attack=0.002, decay=0.08, sustain=0.3,
                                            release=0.05, vol=0.09, lp=2600))
        if bar >= 4:
            for off, m in hook:
                # Odd bars answer the hook an octave down in their second half.
                drop = 12 if bar % 2 and off > 2 else 0
                lead.add(t0 + off * beat, tone(midi(m - drop), 0.4 * beat, "tri", attack=0.005, decay=0.15,
                                               sustain=0.5, release=0.12, vol=0.18, lp=4000))
    arp.echo(beat * 0.75, 0.3, taps=3, wet=0.5)
    return sumbus(drums, bass, arp, lead)


def game_music():
    beat = 0.5
    bars = 16
    total = bars * 4 * beat
    # One chord per two bars: E minor with a major V for tension.
    progression = [(40, [52, 55, 59]), (40, [52, 55, 59]), (36, [52, 55, 60]), (35, [51, 54, 59]),
                   (40, [52, 55, 59]), (40, [52, 55, 62]), (33, [52, 57, 60]), (35, [51, 54, 59])]
    drums, bass, pad, ping = (Mix(total, True) for _ in range(4))
    rng = random.Random(404)
    for bar in range(bars):
        t0 = bar * 4 * beat
        root, chord = progression[bar // 2]
        drums.add(t0, kick(0.85))
        if bar % 2:
            drums.add(t0 + 2.5 * beat, kick(0.6))
        for e in range(8):
            if e % 2 and rng.random() < 0.8:
                drums.add(t0 + e * beat / 2, hat(rng, 0.16 * rng.uniform(0.6, 1.0), 0.04))
        if bar % 2:
            drums.add(t0 + 3 * beat, rim(rng, 0.3))
        for e in range(8):
            accent = 1.0 if e % 2 == 0 else 0.7
            bass.add(t0 + e * beat / 2, tone(midi(root), 0.42 * beat, "saw", attack=0.004,
                                             decay=0.12, sustain=0.55, release=0.06,
                                             vol=0.42 * accent, lp=380))
        if bar % 2 == 0:
            pad_chord(pad, t0, chord, 8 * beat, 0.06, kind="saw", attack=1.5, release=1.5, lp=900)
        if bar % 4 == 3:
            ping.add(t0 + 2 * beat, tone(midi(71), 0.1, "sine", attack=0.003, decay=1.0,
                                         sustain=0.0, release=0.6, vol=0.2))
            ping.add(t0 + 2.75 * beat, tone(midi(72), 0.1, "sine", attack=0.003, decay=1.0,
                                            sustain=0.0, release=0.6, vol=0.17))
    ping.echo(beat * 0.75, 0.45, taps=6, wet=0.8)
    return sumbus(drums, bass, pad, ping)


# ---------------------------------------------------------------- effects

def click_sound():
    rng = random.Random(1)
    body = tone(1900, 0.01, "sine", attack=0.0005, decay=0.05, sustain=0.0, release=0.02, vol=0.8)
    tick = hat(rng, 0.6, 0.02, 3000)
    out = mix_lists([body, tick])
    n = int(0.08 * SR)
    out = (out + [0.0] * n)[:n]
    for i in range(22):
        out[i] *= i / 22
    return out


def acquire_info_sound():
    """A rising sweep with ticks; no start swell, so it can be joined mid-way."""
    dur = 3.2
    n = int(dur * SR)
    tab = wavetable("tri", 1400)
    mask = TABLE_LEN - 1
    out, phase = [], 0.0
    for i in range(n):
        t = i / SR
        f = 320 * (1500 / 320) ** (t / dur)
        f *= 1 + 0.012 * math.sin(TWO_PI * 6 * t)
        phase += f * TABLE_LEN / SR
        out.append(0.35 * tab[int(phase) & mask] * (0.8 + 0.2 * t / dur))
    mix = Mix(dur, False)
    mix.add(0, out)
    tick_at, k = 0.0, 0
    while tick_at < dur:
        f = 1800 * (3600 / 1800) ** (tick_at / dur)
        mix.add(tick_at, tone(f, 0.005, "sine", attack=0.001, decay=0.03, sustain=0.0,
                              release=0.01, vol=0.45 if k % 5 == 0 else 0.28))
        tick_at += 0.1
        k += 1
    buf = mix.buf
    for i in range(220):
        buf[i] *= i / 220
    return buf


def safe_sound():
    dur = 3.2
    mix = Mix(dur, False)
    chord = [48, 55, 60, 64, 67, 71]
    for m in chord:
        for det in (-0.003, 0.003):
            mix.add(0, tone(midi(m) * (1 + det), dur - 0.15, "saw", attack=0.02, decay=0.1,
                            sustain=1.0, release=0.15, vol=0.08, glide=midi(m + 5) * (1 + det)))
    buf = lowpass(mix.buf, 1400)
    shimmer = Mix(dur, False)
    for k, m in enumerate([72, 76, 79, 83, 84, 88, 91, 95]):
        shimmer.add(0.3 + k * 0.35, tone(midi(m), 0.05, "sine", attack=0.005, decay=0.6,
                                         sustain=0.0, release=0.3, vol=0.1))
    out = []
    for i, (a, b) in enumerate(zip(buf, shimmer.buf)):
        t = i / SR
        # The swell starts well above silence: the sound may be joined mid-way.
        out.append(a * (0.45 + 0.55 * t / dur) + b)
    for i in range(220):
        out[i] *= i / 220
    return out


def moving_sound():
    """Two soft steps in a one-second loop. The thud is kept round and the scuff carries the
    step, so the steps are heard over the music with little peak: they must not add a
    spike to the music's own."""
    rng = random.Random(5)
    mix = Mix(1.0, True)
    for t, pitch in ((0.05, 1.0), (0.55, 0.92)):
        n = int(0.16 * SR)
        thud = lowpass(noise(n, rng), 260 * pitch)
        scuff = highpass(lowpass(noise(n, rng), 2500), 800)
        step = [(1.0 * a * math.exp(-i / (0.035 * SR)) + 0.5 * b * math.exp(-i / (0.02 * SR)))
                * min(1.0, i / (0.004 * SR)) for i, (a, b) in enumerate(zip(thud, scuff))]
        mix.add(t, step)
    return mix.buf


def dash_sound():
    """Band-passed noise whose centre swings once per loop.

    The input noise repeats every period and so does the filter sweep, so after
    two warm-up periods the output is exactly periodic."""
    rng = random.Random(6)
    n = int(0.6 * SR)
    src = noise(n, rng)
    low = band = 0.0
    damping = 0.9
    out = []
    for rep in range(3):
        for i in range(n):
            ph = i / n
            fc = 350 + 1250 * (0.5 - 0.5 * math.cos(TWO_PI * ph))
            f = 2 * math.sin(math.pi * fc / SR)
            low += f * band
            high = src[i] - low - damping * band
            band += f * high
            if rep == 2:
                out.append(band * (0.5 + 0.5 * math.sin(math.pi * ph) ** 2))
    # Smooth two copies and keep the second, so the filter enters from the loop's own end.
    return lowpass(out * 2, 3000)[n:]


def shimmer(rising):
    dur = 0.5
    mix = Mix(dur, False)
    rng = random.Random(7 if rising else 8)
    base = [440, 660, 880, 1320]
    for k, f in enumerate(base):
        lo, hi = (f * 0.6, f * 1.8) if rising else (f * 1.8, f * 0.6)
        start = 0.02 * k
        mix.add(start, tone(lo * rng.uniform(0.99, 1.01), dur - start - 0.1, "sine",
                            attack=0.02, decay=0.2, sustain=0.6, release=0.1,
                            vol=0.25 / (1 + 0.3 * k), glide=hi))
    out = []
    for i, v in enumerate(mix.buf):
        t = i / SR
        out.append(v * (0.65 + 0.35 * math.sin(TWO_PI * 28 * t)))
    air = highpass(noise(len(out), rng), 5000)
    for i in range(len(out)):
        t = i / SR
        out[i] += 0.08 * air[i] * math.sin(math.pi * t / dur) ** 2
    return out


def splash_sound():
    """The opening's three seconds: the six swords rush in for two, clash as they meet, and
    the title's chord rings out. Heard from the first frame."""
    dur = 3.0
    rng = random.Random(9)
    n = int(dur * SR)
    mix = Mix(dur, False)
    # The rush: noise through a band that climbs as the swords close in, swelling towards
    # the meeting but already heard at the start.
    src = noise(int(2.0 * SR), rng)
    low = band = 0.0
    rush = []
    for i, v in enumerate(src):
        t = i / SR
        fc = 300 * (2400 / 300) ** (t / 2.0)
        f = 2 * math.sin(math.pi * fc / SR)
        low += f * band
        band += f * (v - low - 0.7 * band)
        rush.append(band * (0.35 + 0.65 * (t / 2.0) ** 2))
    mix.add(0.0, rush, 0.8)
    # A low drone under the rush rises a fifth into the clash.
    mix.add(0.0, tone(midi(40), 1.9, "mellow", attack=0.05, decay=0.3, sustain=0.9, release=0.1,
                      vol=0.3, lp=900, glide=midi(47)))
    # The clash: inharmonic partials of struck steel, and a burst of noise.
    for ratio, vol, decay in ((1.0, 0.3, 1.4), (2.76, 0.2, 0.9), (5.4, 0.14, 0.6), (8.93, 0.09, 0.35)):
        mix.add(2.0, tone(520 * ratio, 0.01, "sine", attack=0.001, decay=decay, sustain=0.0,
                          release=decay, vol=vol))
    mix.add(2.0, hat(rng, 0.7, 0.12, 2500))
    # The title's chord.
    for m in (52, 59, 64, 67, 71):
        mix.add(2.02, tone(midi(m), 0.85, "epiano", attack=0.01, decay=0.6, sustain=0.35,
                           release=0.2, vol=0.09))
    out = mix.buf[:n]
    for i in range(220):
        out[i] *= i / 220
    return out


def completed_sound():
    mix = Mix(1.5, False)
    for k, m in enumerate([72, 76, 79, 84]):
        mix.add(k * 0.11, tone(midi(m), 0.1, "square", attack=0.004, decay=0.15, sustain=0.4,
                               release=0.1, vol=0.16, lp=3500))
    for m in [60, 67, 72, 76, 79, 84]:
        mix.add(0.46, tone(midi(m), 0.55, "epiano", attack=0.006, decay=0.8, sustain=0.3,
                           release=0.45, vol=0.14, vibrato=(5, 0.003)))
    mix.add(0.46, tone(midi(96), 0.05, "sine", attack=0.002, decay=0.6, sustain=0.0,
                       release=0.3, vol=0.12))
    return mix.buf


def failed_sound():
    mix = Mix(1.2, False)
    for k in range(4):
        f = 880 if k % 2 == 0 else 622
        mix.add(k * 0.18, tone(f, 0.16, "square", attack=0.005, decay=0.05, sustain=0.8,
                               release=0.02, vol=0.18, lp=2200))
    mix.add(0.74, tone(466, 0.3, "saw", attack=0.005, decay=0.1, sustain=0.8, release=0.12,
                       vol=0.2, lp=1800, glide=233))
    mix.add(0.74, tone(110, 0.25, "tri", attack=0.004, decay=0.3, sustain=0.2, release=0.15,
                       vol=0.45, glide=55))
    return mix.buf


SOUNDS = {
    "BeginningMusic.ogg": (beginning_music, MUSIC_LUFS, {"stereo_out": True}),
    "LobbyMusic.ogg": (lobby_music, MUSIC_LUFS, {"stereo_out": True}),
    "LevelSelectionMusic.ogg": (level_selection_music, MUSIC_LUFS, {"stereo_out": True}),
    "GameMusics.ogg": (game_music, MUSIC_LUFS, {"stereo_out": True}),
    "ClickSound.ogg": (click_sound, EFFECT_LUFS, {"fade_out": 0.01}),
    "AcquireInfoSound.ogg": (acquire_info_sound, EFFECT_LUFS, {"fade_out": 0.05}),
    "SafeSound.ogg": (safe_sound, EFFECT_LUFS, {"fade_out": 0.08}),
    "MovingSound.ogg": (moving_sound, FOOTSTEP_LUFS, {}),
    "DashSound.ogg": (dash_sound, FOOTSTEP_LUFS, {}),
    "EnterStealth.ogg": (lambda: shimmer(False), EFFECT_LUFS, {"fade_out": 0.08}),
    "ExitStealth.ogg": (lambda: shimmer(True), EFFECT_LUFS, {"fade_out": 0.08}),
    "CompletedSound.ogg": (completed_sound, EFFECT_LUFS, {"fade_out": 0.1}),
    "FailedSound.ogg": (failed_sound, EFFECT_LUFS, {"fade_out": 0.08}),
    "SplashSound.ogg": (splash_sound, EFFECT_LUFS, {"fade_out": 0.04}),
}


def measure_all():
    for name in SOUNDS:
        path = OUT / name
        if not path.exists():
            raise SystemExit(f"{path} is missing; run without --measure to make it")
        with tempfile.TemporaryDirectory() as tmp:
            wav = Path(tmp) / "decoded.wav"
            decode(path, wav)
            seconds, channel_count = wav_shape(wav)
        report(name, seconds, channel_count, *measure(path))


def main(args):
    """No arguments: make every sound. Names: make only those. --measure: measure the files as they are."""
    need_tools()
    if args == ["--measure"]:
        measure_all()
        return
    unknown = [a for a in args if a not in SOUNDS]
    if unknown:
        raise SystemExit(f"no such sound: {', '.join(unknown)}; the sounds are {', '.join(SOUNDS)}")
    for name in args or SOUNDS:
        make, target, options = SOUNDS[name]
        write(name, make(), target, **options)


if __name__ == "__main__":
    main(sys.argv[1:])
