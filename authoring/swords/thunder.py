"""The line of thunder: a sabre with a storm asleep in it, from which a dragon slowly hatches."""

import numpy as np

from library.living import Thunder, funerary
from library.modelling import Material, cylinder, extrude, gem, join, spline, tube
from library.ornaments import (crystal, dragon_head, handle, honed, hoop, horn, jewel, leaf, on_faces, rosette,
                               scale_rows, tongue, wing)
from library.palette import BONE, EDGE, GOLD, STEEL

STORM_STEEL = STEEL.variant("Storm steel", colour="#6c80b4")
HIDE = Material("Azure enamel", "#35a5c4", roughness=0.45)
SKIN = Material("Indigo enamel", "#5a55c0", roughness=0.6)
BOLT = Material("Lightning crystal", "#c8f6ff", roughness=0.3, glow=1.1, glow_colour="#48c8ff")


def bend(y):
    """How far the sabre has curved toward its spine at a height."""
    return 0.055 * np.maximum(y - 0.3, 0) ** 2


def curved(mesh):
    return mesh.warped(lambda points: points + np.outer(bend(points[:, 1]), (1, 0, 0)))


def zigzag(start, end, width, kinks=3):
    """A flat bolt that tapers from one point to another."""
    start, end = np.array(start, float), np.array(end, float)
    across = np.array((end[1] - start[1], start[0] - end[0])) / np.linalg.norm(end - start) * width
    left, right = [], []
    for i in range(kinks):
        size, step = 1 - 0.6 * i / kinks, (end - start) / kinks
        foot = start + step * i
        left += [foot - across * size * 1.2 - step * 0.12 * (i > 0), foot + step * 0.88 - across * size * 0.1]
        right += [foot + across * size * 0.1 + step * 0.12 * (i > 0), foot + step * 1.12 + across * size * 1.0]
    return extrude([*right[:-1], end, *left[-2::-1]], 0.02, BOLT)


def sabre(top, edge, spine, kinks):
    """A straight single-edged blade with a bolt down it. `edge` is how far its edge stands out, from guard to point."""
    heights = np.linspace(0.2, top - 0.42, len(edge))
    stations = [(y, -reach, spine) for y, reach in zip(heights, edge)]
    stations += [(top - 0.17, -edge[-1] * 0.5, spine), (top, spine, spine)]
    middle = (spine - np.mean(edge)) / 2
    width = (spine + min(edge)) * 0.36
    bolt = zigzag((middle, 0.45), (middle + 0.02, top - 0.35), width, kinks)
    # Forks that leap from the bolt toward the edge, where the blade is widest.
    for y, reach in zip(heights[1:-1], edge[1:-1]):
        bolt += zigzag((middle, y), (middle - reach * 0.75, y + reach * 1.4), width * 0.55, 2)
    return honed(stations, STORM_STEEL, EDGE, 0.07, flat=0.62) + on_faces(bolt, 0.034)


def hilt(tail=0.0):
    """The grip, which ends in a cap or in a dragon's tail of this length."""
    mesh = handle(SKIN, GOLD, 0.7)
    if not tail:
        return mesh + gem(0.075, GOLD, 6, 0.07).moved(y=-0.46)
    tip = (0.3 * tail, -0.42 - tail)
    tuft = join(tongue([tip, (tip[0] + x, tip[1] + y)], 0.05, GOLD)
                for x, y in ((0.24, 0.04), (0.2, -0.12), (0.05, -0.18)))
    return mesh + tube(spline([(0, -0.42), (-0.03, -0.42 - tail * 0.6), tip], 2), [0.07, 0.03], HIDE, 5) + tuft


def disc(radius):
    """A sabre's guard and the collar above it."""
    return (cylinder(radius, 0.06, GOLD, 8).scaled(1, 1, 0.5).edge_lit().moved(y=0.17)
            + cylinder(0.12, 0.14, GOLD, 6).scaled(1, 1, 0.5).gradient(0.6).moved(y=0.26))


def fins(x, heights, size, material=HIDE):
    """A crest along the spine."""
    return join(tongue([(x - 0.04, y), (x + size * 0.6, y + size * 0.3), (x + size, y + size * 1.1)], size * 0.36,
                       material, steps=2) for y in heights)


