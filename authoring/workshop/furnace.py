"""The furnace: a brick beehive on a stone base, with an arched mouth toward -z."""

import random

import numpy as np

from library.modelling import (SHADOWLESS, Material, Node, arc, box_collider, brick, extrude, join, lathe, loft, model,
                               rivet, shade_of, spatial, spline, tube)
from library.palette import COAL, COPPER
from .props import heap, hoop, log, lump
from .stuff import BLACK_IRON, CEILING, course, finished, laid_stone, paint, patch, rectangle

HEARTH = 0.86
BASE_RADIUS = 0.8
MOUTH_RADIUS = 0.37
MOUTH_SPRING = HEARTH + 0.26
FRONT = -0.84
# The dome and flue as (y, radius).
DOME = spline([(HEARTH, 0.73), (1.25, 0.74), (1.65, 0.62), (1.95, 0.43), (2.2, 0.35), (CEILING, 0.33)], 6)

BRICKS = [paint(colour) for colour in ("#cf7a52", "#c4694a", "#d98d5c", "#b8664c")]
SANDSTONE = paint("#b5ab90")
BASE_STONE = paint("#98a192")
MORTAR = paint("#3b2e29")
LIVE_COAL = Material("Live coal INK", "#57200c", glow=1.1, glow_colour="#ff4d10")
FIRE_BRICK = Material("Fire brick INK", "#33140b", glow=0.07, glow_colour="#e8400c")
FLAME = Material("Flame INK", "#ffffff", glow=1.0, shader="Zerur/Workshop/Flame")


def dome_radius(y):
    return np.interp(y, DOME[:, 0], DOME[:, 1])


def wrapped(mesh, radius_at, girth):
    """A flat wall bent round the y axis, with its x measured at the radius `girth`."""

    def bend(points):
        angles, radii = points[:, 0] / girth, radius_at(points[:, 1]) - points[:, 2]
        return np.column_stack([np.sin(angles) * radii, points[:, 1], -np.cos(angles) * radii])

    return mesh.warped(bend)


def mouth_half_width(y):
    """How far the mouth and half its arch reach to each side at this height."""
    reach = MOUTH_RADIUS + 0.06
    return np.sqrt(max(reach ** 2 - max(y - MOUTH_SPRING, 0) ** 2, 0))


def brick_rows(chance):
    """The side that faces the room: the rest stands in the corner."""
    heights = np.arange(HEARTH, CEILING + 0.1, 0.15)
    rows = []
    for bottom, top in zip(heights, heights[1:]):
        girth = dome_radius(bottom)
        gap, end = np.arcsin(mouth_half_width(top - 0.03) / girth) * girth, girth * 1.95
        runs = [(-end, -gap), (gap, end)] if gap else [(-end, end)]
        cells = [cell for left, right in runs for cell in course(left, right, bottom, top, 0.13 + girth * 0.2, chance)]
        bricks = join(laid_stone(cell, chance.choice(BRICKS), chance, 0.025, 0.005, 0.045) for cell in cells)
        mortar = join(patch(cell, MORTAR, 0.012) for cell in cells)
        rows.append(wrapped(bricks + mortar, dome_radius, girth))
    return join(rows)


def base(chance):
    cells = [cell for y in (0, 0.25, 0.5) for cell in course(-1.9, 1.9, y, y + 0.25, 0.3, chance)]
    stones = join(laid_stone(cell, BASE_STONE, chance, 0.035, 0.006) for cell in cells)
    core = lathe([(BASE_RADIUS - 0.055, 0), (BASE_RADIUS - 0.055, 0.76)], MORTAR, 16, caps=False)
    ledge = lathe([(0.78, 0.74), (0.85, 0.76), (0.85, HEARTH - 0.02), (0.83, HEARTH), (0, HEARTH)], SANDSTONE, 14)
    ledge = ledge.faceted().tinted(0.7, ledge.corner_faces() % 14 * 5 % 3 / 2).tinted(0.8)
    return wrapped(stones, lambda y: BASE_RADIUS - 0.035, BASE_RADIUS) + core + ledge.sooted((0, HEARTH, 0), 1.0)


def arch(radius, thickness, spring, depth, count):
    """Wedge stones over an opening, with a taller keystone."""
    angles = np.linspace(0, 180, count + 1)
    stones = []
    for i, (start, end) in enumerate(zip(angles, angles[1:])):
        extra = 0.06 if i == count // 2 else 0.02 * (i % 2)
        outline = np.vstack([arc(radius, start, end, 1), arc(radius + thickness + extra, end, start, 1)])
        stone = extrude(outline, depth + extra, SANDSTONE, 0.016).edge_lit(0.72)
        stones.append(stone.tinted(shade_of(i, 0.3)).moved(y=spring))
    return join(stones)


