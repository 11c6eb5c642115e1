"""The dragon's claw and the barb of its tail, and the rubble that the tail leaves.

The claw reaches along -z from an origin at floor level. Its fingers dip where they pass under the bars, and are slim
where a claw caught on the bars holds them between the bars.
"""

import numpy as np

from library.modelling import MESH_MEMORY, Node, box, box_collider, extrude, join, model, symmetric
from library.palette import STONE
from workshop.stuff import finished, timber
from .hide import HORN, horn, limb

# The fingers stand as far apart as the bars. A sword in the middle of the rest that catches on the bars brings the
# claw down 0.07 across the window's frame, and there each finger passes through the middle of a gap. The hand and the
# fingers turn about points just behind the bars, so that gripping and heaving does not swing the fingers into them.
BAR_GAP = 0.272
WRIST = np.array([0.14, 1.3, 0.19])
FINGERS = WRIST[0] + BAR_GAP * np.array([-1.5, -0.5, 0.5, 1.5])
GRIP_X = 0.2
UNIT_CUBE = box_collider((1, 1, 1))


def fading(mesh):
    """Darkened toward the lair."""
    return mesh.gradient(1.0, 0.02, "z", (0.7, 2.6))


def finger(number, x):
    """From the knuckle down and straight through the bars, then up into a talon that hooks over the swords."""
    aside = (x - WRIST[0]) / BAR_GAP
    hinge = np.array([x, 1.27, WRIST[2]])
    joint = np.array([x, 1.2, -0.04])
    last = np.array([x + (GRIP_X - x) * 0.12, 1.235, -0.26 + abs(aside) * 0.03])
    knuckle = limb([(x, 1.52, 0.78), (x, 1.47, 0.56), (x, 1.4, 0.4)], (0.12, 0.1, 0.08), 4, 5)
    # Scaled only along its ridge, so that it stays narrow between the bars.
    bone = knuckle + limb([(x, 1.45, 0.48), (x, 1.3, 0.37), (x, 1.225, 0.25), (x, 1.205, 0.08), joint + (0, 0, 0.02)],
                          (0.075, 0.062, 0.056, 0.055, 0.055), 5, 3, 100)
    spur = horn([(x, 1.52, 0.55), (x, 1.7, 0.58), (x + aside * 0.03, 1.84, 0.72)], 0.06)
    tip = limb([joint + (0, 0, 0.03), (joint + last) / 2 + (0, 0.01, 0), last], (0.056, 0.062, 0.058), 3, 5)
    talon = horn([last + (0, -0.02, 0.04), last + (0, 0.01, -0.13), last + (0, -0.035, -0.27),
                  last + (0, -0.11, -0.36)], 0.068)
    node = Node(f"Finger {number}", fading(bone + spur).moved(*-hinge), hinge - WRIST)
    node.add(f"Tip {number}", (tip + talon).moved(*-joint), joint - hinge)
    return node


@model("Zerur/Dragon/Claw")
def claw():
    palm = limb([(0, 0.2, 1.45), (0, 0.16, 1.0), (0, 0.07, 0.58)], (0.3, 0.32, 0.22), 6, 11).scaled(1.75, 1, 1)
    palm = palm.moved(WRIST[0], WRIST[1], 0)
    arm = limb([(0.55, 2.65, 2.9), (0.3, 2.08, 1.9), (0.16, 1.66, 1.05)], (0.68, 0.52, 0.36), 9, 11)
    crest = join(horn([(x, y, z), (x, y + 0.22, z + 0.02), (x, y + 0.42, z + 0.25)], 0.1)
                 for x, y, z in ((0.2, 2.12, 1.3), (0.3, 2.6, 1.85), (0.42, 3.05, 2.4)))
    thumb = limb([(0.6, 1.45, 1.05), (0.86, 1.38, 0.78), (0.92, 1.28, 0.5)], (0.18, 0.14, 0.1), 6, 5)
    thumb += horn([(0.92, 1.29, 0.53), (0.9, 1.24, 0.42), (0.8, 1.17, 0.34)], 0.08)
    fingers = [finger(number, x) for number, x in enumerate(FINGERS)]
    wrist = Node("Wrist", fading(palm + thumb).moved(*-WRIST), WRIST, children=fingers)
    hand = {"type": "RodedDragonHand", "wrist": "Wrist", "fingers": [node.name for node in fingers],
            "tips": [node.children[0].name for node in fingers]}
    return Node("Claw", fading(arm + crest), components=[hand, MESH_MEMORY], children=[wrist])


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
