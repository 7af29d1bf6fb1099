#!/usr/bin/python3
"""Listens to the built sounds in the folder that PLIMBURY_ASSETS names."""

import os
import re
import subprocess
import tempfile
import unittest
import wave
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np

RATE = 44100
CODE = Path(__file__).resolve().parents[2] / "src"
TUNES = {"Main_BG_Music.mp3", "Playarea_BG_Music.mp3"}
LOOPS = {  # everything that the game loops, and its seconds
    "CCV_Cow_walk.mp3": 4.0,
    "HNYB_Clock.mp3": 2.0,
    "HNYB_Shower.mp3": 2.5,
    "LCV_Saw_wood_SFX.mp3": 1.2,
    "Main_BG_Music.mp3": 160 * 60 / 112,
    "PCV_Grass_Cutting_SFX.mp3": 1.2,
    "PCV_Shower_SFX.mp3": 3.0,
    "PCV_Vaccum_SFX.mp3": 2.0,
    "Sponge_rubbing.mp3": 1.8,
    "ZCCV1_Drayer_SFX.mp3": 2.0,
}
STEADY_LOOPS = ["HNYB_Shower.mp3", "PCV_Shower_SFX.mp3", "PCV_Vaccum_SFX.mp3", "ZCCV1_Drayer_SFX.mp3"]
RUBS = {  # the seconds after which the game plays each again
    "Broom_Sfx.mp3": 0.76,
    "COCOD_Vaccume_Sfx.mp3": 2.0,
    "HCV_Clean_Brush_SFX.mp3": 1.54,
    "HCV_WebClean_SFX.mp3": 0.42,
    "HNYB_Bees_SFX.mp3": 2.5,
    "HRS_WebClean_SFX.mp3": 0.42,
    "PCV_Rack_Move_SFX.mp3": 0.78,
    "PCV_Sponge_Rub_SFX.mp3": 1.0,
    "PCV_Towel_Dust_SFX.mp3": 0.79,
    "brushing_teeth.mp3": 3.11,
}


def decode(path):
    """The file's samples, one column for each channel."""
    with tempfile.TemporaryDirectory() as scratch:
        wav = f"{scratch}/sound.wav"
        ogg, mp3 = ["oggdec", "-Q", path, "-o", wav], ["lame", "--quiet", "--decode", path, wav]
        subprocess.run(ogg if path.suffix == ".ogg" else mp3, check=True)
        with wave.open(wav) as file:
            assert file.getframerate() == RATE, path
            data = np.frombuffer(file.readframes(file.getnframes()), "<i2")
            return data.reshape(-1, file.getnchannels()) / 32768


def levels(mono, seconds):
    """The level in dB of every stretch of that length."""
    count = round(seconds * RATE)
    energy = np.cumsum(np.pad(mono, (1, max(count - len(mono), 0))) ** 2)
    return 10 * np.log10((energy[count:] - energy[:-count]) / count + 1e-12)


