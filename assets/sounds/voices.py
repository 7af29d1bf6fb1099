"""Praise, encouragement, and the little cries that any of the animals may give."""

from synth import *

TRUMPET, HORNS, FLUTE, CLARINET, HARP, PIZZICATO = 56, 60, 73, 71, 46, 45
CELESTA, GLOCKENSPIEL, XYLOPHONE = 8, 9, 13


def fanfare(lead, tune, band, chords):
    return score(f"""
        M:none
        L:1/16
        Q:1/4=150
        K:C
        V:1
        %%MIDI program {lead}
        {tune}
        V:2
        %%MIDI program {band}
        {chords}
    """)


def praise(line, music):
    """The fanfare opens, lands on its chord at 0.3 s and steps back, and then come the words, so
    that the chord's attack does not cover their first sound."""
    seconds = len(music) / RATE
    ducked = swell(music, {0: 0.6, 0.33 / seconds: 0.6, 0.45 / seconds: 0.2, 1.6 / seconds: 0.25,
                           2.2 / seconds: 0, 1: 0})
    return mix(ducked, at(0.46, room(line, 0.35, 0.1)))


def cry(seconds, pitch, mouth, **manner):
    return voice(seconds, pitch, mouth, size=0.74, **manner)


def giggle(count, pitch, fall, vowel, step=0.13):
    def ha(n):
        top = pitch * fall**n
        return cry(step * 0.9, [top * 0.9, top * 1.08, top * 0.88], vowel, breath=[1.6, 0.15, 0.3],
                   loudness=(0.1, 0.4, 1, 0.6, 0)) * 0.92**n

    return every(step, count, ha)


@sound("Appriciation_1.mp3", level=1)
def well_done():
    return praise(say("Well done!", [290, 330], [370, 430, 330, 250]),
                  fanfare(TRUMPET, "Gce g8", HARP, "C,G,C [EGc]8"))


@sound("Appriciation_2.mp3", level=1)
def great_job():
    return praise(say("Great job!", [300, 390], [350, 400, 300, 235], linger=1.3),
                  fanfare(GLOCKENSPIEL, "ceg c'8", HORNS, "G,2G, [CEG]8"))


@sound("Appriciation_3.mp3", level=1)
def wonderful():
    return praise(say("Wonderful!", [330, 440], [400, 330], [285, 245], linger=1.3),
                  fanfare(FLUTE, "c/d/e/f/g/a/ c'8", HARP, "F,CF [Acf]4 [Gce]4"))


@sound("Appriciation_4.mp3", level=1)
def hooray():
    return praise(say("Hooray!", [280, 300], [360, 440, 420, 290]),
                  fanfare(TRUMPET, "GGG c8", PIZZICATO, "G,2z [C,CE]4 [G,EG]4"))


@sound("Appriciation_5.mp3", level=1)
def you_did_it():
    return praise(say("You did it!", [275, 300], [380, 450], [330, 255], linger=1.1),
                  fanfare(XYLOPHONE, "ege c'4 g2c'2", CLARINET, "CEG [EG]8"))


@sound("Appriciation_6.mp3", level=1)
def fantastic():
    return praise(say("Fantastic!", [280, 295], [350, 440, 400], [300, 245], linger=1.1),
                  fanfare(CELESTA, "gac' [c'e']8", HORNS, "F2F [CEG]8"))


@sound("Try_Again.mp3")
def try_again():
    return room(say("Try again!", [290, 350], [300, 280], [330, 270, 310]), 0.3, 0.1)


@sound("ohono.mp3")
def oh_no():
    return room(say("Oh no!", [340, 370], [310, 320, 250, 225], linger=1.4), 0.3, 0.1)


@sound("cheer sound.ogg")
def cheer():
    def child():
        top = chance(360, 560)
        return say("Yay!", [top * 0.8, top, top * 1.03, top * 0.75], linger=chance(3, 5),
                   size=chance(0.76, 0.9))

    claps = scatter(2.2, 90, lambda: click(chance(900, 2200), 0.04), (0.5, 1, 0.8, 0.1))
    return room(mix(scatter(0.35, 8, child), 0.8 * claps), 0.7, 0.35)


@sound("Character_Happy.mp3")
def yippee():
    return mix(say("Yippee!", [380, 420], [520, 600, 560, 430], size=0.8),
               at(0.95, 0.6 * giggle(4, 520, 0.95, "eh")))


@sound("Ch_Ouch.mp3")
def ouch():
    return say("Ouch!", [330, 450, 380, 280], linger=1.1, size=0.85)


@sound("Ch_Sad.mp3", level=-2)
def aww():
    return cry(0.9, [370, 410, 330, 280, 245], "ah aw aw oh m", breath=0.15, quaver=(6, 0.025))


@sound("Ch_Angry.mp3")
def hmph():
    return mix(cry(0.45, [190, 230, 240, 200], "er er er m", rough=0.7, growl=(28, 0.6)),
               at(0.52, cry(0.2, [330, 200], "uh m m", breath=[0.9, 0.1, 0.6])))


@sound("Ch_Ex_1.mp3")
def wow():
    return say("Wow!", [320, 500, 470, 330], linger=1.8, size=0.8)


@sound("Ch_Ex_2.mp3")
def whee():
    return cry(0.65, [340, 480, 640, 660, 560], "oo ee ee ee ee", quaver=(7, 0.015))


@sound("Ch_Ex_3.mp3")
def woo_hoo():
    return mix(cry(0.24, [360, 560, 600], "oo oo oh oo"),
               at(0.28, cry(0.42, [560, 520, 400], "oo oh oo", breath=[1.2, 0.1, 0.1, 0.2])))


@sound("Zorq_Happy_SFX_1.mp3")
def chuckle():
    return giggle(5, 430, 0.94, "a ah", 0.15)


@sound("Zorq_Happy_SFX_2.mp3")
def titter():
    return giggle(6, 600, 0.97, "ee eh", 0.11)


@sound("Zorq_Happy_SFX_3.mp3")
def aha():
    return mix(cry(0.14, [330, 350], "uh ah"),
               at(0.17, cry(0.45, [440, 560, 500, 370], "ah a ah", breath=[1.4, 0.1, 0.1, 0.2])))
