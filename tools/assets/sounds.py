"""Sounds and music: one job for each recipe in assets/sounds/."""

import ast
import runpy
from pathlib import Path

import synth
from job import Job, digest
from synth.recipe import Recipe


def jobs(root: Path) -> list[Job]:
    library = digest(*sorted(Path(synth.__file__).parent.glob("*.py")))
    books = sorted((root / "sounds").glob("*.py"))
    found = [job for book in books for job in book_jobs(book, library)]
    return sorted(found, key=lambda job: job.source.stem != "music")  # the slowest first


def book_jobs(book: Path, library: str) -> list[Job]:
    """A recipe depends on its own text, the scores that it names and its file's helpers."""
    names = runpy.run_path(str(book))
    own, helpers = {}, []
    for node in ast.parse(book.read_text()).body:
        recipe = names.get(getattr(node, "name", None))
        if isinstance(recipe, Recipe):
            own[recipe] = ast.dump(node)
        else:
            helpers.append(ast.dump(node))
    scores = sorted(book.parent.glob("*.abc"))
    found = []
    for recipe, text in own.items():
        key = digest(library, *helpers, text, *(score for score in scores if score.name in text))
        found.append(Job(book, [recipe.file], key, recipe.make))
    return found
