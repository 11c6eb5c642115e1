"""The ghost merchant: a grin in an empty hood, under a real hat and a real pedlar's pack. He faces +z."""

import numpy as np

from library.modelling import (MESH_MEMORY, SHADOWLESS, Material, Node, arc, box, cone, cylinder, extrude, join, lathe, loft, model,
                               sphere, spline, star, torus, tube)
from library.palette import BONE, BRASS, COPPER, GOLD, LEATHER, RED_ENAMEL, STEEL, TEAL_ENAMEL, WALNUT
from workshop.stuff import BLACK_IRON, finished, paint

SHROUD = Material("Shroud", "#ffffff", shader="Quorvane/Merchant/GhostSurface")
SHROUD_DEPTH = Material("Shroud depth", "#ffffff", shader="Quorvane/Merchant/GhostDepth")
VELVET = Material("Velvet", "#54398f", shader="Quorvane/Merchant/PurpleSurface")
BELONGINGS = Material("Belongings", "#ffffff", shader="Quorvane/Merchant/MaterialSurface")
FLAME = Material("Flame INK", "#ffffff", shader="Quorvane/Merchant/LanternFlame")

HEAD = np.array((0, 2.0, 0.12))
HEAD_TILT = (4, 0, -7)
FACE_RADII = np.array((0.29, 0.28, 0.24))
LANTERN = (0.66, 2.42, 0.42)
COLD_FIRE = "#8dffe6"


def on_head(mesh):
    return mesh.placed(HEAD, HEAD_TILT)


def robe():
    """Falls in folds from the shoulders, and winds away into a tail."""
    # Each row is a height, a radius, the depth of the folds, and the middle's x and z.
    rows = spline([(1.86, 0.16, 0, 0, 0.06), (1.7, 0.38, 0.01, 0, 0.03), (1.4, 0.45, 0.05, 0, 0.04),
                   (1.05, 0.46, 0.1, 0, 0.04), (0.7, 0.36, 0.15, -0.04, 0), (0.4, 0.22, 0.18, 0.06, -0.05),
                   (0.2, 0.11, 0.15, 0.26, -0.06), (0.22, 0, 0, 0.56, 0)], 3)
    angles = np.linspace(0, 2 * np.pi, 36, endpoint=False)
    rings = []
    for y, radius, folds, x, z in rows:
        reach = max(radius, 0) * (1 + folds * np.sin(angles * 9 + y * 2.5))
        rings.append(np.column_stack([x + reach * np.cos(angles), np.full(36, y), z + reach * np.sin(angles) * 0.75]))
    return loft(rings, SHROUD).smooth()


def sleeve(elbow, wrist):
    path = spline([(np.sign(wrist[0]) * 0.27, 1.64, 0.04), elbow, wrist], 4)
    cloth = tube(path, [0.13, 0.13, 0.14, 0.19], SHROUD, 10).smooth(70)
    return cloth + join(cone(0.07, length, SHROUD, 6).turned(x=180).moved(*(path[i] - (0, 0.09, 0)))
                        for i, length in ((-1, 0.36), (-3, 0.28), (-5, 0.2)))


def finger(points):
    path = spline(points, 2)
    return tube(path, [0.021, 0.019, 0.008], BONE, 5) + sphere(0.026, BONE, 6, 3).moved(*points[1])


def open_hand():
    """Held out, palm up, for payment."""
    fingers = join(finger([(0, 0, 0.06), (0, 0, 0.18), (0, 0.09, 0.26)]).turned(y=yaw) for yaw in (-33, -11, 11, 33))
    thumb = finger([(-0.03, 0, 0.02), (-0.11, 0.02, 0.05), (-0.15, 0.08, 0.1)])
    return fingers + thumb + sphere((0.07, 0.03, 0.085), BONE, 8, 4).moved(z=0.04)


def fist():
    fingers = join(torus(0.045, 0.02, BONE, 8, 4).moved(y=y) for y in (-0.06, -0.02, 0.02, 0.06))
    return fingers + sphere((0.05, 0.075, 0.06), BONE, 7, 4).moved(z=-0.06)


def coin(radius):
    return cylinder(radius, radius * 0.25, GOLD, 10, 0).turned(x=90) + box((radius * 0.6, radius * 0.6, radius * 0.3),
                                                                           paint("#5a3510"), 0)


