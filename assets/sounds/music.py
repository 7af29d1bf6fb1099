"""The two tunes."""

from pathlib import Path

from synth import *


def tune(name):
    return score(Path(__file__).with_name(name).read_text(), stereo=True)


@sound("Main_BG_Music.mp3", loop=40 * 4 * 60 / 112, level=-4)  # 40 bars of 4 beats at 112
def title_tune():
    return tune("good_morning.abc")


@sound("Playarea_BG_Music.mp3", level=-5)
def play_tune():
    return tune("bathtime_waltz.abc")
