"""The smithy's fixtures: furnace, bell, vending machine, and the fever at the anvil."""

import numpy as np

from library.foley import (anvil, bell, burst, chime, clang, coin, crackle, creak, flames, knock, latch, note, ratchet,
                           scrape, sparkle, steel, thump, whoosh)
from library.recording import sound
from library.waves import contour, driven, in_room, mix, noise, peaked, scatter, swell, wander, wrapped

FIRE_SECONDS = 12
FEVER_SECONDS = 3.8

# The screen pulses 5.6 times a second during a fever.
FEVER_BEAT = 1 / 5.6
FEVER_TUNE = [-3, 0, 4, 0, 2, 4, 7, 4, 4, 7, 9, 7, 9, 12, 14, 16]


@sound("FireLoop", FIRE_SECONDS, trim=-8, loop=True)
def fire_loop():
    """Charcoal under a steady draught, with fine ticking and the odd loud snap."""
    ticks = wrapped(crackle(420, FIRE_SECONDS, 4200), FIRE_SECONDS)
    snaps = wrapped(in_room(crackle(34, FIRE_SECONDS, 1900), wet=0.35), FIRE_SECONDS)
    return 0.33 * flames(FIRE_SECONDS) + 0.3 * ticks + snaps


@sound("FurnaceHeat", 2.6, trim=-1)
def heat():
    """Steel slides into the coals and the bellows bring them to a roar. The game plays it half as fast again."""
    roar = flames(2.4, 900) * contour(2.4, 0, 0.75, 0.55, 1, 0.9, 0.4, 0)
    sizzle = noise(2.1, 2400, 6500) * np.exp(wander(2.1, 60)) * swell(2.1, 0.65)
    return mix((0, 0.3, scrape(0.45, steel(62, 0.3, 1700))), (0.05, 0.3, crackle(30, 0.45, 1200)), (0.15, 1, roar),
               (0.2, 0.5, whoosh(0.8, 180, 700, 350)), (0.95, 0.6, whoosh(1.1, 200, 950, 400)),
               (0.4, 0.22, peaked(sizzle)), (0.5, 0.55, crackle(70, 1.8, 2200)))


@sound("TributeBell", 3.2, trim=2)
def tribute_bell():
    """The clapper strikes, and touches the far side as it swings back."""
    return in_room(mix((0, 1, bell(587, 4.6)), (0, 0.25, knock(420, 0.05)), (0.31, 0.3, bell(587, 3.6))), 0.9, 0.25)


@sound("SwordFeed", 0.95)
def sword_feed():
    """Rollers grip the blade and grind it in, and a credit drops. Its length times the intake."""
    motor = creak(0.72, knock(140, 0.05), 45, 88, 80, 92, 50)
    return mix((0, 0.9, latch(1500)), (0.02, 0.6, motor), (0.05, 0.35, ratchet(0.6, 2100, 20, 30, 26)),
               (0.1, 0.45, scrape(0.55, steel(92, 0.12, 2600))), (0.7, 1, thump(105, 0.16)),
               (0.7, 0.8, clang(58, 0.2, 1100)), (0.77, 0.6, coin()), (0.83, 0.35, coin()))


@sound("ShopReroll", 0.62)
def reroll():
    """A brass button, a drum that spins down, and its catch."""
    return in_room(mix((0, 0.9, latch(2600)), (0, 0.6, knock(310)), (0.06, 0.55, ratchet(0.33, 3300, 46, 30, 13)),
                       (0.42, 1, latch(1400)), (0.42, 0.7, knock(185, 0.12))))


@sound("RelicAcquire", 1.1)
def acquire():
    """The relic drops into the tray among a few coins, and greets its owner."""
    landing = mix((0, 1, knock(230, 0.11)), (0, 0.9, burst(0.06, 150, 1800, attack=0.0008)),
                  (0, 0.5, burst(0.012, 1000, 9000)))
    return in_room(mix((0, 1, landing), (0.01, 0.7, scatter(6, 0.16, coin)), (0.09, 0.25, chime(note(7))),
                       (0.18, 0.32, chime(note(14), 1.2)), (0.18, 0.15, chime(note(19), 1.1))), 0.7)


@sound("RelicDiscard", 0.55)
def discard():
    """Swept off the desk, it tumbles into a crate."""
    tumble = [(0.14 + time, gain, knock(pitch, 0.11))
              for time, gain, pitch in [(0, 1, 270), (0.1, 0.65, 205), (0.17, 0.4, 170), (0.215, 0.2, 160)]]
    return in_room(mix((0, 0.45, whoosh(0.17, 2200, 600)), (0.14, 0.2, clang(190, 0.12, 2400)), *tumble))


def fever_beat(index):
    """The layers of one beat: a drum on every other, anvils between them, and a bell with the tune."""
    time = (index + 2) * FEVER_BEAT
    force = 0.7 + 0.3 * index / len(FEVER_TUNE)
    stroke = driven(thump(62, 0.34), 2.5) if index % 2 == 0 else anvil(note(16), 0.3)
    return [(time, 0.7 * force, stroke), (time, 0.8 * force, bell(note(FEVER_TUNE[index]), 1.0)),
            (time + FEVER_BEAT / 2, 0.16 * force, burst(0.06, 4500, 11000))]


@sound("FeverOverdrive", FEVER_SECONDS, trim=1)
def fever():
    """The forge flares, and drums, anvils and bells climb to one last stroke."""
    beats = [layer for index in range(len(FEVER_TUNE)) for layer in fever_beat(index)]
    end = (len(FEVER_TUNE) + 2) * FEVER_BEAT
    blaze = flames(FEVER_SECONDS, 1500) * contour(FEVER_SECONDS, 1, 0.5, 0.5, 0.6, 0.8, 1, 0)
    chord = [(end, 0.7, bell(note(step), 1.1)) for step in (9, 16, 21)]
    return in_room(mix((0, 1, driven(thump(52, 0.6), 3)), (0, 0.7, anvil(note(9), 0.8)), (0, 0.2, blaze),
                       (0, 0.6, whoosh(0.4, 400, 5000, crest=0.75)), *beats,
                       (end - 1.1, 0.35, whoosh(1.2, 600, 6500, crest=0.9)), (end, 1, driven(thump(55, 0.55), 3)),
                       *chord, (end, 0.25, sparkle(12, 0.35))), 0.7, 0.25)
