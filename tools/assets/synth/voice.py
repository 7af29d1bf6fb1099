"""Voices: a buzzing larynx heard through a mouth that changes shape."""

import numpy as np

from .core import (
    SWEEP_HZ, along, clock, colour, noise, phase, pulses, resonance, samples, sweep, sweep_frames,
    swell, unit, wander,
)

# Three formants, and the pitch above which lips or nose muffle the sound.
MOUTHS = {
    "m": (260, 1000, 2300, 380),
    "n": (280, 1600, 2600, 700),
    "oo": (330, 780, 2350, 2500),
    "oh": (500, 880, 2500, 4000),
    "aw": (640, 1020, 2550, 6000),
    "ah": (800, 1250, 2650, 8000),
    "a": (740, 1700, 2550, 8000),
    "uh": (600, 1250, 2500, 6000),
    "er": (470, 1250, 1700, 4000),
    "eh": (560, 1850, 2600, 8000),
    "ee": (320, 2250, 2950, 8000),
}


def voice(seconds: float, pitch, mouth: str, loudness=(0, 1, 1, 0.8, 0), *, size: float = 1.0,
          breath=0.08, rough=0.0, growl=(0, 0.0), quaver=(0, 0.0)):
    """One call.

    `mouth` lists the shapes that it passes through, and `size` is the throat's length against a
    man's. `rough` makes the larynx uneven. `growl` flutters the loudness and `quaver` the pitch,
    each as (times a second, depth).
    """
    count = samples(seconds)
    rough = along(rough, count)
    drift = 0.006 * wander(count, 18) + (0.003 + 0.05 * rough) * wander(count, 260)
    pitch = along(pitch, count) * (1 + drift + quaver[1] * np.sin(phase(quaver[0], count)))
    turn = phase(pitch, count)
    larynx = pulses(pitch) * (1 + 0.7 * rough * np.sin(turn / 2))
    air = colour(noise(count), lambda hz: hz / (hz + 900))
    air *= 1.6 * along(breath, count) * (1 - 0.5 * np.cos(turn))
    flutter = np.cos(phase(growl[0], count) + 0.8 * rough * wander(count, 25))
    source = (larynx + air) * (1 - growl[1] * (0.5 - 0.5 * flutter))
    tracks = np.array([MOUTHS[shape] for shape in mouth.split()]).T / size
    *formants, muffle = (along(list(track), sweep_frames(count))[:, None] for track in tracks)
    throat = (1 + 1j * SWEEP_HZ / 1500) / (1 + 1j * SWEEP_HZ / 350) / (1 + 1j * SWEEP_HZ / muffle) ** 2
    for centre in *formants, 3500 / size, 4500 / size, 5500 / size, 6500 / size:
        throat *= resonance(SWEEP_HZ, centre, 70 + 0.07 * centre + 0.15 * pitch.mean())
    return unit(swell(sweep(source, throat), loudness))


def buzz(seconds: float, pitch, loudness=(0, 1, 1, 1, 0)):
    """An insect's wings, never quite steady."""
    count = samples(seconds)
    beat = along(pitch, count) * (1 + 0.025 * wander(count, 7) + 0.006 * np.sin(70 * clock(count)))

    def wings(hz):
        return (resonance(hz, 900, 900) + 0.5 * resonance(hz, 2800, 1500)) / (1 + 1j * hz / 700)

    return swell(unit(colour(pulses(beat), wings) * (1 + 0.2 * wander(count, 9))), loudness)
