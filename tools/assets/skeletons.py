"""Animals: a drawing and a rig become a skeleton, an atlas and the atlas's page."""

import copy
import io
import json
import math
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

import rig
import svg
from job import Job, SourceError, digest

MARGIN = 4  # clear pixels around each region, so that filtering never reaches a neighbour


def sources(root: Path) -> list[Path]:
    return sorted(root.rglob("*.rig"))


def _slot_groups(drawing) -> list:
    return [group for group in drawing if group.get("data-bone")]


def _attachments(group) -> dict[str, bool]:
    """Each attachment of a slot, and whether the setup pose shows it."""
    looks = [child for child in group if child.get("data-look")]
    shown = group.get("display") != "none"
    if not looks:
        return {"on": shown}
    return {look.get("data-look"): shown and look.get("display") != "none" for look in looks}


def _render_part(drawing, slot: str, attachment: str) -> Image.Image:
    """The drawing with one attachment of one slot showing."""
    alone = copy.deepcopy(drawing)
    definitions = alone[0]
    for group in _slot_groups(alone):
        if group.get("id") != slot:
            alone.remove(group)
            definitions.append(group)  # the part may still refer to it
            continue
        group.attrib.pop("display", None)
        for look in [child for child in group if child.get("data-look")]:
            look.attrib.pop("display", None)
            if look.get("data-look") != attachment:
                group.remove(look)
                definitions.append(look)
    return Image.open(io.BytesIO(svg.render(alone))).convert("RGBA")


def _pack(sizes: list[tuple[int, int]]) -> tuple[list[tuple[int, int]], tuple[int, int]]:
    """Shelves, tallest first: each region's corner, and the page's size."""
    area = sum((w + MARGIN) * (h + MARGIN) for w, h in sizes)
    width = max(math.ceil(math.sqrt(area) * 1.15), max(w for w, _ in sizes) + 2 * MARGIN)
    corners = [(0, 0)] * len(sizes)
    x, y, shelf = MARGIN, MARGIN, 0
    for index in sorted(range(len(sizes)), key=lambda i: -sizes[i][1]):
        w, h = sizes[index]
        if x + w + MARGIN > width:
            x, y, shelf = MARGIN, y + shelf + MARGIN, 0
        corners[index] = (x, y)
        x, shelf = x + w + MARGIN, max(shelf, h)
    return corners, (width, y + shelf + MARGIN)


def _make(source: Path, drawing, out: Path) -> None:
    groups = _slot_groups(drawing)
    looks = {group.get("id"): _attachments(group) for group in groups}
    skeleton = rig.Rig(source, {slot: list(names) for slot, names in looks.items()})
    slots = {}
    for group in groups:
        name, bone = group.get("id"), group.get("data-bone")
        if not skeleton.has_bone(bone) or name in slots:
            raise SourceError(f"slot {name} is repeated, or its bone {bone} is unknown")
        setup = next((look for look, shown in looks[name].items() if shown), "")
        slots[name] = {"name": name, "bone": bone, "setup": setup, "attachments": {}}

    left, top, width, _ = svg.view_box(drawing)
    unit = width / svg.pixel_size(drawing)[0]
    parts = [(slot, look) for slot, names in looks.items() for look in names]
    with ThreadPoolExecutor(4) as pool:
        images = list(pool.map(lambda part: _render_part(drawing, *part), parts))
    for index, (slot, look) in enumerate(parts):
        ink = images[index].getchannel("A").getbbox()
        if not ink:
            raise SourceError(f"{slot}/{look} draws nothing")
        x0, y0, x1, y1 = ink[0] - 1, ink[1] - 1, ink[2] + 1, ink[3] + 1
        images[index] = images[index].crop((x0, y0, x1, y1))
        box = [left + x0 * unit, -(top + y1 * unit), (x1 - x0) * unit, (y1 - y0) * unit]
        slots[slot]["attachments"][look] = {"region": f"{slot}/{look}", "box": [round(n, 2) for n in box]}

    corners, page_size = _pack([image.size for image in images])
    page = Image.new("RGBA", page_size)
    regions = {}
    for (slot, look), image, corner in zip(parts, images, corners):
        page.paste(image, corner)
        regions[f"{slot}/{look}"] = [*corner, *image.size]

    name = source.stem
    page.save(out / f"{name}.atlas.png", compress_level=3)
    atlas = {"page": f"{name}.atlas.png", "size": page_size, "regions": regions}
    (out / f"{name}.atlas").write_text(json.dumps(atlas))
    data = {"bones": skeleton.bones, "slots": list(slots.values()), "clips": skeleton.clips}
    (out / f"{name}.json").write_text(json.dumps(data, separators=(",", ":")))


def job(source: Path) -> Job:
    drawing = svg.load(source.with_suffix(".svg"))
    outputs = [source.stem + suffix for suffix in (".json", ".atlas", ".atlas.png")]
    key = digest(source.stem, source, svg.text(drawing), Path(__file__), Path(rig.__file__), Path(svg.__file__))
    return Job(source, outputs, key, lambda out: _make(source, drawing, out))
