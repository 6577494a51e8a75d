"""Writes one of the game's sounds as a WAV file. Wood is for play, a plucked zither for the result."""

import argparse
import math

from synth import curve, decaying, in_room, levelled, mix, noise, oscillator, shaped, struck, times, write_wave

# One pentatonic scale, so that sounds which overlap agree.
A3, C4, D4, E4, G4, A4, C5, D5, E5, G5 = 220.0, 261.6, 293.7, 329.6, 392.0, 440.0, 523.3, 587.3, 659.3, 784.0


def wood(pitch, ringing):
    """A hard block: a few unrelated modes that die at once, and the tick of the contact."""
    modes = [(1, 1, ringing), (1.58, 0.7, ringing * 0.7), (2.41, 0.5, ringing * 0.5), (3.72, 0.25, ringing * 0.3)]
    return mix((0, 1, struck(pitch, modes, 0.0004)), (0, 1.4, decaying(noise(0.025, 2600, 2400), 0.0002)))


def piece_on_board(pitch):
    board = struck(210, [(1, 1, 0.13), (1.83, 0.7, 0.09), (2.7, 0.5, 0.07)], 0.001)
    return mix((0, 1, wood(pitch, 0.07)), (0, 0.55, board))


def zither(pitch, ringing):
    """A string plucked near its end: the higher a harmonic, the sooner it fades."""
    modes = [(n, math.sin(n * math.pi * 0.14) / n**1.4, ringing / n**0.6) for n in range(1, 10)]
    return struck(pitch, modes, 0.003)


def tune(*notes):
    """(start time, pitch, ringing time) notes on the zither."""
    return mix(*((start, 1, zither(pitch, ringing)) for start, pitch, ringing in notes))


def click_mouth():
    """A button: the small upward pop of a tongue."""
    pitch = curve((0, 620), (0.035, 1150))
    pop = decaying([math.sin(phase) for phase in oscillator(pitch, 0.09)], 0.002)
    return mix((0, 1, pop), (0, 0.3, decaying(noise(0.012, 2200, 1500), 0.0003)))


def chess_move():
    return piece_on_board(880)


def chess_attack():
    """One piece knocks against another, then lands."""
    return mix((0, 0.8, wood(1480, 0.05)), (0.085, 1, piece_on_board(700)), (0.15, 0.15, wood(1250, 0.04)))


def chess_check():
    """The move, answered by a small bronze bell."""
    bell = struck(E5, [(1, 1, 0.9), (1.006, 0.5, 0.8), (2.32, 0.5, 0.55), (4.25, 0.2, 0.3)], 0.002)
    return mix((0, 1, piece_on_board(880)), (0.07, 0.33, bell))


def alert():
    """The clock's last seconds: two taps on a tuned bar, over well before the next second."""
    tap = struck(G5, [(1, 1, 0.22), (3.98, 0.2, 0.07)], 0.002)
    return mix((0, 1, tap), (0.13, 0.7, tap))


def victory():
    return tune((0, G4, 0.7), (0.11, A4, 0.7), (0.22, C5, 0.7), (0.33, E5, 0.8), (0.5, G5, 1.4), (0.51, C5, 1.4))


def defeat():
    return tune((0, G4, 0.9), (0.26, E4, 0.9), (0.52, C4, 0.9), (0.84, A3, 1.3))


def draw():
    """A step away and back, to a chord that is neither major nor minor."""
    return tune((0, A4, 0.8), (0.2, D5, 0.8), (0.44, A4, 1.2), (0.45, D4, 1.2))


def whinny():
    """A squeal that breaks into a falling, ever slower shudder."""
    seconds = 1.15
    pitch = curve((0, 620), (0.09, 1080), (0.25, 1150), (0.6, 820), (0.9, 520), (seconds, 360))
    depth = curve((0, 0.05), (0.2, 0.3), (0.45, 0.9), (seconds, 1))
    throat = curve((0, 0.3), (750, 1), (1200, 0.6), (1750, 0.9), (2300, 0.3), (2900, 0.35), (5000, 0.03), (7000, 0))

    def shudder(time):
        return depth(time) * math.sin(math.tau * (13 - 2 * time) * time)

    voice = []
    phases = oscillator(lambda time: pitch(time) * (1 + 0.13 * shudder(time)), seconds)
    for time, phase, rasp in zip(times(seconds), phases, noise(seconds, 90, 160)):
        # The overtones between the harmonics are what makes the voice hoarse.
        overtones = [(n / 2, 0.2 if n % 2 else 1) for n in range(1, 15)]
        tone = sum(gain * throat(n * pitch(time)) * math.sin(n * phase) / n**0.5 for n, gain in overtones)
        voice.append(tone * (1 + 0.6 * rasp))
    breathy = mix((0, 1, voice), (0, 0.6, noise(seconds, 1700, 1400)))
    swell = curve((0, 0), (0.07, 0.8), (0.3, 1), (0.8, 0.6), (seconds, 0))
    return shaped(breathy, lambda time: swell(time) * (1 + 0.8 * shudder(time)))


def horse_neigh():
    """A game begins: a horse gallops up, whinnies and snorts."""
    hooves = [(0, 2.4, wood(520, 0.07)), (0.09, 2, wood(430, 0.07)), (0.19, 2.8, wood(480, 0.07))]
    flutter = shaped(noise(0.45, 600, 700), lambda time: 1 + 0.8 * math.sin(math.tau * 32 * time))
    return mix(*hooves, (0.27, 1, whinny()), (1.42, 2, decaying(flutter, 0.06)))


RECIPES = {
    recipe.__name__: recipe
    for recipe in (alert, chess_attack, chess_check, chess_move, click_mouth, defeat, draw, horse_neigh, victory)
}

if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("name", choices=RECIPES)
    parser.add_argument("output")
    arguments = parser.parse_args()
    write_wave(arguments.output, levelled(in_room(RECIPES[arguments.name]())))
