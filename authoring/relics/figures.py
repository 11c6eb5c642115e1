"""Dolls, idols and other things that look back."""

import numpy as np

from library.modelling import arc, box, extrude, gem, join, symmetric, torus
from library.palette import BRICK, CLOTH, EMERALD, GOLD, STEEL, STONE, TEAL_ENAMEL
from library.relics import Reactive, relic

from .kit import (ALMOND, BLUE, GREEN, HEART, ICE, JADE, NAVY, ORANGE, PEWTER, RED, ROSE, SLATE, SOOT, SPIRIT, TAN,
                  VIOLET, WHITE, WINE, YELLOW, ball, band, block, decal, disc, dot, flame, leaf, oblong, plate, plinth,
                  pot, rod, sized, spike, stroke, toy_sword)


@relic()
def grudge():
    """A rag doll, stuck with a pin for each of its first tickets."""
    limbs = rod([(2, 11), (8.4, 9.6)], [1.8, 2.1], CLOTH) + rod([(2, 6), (4, 0.6, -1)], [2, 2.3], NAVY)
    body = ball((4.4, 5.4, 3), CLOTH, y=8.4) + limbs.mirrored() + plate(sized(HEART, 2.2, 0.6, 9), 1.2, WINE, -2.9, 0.3)
    cross = stroke([(-1.2, -1.2), (1.2, 1.2)], 0.6, SOOT).mirrored().moved(2.4, 0.6, -4.1)
    button = extrude(arc(1.7, steps=8), 0.8, VIOLET).moved(-2.4, 0.6, -3.9) + dot(0.6, SOOT, -2.4, 0.6, -4.36)
    mouth = stroke([(x, -2.4 + i % 2 * 0.7) for i, x in enumerate(np.linspace(-2.4, 2.4, 7))], 0.45, SOOT, -4)
    hair = join(spike((x, 4), (x * 2.4, 8), 0.9, SOOT) for x in (-1.2, 0, 1.2))
    head = (ball((6, 5.2, 4.2), CLOTH) + cross + button + mouth + hair).placed((0, 17.6, 0), (0, 0, 10))
    pins = [rod([start, end], 0.3, STEEL, sides=3) + ball(1.3, RED, *end)
            for start, end in [((3, 19, 0), (9, 24, -2)), ((1, 9, -2), (7, 14, -6)), ((-2, 7, -1), (-8, 5, -5))]]
    return Reactive(body + head + band(2.8, 0.8, VIOLET, 12.8), charges=pins)


@relic()
def headless():
    """A knight with his helmet under his arm, and a cold flame in its place."""
    torso = pot([(4.4, 7), (3.2, 10.4), (4.8, 15), (4, 17.4), (1.8, 18), (2.2, 19)], STEEL, 8).scaled(1, 1, 0.75)
    limbs = rod([(2, 8), (2.4, 2), (2.6, 2.4, -2.6)], 1.5, PEWTER, 1) + ball(2.5, PEWTER, 5, 16.6)
    limbs += rod([(5.4, 16), (7, 12), (7, 10, -3)], 1.2, PEWTER, 1)
    helmet = pot([(2.8, 0), (2.9, 3.6), (0, 6)], STEEL, 8) + box((4, 0.8, 1), SOOT, 0, (0, 3, -2.4))
    helmet += leaf(4.6, RED).placed((0, 5.4, 0), (0, 0, -35))
    cape = extrude([(-4.6, 17), (4.6, 17), (7.6, 3), (-7.6, 3)], 0.8, WINE).moved(z=3.2)
    arms = helmet.moved(7, 10.4, -3.6) + toy_sword(13).moved(-7.2, 11.6, -3.4)
    return plinth(7, STONE) + torso + limbs.mirrored() + cape + arms + flame(7.6, 0, 18.6, 0, SPIRIT)


@relic()
def hearth():
    """A stout clay god with an oven in his belly."""
    body = pot([(7.4, 0), (8.4, 4), (7.4, 9), (3.6, 13)], BRICK, 10).scaled(1, 1, 0.8)
    oven = plate([(-4, 0.4), (4, 0.4), *arc(4, 0, 180, 5, (0, 4.4))], 2, SOOT, -6) + flame(6.6, 0, 0.8, -7)
    eyes = stroke(arc(0.9, 20, 160, 3, (1.7, 16.2)), 0.45, SOOT, -4.05).mirrored()
    beard = plate(symmetric([(0, 9.4), (2.4, 12), (3.6, 15), (0, 14.6)]), 1.5, WHITE, -4.4)
    head = ball(4.3, TAN, y=16) + eyes + beard + ball(1, RED, 0, 15.3, -4.4)
    hat = pot([(4.4, 18.4), (3.2, 19.6), (3.4, 23.4)], RED, 8) + ball((3, 1, 0.6), GOLD, 6, 20.4).mirrored()
    return body + oven + head + hat + rod([(5, 11), (8.6, 8, -2), (6, 6.4, -5)], 1.6, BRICK).mirrored()


