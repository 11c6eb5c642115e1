"""Parts that many models share: pieces of swords, timber, masonry and ironmongery."""

import random

import numpy as np

from .mesh import join
from .palette import BRICK, EDGE, IRON, LEATHER, OAK, STEEL
from .shapes import box, lathe, loft, spatial, sweep, torus
from .space import aim, arc, spline, vector


def blade(stations, thickness, material=STEEL, edge=EDGE, flat=0.6, fuller=0.0):
    """A blade along +y through stations (y, half width) or (y, left x, right x). One of no width is its point.

    `flat` is the share of the width between the two bevels, and `fuller` the depth of the groove down the middle as a
    share of the thickness; a negative one raises a ridge.
    """
    stations = [(s[0], -s[1], s[1]) if len(s) == 2 else tuple(s) for s in stations]
    widest = max(right - left for _, left, right in stations)
    face = [(-1, 0), (-flat, 1), (-flat / 2, 1 - min(fuller, 0) / 2), (0, 1 - fuller),
            (flat / 2, 1 - min(fuller, 0) / 2), (flat, 1)] if fuller else [(-1, 0), (-flat, 1), (flat, 1)]
    section = face + [(-u, -v) for u, v in face]
    rings = []
    for y, left, right in stations:
        half_depth = thickness / 2 * min(1, 2 * (right - left) / widest)
        rings.append([((left + right + u * (right - left)) / 2, y, v * half_depth) for u, v in section])
    solid = loft(rings, material)
    band = [u * next_u > 0 and 1 in (abs(u), abs(next_u)) for (u, _), (next_u, _) in
            zip(section[-1:] + section, section)]
    is_bevel = (band * (len(rings) - 1) + [False] * 2)[:len(solid.faces)]
    return solid.changed(is_bevel=is_bevel, materials=[edge if flag else material for flag in is_bevel]).smooth(8)


def guard(span, thickness, material, curl=0.0, flare=1.0):
    """A crossguard along x. Its tips rise by `curl` and swell by `flare`."""
    path = [(t * span / 2, curl * t * t) for t in np.linspace(-1, 1, 9)]
    section = arc(thickness / 2, 30, 390, 6) * (1, 1.25)
    return sweep(path, section, material, [flare, 0.75, 1.2, 0.75, flare])


def grip(length, radius, material=LEATHER, wraps=5, sides=8):
    """A wrapped grip along y, centred on the origin."""
    heights = np.linspace(-length / 2, length / 2, wraps * 2 + 1)
    solid = lathe([(radius * (1.0 if i % 2 else 0.84), y) for i, y in enumerate(heights)], material, sides)
    return solid.smooth(60).painted(0.45, lambda p, _: np.hypot(p[:, 0], p[:, 2]) < radius * 0.9)


def gem(radius, material, sides=6, depth=None):
    """A cut stone whose table faces -z."""
    depth = depth or radius * 0.6
    profile = [(radius * 0.55, -depth), (radius, 0), (radius * 0.55, depth)]
    return lathe(profile, material, sides).turned(x=90).faceted()


def rivet(radius, material=IRON, at=(0, 0, 0), facing=(0, 0, -1)):
    """A domed head, open at the back."""
    head = lathe([(radius, 0), (radius * 0.7, radius * 0.55), (0, radius * 0.7)], material, 5, caps=False)
    return head.smooth().aimed(facing).moved(*at)


def chain(path, pitch, material=IRON):
    """Links `pitch` apart along a curve through the points, each crossing the last."""
    curve = spline(spatial(path), 8)
    distances = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(curve, axis=0), axis=1))])
    marks = np.linspace(0, distances[-1], max(round(distances[-1] / pitch), 1) + 1)
    joints = np.column_stack([np.interp(marks, distances, column) for column in curve.T])
    link = torus(pitch * 0.36, pitch * 0.13, material, 6, 3).smooth().turned(z=90).turned(x=30).scaled(1, 1.6, 1)
    return join(link.turned(y=90 * i + 30).aimed(b - a).moved(*(a + b) / 2)
                for i, (a, b) in enumerate(zip(joints, joints[1:])))


def shade_of(seed, spread=0.25):
    """A tint of its own for one board or brick among many: a little darker, and warmer or cooler."""
    chance = random.Random(seed)
    warmth = chance.uniform(-0.25, 0.25) * spread
    return np.minimum(np.array((1 + warmth, 1, 1 - warmth)) * (1 - chance.random() * spread), 1)


def plank(size, material=OAK, at=(0, 0, 0), seed=0, cuts=1):
    """A hewn board with worn edges and a tone of its own, cut `cuts` times along its length so that it can wander."""
    size = vector(size)
    length = size.max()
    board = box(size, material, min(size.min() / 5, 0.018))
    board = board.sliced("xyz"[size.argmax()], np.linspace(-length / 2, length / 2, cuts + 2)[1:-1]).smooth(15)
    board = board.uneven(min(size.min() / 10, 0.01), length / 2, seed).edge_lit()
    return board.mottled(0.78, length / 2, seed).tinted(shade_of(seed)).moved(*at)


def beam(start, end, width, material=OAK, depth=None, seed=0):
    """A plank from one point to another."""
    run = vector(end) - vector(start)
    board = plank((width, np.linalg.norm(run), depth or width), material, seed=seed)
    return board.warped(lambda points: points @ aim(run).T + vector(start) + run / 2)


def brick(size, material=BRICK, at=(0, 0, 0), seed=0):
    """A whole block, chipped and slightly askew."""
    size = vector(size)
    block = box(size, material, min(size.min() / 6, 0.022)).uneven(size.min() / 16, size.max() * 0.7, seed)
    return block.edge_lit(0.75).tinted(shade_of(seed, 0.35)).moved(*at)
