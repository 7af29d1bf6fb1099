"""Water, soap, brushes and blowers.

A rub is as long as the game waits before playing it again, so that steady rubbing is unbroken.
"""

from synth import *


def strokes(seconds, count, low, high, **surface):
    """To and fro: the stroke out rises, and the stroke back falls and is a little softer."""
    step = seconds / count

    def stroke(n):
        return rub(step, [high, low], **surface) * 0.8 if n % 2 else rub(step, [low, high], **surface)

    return every(step, count, stroke)


def squeak(pitch, seconds=0.12):
    return swell(pulsing(tone(seconds, [pitch, pitch * 1.35, pitch * 1.25], (1, 0.4, 0.2)), 75, 0.5))


def glugs(seconds, count, low, high):
    """A vessel's note climbs as it fills."""
    def glug(n):
        return bubble((low + (high - low) * n / count) * chance(0.92, 1.08), 0.16)

    return every(seconds / count, count, lambda n: at(chance(0, 0.04), glug(n)))


def flowing(signal):
    return swell(signal, {0: 0.2, 0.04: 1, 0.88: 1, 1: 0})


# Water


@sound("PCV_Shower_SFX.mp3", loop=3.0, level=-4)
def shower():
    return mix(water(3.0, 2100, spray=0.8), 0.25 * hiss(3.0, 800, 2))


@sound("HNYB_Shower.mp3", loop=2.5, level=-4)
def watering_can():
    return mix(water(2.5, 1700, spray=0.25), 0.6 * crackle(2.5, 260, 3600))


@sound("ZCCV1_Tap_Water_SFX.mp3", level=-3)
def running_tap():
    stream = mix(water(6.5, 1100, spray=0.45), 0.3 * hiss(6.5, 420), 0.4 * bubbles(6.5, 50, 280, 600))
    return mix(0.5 * squeak(1300), at(0.06, flowing(stream)))


@sound("ZCCV1_GreenLiquid_Pour_SFX.mp3", level=-1)
def pouring_slops():
    return flowing(mix(glugs(2.0, 13, 170, 330), 0.45 * water(2.1, 650, spray=0.2)))


@sound("CCV_Fill_Milk_SFX.mp3", level=-2)
def filling_bottle():
    neck = pulsing(hiss(3.0, [420, 560, 800, 1400], 0.2), 9, 0.5)
    return flowing(mix(0.5 * water(3.0, 1200, spray=0.15), 0.6 * neck, 0.6 * glugs(2.9, 20, 300, 850)))


@sound("CCV_CowMilk.mp3")
def milk_squirt():
    jet = swell(pulsing(hiss(0.36, [2400, 3800, 3000], 0.8), 90, 0.5), (0.4, 1, 0.7, 0))
    pail = scatter(0.3, 14, lambda: ring("tin", 620, 0.2), (1, 1, 0.3))
    return mix(jet, at(0.04, 0.16 * pail), at(0.15, 0.4 * bubbles(0.3, 8, 600, 1500)))


@sound("ZLCV_Shampoo_Drop_SFX.mp3", level=-1)
def drip():
    return mix(0.25 * click(3000, 0.01), at(0.012, bubble(720, 0.15)), at(0.11, 0.2 * bubble(1400)))


@sound("COCOD_Drop.mp3")
def wet_weed_drops():
    return mix(bubble(240, 0.2), 0.6 * splash(0.4, 1500), 0.3 * ring("tin", 260, 0.3))


# Mud, cream and spray


@sound("PCV_Mud_Jump_SFX.mp3")
def mud_jump():
    return mix(thud(105, 0.25), splash(0.6, 1000), at(0.08, squelch(0.45, [1300, 500, 800])))


@sound("PCV_Splate_SFX.mp3")
def splat():
    return mix(click(1500, 0.09), 0.6 * thud(180, 0.1), squelch(0.24, [2400, 900, 450]))


@sound("ZLCV_Cream_squeez_SFX.mp3")
def dab_of_cream():
    return mix(squelch(0.28, [600, 1100, 2100]), at(0.25, 0.6 * pop(520)))


