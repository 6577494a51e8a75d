"""The building blocks of the sounds. A signal is a list of samples; times are in seconds, pitches in hertz."""

import itertools
import math
import random
import struct
import wave

RATE = 44100
LOUDNESS_DB = -24  # of the loudest stretch of every sound, so that none stands out
LOUDNESS_WINDOW = 0.1  # about as long as the ear takes to judge loudness
SILENCE = 0.001  # a decay has ended when it is down to this share of its start


def frames(seconds):
    return round(seconds * RATE)


def times(seconds):
    return [frame / RATE for frame in range(frames(seconds))]


def curve(*points):
    """A function of time that runs in straight lines through the (time, value) points."""

    def value_at(time):
        for (start, low), (end, high) in zip(points, points[1:]):
            if time <= end:
                return low + (high - low) * (time - start) / (end - start)
        return points[-1][1]

    return value_at


def shaped(signal, envelope):
    return [sample * envelope(frame / RATE) for frame, sample in enumerate(signal)]


def mix(*layers):
    """The sum of (start time, gain, signal) layers."""
    total = [0.0] * max(frames(start) + len(signal) for start, _, signal in layers)
    for start, gain, signal in layers:
        for frame, sample in enumerate(signal, frames(start)):
            total[frame] += gain * sample
    return total


def decaying(signal, attack):
    """The signal rising for the attack time and dying away by its end."""
    length = len(signal) / RATE
    return shaped(signal, lambda time: min(1, time / attack) * SILENCE ** (time / length))


def oscillator(pitch_at, seconds):
    """The phase of a gliding pitch, frame by frame."""
    return itertools.accumulate(math.tau * pitch_at(time) / RATE for time in times(seconds))


def struck(pitch, modes, attack):
    """A body that rings in its (pitch ratio, gain, ringing time) modes."""

    def mode(ratio, seconds):
        return decaying([math.sin(math.tau * pitch * ratio * time) for time in times(seconds)], attack)

    return mix(*((0, gain, mode(ratio, seconds)) for ratio, gain, seconds in modes))


def noise(seconds, centre, width):
    """A band of noise with a peak of 1, the same in every build."""
    source = random.Random(centre)
    radius = math.exp(-math.pi * width / RATE)
    feedback = 2 * radius * math.cos(math.tau * centre / RATE)
    white = [source.random() - 0.5 for _ in range(frames(seconds) + 2)]
    band = [0.0, 0.0]
    for earlier, sample in zip(white, white[2:]):
        band.append(sample - earlier + feedback * band[-1] - radius**2 * band[-2])
    peak = max(map(abs, band))
    return [sample / peak for sample in band]


def in_room(signal):
    """The signal with the first reflections of a small room."""
    reflections = [(0, 1), (0.013, 0.14), (0.029, 0.09), (0.047, 0.05), (0.071, 0.025)]
    return mix(*((delay, gain, signal) for delay, gain in reflections))


def levelled(signal):
    window = frames(LOUDNESS_WINDOW)
    energy = list(itertools.accumulate(sample * sample for sample in [0.0] + signal + [0.0] * window))
    loudest = max(end - start for start, end in zip(energy, energy[window:]))
    gain = 10 ** (LOUDNESS_DB / 20) / math.sqrt(loudest / window)
    return [gain * sample for sample in signal]


def write_wave(path, signal):
    """Writes 16-bit mono; a sample that would clip is an error."""
    samples = struct.pack(f"={len(signal)}h", *(round(32767 * sample) for sample in signal))
    with wave.open(path, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(samples)
