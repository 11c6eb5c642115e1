"""What dragons, the deep and the wild wood leave behind."""

import numpy as np

from library.modelling import arc, extrude, gem, join, loft, shade_of, star, symmetric, torus
from library.palette import BONE, GOLD, PAPER, RUBY, TEAL_ENAMEL, WALNUT
from library.relics import relic

from .kit import (ALMOND, BLUE, BRONZE, DROP, FIRE, GREEN, HEART, ICE, JADE, ORANGE, RED, ROSE, SLATE, SOOT, VIOLET,
                  WHITE, WINE, YELLOW, ball, block, crystal, decal, flame, leaf, plate, plinth, pot, rock, rod, sized,
                  sparkle, spike, spiral, stroke)


@relic()
def blackstone():
    """A horned black stone with a dragon's eye in it."""
    stone = gem(10, SLATE, 7, 5).turned(z=13).uneven(0.5, 5).gradient(0.35, 0.8).moved(y=9)
    horns = rod([(4, 14), (8.6, 18), (7.4, 24)], [2.4, 1.6, 0], VIOLET).gradient(0.3).mirrored()
    eye = plate(sized(ALMOND, 5.2, 0, 9), 3, YELLOW, -4.8).gradient("#ff7030")
    eye += decal(sized(ALMOND, 2.4)[:, ::-1] * (0.6, 1) + (0, 9), SOOT, -6.36)
    brow = rod([(-5.6, 10, -4.6), (0, 12.6, -6.4), (5.6, 10, -4.6)], [0.4, 1.2, 0.4], SOOT)
    return stone + horns + eye + brow + join(spike((6, y), (11, y + 2), 1.6, SLATE) for y in (5, 9.6)).mirrored()


@relic(yaw=28)
def cornerstone():
    """The corner of a frozen keep."""
    courses = join(block((width, 4.9, 12),
                         ICE, x, 2.5 + 5 * row).tinted(shade_of(row + x, 0.4)).gradient("#80a8e0", span=(0, 16))
                   for row, width, x in [(0, 10, -3), (0, 6, 5), (1, 6, -5), (1, 10, 3), (2, 16, 0)])
    merlons = join(block((4, 4, 4), WHITE, x, 17, z) for x in (-6, 0, 6) for z in (-4, 4))
    icicles = join(spike((x, 15, -6.2), (x, 15 - length, -6.4), 1.1, WHITE)
                   for x, length in [(-6.4, 6), (-4, 3.6), (6, 5)])
    arm = stroke([(0, 0), (0, 4)], 0.6, WHITE) + stroke([(0, 2.2), (1.1, 3.2)], 0.5, WHITE).mirrored()
    ice = crystal(2, 11, BLUE).placed((7.6, 0, -5), (0, 0, -22)) + crystal(1.6, 7, BLUE).placed((-8, 0, -5), (0, 0, 25))
    return courses + merlons + icicles + arm.around(6, "z").moved(0.6, 7.4, -6.1) + ice


@relic(pitch=18)
def deeppearl():
    def valve(material):
        rim = [(x, y, -(i % 2)) for i, (x, y) in enumerate(arc(9.6, -25, 205, 14, (0, 6)))]
        rings = [np.array([*rim, (-2.6, 0, 0), (2.6, 0, 0)]) * size + (0, 0, z)
                 for size, z in [(0, 1), (0.6, 1.6), (1, 0), (0.7, 3), (0, 2)]]
        return loft(rings, material).faceted().gradient(0.45)

    shells = valve(VIOLET).tinted("#c0d0ff").placed((0, 3, 6), (8, 0, 0))
    shells += valve(ROSE).scaled(1, 1, -1).placed((0, 3, 6), (-90, 0, 0))
    return (shells + ball(5, WHITE, 0, 7, -2).tinted("#e8f8ff") + ball(1.3, ICE, 10, 17, -1)
            + sparkle(2, -2.6, 10, -6.4, ICE))


