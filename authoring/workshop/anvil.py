"""The anvil on its stump, and the hammer."""

import numpy as np

from library.modelling import Node, arc, box, box_collider, grip, join, lathe, loft, model, rivet, tube
from library.palette import BRASS, IRON, OAK, STEEL, WALNUT
from .stuff import PALE_OAK, finished, stroke

STUMP_TOP = 0.64
FACE_HEIGHT = 1.12
FACE_SCARS = ((-0.24, 0.08, 0.02), (-0.21, 0.06, 0.025), (0.2, -0.1, -0.02), (0.27, 0.1, -0.03), (0.02, 0.11, 0.01))


def chamfered_ring(left, right, half_depth, y, chamfer=0.025):
    """A level rectangle with its corners cut."""
    half = [(left + chamfer, -half_depth), (right - chamfer, -half_depth), (right, chamfer - half_depth)]
    half += [(right, half_depth - chamfer), (right - chamfer, half_depth), (left + chamfer, half_depth)]
    return [(x, y, z) for x, z in [*half, (left, half_depth - chamfer), (left, chamfer - half_depth)]]


def horn():
    """The beak, which keeps a level back while its belly sweeps up to the point."""
    stations = [(-0.26, 0.125, 0.095), (-0.40, 0.105, 0.08), (-0.53, 0.07, 0.052), (-0.63, 0.035, 0.027),
                (-0.68, 0.008, 0.008)]
    rings = [[(x, FACE_HEIGHT - 0.035 - height + v * height, u * width) for u, v in arc(1, steps=10)]
             for x, width, height in stations]
    return loft(rings, IRON).smooth(50).gradient(0.4, 0.8)


def iron_body():
    levels = [(-0.30, 0.32, 0.20, 0.0), (-0.30, 0.32, 0.20, 0.05), (-0.21, 0.23, 0.14, 0.09),
              (-0.14, 0.15, 0.095, 0.16), (-0.14, 0.16, 0.09, 0.22), (-0.21, 0.27, 0.115, 0.29),
              (-0.30, 0.47, 0.15, 0.36), (-0.30, 0.50, 0.15, 0.43)]
    waist = loft([chamfered_ring(left, right, depth, STUMP_TOP + y) for left, right, depth, y in levels], IRON)
    waist = waist.painted(0.62, lambda _, n: np.abs(n[:, 0] * n[:, 2]) < 0.15).gradient(0.6)
    face = box((0.82, 0.06, 0.32), STEEL, 0.012, (0.10, FACE_HEIGHT - 0.03, 0)).sliced("x", (-0.1, 0.1, 0.3))
    scars = join(stroke((x, z), (x + 0.06, z + lean), 0.005, STEEL) for x, z, lean in FACE_SCARS)
    face = face.edge_lit((0.075, 0.105, 0.15)) + scars.turned(x=90).moved(y=FACE_HEIGHT + 0.0005).tinted(0.22)
    face = face.sooted((0, FACE_HEIGHT, 0), 0.4, 0.55)
    hardy_hole = box((0.045, 0.004, 0.045), IRON, 0, (0.42, FACE_HEIGHT, 0.04)).tinted(0.08)
    return waist + horn() + face + hardy_hole


def stump():
    """A length of trunk with spreading roots, pale on the saw cut and bound with an iron hoop."""

    def ridge(points):
        angles = np.arctan2(points[:, 2], points[:, 0])
        swell = 1 + np.cos(angles * 6) * 0.11 * (1 - points[:, 1] / STUMP_TOP) ** 2
        return points * np.column_stack([swell, np.ones(len(points)), swell])

    bark = lathe([(0.47, 0), (0.41, 0.1), (0.385, 0.32), (0.39, STUMP_TOP - 0.025)], WALNUT, 18, caps=False)
    bark = bark.warped(ridge).faceted()
    bark = bark.tinted(0.6, bark.corner_faces() % 18 * 7 % 5 / 4).grounded(0.3)
    cut = lathe([(0.39, STUMP_TOP - 0.025), (0.37, STUMP_TOP), (0.25, STUMP_TOP), (0, STUMP_TOP)], OAK, 18, caps=False)
    hoop = lathe([(0.38, 0.45), (0.405, 0.455), (0.405, 0.525), (0.38, 0.53)], IRON, 18, caps=False).tinted(0.6)
    studs = rivet(0.018, at=(0, 0.49, -0.398)).around(9)
    return bark + cut.sooted((0, STUMP_TOP, 0), 0.45, 0.3) + hoop + studs


def staples():
    """The bent spikes that hold the feet down."""
    path = [(0, STUMP_TOP - 0.01, -0.25), (0, STUMP_TOP + 0.055, -0.23), (0, STUMP_TOP + 0.085, -0.15)]
    return join(tube(path, 0.016, IRON, 5).moved(x=x) for x in (-0.19, 0.21)).mirrored("z")


@model("Zerur/Workshop/Anvil")
def anvil():
    mesh = (iron_body() + stump() + staples()).occluded(0.12)
    collider = box_collider((1.1, FACE_HEIGHT, 0.7), (-0.04, FACE_HEIGHT / 2, 0))
    return Node("Anvil", finished(mesh), components=[collider])


@model("Zerur/Workshop/Hammer")
def hammer():
    """The grip is at the origin, and the face that strikes at (-0.18, 0.28, 0)."""
    profile = [(0.052, -0.18), (0.07, -0.165), (0.07, -0.115), (0.052, -0.085), (0.06, -0.055), (0.06, 0.05),
               (0.05, 0.07), (0.05, 0.13)]
    head = lathe(profile, IRON, 8).faceted().made_of(STEEL, lambda centre, _: centre[1] < -0.12)
    head = head.warped(lambda p: p * np.where(p[:, 1:2] > 0.1, (0.25, 1, 1), 1))
    bands = lathe([(0.058, -0.05), (0.066, -0.046), (0.066, -0.03), (0.058, -0.026)], BRASS, 8, caps=False)
    head = (head.tinted((0.6, 0.7, 0.8)) + bands.mirrored("y").tinted(0.6)).turned(z=-90).moved(y=0.28)
    haft = lathe([(0.02, -0.1), (0.019, 0.12), (0.026, 0.23), (0.022, 0.352)], PALE_OAK, 8).gradient(0.55)
    cap = lathe([(0.018, -0.135), (0.031, -0.122), (0.026, -0.095)], BRASS, 8)
    return Node("Hammer", finished(head + haft + cap + grip(0.19, 0.027)))