def hood():
    rim = torus(0.3, 0.07, SHROUD, 18, 7).turned(x=90).scaled(1.03, 1, 1).moved(z=0.09)
    return rim + sphere((0.36, 0.35, 0.3), SHROUD, 14, 8).moved(z=-0.1)


def on_face(outline):
    """A shape of the xy plane, laid just above the curve of the face."""

    def lay(points):
        height = np.sqrt(np.clip(1 - ((points[:, :2] / FACE_RADII[:2]) ** 2).sum(axis=1), 0, 1))
        points[:, 2] += height * FACE_RADII[2] + 0.008
        return points

    return extrude(outline, 0.012, FLAME).sliced("x", np.linspace(-0.2, 0.2, 9)).warped(lay)


def features():
    """One eye wide behind a monocle, the other narrowed, and a jagged grin."""
    wide = on_face(arc(0.058, steps=12) * (0.9, 1.1) + (-0.105, 0.05))
    sly = on_face([(0.045, 0.025), (0.09, 0.072), (0.175, 0.085), (0.16, 0.035), (0.11, 0.015)])
    xs = np.linspace(-1, 1, 11)
    upper = [(x * 0.19, -0.105 + 0.07 * x * x + 0.012 * x - 0.024 * (i % 2)) for i, x in enumerate(xs)]
    lower = [(x * 0.17, -0.2 + 0.125 * x * x + 0.012 * x + 0.018 * (i % 2)) for i, x in enumerate(xs[-2:0:-1])]
    return (wide + sly + on_face(upper + lower)).tinted(COLD_FIRE)


def face():
    void = sphere(FACE_RADII, paint("#070b18"), 14, 8)
    pupil = sphere((0.017, 0.032, 0.01), paint("#070b18"), 6, 4).moved(-0.095, 0.045, 0.238)
    monocle = torus(0.08, 0.011, GOLD, 14, 4).turned(x=90, y=-18).moved(-0.108, 0.05, 0.24)
    chain = tube(spline([(-0.18, 0.02, 0.22), (-0.25, -0.2, 0.27), (-0.2, -0.36, 0.26)], 3), 0.006, GOLD, 3)
    return void + pupil + monocle + chain


def hat():
    def droop(points):
        points[:, 1] += 0.12 * (points[:, 2] - points[:, 0] * np.abs(points[:, 0]))
        return points

    brim = lathe([(0.2, -0.012), (0.42, -0.02), (0.58, 0.015), (0.42, 0.015), (0.2, 0.04)], VELVET, 18).warped(droop)
    path = spline([(0, 0, 0), (0, 0.22, -0.01), (-0.07, 0.42, -0.02), (-0.24, 0.5, 0), (-0.4, 0.38, 0.03)], 3)
    crown = tube(path, [0.29, 0.21, 0.12, 0.06, 0.012], VELVET, 12).gradient(0.55)
    band = lathe([(0.295, 0.03), (0.268, 0.12)], RED_ENAMEL, 12) + coin(0.065).moved(0.03, 0.085, 0.28)
    charm = extrude(star(5, 0.07, 0.032), 0.03, GOLD, 0.014).moved(-0.41, 0.32, 0.03)
    return (brim.smooth(60) + crown + band + charm).turned(x=-10).moved(y=0.235, z=-0.03)


def scarf():
    collar = torus(0.25, 0.075, VELVET, 14, 6).turned(x=16).moved(0, 1.68, 0.1)
    end = tube(spline([(0.14, 1.62, 0.33), (0.2, 1.42, 0.4), (0.15, 1.2, 0.43), (0.22, 1.02, 0.42)], 3),
               [0.05, 0.075, 0.08, 0], VELVET, 4)
    return (collar + end).gradient(0.5)


def necklace():
    points = spline([(-0.27, 1.62, 0.25), (-0.2, 1.42, 0.37), (-0.04, 1.33, 0.41), (0.12, 1.44, 0.39)], 2)
    return tube(points, 0.007, LEATHER, 3) + join(coin(0.042).moved(*(point + (0, -0.04, 0.02)))
                                                  for point in points[1:-1])


def sheathed_sword(colour):
    hilt = cylinder(0.022, 0.16, LEATHER, 6, 0).moved(y=0.58) + sphere(0.04, BRASS, 6, 4).moved(y=0.68)
    return box((0.08, 0.5, 0.03), colour, 0.01, (0, 0.24, 0)) + box((0.22, 0.04, 0.05), BRASS, 0.01, (0, 0.5, 0)) + hilt