@relic()
def dragonheart():
    heart = extrude(sized(HEART, 10.4), 9, RUBY, 2).subdivided().gradient(0.4)
    vessels = rod([(-3, 5), (-3.6, 10), (-6.4, 12)], 1.7, WINE) + rod([(3.6, 5), (5, 11)], 1.5, WINE)
    veins = stroke([(0, 4), (-1.6, 1.4), (0.8, -1), (-0.4, -4.4)], 0.9, FIRE, -4.56)
    veins += stroke([(0.8, -1), (3, 0.6), (4.6, 3)], 0.7, FIRE, -4.6)
    wing = plate([(7, 1), (9, 9), (14.4, 11), (13.4, 6), (14.6, 2), (11.6, 2), (10.6, -2)], 1, WINE, bevel=0.25)
    return heart + vessels + veins + wing.mirrored() + flame(10, 0.4, 5, 0)


@relic()
def echo():
    whorls = [(0, 0), (1.8, 4), (6, 9), (7, 13), (5, 15), (5, 17), (3.2, 18), (3.2, 20), (1.6, 21), (1.5, 22.6),
              (0, 25)]
    shell = pot(whorls, PAPER, 9).made_of(ORANGE, lambda at, _: 13 < at[1] < 15 or 17 < at[1] < 18 or 20 < at[1] < 21)
    knobs = spike((6, 13), (9.6, 15.6), 1.5, PAPER).around(7)
    opening = sized(DROP, (7, -7.4), 0, 0)
    mouth = (plate(opening, 2.4, ROSE) + decal(opening * 0.6, WINE, -1.26)).placed((2.4, 8.4, -5), (-16, -25, -8))
    waves = join(rod(arc(radius, -55, 5, 4, (5, 6)), 0.5, ICE, 1, 4) for radius in (6.6, 9.4))
    return (shell + knobs + mouth).turned(z=35).moved(x=6) + waves.moved(1, 4, -3)


@relic()
def eternalseed():
    seed = pot([(0, 0), (4.4, 1.4), (6.6, 5.4), (5.6, 10), (2.4, 13.4), (0, 15)], BRONZE, 10)
    rune = stroke(spiral(0.3, 3, 1.7, 16), 0.75, YELLOW, -6.7).moved(y=6)
    shoot = rod([(0, 14), (-1, 17), (0.4, 20)], 0.7, GREEN)
    leaves = leaf(9).placed((0.4, 19, 0), (0, 0, -58)) + leaf(7.4, JADE).placed((0, 18.4, 0), (0, 0, 52))
    roots = rod([(2, 2), (6, 0.4), (8.6, 1), (9, 3)], [1.1, 0.2], PAPER).turned(y=20).around(4)
    return seed + rune + shoot + leaves + roots + sparkle(1.8, -8, 14) + sparkle(1.4, 8.6, 12)


@relic()
def obsidian():
    spires = [(4.4, 24, 0, 0, -6), (3.2, 16, -3.6, -1, 26), (3, 14, 4, -1, -34), (2.2, 9, 1, -4.4, -10)]
    shards = join(crystal(radius, height, SLATE).made_of(VIOLET, lambda _, normal: normal[1] > 0.2 and normal[0] < 0.3)
                  .tinted(0.6).placed((x, 1, z), (0, 0, turn)) for radius, height, x, z, turn in spires)
    return shards + rock((8, 2.6, 6), SOOT, 1).moved(y=1.4) + sparkle(2.6, -1.4, 17, -4.4, WHITE)


@relic()
def perfectcore():
    """A ball of lava, risen from what is left of its crust."""
    core = ball(6.6, FIRE)
    corona = plate(star(10, 11.4, 7.4), 1.4, YELLOW, bevel=0.3) + sparkle(3.6, 0, 0.6, -6.6, WHITE)
    crust = join(crystal(2.8, 9 + i % 2 * 3, SLATE).placed((0, 0.6, 2), (38, 51 * i + 180, 0)) for i in range(7))
    hoop = torus(8.4, 0.55, GOLD, 16, 4).turned(x=-14, z=-20)
    return (core + corona + hoop).moved(y=14) + crust.tinted(0.6) + plinth(5.4, SOOT)


