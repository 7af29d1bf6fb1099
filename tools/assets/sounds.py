"""Sounds and music."""

from pathlib import Path

from job import Job


def jobs(root: Path) -> list[Job]:
    return []
