"""The smithy's fixtures: furnace, bell, vending machine, and the fever at the anvil."""

import numpy as np

from library.foley import (anvil, bell, burst, chime, clang, coin, crackle, creak, flames, knock, latch, note, ratchet,
                           scrape, sparkle, steel, thump, whoosh)
from library.recording import sound
from library.waves import RATE, contour, draw, driven, in_room, mix, noise, peaked, scatter, swell, wander, wrapped

FIRE_SECONDS = 48
FEVER_SECONDS = 3.8

# The screen pulses 5.6 times a second during a fever.
FEVER_BEAT = 1 / 5.6
FEVER_TUNE = [-3, 0, 4, 0, 2, 4, 7, 4, 4, 7, 9, 7, 9, 12, 14, 16]


def liveliness(seconds):
    """How busy the fire is from moment to moment: it flares and settles every few seconds."""
    return np.clip(0.55 + 0.6 * wander(seconds, 0.35), 0.12, 1)


def sparse(count, seconds, busy, make):
    """Up to `count` sounds from `make()` at random times, kept where the fire is busy and thinned where it is not. Each
    is made afresh and at a gain of its own, so that no two stand out alike."""
    times = draw(0, seconds, count)
    kept = times[draw(0, 1, count) < busy[np.minimum((times * RATE).astype(int), len(busy) - 1)]]
    return mix(*[(time, draw(0.35, 1) ** 1.5, make()) for time in kept])


def snap():
    """A pocket of sap bursting: one pop, sometimes a second smaller one hard behind it."""
    pitch = draw(900, 2600)
    pop = burst(draw(0.004, 0.022), pitch * draw(0.3, 0.8), pitch * 3, 0.0001)
    if draw(0, 1) > 0.7:
        return mix((0, 1, pop), (draw(0.012, 0.05), draw(0.2, 0.6), burst(draw(0.003, 0.01), pitch, pitch * 4, 0.0001)))
    return pop


def settling(seconds):
    """Burnt-through charcoal that gives way: a soft shift and a trickle of embers."""
    return mix((0, 1, thump(draw(70, 110), 0.12)), (0.01, 0.8, crackle(int(draw(6, 14)), seconds, 1500)))


# The fire is a bed under everything else. At this level the smith at the anvil hears it about 11 dB above the footsteps,
# the quietest sound of the room, and well below every other.
@sound("FireLoop", FIRE_SECONDS, trim=-16, loop=True)
def fire_loop():
    """Charcoal under a steady draught, which flares and settles: fine ticking, snaps at no fixed rate, and now and
    then the coals shift. It is long, and nothing in it comes round on a short period."""
    busy = liveliness(FIRE_SECONDS)
    ticks = wrapped(sparse(2400, FIRE_SECONDS, busy, lambda: burst(draw(0.002, 0.008), 2500, 12000, 0.0001)),
                    FIRE_SECONDS)
    snaps = wrapped(in_room(sparse(220, FIRE_SECONDS, busy ** 2, snap), wet=0.35), FIRE_SECONDS)
    shifts = wrapped(in_room(mix(*[(draw(0, FIRE_SECONDS), draw(0.5, 1), settling(draw(0.4, 0.9)))
                                   for _ in range(4)]), wet=0.3), FIRE_SECONDS)
    flare = 0.75 + 0.25 * busy
    return 0.33 * flames(FIRE_SECONDS) * flare + 0.22 * ticks + 0.55 * snaps + 0.3 * shifts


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
