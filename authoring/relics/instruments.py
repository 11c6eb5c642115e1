"""Wheels, timepieces, bells and games of chance."""

from itertools import combinations

import numpy as np

from library.modelling import Mesh, arc, box, chain, cylinder, gem, join, shade_of, spatial, star
from library.palette import BONE, BRASS, COPPER, GOLD, IRON, PAPER, RUBY, SAPPHIRE, SILVER, STEEL, TEAL_ENAMEL, WALNUT
from library.relics import Reactive, relic

from .kit import (ALMOND, BLUE, BRONZE, ICE, JADE, NAVY, ORANGE, PEWTER, RED, ROSE, SOOT, VIOLET, WHITE, WINE, ball,
                  band, block, cog, decal, disc, dot, leaf, oblong, plate, plinth, pot, ring, rock, rod, sized, sparkle,
                  stroke)

PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (-1, 1), (1, -1), (1, 1)],
        5: [(-1, -1), (-1, 1), (0, 0), (1, -1), (1, 1)]}


def wheel(radius, teeth, material, hub):
    """A cog with a raised rim and holes in its web."""
    holes = dot(radius * 0.13, SOOT, 0, radius * 0.4, -1.26).around(5, "z")
    rim = band(radius * 0.64, 0.6, material).turned(x=90).moved(z=-1.2)
    return cog(radius, teeth, 2.4, material).tinted(0.8) + holes + rim + gem(radius * 0.2, hub).moved(z=-1.4)


def bone_die(front, top, side):
    def pips(count):
        return join(dot(1.9 if count == 1 else 1, RED if count in (1, 4) else SOOT, x * 2.3, y * 2.3, -5.06)
                    for x, y in PIPS[count])

    cube = box((10, 10, 10), BONE, 0).bevelled(1.2, 2).edge_lit(0.85)
    return cube + pips(front) + pips(top).turned(x=90) + pips(side).turned(y=-90).mirrored()


@relic()
def gear():
    stand = block((20, 2.4, 7), WALNUT, 2, 1.2) + rod([(0, 2, 2), (0, 12, 2), (10, 19, 2)], 1, IRON, 1)
    patina = wheel(9, 9, BRONZE, JADE).mottled("#a0e8d0", 7)
    return Reactive(stand, rotors=[(patina, (0, 12, 0)), (wheel(4.8, 5, TEAL_ENAMEL, BRASS), (10, 19, 0))])


@relic()
def goldgear():
    stand = plinth(6, WINE) + rod([(0, 2, 2), (0, 13, 2)], 1.3, BRASS)
    jewels = gem(1, SAPPHIRE, 4).moved(0, 9, -1.3).around(6, "z")
    return Reactive(stand + sparkle(3, -9, 21, -2, WHITE), rotors=[(wheel(10.5, 12, GOLD, RUBY) + jewels, (0, 13, 0))])


@relic(yaw=28)
def endlessaxle():
    """A wheel that its own swinging weights keep turning."""
    arm = rod([(0, 0), (0, 6.5), (3, 9.4)], 0.5, STEEL, 1, 4) + ball(1.55, ORANGE, 3, 9.4)
    frame = rod([(-6, 1), (0, 14), (6, 1)], 0.9, NAVY, 1).moved(z=2.6).mirrored("z")
    axle = disc(1.7, 8, BRASS, y=13.4) + block((16, 2, 8), NAVY, y=1)
    return Reactive(frame + axle, rotors=[(ring(6.5, 0.9, BRASS) + arm.around(7, "z"), (0, 13.4, 0))])


@relic()
def watch():
    case = disc(8, 3.4, SILVER) + dot(6.6, PAPER, z=-1.75) + ring(7.2, 0.7, PEWTER, z=-1.6)
    hours = decal(oblong(0.5, 1.3, 0, 5.4), SOOT, -1.8).around(12, "z")
    crack = stroke([(-4.6, 4.8), (-2.8, 1.6), (-3.6, 0), (-1.4, -2.6), (-2, -6.3)], 0.5, BLUE, -1.85)
    crack += stroke([(-1.4, -2.6), (1.4, -3), (3.6, -5.4)], 0.4, BLUE, -1.87)
    bow = rod([(0, 7.5), (0, 10)], 1.3, BRASS) + ring(2.2, 0.6, BRASS, y=11.6)
    fob = chain([(2, 12), (8, 10), (11, 3), (10.5, -5)], 3.4, BRASS)
    hand = decal([(-0.6, -1.4), (0.6, -1.4), (0, 5.4)], RED).turned(z=-20) + dot(0.9, RED, z=-0.03)
    body = case + hours + crack + bow + fob + stroke([(0, 0), (3.6, -0.6)], 0.9, SOOT, -1.9)
    return Reactive(body, rotors=[(hand, (0, 0, -2))])


