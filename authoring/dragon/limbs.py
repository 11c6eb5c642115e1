"""The dragon's claw and the barb of its tail, and the rubble that the tail leaves.

The claw reaches along -z from an origin at floor level. Its fingers dip where they pass under the bars.
"""

import numpy as np

from library.modelling import Node, box, box_collider, extrude, join, model, symmetric
from library.palette import STONE
from workshop.stuff import finished, timber
from .hide import HORN, horn, limb

WRIST = np.array([0.25, 1.62, 1.45])
GRIP_X = 0.2
UNIT_CUBE = box_collider((1, 1, 1))


def fading(mesh):
    """Darkened toward the lair."""
    return mesh.gradient(1.0, 0.02, "z", (0.7, 2.6))


def finger(number, aside):
    """From the knuckle down under the bars, then up into a talon that hooks over the swords."""
    short = abs(aside) * 0.1
    knuckle = np.array([GRIP_X + aside * 0.3, 1.6, 0.86])
    joint = np.array([GRIP_X + aside * 0.34, 1.26, 0.14])
    last = np.array([GRIP_X + aside * 0.36, 1.37, -0.14 + short])
    bone = limb([knuckle + (0, 0, 0.15), knuckle + (0, -0.06, -0.22), joint + (0, 0.03, 0.2), joint - (0, 0, 0.04)],
                (0.17, 0.15, 0.105, 0.095), 9, 5)
    spur = horn([knuckle + (0, 0.08, -0.1), knuckle + (0, 0.25, -0.08), knuckle + (aside * 0.04, 0.4, 0.08)], 0.07)
    tip = limb([joint + (0, 0, 0.03), (joint + last) / 2, last], (0.095, 0.105, 0.1), 3, 5)
    talon = horn([last + (0, -0.02, 0.04), last + (0, 0.02, -0.14), last + (-aside * 0.01, -0.07, -0.29),
                  last + (-aside * 0.03, -0.26, -0.35)], 0.088)
    node = Node(f"Finger {number}", fading(bone + spur).moved(*-knuckle), knuckle - WRIST)
    node.add(f"Tip {number}", (tip + talon).moved(*-joint), joint - knuckle)
    return node


@model("Zerur/Dragon/Claw")
def claw():
    back = limb([(0, 0.05, 0.2), (0, 0.04, -0.2), (0, 0.02, -0.62)], (0.3, 0.33, 0.25), 6, 11).scaled(2.1, 1, 1)
    arm = limb([(0.5, 0.9, 2), (0.2, 0.4, 1), (0, 0.08, 0)], (0.72, 0.6, 0.42), 9, 11)
    crest = join(horn([(x, y, z), (x, y + 0.22, z + 0.02), (x, y + 0.42, z + 0.25)], 0.1)
                 for x, y, z in ((0, 0.32, -0.25), (0.03, 0.52, 0.15), (0.1, 0.72, 0.55)))
    thumb = limb([(0.5, 0, -0.1), (0.85, -0.05, -0.45), (0.88, -0.2, -0.8)], (0.2, 0.15, 0.11), 6, 5)
    thumb += horn([(0.88, -0.18, -0.76), (0.84, -0.26, -0.95), (0.7, -0.44, -1.02)], 0.09)

    def at_wrist(mesh):
        return fading(mesh.moved(*WRIST))

    fingers = [finger(number, aside) for number, aside in enumerate((-1.5, -0.5, 0.5, 1.5))]
    wrist = Node("Wrist", at_wrist(back + thumb).moved(*-WRIST), WRIST, children=fingers)
    hand = {"type": "RodedDragonHand", "wrist": "Wrist", "fingers": [node.name for node in fingers],
            "tips": [node.children[0].name for node in fingers]}
    return Node("Claw", at_wrist(arm + crest), components=[hand], children=[wrist])


@model("Zerur/Dragon/TailBarb")
def tail_barb():
    """It stands upright and points along z."""
    outline = symmetric([(0, 1.1), (0.2, 0.5), (0.5, -0.15), (0.14, 0.08), (0.07, -0.3), (0, -0.3)])
    return Node("Tail barb", extrude(outline, 0.12, HORN, 0.04).gradient(0.3).turned(x=90).turned(z=90))


@model("Zerur/Dragon/Masonry")
def masonry():
    """A lump of wall that fills a unit cube: two courses, with the stones of the upper one staggered."""
    cells = [(-0.25, 0, 1), (0.25, -0.2, 0.6), (0.25, 0.3, 0.4)]
    stones = join(box((1 - i * 0.07, 0.5, length), STONE, 0.07, (0, y, z)).edge_lit().tinted(0.75 - i * 0.13)
                  for i, (y, z, length) in enumerate(cells))
    return Node("Masonry", finished(stones.uneven(0.045, 0.4)), components=[UNIT_CUBE])


@model("Zerur/Dragon/Timber")
def split_timber():
    """A piece of a board that fills a unit cube."""
    return Node("Timber", finished(timber((1, 1, 1)).uneven(0.05, 0.5)), components=[UNIT_CUBE])
