"""Consumables, relics at work, and discoveries."""

from functools import partial

import numpy as np

from library.foley import (arpeggio, bell, burst, chime, clang, coin, crackle, flames, glass, knock, latch, note,
                           pebble, ratchet, rub, sparkle, struck, thump, whoosh)
from library.recording import sound
from library.waves import draw, fitted, in_room, mix, scatter, swell

# The lowest mode of the desk under the receipt, and the note of the brass die's lowest mode, for each stamp.
STAMPS = {"RelicProc/RelicStamp1": (340, 31), "RelicProc/RelicStamp2": (385, 33), "RelicProc/RelicStamp3": (430, 36)}

# Ratio to the lowest mode, gain and share of the ring of a small brass block: few modes, stiff and far apart.
DIE_PARTIALS = [(1, 1, 1), (1.52, 0.6, 0.8), (2.23, 0.5, 0.6), (2.71, 0.35, 0.5), (3.9, 0.2, 0.35)]


def backwards(samples, seconds):
    """The beginning of a sound, played from its end."""
    return np.flip(fitted(samples, seconds))


def brass_die(pitch, ring):
    """A small brass die, whose ring the paper under it soon takes."""
    return struck(DIE_PARTIALS, pitch, ring, beat=9, click=0.3)


def on_paper(seconds, low=140):
    """A blow through paper on to wood: the slap of the paper, and the thud of the board that soon dies in it."""
    return mix((0, 1, burst(0.014, 900, 9000)), (0, 0.9, burst(seconds, low, 11 * low, attack=0.0008)))


def relic_stamp(desk, die):
    """A brass die knocked down on a paper receipt on a desk. The knock carries it, and the die rings a moment."""
    # The die lands on its edge first and rocks flat, and the inked paper comes away from it when it is lifted.
    rock = burst(0.006, 2000, 9000)
    peel = rub(0.05, 2500, 9000, grain=220, crest=0.3)
    return mix((0, 1, on_paper(0.05)), (0.001, 0.4, knock(desk, 0.04)), (0.002, 0.26, brass_die(note(die), 0.15)),
               (0.016, 0.3, rock), (0.13, 0.06, peel))


for name, (desk_mode, die_note) in STAMPS.items():
    sound(name, 0.26)(partial(relic_stamp, desk_mode, die_note))


@sound("RelicTick", 0.14)
def relic_tick():
    """A bead of an abacus flicked along its rod, which clacks on the next one and rattles the frame."""
    slide = rub(0.014, 3000, 10000, grain=400, crest=0.6)
    clack = burst(0.007, 1400, 12000, attack=0.0002)
    bounce = burst(0.004, 2000, 12000, attack=0.0002)
    return mix((0, 0.08, slide), (0.012, 1, clack), (0.012, 0.5, knock(2300, 0.03)), (0.013, 0.4, knock(820, 0.05)),
               (0.021, 0.3, bounce), (0.012, 0.05, chime(note(26), 0.12)))


@sound("WardArm", 1.0)
def ward():
    """Scales slide together and lock, and the ward hums."""
    hum = mix((0, 1, glass(note(-12), 1.2)), (0, 0.7, glass(note(-5), 1.1)), (0, 0.3, glass(note(7), 0.8)))
    return in_room(mix((0, 0.45, whoosh(0.2, 500, 3200, crest=0.85)), (0.02, 0.3, ratchet(0.14, 4200, 30, 60)),
                       (0.17, 0.9, clang(150, 0.3, 1800)), (0.17, 0.8, hum)), 0.8, 0.3)


@sound("ElementSelect", 0.45)
def element():
    """A gem is tapped, and the claws of its setting snap round it with a glint."""
    return in_room(mix((0, 0.8, pebble(3500)), (0, 0.15, glass(note(21), 0.1)), (0.07, 1, latch(2600)),
                       (0.07, 0.5, burst(0.01, 3000, 12000)), (0.075, 0.15, glass(note(28), 0.2))))


@sound("ChalkUse", 0.6, trim=-2)
def chalk():
    """Three quick strokes of a mark."""
    strokes = [(0, 0.15, 1500), (0.18, 0.11, 2100), (0.32, 0.2, 1750)]
    taps = [(time, 0.7, pebble(1700)) for time, _, _ in strokes]
    lines = [(time + 0.01, 1, rub(length, pitch, pitch * 2.6, grain=260, crest=0.3)) for time, length, pitch in strokes]
    return in_room(mix(*taps, *lines))


