"""Cups, bottles, boxes and lights."""

import numpy as np

from library.modelling import arc, extrude, gem, join, shade_of, torus
from library.palette import BONE, BRASS, COPPER, GOLD, IRON, OAK, RUBY, SAPPHIRE, STEEL, TEAL_ENAMEL, WALNUT
from library.relics import relic

from .kit import (BLUE, BRONZE, CROWN, FIRE, GREEN, ICE, JADE, ORANGE, PEWTER, SHIELD, SLATE, SOOT, SPIRIT, TAN, VIOLET,
                  WHITE, WINE, YELLOW, ball, band, block, crystal, decal, disc, dot, flame, leaf, oblong, plate, plinth,
                  pot, ribbons, rod, sized, skull, smoke, sparkle, spike, stroke, tassel, toy_sword)


def small_coin(x, y, z, tilt=0):
    return (extrude(arc(2.3, steps=8), 0.8, GOLD) + dot(1.3, ORANGE, z=-0.46)).placed((x, y, z), (15, tilt, 0))


@relic(pitch=18)
def cup():
    """A tankard with a head of foam."""
    body = pot([(7, 0), (7, 1.6), (6.2, 2.2), (5.4, 15), (6, 16)], PEWTER) + band(6, 0.5, STEEL, 5)
    body += band(5.6, 0.5, STEEL, 13)
    handle = rod([(5, 13), (10, 13.6), (11, 8), (6, 3.6)], 1.2, PEWTER)
    foam = ball(3.1, WHITE, 3, 16.6).around(5) + ball((1.5, 3.4, 1.3), WHITE, -2.6, 13.6, -5)
    return body + handle + foam + plate(sized(SHIELD, 2.6, 0, 9), 1.2, BLUE, -5.8)


@relic(pitch=18)
def kingcup():
    body = pot([(6, 0), (5.6, 1.2), (1.4, 3), (1, 6), (2.4, 7.4), (1, 9), (5, 11.6), (7, 16), (7.4, 20), (6.4, 20)],
               GOLD)
    wine = pot([(6.5, 20.05), (0, 20.1)], WINE)
    stones = join(gem(1.6, stone).moved(0, 16.6, -7).turned(y=turn)
                  for turn, stone in [(-42, SAPPHIRE), (0, RUBY), (42, SAPPHIRE)])
    handles = rod([(7, 18), (10.6, 18.6), (10, 14), (4.6, 11.4)], 0.7, GOLD).mirrored()
    return body + wine + stones + handles + spike((0, 19.6, 7), (0, 23.4, 7.8), 1.4, GOLD).around(8)


@relic()
def holy():
    flask = pot([(3, 0), (6.6, 3), (7.4, 7), (5.6, 11), (2, 13.6), (1.8, 17), (2.8, 17.6)], ICE)
    flask = flask.made_of(BLUE, lambda centre, _: centre[1] < 7)
    stopper = pot([(1.5, 17), (2, 20), (0, 21)], GOLD, 8) + band(2, 0.6, GOLD, 14.4)
    halo = torus(4, 0.55, YELLOW, 12, 4).placed((0, 23.4, 0), (-18, 0, 10))
    wings = join(leaf(8 - i * 1.4, WHITE).placed((5, 10 - i, 1), (0, 0, -35 - 28 * i)) for i in range(3)).mirrored()
    return flask + stopper + halo + wings + sparkle(3.6, 0, 7, -7.4, WHITE)


@relic()
def redglass():
    bottle = pot([(3.6, 0), (2.6, 1.6), (6.6, 8), (5.6, 12), (1.7, 15), (1.5, 20), (2.8, 21)], RUBY, 6).faceted()
    stopper = crystal(2.2, 6, ORANGE).moved(y=20.6) + band(1.8, 0.7, GOLD, 16) + plinth(4.2, GOLD).scaled(1, 0.6, 1)
    glint = stroke([(-1.8, 8.4), (-1.5, 11.4)], 0.9, WHITE, -5.8)
    return (bottle + stopper + glint + rod([(1.6, 16), (5, 17), (7.6, 14)], 0.35, GOLD)
            + tassel(7, YELLOW).moved(7.8, 14))