def scales(x, rows, across, size=0.06):
    return scale_rows([(0.38 + i * size * 1.5, x, max(1, across - i % 2 - (i >= rows - 2)))
                       for i in range(rows)], size, HIDE)


def antlers(size, y):
    beam = horn([(0.05, 0), (0.4, 0.05), (0.62, 0.35), (0.66, 0.85)], 0.11, BONE)
    tines = horn([(0.42, 0.08), (0.75, 0.05), (0.95, 0.25)], 0.07, BONE, 2)
    tines += horn([(0.58, 0.3), (0.9, 0.6)], 0.06, BONE, 2)
    return (beam + tines).scaled(size).moved(y=y).mirrored()


def head(size, y, x=0.0, roll=0):
    """A whiskered dragon's head, no thicker than a sword can lie on."""
    whiskers = tongue([(0.08, 0.36), (0.24, 0.42), (0.33, 0.3), (0.46, 0.38)], 0.022, GOLD, (1, 1, 0), 1).mirrored()
    return (dragon_head(HIDE, BONE, BOLT) + whiskers).scaled(size, size, min(size, 1.05)).turned(z=roll).moved(x, y)


def wings(size, y):
    """Spread wings, with the storm running through their skin."""
    tips = [(1.0, 0.72), (1.05, 0.25), (0.72, -0.1)]
    veins = zigzag((0.5, 0.52), (0.92, 0.5), 0.045, 2) + zigzag((0.5, 0.44), (0.8, 0.12), 0.045, 2)
    mesh = wing((0.1, 0), (0.45, 0.5), tips, GOLD, SKIN) + on_faces(veins, 0.018)
    return mesh.scaled(size, size, 1).moved(y=y).mirrored()


def serpent(bottom, top, reach, turns, radius):
    """A dragon's body, wound up the blade."""
    shares = np.linspace(0, 1, int(turns * 10) + 1)
    angles = (shares - 1) * turns * 2 * np.pi + np.pi / 2
    path = np.column_stack([reach * np.sin(angles), bottom + (top - bottom) * shares, 0.1 * np.cos(angles)])
    crest = join(horn([p, p + (np.sign(p[0]) * radius * 2.6, -0.1, 0)], radius * 0.6, GOLD, 1)
                 for p in path if abs(p[0]) > reach * 0.7)
    return tube(path, [radius * 0.6, radius, radius], HIDE, 6).mottled(0.6, 0.12) + crest


def sparks(reach, heights, length=0.4):
    """Two sets of bolts on both faces, each of which runs from the middle of the blade out past one side of it."""
    return [curved(on_faces(join(zigzag((0, y), (reach * side * (-1) ** i, y + length), 0.065, 2)
                                 for i, y in enumerate(heights)), 0.034)) for side in (1, -1)]


@funerary(68)
def sleeping_thunder():
    return Thunder(curved(sabre(2.15, [0.09] * 6, 0.08, 3)) + disc(0.2) + hilt()).lightning(*sparks(0.13, [1.3], 0.22))


@funerary(69)
def startled_thunder():
    mesh = curved(sabre(2.4, [0.1, 0.1, 0.11, 0.12, 0.13, 0.16], 0.09, 5) + fins(0.09, [1.75], 0.13, EDGE))
    mesh += zigzag((0.05, 0.17), (0.5, 0.42), 0.075, 2).made_of(GOLD).scaled(1, 1, 4).mirrored() + disc(0.17) + hilt()
    return Thunder(mesh + hoop(0.08, 0.025, GOLD, 10).moved(y=-0.58)).lightning(*sparks(0.18, [1.1], 0.3))


@funerary(70)
def first_scales():
    blade = sabre(2.4, [0.14, 0.12, 0.12, 0.14, 0.16, 0.19], 0.11, 4) + scales(-0.01, 6, 2)
    blade += fins(0.11, (0.45, 0.65, 0.85), 0.15)
    guard = tongue([(0, 0.18), (0.25, 0.16), (0.42, 0.36)], 0.08, GOLD).mirrored()
    guard += jewel(0.07, BOLT, GOLD, 0.2, depth=0.11)
    return Thunder(curved(blade) + guard + hilt(0.15)).lightning(*sparks(0.2, [1.3], 0.32))