@relic()
def hourglass():
    bulbs = pot([(4.4, 2), (5.2, 4.4), (4.6, 7), (3, 9.4), (0.8, 12), (3, 14.6), (4.6, 17), (5.2, 19.6), (4.4, 22)],
                ICE, 10)
    bulbs = bulbs.made_of(ORANGE, lambda centre, _: centre[1] < 7 or 12 < centre[1] < 17)
    caps = join(cylinder(8, 2.2, WALNUT, 8).moved(y=y) for y in (1.1, 22.9))
    post = pot([(0.6, 2), (1, 6), (0.5, 10), (1.1, 12), (0.5, 14), (1, 18), (0.6, 22)], BRASS, 5).moved(x=6.6)
    return (bulbs + caps + post.mirrored()).turned(z=-8)


@relic()
def scales():
    def pan(x, y):
        cords = rod([(-3.6, -9), (0, 0), (3.6, -9)], 0.3, PAPER, 1, 3)
        return (pot([(0, -11), (2.8, -10.4), (4.2, -8.8), (3.4, -9)], BRASS, 10) + cords).moved(x, y)

    post = pot([(5, 0), (4.6, 1.4), (1.2, 3), (0.8, 9), (1.5, 10), (0.8, 11), (0.8, 21), (0, 24)], BRASS, 8)
    yoke = rod([(-8.6, 17.4), (-4, 19), (0, 19), (4, 20.6), (8.6, 20.8)], [0.5, 1, 0.5], BRASS)
    loads = rock(2.5, RUBY).moved(-8.4, 10) + leaf(6, WHITE).placed((7, 11.4, 0), (0, 0, -40))
    return post + yoke + pan(-8.4, 17.4) + pan(8.4, 20.8) + loads + gem(1.5, SAPPHIRE).moved(0, 19.2, -1)


@relic(pitch=4)
def bell():
    body = pot([(0, 4), (7, 2), (8.4, 2), (8.2, 3.4), (6, 6), (5.2, 12), (3.6, 15), (0, 16)], BRASS)
    bow = (plate([(0, 0), (6, 3.4), (6.6, -1.6)], 2, RED) + ball(1.4, RED)).mirrored().moved(0, 15.6, -3)
    handle = pot([(1.4, 15.6), (0.9, 18), (2.1, 23), (0, 25)], WALNUT, 8)
    return (body + band(5.8, 0.5, COPPER, 6.8) + bow + handle + ball(2.1, IRON, 1.6, 0.8)).turned(z=-18)


@relic()
def chime():
    roof = pot([(8.6, 18.4), (9, 19.6), (4.4, 20.6), (1, 24)], TEAL_ENAMEL, 6).faceted() + ring(1.4, 0.45, BRASS, y=25)
    pipes = join(rod([(x, 19), (x, 16)], 0.2, PAPER, sides=3) + rod([(x, 16.5), (x, 16.5 - length)], 1, SILVER, sides=6)
                 for x, length in [(-6.4, 7), (-3.3, 10), (3.3, 12), (6.4, 8.5)])
    sail = rod([(0, 19), (0, 6)], 0.25, RED) + ball(1.55, RED, y=11) + leaf(8, ROSE).placed((0, 6.4, 0), (0, 0, 165))
    return roof + pipes + sail


@relic(pitch=24)
def dice():
    return bone_die(5, 3, 2).placed((-4.5, 5, -1), (0, 12, 0)) + bone_die(1, 4, 3).placed((5.5, 12, 2), (-12, -5, 28))


@relic(yaw=8, pitch=8)
def oracledie():
    """A die of twenty faces with an eye on the foremost, held in golden claws."""
    upper, lower = spatial(arc(5.46, 90, 450, 3)), spatial(arc(8.84, 270, 630, 3))
    front, shoulder = upper - (0, 0, 7.15), lower - (0, 0, 1.69)
    corners = np.vstack([front, shoulder, -front, -shoulder])
    sides = [face for face in combinations(range(12), 3)
             if all(np.linalg.norm(corners[a] - corners[b]) < 10 for a, b in combinations(face, 2))]
    faces = join(Mesh(corners, [face], VIOLET).outward().tinted(shade_of(i, 0.6)) for i, face in enumerate(sides))
    eye = decal(sized(ALMOND, 3.2), WHITE, -7.22) + dot(1.5, JADE, z=-7.28) + dot(0.7, SOOT, z=-7.34)
    claws = rod([(0, 1, 0), (5, 3, 0), (7.4, 7.4, 0)], [1.4, 1.1, 0], GOLD).turned(y=45).around(4)
    return (faces + eye).moved(y=12.4) + claws + plinth(5, GOLD) + sparkle(2.4, 8, 20, -2) + sparkle(1.6, -8, 19, -2)


@relic()
def mirror():
    frame = plate(star(10, 9.6, 8.4), 2, BRONZE) + ring(6.6, 0.6, JADE, z=-1)
    face = dot(6.4, ICE, z=-1.1).gradient("#d8a860")
    glints = stroke([(-4, -0.6), (1.2, 4.6)], 1.5, WHITE, -1.2) + stroke([(-2.6, -2.6), (3.4, 3.4)], 0.6, WHITE, -1.2)
    cradle = rod([(-9, 8), (-7.4, 4.4), (0, 3), (7.4, 4.4), (9, 8)], [0.5, 1.4, 0.5], WINE)
    return (frame + face + glints).moved(y=13) + cradle + plinth(5, WINE)
