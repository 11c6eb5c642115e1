"""The eight relics from which the first is chosen."""

from library.modelling import box, cylinder, extrude, gem, grip, guard, join, star, symmetric
from library.palette import BONE, BRASS, GOLD, LEATHER, OAK, RUBY, STEEL, TEAL_ENAMEL
from library.relics import Reactive, relic

from .kit import (BLUE, FIRE, GREEN, HEART, ICE, NAVY, ORANGE, PEWTER, RED, SHIELD, SLATE, SOOT, TAN, WHITE, YELLOW,
                  ball, band, block, decal, disc, dot, oblong, plate, plinth, pot, ribbons, ring, rock, rod, sized,
                  sparkle, spike, stroke, wax_seal)


def clover(size, material=GREEN):
    return extrude(sized(HEART, size / 2, 0, size / 2), 0.6, material).gradient(0.5).around(4, "z")


@relic()
def nail():
    """A bent iron nail with a four-leaf clover tied to it."""
    shank = rod([(2, 0), (0, 6), (-0.3, 13), (0, 21)], [0.1, 1.6, 2, 2.2], PEWTER, sides=4).faceted()
    head = pot([(2, 20), (5.2, 21), (5, 22.6), (2.5, 23.8)], STEEL, 6).faceted()
    twine = join(band(2.1, 0.55, RED, y) for y in (14, 15.1))
    stalk = rod([(0, 14.5, -2.4), (2.5, 14, -3), (5.5, 11, -2.6)], 0.4, GREEN)
    return (shank + head + twine + stalk + clover(5).placed((6, 10.5, -3), (0, 0, 30))).turned(z=16)


@relic()
def seal():
    """A shield pressed in blue wax."""
    charm = wax_seal(9, BLUE, SHIELD) + decal(sized(star(4, 1, 0.35), 2.8), NAVY, -0.92)
    return charm.scaled(1, 1, 2.5).moved(y=15) + ribbons(15, WHITE).moved(0, 14, 1)


@relic()
def coin():
    face = disc(9, 2.2, GOLD) + dot(7.2, ORANGE, z=-1.15) + ring(8.1, 0.8, YELLOW, z=-1)
    emblem = plate(star(5, 6, 2.8), 1.5, YELLOW, -1.2, 1.2)
    pile = join(cylinder(4.5, 1.5, GOLD, 10).gradient(0.4).moved(8 + i % 2, 0.75 + 1.5 * i, -4) for i in range(3))
    return (face + emblem).placed((0, 9, 0), (8, 0, 10)) + pile + sparkle(3.4, -7, 16, -1.5, WHITE)


@relic()
def hold():
    """A bench vice that grips a hot billet."""
    jaw = [(1.5, 17), (1.5, 13), (4, 11), (3.5, 4), (8, 4), (8.6, 11), (6.5, 15.5), (4, 17)]
    body = plate(jaw, 6, TEAL_ENAMEL, bevel=0.8).mirrored() + block((19, 4, 8), TEAL_ENAMEL, y=2).tinted(0.7)
    screw = rod([(-9.5, 8), (12, 8)], 1.2, STEEL) + block((1, 3.4, 6.6), STEEL, 1.6, 15.6).mirrored()
    lever = rod([(11.5, 2.5, -2), (11.5, 14, 2)], 0.6, STEEL)
    lever += ball(1.4, RED, 11.5, 14, 2) + ball(1.4, RED, 11.5, 2.5, -2)
    return body + screw + lever + block((2.2, 9, 3), FIRE, y=18)


