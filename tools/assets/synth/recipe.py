"""From a recipe's signal to its file: trimming or looping, loudness and encoding."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np

from . import encode
from .core import colour, fade, samples, seed

LOUDNESS = -17  # dB below full scale, over a sound's loudest moment
MOMENT = 0.15
CEILING = 0.75  # leaves room for the encoder's overshoot


@dataclass(frozen=True)
class Recipe:
    file: str
    signal: Callable[[], np.ndarray]
    loop: float | None
    level: float

    def make(self, folder: Path) -> None:
        seed(self.file)
        signal = self.signal()
        channels = signal.reshape(len(signal), -1).T
        channels = fold(channels, samples(self.loop)) if self.loop else trim(channels)
        channels = set_loudness(channels, LOUDNESS + self.level)
        encode.write(folder / self.file, channels, looped=bool(self.loop))


def sound(file: str, loop: float | None = None, level: float = 0):
    """Makes a function the recipe of `file`. `loop` is in seconds and `level` in dB."""
    return lambda signal: Recipe(file, signal, loop, level)


def fold(channels, count: int):
    """Whatever rings on past the end of a loop is heard over its start."""
    padded = np.pad(channels, ((0, 0), (0, -channels.shape[1] % count)))
    looped = padded.reshape(len(channels), -1, count).sum(axis=1)
    return looped - looped.mean(axis=1, keepdims=True)


def trim(channels):
    size = np.abs(channels).max(axis=0)
    start = np.flatnonzero(size > size.max() * 0.01)[0]
    end = np.flatnonzero(size > size.max() * 0.002)[-1]
    kept = channels[:, max(start - samples(0.002), 0) : end]
    return np.array([fade(channel, 0.002, 0.015) for channel in kept])


def loudness(channels) -> float:
    """In dB, with the bass counting for less, as it does to the ear."""
    mono = channels.mean(axis=0)
    mono = np.pad(mono, (0, (1 << (len(mono) + samples(MOMENT)).bit_length()) - len(mono)))
    energy = np.cumsum(colour(mono, lambda hz: hz / np.hypot(hz, 150)) ** 2)
    count = samples(MOMENT)
    return 10 * np.log10((energy[count:] - np.append(0, energy[: -count - 1])).max() / count)


def set_loudness(channels, target: float):
    for _ in range(3):  # limiting takes back some of each gain
        channels = channels * 10 ** ((target - loudness(channels)) / 20)
        if np.abs(channels).max() <= CEILING:
            break
        channels = limit(channels)
    return channels


def limit(channels):
    """Ducks for a few milliseconds around each peak that is over the ceiling."""
    reach = samples(0.002)
    allowed = CEILING / np.maximum(np.abs(channels).max(axis=0), CEILING)
    padded = np.pad(allowed, 2 * reach, "wrap")
    lowest = np.lib.stride_tricks.sliding_window_view(padded, 2 * reach + 1).min(axis=1)
    window = np.hanning(2 * reach + 1)
    return channels * np.convolve(lowest, window / window.sum(), "valid")
