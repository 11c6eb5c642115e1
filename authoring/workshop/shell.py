"""The room itself: floor, walls, timber frame and ceiling.

A wall is drawn in the xy plane, seen from -z, and then stood in its place.
"""

import random

import numpy as np

from library.modelling import SHADOWLESS, Node, arc, box, box_collider, join, model, ramp, star
from library.palette import STONE
from .stuff import (CEILING, DARK_OAK, HALF_ROOM, INK, INKED, MATTE, boarding, course, finished, laid_stone, paint,
                    patch, rectangle, strap, stroke, strut, timber)

FRONT, RIGHT, BACK, LEFT = 0, 90, 180, 270
COURSES = (0, 0.42, 0.78, 1.115, 1.47, 1.8, 2.13, 2.45, 2.72)
# Left, right, bottom and top of the tribute window and of the supply hatch.
OPENINGS = ((-2.15, -0.7, 1.115, 1.47), (-0.3, 1.45, 1.115, 2.45))
BEAM_PLACES = (-1.3, 0.05, 1.4)
FURNACE_SOOT = (-2.2, 2.9, -2.3)
WALL_STONES = [paint(colour) for colour in ("#a3b0a0", "#9aab9f", "#aab09a", "#93a59d", "#b3ad94", "#9fae9c")]
FLAGSTONES = [paint(colour) for colour in ("#a09c88", "#939686", "#a89f86", "#8b9387")]
PLASTER = paint("#cdbd98")
MORTAR = paint("#2f403a")
# The rug's pile is at floor level, so that a blade lying on it is not buried.
RUG_THICKNESS = 0.005


def stood(mesh, yaw):
    return mesh.moved(z=HALF_ROOM).turned(y=yaw)


def weathered(mesh):
    """Darker into the corners and under the roof, damp at the foot and sooty over the furnace."""
    mesh = mesh.painted((0.42, 0.48, 0.5), lambda p, _: ramp(np.minimum(abs(p[:, 0]), abs(p[:, 2])), 1.7, 2.9))
    mesh = mesh.gradient(1.0, (0.36, 0.38, 0.42), span=(1.9, 3.3)).mottled((0.78, 0.84, 0.8), 1.1)
    return mesh.sooted(FURNACE_SOOT, 2.0, 0.22)


def stretches(bottom, top, openings):
    """The runs of wall that the openings leave in one course."""
    edges = [x for left, right, low, high in openings if low < (bottom + top) / 2 < high for x in (left, right)]
    edges = [-HALF_ROOM, *edges, HALF_ROOM]
    return zip(edges[::2], edges[1::2])


def stonework(yaw, rows, runs, chance):
    """Some courses of a wall. The mortar comes last, so that it is shaded only where it shows."""
    stones, mortar = [], []
    for row in rows:
        bottom, top = COURSES[row:row + 2]
        for left, right in runs(bottom, top):
            stones += [laid_stone(cell, chance.choice(WALL_STONES), chance, chance.uniform(0.025, 0.045))
                       for cell in course(left, right, bottom, top, 0.75 if row == 0 else 0.56, chance)]
            mortar.append(patch(rectangle(right - left, top - bottom + 0.02, ((left + right) / 2, (bottom + top) / 2)),
                                MORTAR))
    wall = finished(stood(join(stones), yaw), INKED) + finished(stood(join(mortar), yaw), INKED)
    return weathered(wall).grounded(0.7, colour=(0.45, 0.53, 0.48))


def whole_wall(yaw, openings=()):
    return stonework(yaw, range(len(COURSES) - 1), lambda low, high: stretches(low, high, openings), random.Random(yaw))


def left_wall():
    """The wall that the dragon breaks: a plain core, and a facing in pieces that can fly."""
    chance = random.Random(LEFT)
    core = box((0.3, CEILING, 6), STONE, 0).without(lambda _, normal: normal[0] > 0.5).tinted(0.1)
    nodes = [Node("Left wall", core, (-3, CEILING / 2, 0), components=[box_collider((0.3, CEILING, 6))])]
    for rows in ((0, 1), (2, 3), (4, 5, 6)):
        for piece in range(3):

            def run(bottom, _, piece=piece):
                toothing = 0.22 * (-1) ** COURSES.index(bottom)
                return [(-HALF_ROOM, -0.95 + toothing, 0.95 + toothing, HALF_ROOM)[piece:piece + 2]]

            nodes.append(Node("Side brick course", stonework(LEFT, rows, run, chance)))
    return nodes


def nearest_region(site, sites):
    """The part of the floor that is nearer to this site than to any other."""
    region = rectangle(2 * HALF_ROOM, 2 * HALF_ROOM)
    for other in sites:
        sides = (region - (site + other) / 2) @ (other - site)
        kept = []
        for a, b, side_a, side_b in zip(region, np.roll(region, -1, axis=0), sides, np.roll(sides, -1)):
            kept += [a] if side_a <= 0 else []
            kept += [a + (b - a) * side_a / (side_a - side_b)] if side_a * side_b < 0 else []
        region = np.array(kept)
    return region[np.linalg.norm(region - np.roll(region, 1, axis=0), axis=1) > 0.05]


def flagstones():
    chance = random.Random(4)
    lines = np.linspace(-2.56, 2.56, 9)
    sites = np.array([(x + chance.uniform(-0.22, 0.22), y + chance.uniform(-0.22, 0.22)) for x in lines for y in lines])
    stones = join(laid_stone(nearest_region(site, sites), chance.choice(FLAGSTONES), chance, 0.016, 0.011, 0.07)
                  for site in sites)
    floor = finished(stones, INKED) + finished(patch(rectangle(6.2, 6.2), MORTAR), INKED)
    floor = floor.turned(x=90).moved(y=-0.016 - RUG_THICKNESS)
    floor = floor.painted((0.42, 0.47, 0.5), lambda p, _: ramp(np.maximum(abs(p[:, 0]), abs(p[:, 2])), 1.7, 2.9))
    return floor.sooted((-1.7, 0, -1.7), 1.3, 0.3).sooted((-0.3, 0, -2.0), 1.1, 0.35)


