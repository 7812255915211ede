#!/usr/bin/env python3
"""Writes thankyou.wav: a short two-note chime (16-bit mono PCM, 22050 Hz) played when
the demo's main window closes. Run it again only to change the sound."""
import math
import struct
import sys
import wave

RATE = 22050
LENGTH = 1.1  # seconds
# (start in seconds, frequency in Hz, amplitude)
NOTES = [(0.00, 659.25, 0.45), (0.18, 987.77, 0.40)]


def sample(t):
    value = 0.0
    for start, freq, amp in NOTES:
        u = t - start
        if u < 0:
            continue
        attack = min(1.0, u / 0.004)
        decay = math.exp(-u * 4.5)
        # a bell: the fundamental with a soft octave and a faint inharmonic partial
        tone = (math.sin(2 * math.pi * freq * u) + 0.3 * math.sin(2 * math.pi * 2 * freq * u) * math.exp(-u * 6)
                + 0.1 * math.sin(2 * math.pi * 2.76 * freq * u) * math.exp(-u * 9))
        value += amp * attack * decay * tone
    fade = min(1.0, (LENGTH - t) / 0.05)
    return max(-1.0, min(1.0, value * fade))


def main(path):
    frames = bytearray()
    for i in range(int(RATE * LENGTH)):
        frames += struct.pack('<h', int(round(sample(i / RATE) * 32000)))
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'thankyou.wav')
