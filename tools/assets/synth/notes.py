"""Toy instruments for chimes and cartoon effects. Each takes a pitch and a length."""

import re

import numpy as np

from .core import chance, clock, decay, hiss, mix, place, samples, scatter, swell, tone, unit
from .foley import click, ring


def note_pitch(note: str) -> float:
    """The pitch of a note such as "A4" or "F#5"."""
    letter, sharp, octave = re.fullmatch(r"([A-G])(#?)(\d)", note).groups()
    return 440 * 2 ** (int(octave) - 4 + ("C D EF G A B".index(letter) + len(sharp) - 9) / 12)


def melody(instrument, notes: str, step: float, seconds: float = 0.6):
    """One note every `step` seconds. "+" joins notes into a chord and "." is a rest."""
    return place(
        (index * step, instrument(note_pitch(note), seconds))
        for index, chord in enumerate(notes.split())
        for note in chord.split("+")
        if note != "."
    )


def bell(pitch: float, seconds: float):
    return ring("bell", pitch, seconds)


def marimba(pitch: float, seconds: float):
    return mix(ring("bar", pitch, seconds), 0.12 * click(pitch * 2))


def pluck(pitch: float, seconds: float):
    """A harp string: the higher a harmonic, the sooner it dies."""
    strings = (decay(tone(seconds / n**0.7, pitch * n)) / n**1.3 for n in range(1, 8))
    return unit(mix(*strings))


def whistle(pitch, seconds: float):
    """A slide whistle; `pitch` may be a shape."""
    pipe = tone(seconds, pitch, (1, 0.08, 0.12)) + 0.25 * hiss(seconds, pitch, 0.4)
    return swell(pipe, {0: 0, 0.12: 1, 0.7: 0.9, 1: 0})


def pop(pitch: float, seconds: float = 0.09):
    cork = tone(seconds, {0: pitch * 0.5, 0.25: pitch, 1: pitch * 1.3}, (1, 0.15))
    return mix(decay(cork), 0.25 * click(pitch * 2, 0.012))


def boing(pitch: float, seconds: float):
    time = clock(samples(seconds))
    spring = (1 + 0.5 * time / seconds) * (1 + 0.22 * np.sin(95 * time) * np.exp(-4 * time))
    return decay(tone(seconds, pitch * spring, (1, 0.6, 0.4, 0.2, 0.1)), attack=0.006)


def twinkle(seconds: float, count: int, shape=(1, 0.7, 0.2)):
    """Fairy dust: tiny bells, all in the key of the other chimes."""
    scale = [note_pitch(note) for note in "G6 A6 C7 D7 E7 G7 A7 C8".split()]
    return scatter(seconds, count, lambda: bell(scale[int(chance(0, len(scale)))], 0.35), shape)