@relic()
def idol():
    """A squatting golden figure with a great square head."""
    head = block((11, 10, 8), GOLD, y=15) + block((2, 4.6, 2), GOLD, 0, 15, -4.2)
    features = gem(1.7, EMERALD, 4).moved(3, 16.4, -4.1) + disc(1.9, 2, GOLD, 6.6, 14)
    grin = decal(oblong(6.6, 1.8, 0, 11.8), SOOT, -4.06)
    grin += join(decal(oblong(1.2, 1.2, x, 11.9), WHITE, -4.12) for x in (-2.3, -0.8, 0.8, 2.3))
    plumes = join(leaf(7, JADE if turn % 50 else GOLD).moved(y=4).turned(z=turn) for turn in range(-50, 51, 25))
    limbs = block((3, 5.4, 4), GOLD, 3.4, 4.8, -2.6) + rod([(4, 9), (6, 6.6, -2), (3.4, 7.6, -4.6)], 1.1, GOLD, 1)
    body = block((8, 8, 6), GOLD, y=6).tinted(0.7) + block((14, 2.2, 11), SLATE, y=1.1)
    return head + grin + plumes.moved(y=15.4) + body + (features + limbs).mirrored()


@relic(yaw=8, pitch=18)
def patience():
    """A stone tortoise, so still that a seedling has come up on it."""
    shell = pot([(8.4, 2.4), (8.8, 3.6), (7.4, 4.2), (6.6, 8), (3.6, 10.6), (0, 11)], TEAL_ENAMEL, 8).faceted()
    scutes = gem(2.4, JADE, 6, 0.7).placed((0, 6.6, -6.4), (16, 0, 0)).around(8)
    legs = pot([(2.2, 0), (1.8, 3.6)], STONE, 6).moved(4.8, 0, 4.8).around(4) + spike((7, 3), (11.4, 2), 1.2, STONE)
    head = rod([(-6, 4), (-9.6, 6), (-10, 8.6)], 1.8, STONE) + ball((3.5, 2.8, 2.8), STONE, -11, 9.6)
    head += stroke(arc(0.9, 200, 340, 3, (-11.6, 10.6)), 0.4, SOOT, -2.8)
    sprout = rod([(0, 10), (0, 14)], 0.35, GREEN) + leaf(4.6).turned(z=55).mirrored().moved(y=13.6)
    return shell + scutes + legs + head + sprout


@relic(yaw=10)
def thirdeye():
    corners = arc(13, 90, 450, 3)
    frame = plate(corners, 2.6, GOLD, bevel=0.8) + decal(corners * 0.78, NAVY, -1.36)
    eye = plate(sized(ALMOND, 7.6), 2, WHITE, -1.6) + dot(3.2, VIOLET, z=-2.66) + dot(1.5, SOOT, z=-2.72)
    lashes = join(spike((0, 3.4, -2), (0, 7, -2), 0.7, GOLD).turned(z=turn) for turn in (-32, 0, 32))
    rays = join(spike((0, 8), (0, 13), 1, ORANGE).turned(z=turn) for turn in (40, 60, 80)).mirrored()
    return frame + eye + dot(0.7, WHITE, -1.2, 1.3, -2.78) + lashes + rays


@relic()
def star():
    """A star asleep on a cloud, inside its own orbit."""
    points = arc(1, 90, 450, 10) * np.tile([10, 5.2], 5)[:, None]
    face = stroke(arc(1, 200, 340, 3, (2, 1)), 0.5, SOOT, -2.06) + dot(0.8, ROSE, 3, -1.2, -2.06)
    body = plate(points, 4, YELLOW, bevel=1.2) + face.mirrored()
    body += stroke(arc(1, 210, 330, 3, (0, -1)), 0.45, SOOT, -2.06)
    orbit = torus(10.6, 0.5, BLUE, 18, 4).scaled(1, 1, 0.6).placed((0, -2, 0), (24, 0, 16)).scaled(1, 1, -1)
    cloud = join(ball(radius, ICE, x, -9.4) for radius, x in [(3, -5.6), (4, 0), (3, 5.6)])
    return body + orbit + cloud