@relic()
def phoenix():
    def bend(points):
        return points + np.outer(points[:, 1] ** 2 * 0.012, (1, 0, 0))

    outline = symmetric([(0, 4), (3, 7.6), (2, 8), (4.8, 12), (3.4, 12.2), (6, 17), (4.6, 17), (5.4, 22), (2.6, 25),
                         (0, 30)])
    vane = extrude(outline, 1, YELLOW).gradient(1, "#ff3a40")
    vane += rod([(0, -1, -0.5), (0, 8, -0.7), (0, 17, -0.6)], [0.3, 0.6, 0.2], WHITE)
    eye = decal(sized(DROP, 4.6, 0, 20), GOLD, -0.56) + decal(sized(DROP, 2.6, 0, 19.6), BLUE, -0.62)
    return (vane + eye).warped(bend).turned(z=-14) + flame(5, 1, 17) + flame(4, 14.6, 8)


@relic()
def spine():
    wings = rod([(1, 0), (4.6, 0.2), (6.4, -2)], [1.2, 0.9, 0], BONE, 1, 4).mirrored()
    vertebra = pot([(2.5, -1.5), (1.8, 0), (2.5, 1.5)], BONE, 6) + wings + spike((0, 0, -1), (0, 2.4, -6), 1.3, RED)
    joints = [(0, 2, 10, 1.3), (-1, 7, 8, 1.2), (-1.2, 11.6, -4, 1.08), (-0.2, 15.6, -20, 0.94), (1.8, 18.8, -38, 0.8),
              (4.4, 21, -56, 0.64)]
    bones = join(vertebra.placed((x, y, 0), (0, 0, turn), size) for x, y, turn, size in joints)
    cord = rod([joint[:2] for joint in joints], [1.6, 0.7], WINE, 1)
    return bones + cord + leaf(6, RED, 0.4).placed((5, 21.4, 0), (0, 0, -72))


@relic()
def thorn():
    path = [(-6, 0), (-2, 5), (-3, 11), (2, 16), (3, 20)]
    branch = rod(path, [1.5, 0.8], WALNUT) + rod([(-2.2, 6), (3, 7.4), (8, 11)], [1, 0.3], WALNUT)
    barbs = [(-4.4, 2, -4, 2), (-2.4, 7, -4.6, 0.6), (-2.8, 11, -4, 3), (-1, 13.4, 4, -1.6), (1.4, 15.6, -3.6, 3),
             (2, 7, 1.6, -3.6), (5, 8.6, -0.6, 3.6)]
    thorns = join(spike((x, y), (x + across, y + up), 1.1, BONE).gradient(1, "#ffb0a0") for x, y, across, up in barbs)
    petals = plate(sized(HEART, 2.8, 0, 2.6), 1, RED, bevel=0.3).turned(x=-18).around(5, "z")
    bloom = petals + ball(2.1, WINE, z=-1) + stroke(spiral(0.2, 1.5, 1.5, 10), 0.35, ROSE, -3.1)
    return branch + thorns + bloom.moved(3.4, 21, -1) + leaf(6).placed((7.4, 10.4, 0), (0, 0, -35))


@relic()
def tooth():
    """A milk fang, kept with a blue bow in half of the shell that its owner came from."""
    fang = rod([(0, 4), (-1, 11), (1, 18), (6, 23)], [4, 4.4, 2.6, 0], WHITE, 3, 8).gradient("#e8d0a0")
    rings = [[(x * radius, y + (2.4 * (i % 2) if y > 5 else 0), z * radius)
              for i, (x, z) in enumerate(arc(1, steps=14))]
             for radius, y in [(3, 0), (6.6, 2.4), (7.8, 6), (7, 6), (3, 2)]]
    spots = join(ball((1.3, 1.1, 0.5), TEAL_ENAMEL, 0, 4.2, -7).turned(y=turn) for turn in (-50, -5, 42))
    bow = plate([(0, 0), (4.6, 2.6), (4.6, -2.2)], 1.4, BLUE).mirrored() + ball(1.2, BLUE, z=-0.4)
    return fang + loft(rings, JADE).gradient(0.6) + spots + bow.moved(-0.8, 12.4, -4.4)
