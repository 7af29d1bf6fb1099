"""The animals' calls, steps and meals."""

from synth import *


def bark(pitch, seconds=0.19):
    """The jaw drops and shuts, "wow", while the pitch leaps and falls."""
    return voice(seconds, {0: pitch * 0.7, 0.22: pitch * 1.1, 0.5: pitch, 1: pitch * 0.55},
                 "oh ah ah aw oo", {0: 0.1, 0.1: 1, 0.4: 0.9, 0.7: 0.3, 1: 0},
                 size=0.82, breath=[0.9, 0.35, 0.5, 0.9], rough=[0.7, 0.3, 0.7])


def whine(seconds, pitch):
    return voice(seconds, pitch, "m n n m", size=0.6, breath=0.05, quaver=(9, 0.015))


def pant():
    return mix(whoosh(0.11, [1300, 1700]), at(0.12, 0.5 * whoosh(0.09, [2100, 1800])))


def oink(pitch, seconds=0.3):
    """A rattle in the snout that opens into "oi" and closes through the nose."""
    return voice(seconds, [pitch * 0.45, pitch * 0.8, pitch * 1.35, pitch * 1.2, pitch * 0.7],
                 "oh oh aw eh ee n", (0.4, 1, 1, 0.9, 0.6, 0),
                 size=0.85, breath=0.35, rough=[1, 0.7, 0.3, 0.7], growl=(48, 0.55))


def grunt(seconds=0.17):
    snout = voice(seconds, [55, 85, 50], "oh uh er", size=0.9, breath=0.6, rough=1)
    return mix(snout, 0.35 * swell(pulsing(hiss(seconds, 1900), 60)))


def bleat(seconds, pitch, mouth, size):
    """The shake is what makes it a sheep."""
    return voice(seconds, {0: pitch * 0.8, 0.1: pitch * 1.04, 0.7: pitch, 1: pitch * 0.85}, mouth,
                 {0: 0.2, 0.08: 1, 0.7: 0.85, 1: 0}, size=size, breath=0.22, rough=0.25,
                 growl=([9, 11, 12], 0.7), quaver=([9, 11, 12], 0.05))


def cluck(pitch):
    beak = voice(0.1, [pitch * 0.8, pitch * 1.15, pitch, pitch * 0.7], "oo aw uh oo",
                 (0.5, 1, 0.5, 0), size=0.68, breath=0.2, rough=0.4)
    return mix(beak, at(0.085, 0.1 * click(1700)))


def squawk(pitch, seconds=0.42):
    return voice(seconds, {0: pitch * 0.6, 0.1: pitch, 0.6: pitch * 1.07, 1: pitch * 0.8},
                 "uh a ah ah aw", size=0.65, breath=0.15, rough=[0.6, 0.2, 0.5])


def roar(seconds, pitch, mouth):
    """A cartoon lion's "rawr": a voice heard through the growl, more bold than fierce."""
    shape = {0: 0.1, 0.2: 1, 0.5: 0.9, 0.8: 0.35, 1: 0}
    chest = voice(seconds, pitch, mouth, shape, size=1.35, breath=0.25, rough=0.5, growl=(27, 0.4))
    wind = voice(seconds, pitch, mouth, shape, size=1.1, breath=4, rough=1, growl=(33, 0.6))
    return room(mix(chest, 0.3 * wind), 0.7, 0.25)


def crunch(centre):
    return mix(crackle(0.13, 22, centre, (1, 0.7, 0.2)), 0.35 * thud(170, 0.09))


def peck():
    return mix(knock(chance(1100, 1500), 0.04), 0.4 * crackle(0.05, 4, 3800))


# Cow


@sound("Cow_Sound_SFX.mp3")
def moo():
    call = voice(1.75, {0: 98, 0.18: 122, 0.32: 158, 0.65: 152, 0.86: 128, 1: 88},
                 "m m oo oh aw oh oh oo oo", {0: 0, 0.06: 0.8, 0.3: 1, 0.75: 0.9, 1: 0},
                 size=1.08, breath=0.12, rough=[0.1, 0.05, 0.2, 0.15, 0.5])
    return room(call, 0.5, 0.15)


@sound("CCV_Cow_walk.mp3", loop=4.0, level=-2)  # played once, it lasts the cow's 4 s walk
def hooves():
    def hoof(step):
        pitch = (560, 430, 600, 410, 540, 445, 585, 420)[step]
        return mix(knock(pitch, 0.1), at(0.06, 0.5 * knock(pitch * 1.2, 0.07)),
                   0.4 * thud(110, 0.12), 0.12 * rustle(0.15))

    return every(0.5, 8, hoof)


# Puppy


@sound("DCV_Puppy_Bark_SFX.mp3")
def woof_woof():
    return room(mix(bark(480), at(0.3, bark(450, 0.22))), 0.3)


@sound("DCV_Puppytap_SFX.mp3")
def yip():
    return room(bark(720, 0.14), 0.25)


@sound("DCV_PuppyHappy.mp3")
def happy_yaps():
    return room(mix(every(0.2, 2, lambda n: bark(600 + 70 * n, 0.13)), at(0.44, bark(760, 0.26))), 0.3)


@sound("DCV_Puppy_Happy1.mp3")
def yap_and_pant():
    return mix(room(bark(560), 0.3), at(0.3, 0.5 * every(0.23, 3, lambda _: pant())))


@sound("DCV_Puppy_rand_Sound_1.mp3")
def eager_puppy():
    return room(mix(0.5 * whine(0.35, [650, 800, 1100]), at(0.42, bark(620))), 0.3)


@sound("DCV_Puppy_rand_Sound_2.mp3", level=-2)
def whimper():
    return every(0.33, 3, lambda n: whine(0.24 + 0.1 * n, [900, 1150 - 60 * n, 720]))


@sound("DCV_Eating_SFX.mp3")
def biscuits():
    def bite(_):
        return mix(crunch(chance(1700, 2400)), at(0.14, 0.3 * squelch(0.1, [900, 1600])))

    return mix(every(0.29, 6, bite), at(1.78, 0.6 * bubble(210, 0.2)))


# Pig


@sound("PCV_Pig_Sound_SFX.mp3")
def oink_oink():
    return mix(oink(230), at(0.4, oink(210, 0.34)), at(0.85, 0.6 * grunt()))


@sound("PCV_Pig_Expression_SFX.mp3")
def delighted_pig():
    squeal = voice(0.36, [520, 880, 980, 760], "oo ee eh ee", size=0.7, breath=0.2, rough=0.35)
    return mix(0.8 * every(0.2, 2, lambda _: grunt(0.15)), at(0.42, oink(290, 0.27)),
               at(0.78, 0.6 * squeal))


@sound("PCV_Eating_1_SFX.mp3")
def apple():
    def chew(_):
        return mix(0.5 * crunch(1300), 0.4 * squelch(0.16, [700, 1400]))

    bite = mix(crackle(0.22, 50, 2800, (1, 1, 0.2)), 0.5 * thud(200, 0.1))
    return mix(bite, at(0.4, every(0.3, 4, chew)), at(1.65, 0.4 * grunt()))


# Sheep


@sound("Sheep_Sound_SFX.mp3")
def baa():
    return room(bleat(1.15, 265, "m a a a a a a a eh eh", 0.88), 0.4, 0.12)


@sound("SHCV_Sheep_SFX.mp3")
def lamb():
    return room(bleat(0.75, 410, "m eh a a eh eh eh", 0.72), 0.4, 0.12)


@sound("SHCV_FootStep_SFX.mp3", level=-2)
def trot():
    return every(0.2, 6, lambda n: mix(knock(820 - 170 * (n % 2), 0.06), 0.25 * rustle(0.11, 2600)))


# Hens


@sound("HCV_Chiken_SFX.mp3")
def cackle():
    clucks = every(0.2, 4, lambda n: cluck(340 + 15 * n))
    return room(mix(0.7 * clucks, at(0.88, 0.8 * cluck(420)), at(1.02, squawk(690))), 0.3, 0.15)


@sound("HCV_Hen_Running_SFX.mp3", level=-1)
def hens_running():
    def flap():
        return every(0.085, 5, lambda _: whoosh(0.08, [500, 1100]))

    return mix(scatter(4.6, 19, lambda: cluck(chance(310, 460))),
               at(1.3, 0.7 * squawk(660, 0.3)), at(3.4, 0.7 * squawk(760, 0.36)),
               0.5 * scatter(4.2, 4, flap), 0.15 * crackle(4.6, 55, 1800))


@sound("HCV_Eating_SFX.mp3")
def pecking():
    return mix(every(0.14, 3, lambda _: peck()), at(0.52, every(0.13, 2, lambda _: peck())),
               at(0.85, 0.5 * every(0.16, 2, lambda n: cluck(330 + 60 * n))))


@sound("HCV)Egg_Shell_Remove.mp3")
def laying():
    return mix(0.7 * cluck(380), at(0.14, squawk(740, 0.28)), at(0.46, pop(520, 0.13)))


# Insects


@sound("CCV_Bee_SFX.mp3", level=-2)
def flies():
    return mix(buzz(2.4, [230, 290, 215, 270, 240], (0, 1, 0.4, 1, 0.6, 0)),
               at(0.4, 0.6 * buzz(1.8, [340, 300, 380, 310])))


@sound("HNYB_HoneyBEE.mp3", level=-2)
def honey_bees():
    return mix(buzz(3.0, [190, 225, 240, 205, 220, 185], (0, 0.7, 1, 0.6, 0.9, 0.6, 0)),
               at(0.3, 0.45 * buzz(2.6, [270, 250, 290, 255])))


@sound("HNYB_Bees_SFX.mp3", level=-2)
def swarm():
    """Played again every 2.5 s, so it lasts that long and barely fades, and the swarm goes on."""

    def bee(n):
        pitch = 135 + 19 * n
        return buzz(2.3, [pitch * chance(0.88, 1.12) for _ in range(5)], (0.35, 1, 0.8, 1, 0.9, 0.35))

    return every(0.05, 5, bee)


@sound("HNYB_Catch_bee.mp3")
def dizzy_bee():
    return mix(pulsing(buzz(0.65, [300, 460, 330, 170]), 11, 0.6), at(0.55, 0.7 * pop(700)))


@sound("HNYB_kill.mp3")
def bee_flees():
    return mix(buzz(0.5, [220, 300, 620], (0.5, 1, 0.5, 0)), at(0.1, 0.4 * whoosh(0.4, [900, 4000])))


@sound("CCV_Kill_Insect.mp3")
def swat():
    return mix(0.5 * buzz(0.14, [280, 420]), at(0.11, mix(click(1600, 0.07), pop(430, 0.14))),
               at(0.17, 0.25 * twinkle(0.15, 3)))


# Lion


@sound("Lion_Sound_SFX.mp3")
def big_roar():
    return roar(1.7, {0: 120, 0.2: 235, 0.5: 200, 1: 90}, "er aw ah ah aw oh oo")


@sound("LCV_Lion1_SFX.mp3")
def playful_roar():
    return mix(roar(0.75, [150, 270, 230, 120], "er a ah oh"),
               at(0.8, 0.5 * roar(0.35, [110, 140, 85], "oh aw oo")))


@sound("LCV_Lion2_SFX.mp3")
def sorry_lion():
    moan = voice(1.25, [150, 205, 170, 125, 95], "er ah aw oh oo m", size=1.25, breath=0.3,
                 rough=[0.8, 0.3, 0.6], growl=(24, 0.45))
    return room(moan, 0.6)


# Crocodile


@sound("COCOD_Roar_SFX.mp3")
def bellow():
    """A deep, lazy grumble through a mouth that opens and closes, rather than a rattle."""
    throat = voice(1.3, {0: 70, 0.25: 118, 0.6: 104, 1: 66}, "m oh ah aw oh er", size=1.2,
                   breath=0.3, rough=0.5, growl=(14, 0.5))
    return room(mix(throat, 0.25 * bubbles(1.3, 22, 220, 700)), 0.5)


@sound("COCOD_Ouch_SFX.mp3")
def gruff_ow():
    return voice(0.45, [170, 290, 230, 140], "a ah aw oo", size=1.05, breath=0.15, rough=0.35)


@sound("COCOD_Pain_SFX.mp3")
def toothache():
    return mix(voice(0.3, [170, 215, 190], "m oh oh", size=1.05, rough=0.2),
               at(0.36, voice(0.85, [200, 235, 175, 130], "oh aw oh oo m", size=1.05, rough=0.25,
                              quaver=(6.5, 0.035))))
