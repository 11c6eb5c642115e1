"""Tools and stock of the smith's trade."""

import numpy as np

from library.modelling import arc, box, gem, inset, join, lathe, loft, spline, sweep, symmetric
from library.palette import (BRASS, CLOTH, COPPER, EMERALD, GOLD, IRON, LEATHER, OAK, PAPER, RUBY, SILVER, STEEL, STONE,
                             TEAL_ENAMEL, WALNUT)
from library.relics import Reactive, relic

from .kit import (BLUE, FIRE, GREEN, ICE, JADE, NAVY, PEWTER, RED, SLATE, SOOT, TAN, VIOLET, WHITE, WINE, YELLOW, ball,
                  band, block, decal, disc, flame, haft, leaf, oblong, plate, pot, ring, rock, rod, sparkle, spike,
                  spiral, stroke)


@relic(yaw=-20, pitch=36)
def bellows():
    """Its leather bag breathes, and pants in a fever."""
    outline = [(-9, -1.4), (-3, -5), (2, -6.6), (6.5, -4.6), (8, 0), (6.5, 4.6), (2, 6.6), (-3, 5), (-9, 1.4)]
    board = plate(outline, 1.6, OAK).turned(x=90) + block((6, 1.5, 2.6), OAK, 10)
    folds = [[(x * size, (x + 11) * i * 0.125 + 0.6, z * size) for x, z in outline]
             for i, size in enumerate([0.95, 0.72, 1, 0.72, 0.95])]
    bag = loft(folds, RED).faceted().painted(0.3, lambda p, _: np.hypot(p[:, 0], p[:, 2]) < 5.9)
    studs = join(ball(0.7, BRASS, x * 0.8, 0.8, z * 0.75) for x, z in outline[1:-1])
    brand = flame(6, 0, -3, 0, RED, YELLOW).placed((1, 0.6, 0), (90, 0, 0))
    lid = (board + studs + brand).placed((0, 6.6, 0), (0, 0, 26))
    nozzle = rod([(-7, 1.4), (-15, 1.4)], [2.2, 0.8], BRASS, sides=8)
    return Reactive(board + nozzle, moving=(bag + lid, (0, 0, 0)))


@relic()
def file():
    body = plate([(-2.6, 8), (2.6, 8), (2.6, 21), (1.5, 26), (-1.5, 26), (-2.6, 21)], 1.8, STEEL)
    cuts = join(stroke([(-2, y), (2, y + 1.6)], 0.4, SLATE, -0.95) for y in np.arange(9.5, 21, 1.5)).mirrored()
    handle = pot([(1, -3), (2.4, -1.6), (2.4, 2), (1.5, 6)], BLUE, 8) + pot([(1.8, 5.6), (1.8, 8.4)], BRASS, 8)
    return (body + cuts + handle).turned(z=-38) + sparkle(2.4, 15, 10) + sparkle(1.5, 12, 6)


@relic()
def fork():
    tines = rod([(-3, 24), (-3, 14), *arc(3, 200, 340, 4, (0, 12.5)), (3, 14), (3, 24)], 1.25, SILVER, 1, 6)
    waves = join(rod(arc(radius, -30, 30, 4, (0, 19)), 0.5, ICE, 1, 4) for radius in (6.6, 9.2)).mirrored()
    stem = pot([(2.2, 3.6), (1, 5.4), (1, 7.5), (1.8, 8.4), (1, 10)], BRASS, 8)
    return tines + waves + stem + block((13, 4, 7), WALNUT, y=2) + decal(oblong(9, 1.6, 0, 2), SOOT, -3.56)


@relic(yaw=28)
def mallet():
    head = pot([(3.8, -7.5), (4.8, -6.5), (5.4, 0), (4.8, 6.5), (3.8, 7.5)], OAK, 10)
    hoops = (band(5, 0.7, TEAL_ENAMEL, 4.5) + band(2.2, 0.3, WALNUT, 7.5)).mirrored("y")
    return (haft(24, TAN, CLOTH) + (head + hoops).placed((0, 18, 0), (0, 0, 90))).turned(z=-25)