def rug():
    """The woven rug on which the day's swords land. Its colours are laid side by side, never one over another."""
    red, dark, ochre, cream = (paint(colour) for colour in ("#80302b", "#2b4346", "#a87c42", "#c4b08a"))

    def band(outer, inner, material):
        return join(patch([outer[i - 1], outer[i], inner[i], inner[i - 1]], material) for i in range(len(outer)))

    rims = [rectangle(2.5 - 2 * margin, 1.6 - 2 * margin) for margin in (0, 0.04, 0.065, 0.2, 0.225)]
    weave = join(band(a, b, colour) for a, b, colour in zip(rims, rims[1:], (red, ochre, dark, ochre)))
    weave += patch(rims[-1], red)
    spots = [(x, y) for x in np.linspace(-1.118, 1.118, 13) for y in (-0.668, 0.668)]
    spots += [(x, y) for x in (-1.118, 1.118) for y in np.linspace(-0.668, 0.668, 8)[1:-1]]
    motifs = [patch(arc(1, steps=4) * 0.05 + spot, (cream, red)[i // 2 % 2]) for i, spot in enumerate(spots)]
    lozenge = arc(1, steps=4) * (0.78, 0.48)
    motifs += [band(lozenge, lozenge * 0.92, ochre), band(lozenge * 0.92, lozenge * 0.62, dark),
               patch(star(8, 0.2, 0.1), ochre)]
    motifs += [patch(star(4, 0.11, 0.04) + (x, y), ochre) for x in (-0.8, 0.8) for y in (-0.38, 0.38)]
    fringe = join(stroke((1.22, y), (1.35, y + 0.02 * np.sin(y * 47)), 0.028, cream, 0.002)
                  for y in np.linspace(-0.77, 0.77, 26)).mirrored()
    whole = weave + join(motifs).moved(z=-0.001) + fringe + patch(rectangle(2.525, 1.625), paint(INK), 0.003)
    return finished(whole, INKED).mottled(0.75, 0.7).turned(x=90).turned(y=-4)


def wall_frame():
    """The timbers along the top of one wall, and the post at its right end."""
    plate = timber((2 * HALF_ROOM, 0.16, 0.2), (0, 2.76, -0.02), DARK_OAK)
    studs = join(strut((x, 2.8), (x + lean, CEILING + 0.03), 0.1, 0.0)
                 for x, lean in ((-2.2, 0.35), (-0.55, -0.35), (0.55, 0.35), (2.2, -0.35)))
    post = timber((0.26, CEILING, 0.26), (HALF_ROOM - 0.07, CEILING / 2, -0.07), DARK_OAK)
    return plate + studs + post


def roof_beam(z):
    """A tie beam with its knee braces and iron stirrups."""
    knee = strut((HALF_ROOM - 0.06, 2.5), (HALF_ROOM - 0.6, 2.98), 0.12)
    stirrup = strap((0.07, 0.25, 0.012), (1.95, 3.04, -0.106))
    ends = knee + stirrup.mirrored("z") + box((0.07, 0.012, 0.224), paint("#39434a"), 0, (1.95, 2.915, 0))
    return (timber((2 * HALF_ROOM, 0.24, 0.2), (0, 3.04, 0), DARK_OAK) + ends.mirrored()).moved(z=z)


def roof():
    boards = boarding((6, 0.06, 6.01), 15, "x", (0, CEILING + 0.02, 0), DARK_OAK)
    boards = boards.without(lambda centre, normal: normal[1] > -0.3)
    frieze = join(patch(rectangle(0.95, 0.56, (x, 2.97)), PLASTER) for x in np.linspace(-2.375, 2.375, 6))
    return finished(boards + join(stood(frieze, yaw) for yaw in (FRONT, RIGHT, BACK, LEFT)), INKED)


@model("Zerur/Workshop/Shell")
def shell():
    frame = join(stood(wall_frame(), yaw) for yaw in (FRONT, RIGHT, BACK, LEFT)) + join(map(roof_beam, BEAM_PLACES))
    frame = finished(frame).made_of(MATTE)
    left_top = stonework(LEFT, [7], lambda low, high: stretches(low, high, ()), random.Random(7))
    root = Node("Shell", children=left_wall())
    root.add("Foundation", components=[box_collider((2 * HALF_ROOM, 0.4, 2 * HALF_ROOM), (0, -0.2, 0))])
    root.add("Floor", rug() + flagstones())
    root.add("Roof", weathered(roof()) + left_top, components=[box_collider((6.3, 0.3, 6.3), (0, CEILING + 0.15, 0))])
    root.add("Timber frame", frame.sooted(FURNACE_SOOT, 2.0, 0.3))
    for name, yaw, openings in (("Front wall", FRONT, OPENINGS), ("Right wall", RIGHT, ()), ("Back wall", BACK, ())):
        low, high = stood(box((6.3, CEILING, 0.3), STONE, 0, (0, CEILING / 2, 0.15)), yaw).bounds()
        root.add(name, whole_wall(yaw, openings), components=[box_collider(high - low, (low + high) / 2)])
    # The key light shines in from outside.
    for node in root.children:
        node.components += [SHADOWLESS] if node.mesh else []
    return root
