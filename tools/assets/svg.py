"""Reading SVG sources, with whatever they borrow from other files folded in."""

import copy
import functools
import re
import xml.etree.ElementTree as xml
from pathlib import Path

from job import SourceError, run

NAMESPACE = "http://www.w3.org/2000/svg"
URL = re.compile(r"url\(([^#)]*)#([^)]+)\)")
xml.register_namespace("", NAMESPACE)


@functools.cache
def _parse(path: Path) -> tuple[xml.Element, dict[str, xml.Element]]:
    try:
        root = xml.parse(path).getroot()
    except (OSError, xml.ParseError) as error:
        raise SourceError(f"{path.name}: {error}") from error
    return root, {node.get("id"): node for node in root.iter() if node.get("id")}


def load(path: Path) -> xml.Element:
    """The drawing as one self-contained tree, holding only the borrowed elements that it uses."""
    path = path.resolve()
    root = copy.deepcopy(_parse(path)[0])
    borrowed = xml.Element(f"{{{NAMESPACE}}}defs")
    local_ids: dict[tuple[Path, str], str] = {}

    def resolve(base: Path, file: str, name: str) -> str:
        home = (base.parent / file).resolve() if file else base
        if name not in _parse(home)[1]:
            raise SourceError(f"{base.name}: there is no #{name} in {home.name}")
        if home == path:
            return name
        if (home, name) not in local_ids:
            local_ids[home, name] = f"borrowed{len(local_ids)}"
            element = copy.deepcopy(_parse(home)[1][name])
            for node in element.iter():
                node.attrib.pop("id", None)
            element.set("id", local_ids[home, name])
            relink(element, home)
            borrowed.append(element)
        return local_ids[home, name]

    def relink(element: xml.Element, base: Path) -> None:
        for node in element.iter():
            for attribute, value in node.items():
                if attribute == "href":
                    file, _, name = value.partition("#")
                    node.set(attribute, "#" + resolve(base, file, name))
                elif "url(" in value:
                    node.set(attribute, URL.sub(lambda m: f"url(#{resolve(base, *m.groups())})", value))

    relink(root, path)
    root.insert(0, borrowed)
    return root


def view_box(root: xml.Element) -> list[float]:
    """Left, top, width and height in game units."""
    if not all(root.get(name) for name in ("viewBox", "width", "height")):
        raise SourceError("the drawing needs a viewBox, a width and a height")
    return [float(number) for number in root.get("viewBox").split()]


def pixel_size(root: xml.Element) -> list[int]:
    return [round(float(root.get(side))) for side in ("width", "height")]


def text(root: xml.Element) -> bytes:
    return xml.tostring(root)


def render(root: xml.Element) -> bytes:
    """The drawing as a PNG file's bytes; the viewBox fills it exactly."""
    width, height = pixel_size(root)
    exact = copy.copy(root)
    exact.attrib = root.attrib | {"width": str(width), "height": str(height), "preserveAspectRatio": "none"}
    return run("rsvg-convert", stdin=text(exact))
