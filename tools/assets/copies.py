"""Assets that the game loads as they are: particle descriptions and the two fonts."""

import shutil
from pathlib import Path

from job import Job, SourceError, digest

FONTS = {"IMPACT.TTF": "LeagueSpartan-Bold.otf", "Purple Smile.ttf": "ComicNeue-Bold.otf"}
FONT_FOLDER = Path("/usr/share/fonts")


def _copy(source: Path, name: str) -> Job:
    return Job(source, [name], digest(name, source), lambda out: shutil.copyfile(source, out / name))


def sources(root: Path) -> list[Path]:
    return sorted([*root.rglob("*.plist"), *root.rglob("*.html")])


def job(source: Path) -> Job:
    return _copy(source, source.name)


def font_job(name: str) -> Job:
    source = next(FONT_FOLDER.rglob(FONTS[name]), None)
    if not source:
        raise SourceError(f"the font {FONTS[name]} is not installed; run scripts/setup")
    return _copy(source, name)
