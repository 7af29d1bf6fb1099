"""Buttons, panels and rewards. Every chime is in C, which suits both tunes."""

from synth import *

# Buttons


@sound("Button_Press.mp3")
def press():
    return mix(pop(480, 0.11), at(0.06, 0.7 * marimba(784, 0.2)))


@sound("Button_Scale.mp3", level=-1)
def grow():
    return decay(tone(0.24, [300, 760, 640, 720], (1, 0.3, 0.1)), attack=0.03)


@sound("Common_Button_Click.mp3", level=-1)
def switch():
    return mix(knock(950, 0.07), at(0.07, 0.8 * knock(1300, 0.08)))


@sound("Common_Tap_Button.mp3", level=-1)
def pick_up():
    return mix(bubble(430, 0.13), 0.5 * marimba(659, 0.16), 0.3 * whoosh(0.12, [1200, 3000]))


@sound("Tap_Button.mp3")
def back():
    return melody(marimba, "G5 C5", 0.08, 0.28)


@sound("tap.mp3", level=-1)
def appear():
    return room(pop(760, 0.13), 0.2, 0.15)


@sound("OkTap.mp3")
def yes():
    return melody(pluck, "E5 G5+C6", 0.09, 0.45)


@sound("Wrong_tap.mp3", level=-1)
def no():
    return every(0.16, 2, lambda n: swell(motor(0.14 + 0.08 * n, [262 - 50 * n, 240 - 55 * n], 0.55),
                                          (0.8, 1, 0.7, 0)))


@sound("Play_Btn_SFX.mp3")
def play():
    return room(mix(0.8 * boing(200, 0.4), at(0.08, melody(marimba, "C5 E5 G5 C6+E6", 0.07)),
                    at(0.3, 0.3 * twinkle(0.4, 6))))


@sound("Level_Selection_SFX.mp3")
def choose_level():
    return room(mix(pop(400), melody(pluck, "G4 C5 D5 E5 G5 A5", 0.045),
                    at(0.3, melody(bell, "C6+G6", 0, 0.9))))


@sound("Enable_Home_Btn.mp3")
def ding_dong():
    return room(melody(bell, "E6 C6 G6", 0.14, 0.8))


# Things that slide and pop up


@sound("PanelIn.mp3", level=-3)
def panel_in():
    return mix(whoosh(0.36, [450, 1100, 2600]), at(0.3, 0.35 * marimba(523, 0.2)))


@sound("PanelOut.mp3", level=-3)
def panel_out():
    return mix(0.25 * marimba(392, 0.15), whoosh(0.42, [2400, 1300, 380]))


@sound("Common_Popup_In.mp3", level=-1)
def popup_in():
    return mix(0.6 * whistle([420, 560, 1050], 0.24), at(0.22, pop(880, 0.14)))


@sound("Common_Popup_Out.mp3", level=-1)
def popup_out():
    return mix(0.6 * whistle([1000, 760, 380], 0.26), at(0.24, pop(300, 0.14)))


@sound("Tool_Exit.mp3", level=-4)
def tool_slides():
    shape = {0: 0.1, 0.45: 1, 0.7: 0.35, 1: 0}
    return mix(whoosh(0.55, [500, 1700, 900], shape), 0.12 * whistle([390, 660, 784], 0.45))


# Rewards


@sound("Tool_Enable_SFX.mp3")
def tool_ready():
    return room(mix(melody(bell, "G5 C6+E6", 0.09, 0.6), 0.4 * whoosh(0.3, [2500, 6000])))


@sound("ToolDone_SFX_1.mp3")
def done_bells():
    return room(melody(bell, "C6 E6 G6 C7", 0.075, 0.8))


@sound("ToolDone_SFX_2.mp3")
def done_marimba():
    return room(mix(melody(marimba, "G5 E5 G5 . C6+E5", 0.07, 0.45), at(0.28, 0.3 * twinkle(0.3, 4))))


@sound("ToolDone_SFX_3.mp3")
def done_harp():
    return room(mix(melody(pluck, "C5 D5 E5 G5 A5 C6 D6 E6", 0.035, 0.7), at(0.3, bell(1568, 0.8))))


@sound("tool_particle.mp3", level=-1)
def star_burst():
    return room(mix(pop(600), 0.5 * decay(hiss(0.8, [3000, 8000])), 0.7 * twinkle(0.7, 16)))


@sound("Sparkle.mp3", level=-2)
def sparkle():
    return room(twinkle(0.8, 13), 0.7, 0.35)


@sound("Sparkle _4.mp3", level=-2)
def falling_sparkle():
    chimes = melody(bell, "C8 A7 G7 E7 D7 C7 A6 G6 E6 C6", 0.055, 0.5)
    return room(mix(chimes, 0.4 * whoosh(0.7, [8000, 3000])), 0.7, 0.35)


@sound("Vumb_Stars_1.mp3")
def gleam():
    return room(mix(0.7 * thud(190, 0.16), at(0.05, pulsing(melody(bell, "G6 E7", 0.07, 1.0), 14, 0.5))))


@sound("Phase_complete.mp3", level=1)
def level_complete():
    band = score("""
        M:4/4
        L:1/8
        Q:1/4=160
        K:C
        V:1
        %%MIDI program 56
        (3GGG ce g2 (3fga | c'6 z2 |
        V:2
        %%MIDI program 60
        z2 [CE]2 [EG]2 [FB]2 | [EGc]6 z2 |
        V:3
        %%MIDI program 9
        z2 ce g2 b2 | c'/g/e/g/ c'4 z2 |
        V:4
        %%MIDI program 47
        z2 C,2 z2 (3G,,G,,G,, | C,6 z2 |
    """)
    return mix(band, at(1.5, 0.15 * twinkle(1.2, 18)))
