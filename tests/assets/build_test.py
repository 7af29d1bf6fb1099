"""The asset build: what it makes, what it remakes, and what it refuses."""

import contextlib
import io
import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/assets"))

import build
import svg
from PIL import Image


def drawing(body, box="0 0 10 10"):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}" width="20" height="20">{body}</svg>'


SOURCES = {
    "kit.svg": drawing('<rect id="red" width="10" height="10" fill="red"/><rect id="spare" width="1" height="1"/>'),
    "Red (1).svg": drawing('<use href="kit.svg#red"/>'),
    "Plain.svg": drawing('<circle r="4"/>'),
    "Worm.svg": drawing('<g id="Body" data-bone="body"><rect y="-8" width="4" height="6"/></g>', "-10 -10 20 20"),
    "Worm.rig": "bone body root 0,-2\nclip Hop 2\n  body move 0:0,0 50%:1,-5:out\n",
}


class AssetBuild(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        self.enterContext(mock.patch.object(build.sounds, "jobs", return_value=[]))
        self.sources, self.out = self.root / "sources", self.root / "out"
        self.sources.mkdir()
        self.assertEqual(self.build(SOURCES)[0], [])

    def build(self, changes):
        """The build's errors, and the files that it wrote."""
        for name, text in changes.items():
            (self.sources / name).write_text(text)
        svg._parse.cache_clear()
        with mock.patch.object(build.shutil, "copyfile", wraps=shutil.copyfile) as copy:
            with contextlib.redirect_stdout(io.StringIO()):
                errors = build.build(self.sources, self.out, self.root / "cache")
        return errors, {call.args[1].name for call in copy.call_args_list}

    def test_pictures_keep_their_names_and_both_sizes(self):
        self.assertEqual(Image.open(self.out / "Red (1).png").convert("RGB").getpixel((19, 19)), (255, 0, 0))
        catalogue = json.loads((self.out / "pictures.json").read_text())
        self.assertEqual(catalogue["Red (1).png"], {"size": [10, 10], "pixels": [20, 20]})

    def test_a_skeleton_comes_out_with_y_up(self):
        worm = json.loads((self.out / "Worm.json").read_text())
        self.assertEqual(worm["bones"][1]["pivot"], [0, 2])
        self.assertEqual(worm["slots"][0]["attachments"]["on"]["box"], [-1, 1, 6, 8])
        self.assertEqual(worm["clips"]["Hop"]["timelines"][0]["keys"][1], {"time": 1, "value": [1, 5], "ease": "out"})

    def test_a_change_remakes_only_what_depends_on_it(self):
        kit = SOURCES["kit.svg"]
        self.assertEqual(self.build({"kit.svg": kit.replace('width="1" ', 'width="2" ')}), ([], set()))
        self.assertEqual(self.build({"kit.svg": kit.replace('"red"/', '"pink"/')}), ([], {"Red (1).png"}))
        (self.sources / "Plain.svg").unlink()
        self.assertEqual(self.build({}), ([], {"pictures.json"}))
        self.assertFalse((self.out / "Plain.png").exists())

    def test_a_faulty_source_is_named(self):
        for name, text, complaint in [
            ("Plain.svg", drawing('<use href="kit.svg#blue"/>'), "no #blue in kit.svg"),
            ("Plain.svg", "<svg", "Plain.svg: unclosed token"),
            ("Worm.rig", "bone body root 0,0\nclip Hop 1\n  tail turn 5\n", "Worm.rig:3: cannot turn tail"),
        ]:
            self.assertIn(complaint, "".join(self.build(SOURCES | {name: text})[0]))


if __name__ == "__main__":
    unittest.main()
