"""The seaside planet: an island under the house at its pole, with palms, rocks and a lighthouse, in a shallow sea."""

import numpy as np

from library.modelling import (SHADOWLESS, Material, Node, bounds_collider, box_collider, cone, join, lathe, model,
                               noise_field, ramp, sphere, spline, tube, unit)
from library.palette import OAK, PAPER, RED_ENAMEL, STONE

RADIUS = 24
SEA_LEVEL = RADIUS - 0.5
SEA_DEPTH = 0.6

GROUND = Material("Ground", "#ffffff", roughness=1.0, shader="Quorvane/MessengerPlanet/Terrain")
WATER = Material("Water", "#ffffff", roughness=0.5, shader="Quorvane/MessengerPlanet/Sea")
LEAF = Material("Palm leaf", "#63b552")
BEACON = Material("Beacon", "#ffe08a", glow=1.5)


def height(points):
    """The ground's distance from the centre in the direction of each point. It is level under the house."""
    way = unit(points)
    from_house = np.arccos(way[:, 1].clip(-1, 1)) * RADIUS
    home = ramp(from_house + 2 * noise_field(way * RADIUS, 6)[:, 0], 15, 5)
    abroad = ramp(noise_field(way * RADIUS, 11, 3)[:, 0], 0.05, 0.6) * ramp(from_house, 14, 20)
    wild = SEA_LEVEL - SEA_DEPTH + 1.2 * home + 1.8 * abroad
    level = (RADIUS - 0.06) / way[:, 1].clip(0.9, 1)
    return wild + (level - wild) * ramp(from_house, 8, 4.2)


def globe(material):
    """A ball of radius one, with its rings closest together round the house."""
    angles = np.concatenate([np.linspace(np.pi, 0.75, 24, endpoint=False), np.linspace(0.75, 0, 30)])
    return lathe([(round(np.sin(angle), 6), np.cos(angle)) for angle in angles], material, sides=72).smooth()


def land():
    mesh = globe(GROUND).warped(lambda points: points * height(points)[:, None])
    mesh = mesh.painted("#f4dfa6", lambda points, _: ramp(height(points) - SEA_LEVEL, 0.5, 0.38))
    return mesh.painted("#8cc063", lambda points, _: ramp(height(points) - SEA_LEVEL, 0.38, 0.5))


def sea():
    mesh = globe(WATER).scaled(SEA_LEVEL)
    return mesh.painted(0.0, lambda points, _: 1 - ((SEA_LEVEL - height(points)) / SEA_DEPTH).clip(0, 1))


def ground_at(x, z):
    way = unit(np.array([[x, RADIUS, z]], float))
    return way[0] * (height(way)[0] - 0.08)


def palm():
    trunk = tube(spline([(0, 0, 0), (0.1, 1.3, 0), (0.4, 2.6, 0), (0.8, 3.6, 0)]), (0.19, 0.12, 0.1), OAK)
    frond = sphere((1.05, 0.04, 0.27), LEAF, 8, 6).moved(x=1).gradient(0.55, axis="x")
    frond = frond.warped(lambda points: points + np.outer(points[:, 0] * (0.6 - 0.48 * points[:, 0]), (0, 1, 0)))
    crown = frond.around(7) + frond.placed(turn=(0, 25, 28), scale=0.7).around(5)
    return trunk.gradient(0.55) + (crown + sphere(0.13, OAK, 6, 4).moved(0.16, -0.12).around(3)).moved(0.8, 3.6)


def lighthouse():
    bands = [lathe([(1 - 0.08 * i, i), (0.92 - 0.08 * i, i + 1)], (RED_ENAMEL, PAPER)[i % 2]) for i in range(-1, 5)]
    gallery = lathe([(0.6, 4.8), (0.95, 5), (0.95, 5.15)], STONE)
    return join(bands) + gallery + lathe([(0.45, 5.1), (0.45, 5.8)], BEACON) + cone(0.8, 0.7, RED_ENAMEL).moved(y=5.8)


@model("Zerur/Seaside/Planet")
def planet():
    root = Node("Planet", children=[Node("Land", land()), Node("Sea", sea(), components=[SHADOWLESS])])
    for i, (x, z) in enumerate([(-4.6, 6.2), (4.4, 4.2), (-5.6, 0.5), (6.3, 1), (-3.4, -5), (1.5, -6), (1.4, 7.2)]):
        root.add("Palm", palm(), ground_at(x, z), (0, i * 137, 0), 0.85 + 0.12 * (i % 3),
                 [box_collider((0.35, 3, 0.35), (0, 1.5, 0))])
    for i, (x, z) in enumerate([(-6, 9), (-7, 8.2), (7.5, 7), (8.6, 6.4), (-9, -3), (9, -5), (0.8, 13), (-5, -9)]):
        rock = sphere((0.8, 0.6, 0.65), STONE, 7, 5).uneven(0.15, 0.6, i).faceted().gradient(0.5)
        root.add("Rock", rock, ground_at(x, z), (0, i * 70, 0), 1.2 - 0.5 * (i % 2), [bounds_collider(rock)])
    for x, z in [(-3.1, 3.4), (1.2, 4.3), (2.1, 4.1), (3.1, 2), (-3.2, -1)]:
        root.add("Bush", sphere((0.55, 0.6, 0.5), LEAF).uneven(0.1, 0.3).gradient(0.35), ground_at(x, z))
    root.add("Lighthouse", lighthouse(), ground_at(-7.5, -4), components=[box_collider((1.7, 6, 1.7), (0, 3, 0))])
    return root
