"""What the dragon is made of: overlapping scales and horn."""

import numpy as np

from library.modelling import Material, Mesh, join, shade_of, spline, tube
from library.space import ramp, unit

HIDE = Material("Dragon hide", "#c8462e", roughness=0.6)
HORN = Material("Dragon horn", "#c9b48a", roughness=0.4)

# Across and along a scale, from its hidden root round to its point, and how high each corner stands.
OUTLINE = np.array([(-0.36, -0.6, 0), (-0.52, 0.05, 0.06), (-0.3, 0.45, 0.14), (0, 0.72, 0.2), (0.3, 0.45, 0.14),
                    (0.52, 0.05, 0.06), (0.36, -0.6, 0)])
KEEL = (0, 0.12, 0.27)


def scale(at, outward, along, width, length, material=HIDE):
    """One keeled scale that points along a direction, dark at its root and worn bright at its rim."""
    outward = unit(np.asarray(outward, float))
    across = unit(np.cross(outward, along))
    along = np.cross(across, outward)
    frame = np.array([across * width, along * length, outward * min(width, length)])
    corners = len(OUTLINE)
    fan = [(i, (i + 1) % corners, corners) for i in range(corners)]
    plate = Mesh(np.vstack([OUTLINE, KEEL]) @ frame, fan, material)
    if plate.face_areas().sum(axis=0) @ outward < 0:
        plate = plate.flipped()
    plate = plate.faceted().painted(0.04, lambda points, _: ramp(points @ along / length, 0.75, -0.3))
    return plate.tinted(shade_of(repr(np.round(at, 3).tolist()), 0.35)).moved(*at)


def horn(path, radius, material=HORN):
    """A curved point that pales from its root, with dark flanks."""
    root, length = np.array(path[0]), np.linalg.norm(np.subtract(path[-1], path[0]))
    mesh = tube(spline(path, 3), [radius, radius * 0.85, radius * 0.5, 0], material, 7).smooth(45)
    mesh = mesh.painted("#24120e", lambda points, _: ramp(np.linalg.norm(points - root, axis=1), length * 1.05, 0))
    return mesh.painted("#70503c", lambda _, normals: np.abs(normals[:, 0]) ** 1.5)


def limb(points, radii, rows, columns, around=290):
    """A tapering limb that runs roughly along z, with rows of scales over its back and, unless `around` (in degrees)
    keeps them to the ridge, its sides."""
    path = spline(points, 4)
    scales = []
    step = np.linalg.norm(np.diff(path, axis=0), axis=1).sum() / rows
    for row, share in enumerate((np.arange(rows) + 0.4) / rows):
        place = share * (len(path) - 1)
        centre = np.array([np.interp(place, range(len(path)), axis) for axis in path.T])
        along = unit(path[int(place) + 1] - path[int(place)])
        radius = np.interp(share, np.linspace(0, 1, len(radii)), radii)
        side = unit(np.cross(along, (0, 1, 0)))
        pitch = np.radians(around) / columns
        count = columns - row % 2
        for angle in (np.arange(count) - (count - 1) / 2) * pitch:
            outward = np.cross(side, along) * np.cos(angle) + side * np.sin(angle)
            scales.append(scale(centre + outward * radius * 0.96, outward, along, radius * pitch * 1.2, step * 1.45))
    return tube(path, list(radii), HIDE, 8).smooth().tinted(0.1) + join(scales)