@relic(yaw=10)
def still():
    boiler = pot([(3, 5), (6, 7.4), (6, 11), (2.2, 14), (2, 16), (3.8, 18), (2.6, 21), (0, 22)], COPPER, 10)
    legs = rod([(4, 7, 0), (5.6, 0, 0)], 0.7, IRON).around(3) + flame(6, 0, 0, -2.4)
    coil = [(10.6 + 2.2 * np.cos(i * 1.1), 18 - i * 0.5, 2.2 * np.sin(i * 1.1)) for i in range(2, 17)]
    pipe = rod([(1, 20.6, 0), (5, 22, 0), (8.6, 20, 1), *coil, (11, 8, 0)], 0.6, BRASS, 1, 4)
    flask = pot([(3.4, 0), (3.8, 1.4), (2.4, 4), (1.1, 6), (1.4, 8)], ICE, 8).made_of(GREEN, lambda at, _: at[1] < 4)
    return boiler + legs + pipe + flask.moved(x=11) + band(6, 0.6, BRASS, 9.2)


@relic()
def incense():
    bowl = pot([(3, 3), (7, 5), (7.6, 8), (6, 10.4), (7.2, 11.4)], BRONZE, 10) + band(7.5, 0.6, JADE, 7.6)
    lid = pot([(6.4, 11.4), (4.6, 14), (1.2, 15.2), (1.8, 16.6), (0, 17.6)], TEAL_ENAMEL, 10)
    legs = rod([(0, 5, 4.4), (0, 2.4, 6), (0, 0, 5.6)], [1.7, 0.8, 1.2], BRONZE, 1).around(3)
    ears = rod([(6.6, 8), (9.6, 10), (10, 14), (11.6, 14.4)], 0.9, BRONZE, 1).mirrored()
    vents = ball(0.8, FIRE, 0, 12.8, -5.2).turned(y=30).mirrored() + ball(0.8, FIRE, 0, 12.8, -5.2)
    return bowl + lid + legs + ears + vents + smoke(10).moved(y=17)


@relic()
def royalchange():
    """A china jar with a crown on it, too full to shut."""
    jar = pot([(5, 0), (5, 1.4), (8, 6), (8.2, 11), (5, 15), (6, 17), (4.6, 17)], WHITE)
    bands = band(5.4, 0.8, BLUE, 1.6) + band(5.2, 0.8, BLUE, 15) + band(7.9, 0.45, BLUE, 5.4)
    coins = small_coin(-2.4, 18, -2, 20) + small_coin(2, 18.4, -1.4, -15) + small_coin(0, 20.4, 1)
    coins += small_coin(8, 2.3, -5)
    return jar + bands + coins + plate(sized(CROWN, 3.6, 0, 9), 1.5, BLUE, -8) + ball((4.6, 1.4, 4.6), GOLD, y=17)


@relic()
def collector():
    bag = pot([(4, 0), (8, 2), (8.6, 7), (6, 12), (2.4, 15), (4, 17.4), (5.6, 20), (1, 18)], GREEN, 10).uneven(0.7, 4)
    cord = band(2.9, 0.8, GOLD, 15) + rod([(0, 15, -3), (4, 14, -4.6), (6.4, 11.6, -5.4)], 0.45, GOLD)
    coins = small_coin(-7.4, 2.3, -6, 20) + small_coin(0, 20.4, 0)
    badge = disc(3.4, 1.6, GOLD, 0, 7, -8.2) + decal(oblong(2, 2, 0, 7), SOOT, -9.06)
    return bag.tinted(0.7) + cord + coins + badge + tassel(5).moved(6.6, 11.8, -6)


