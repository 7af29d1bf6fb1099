"""The unit of work that every kind of asset is built in."""

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class SourceError(Exception):
    """A fault in an asset's source, worded for whoever wrote it."""


@dataclass
class Job:
    source: Path  # named when the job fails
    outputs: list[str]  # file names in the flat asset folder
    key: str  # a digest of everything that the outputs depend on
    make: Callable[[Path], None]  # writes the outputs into the folder it is given


def digest(*inputs: str | bytes | Path) -> str:
    """A job key. A path stands for its file's content."""
    sha = hashlib.sha1()
    for item in inputs:
        data = item.read_bytes() if isinstance(item, Path) else item
        sha.update(data.encode() if isinstance(data, str) else data)
        sha.update(b"\0")
    return sha.hexdigest()


def run(*command: str | Path, stdin: bytes = b"") -> bytes:
    """Runs an outside tool and returns what it printed."""
    result = subprocess.run(command, input=stdin, capture_output=True)
    if result.returncode != 0:
        raise SourceError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