def pack():
    """A chest on his back, with a rolled carpet, swords and pots lashed to it."""
    chest = box((0.98, 0.86, 0.34), WALNUT, 0.03, (0, 1.66, -0.44)).edge_lit()
    bands = box((0.07, 0.88, 0.36), BRASS, 0.01, (0.43, 1.66, -0.44)).mirrored()
    roll = cylinder(0.13, 1.22, RED_ENAMEL, 9) + cylinder(0.136, 0.06, BONE, 9, 0).moved(y=0.5).mirrored("y")
    swords = sheathed_sword(STEEL).placed((-0.42, 1.95, -0.3), (0, 0, 30))
    swords += sheathed_sword(TEAL_ENAMEL).placed((-0.42, 1.78, -0.24), (0, 0, 52))
    pot = lathe([(0.05, -0.26), (0.12, -0.2), (0.11, -0.1), (0.05, -0.06), (0.07, -0.02)], COPPER, 8).smooth(60)
    pots = pot.moved(-0.58, 1.85, -0.36) + pot.made_of(TEAL_ENAMEL).scaled(0.8).moved(0.57, 1.9, -0.36)
    return chest + bands + roll.turned(z=90).moved(0, 2.2, -0.46) + swords.tinted(0.45) + pots


def staff():
    """A crook, from whose tip the lantern hangs."""
    x, y, z = LANTERN
    path = spline([(x + 0.3, 0.75, z), (x + 0.26, 1.5, z), (x + 0.3, y - 0.1, z), (x + 0.26, y + 0.27, z),
                   (x + 0.1, y + 0.38, z), (x - 0.02, y + 0.29, z)], 3)
    return tube(path, [0.018, 0.032, 0.03, 0.018], WALNUT, 6).gradient(0.6, 0.2)


def lantern_cage():
    roof = lathe([(0.16, 0.11), (0.07, 0.17), (0.03, 0.23), (0, 0.24)], BLACK_IRON, 6)
    base = lathe([(0, -0.22), (0.03, -0.17), (0.1, -0.15), (0.1, -0.125)], BRASS, 6)
    bars = tube([(0.085, -0.13), (0.13, 0.11)], 0.011, BLACK_IRON, 4).turned(y=30).around(6)
    return roof + base + bars + torus(0.035, 0.009, BRASS, 8, 3).turned(x=90).moved(y=0.265)


def lantern():
    glass = lathe([(0.078, -0.13), (0.1, -0.02), (0.12, 0.11)], FLAME, 6).gradient("#ffc860", "#e8641c")
    return Node("Lantern flame", glass, at=LANTERN, components=[{"type": "GhostLanternFlame"}, SHADOWLESS], children=[
        Node("Lantern light", at=(0.05, 0.3, -0.25), components=[{"type": "Light", "range": 0.95}])])


@model("Zerur/Merchant/Ghost")
def ghost():
    grip, palm = (LANTERN[0] + 0.26, 1.5, LANTERN[2]), (-0.78, 1.42, 0.42)
    shroud = robe() + on_head(hood()) + sleeve((0.56, 1.36, 0.1), np.subtract(grip, (0.08, 0.02, 0.12)))
    shroud += sleeve((-0.54, 1.36, 0.1), np.add(palm, (0.03, 0, -0.05)))
    hands = fist().moved(*grip) + open_hand().placed(palm, (-20, -25, 0))
    worn = on_head(face() + hat()) + scarf() + necklace() + pack() + staff() + lantern_cage().moved(*LANTERN) + hands
    parts = finished(worn).by_material()
    velvet = parts.pop(VELVET)
    appearance = {"type": "GhostMerchantAppearance", "spectral": True}
    return Node("Ghost merchant", components=[appearance, MESH_MEMORY], children=[
        Node("Shroud depth", shroud.made_of(SHROUD_DEPTH), components=[SHADOWLESS]),
        Node("Shroud", shroud, components=[SHADOWLESS]),
        Node("Velvet", velvet, components=[SHADOWLESS]),
        Node("Belongings", join(parts.values()).made_of(BELONGINGS), components=[SHADOWLESS]),
        Node("Face", on_head(features()), components=[SHADOWLESS]), lantern()])
