#!/usr/bin/env python3
"""Watches the wave file that OpenAL Soft's wave writer fills and logs what it writes.

    audio_monitor.py watch WAVE LOG      # until killed: one line per look, every 0.2 s
    audio_monitor.py between LOG FROM TO  # what was written from FROM to TO (epoch seconds)

The writer does not only append: at each device pause it writes the sizes into its header,
and after the pause it writes on from just behind the first of them, over what it wrote
before. So each
look compares the whole file with the one before and takes the changed stretch of samples,
wherever it lies, as what was written meanwhile. A look's line is "TIME BYTES SUMSQ COUNT":
the bytes changed and the sum of squares of the 16-bit samples among them.

`between` prints "BYTES_PER_SECOND DBFS QUIETEST": the rate of writing, the loudness of
all that was written, and that of its quietest half second (-inf for silence, "none" when
nothing was written).
"""
import array
import math
import sys
import time

# Where the samples start when the header cannot be read yet: a WAVE_FORMAT_EXTENSIBLE
# header, as the writer makes, is 68 bytes.
HEADER = 68


CHUNK = 65536


def first_difference(a, b, start, end):
    """The first index in [start, end) where a and b differ, or end."""
    for at in range(start, end, CHUNK):
        stop = min(at + CHUNK, end)
        if a[at:stop] != b[at:stop]:
            return next(i for i in range(at, stop) if a[i] != b[i])
    return end


def last_difference(a, b, start, end):
    """One past the last index in [start, end) where a and b differ, or start."""
    for stop in range(end, start, -CHUNK):
        at = max(stop - CHUNK, start)
        if a[at:stop] != b[at:stop]:
            return next(i for i in range(stop, at, -1) if a[i - 1] != b[i - 1])
    return start


def data_start(wave):
    at = wave.find(b"data", 12, 200)
    return at + 8 if at >= 0 else HEADER


def changed(before, now, header):
    """The samples written between two looks; the header, rewritten at each pause, is left out."""
    common = min(len(before), len(now))
    start = first_difference(before, now, header, common) if common > header else header
    end = last_difference(before, now, start, common) if start < common else start
    if len(now) > len(before):
        end = len(now)
    start -= (start - header) % 4
    return now[start:end - (end - start) % 4] if end > start else b""


def watch(wave, log):
    before = b""
    header = None
    with open(log, "w", buffering=1) as out:
        while True:
            try:
                with open(wave, "rb") as f:
                    now = f.read()
            except OSError:
                now = b""
            if header is None and len(now) >= 200:
                header = data_start(now)
            piece = changed(before, now, header) if header else b""
            samples = array.array("h", piece)
            out.write("%.3f %d %d %d\n" % (time.time(), len(piece), sum(s * s for s in samples), len(samples)))
            before = now or before
            time.sleep(0.2)


def dbfs(sum_sq, count):
    if count == 0:
        return "none"
    rms = math.sqrt(sum_sq / count)
    return "%.0f" % (20 * math.log10(rms / 32768)) if rms > 0 else "-inf"


def between(log, start, end):
    looks = []
    for line in open(log):
        t, n, sq, count = line.split()
        if start < float(t) <= end:
            looks.append((float(t), int(n), int(sq), int(count)))
    written = sum(n for _, n, _, _ in looks)
    total = dbfs(sum(sq for _, _, sq, _ in looks), sum(c for _, _, _, c in looks))
    quietest = None
    for at in range(int((end - start) * 2)):
        half = [l for l in looks if start + at * 0.5 < l[0] <= start + (at + 1) * 0.5]
        count = sum(c for _, _, _, c in half)
        if count:
            level = dbfs(sum(sq for _, _, sq, _ in half), count)
            value = -999.0 if level == "-inf" else float(level)
            if quietest is None or value < quietest[0]:
                quietest = (value, level)
    print("%.0f %s %s" % (written / (end - start), total, quietest[1] if quietest else "none"))


if __name__ == "__main__":
    if sys.argv[1] == "watch":
        watch(sys.argv[2], sys.argv[3])
    else:
        between(sys.argv[2], float(sys.argv[3]), float(sys.argv[4]))