def fingerprint(mono):
    """A coarse spectrogram of the first second, whatever its loudness."""
    frames = np.pad(mono, (0, RATE))[: 43 * 1024].reshape(43, 1024) * np.hanning(1024)
    edges = np.unique(np.geomspace(2, 300, 48).astype(int))
    bands = np.sqrt(np.add.reduceat(np.abs(np.fft.rfft(frames)) ** 2, edges, axis=1)).ravel()
    return bands / np.linalg.norm(bands)


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = Path(os.environ["PLIMBURY_ASSETS"])
        paths = sorted([*folder.glob("*.mp3"), *folder.glob("*.ogg")])
        with ThreadPoolExecutor(4) as pool:
            decoded = dict(zip((path.name for path in paths), pool.map(decode, paths)))
        cls.peaks = {name: np.abs(data).max() for name, data in decoded.items()}
        cls.sounds = {name: data.mean(axis=1) for name, data in decoded.items()}
        cls.loudness = {name: levels(mono, 0.15).max() for name, mono in cls.sounds.items()}
        cls.effects = sorted(cls.sounds.keys() - TUNES)

    def test_all_are_built(self):
        self.assertEqual(len(self.sounds), 126)

    def test_every_sound_that_the_code_names_is_built(self):
        named = {
            name
            for path in [*CODE.rglob("*.cpp"), *CODE.rglob("*.h")]
            for name in re.findall(r'"([^"%]+\.(?:mp3|ogg))"', path.read_text())
        }
        self.assertGreater(len(named), 100)
        self.assertEqual(named - self.sounds.keys(), set())

    def test_none_clips(self):
        self.assertEqual({name: peak for name, peak in self.peaks.items() if peak > 0.95}, {})

    def test_effects_are_audible_and_evenly_loud(self):
        for name in self.effects:
            with self.subTest(name):
                self.assertAlmostEqual(self.loudness[name], -18, delta=4.5)

    def test_music_is_below_the_effects_and_never_drops_out(self):
        usual = np.median([self.loudness[name] for name in self.effects])
        quietest = min(self.loudness[name] for name in self.effects)
        for name in TUNES:
            with self.subTest(name):
                seconds = levels(self.sounds[name][: -4 * RATE], 1)
                self.assertLess(self.loudness[name], usual - 2)
                self.assertLess(np.median(seconds), quietest - 3)
                self.assertGreater(seconds.min(), -40)

    def test_the_title_tune_goes_round_without_falling_silent(self):
        tune = self.sounds["Main_BG_Music.mp3"]
        steps = levels(np.concatenate([tune, tune[: 2 * RATE]]), 0.1)
        self.assertGreater(steps.min(), np.median(steps) - 16)

    def test_no_silence_in_front(self):
        for name, mono in self.sounds.items():
            with self.subTest(name):
                self.assertLess(np.argmax(np.abs(mono) > 0.01 * self.peaks[name]) / RATE, 0.03)

    def test_one_shots_start_and_end_without_a_click(self):
        for name in self.sounds.keys() - LOOPS.keys():
            with self.subTest(name):
                self.assertLess(np.abs(self.sounds[name][[0, -1]]).max(), 0.03)

    def test_no_two_are_the_same(self):
        names = list(self.sounds)
        prints = np.array([fingerprint(self.sounds[name]) for name in names])
        twins = np.argwhere(np.triu(prints @ prints.T, 1) > 0.95)
        self.assertEqual([(names[a], names[b]) for a, b in twins], [])

    def test_loops_keep_time_and_join_without_a_click(self):
        for name, seconds in LOOPS.items():
            with self.subTest(name):
                mono = self.sounds[name]
                self.assertEqual(len(mono), round(seconds * RATE))
                jolts = np.abs(np.diff(np.concatenate([mono[-2000:], mono[:2000]]), 2))
                seam = slice(1996, 2002)
                self.assertLess(jolts[seam].max(), np.delete(jolts, seam).max())

    def test_steady_loops_do_not_dip_at_the_seam(self):
        for name in STEADY_LOOPS:
            with self.subTest(name):
                twice = levels(np.tile(self.sounds[name], 2), 0.02)
                seam = twice[len(self.sounds[name]) - 1500 :][:2000]
                self.assertGreater(seam.min(), np.median(twice) - 6)

    def test_rubs_last_until_they_are_played_again(self):
        for name, seconds in RUBS.items():
            with self.subTest(name):
                self.assertAlmostEqual(len(self.sounds[name]) / RATE, seconds, delta=0.06)

    def test_the_play_tune_lasts_two_minutes_and_dies_away(self):
        tune = self.sounds["Playarea_BG_Music.mp3"]
        self.assertAlmostEqual(len(tune) / RATE, 120, delta=10)
        self.assertLess(levels(tune, 0.3)[-1], -55)


if __name__ == "__main__":
    unittest.main()
