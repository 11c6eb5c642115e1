"""Things to wear."""

import numpy as np

from library.modelling import arc, box, chain, cylinder, gem, join, lathe, spatial, star, symmetric, torus, tube
from library.palette import BONE, BRASS, CLOTH, COPPER, GOLD, LEATHER, OAK, PAPER, RUBY, SAPPHIRE, SILVER, STEEL, WALNUT
from library.relics import relic

from .kit import (BLUE, DROP, HEART, JADE, ORANGE, RED, ROSE, SHIELD, SOOT, TAN, WHITE, WINE, YELLOW, ball, band, block,
                  decal, disc, dot, flame, leaf, plate, pot, ring, rod, sized, sparkle, spike, stroke, tassel)


@relic()
def apron():
    outline = symmetric([(0, 0), (8.6, 0.6), (8, 11), (5, 13.4), (4.2, 19), (0, 18.6)])
    straps = rod([(-3.6, 18), (-3, 23), (0, 24.6), (3, 23), (3.6, 18)], 0.6, CLOTH)
    straps += rod([(7.6, 11), (10.6, 10.6), (10, 7), (11.6, 4)], 0.55, CLOTH).mirrored()
    pocket = plate([(-5, 8.6), (-4.4, 3), (4.4, 3), (5, 8.6)], 1.6, LEATHER, -1.4)
    hammer = (rod([(0, 0), (0, 6)], 0.6, OAK) + block((4.6, 2.2, 1.8), STEEL, y=6)).placed((1, 7, -1.4), (0, 0, -14))
    studs = ball(0.9, BRASS, 3.2, 17.4, -0.9).mirrored()
    return (plate(outline, 1.6, TAN) + straps + pocket + hammer + studs
            + stroke([(-3.8, 4), (3.8, 4)], 0.3, PAPER, -2.26))


@relic()
def badge():
    shield = plate(sized(SHIELD, 8.6), 2, GOLD) + decal(sized(SHIELD, 7.2), RED, -1.06)
    hammer = (box((1, 10, 0.8), PAPER, 0) + block((4.4, 2.4, 1.4), SILVER, y=4)).turned(z=38).mirrored().moved(z=-1.4)
    laurel = join(leaf(5).placed((x, y, 0.6), (0, 0, turn))
                  for (x, y), turn in zip(arc(8.6, -72, 20, 4), range(-85, 0, 19)))
    return shield + hammer + laurel.mirrored() + plate(star(5, 3.2, 1.5) + (0, 10.4), 1.4, YELLOW, bevel=0.6)


@relic()
def brace():
    lames = join(pot([(4.2 + i * 0.7, i * 5), (5.6 + i * 0.7, i * 5 + 6)], STEEL).faceted() for i in range(3))
    cuff = band(7, 0.8, BRASS, 16) + band(4.3, 0.8, BRASS, 0.4) + pot([(6.2, 16.1), (0, 16.2)], SOOT)
    spikes = join(spike((0, 3.4 + i * 5, -4 - i * 0.7), (0, 4.4 + i * 5, -9 - i * 0.7), 1.6, SILVER) for i in range(3))
    straps = join(band(5.1 + i * 0.7, 0.8, WINE, 3 + i * 5) for i in (0, 2))
    return (lames + cuff + spikes.turned(y=35).mirrored() + straps).scaled(0.8, 1.1, 0.7).turned(z=-32)


@relic()
def butterfingers():
    """A dripping mitten, and the pat of butter that slides off it."""
    mitten = ball((6.4, 8.4, 3.4), YELLOW, y=11) + rod([(-3, 8), (-7.4, 10.4), (-8.6, 14)], [2.6, 2.3, 1.4], YELLOW)
    cuff = pot([(5.6, 0), (5.8, 3), (4.6, 5)], WHITE, 10).scaled(1, 1, 0.7) + band(5.8, 0.6, BLUE, 2).scaled(1, 1, 0.7)
    drips = join(plate(sized(DROP, size, x, y), 1.5, GOLD, z) for size, x, y, z in [(2.4, 9, 12, 0), (1.7, 10, 6, 0),
                                                                                    (2.2, 1, 12, -3.2)])
    return mitten + cuff + drips + block((9, 4, 5), PAPER).tinted("#fff2a0").placed((4, 20, -1), (-10, 0, -24))


@relic()
def glove():
    palm = block((10.6, 9.4, 4.4), LEATHER, y=11)
    fingers = join(rod([(x, 14), (x * 1.2, 14 + length * 0.7), (x * 1.3, 14 + length)], [1.4, 1.5, 0.9], LEATHER, 1, 6)
                   for x, length in [(-3.9, 8), (-1.3, 9.6), (1.3, 9), (3.9, 7)])
    thumb = rod([(-4, 9), (-7.6, 11.6), (-9, 15)], [1.9, 1.6, 1], LEATHER, sides=6)
    cuff = (pot([(7, 0), (5.2, 6.4)], WINE, 10) + band(7, 0.7, GOLD, 0.6)
            + band(5.3, 0.7, GOLD, 6.2)).scaled(1, 1, 0.55)
    studs = join(ball(0.9, GOLD, x, 15, -2) for x in (-3.9, -1.3, 1.3, 3.9))
    return (palm + fingers + thumb + cuff + studs
            + plate(star(5, 3.2, 1.5) + (0, 10.4), 1.4, GOLD, -2.3, 0.6)).turned(z=-10)


