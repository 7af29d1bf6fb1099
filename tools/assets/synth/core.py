"""Signals and the ways to shape and combine them.

A signal is an array of samples, about 1 at its loudest. A *shape* is a value that changes over a
signal's length: a number, a list of evenly spaced values, a {share of the length: value}
dictionary, or an array.
"""

import threading
import zlib

import numpy as np

RATE = 44100
HOP, SWEEP_SIZE = 256, 2048
SWEEP_HZ = np.fft.rfftfreq(SWEEP_SIZE, 1 / RATE)
_thread = threading.local()


def seed(name: str) -> None:
    """Gives this thread the random numbers that belong to one sound."""
    _thread.random = np.random.RandomState(zlib.crc32(name.encode()))


def chance(low: float, high: float) -> float:
    return _thread.random.uniform(low, high)


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def clock(count: int):
    return np.arange(count) / RATE


def along(shape, count: int):
    """A shape as `count` values, with its corners slightly rounded."""
    if np.isscalar(shape):
        return np.full(count, float(shape))
    where = np.linspace(0, 1, count)
    if isinstance(shape, np.ndarray):
        return np.interp(where, np.linspace(0, 1, len(shape)), shape)
    if not isinstance(shape, dict):
        shape = dict(zip(np.linspace(0, 1, len(shape)), shape))
    step = np.interp(where, list(shape), range(len(shape)))
    eased = step - 0.6 * np.sin(2 * np.pi * step) / (2 * np.pi)
    return np.interp(eased, range(len(shape)), list(shape.values()))


def unit(signal):
    return signal / np.abs(signal).max()


# Sources


def noise(count: int):
    return _thread.random.standard_normal(count)


def wander(count: int, rate: float):
    """A smooth random drift, about 1 either way, that turns `rate` times a second."""
    return along(list(noise(int(count / RATE * rate) + 2)), count)


def phase(pitch, count: int):
    return 2 * np.pi * np.cumsum(along(pitch, count)) / RATE


def tone(seconds: float, pitch, harmonics=(1,)):
    turn = phase(pitch, samples(seconds))
    return unit(sum(gain * np.sin(turn * n) for n, gain in enumerate(harmonics, 1)))


def pulses(pitch):
    """A train of pulses as strong as `noise`, holding every harmonic that cannot alias."""
    turn = phase(pitch, len(pitch)) % (2 * np.pi)
    top = int(0.45 * RATE / pitch.max())
    train = (top + 0.5) * np.sinc((top + 0.5) * (turn - np.pi) / np.pi)
    train = train / np.sinc((turn - np.pi) / (2 * np.pi)) - 0.5
    return train / train.std()


def hiss(seconds: float, centre, octaves: float = 1.0):
    """A band of noise. With a steady centre its end joins its start."""

    def band(hz, middle):
        return np.exp(-2 * (np.log2((hz + 1) / middle) / octaves) ** 2) / np.sqrt(hz + 1)

    source = noise(samples(seconds))
    if np.isscalar(centre):
        made = colour(source, lambda hz: band(hz, centre))
    else:
        made = sweep(source, band(SWEEP_HZ, along(centre, sweep_frames(len(source)))[:, None]))
    return 0.3 * made / made.std()


# Filters


def colour(signal, response):
    """Filters by `response(hz)`, treating the signal as a loop."""
    hz = np.fft.rfftfreq(len(signal), 1 / RATE)
    return np.fft.irfft(np.fft.rfft(signal) * response(hz), len(signal))


def sweep_frames(count: int) -> int:
    return count // HOP + 2


def sweep(signal, gains):
    """A filter that moves. For each of `sweep_frames`, `gains` has a row of gains at `SWEEP_HZ`."""
    lead = 2 * HOP  # room for a filter to ring before its frame, as well as after
    frames = np.lib.stride_tricks.sliding_window_view(np.pad(signal, (HOP, 2 * HOP)), 2 * HOP)
    frames = np.pad(frames[::HOP] * np.hanning(2 * HOP + 1)[:-1], ((0, 0), (lead, 0)))
    filtered = np.fft.irfft(np.fft.rfft(frames, SWEEP_SIZE) * gains)
    made = place((index * HOP / RATE, frame) for index, frame in enumerate(filtered))
    return made[HOP + lead :][: len(signal)]


def resonance(hz, centre, width):
    return centre**2 / (centre**2 - hz**2 + 1j * hz * width)


def soften(signal, cutoff: float):
    """Takes away what is above `cutoff`."""
    return colour(signal, lambda hz: resonance(hz, cutoff, 1.4 * cutoff))


def room(signal, seconds: float = 0.5, wet: float = 0.2):
    """Adds reverberation that dies away in `seconds`."""
    echo = at(0.012, decay(hiss(seconds, 2000, 4), attack=0.01))
    count = len(signal) + len(echo)
    size = 1 << count.bit_length()
    tail = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echo, size))[:count]
    return mix(signal, tail * wet * np.linalg.norm(signal) / np.linalg.norm(tail))


# Envelopes


def fade(signal, rise: float, fall: float):
    time = clock(len(signal))
    edge = np.minimum(time / rise, time[::-1] / fall)
    return signal * np.sin(np.pi / 2 * np.minimum(edge, 1)) ** 2


def swell(signal, shape=(0, 1, 0)):
    return fade(signal * along(shape, len(signal)), 0.004, 0.008)


def decay(signal, attack: float = 0.002):
    """As if struck: dies away over the signal's length."""
    return fade(signal * np.exp(np.linspace(0, -5.5, len(signal))), attack, len(signal) / RATE / 5)


def pulsing(signal, rate, depth: float = 1.0):
    return signal * (1 - depth * (0.5 + 0.5 * np.cos(phase(rate, len(signal)))))


# Arrangement


def at(seconds: float, signal):
    return np.pad(signal, (samples(seconds), 0))


def mix(*layers):
    return place((0, layer) for layer in layers)


def place(events):
    """Adds up (seconds, signal) pairs."""
    events = [(samples(seconds), signal) for seconds, signal in events]
    made = np.zeros(max(start + len(signal) for start, signal in events))
    for start, signal in events:
        made[start : start + len(signal)] += signal
    return made


def every(seconds: float, count: int, make):
    """`make(0)`, `make(1)` and so on, evenly spaced."""
    return place((index * seconds, make(index)) for index in range(count))


def scatter(seconds: float, count: int, make, shape=1):
    """`make()` at random moments and strengths; `shape` weights the strengths."""
    moments = [(index + chance(0, 1.5) * (index > 0)) * seconds / count for index in range(count)]
    weights = along(shape, count)
    return place((t, make() * w * chance(0.5, 1) ** 2) for t, w in zip(moments, weights))
