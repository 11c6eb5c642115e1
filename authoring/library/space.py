"""Game space: left-handed, y up, z forward, metres. Euler degrees turn about z, then x, then y."""

import numpy as np
from mathutils import Euler, Vector, noise

AXES = {"x": 0, "y": 1, "z": 2}


def vector(value):
    """Three floats from a sequence, or from one number repeated."""
    return np.broadcast_to(np.asarray(value, float), 3).copy()


def unit(vectors):
    """The vectors along the last axis at length one. A zero vector stays zero."""
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-20)


def euler(degrees):
    """A turn in the game's order, as Blender's type."""
    return Euler(np.radians(degrees), "ZXY")


def rotation(degrees):
    """The 3 x 3 matrix of a turn."""
    return np.array(euler(degrees).to_matrix())


def aim(direction):
    """The 3 x 3 matrix of the shortest turn that takes +y to the direction."""
    return np.array(Vector((0, 1, 0)).rotation_difference(Vector(direction)).to_matrix())


def ramp(values, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`, which may be the lower of the two."""
    t = np.clip((np.asarray(values, float) - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def noise_field(points, size, seed=0):
    """Three smooth noise values in about -1..1 for each point, with features `size` metres across."""
    samples = np.asarray(points) / size + (seed * 7.31 + 0.37, seed * 3.17 + 0.21, 0.59)
    return np.array([[noise.noise(sample + shift) for shift in (0, 31.4, 72.9)] for sample in samples]) * 1.5


def spline(points, steps=4, closed=False):
    """A smooth curve through the points, `steps` samples to a span. Points may have any number of coordinates."""
    points = np.asarray(points, float)
    if closed:
        padded = np.vstack([points[-1], points, points[:2]])
    else:
        padded = np.vstack([2 * points[0] - points[1], points, 2 * points[-1] - points[-2]])
    t = np.linspace(0, 1, steps, endpoint=False)[:, None]
    spans = [
        b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
        for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:])
    ]
    return np.vstack(spans if closed else [*spans, points[-1]])


def arc(radius, start=0, end=360, steps=12, centre=(0, 0)):
    """Points in the xy plane, in degrees from +x toward +y. A full circle does not repeat its first point."""
    full = np.isclose(abs(end - start), 360)
    angles = np.radians(np.linspace(start, end, steps if full else steps + 1, endpoint=not full))
    return np.column_stack([np.cos(angles), np.sin(angles)]) * radius + centre


def star(tips, outer, inner):
    """The outline of a star with one tip pointing up."""
    return arc(1, 90, 450, tips * 2) * np.tile([outer, inner], tips)[:, None]


def symmetric(half):
    """A whole outline from its right half, listed from one end of the y axis to the other."""
    return [tuple(point) for point in half] + [(-x, y) for x, y in reversed(list(half)) if abs(x) > 1e-9]
