"""The dragon's side of the room: the barred window with its counter, the dark beyond, the bell and the hatch.

The window's pieces are modelled in the dragon's frame, whose origin is on the floor in the middle of the wall.
"""

import random

import numpy as np

from library.modelling import (SHADOWLESS, Node, arc, bounds_collider, box, box_collider, brick, cone, cylinder,
                               extrude, join, lathe, loft, model, spatial, spline, sphere, symmetric, tube)
from library.palette import BONE, BRASS, GOLD, IRON, LEATHER, RED_ENAMEL, WALNUT
from .stuff import (DARK_OAK, INK, INKED, METAL, RED_CLOTH, boarding, finished, paint, patch, rectangle,
                    relief, strap, stroke, strut, timber)

LEFT, RIGHT, SILL, HEAD = -0.8, 0.95, 1.115, 2.45
MIDDLE = (LEFT + RIGHT) / 2
BAR_PLANE = -0.16
BAR_FOOT = 1.39
DRESSED_STONE = paint("#c2bba0")


def surround():
    """Quoins, a lintel with a horned keystone, and the sill through the wall."""
    heights = np.linspace(SILL, HEAD, 5)
    quoins = join(brick((width, heights[1] - SILL, 0.42), DRESSED_STONE,
                        (edge + side * (width / 2 - 0.01), (low + high) / 2, -0.04), round(low * 10) + side)
                  for edge, side in ((LEFT, -1), (RIGHT, 1))
                  for low, high, width in zip(heights, heights[1:], (0.26, 0.17, 0.26, 0.17)))
    lintel = join(brick((0.58, 0.25, 0.46), DRESSED_STONE, (MIDDLE + x, HEAD + 0.115, -0.05), i)
                  for i, x in enumerate((-0.87, -0.29, 0.29, 0.87)))
    sill = box((RIGHT - LEFT, 0.1, 0.42), DRESSED_STONE, 0.015, (MIDDLE, SILL - 0.052, 0.02)).tinted(0.5)
    gouges = join(stroke((LEFT - 0.2 + 0.05 * i, 2.07), (LEFT - 0.13 + 0.05 * i, 1.81), 0.018, paint("#3a3a30"), -0.264)
                  for i in range(3))
    stones = (quoins + lintel + sill).gradient(1.0, (0.05, 0.08, 0.09), "z", (-0.25, 0.2))
    return stones + gouges + dragon_mask().moved(MIDDLE, HEAD + 0.12, -0.28)


def dragon_mask():
    """The landlord's likeness, with his wings spread along the lintel."""
    hide, web = paint("#b5402f"), paint("#7a2622")
    face = symmetric([(0, 0.19), (0.035, 0.12), (0.1, 0.13), (0.125, 0.05), (0.18, 0.0), (0.115, -0.02), (0.14, -0.08),
                      (0.075, -0.07), (0.065, -0.15), (0, -0.18)])
    snout = relief(symmetric([(0.02, 0.08), (0.042, -0.06), (0.062, -0.13), (0, -0.165)]), 0.05, hide, 0.018)
    horn = tube(spline([(0.07, 0.1, -0.04), (0.1, 0.19, -0.09), (0.17, 0.27, -0.1), (0.19, 0.36, -0.1)], 2),
                [0.032, 0.022, 0], BONE, 5).gradient(0.5)
    eye = patch([(0.035, 0.015), (0.085, 0.015), (0.108, 0.07)], paint("#ffd94a"), -0.072)
    eye += stroke((0.074, 0.016), (0.074, 0.046), 0.012, paint(INK), -0.074)
    nostril = stroke((0.014, -0.132), (0.034, -0.108), 0.014, paint(INK), -0.112)
    fangs = join(cone(0.012, length, BONE, 4).turned(z=180).moved(x, y, -0.05)
                 for x, y, length in ((0.05, -0.145, 0.075), (0.02, -0.165, 0.035)))
    wrist, tips = (0.3, 0.15), [(0.66, 0.06), (0.5, -0.07), (0.3, -0.1)]
    wing = relief([(0.1, 0.03), wrist, (0.5, 0.135), tips[0], (0.53, 0.02), tips[1], (0.39, -0.03), tips[2],
                   (0.21, -0.05), (0.1, -0.07)], 0.015, web, 0.006)
    wing += join(tube([wrist, tip], [0.014, 0.005], BRASS, 4) for tip in [(0.1, 0.03), *tips]).moved(z=-0.016)
    halves = (horn + eye + nostril + fangs + wing).mirrored()
    return relief(face, 0.07, hide, 0.018) + snout.moved(z=-0.06) + halves


