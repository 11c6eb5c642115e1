"""Vertex-colour painting. The lit shader multiplies these colours into the material's, so painting only darkens."""

import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .palette import linear
from .space import AXES, noise_field, ramp, unit

SHADE = (0.30, 0.32, 0.38)
OCCLUSION_RAYS = 24


def _sphere_directions(count):
    """Directions spread evenly over the sphere."""
    heights = 1 - (2 * np.arange(count) + 1) / count
    angles = np.arange(count) * np.pi * (3 - 5 ** 0.5)
    radii = np.sqrt(1 - heights ** 2)
    return np.column_stack([radii * np.cos(angles), heights, radii * np.sin(angles)])


class Painting:
    """The painting operations of `Mesh`. A colour is "#rrggbb", three linear values, or one grey value."""

    def tinted(self, colour, weights=1.0):
        """Multiplied by a colour: wholly, or by a weight for each corner."""
        weights = np.asarray(weights, float).reshape(-1, 1)
        return self.changed(colours=self.colours * (1 + (linear(colour) - 1) * weights))

    def painted(self, colour, weigh):
        """Tinted by the weights in 0..1 that `weigh(points, normals)` gives for the arrays of all corners."""
        return self.tinted(colour, weigh(self.points[self.corners()], self.corner_normals()))

    def gradient(self, low, high=1.0, axis="y", span=None):
        """Tinted from `low` to `high` along an axis, over `span` or else over the whole mesh."""
        along = self.points[self.corners(), AXES[axis]]
        t = ramp(along, *(span or (along.min(), along.max())))[:, None]
        return self.changed(colours=self.colours * (linear(low) * (1 - t) + linear(high) * t))

    def sooted(self, centre, radius, colour=0.15):
        """Stained round a point, fading out at the radius."""
        return self.tinted(colour, ramp(np.linalg.norm(self.points[self.corners()] - centre, axis=1), radius, 0))

    def mottled(self, colour=0.7, size=0.2, seed=0):
        """Stained in soft patches."""
        return self.tinted(colour, ramp(noise_field(self.points, size, seed)[self.corners(), 0], -0.6, 0.6))

    def edge_lit(self, flats=0.68):
        """With bevels left bright against darker flats, as an illustrator picks out worn edges."""
        return self.tinted(flats, ~np.array(self.is_bevel)[self.corner_faces()])

    def grounded(self, height=0.2, floor=0.0, colour=SHADE):
        """Shaded where it nears the floor."""
        return self.gradient(colour, 1.0, span=(floor, floor + height))

    def occluded(self, reach=0.15, others=None, colour=SHADE):
        """Shaded in its own crevices, and where it comes within reach of the mesh `others`."""
        blockers = self + others if others else self
        tree = BVHTree.FromPolygons(blockers.points.tolist(), blockers.faces)
        corners, owners = self.corners(), self.corner_faces()
        normals = self.corner_normals()
        centres = np.array([self.points[list(face)].mean(axis=0) for face in self.faces])
        # Rays start a little inside the face, or a corner buried in another part would blacken all of it.
        origins = self.points[corners] + unit(centres[owners] - self.points[corners]) * reach * 0.03
        origins += normals * reach * 0.03
        directions = _sphere_directions(OCCLUSION_RAYS)
        shade = np.zeros(len(corners))
        for corner, (origin, normal) in enumerate(zip(origins, normals)):
            start = Vector(origin)
            hits = (tree.ray_cast(start, ray, reach)[3] for ray in unit(directions + normal * 1.1).tolist())
            shade[corner] = sum(1 - (hit / reach) ** 2 for hit in hits if hit is not None) / OCCLUSION_RAYS
        # Corners that share a point and a normal share their shade, so that smooth surfaces show no seams.
        _, groups = np.unique(np.column_stack([corners, normals.round(2) + 0.0]), axis=0, return_inverse=True)
        return self.tinted(colour, (np.bincount(groups, shade) / np.bincount(groups))[groups])
