"""Swords: lifted, laid down, dropped, strained, broken and thrown."""

from functools import partial

from library.foley import (burst, clang, creak, glass, knock, note, pebble, rub, rubble, scrape, sparkle, steel, thump,
                           whoosh)
from library.recording import sound
from library.waves import draw, in_room, mix, scatter

# The lowest mode of the blade, and the time and force of each bounce. The longest clip sets how soon a sword may
# clatter again.
DROPS = {
    "SwordDrop": (0.85, 96, [(0, 1), (0.13, 0.75), (0.235, 0.45), (0.305, 0.3), (0.35, 0.18), (0.38, 0.1)]),
    "SwordDrop2": (0.8, 109, [(0, 0.7), (0.05, 1), (0.21, 0.5), (0.3, 0.25), (0.345, 0.14)]),
    "SwordDrop3": (0.9, 84, [(0, 1), (0.18, 0.6), (0.22, 0.55), (0.35, 0.32), (0.43, 0.2), (0.475, 0.1)]),
    "SwordDrop4": (0.7, 121, [(0, 1), (0.085, 0.55), (0.15, 0.42), (0.195, 0.25), (0.225, 0.16), (0.245, 0.1)]),
    "SwordDrop5": (0.85, 102, [(0, 0.85), (0.11, 1), (0.165, 0.35), (0.29, 0.42), (0.39, 0.2)]),
}


def on_stone(lowest, ring):
    """One contact of a blade with the floor."""
    return mix((0, 1, clang(lowest, ring, draw(2200, 3800))), (0, 0.4, pebble(1500)), (0, 0.12, thump(150, 0.07)))


def drop(lowest, bounces):
    """Point and pommel land in turn, ever faster, and the blade skids to rest."""
    contacts = [(time, force, on_stone(lowest, 0.4 + 0.7 * force)) for time, force in bounces]
    skid = (bounces[-2][0], 0.07, scrape(0.16, steel(lowest, 0.15), crest=0.3))
    return in_room(mix(*contacts, skid), wet=0.3)


for name, (seconds, lowest_mode, fall) in DROPS.items():
    sound(name, seconds)(partial(drop, lowest_mode, fall))


@sound("SwordLift", 0.6, trim=-2)
def lift():
    """A hand closes on leather and the edge sings as it leaves its rest."""
    return in_room(mix((0, 0.45, rub(0.09, 250, 1600)), (0.03, 1, scrape(0.2, steel(118, 0.7, 4600), crest=0.8))))


@sound("SwordLift2", 0.55, trim=-2)
def second_lift():
    """The guard knocks first, and the draw is shorter and lower."""
    return in_room(mix((0, 0.7, clang(140, 0.1, 1900)), (0, 0.4, rub(0.11, 220, 1300)),
                       (0.06, 1, scrape(0.15, steel(99, 0.6, 3500), crest=0.7))))


@sound("SwordSet", 0.42)
def set_down():
    """Guard and then blade are laid on something solid, with a hand still damping them."""
    return in_room(mix((0, 0.55, knock(190, 0.12)), (0, 0.8, clang(104, 0.2, 1700)),
                       (0.055, 0.9, clang(104, 0.45, 2500))))


@sound("SwordDamage", 0.7)
def damage():
    """The steel cracks, groans downward and sheds scale."""
    groan = creak(0.42, steel(71, 0.09, 1300), 330, 240, 120, 45)
    return in_room(mix((0, 0.9, burst(0.04, 1500, 9000)), (0, 0.6, clang(67, 0.35, 1500)), (0.03, 0.75, groan),
                       (0.1, 0.22, rubble(9, 0.4, 4500))))


@sound("SwordBreak", 1.4, trim=2)
def shatter():
    """A snap, two halves that ring apart, and shards on the floor."""
    shards = scatter(22, 0.7, lambda: clang(draw(260, 700), draw(0.1, 0.3), 5200), bunching=1.5, fade=0.7)
    return in_room(mix((0, 1, burst(0.09, 700, 12000)), (0, 0.3, thump(95, 0.25)), (0, 1, clang(171, 1.6, 3600)),
                       (0.012, 0.7, clang(233, 1.3, 4400)), (0.05, 0.5, shards), (0.4, 0.55, on_stone(171, 0.8)),
                       (0.56, 0.4, on_stone(233, 0.8)), (0.66, 0.2, on_stone(171, 0.7))), wet=0.3)


@sound("ProtectionCatch", 1.3)
def protection():
    """The crack begins, and a ward closes round it like a struck bowl."""
    bowl = mix(*[(0, gain, glass(note(step), 1.7)) for step, gain in [(-10, 1), (-3, 0.8), (2, 0.7), (9, 0.4)]])
    return in_room(mix((0, 0.7, burst(0.035, 1500, 9000)), (0, 0.5, whoosh(0.13, 5000, 900, crest=0.7)),
                       (0.09, 1, bowl), (0.09, 0.6, thump(110, 0.25)), (0.16, 0.2, sparkle(9, 0.5, 26))), 1.0, 0.35)


@sound("AngrySwordThrow", 0.62)
def angry_throw():
    """The hatch bangs and a blade wheels through the air."""
    turns = [(0.03 + 0.115 * i, 1 - 0.2 * i, whoosh(0.16, 500, 1900 - 300 * i, 450)) for i in range(4)]
    return in_room(mix((0, 0.8, knock(125, 0.16)), (0.02, 0.12, steel(110, 0.7, 4200)), *turns))


@sound("AngrySwordImpact", 1.0, trim=1)
def angry_impact():
    """A blade hurled at the floor chips it and is left quivering."""
    quiver = creak(0.4, steel(78, 0.12, 1900), 24, 30, 42)
    return in_room(mix((0, 0.5, thump(78, 0.3)), (0, 1, clang(78, 1.4, 2300)), (0, 0.8, burst(0.1, 400, 6000)),
                       (0.04, 0.3, rubble(16, 0.5, 2600)), (0.1, 0.35, quiver),
                       (0.2, 0.4, on_stone(78, 0.9))), wet=0.35)
