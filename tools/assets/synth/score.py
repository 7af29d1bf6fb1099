"""Plays ABC scores on the General MIDI instruments of a sound font."""

import os
import tempfile
import textwrap
from pathlib import Path

import numpy as np

from job import SourceError, run

from .core import RATE, unit

DEBIAN_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
SOUND_FONT = os.environ.get("PLIMBURY_SOUND_FONT", DEBIAN_FONT)
SETTINGS = [
    "synth.dynamic-sample-loading=1",  # unpacking every instrument takes far longer than playing
    "synth.chorus.active=0",
    "synth.reverb.room-size=0.5",
    "synth.reverb.level=0.6",
]


def score(abc: str, stereo: bool = False):
    if not Path(SOUND_FONT).exists():
        raise SourceError(f"no sound font at {SOUND_FONT}")
    with tempfile.TemporaryDirectory() as scratch:
        text, midi, raw = (Path(scratch) / name for name in ("score.abc", "score.mid", "score.raw"))
        text.write_text("X:1\n" + textwrap.dedent(abc).lstrip().removeprefix("X:1\n"))
        report = run("abc2midi", text, "-o", midi).decode()
        if "Error" in report or "Warning" in report:
            raise SourceError(report.strip())
        run("fluidsynth", "-niq", *(f"-o{setting}" for setting in SETTINGS), "-r", str(RATE),
            "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        played = np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
    return unit(played if stereo else played.mean(axis=1))