@relic()
def repair():
    """A tool bag with a patch on it."""
    bag = block((20, 11, 8), TAN, y=5.5) + block((21, 2.4, 9), LEATHER, y=10.4)
    patch = dot(3.6, TEAL_ENAMEL, 0, 5, -4.1)
    patch += decal(oblong(5, 1.7, 0, 5), WHITE, -4.2) + decal(oblong(1.7, 5, 0, 5), WHITE, -4.25)
    spanner = symmetric([(0, 0), (1.2, 0), (1.2, 8), (3.2, 10), (3, 13), (1.5, 14), (1.3, 11), (0, 10.4)])
    hammer = rod([(0, 0), (0, 11)], 1, OAK) + block((7, 3.4, 3.4), PEWTER, y=11)
    tools = plate(spanner, 1.6, STEEL).placed((-4, 9, 0), (0, 0, 16)) + hammer.placed((4, 9, 0), (0, 0, -18))
    straps = box((1.8, 10, 8.5), LEATHER, 0, (7, 5, 0)) + block((2.8, 2.4, 1), BRASS, 7, 6, -4.3)
    return bag + patch + tools + straps.mirrored()


@relic(yaw=10, pitch=5)
def rage():
    """A demon's mask, which swells with the grades that it holds."""
    face = plate(symmetric([(0, -9), (4.5, -8), (7.5, -3), (8, 4), (5, 8), (0, 8.8)]), 5, RED, bevel=1.8)
    horn = rod([(4.5, 7), (8, 10), (7.5, 15)], [2, 1.4, 0], BONE)
    eye = decal([(1.2, 1.2), (5, 0.6), (6, 3.6)], YELLOW, -2.6) + dot(0.7, SOOT, 3.9, 1.8, -2.7)
    brow = rod([(0.6, 2, -2.8), (4, 3.8, -2.9), (7.4, 6.4, -2)], [0.6, 1.2, 0.2], SOOT)
    mouth = decal(symmetric([(0, -3.4), (5, -2.4), (3.8, -6.2), (0, -6.8)]), SOOT, -2.6)
    teeth = spike((3.2, -6.2, -2.8), (4.4, -1.2, -3.4), 1.1, WHITE) + decal(oblong(1.7, 1.3, 1, -4.1), WHITE, -2.7)
    nose = ball((2.1, 1.5, 1.8), RED, 0, -1, -2.8)
    mask = face + mouth + nose + (horn + eye + brow + teeth + ring(1.5, 0.4, GOLD, 8.4, -2)).mirrored()
    return Reactive(plinth(5, SOOT) + rod([(0, 1, 1), (0, 8, 1)], 1, SOOT), moving=(mask, (0, 12, 0)))


@relic()
def shard():
    """The hilt of a snapped sword, and a piece of its blade."""
    stump = plate([(-3, 0), (3, 0), (3, 7), (1.2, 10.5), (0.2, 8), (-1.4, 12), (-3, 9.5)], 1.4, STEEL, bevel=0.8)
    piece = plate([(-3, 0), (-1.4, 2), (0.2, -1.5), (1.4, 0.6), (3, -2), (2.8, 4.5), (0, 9), (-2.8, 4.5)], 1.4, ICE)
    hilt = guard(13, 2.2, BRASS, 1.4, 1.3) + grip(6, 1.4, NAVY, 3, 6).moved(y=-4) + ball(1.9, BRASS, y=-7.6)
    groove = stroke([(0, 1), (0, 6.5)], 1, SLATE, -0.76) + gem(1.4, RUBY, 4, 1.8)
    return (stump + hilt + groove + piece.placed((1, 13.5, 0), (0, 0, -16))).turned(z=-35)


@relic()
def spark():
    """A fire steel that strikes a flint."""
    curl = [(2, 2), (1, 3.6), (3, 5.6), (6.5, 4.5), (7, 0)]
    steel = rod(curl + [(x, -y) for x, y in curl[-2::-1]], [0.5, 1, 1.5, 1, 0.5], STEEL)
    burst = plate(star(7, 6.5, 2.6), 1, FIRE, bevel=0.2) + decal(star(7, 3.2, 1.4), WHITE, -0.6)
    flint = rock((8, 5.5, 5), SLATE, 3).moved(y=5)
    return (flint + steel.placed((8, 19, -1), (0, 0, -125), 1.1) + burst.moved(-1, 11.5, -3.5)
            + sparkle(2.2, -8, 18, -2) + sparkle(1.5, -3, 21, -2))