@sound("tube.mp3")
def toothpaste():
    return mix(squelch(0.68, [450, 900, 700, 1600]), 0.35 * creak(0.65, [45, 95, 60, 130], 420),
               at(0.68, 0.7 * pop(380)))


@sound("HNYB_Spray.mp3", level=-2)
def spray():
    return mix(0.5 * knock(900, 0.04), at(0.02, swell(hiss(0.42, [4200, 6200, 5600]), (0.7, 1, 0.6, 0.2, 0))))


@sound("Geams_Kill.mp3")
def germ_pops():
    eek = voice(0.2, [800, 1250, 950], "ee eh ee", size=0.55)
    return mix(0.5 * eek, 0.5 * squelch(0.15, [900, 2200]), at(0.18, pop(640, 0.14)))


# Rubbing


@sound("PCV_Sponge_Rub_SFX.mp3", level=-3)
def sponge():
    return mix(strokes(1.0, 4, 900, 1900, grain=70, octaves=1), 0.3 * bubbles(0.95, 32, 800, 3000),
               at(0.3, 0.16 * squeak(950)), at(0.8, 0.14 * squeak(1100)))


@sound("Sponge_rubbing.mp3", loop=1.8, level=-3)
def lather():
    return mix(0.7 * strokes(1.8, 6, 700, 1400, grain=50), 0.2 * crackle(1.8, 160, 5000),
               0.6 * every(0.3, 6, lambda n: squelch(0.28, [700, 1700] if n % 2 else [1500, 650])))


@sound("PCV_Towel_Dust_SFX.mp3", level=-4)
def towel():
    return soften(strokes(0.79, 4, 750, 1400, grain=500, octaves=2.2), 4000)


@sound("Broom_Sfx.mp3", level=-3)
def broom():
    return mix(strokes(0.76, 2, 2000, 3800, grain=900, octaves=1.8),
               0.3 * every(0.38, 2, lambda _: crackle(0.3, 25, 3500, (0.3, 1, 0.2))))


@sound("HCV_Clean_Brush_SFX.mp3", level=-3)
def scrubbing_brush():
    return mix(pulsing(strokes(1.54, 6, 1700, 2900, grain=400), 85, 0.5),
               0.35 * strokes(1.54, 6, 420, 560, octaves=0.7))


@sound("brushing_teeth.mp3", level=-3)
def toothbrush():
    mouth = hiss(3.11, [1100, 1700, 1200, 2000, 1300], 0.35)
    return mix(strokes(3.11, 20, 3000, 4600, grain=700, octaves=1), 0.4 * pulsing(mouth, 20 / 3.11),
               0.1 * bubbles(3.0, 40, 1500, 3500))


@sound("HCV_WebClean_SFX.mp3", level=-4)
def feather_duster():
    return pulsing(strokes(0.42, 2, 2200, 4800, grain=120), 32, 0.45)


@sound("HRS_WebClean_SFX.mp3", level=-4)
def cobweb_tears():
    return mix(rub(0.42, [1200, 3400, 2000]), 0.6 * crackle(0.36, 16, 4500, (0.4, 1, 0.4)))


# Machines that suck and blow


@sound("PCV_Vaccum_SFX.mp3", loop=2.0, level=-4)
def vacuum():
    return mix(0.75 * motor(2.0, 145, 0.85), 0.2 * pulsing(tone(2.0, 1160, (1, 0.3)), 3, 0.4),
               hiss(2.0, 1100, 2.6), 0.25 * crackle(2.0, 14, 2500))


@sound("ZCCV1_Drayer_SFX.mp3", loop=2.0, level=-4)
def dryer():
    return mix(0.35 * motor(2.0, 310, 0.7), pulsing(hiss(2.0, 2300, 2.2), 2, 0.12),
               0.4 * hiss(2.0, 600, 0.8))


@sound("COCOD_Vaccume_Sfx.mp3", level=-3)
def leaf_blower():
    engine = motor(2.0, {0: 80, 0.15: 190, 0.85: 200, 1: 150}, 0.78)
    return flowing(mix(0.8 * engine, hiss(2.0, [600, 1500, 1700, 1600, 1100], 2), 0.4 * rustle(1.9)))