def mouth():
    jambs = brick((0.19, MOUTH_SPRING - HEARTH, 0.44), SANDSTONE, (MOUTH_RADIUS + 0.09, (MOUTH_SPRING + HEARTH) / 2, 0))
    stones = (arch(MOUTH_RADIUS, 0.16, MOUTH_SPRING, 0.42, 7) + jambs.mirrored()).moved(z=FRONT + 0.22)
    sill = brick((1.16, 0.12, 0.42), SANDSTONE, (0, HEARTH - 0.055, FRONT + 0.1), 3)
    return (stones + sill).tinted(0.62).sooted((0, 1.6, FRONT), 0.55, 0.25)


def wood_store():
    """The arched recess under the sill, stacked with billets."""
    dark = patch(np.vstack([arc(0.3, 0, 180, 6, (0, 0.3)), [(-0.3, 0), (0.3, 0)]]), paint("#17130f"), FRONT + 0.03)
    jambs = brick((0.15, 0.3, 0.26), SANDSTONE, (0.36, 0.15, 0), 5).mirrored()
    stones = (arch(0.29, 0.12, 0.3, 0.24, 5) + jambs).moved(z=FRONT + 0.09).tinted(0.7)
    ends = [(-0.2, 0.07), (-0.06, 0.07), (0.08, 0.07), (0.21, 0.07), (-0.13, 0.19), (0.01, 0.19), (0.15, 0.19),
            (-0.06, 0.31), (0.08, 0.31)]
    return dark + stones + join(log(0.072, 0.2, i).moved(x, y, FRONT - 0.04 - 0.025 * (i % 3))
                                for i, (x, y) in enumerate(ends))


def chamber():
    """The glowing inside and its bed of coals."""
    section = np.vstack([[(MOUTH_RADIUS + 0.02, HEARTH)], arc(MOUTH_RADIUS + 0.02, 0, 180, 6, (0, MOUTH_SPRING)),
                         [(-MOUTH_RADIUS - 0.02, HEARTH)]]) - (0, HEARTH - 0.004)
    rings = [spatial(section * scale) + (0, HEARTH - 0.002, z) for z, scale in ((-0.45, 1), (0, 1), (0.35, 0.8),
                                                                                (0.5, 0))]
    vault = loft(rings, FIRE_BRICK, caps=False).flipped().faceted().gradient(1.0, 0.15)
    bed = heap(0.3, 0.09, 16, 0.06, LIVE_COAL, 3).scaled(1, 1, 1.5).moved(0, HEARTH + 0.01, -0.25)
    chance = random.Random(2)
    cinders = join(lump(chance.uniform(0.04, 0.06), COAL, i).moved(chance.uniform(-0.3, 0.3), HEARTH + 0.03 + rise, z)
                   for i, (rise, z) in enumerate([(0, -0.74)] * 6 + [(0.05, -0.58)] * 5 + [(0.1, -0.38)] * 4))
    return vault + bed + cinders


def flames():
    """Sheets for the flame shader, from the back of the chamber to the front."""
    sheets = []
    for phase, (z, width, height) in enumerate(((-0.08, 0.74, 0.7), (-0.32, 0.72, 0.55), (-0.54, 0.66, 0.34))):
        sheet = patch(rectangle(1, 1, (0.5, 0.5)), FLAME)
        sheet = sheet.changed(colours=sheet.points[sheet.corners()] + (0, 0, phase / 3))
        sheets.append(sheet.moved(x=-0.5).placed((0, HEARTH + 0.04, z), scale=(width, height, 1)))
    return join(sheets)


def ironwork():
    bands = join(hoop(dome_radius(y) + 0.04, y, 0.08, 14) for y in (2.3, 2.95))
    studs = join(rivet(0.018, COPPER, (0, y, -dome_radius(y) - 0.032)).around(7) for y in (2.3, 2.95))
    fender = tube([(-0.36, HEARTH + 0.07), (0.36, HEARTH + 0.07)], 0.012, BLACK_IRON, 4)
    fender += join(lathe([(0.013, 0), (0.013, 0.1), (0, 0.135)], BLACK_IRON, 4).moved(x, HEARTH, 0)
                   for x in np.linspace(-0.3, 0.3, 6))
    return bands + studs + fender.moved(z=FRONT + 0.02)


@model("Zerur/Workshop/Furnace")
def furnace():
    chance = random.Random(1)
    dome = brick_rows(chance).sooted((0, 1.85, -0.6), 0.62, 0.16).gradient(1.0, 0.3, span=(2.0, CEILING))
    mesh = (dome + base(chance) + mouth() + wood_store() + ironwork()).grounded(0.4) + chamber()
    root = Node("Furnace", finished(mesh))
    root.components = [box_collider((1.2, 1.9, 1.5), (0, 0.95, -0.17)), box_collider((1.66, 1.9, 0.9), (0, 0.95, 0)),
                       box_collider((0.7, 1.3, 0.7), (0, 2.55, 0))]
    root.add("Flames", flames(), components=[SHADOWLESS])
    return root