@relic(pitch=22)
def collar():
    strap = lathe([(7.4, 0), (8.6, 0), (8.6, 4.4), (7.4, 4.4)], WINE, 14, closed=True)
    spikes = spike((0, 2.2, -8.4), (0, 2.2, -12), 1.4, SILVER).turned(y=22.5).around(8)
    flames = join(flame(height, x, 4, z) for height, x, z in [(13, 0, 7.6), (9, -6.4, 4), (9, 6.4, 4)])
    tag = ring(1.2, 0.4, GOLD, 0, 0.6, -8.9) + disc(2.8, 1, GOLD, 0, -3, -8.9) + gem(1.7, RUBY).moved(0, -3, -9.4)
    return (strap + spikes + tag).turned(x=-10) + flames


@relic(pitch=32)
def crown():
    def strand(phase, material):
        turns = np.linspace(0, 2 * np.pi, 20, endpoint=False)
        reach, rise = 8 + np.cos(5 * turns + phase), 1.7 * np.sin(5 * turns + phase)
        return tube(np.column_stack([reach * np.cos(turns), rise, reach * np.sin(turns)]), 1, material, 4, closed=True)

    thorns = spike((8, 0.6, 0), (10, 8, 0), 1.2, BONE).gradient(1, "#e05040").around(7)
    barbs = spike((8, 0, 0), (11.8, 1.4, 1), 0.9, TAN).turned(y=25).around(7)
    return (strand(0, WALNUT) + strand(np.pi, TAN) + thorns + barbs + gem(2.2, RUBY).moved(0, 0.4, -9.4)).turned(x=-12)


@relic()
def locket():
    heart = plate(sized(HEART, 7.6), 3.6, COPPER, bevel=1) + decal(sized(HEART, 5.4), WINE, -1.86)
    return (heart + flame(6.4, 0, -3.2, -1.8)
            + chain([(0, 4), (-5, 10), (-4, 16), (3, 17), (5.4, 11), (0.6, 5)], 3.4, GOLD))


@relic()
def oath():
    hoop = torus(7, 1.5, GOLD, 16, 6).scaled(1, 1.6, 1).turned(x=90).gradient(0.6)
    stone = lathe([(1.4, 7.6), (5.4, 12.6), (3.4, 15)], SAPPHIRE, 8).faceted().gradient(0.5)
    claws = rod([(2, 7.6), (4.8, 10.6), (5, 13.4)], [1, 0.7, 0.3], GOLD, 1).turned(y=45).around(4)
    shoulders = ball(1.3, WHITE, 5.4, 6.6, -1).mirrored()
    return (hoop + stone + claws + shoulders).turned(z=-14) + sparkle(2.8, -3, 15, -4, WHITE)


@relic()
def pin():
    wire = rod([(9, 3), (-9, 3), *arc(2.4, 110, 400, 7, (-10, 0.6)), (-6, -2), (10, -2.6)], 0.6, GOLD, 1)
    clasp = plate([(8, 4), (11.4, 3.6), (12.6, 0), (11.4, -3.6), (8, -3.6), (9.4, 0)], 2, GOLD)
    setting = plate(star(8, 6.2, 4.8), 1.4, GOLD, -0.6, 0.3) + gem(4.4, RUBY, 8).moved(z=-1.4)
    return (wire + clasp + setting.moved(y=4.4)).turned(z=35)


@relic()
def knot():
    rows = [-3.3, -1.1, 1.1, 3.3]
    weave = join(rod([(x, y, 0.55 * (-1) ** (i + j)) for j, x in enumerate([-5, *rows, 5])], 0.8, RED, 1, 4)
                 for i, y in enumerate(rows))
    ears = join(rod(arc(1.1, -90, 90, 3) * (2.4, 1) + (5, y), 0.8, RED, 1, 4) for y in (-2.2, 2.2)).around(4, "z")
    corners = ring(2.3, 0.75, RED, 8.6).mirrored() + ring(1.9, 0.5, GOLD, y=9)
    tails = tassel(8).moved(2, -8).mirrored() + ball(1.55, JADE, y=-7.4)
    return (weave + weave.turned(z=90).scaled(1, 1, -1) + ears).turned(z=45) + corners + tails


@relic()
def thread():
    """A reel of red thread, whose end has fallen into a heart."""
    reel = join(cylinder(5.8, 2, OAK, 10).moved(y=y) for y in (1, 15))
    wound = pot([(4.9 if i % 2 else 4.3, 2 + i * 1.2) for i in range(11)], RED, 10)
    end = rod([(3, 5, -3.4), *spatial(sized(HEART, 4.4, 10.4, 9.6)) - (0, 0, 2), (10.4, 5.2, -2.4), (14, 2, -2)], 0.5,
              RED, 1, 4)
    needle = spike((-3, 22, -2), (1, 12, -2), 0.7, SILVER) + ring(1.1, 0.35, SILVER, -3.3, 22.8, -2)
    return reel + wound + end + needle


@relic()
def dawnsheath():
    sheath = plate(symmetric([(0, -15), (2.4, -11), (2.8, 12), (0, 12)]), 2.6, BLUE).gradient("#8080d0")
    mounts = plate(symmetric([(0, -16), (2.9, -11.4), (2.9, -8), (0, -10)]), 3.2, GOLD)
    mounts += block((7.4, 3, 3.6), GOLD, y=12)
    sun = plate(star(12, 9.4, 6.4), 1.2, ORANGE, 2, 0.3) + dot(5.6, YELLOW, z=1.3)
    sash = block((6.4, 1.8, 3.2), WHITE, y=5) + gem(1.9, ROSE, 4).moved(0, 0, -1.4)
    return (sheath + mounts + sash + box((5, 0.3, 1.6), SOOT, 0, (0, 13.5, 0))).turned(x=-8, z=-38) + sun.moved(z=1)
