"""Writes a tree of nodes as binary glTF.

Blender's own exporter renames repeated objects and orders vertices differently on every run. This one keeps names
and gives the same bytes for the same script. glTF is right-handed: x is negated and triangles are rewound here, and
the game's importer undoes both.
"""

import json
import struct

import numpy as np
from mathutils.geometry import tessellate_polygon

from .palette import linear
from .space import euler

MIRROR = np.array((-1.0, 1.0, 1.0))
COMPONENT_TYPES = {"uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4"}
EMISSIVE_STRENGTH = "KHR_materials_emissive_strength"


def _quaternion(degrees):
    w, x, y, z = euler(degrees).to_quaternion()
    return [x, -y, -z, w]


def _quaternions(keys):
    """Rotation keys, each in the same hemisphere as the one before so that playback takes the short way."""
    result = np.array([_quaternion(key) for key in keys])
    for previous, current in zip(result, result[1:]):
        current *= -1 if previous @ current < 0 else 1
    return result


TRACKS = {"at": ("translation", lambda keys: keys * MIRROR), "turn": ("rotation", _quaternions),
          "scale": ("scale", np.asarray)}


def _triangles(mesh):
    """Corner indices of all triangles that have an area, and the face of each."""
    areas = mesh.face_areas()
    triangles, first = [], 0
    for face in mesh.faces:
        fan = [(0, 1, 2)] if len(face) == 3 else tessellate_polygon([mesh.points[list(face)].tolist()])
        triangles += [[first + corner for corner in triangle] for triangle in fan]
        first += len(face)
    triangles = np.array(triangles)
    owners = mesh.corner_faces()[triangles[:, 0]]
    a, b, c = mesh.points[mesh.corners()[triangles.T]]
    facing = (np.cross(b - a, c - a) * areas[owners]).sum(axis=1)
    triangles[facing < 0] = triangles[facing < 0, ::-1]
    kept = np.abs(facing) > 1e-20
    return triangles[kept], owners[kept]


def _material(material):
    surface = {"baseColorFactor": [*linear(material.colour).round(5), material.alpha],
               "metallicFactor": material.metallic, "roughnessFactor": material.roughness}
    record = {"name": material.name, "pbrMetallicRoughness": surface, "doubleSided": material.two_sided}
    if material.alpha < 1:
        record["alphaMode"] = "BLEND"
    if material.glow:
        emission = linear(material.glow_colour or material.colour) * min(material.glow, 1)
        record["emissiveFactor"] = emission.round(5).tolist()
    if material.glow > 1:
        record["extensions"] = {EMISSIVE_STRENGTH: {"emissiveStrength": material.glow}}
    if material.shader:
        record.setdefault("extras", {})["shader"] = material.shader
    if material.values:
        record.setdefault("extras", {})["values"] = _json(material.values)
    return record


def _json(value):
    return json.dumps(value, separators=(",", ":"), allow_nan=False, default=lambda array: array.tolist())


