"""Polygon meshes in game space. Every operation returns a new mesh, so a part can be placed many times."""

import copy
from collections import defaultdict

import bmesh
import bpy
import numpy as np
from mathutils import Vector

from .paint import Painting
from .space import AXES, aim, noise_field, rotation, unit, vector

SMOOTH_DEGREES = 40
BEVEL_DEGREES = 30


class Mesh(Painting):
    """Points and faces, with a material and a smoothing angle to a face and a colour to a corner.

    A face (a, b, c, ...) looks along cross(b - a, c - a). `a + b` joins two meshes.
    """

    def __init__(self, points=(), faces=(), material=None):
        self.points = np.array(points, float).reshape(-1, 3)
        self.faces = [tuple(face) for face in faces]
        self.materials = [material] * len(self.faces)
        self.smoothing = [SMOOTH_DEGREES] * len(self.faces)
        self.is_bevel = [False] * len(self.faces)
        self.colours = np.ones((sum(map(len, self.faces)), 3))

    def __add__(self, other):
        return join([self, other])

    def changed(self, **fields):
        """A copy with some fields replaced."""
        mesh = copy.copy(self)
        mesh.__dict__.update(fields)
        return mesh

    def bounds(self):
        """The lowest and the highest corner."""
        return self.points.min(axis=0), self.points.max(axis=0)

    def corners(self):
        """The point index of every corner, face after face."""
        return np.array([index for face in self.faces for index in face], int)

    def corner_faces(self):
        """The face index of every corner."""
        return np.repeat(np.arange(len(self.faces)), [len(face) for face in self.faces])

    def face_areas(self):
        """Each face's normal at the length of its area."""
        following = [index for face in self.faces for index in face[1:] + face[:1]]
        areas = np.zeros((len(self.faces), 3))
        np.add.at(areas, self.corner_faces(), np.cross(self.points[self.corners()], self.points[following]) / 2)
        return areas

    def corner_normals(self):
        """Normals averaged by area over the faces at a point that lie within the face's smoothing angle."""
        areas = self.face_areas()
        normals = unit(areas)
        limits = np.cos(np.radians(self.smoothing)) - 1e-6
        owners = self.corner_faces()
        fans = defaultdict(list)
        for corner, index in enumerate(self.corners()):
            fans[index].append(corner)
        result = np.zeros((len(owners), 3))
        for fan in fans.values():
            faces = owners[fan]
            result[fan] = (normals[faces] @ normals[faces].T >= limits[faces, None]) @ areas[faces]
        return unit(result)

    def moved(self, x=0.0, y=0.0, z=0.0):
        return self.changed(points=self.points + (x, y, z))

    def turned(self, x=0.0, y=0.0, z=0.0):
        """Turned about the origin by Euler degrees."""
        return self.changed(points=self.points @ rotation((x, y, z)).T)

    def scaled(self, *factors):
        """Scaled about the origin by one factor or three. A negative one mirrors."""
        factors = vector(factors)
        mesh = self.changed(points=self.points * factors)
        return mesh.flipped() if factors.prod() < 0 else mesh

    def placed(self, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
        """Scaled, turned and moved, as a node would be."""
        return self.scaled(*vector(scale)).turned(*turn).moved(*at)

    def aimed(self, direction):
        """Turned so that what ran along +y runs along the direction."""
        return self.changed(points=self.points @ aim(direction).T)

    def mirrored(self, axis="x"):
        """The mesh together with its mirror image."""
        return self + self.scaled(*(-1 if name == axis else 1 for name in AXES))

    def around(self, count, axis="y"):
        """Copies at equal turns about an axis."""
        return join(self.turned(**{axis: 360 * i / count}) for i in range(count))

    def warped(self, move):
        """Deformed by `move(points) -> points`, which is given a copy of the N x 3 array."""
        return self.changed(points=np.asarray(move(self.points.copy()), float))

    def tapered(self, start, end, axis="y"):
        """Scaled across the axis, from `start` at its low end to `end` at its high end (one factor or three)."""
        along = self.points[:, AXES[axis]]
        t = ((along - along.min()) / np.ptp(along))[:, None]
        factors = vector(start) * (1 - t) + vector(end) * t
        factors[:, AXES[axis]] = 1
        return self.changed(points=self.points * factors)

    def uneven(self, amount=0.005, size=0.25, seed=0):
        """Nudged by smooth noise, so that it looks made by hand."""
        return self.changed(points=self.points + noise_field(self.points, size, seed) * amount)

    def made_of(self, material, where=None):
        """With another material on all faces, or on those for which `where(centre, normal)` holds."""
        chosen = self.select(where) if where else [True] * len(self.faces)
        return self.changed(materials=[material if hit else old for hit, old in zip(chosen, self.materials)])

    def smooth(self, degrees=180):
        """Shaded smoothly across edges up to this angle."""
        return self.changed(smoothing=[degrees] * len(self.faces))

    def faceted(self):
        return self.smooth(1)

    def flipped(self):
        order = np.lexsort((-np.arange(len(self.colours)), self.corner_faces()))
        return self.changed(faces=[face[::-1] for face in self.faces], colours=self.colours[order])

    def outward(self):
        """A closed mesh with its faces looking out, whichever way they were all wound."""
        firsts = self.points[[face[0] for face in self.faces]]
        return self if (firsts * self.face_areas()).sum() >= 0 else self.flipped()

    def select(self, where):
        """For each face, whether `where(centre, normal)` holds."""
        normals = unit(self.face_areas())
        return [bool(where(self.points[list(face)].mean(axis=0), n)) for face, n in zip(self.faces, normals)]

    def without(self, where):
        """Without the faces for which `where(centre, normal)` holds: those that nobody can see."""
        return self.subset([not hit for hit in self.select(where)])

    def subset(self, kept):
        """Only the faces whose flag is set."""
        lists = ("faces", "materials", "smoothing", "is_bevel")
        fields = {name: [item for item, keep in zip(getattr(self, name), kept) if keep] for name in lists}
        used = sorted({index for face in fields["faces"] for index in face})
        renumbered = {old: new for new, old in enumerate(used)}
        fields["faces"] = [tuple(renumbered[index] for index in face) for face in fields["faces"]]
        colours = self.colours[np.array(kept, bool)[self.corner_faces()]]
        return self.changed(points=self.points[used], colours=colours, **fields)

    def by_material(self):
        """A mesh for each material, in order of first use."""
        return {used: self.subset([m == used for m in self.materials]) for used in dict.fromkeys(self.materials)}

    def bevelled(self, width, segments=1):
        """With its sharp edges cut back. This, `sliced`, `subdivided` and `cut` lose any painting."""

        def bevel(solid):
            sharp = [edge for edge in solid.edges if edge.calc_face_angle(0) > np.radians(BEVEL_DEGREES)]
            return bmesh.ops.bevel(solid, geom=sharp, offset=width, segments=segments, profile=0.5, affect="EDGES",
                                   clamp_overlap=True, material=-1)["faces"]

        return self._edited(bevel)

    def sliced(self, axis, positions):
        """With edge loops at these positions along an axis, to be bent or painted."""

        def cut(solid):
            normal = Vector(np.eye(3)[AXES[axis]])
            for position in positions:
                everything = [*solid.verts, *solid.edges, *solid.faces]
                bmesh.ops.bisect_plane(solid, geom=everything, plane_co=normal * float(position), plane_no=normal)

        return self._edited(cut)

    def subdivided(self, levels=1):
        """Rounded into a soft shape. Each level has four times the faces."""
        return self._modified("SUBSURF", levels=levels).smooth()

    def cut(self, tool):
        """With the closed mesh `tool` carved out of it. The cut faces take the tool's material."""
        return self._modified("BOOLEAN", tool, operation="DIFFERENCE")

    def _to_bmesh(self, materials):
        """Blender's editable form, with material indices into the given list. The caller frees it."""
        solid = bmesh.new()
        bevel_flag = solid.faces.layers.int.new("bevel")
        points = [solid.verts.new(point) for point in self.points]
        for indices, material, is_bevel in zip(self.faces, self.materials, self.is_bevel):
            face = solid.faces.new([points[index] for index in indices])
            face.material_index = materials.index(material)
            face[bevel_flag] = is_bevel
        solid.normal_update()
        return solid

    @staticmethod
    def _from_bmesh(solid, materials):
        solid.verts.index_update()
        bevel_flag = solid.faces.layers.int.verify()
        mesh = Mesh([point.co for point in solid.verts], [[point.index for point in f.verts] for f in solid.faces])
        mesh.materials = [materials[face.material_index] for face in solid.faces]
        mesh.is_bevel = [bool(face[bevel_flag]) for face in solid.faces]
        return mesh

    def _edited(self, edit):
        """Applies `edit(bmesh)`, which may return the faces that are bevels."""
        materials = list(dict.fromkeys(self.materials))
        solid = self._to_bmesh(materials)
        for face in edit(solid) or ():
            face[solid.faces.layers.int["bevel"]] = True
        mesh = Mesh._from_bmesh(solid, materials).smooth(self.smoothing[0])
        solid.free()
        return mesh

    def _to_object(self, materials):
        data = bpy.data.meshes.new("Part")
        for material in materials:
            data.materials.append(bpy.data.materials.new(material.name))
        solid = self._to_bmesh(materials)
        solid.to_mesh(data)
        solid.free()
        holder = bpy.data.objects.new("Part", data)
        bpy.context.scene.collection.objects.link(holder)
        return holder

    def _modified(self, kind, tool=None, **settings):
        """Applies one of Blender's modifiers, with `tool` as its second object."""
        materials = list(dict.fromkeys(self.materials + (tool.materials if tool else [])))
        holders = [mesh._to_object(materials) for mesh in (self, tool) if mesh]
        modifier = holders[0].modifiers.new(kind, kind)
        for name, value in {**settings, **({"object": holders[1]} if tool else {})}.items():
            setattr(modifier, name, value)
        solid = bmesh.new()
        solid.from_object(holders[0], bpy.context.evaluated_depsgraph_get())
        mesh = Mesh._from_bmesh(solid, materials)
        solid.free()
        bpy.data.batch_remove([holder.data for holder in holders] + holders)
        return mesh


def join(meshes):
    """One mesh of many."""
    meshes = list(meshes)
    whole = Mesh()
    offset = 0
    for mesh in meshes:
        whole.faces += [tuple(index + offset for index in face) for face in mesh.faces]
        whole.materials += mesh.materials
        whole.smoothing += mesh.smoothing
        whole.is_bevel += mesh.is_bevel
        offset += len(mesh.points)
    whole.points = np.vstack([whole.points, *(mesh.points for mesh in meshes)])
    whole.colours = np.vstack([whole.colours, *(mesh.colours for mesh in meshes)])
    return whole