@funerary(71)
def waking_horns():
    blade = sabre(2.45, [0.15, 0.13, 0.15, 0.2, 0.15, 0.22], 0.12, 4) + scales(-0.01, 7, 2)
    blade += fins(0.12, (0.9, 1.12, 1.34, 1.56), 0.16)
    mesh = curved(blade) + antlers(0.62, 0.18) + jewel(0.1, BOLT, GOLD, 0.22, depth=0.13) + hilt(0.2)
    return Thunder(mesh).lightning(*sparks(0.24, [1.0, 1.7], 0.3))


@funerary(72)
def whelp_fang():
    blade = sabre(2.5, [0.12, 0.15, 0.2, 0.24, 0.25, 0.21], 0.12, 4)
    blade += fins(0.12, (0.8, 1.05, 1.3, 1.55, 1.8), 0.19, BONE)
    mesh = curved(blade) + head(1.0, 0.3) + hilt(0.26)
    return Thunder(mesh).lightning(*sparks(0.3, [1.0, 1.7], 0.32))


@funerary(73)
def broken_scales():
    blade = sabre(2.5, [0.16, 0.19, 0.29, 0.2, 0.32, 0.22, 0.35, 0.3], 0.15, 4) + scales(-0.02, 7, 3, 0.065)
    blade += join(crystal((0.1, y), (0.44, y + 0.3), 0.075, BOLT, 4) for y in (0.9, 1.3, 1.7))
    mesh = curved(blade + fins(0.15, (0.7, 1.12, 1.52), 0.2)) + head(1.1, 0.28) + antlers(0.6, 0.22) + hilt(0.3)
    return Thunder(mesh, (0, 1.2)).lightning(*sparks(0.4, [1.0, 1.8], 0.34))


@funerary(74)
def sky_splitter():
    blade = sabre(2.65, [0.16, 0.18, 0.3, 0.2, 0.22, 0.36, 0.26, 0.3], 0.15, 5)
    blade += fins(0.15, np.linspace(0.75, 1.6, 4), 0.26)
    blade += zigzag((0.12, 1.7), (0.55, 2.5), 0.13, 2).made_of(EDGE).scaled(1, 1, 2.5)
    drums = hoop(0.52, 0.03, GOLD) + rosette(jewel(0.07, BOLT, SKIN, 0.52, depth=0.1), 6).turned(z=30)
    mesh = curved(blade) + head(1.2, 0.32) + drums.moved(y=0.36) + hilt(0.34)
    return Thunder(mesh).lightning(*sparks(0.42, [1.0, 1.7], 0.42))


@funerary(75)
def spread_wings():
    blade = sabre(2.65, [0.17, 0.2, 0.22, 0.32, 0.24, 0.36, 0.28, 0.34], 0.16, 5) + scales(-0.02, 7, 3, 0.065)
    mesh = curved(blade + fins(0.16, np.linspace(1.1, 2.0, 4), 0.27, GOLD)) + head(1.25, 0.32) + wings(1.0, 0.3)
    mesh += hilt(0.4)
    return Thunder(mesh, (0, 1.2)).lightning(*sparks(0.42, [1.3, 1.9], 0.42))


@funerary(76)
def coiled_dragon():
    blade = sabre(2.75, [0.2, 0.2, 0.22, 0.24, 0.27, 0.3, 0.4, 0.32], 0.18, 5) + serpent(0.3, 1.85, 0.34, 2, 0.095)
    blade += head(1.05, 2.02, 0.42, -14)
    mesh = curved(blade) + wings(0.9, 0.2) + jewel(0.13, BOLT, GOLD, 0.24) + hilt(0.44)
    return Thunder(mesh, (0, 1.1)).lightning(*sparks(0.5, [0.9, 1.5, 2.1], 0.42))


