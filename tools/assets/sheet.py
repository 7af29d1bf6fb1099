#!/usr/bin/python3
"""Contact sheets of built assets, for looking at the art.

    sheet.py OUT.png pictures 'CCV_*' 'PCV_Fruit_*'
    sheet.py OUT.png animal Cow [--clean] [--clips Happy Sad] [--frames 6] [--cell 300]
    sheet.py OUT.png animal worm --hide Back Front --assets build-mine/assets
"""

import argparse
import functools
import json
import math
import re
from pathlib import Path

import numpy
from PIL import Image, ImageDraw

ASSETS = Path(__file__).resolve().parents[2] / "build/assets"  # the default; --assets names another
PAPER = (176, 208, 190, 255)
# What the player takes off an animal: dirt, leaves, sticks, wounds, cotton, and the horse's tack.
GRIME = re.compile(r"Dirt|Leaf|Leaves|Stick|Red_|Wood_|Cotton_|Saddle|Bridle|^(Back|Front)_(Left|Right)$")
EASES = {
    "linear": lambda t: t,
    "smooth": lambda t: 0.5 - 0.5 * math.cos(math.pi * t),
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "back": lambda t: 1 + (t - 1) ** 2 * (2.70158 * (t - 1) + 1.70158),
    "hold": lambda t: 0,
}


def shift(x, y):
    return numpy.array([[1, 0, x], [0, 1, y], [0, 0, 1]], float)


def stretch(x, y):
    return numpy.diag([x, y, 1.0])


def turn(degrees):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return numpy.array([[cos, sin, 0], [-sin, cos, 0], [0, 0, 1]])


def sample(keys, time):
    for first, second in zip(keys, keys[1:]):
        if first["time"] <= time < second["time"]:
            share = EASES[second["ease"]]((time - first["time"]) / (second["time"] - first["time"]))
            return numpy.array(first["value"]) * (1 - share) + numpy.array(second["value"]) * share
    return numpy.array(keys[0 if time < keys[0]["time"] else -1]["value"])


@functools.cache
def load_animal(name):
    atlas = json.loads((ASSETS / f"{name}.atlas").read_text())
    page = Image.open(ASSETS / atlas["page"])
    regions = {key: page.crop((x, y, x + w, y + h)) for key, (x, y, w, h) in atlas["regions"].items()}
    return json.loads((ASSETS / f"{name}.json").read_text()), regions


def pose(name, clip, time, clean, hidden=()):
    """The parts to draw, back to front: (image, its pixels to skeleton units, alpha)."""
    skeleton, regions = load_animal(name)
    values = {}
    for timeline in skeleton["clips"][clip]["timelines"] if clip else []:
        what, keys = (timeline["target"], timeline["channel"]), timeline["keys"]
        if what[1] == "show":
            reached = [key["value"] for key in keys if key["time"] <= time]
            if reached and reached[-1] is not None:
                values[what] = reached[-1]
        elif what[1] in ("scale", "alpha"):
            values[what] = values.get(what, 1) * sample(keys, time)
        else:
            values[what] = values.get(what, 0) + sample(keys, time)
    placed = {None: numpy.identity(3)}
    for bone in skeleton["bones"]:
        key, (x, y) = bone["name"], bone["pivot"]
        moved = shift(*values.get((key, "move"), (0, 0))) @ shift(x, y)
        bent = turn(values.get((key, "turn"), [0])[0]) @ stretch(*values.get((key, "scale"), (1, 1)))
        placed[key] = placed[bone["parent"]] @ moved @ bent @ shift(-x, -y)
    parts = []
    for slot in skeleton["slots"]:
        look = values.get((slot["name"], "show"), slot["setup"])
        if look and slot["name"] not in hidden and not (clean and GRIME.search(slot["name"])):
            image = regions[slot["attachments"][look]["region"]]
            x, y, w, h = slot["attachments"][look]["box"]
            matrix = placed[slot["bone"]] @ shift(x, y + h) @ stretch(w / image.width, -h / image.height)
            parts.append((image, matrix, values.get((slot["name"], "alpha"), [1])[0]))
    return parts


