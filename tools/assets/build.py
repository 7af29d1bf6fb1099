#!/usr/bin/python3
"""Builds the flat asset folder from the sources in assets/.

Results are cached under a digest of everything that went into them, so only what a change
really touches is made again.
"""

import argparse
import json
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import copies
import pictures
import skeletons
import sounds
from job import Job, SourceError

PROJECT = Path(__file__).resolve().parents[2]


def find_jobs(root: Path, errors: list[str]) -> list[Job]:
    """All the work, the slow kinds first."""
    jobs = []

    def add(make, source):
        try:
            made = make(source)
            jobs.extend(made if isinstance(made, list) else [made])
        except SourceError as error:
            errors.append(f"{source}: {error}")

    add(sounds.jobs, root)
    for kind in (skeletons, pictures, copies):
        for source in kind.sources(root):
            add(kind.job, source)
    for font in copies.FONTS:
        add(copies.font_job, font)
    add(pictures.catalogue_job, root)
    return jobs


def fill_cache(job: Job, cache: Path) -> Path:
    entry = cache / job.key
    if not entry.exists():
        with tempfile.TemporaryDirectory(dir=cache) as scratch:
            made = Path(scratch) / "made"
            made.mkdir()
            job.make(made)
            try:
                made.rename(entry)
            except OSError:
                if not entry.exists():  # otherwise another build got there first
                    raise
    return entry


def build(root: Path, out: Path, cache: Path) -> list[str]:
    """Brings `out` up to date and returns what went wrong."""
    out.mkdir(parents=True, exist_ok=True)
    cache.mkdir(parents=True, exist_ok=True)
    ledger = out.with_suffix(".keys")
    before = json.loads(ledger.read_text()) if ledger.exists() else {}
    after, errors, owners = {}, [], {}

    def update(job: Job) -> None:
        try:
            for name in job.outputs:
                if before.get(name) != job.key or not (out / name).exists():
                    shutil.copyfile(fill_cache(job, cache) / name, out / name)
                after[name] = job.key
        except SourceError as error:
            errors.append(f"{job.source}: {error}")

    jobs = find_jobs(root, errors)
    for job in jobs:
        for name in job.outputs:
            if owners.setdefault(name, job) is not job:
                errors.append(f"{job.source}: {name} is also made from {owners[name].source}")
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(update, jobs))
    for path in out.iterdir():
        if path.name not in after:
            path.unlink()
    ledger.write_text(json.dumps(after))
    made = sum(before.get(name) != key for name, key in after.items())
    print(f"assets: {made} of {len(after)} files updated")
    return errors


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, default=PROJECT / "assets")
    parser.add_argument("--out", type=Path, default=PROJECT / "build/assets")
    parser.add_argument("--cache", type=Path, default=PROJECT / "build/asset-cache")
    options = parser.parse_args()
    errors = build(options.sources, options.out, options.cache)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
