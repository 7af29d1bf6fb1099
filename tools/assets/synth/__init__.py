"""The synthesiser that the recipes in assets/sounds/ are written for. See docs/sounds.md."""

from .core import (
    RATE, at, chance, decay, every, hiss, mix, pulsing, room, scatter, soften, swell, tone,
)
from .foley import (
    bubble, bubbles, click, crackle, creak, knock, motor, ring, rub, rustle, splash, squelch,
    thud, water, whoosh,
)
from .notes import bell, boing, marimba, melody, pluck, pop, twinkle, whistle
from .recipe import sound
from .score import score
from .speech import say
from .voice import buzz, voice
