"""Turns the script of a weapon form into a model that the game can show, drop, pick up and lay on the anvil."""

from dataclasses import replace

import bmesh
import numpy as np
from mathutils.bvhtree import BVHTree

from .mesh import join
from .modelling import model, portrait
from .node import Node

SURFACE_SHADER = "Quorvane/WeaponSurface"
EFFECT = {"type": "RodedWeaponEffect"}
SLICES = 8
PORTRAIT_VIEW = {"yaw": 14, "pitch": 6, "roll": 42, "width": 384, "height": 384}


class Weapon:
    """A form in the making. Its blade runs along +y from a grip at the origin, and its struck face looks toward -z.

    The hammer lands where that face is at `contact`, an (x, y) near the middle of the whole length. Add moving parts
    to `body`, rigs to `root.components`, and whatever is not solid with `effect`. A mesh may have many materials.
    """

    def __init__(self, mesh, contact):
        self.root = Node("Form")
        self.visual = self.root.add("Visual")
        self.body = self.visual.add("Body").add_by_material(mesh)
        self.contact = contact

    def effect(self, name, mesh=None, parent=None, components=(), **options):
        """Adds a node that is seen but never touched or measured, and returns it."""
        return (parent or self.visual).add(name, mesh, components=[EFFECT, *components], **options)


def form(form_id, **view):
    """Registers `build() -> Weapon` as the maker of a form and of its portrait, whose `view` it may adjust."""
    path = f"roded/Forms/{form_id:02}"
    portrait(f"roded/FormPortraits/{form_id:02}", path, **{**PORTRAIT_VIEW, **view})

    def register(build):
        model(path)(lambda: _finished(form_id, build()))
        return build

    return register


def _finished(form_id, weapon):
    for node in list(weapon.root.walk()):
        if node.mesh:
            _dress(node)
    weapon.root.name = f"Form {form_id:02}"
    weapon.root.components.insert(0, _measurements(form_id, _solid(weapon.body), weapon.contact))
    return weapon.root


def _dress(node):
    """Puts plain opaque materials on the weapon shader, and leaves one material to a mesh, as the game expects."""
    node.mesh = node.mesh.changed(materials=[
        material if material.shader or material.alpha < 1 else replace(material, shader=SURFACE_SHADER)
        for material in node.mesh.materials])
    if len(set(node.mesh.materials)) > 1:
        if node.shape_keys:
            raise ValueError(f"{node.name} has shape keys, so it can have only one material.")
        node.add_by_material(node.mesh).mesh = None


def _solid(node):
    """All that is under a node, apart from effects, as one mesh in its parent's space."""
    parts = [_solid(child) for child in node.children if EFFECT not in child.components]
    return join([*parts, *([node.mesh] if node.mesh else [])]).placed(node.at, node.turn, node.scale)


def _measurements(form_id, solid, contact):
    return {"type": "RodedWeaponModel", "formId": form_id, "collisionSlices": _slices(solid),
            "contactInModel": _rounded(_face_at(solid, contact)), "hasBakedGeometry": True,
            "geometryBounds": _box(solid.points), "geometryTop": _rounded(solid.points[:, 1].max()),
            "supportVertices": _rounded(_hull(solid.points))}


def _face_at(solid, contact):
    tree = BVHTree.FromPolygons(solid.points.tolist(), solid.faces)
    point = tree.ray_cast((*contact, solid.points[:, 2].min() - 1), (0, 0, 1))[0]
    if point is None:
        raise ValueError(f"The hammer would miss: nothing solid is at {contact}.")
    return point


def _slices(solid):
    """The boxes round equal slabs of the length, with each edge counted up to where it leaves the slab."""
    edges = np.array([(face[i - 1], face[i]) for face in solid.faces for i in range(len(face))])
    starts, ends = solid.points[edges[:, 0]], solid.points[edges[:, 1]]
    heights = solid.points[:, 1]

    def crossings(y):
        crosses = (starts[:, 1] < y) != (ends[:, 1] < y)
        a, b = starts[crosses], ends[crosses]
        return a + (b - a) * ((y - a[:, 1]) / (b[:, 1] - a[:, 1]))[:, None]

    cuts = np.linspace(heights.min(), heights.max(), SLICES + 1)
    slabs = [np.vstack([solid.points[(heights >= low) & (heights <= high)], crossings(low), crossings(high)])
             for low, high in zip(cuts, cuts[1:])]
    return [_box(points) for points in slabs if len(points)]


def _hull(points):
    cloud = bmesh.new()
    hull = bmesh.ops.convex_hull(cloud, input=[cloud.verts.new(point) for point in np.unique(points.round(3), axis=0)])
    corners = [tuple(item.co) for item in hull["geom"] if isinstance(item, bmesh.types.BMVert)]
    cloud.free()
    return sorted(corners)


def _box(points):
    low, high = points.min(axis=0), points.max(axis=0)
    return {"center": _rounded((low + high) / 2), "extents": _rounded((high - low) / 2)}


def _rounded(values):
    return np.asarray(values, float).round(4).tolist()