def twisted_bar():
    """Cut finely enough to bend when a blade tears it outward."""
    heights = np.linspace(BAR_FOOT, HEAD + 0.02, 19)
    twists = np.interp(heights, (1.55, 2.1), (0, 270))
    rings = [[(x, y, z) for x, z in arc(0.022, twist, twist + 360, 4)] for y, twist in zip(heights, twists)]
    return loft(rings, IRON, caps=False).smooth(50).gradient(1.0, 0.55)


def bars():
    """Every piece is its own object, in metres at unit scale, under the name by which the gate finds it."""

    def piece(name, mesh, at):
        return Node(name, finished(mesh).made_of(METAL), at, components=[bounds_collider(mesh)])

    span = RIGHT - LEFT + 0.04
    places = MIDDLE + np.linspace(-0.68, 0.68, 6)
    cuts = np.linspace(-span / 2, span / 2, 9)[1:-1]
    collar = lathe([(0.022, -0.045), (0.04, -0.03), (0.04, 0.03), (0.022, 0.045)], BRASS, 4, caps=False).tinted(0.7)
    lip = box((span, 0.05, 0.06), IRON, 0).sliced("x", cuts)
    crossbar = box((span, 0.04, 0.04), IRON, 0).sliced("x", cuts).tinted(0.7)
    nodes = [piece("Square-section iron bar", join(twisted_bar().moved(x=x) for x in half), (0, 0, BAR_PLANE))
             for half in (places[:3], places[3:])]
    nodes += [piece("Pass-through lip", lip, (MIDDLE, BAR_FOOT, BAR_PLANE)),
              piece("Security crossbar", crossbar, (MIDDLE, 2.27, BAR_PLANE))]
    collars = join(collar.moved(x, y, 0) for x in places for y in (BAR_FOOT + 0.06, 2.27))
    return nodes + [piece("Bar collar", collars, (0, 0, BAR_PLANE))]


@model("Zerur/Workshop/Window")
def window():
    return Node("Window", finished(surround()), children=bars())


@model("Zerur/Workshop/TributeCounter")
def counter():
    """The rest on which tribute is laid. It runs on to the right to carry the bell."""
    top = boarding((2.36, 0.09, 0.63), 3, "z", (0.29, SILL - 0.049, -0.5))
    legs = join(timber((0.13, SILL - 0.09, 0.13), (x, (SILL - 0.09) / 2, -0.7), DARK_OAK) for x in (-0.76, 1.34))
    braces = strut((-0.74, 0.62), (-0.38, 0.96), 0.08, -0.7) + strut((1.32, 0.62), (0.96, 0.96), 0.08, -0.7)
    rail = timber((2.2, 0.11, 0.06), (0.29, SILL - 0.15, -0.72), DARK_OAK)
    shelf = boarding((2.2, 0.05, 0.54), 2, "z", (0.29, 0.2, -0.48), DARK_OAK).tinted(0.6)
    irons = join(strap((0.16, 0.085, 0.01), (x, SILL - 0.05, -0.82)) for x in (-0.8, 1.38))
    mesh = (top + legs + braces + rail + shelf + irons + runner()).grounded(0.5)
    return Node("Tribute counter", finished(mesh), components=[
        box_collider((2.36, SILL, 0.66), (0.29, SILL / 2, -0.49)),
        box_collider((RIGHT - LEFT, HEAD - SILL, 0.01), (MIDDLE, (HEAD + SILL) / 2, -0.195))])


def runner():
    """The red cloth that marks where swords go. It hangs over the front in points."""
    gold = paint("#e0ac4c")
    laid = patch(rectangle(1.4, 0.62), gold, 0.002) + patch(rectangle(1.33, 0.62), RED_CLOTH)
    tab = np.array([(-0.14, 0), (0.14, 0), (0.14, -0.17), (0, -0.26), (-0.14, -0.17)])
    pennant = extrude(tab, 0.006, gold) + patch(tab * (0.8, 0.87), RED_CLOTH, -0.005).gradient(0.6, 0.9)
    pennant += patch(arc(0.035, steps=4, centre=(0, -0.12)), gold, -0.007)
    hanging = join(pennant.moved(x, 0, -0.31) for x in np.linspace(-0.56, 0.56, 5))
    return (laid.turned(x=90) + hanging).moved(0.22, SILL - 0.001, -0.51)


