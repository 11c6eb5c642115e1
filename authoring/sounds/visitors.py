"""The dragon, what it does to the bars and the wall, and the ghost merchant."""

import numpy as np

from library.foley import (bell, clang, creak, glass, growl, knock, latch, masonry, note, rub, rubble, scrape, steel,
                           thump, whoosh)
from library.recording import sound
from library.waves import (clock, contour, draw, driven, in_room, mix, moving_noise, peaked, phase, scatter,
                            swell)

GROWL_SECONDS = 4.3

# The view shakes at these times as the dragon walks up.
FOOTFALLS = [(0.08, 0.6), (0.72, 1)]


def loose_iron(count, seconds):
    """Chains and tools that a blow sets rattling."""
    return scatter(count, seconds, lambda: clang(draw(170, 420), 0.12, 2800), bunching=1.6, fade=0.8)


# The growl swells slowly, so that a roar has spent its first force before the growl beneath it is at its full, and it
# stays low enough that the two together keep clear of full scale.
GROWL_RISE = 0.9
GROWL_FALL = 0.35


@sound("DragonGrowl", GROWL_SECONDS, trim=-4)
def dragon_growl():
    """One long breath. It rises out of silence and sinks back, so it serves both once and as a loop."""
    time = clock(GROWL_SECONDS)
    rise = np.sin(np.pi / 2 * np.clip(time / GROWL_RISE, 0, 1)) ** 2
    fall = np.sin(np.pi / 2 * np.clip((GROWL_SECONDS - time) / GROWL_FALL, 0, 1))
    voice = growl(GROWL_SECONDS, 44, 62, 55, 50, 58, 66, 61, 45) + 0.5 * growl(GROWL_SECONDS, 29, 36, 33, 38, 30)
    return voice * np.minimum(rise, fall) * contour(GROWL_SECONDS, 0.7, 1, 0.85, 0.55, 0.8, 0.7, 1, 0.9)


@sound("DragonApproach", 1.45, trim=2)
def approach():
    """Two footfalls beyond the wall, which shake grit from it, and a breath between them."""
    layers = [(0.25, 0.16, growl(1.15, 33, 40, 31) * swell(1.15, 0.7)), (0.3, 0.1, rub(0.4, 200, 1100, grain=35))]
    for time, force in FOOTFALLS:
        step = driven(mix((0, 1, thump(42, 0.85)), (0.03, 0.5, thump(70, 0.4))), 2.8)
        layers += [(time, force, step), (time + 0.06, 0.1 * force, rubble(16, 0.45, 1900)),
                   (time + 0.03, 0.06 * force, loose_iron(5, 0.25))]
    return mix(*layers)


@sound("DragonSnatchRecorded", 0.9)
def snatch():
    """A great arm tears through the air, and its talons close on steel."""
    return in_room(mix((0, 1, whoosh(0.42, 140, 900, 260, crest=0.4)), (0.02, 0.35, rub(0.3, 500, 3000, grain=50)),
                       (0.15, 0.7, thump(85, 0.22)), (0.15, 0.55, loose_iron(7, 0.14)),
                       (0.2, 0.25, scrape(0.22, steel(90, 0.4), crest=0.3)),
                       (0.28, 0.6, whoosh(0.5, 700, 130, crest=0.3))))


@sound("WallSlam", 2.15, trim=4)
def wall_slam():
    """The wall takes the dragon's whole weight. Any longer than 2.17 s, and the punishment would wait for it."""
    return in_room(mix((0, 1, masonry(1.5)), (0.02, 0.3, clang(41, 1.1, 700)), (0.05, 0.2, loose_iron(16, 0.8)),
                       (0.1, 0.4, rubble(26, 1.1, 600)), (0.12, 0.26, rubble(110, 1.7, 2300)),
                       (0.3, 0.05, rub(1.6, 2500, 8000, crest=0.2))), 1.0, 0.35)


@sound("DragonSlam", 1.3, trim=3)
def slam():
    """A plainer blow on stone and timber."""
    return in_room(mix((0, 1, masonry(0.9)), (0, 0.5, knock(95, 0.3)), (0.07, 0.25, rubble(45, 0.9, 1600))), 0.8, 0.3)


@sound("GateContact", 1.0, trim=1)
def gate_contact():
    """A blade slams into the bars, which boom and rattle in their collars."""
    rattle = [(0.06 + 0.045 * i, 0.35 * 0.7**i, latch(1100)) for i in range(5)]
    return in_room(mix((0, 1, clang(53, 1.8, 900)), (0, 0.8, clang(101, 0.9, 3300)), (0, 0.35, thump(100, 0.18)),
                       *rattle, (0.04, 0.25, scrape(0.25, steel(101, 0.2), crest=0.25))), 0.7, 0.3)


@sound("GateYield", 1.35, trim=2)
def gate_yield():
    """Iron shrieks as it bends, rivets burst, and the bars are left humming."""
    rivets = [(time, 0.7, latch(draw(1800, 3000))) for time in (0.07, 0.16, 0.21)]
    return in_room(mix((0, 0.9, creak(0.42, steel(47, 0.1, 800), 55, 130, 210, 90)), (0, 0.6, thump(70, 0.3)),
                       (0.03, 0.55, creak(0.32, steel(120, 0.07, 2300), 420, 760, 520)), *rivets,
                       (0.27, 1, clang(39, 2.0, 750)), (0.27, 0.45, thump(62, 0.4)),
                       (0.3, 0.22, rubble(26, 0.7, 2000))), 0.8, 0.3)


def moan(seconds, *pitches):
    """A hollow, wavering voice, like wind across a bottle."""
    pitch = contour(seconds, *pitches) * (1 + 0.012 * np.sin(2 * np.pi * 5.2 * clock(seconds)))
    tone = np.sin(phase(pitch)) + 0.2 * np.sin(2 * phase(pitch)) + 0.1 * np.sin(3 * phase(pitch))
    return peaked((tone + 0.7 * moving_noise(pitch, 0.3)) * swell(seconds, 0.4))


@sound("MerchantArrival", 2.8, trim=-1)
def merchant():
    """A cold draught through the wall, two voices in it, and the bell on a pedlar's lantern."""
    voices = mix((0, 1, moan(1.9, note(-8), note(-3), note(-3), note(-5))),
                 (0.25, 0.6, moan(1.8, note(-1), note(3), note(1))))
    return in_room(mix((0, 0.25, whoosh(1.7, 300, 1500, 600, crest=0.35)), (0, 0.8, voices),
                       (0.55, 0.3, bell(note(21), 1.3)), (0.83, 0.2, bell(note(21), 1.3)),
                       (1.1, 0.15, glass(note(15), 1.5))), 1.8, 0.7)