@sound("PowderUse", 0.9, trim=-1)
def powder():
    """Grains are shaken over hot steel and flash."""
    grains = crackle(260, 0.3, 8000)
    flash = flames(0.5, 2200) * swell(0.5, 0.12, 3)
    return in_room(mix((0, 0.4, grains), (0.24, 1, flash), (0.26, 0.4, burst(0.8, 4000, 11000, 0.03)),
                       (0.3, 0.4, crackle(26, 0.45, 5000))))


@sound("StarCharge", 1.15)
def star():
    """Starlight runs up the blade."""
    return in_room(mix((0, 0.35, whoosh(0.5, 1500, 9000, crest=0.75)),
                       (0, 1, arpeggio(glass, (14, 16, 19, 21, 26, 28, 31), 0.055, 0.7)),
                       (0.36, 0.4, sparkle(14, 0.45, 31))), 0.9, 0.4)


@sound("RewindUse", 0.95)
def rewind():
    """Clockwork races and a bell is unrung."""
    return in_room(mix((0, 0.9, backwards(bell(note(4), 1.5), 0.62)), (0, 0.4, ratchet(0.58, 3800, 9, 22, 55)),
                       (0.62, 0.9, latch(2000)), (0.63, 0.25, chime(note(16), 0.35))))


@sound("IncenseFade", 1.6, trim=-2)
def incense():
    """A bowl is touched, and a breath carries the smoke away."""
    return in_room(mix((0, 0.8, whoosh(1.2, 2600, 1100, 450, crest=0.25)), (0, 0.25, crackle(12, 0.5, 5000)),
                       (0.04, 0.5, glass(note(-7), 2.4))), 1.1, 0.4)


@sound("ContractStamp", 0.6)
def contract():
    """Parchment is drawn near, a heavy seal comes down, and is peeled off."""
    return in_room(mix((0, 0.3, rub(0.13, 1400, 7000)), (0.12, 1, thump(115, 0.2)), (0.12, 0.9, knock(240, 0.11)),
                       (0.12, 0.5, burst(0.05, 900, 5000)), (0.33, 0.2, rub(0.12, 700, 3800, grain=300, crest=0.8))))


@sound("Discovery/StarterGift", 2.4)
def starter_gift():
    """Air opens out like a sunrise, and wind chimes stir in it."""
    glow = fitted(mix(*[(0, 1, glass(note(step), 9)) for step in (-12, -5, 0, 4, 7)]), 2.2) * swell(2.2, 0.25)
    return in_room(mix((0, 0.4, whoosh(1.5, 700, 4500, 7000, crest=0.35)), (0, 0.7, glow),
                       (0.2, 0.8, arpeggio(chime, (7, 12, 16, 19, 24), 0.11, 1.6)), (0.7, 0.25, sparkle(20, 1.1))),
                   1.4, 0.45)


@sound("Discovery/RelicReveal", 1.8)
def relic_reveal():
    """A seal is struck, and a peal of small bells answers."""
    peal = arpeggio(chime, (2, 9, 14, 18), 0.09, 1.6)
    return in_room(mix((0, 0.6, thump(98, 0.3)), (0, 0.7, clang(133, 0.35, 2100)), (0, 0.4, knock(260)), (0.1, 1, peal),
                       (0.37, 0.5, bell(note(14), 1.9)), (0.42, 0.22, sparkle(14, 0.7, 26))), 1.1, 0.35)


@sound("Discovery/CodexStamp", 0.9)
def codex_stamp():
    """A page turns and takes its stamp, which rings faintly as it lifts."""
    return in_room(mix((0, 0.4, whoosh(0.2, 1500, 5200, 2400)), (0.02, 0.3, rub(0.16, 2500, 9000, grain=120)),
                       (0.19, 1, on_paper(0.07, 110)), (0.19, 0.6, knock(200, 0.1)), (0.19, 0.4, thump(130, 0.13)),
                       (0.22, 0.1, chime(note(12), 0.6))))


@sound("Discovery/BonusReceipt", 0.9)
def bonus_receipt():
    """A slip is torn off and coins are counted on to it, and a small bell marks the sum."""
    coins = [(0.13 + 0.06 * i + draw(0, 0.02), 0.6 + 0.1 * i, coin()) for i in range(4)]
    return in_room(mix((0, 0.5, rub(0.13, 1200, 6500, grain=400, crest=0.7)), *coins,
                       (0.36, 0.25, chime(note(23), 0.5)), (0.38, 0.3, scatter(5, 0.2, coin))))