@model("Zerur/Workshop/Lair")
def lair():
    """Dim rocks and a glint of the hoard, well behind the space in which the dragon moves."""
    chance = random.Random(6)
    rock = paint("#1d3338")
    spikes = []
    for i, x in enumerate(np.linspace(-6.5, 6.5, 15)):
        z, radius = chance.uniform(4.4, 6.2), chance.uniform(0.35, 0.6)
        spike = lathe([(radius * 1.5, 0), (radius * 0.7, 0.45), (radius * 0.45, 0.75), (0, 1)], rock, 5, caps=False)
        spike = spike.faceted().gradient(0.03, 1.0).tinted(1.6 - z / 5)
        spikes += [spike.scaled(1, chance.uniform(1.6, 2.8), 1).uneven(0.1, 0.6, i).moved(x, 0, z),
                   spike.scaled(1, -chance.uniform(1.6, 2.9), 1).uneven(0.1, 0.6, i).moved(x + 0.45, 5.8, z)]
    mound = lathe([(1.7, 0), (1.0, 0.9), (0.45, 1.4), (0, 1.55)], paint("#4d3a14"), 9, caps=False).gradient(0.02)
    coin = patch(arc(0.045, steps=5), paint("#b98d33"))
    coins = join(coin.placed((np.sin(a) * r, 1.68 - r * 0.72, -np.cos(a) * r - 0.05), (40, -np.degrees(a), 0))
                 .tinted(chance.uniform(0.15, 0.8))
                 for a, r in ((chance.uniform(-1.5, 1.5), chance.uniform(0.2, 1.0)) for _ in range(36)))
    hoard = join((mound + coins).placed((x, 0, z), scale=size) for x, z, size in ((-2.2, 4.2, 1), (1.9, 4.4, 1.1)))
    return Node("Lair", finished(join(spikes) + hoard, INKED), components=[SHADOWLESS])


@model("Zerur/Workshop/Bell")
def bell():
    """A counter bell, whose plunger is the child "Bell button"."""
    plinth = lathe([(0.15, -0.035), (0.15, -0.012), (0.135, 0.004), (0.07, 0.004), (0.06, 0.03)], WALNUT, 14)
    dome = lathe([(0.128, 0.02), (0.133, 0.034), (0.12, 0.044), *arc(0.116, 16, 82, 4, (0, 0.034)), (0.016, 0.165)],
                 GOLD, 14).smooth(55).gradient(0.55)
    plunger = cylinder(0.009, 0.06, IRON, 6, 0) + sphere((0.038, 0.022, 0.038), RED_ENAMEL, 10, 4).moved(y=0.04)
    root = Node("Bell", finished(plinth + dome), components=[box_collider((0.34, 0.32, 0.34), (0, 0.12, 0))])
    root.add("Bell button", finished(plunger).made_of(METAL), (0, 0.18, 0))
    return root


@model("Zerur/Workshop/Hatch")
def hatch():
    """The slot through which the day's swords come, centred on the face of the wall."""
    width, height = 1.45, 0.355
    frame = timber((width + 0.3, 0.12, 0.16), (0, height / 2 + 0.05, -0.03), DARK_OAK)
    frame += timber((0.11, height, 0.14), (width / 2 + 0.04, 0, -0.025), DARK_OAK).mirrored()
    chute = boarding((width + 0.2, 0.05, 0.34), 2, "z").turned(x=-12).moved(0, -height / 2 - 0.03, -0.11)
    corbel = extrude([(0, 0), (0.24, -0.05), (0.08, -0.14), (0, -0.28)], 0.07, DARK_OAK).turned(y=90).tinted(0.6)
    throat = loft([spatial(rectangle(width, height)) + (0, 0, z) for z in (0, 0.75)], paint("#2a2620"))
    throat = throat.without(lambda centre, _: centre[2] < 0.01).flipped().gradient(1.0, 0.0, "z")
    flap = extrude([(-0.085, 0), (0.085, 0), (0.085, -0.17), (0, -0.21), (-0.085, -0.17)], 0.008, LEATHER)
    flaps = join(flap.gradient(0.9, 0.35).tinted(1 - i * 3 % 4 * 0.1).placed((x, height / 2, -0.03), (i * 7 % 12, 0, 0))
                 for i, x in enumerate(np.linspace(-0.63, 0.63, 8)))
    irons = strap((0.3, 0.06, 0.01), (width / 2 - 0.03, height / 2 + 0.05, -0.114), 3).mirrored()
    mesh = frame + chute + corbel.moved(0.58, -height / 2 - 0.04, -0.02).mirrored() + throat + flaps + irons
    return Node("Hatch", finished(mesh), components=[box_collider((width + 0.2, 0.1, 0.28), (0, -0.22, -0.14))])
