"""Writes MP3 and Ogg files."""

from pathlib import Path

import numpy as np

from job import run

from .core import RATE

RUN_UP = 1152  # one MP3 frame


def write(path: Path, channels, looped: bool) -> None:
    stereo = len(channels) == 2
    if path.suffix == ".ogg":
        run("oggenc", "-Q", "-r", "-C", str(len(channels)), "-R", str(RATE), "-q", "5",
            "--serial", "1", "-o", path, "-", stdin=pcm(channels))
        return
    # An encoder takes silence to lie on both sides of a sound, and blurs that step into a tick.
    # So a loop is encoded with its own end before it and its start after it.
    margin = RUN_UP if looped else 0
    run("lame", "--quiet", "--noreplaygain", "-r", "-s", str(RATE / 1000), "-V", "3", "-m",
        "j" if stereo else "m", "-", path,
        stdin=pcm(np.pad(channels, ((0, 0), (margin, margin)), "wrap")))
    if looped:
        path.write_bytes(skip_margins(path.read_bytes(), margin))


def pcm(channels) -> bytes:
    return np.round(channels.T * 32767).astype("<i2").tobytes()


def skip_margins(mp3: bytes, margin: int) -> bytes:
    """Raises the two 12-bit counts in the LAME tag of samples that a decoder drops at each end."""
    data, tag = bytearray(mp3), mp3.index(b"LAME")
    counts, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    raised = int.from_bytes(data[counts], "big") + (margin << 12) + margin
    data[counts] = raised.to_bytes(3, "big")
    data[checksum] = crc16(data[: checksum.start]).to_bytes(2, "big")
    return bytes(data)


def crc16(data: bytes) -> int:
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc
