"""Tools at work, and things picked, dropped and put in their places."""

from synth import *


def bouncing(make, gap=0.13, count=3):
    """Each bounce is sooner and softer than the last."""
    return mix(*(at(gap * (1 - 0.65**n) / 0.35, make() * 0.5**n) for n in range(count)))


# Tools


@sound("HRS_Hammer.mp3", level=1)
def hammer():
    return room(mix(knock(330, 0.16), 0.5 * ring("china", 2150, 0.17), 0.6 * thud(150, 0.1)), 0.2)


@sound("LCV_Saw_wood_SFX.mp3", loop=1.2, level=-2)
def saw():
    def stroke(n):
        teeth, pitch = ([70, 130, 90], 1500) if n % 2 else ([90, 170, 110], 2100)
        rasp = pulsing(rub(0.2, [pitch * 0.8, pitch * 1.1, pitch]), teeth, 0.85)
        return mix(rasp, 0.35 * swell(creak(0.2, teeth, pitch / 4)))

    return every(0.2, 6, stroke)


@sound("PCV_Grass_Cutting_SFX.mp3", loop=1.2, level=-3)
def shears():
    def snip(_):
        shut = mix(click(3200), 0.5 * ring("tin", chance(1650, 1800), 0.09))
        return mix(0.8 * rub(0.09, [3000, 6000], octaves=0.7), at(0.075, shut), 0.2 * rustle(0.19))

    return every(0.2, 6, snip)


@sound("PCV_Rack_Move_SFX.mp3", level=-2)
def rake():
    tines = scatter(0.55, 16, lambda: ring("tin", chance(900, 1400), 0.06))
    return mix(rub(0.7, [900, 1700, 1100], grain=90), 0.7 * rustle(0.74, 2800), 0.2 * tines)


@sound("HNYB_Clock.mp3", loop=2.0, level=-2)
def clock():
    def tick(n):
        return mix(knock(820 if n % 2 else 1180, 0.09), at(0.025, 0.25 * ring("tin", 2600, 0.05)))

    return room(every(0.25, 8, tick), 0.2, 0.15)


@sound("HN_Machine.mp3", level=-2)
def honey_spinner():
    """Five turns of the handle, and the honey begins to run."""
    drum = pulsing(motor(5.0, {0: 60, 0.2: 115, 0.85: 120, 1: 70}, 0.75), 2, 0.5)
    ratchet = every(0.125, 39, lambda n: knock(700 + 180 * (n % 2), 0.05) * (0.5 if n % 4 else 1))
    handle = every(1.0, 5, lambda _: creak(0.3, [260, 380, 300], 900))
    return mix(0.35 * swell(drum, (0.3, 1, 1, 1, 1, 1, 0)), 0.7 * ratchet, at(0.4, 0.2 * handle),
               at(2.0, 0.6 * bubbles(2.6, 16, 170, 420)))


# Pulling out


@sound("COCOD_plucker.mp3")
def weed_pulled():
    return mix(0.7 * creak(0.16, [90, 260], 600), at(0.14, mix(click(2200, 0.04), boing(260, 0.3))))


@sound("Plucker_2.mp3", level=-1)
def tongs():
    return mix(knock(1500, 0.1, "tin"), at(0.06, 0.7 * ring("china", 2500, 0.22)))


@sound("ZLCV_Pluck_Wood_SFX.mp3")
def splinter_pulled():
    return mix(0.5 * creak(0.13, [200, 520], 1000), at(0.12, pop(900)),
               at(0.14, 0.35 * whistle([900, 1700], 0.14)))


@sound("ZCCV1_Cap_Open_SFX.mp3")
def cap_snaps_off():
    return room(mix(click(1800, 0.03), pop(290, 0.18), at(0.04, 0.45 * ring("tin", 480, 0.45))), 0.3)


# Putting down


@sound("Item_Put.mp3")
def tooth_on_dish():
    return bouncing(lambda: knock(1350, 0.25, "china"), 0.1)


@sound("ZLCV_Place_SFX.mp3")
def splinter_on_plate():
    return mix(bouncing(lambda: knock(880, 0.08), 0.08), 0.4 * ring("china", 1760, 0.35))


@sound("PCV_PigPut_SFX.mp3")
def plump_landing():
    return mix(thud(140, 0.2), at(0.03, 0.7 * boing(190, 0.45)))


@sound("LCV_Wood_Put_SFX.mp3")
def log_lands():
    return mix(bouncing(lambda: knock(chance(290, 350), 0.18)), 0.5 * thud(120, 0.15))


@sound("LCV_Stone_Collect_SFX.mp3")
def stone_lands():
    return mix(bouncing(lambda: knock(chance(850, 1150), 0.07, "stone"), 0.11, 4),
               0.7 * thud(130, 0.16), 0.2 * crackle(0.35, 14, 2600, (1, 0.2)))


@sound("HCV_Dustbin_SFX.mp3")
def dustbin():
    return room(mix(bouncing(lambda: knock(chance(270, 290), 0.4, "tin"), 0.12), 0.6 * thud(125),
                    0.4 * rustle(0.25)), 0.3)


@sound("Trash_Object.mp3")
def rubbish():
    return mix(0.8 * rustle(0.3, 2200, (0.5, 1, 0.4)), 0.25 * whistle([900, 450], 0.25),
               at(0.24, mix(thud(160), 0.4 * knock(420))))


@sound("HCV_Egg_Drop1.mp3")
def egg_caught():
    return mix(0.6 * thud(220, 0.1), 0.3 * rustle(0.14), at(0.03, melody(marimba, "A5 E6", 0.06, 0.3)))


@sound("HCV_Egg_Creck.mp3")
def egg_cracks():
    return mix(knock(1700, 0.04, "stone"), crackle(0.12, 12, 3400, (1, 0.5)),
               at(0.09, 0.6 * squelch(0.25, [1500, 600])))


@sound("DCV_Bone_Catch_SFX.mp3")
def bone_caught():
    return mix(bouncing(lambda: knock(640, 0.1), 0.07, 2), at(0.06, 0.5 * melody(bell, "D6 G6", 0.06, 0.4)))


@sound("DCV_DropFood_SFX.mp3", level=-1)
def biscuits_poured():
    shape = (0.6, 1, 1, 0.8, 0.3)
    return mix(scatter(1.85, 75, lambda: knock(chance(1100, 2300), 0.035), shape),
               0.25 * scatter(1.5, 16, lambda: ring("tin", 740, 0.25), (1, 0.6, 0.1)),
               0.3 * rustle(0.6, 2000))


# Trees


@sound("LCV_Leaves_Drop_SFX.mp3", level=-2)
def leaves_land():
    return mix(rustle(0.5, 3000, (0.6, 1, 0.4, 0)), at(0.08, 0.2 * thud(170, 0.12)))


@sound("SHCV_Leaf_Drop_SFX.mp3", level=-4)
def leaves_fall():
    return mix(rustle(2.1, 4000, (0.3, 1, 0.5, 0.9, 0.5, 0)), 0.6 * whoosh(2.1, [500, 950, 600, 800]))


@sound("LCV_Tree_Falling_SFX.mp3")
def tree_falls():
    """The trunk groans, goes over at 0.7 s and lands at 1.2 s; then the stones tumble."""
    rumble = swell(pulsing(hiss(2.1, 170, 1.5), 10, 0.5), (0.5, 0.8, 1, 0.8, 0))
    crash = mix(1.3 * thud(85, 0.6), 0.7 * knock(190, 0.3), 0.6 * rustle(0.8, 2600, (1, 0.4, 0)))
    stones = scatter(0.55, 7, lambda: knock(chance(450, 900), 0.09, "stone"))
    return room(mix(0.4 * rumble, 0.7 * creak(0.85, [22, 48, 36, 95], 330),
                    at(0.62, 0.8 * crackle(0.25, 14, 1600)),
                    at(0.75, 0.7 * whoosh(0.5, [2600, 900], (0, 0.5, 1, 0.3))),
                    at(1.2, crash), at(1.45, 0.5 * stones)), 0.6)