def corners(image, matrix):
    return (matrix @ numpy.array([[0, image.width] * 2, [0, 0, image.height, image.height], [1] * 4]))[:2]


def paint(canvas, image, matrix, alpha=1):
    """Draws an image through a matrix from its pixels to the canvas's."""
    reach = corners(image, matrix)
    left, top = numpy.maximum(reach.min(1), 0).astype(int)
    right, bottom = numpy.minimum(reach.max(1) + 1, canvas.size).astype(int)
    zoom = math.sqrt(abs(numpy.linalg.det(matrix)))
    if right <= left or bottom <= top or zoom < 1e-3:
        return
    step = max(1, round(0.8 / zoom))
    inverse = stretch(1 / step, 1 / step) @ numpy.linalg.inv(matrix) @ shift(left, top)
    size = (int(right - left), int(bottom - top))
    layer = image.convert("RGBA").reduce(step).transform(size, Image.AFFINE, tuple(inverse[:2].flat), Image.BICUBIC)
    layer.putalpha(layer.getchannel("A").point(lambda value: int(value * min(max(alpha, 0), 1))))
    canvas.alpha_composite(layer, (int(left), int(top)))


def animal_cells(options):
    name = options.names[0]
    clips = load_animal(name)[0]["clips"]
    frames = [
        (clip, clips[clip]["length"] * (index + 0.5) / options.frames)
        for clip in options.clips or clips
        for index in range(options.frames)
    ]
    poses = [pose(name, clip, time, options.clean, options.hide) for clip, time in frames]
    reach = numpy.hstack([corners(image, matrix) for parts in poses for image, matrix, _ in parts])
    low, high = reach.min(1), reach.max(1)
    zoom = options.cell / max(high - low)
    view = stretch(zoom, -zoom) @ shift(-low[0], -high[1])
    for (clip, time), parts in zip(frames, poses):
        cell = Image.new("RGBA", tuple(int(side) + 1 for side in (high - low) * zoom), PAPER)
        for image, matrix, alpha in parts:
            paint(cell, image, view @ matrix, alpha)
        yield f"{clip} {time:.2f}", cell


def picture_cells(options):
    for path in [path for pattern in options.names for path in sorted(ASSETS.glob(pattern + ".png"))]:
        image = Image.open(path).convert("RGBA")
        image.thumbnail((options.cell, options.cell))
        yield path.stem, image


def main():
    global ASSETS
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("out")
    parser.add_argument("kind", choices=["pictures", "animal"])
    parser.add_argument("names", nargs="+")
    parser.add_argument("--clean", action="store_true", help="hide dirt, leaves, sticks, wounds, cotton and tack")
    parser.add_argument("--hide", nargs="+", default=[], help="slots that the game always hides")
    parser.add_argument("--clips", nargs="+")
    parser.add_argument("--frames", type=int, default=6)
    parser.add_argument("--cell", type=int, default=280)
    parser.add_argument("--assets", type=Path, default=ASSETS, help=f"the built assets to read (default {ASSETS})")
    options = parser.parse_args()
    ASSETS = options.assets.resolve()
    if not ASSETS.is_dir():
        parser.error(f"no assets folder at {ASSETS}")

    cells = list((animal_cells if options.kind == "animal" else picture_cells)(options))
    columns = options.frames if options.kind == "animal" else max(1, 1800 // options.cell)
    width = max(cell.width for _, cell in cells) + 8
    height = max(cell.height for _, cell in cells) + 20
    sheet = Image.new("RGBA", (width * min(columns, len(cells)), height * math.ceil(len(cells) / columns)), PAPER)
    for index, (label, cell) in enumerate(cells):
        x, y = index % columns * width + 4, index // columns * height
        sheet.alpha_composite(cell, (x, y + 16))
        ImageDraw.Draw(sheet).text((x, y + 3), label, fill="black")
    sheet.save(options.out)


if __name__ == "__main__":
    main()