@relic(yaw=28, pitch=20)
def supply():
    boards = join(block((17, 3.9, 12), OAK, y=2 + 4 * i).tinted(shade_of(i)) for i in range(3))
    posts = block((2.4, 12.6, 13), WALNUT, 7.8, 6.2).mirrored()
    batten = block((17, 2.2, 1), TAN).placed((0, 6, -6.2), (0, 0, 30))
    swords = join(toy_sword(17).placed((x, y, 0), (0, 0, 180 - x * 3)) for x, y in [(-5.5, 17), (0, 20), (5.6, 17.6)])
    return boards + posts + batten + swords + ball((7, 1.6, 4.9), YELLOW, y=12).uneven(0.8, 2)


@relic(yaw=24)
def ossuary():
    chest = block((18, 10, 11), SLATE, y=6) + block((3, 2, 12), BONE, 7, 1).mirrored()
    lid = plate([(-10, 11), (10, 11), (6, 16), (-6, 16)], 12.4, VIOLET, bevel=0.7).tinted(0.6)
    knuckles = ball(1.15, BONE, 5.4, 0.8).mirrored("y").mirrored()
    bone = (rod([(-5.4, 0), (5.4, 0)], 0.8, BONE) + knuckles).turned(z=26)
    return chest + lid + bone.mirrored().moved(0, 6, -5.8) + skull(4.6).moved(0, 20.4, -1)


@relic()
def everwick():
    """An oil lamp that never goes out."""
    body = pot([(4, 0), (1.8, 2), (5.6, 4), (6.4, 6.4), (3.4, 8.6), (3, 9.6), (0.7, 10.6), (1.2, 11.8), (0, 12.6)],
               BRASS)
    spout = rod([(-4, 5.4), (-8.4, 6.4), (-10.6, 9.6)], [2.6, 1.4, 1.1], BRASS, sides=6)
    handle = rod([(5, 7), (9, 10), (11, 7), (5.4, 4.4)], 0.75, BRASS)
    return body + spout + handle + band(6.3, 0.5, WINE, 6.2) + flame(14, -10.4, 9.6) + gem(1.5, RUBY).moved(0, 6, -6.4)


@relic()
def mourning():
    """Three guttering candles, with a black ribbon."""

    def candle(x, y):
        stick = pot([(1, -1), (2.6, 0), (1.3, 0.2)], PEWTER, 6) + pot([(1.4, 0), (1.3, 5.4)], WHITE, 6)
        return (stick + ball((0.7, 1.5, 0.7), WHITE, 0.9, 4, -1) + flame(5.4, 0, 5.4, 0, SPIRIT)).moved(x, y)

    stem = pot([(5, 0), (4.2, 1.4), (1, 3), (1.7, 5), (0.8, 7), (0.9, 14)], PEWTER, 8)
    arms = rod([(0, 9), (4, 7), (7, 8), (7.4, 11)], 0.7, PEWTER).mirrored()
    bow = extrude([(0, 0), (4, 2), (4, -1.6)], 1, SOOT).mirrored() + ribbons(6, SOOT) + ball(1, VIOLET)
    return stem + arms + candle(0, 14.6) + candle(7.4, 11).mirrored() + bow.moved(0, 8, -2)


@relic()
def wax():
    """A piece of honeycomb and its bee."""
    hexagon = arc(4, 30, 390, 6)
    cell = plate(hexagon, 4, YELLOW, bevel=0.3)
    places = [(-3.4, 4), (3.4, 4), (-6.8, 9.9), (0, 9.9), (6.8, 9.9), (-3.4, 15.8)]
    comb = join((cell + decal(hexagon * 0.7, BRONZE if i % 3 == 2 else ORANGE, -2.06)).moved(x, y)
                for i, (x, y) in enumerate(places))
    body = ball((2.5, 3.8, 2.5), GOLD).made_of(SOOT, lambda at, _: abs(at[1]) < 1 or at[1] < -3).turned(z=90)
    wings = join(leaf(5, ICE, 0.35).placed((0, 1.6, turn / 40), (0, 0, turn)) for turn in (-40, 5))
    bee = body + wings + ball(1.9, SOOT, -4, 0.4) + dot(0.6, WHITE, -4.3, 0.8, -1.9)
    return comb + bee.placed((7, 18.6, -1), (0, 0, 15))
