"""The .rig language: an animal's bones and clips (see docs/assets.md)."""

import math
import shlex
from pathlib import Path

from job import SourceError

EASES = {"smooth", "linear", "in", "out", "back", "hold"}
BONE_CHANNELS = {"move", "turn", "scale"}
SLOT_CHANNELS = {"show", "alpha"}
SAMPLES_PER_SWAY = 16


def _value(channel: str, text: str):
    """A key's value in the game's space, where y is up."""
    if channel == "show":
        return {"-": None, "none": ""}.get(text, text)
    numbers = [float(number) for number in text.split(",")]
    if channel == "move":
        x, y = numbers
        return [x, -y]
    return [numbers[0], numbers[-1]] if channel == "scale" else [numbers[0], 0]


def _time(text: str, length: float) -> float:
    return float(text[:-1]) / 100 * length if text.endswith("%") else float(text)


def _sway(channel: str, words: list[str], length: float) -> list[dict]:
    reach = _value(channel, words[0])
    cycles = float(words[1]) if len(words) > 1 else 1
    lag = float(words[2]) if len(words) > 2 else 0
    rest = 1 if channel in ("scale", "alpha") else 0
    count = math.ceil(cycles * SAMPLES_PER_SWAY)
    keys = []
    for index in range(count + 1):
        swing = math.sin(math.tau * (cycles * index / count - lag))
        value = [round(rest + part * swing, 4) for part in reach]
        keys.append({"time": round(length * index / count, 4), "value": value, "ease": "linear"})
    return keys


def _keys(channel: str, words: list[str], length: float, start: float) -> list[dict]:
    if words[0] == "sway":
        return _sway(channel, words[1:], length)
    keys = []
    for word in words:
        time, value, *ease = word.split(":") if ":" in word else ("0", word)
        if ease and ease[0] not in EASES:
            raise ValueError(f"unknown ease {ease[0]}")
        moment = round(start + _time(time, length), 4)
        if keys and moment < keys[-1]["time"]:
            raise ValueError("keys must be in time order")
        keys.append({"time": moment, "value": _value(channel, value), "ease": ease[0] if ease else "smooth"})
    return keys


class Rig:
    """A parsed .rig file. `slots` maps each slot of the drawing to its attachments' names."""

    def __init__(self, path: Path, slots: dict[str, list[str]]):
        self.bones = [{"name": "root", "parent": None, "pivot": [0, 0]}]
        self.clips = {}
        self._slots = slots
        self._motions = {}
        blocks = []
        for number, line in enumerate(path.read_text().splitlines(), 1):
            words = shlex.split(line, comments=True)
            if words and line[0].isspace() and blocks:
                blocks[-1][2].append((number, words))
            elif words:
                blocks.append((number, words, []))
        try:
            for self._line, words, body in blocks:
                self._declare(words, body)
        except (ValueError, IndexError, KeyError) as error:
            raise SourceError(f"{path.name}:{self._line}: {error}") from error

    def has_bone(self, name: str) -> bool:
        return any(bone["name"] == name for bone in self.bones)

    def _declare(self, words: list[str], body: list) -> None:
        kind, name, *rest = words
        if kind == "bone":
            parent, pivot = rest
            if not self.has_bone(parent):
                raise ValueError(f"unknown bone {parent}")
            self.bones.append({"name": name, "parent": parent, "pivot": _value("move", pivot)})
        elif kind == "motion":
            self._motions[name] = body
        elif kind == "clip":
            length = float(rest[0])
            self.clips[name] = {"length": length, "timelines": self._timelines(body, length, 0)}
        else:
            raise ValueError(f"unknown statement {kind}")

    def _timelines(self, body: list, length: float, start: float) -> list[dict]:
        timelines = []
        for self._line, (target, channel, *words) in body:
            if target == "with":
                for offset in words[1:] or ["0"]:
                    timelines += self._timelines(self._motions[channel], length, start + _time(offset, length))
                continue
            keys = _keys(channel, words, length, start)
            self._check(target, channel, keys)
            timelines.append({"target": target, "channel": channel, "keys": keys})
        return timelines

    def _check(self, target: str, channel: str, keys: list[dict]) -> None:
        known = self.has_bone(target) if channel in BONE_CHANNELS else target in self._slots
        if not known or channel not in BONE_CHANNELS | SLOT_CHANNELS:
            raise ValueError(f"cannot {channel} {target}")
        for key in keys if channel == "show" else []:
            if key["value"] and key["value"] not in self._slots[target]:
                raise ValueError(f"{target} has no attachment {key['value']}")
