"""Pictures: one SVG source for each PNG, and the catalogue of their sizes."""

import json
from pathlib import Path

import svg
from job import Job, digest


def sources(root: Path) -> list[Path]:
    """Every drawing but the shared kits and the animals."""
    return [
        path
        for path in sorted(root.rglob("*.svg"))
        if not path.name.endswith("kit.svg") and not path.with_suffix(".rig").exists()
    ]


def job(source: Path) -> Job:
    drawing = svg.load(source)
    svg.view_box(drawing)
    name = source.stem + ".png"
    key = digest(name, svg.text(drawing), Path(svg.__file__))
    return Job(source, [name], key, lambda out: (out / name).write_bytes(svg.render(drawing)))


def catalogue_job(root: Path) -> Job:
    """pictures.json, from which the game knows every size without decoding a pixel."""
    entries = {}
    for source in sources(root):
        drawing = svg.load(source)
        entries[source.stem + ".png"] = {"size": svg.view_box(drawing)[2:], "pixels": svg.pixel_size(drawing)}
    text = json.dumps(entries)
    return Job(root, ["pictures.json"], digest(text), lambda out: (out / "pictures.json").write_text(text))