@funerary(77)
def dragon_emperor():
    blade = sabre(2.85, [0.22, 0.24, 0.36, 0.26, 0.42, 0.3, 0.48, 0.38], 0.2, 5) + serpent(0.8, 2.0, 0.36, 1.5, 0.09)
    blade += fins(0.2, (2.0, 2.25), 0.34, GOLD)
    rays = join(tongue([(0, 0), (0, 0.78)], 0.11, GOLD).turned(z=roll) for roll in (-125, -95, -65, -38)).mirrored()
    mesh = curved(blade) + head(1.6, 0.38) + rays.moved(y=0.36) + wings(1.3, 0.4) + hilt(0.5)
    return Thunder(mesh, (0, 1.3)).lightning(*sparks(0.55, [1.3, 1.8, 2.3], 0.46))


def great_head():
    """A head in profile that looks up the blade, which leaves its open jaws. Its brow is toward +x."""
    skull = [(-0.2, 0.14), (0.3, 0.12), (0.62, 0.35), (0.8, 0.75), (0.72, 1.0), (0.55, 1.15), (0.56, 1.42), (0.7, 1.58),
             (0.6, 1.76), (0.36, 1.76), (0.24, 1.6), (0.2, 1.1), (0.04, 0.72), (-0.2, 0.6)]
    jaw = [(0, 0.16), (0.02, 0.68), (-0.22, 0.95), (-0.4, 1.5), (-0.56, 1.52), (-0.62, 1.3), (-0.55, 0.8), (-0.36, 0.3)]
    mesh = extrude(skull, 0.34, HIDE, 0.08).edge_lit(0.75) + extrude(jaw, 0.26, HIDE, 0.06).edge_lit(0.55)
    mesh += join(tongue([(0, 0.2), (0.1, 0.6), (0, 1.05)], 0.17, SKIN).turned(z=roll).moved(0.1, 0.55)
                 for roll in (-85, -112, -140, 85, 110, 135))
    mesh += tongue([(0.6, 1.6), (0.9, 1.72), (1.0, 1.4), (1.22, 1.3), (1.3, 1.52)], 0.04, GOLD, (1, 1, 0), 1)
    teeth = join(horn([(0.28, y), (0.2 - size, y + 0.03)], 0.06, BONE, 1, 1)
                 + horn([(-0.02 - 0.27 * y, y - 0.12), (0.06 - 0.27 * y + size, y - 0.06)], 0.05, BONE, 1, 1)
                 for y, size in ((1.12, 0.1), (1.27, 0.1), (1.42, 0.12), (1.58, 0.22)))
    face = leaf((0.42, 1.1), (0.58, 0.6), 0.13, SKIN, root=0.4).tinted(0.3) + gem(0.045, SKIN, 5).moved(0.55, 1.62)
    face += leaf((0.44, 1.04), (0.56, 0.66), 0.085, BOLT, root=1).moved(z=-0.03)
    face += leaf((0.39, 0.83), (0.54, 0.87), 0.025, SKIN, 0).tinted(0.1).moved(z=-0.06)
    face += tongue([(0.5, 1.16), (0.68, 0.85), (0.92, 0.62)], 0.075, GOLD)
    storm = zigzag((0.1, 0.3), (0.5, 0.8), 0.1, 2) + zigzag((-0.12, 0.5), (-0.42, 1.3), 0.09, 3).moved(z=0.04)
    face += join(tongue([(x, 0.6), (x - 0.04, 0.4), (x * 1.6 - 0.08, 0.12)], 0.08, GOLD) for x in (-0.2, -0.03, 0.14))
    antler = horn([(0.5, 0.5, -0.1), (0.8, 0.25, -0.28), (0.9, -0.1, -0.56), (1.12, -0.32, -0.82)], 0.1, BONE)
    antler += horn([(0.8, 0.25, -0.28), (1.08, 0.24, -0.38), (1.28, 0.08, -0.45)], 0.06, BONE, 2)
    return mesh + on_faces(teeth, 0.08) + on_faces(face, 0.17) + on_faces(storm, 0.17) + antler.mirrored("z")


@funerary(78)
def dragon_of_the_storm():
    blade = sabre(2.95, [0.14, 0.16, 0.2, 0.22, 0.26, 0.42, 0.3, 0.46], 0.18, 6)
    blade += fins(0.18, (1.9, 2.15, 2.4), 0.32, GOLD)
    mesh = curved(blade) + great_head() + hilt(0.5)
    return Thunder(mesh, (-0.05, 1.25)).lightning(*sparks(0.55, [1.6, 2.0, 2.4], 0.55))
