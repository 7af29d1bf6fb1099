"""Small models of things: knocks, rubs, water and motors."""

import numpy as np

from .core import (
    along, at, chance, colour, decay, hiss, mix, pulses, resonance, samples, scatter, swell, tone,
    unit, wander,
)

# How a struck thing rings: (pitch ratio, strength, share of the ringing time) for each mode.
MATERIALS = {
    "wood": [(1, 1, 1), (1.58, 0.6, 0.7), (2.43, 0.5, 0.5), (3.9, 0.3, 0.35), (5.4, 0.15, 0.2)],
    "stone": [(1, 0.8, 1), (1.37, 1, 0.8), (1.93, 0.8, 0.6), (2.71, 0.6, 0.5), (3.3, 0.4, 0.4)],
    "tin": [(1, 1, 1), (1.47, 0.8, 0.9), (2.09, 0.7, 0.8), (2.56, 0.6, 0.6), (3.42, 0.5, 0.5),
            (4.61, 0.4, 0.4), (6.2, 0.25, 0.3)],
    "china": [(1, 1, 1), (2.32, 0.6, 0.6), (4.25, 0.3, 0.35)],
    "bell": [(1, 1, 1), (2, 0.15, 0.6), (2.76, 0.22, 0.3), (5.4, 0.07, 0.12)],
    "bar": [(1, 1, 1), (3.93, 0.35, 0.3), (9.2, 0.08, 0.1)],
}


def ring(material: str, pitch: float, seconds: float):
    modes = [mode for mode in MATERIALS[material] if mode[0] * pitch < 14000]
    return unit(mix(*(g * decay(tone(seconds * t, pitch * r)) for r, g, t in modes)))


def click(centre: float = 2500, seconds: float = 0.02):
    return unit(decay(hiss(seconds, centre, 1.4), attack=0.001))


def knock(pitch: float, seconds: float = 0.12, material: str = "wood"):
    return mix(ring(material, pitch, seconds), 0.4 * click(min(pitch * 4, 5000)))


def thud(pitch: float = 120, seconds: float = 0.2):
    """Something soft landing, with enough overtones to be heard from a small speaker."""
    body = tone(seconds, {0: pitch * 1.9, 0.2: pitch, 1: pitch * 0.8}, (1, 0.4, 0.2))
    return decay(body + 0.8 * hiss(seconds, pitch * 3.5, 1.6), attack=0.004)


def whoosh(seconds: float, centre, shape=(0, 0.4, 1, 0.3, 0)):
    return swell(hiss(seconds, centre, 1.1), shape)


def rub(seconds: float, centre, grain: float = 200, octaves: float = 1.4):
    """One stroke over a surface that catches `grain` times a second."""
    stroke = hiss(seconds, centre, octaves)
    return swell(stroke * (1 + 0.45 * wander(len(stroke), grain)), (0, 0.9, 1, 0.6, 0))


def crackle(seconds: float, count: int, centre: float, shape=1):
    def snap():
        return click(centre * 2 ** chance(-0.8, 0.8), chance(0.006, 0.025))

    return scatter(seconds, count, snap, shape)


def rustle(seconds: float, centre: float = 3500, shape=(0.3, 1, 0.6, 0)):
    leaves = hiss(seconds, centre, 1.8)
    leaves = swell(leaves * np.abs(wander(len(leaves), 35)), shape)
    return mix(0.5 * leaves, crackle(seconds, int(seconds * 90), centre, shape))


def creak(seconds: float, rate, pitch: float):
    """Sticking and slipping `rate` times a second against a body that rings at `pitch`."""
    count = samples(seconds)
    slips = pulses(along(rate, count) * (1 + 0.06 * wander(count, 40)))

    def body(hz):
        return sum(g * resonance(hz, pitch * r, pitch / 9) for r, g, _ in MATERIALS["wood"])

    return swell(unit(colour(slips, body)), (0.2, 1, 0.8, 1, 0))


def bubble(pitch: float, seconds: float = 0.07):
    """A bubble's note rises as it nears the surface."""
    return decay(tone(seconds, np.geomspace(pitch, pitch * 2.1, 16)))


def bubbles(seconds: float, count: int, low: float, high: float, shape=1):
    def one():
        pitch = low * (high / low) ** chance(0, 1)
        return bubble(pitch, 0.012 + 45 / pitch) * (low / pitch) ** 0.3

    return scatter(seconds, count, one, shape)


def water(seconds: float, centre: float, spray: float = 0.5):
    """Running water: a crowd of bubbles around `centre`, under the hiss of its spray."""
    crowd = bubbles(seconds, int(seconds * 220), centre / 2.5, centre * 2.5)
    return mix(0.6 * crowd, spray * hiss(seconds, centre * 2.2, 2.2))


def splash(seconds: float, centre: float):
    sheet = decay(hiss(seconds, [centre * 2, centre, centre * 1.5], 2.2), attack=0.008)
    drops = bubbles(seconds * 0.8, int(seconds * 50), centre / 3, centre * 1.5, (1, 0.6, 0.15))
    return mix(2.2 * sheet, at(0.03, 0.6 * drops))


def squelch(seconds: float, centre):
    """Something thick and wet being squeezed."""
    goo = hiss(seconds, centre, 0.55)
    goo = swell(goo * np.abs(wander(len(goo), 70)), (0.6, 1, 0.8, 0))
    return mix(goo, 0.4 * bubbles(seconds, int(seconds * 35) + 1, 300, 1300, (1, 1, 0.3)))


def motor(seconds: float, pitch, brightness: float = 0.7):
    """A hum. It loops when `seconds` holds a whole number of its cycles."""
    return tone(seconds, pitch, [brightness**n * chance(0.5, 1) for n in range(14)])