@relic()
def mold():
    """A stone mould with a sword glowing in it, and the ladle that poured it."""
    shape = symmetric([(0, 2), (1.3, 2.6), (0.8, 6), (4, 6), (4, 7.6), (1.7, 7.8), (1.9, 15), (0.6, 19), (0, 19)])
    stone = block((14, 20, 5), STONE, y=10) + decal(inset(shape, -0.7), SOOT, -2.55) + decal(shape, FIRE, -2.65)
    clamps = join(block((2.6, 2.4, 6), IRON, 6.4, y) for y in (4, 15)).mirrored()
    ladle = pot([(0, 0), (2.6, 0.8), (3.4, 4), (2.8, 4)], SLATE, 8) + pot([(2.8, 4), (0, 4.6)], FIRE, 8)
    ladle += rod([(2, 2.5), (8, -2)], 0.6, OAK)
    return stone + clamps + ladle.placed((6, 22, -1), (0, 0, 55)) + rod([(1.6, 22.4, -1), (0, 19, -2.4)], 0.8, FIRE)


@relic()
def sicklehammer():
    """Two farm tools, tied together with a straw rope."""
    curve = [*arc(7.5, -80, 165, 9, (0, 19)), *arc(5.4, 140, -60, 7, (-0.6, 18.6))]
    sickle = plate(curve, 1.2, STEEL) + haft(13, OAK, GREEN).moved(x=1.6)
    hammer = haft(17, WALNUT, RED) + block((9, 4.6, 4.4), PEWTER, y=17)
    rope = ball((2.6, 2, 3.6), CLOTH, 0.2, 8, -0.3)
    return sickle.placed((-5.4, 2, 1), (0, 0, -32)) + hammer.placed((5.6, 1.6, -1.6), (0, 0, 40)) + rope


@relic()
def sieve():
    hoop = lathe([(9, -2), (10.2, -2), (10.2, 2.4), (9, 2.4)], OAK, 14, closed=True).gradient(0.5).turned(x=-90)
    wires = join(stroke([(x, -(84 - x * x) ** 0.5), (x, (84 - x * x) ** 0.5)], 0.45, STEEL, 0.9)
                 for x in range(-7, 8, 2))
    mesh = disc(9.4, 0.5, SLATE, z=1.3) + wires + wires.turned(z=90).moved(z=-0.05)
    nuggets = join(rock(radius, GOLD, i).moved(x, y, -0.8)
                   for i, (radius, x, y) in enumerate([(3.4, -1, -4), (2.3, 4, -4.6), (1.9, -5.4, -3), (1.6, 2.4, 0)]))
    return (hoop + mesh + nuggets).turned(x=35) + sparkle(2.8, -3, 2, -4, WHITE)


@relic()
def speed():
    head = block((9, 5.6, 5.6), BLUE, y=18) + block((1.8, 6.6, 6.6), SILVER, 4.6, 18).mirrored()
    wing = join(leaf(11 - 1.7 * i, WHITE, 0.2).placed((3, 19 - i * 0.5, 2 + i * 0.2), (0, 0, -24 - 24 * i))
                for i in range(4))
    bolt = decal([(1, 2), (-1.6, -0.4), (-0.1, -0.4), (-1, -2.2), (1.6, 0.5), (0.2, 0.5)], YELLOW, -2.9).moved(y=18)
    return (haft(17, OAK, NAVY) + head + wing.mirrored() + bolt).turned(z=-14)


@relic()
def tongs():
    arm = rod([(-3, -8), (-2.2, 6), (0, 16), (3.4, 19.5), (3.6, 23), (1.6, 25.5)], [0.8, 1, 1.3, 0.8], IRON)
    sleeve = rod([(-3, -8.5), (-2.8, -1)], 1.35, LEATHER, sides=6)
    pair = (arm + sleeve).mirrored() + disc(1.8, 3.2, BRASS, y=16)
    return (pair + rock(2.8, FIRE, 2).moved(y=24)).turned(z=-32)


@relic()
def loop():
    """The butt of a hammer, with the plaited strap that goes round the wrist."""
    path = spline([(0, 0), (-6, -5), (-8, -13), (-2, -18), (4, -14), (4, -6)], 3, closed=True)
    strap = sweep(path, oblong(1.7, 3), TAN, closed=True).gradient(0.6)
    stitches = join(stroke([a, (a + b) / 2], 0.5, PAPER, -1.56) for a, b in zip(path, path[1:]))
    butt = haft(11, OAK, WINE).scaled(1.5, 1.1, 1.5).placed((-0.5, -1, 0), (0, 0, -55))
    return strap + stitches + butt + ball(2.2, JADE, -3.4, -2.2, -1) + ball(2, BRASS, 1.8, -2.8, -1.4)


