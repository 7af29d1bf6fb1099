"""Spoken lines. Flite says the words on one low note; we keep only the movements of its mouth,
and give them a smaller throat, a new pace and a tune."""

import tempfile
import wave
from pathlib import Path

import numpy as np

from job import SourceError, run

from .core import SWEEP_HZ, along, fade, noise, pulses, samples, sweep, sweep_frames, unit, wander

FLITE_RATE = 16000
UNVOICED = {"pau", "p", "t", "k", "f", "th", "s", "sh", "ch", "hh"}
HALF_VOICED = {"jh", "z", "zh"}
POLES = 20


def say(words: str, *tune, linger: float = 1.5, size: float = 0.92):
    """`tune` has a list of pitches for each vowel. The last vowel is `linger` times as long."""
    recording, phones = recite(words)
    vowels = [index for index, (name, _, _) in enumerate(phones) if name[0] in "aeiou"]
    if len(vowels) != len(tune):
        raise SourceError(f'"{words}" has {len(vowels)} vowels but a tune for {len(tune)}')

    # For each sample to be made: where it is in the recording, its pitch and how voiced it is.
    moments, notes, voicing = [], [], []
    for index, (name, start, end) in enumerate(phones):
        count = samples((end - start) * (linger if index == vowels[-1] else 1.1))
        moments.append(np.linspace(start, end, count, endpoint=False))
        notes.append(along(tune[vowels.index(index)] if index in vowels else 0, count))
        voicing.append(np.full(count, 0 if name in UNVOICED else 0.5 if name in HALF_VOICED else 1))
    moments, notes, voicing = map(np.concatenate, (moments, notes, voicing))
    count = len(moments)
    pitch = smooth(np.interp(np.arange(count), np.flatnonzero(notes), notes[notes > 0]), 0.04)
    larynx = pulses(pitch * (1 + 0.004 * wander(count, 30)))

    hz, frames = SWEEP_HZ, sweep_frames(count)
    mouths = np.array([envelope(recording, t, hz * size) for t in along(moments, frames)])
    # Flite's timings are rough, so whatever is mostly bass counts as voiced too.
    bass = np.abs(mouths[:, hz < 1000]).mean(1) / np.abs(mouths[:, hz < 8000]).mean(1)
    voiced = np.maximum(along(smooth(voicing, 0.02), frames), np.clip(bass - 3.5, 0, 1))
    voiced = voiced[:, None] / (1 + (hz / 6000) ** 4)  # the top of any voice is breath
    sung = sweep(larynx, mouths * voiced)
    breath = sweep(noise(count), mouths * (1.03 - voiced))
    return fade(unit(sung + breath), 0.01, 0.05)


def recite(words: str):
    """Flite's recording, and its phones as (name, start, end) without the pauses around them."""
    with tempfile.TemporaryDirectory() as scratch:
        path = Path(scratch) / "line.wav"
        listing = run("flite", "-voice", "slt", "--setf", "int_f0_target_mean=110", "--setf",
                      "int_f0_target_stddev=1", "-psdur", "-t", words, "-o", path)
        with wave.open(str(path)) as file:
            recording = np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768
    names, ends = zip(*(phone.split(":") for phone in listing.decode().split()))
    ends = list(map(float, ends))
    *phones, (_, stop, _) = zip(names[1:], ends, ends[1:])
    return recording, [*phones, ("pau", stop, stop + 0.05)]


def envelope(recording, moment: float, hz):
    """The mouth's response at one moment, by linear prediction."""
    size, emphasis = 448, np.array([1, -0.9])
    frame = recording[int(moment * FLITE_RATE) - size // 2 :][: size + 1]
    frame = np.convolve(frame, emphasis, "valid") * np.hanning(size)
    echoes = np.correlate(frame, frame, "full")[size - 1 : size + POLES]
    echoes *= np.exp(-0.5 * (2 * np.pi * 45 * np.arange(POLES + 1) / FLITE_RATE) ** 2)
    echoes[0] = echoes[0] * 1.0001 + 1e-12
    lags = np.abs(np.subtract.outer(range(POLES), range(POLES)))
    taps = np.linalg.solve(echoes[lags], echoes[1:])
    gain = np.sqrt(echoes[0] - taps @ echoes[1:])
    response = gain / np.fft.rfft(np.convolve([1, *-taps], [1, -0.8]), 1024)
    return np.interp(hz, np.fft.rfftfreq(1024, 1 / FLITE_RATE), response, right=0)


def smooth(values, seconds: float):
    reach = samples(seconds / 2)
    total = np.cumsum(np.pad(values, reach, "edge"))
    return (total[2 * reach :] - total[: -2 * reach]) / (2 * reach)