class Document:
    """A glTF file being put together."""

    def __init__(self, root):
        self.triangle_count = 0
        self.materials = []
        self._data = bytearray()
        self._lists = {name: [] for name in ("nodes", "meshes", "accessors", "bufferViews")}
        self._clips = {}
        self._meshes = {}
        self._add_node(root)

    def save(self, file):
        lists = {**self._lists, "materials": [_material(material) for material in self.materials],
                 "animations": list(self._clips.values()),
                 "extensionsUsed": [EMISSIVE_STRENGTH] if any(m.glow > 1 for m in self.materials) else []}
        text = _json({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
                      "buffers": [{"byteLength": len(self._data)}],
                      **{name: items for name, items in lists.items() if items}}).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._data), b"BIN") + self._data
        file.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    def _append(self, name, record):
        self._lists[name].append(record)
        return len(self._lists[name]) - 1

    def _add_array(self, values, kind="float32", bounded=False, **options):
        values = np.asarray(values).astype(kind).reshape(len(values), -1)
        view = self._append("bufferViews", {"buffer": 0, "byteOffset": len(self._data), "byteLength": values.nbytes})
        self._data += values.tobytes() + bytes(-values.nbytes % 4)
        if bounded:
            options.update(min=values.min(axis=0), max=values.max(axis=0))
        return self._append("accessors", {"bufferView": view, "componentType": COMPONENT_TYPES[kind],
                                          "count": len(values), "type": ELEMENT_TYPES[values.shape[1]], **options})

    def _add_node(self, node):
        record = {"name": node.name}
        index = self._append("nodes", record)
        if node.at.any():
            record["translation"] = node.at * MIRROR
        if node.turn.any():
            record["rotation"] = _quaternion(node.turn)
        if (node.scale != 1).any():
            record["scale"] = node.scale
        if node.components:
            record["extras"] = {"components": _json(node.components)}
        if node.mesh and node.mesh.faces:
            record["mesh"] = self._shared_mesh(node)
        self._add_clips(node, index)
        if node.children:
            record["children"] = [self._add_node(child) for child in node.children]
        return index

    def _shared_mesh(self, node):
        """The index of the node's mesh. Nodes that hold the very same mesh share it in the file too."""
        key = (node.mesh, *node.shape_keys.items())
        if key not in self._meshes:
            self._meshes[key] = self._add_mesh(node)
        index, triangle_count = self._meshes[key]
        self.triangle_count += triangle_count
        return index

    def _add_mesh(self, node):
        mesh = node.mesh
        triangles, owners = _triangles(mesh)
        poses = [(pose.points[pose.corners()] * MIRROR, pose.corner_normals() * MIRROR)
                 for pose in (mesh, *node.shape_keys.values())]
        colours = np.rint(np.pad(mesh.colours.clip(0, 1), ((0, 0), (0, 1)), constant_values=1) * 65535)
        primitives = []
        for material in dict.fromkeys(mesh.materials[owner] for owner in owners):
            if material not in self.materials:
                self.materials.append(material)
            corners = triangles[[mesh.materials[owner] == material for owner in owners], ::-1].ravel()
            primitive = self._add_primitive(corners, poses, colours)
            primitives.append({**primitive, "material": self.materials.index(material)})
        record = {"name": node.name, "primitives": primitives}
        if node.shape_keys:
            record.update(weights=[0] * len(node.shape_keys), extras={"targetNames": list(node.shape_keys)})
        return self._append("meshes", record), len(triangles)

    def _add_primitive(self, corners, poses, colours):
        (points, normals), *targets = poses
        likeness = np.hstack([points * 1e5, normals * 200, colours / 256, *(moved * 1e5 for moved, _ in targets)])
        _, firsts, indices = np.unique(np.rint(likeness[corners]).astype(int), axis=0, return_index=True,
                                       return_inverse=True)
        kept = corners[firsts]
        primitive = {
            "attributes": {"POSITION": self._add_array(points[kept], bounded=True),
                           "NORMAL": self._add_array(normals[kept]),
                           "COLOR_0": self._add_array(colours[kept], "uint16", normalized=True)},
            "indices": self._add_array(indices, "uint16" if len(kept) < 65535 else "uint32"),
        }
        if targets:
            primitive["targets"] = [{"POSITION": self._add_array((moved - points)[kept], bounded=True),
                                     "NORMAL": self._add_array((turned - normals)[kept])} for moved, turned in targets]
        return primitive

    def _add_clips(self, node, index):
        for name, keyings in node.clips.items():
            clip = self._clips.setdefault(name, {"name": name, "channels": [], "samplers": []})
            for times, tracks in keyings:
                for track, keys in tracks.items():
                    path, convert = TRACKS[track]
                    clip["channels"].append({"sampler": len(clip["samplers"]), "target": {"node": index, "path": path}})
                    clip["samplers"].append({"input": self._add_array(times, bounded=True),
                                             "output": self._add_array(convert(keys))})
