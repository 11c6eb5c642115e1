"""Basic solids. Each is centred on the origin, or follows the coordinates it is given."""

import numpy as np

from .mesh import Mesh
from .space import aim, arc, unit, vector

MITRE_LIMIT = 2.5


def loft(rings, material, caps=True, closed=False):
    """A skin over rings of equally many points. A ring whose points coincide becomes one tip."""
    points, loops = [], []
    for ring in np.asarray(rings, float):
        is_tip = np.ptp(ring, axis=0).max() < 1e-7
        loops.append([len(points) + (0 if is_tip else i) for i in range(len(ring))])
        points.extend(ring[:1] if is_tip else ring)
    pairs = zip(loops, loops[1:] + (loops[:1] if closed else []))
    sides = [(a[i - 1], a[i], b[i], b[i - 1]) for a, b in pairs for i in range(len(a))]
    ends = [] if closed else [loops[0][::-1], loops[-1]]
    sides, ends = ([tuple(dict.fromkeys(f)) for f in faces if len(set(f)) > 2] for faces in (sides, ends))
    solid = Mesh(points, sides + ends, material).outward()
    return solid if caps else solid.subset([True] * len(sides) + [False] * len(ends))


def box(size, material, bevel=None, at=(0, 0, 0)):
    """A box of 44 triangles, bevelled by an eighth of its least side unless told otherwise (12 with no bevel)."""
    x, y, z = vector(size) / 2
    solid = loft([[(-x, h, -z), (x, h, -z), (x, h, z), (-x, h, z)] for h in (-y, y)], material)
    bevel = min(x, y, z) / 4 if bevel is None else bevel
    return (solid.bevelled(bevel) if bevel else solid).faceted().moved(*at)


def lathe(profile, material, sides=12, caps=True, closed=False):
    """The profile of (radius, y) points turned about the y axis."""
    circle = arc(1, 180 / sides, 360 + 180 / sides, sides)
    return loft([[(x * radius, y, z * radius) for x, z in circle] for radius, y in profile], material, caps, closed)


def cylinder(radius, height, material, sides=12, bevel=None):
    """A cylinder along y with chamfered rims."""
    half = height / 2
    bevel = min(radius, half) / 4 if bevel is None else bevel
    if not bevel:
        return lathe([(radius, -half), (radius, half)], material, sides)
    profile = [(radius - bevel, -half), (radius, bevel - half), (radius, half - bevel), (radius - bevel, half)]
    return lathe(profile, material, sides)


def cone(radius, height, material, sides=8):
    """A cone that stands on the origin."""
    return lathe([(radius, 0), (0, height)], material, sides).smooth(50)


def sphere(radius, material, sides=10, rings=6):
    """A ball, or an ellipsoid when given three radii."""
    return lathe(arc(1, -90, 90, rings), material, sides).scaled(*vector(radius)).smooth()


def torus(radius, thickness, material, sides=14, tube_sides=6):
    """A ring round the y axis. `thickness` is the radius of its tube."""
    return lathe(arc(thickness, steps=tube_sides, centre=(radius, 0)), material, sides, closed=True).smooth(95)


def spatial(path):
    """The path as N x 3; points with two coordinates lie in the xy plane."""
    path = np.asarray(path, float)
    return np.pad(path, ((0, 0), (0, 3 - path.shape[1])))


def sweep(path, section, material, scales=1.0, closed=False, caps=True):
    """An outline carried along a path without twisting. `scales` are spread evenly from its start to its end.

    On a path in the xy plane, the outline's x stays in that plane and its y runs along z.
    """
    path, section = spatial(path), np.asarray(section, float)
    scales = np.atleast_1d(scales)
    scales = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, len(scales)), scales)
    padded = np.vstack([path[-1], path, path[0]] if closed else [path[0], path, path[-1]])
    steps = unit(np.diff(padded, axis=0))
    tangents = unit(steps[:-1] + steps[1:])
    depth = np.array((0.0, 0.0, 1.0)) if abs(tangents[0][2]) < 0.9 else aim(tangents[0])[:, 2]
    rings = []
    for point, tangent, scale in zip(path, tangents, scales):
        depth = unit(depth - tangent * (depth @ tangent))
        rings.append(point + (section * scale) @ np.array([np.cross(tangent, depth), depth]))
    return loft(rings, material, caps, closed)


def tube(path, radius, material, sides=6, closed=False, caps=True):
    """A round rod along a path. Several radii taper it, and a last one of 0 makes a horn."""
    return sweep(path, arc(1, steps=sides), material, radius, closed, caps).smooth(95 if sides < 6 else 65)


def inset(outline, distance):
    """The outline moved inward by a distance, or by one for each point."""
    outline = np.asarray(outline, float)
    ahead = unit(np.roll(outline, -1, axis=0) - outline)
    turning = np.sign(np.cross(outline, np.roll(outline, -1, axis=0)).sum())
    inward = np.column_stack([-ahead[:, 1], ahead[:, 0]]) * turning
    mitres = unit(inward + np.roll(inward, 1, axis=0))
    reach = 1 / np.maximum((mitres * inward).sum(axis=1), 1 / MITRE_LIMIT)
    return outline + mitres * (reach * distance)[:, None]


def extrude(outline, depth, material, bevel=0.0, rim=None, edge=None):
    """A plate cut to an outline in the xy plane, `depth` thick along z.

    Both faces are chamfered over the width `bevel`, down to a rim `rim` thick: a rim of 0 is a cutting edge. `edge` is
    the chamfer's material.
    """
    half = depth / 2
    if not np.any(bevel):
        return loft([spatial(outline) + (0, 0, z) for z in (-half, half)], material)
    rim = max(depth - 2 * np.max(bevel), 0) if rim is None else rim
    outer, inner = spatial(outline), spatial(inset(outline, bevel))
    waist = [outer - (0, 0, rim / 2), outer + (0, 0, rim / 2)] if rim else [outer]
    plate = loft([inner - (0, 0, half), *waist, inner + (0, 0, half)], material)
    count = len(outer)
    is_bevel = [True] * count + [False] * (count if rim else 0) + [True] * count + [False] * 2
    materials = [edge if flag and edge else material for flag in is_bevel]
    return plate.changed(is_bevel=is_bevel, materials=materials).smooth(15 if rim == 0 else 30)