@relic()
def ironcomb():
    back = plate([(-11, 9), (11, 9), *arc(1, 15, 165, 8) * (11.4, 8) + (0, 9)], 2, PEWTER)
    teeth = join(rod([(x, 9.5), (x, 3), (x, 0)], [0.9, 0.7, 0.1], STEEL, 1, 4) for x in np.linspace(-9.6, 9.6, 9))
    scroll = stroke(spiral(0.4, 2, 1.4, 12), 0.5, SOOT, -1.06).moved(5.6, 12.2).mirrored()
    return (back + teeth + scroll + gem(2.3, EMERALD).moved(0, 13, -1)).turned(z=12)


@relic()
def hook():
    """A fish hook that has caught a coin."""
    bend = rod([(5, 19), (5, 9), (3.4, 2.6), (-2, 0.6), (-6.4, 4), (-6.6, 12)], [1, 1.2, 1.1, 0.9, 0.2], STEEL)
    catch = ring(3.6, 1.7, GOLD).scaled(1, 1, 0.6).placed((-3.5, -1, 0), (0, 25, 0))
    bob = ball(2.9, WHITE).made_of(RED, lambda centre, _: centre[1] > -0.3).moved(-4, 21)
    line = rod([(5, 22), (3, 25), (-1, 25.5), (-4, 23)], 0.35, PAPER)
    return bend + spike((-6.6, 11), (-3.6, 7.6), 0.9, STEEL) + ring(1.7, 0.6, STEEL, 5, 20.4) + catch + bob + line


@relic()
def rivet():
    """A great rivet, half driven through two plates."""
    head = pot([(3.4, 10), (6, 10), (6, 11.2), (4.6, 13), (0, 14)], STEEL)
    shank = pot([(2.6, -4), (3.4, -3), (3.4, 10)], STEEL, 10) + band(3.9, 1, COPPER, 8)
    plates = block((15, 2, 9), COPPER, -3, 6.4) + block((15, 2, 9), TEAL_ENAMEL, 3, 4.4)
    studs = ball(1.2, BRASS, -8.4, 7.5, -2.4) + ball(1.2, BRASS, 8.4, 5.5, -2.4)
    return (head + shank + plates + studs).turned(x=-12, z=-28) + sparkle(2.6, 0, 14, -6, WHITE)


@relic()
def royalnail():
    """A crowned golden nail, stuck in a velvet cushion."""
    shank = pot([(0.2, 2), (1.5, 8), (1.8, 17), (4.8, 17.6), (4.8, 19), (3.4, 19.4), (3.8, 21.4)], GOLD, 8)
    points = (spike((0, 20.5, -3.2), (0, 25, -4.6), 1.5, GOLD) + ball(0.8, WHITE, 0, 25, -4.6)).around(5)
    cushion = box((17, 6, 13), VIOLET, 0).subdivided(2).gradient(0.4).moved(y=2.6)
    crown = points + ball(2.9, WINE, y=21.6) + gem(1.4, RUBY).moved(0, 19.4, -4.6)
    return (shank + crown).turned(z=-8) + cushion + ball(1.3, GOLD, 6, 2.6, -4.4).mirrored()


@relic()
def glass():
    """A lens that gathers the light into a flame."""
    lens = ring(6.6, 1.1, BRASS) + disc(6.4, 1, ICE).gradient("#58a8e0")
    lens += stroke(arc(4.6, 60, 130, 4), 0.9, WHITE, -0.6)
    handle = pot([(1, -19), (1.9, -17.6), (1.3, -10)], WINE, 8) + pot([(1.7, -10), (1, -8.6), (1.6, -7)], BRASS, 8)
    return (lens + handle).turned(z=40) + flame(8, 0, -4.6, -0.6)


@relic(pitch=22)
def coal():
    """A scuttle heaped with it."""
    pail = pot([(6.4, 0), (5.6, 1.6), (8.4, 10), (9, 10.6), (7.6, 10.6)], COPPER, 10)
    lumps = join(rock(3.7, SLATE, i).tinted(0.5).moved(4.2, 11.6).turned(y=72 * i) for i in range(5))
    bail = rod(arc(1, 0, 180, 8) * (8.8, 13) + (0, 9), 0.55, STEEL, 1, 4)
    return pail + lumps + rock(3.8, SLATE, 7).tinted(0.6).moved(y=15.5) + rock(2.4, FIRE, 1).moved(1, 14, -4) + bail
