"""The objects of a model: a named tree with meshes, component data, shape keys and clips."""

import numpy as np

from .space import vector


class Node:
    """One game object. Without a mesh it is a socket or a group. Names need not be unique.

    `components` are dictionaries as in a scene file, such as {"type": "BoxCollider", "size": [1, 1, 1]}.
    """

    def __init__(self, name, mesh=None, at=(0, 0, 0), turn=(0, 0, 0), scale=1, components=(), children=()):
        self.name = name
        self.mesh = mesh
        self.at, self.turn, self.scale = vector(at), vector(turn), vector(scale)
        self.components = list(components)
        self.children = list(children)
        self.shape_keys = {}
        self.clips = {}

    def add(self, *arguments, **options):
        """Makes a child from the constructor's arguments and returns it."""
        self.children.append(Node(*arguments, **options))
        return self.children[-1]

    def add_by_material(self, mesh, prefix=""):
        """Adds a child for each material of the mesh, named after it, and returns this node."""
        for material, part in mesh.by_material().items():
            self.add(prefix + material.name, part)
        return self

    def shape_key(self, name, target):
        """Adds a blend shape: a mesh with the same faces, or a function as for `Mesh.warped`."""
        self.shape_keys[name] = self.mesh.warped(target) if callable(target) else target
        return self

    def animate(self, clip, times, at=None, turn=None, scale=None):
        """Keys this node in a named clip: a local value for each time in seconds, joined by straight lines."""
        tracks = {"at": at, "turn": turn, "scale": scale}
        keyed = {name: np.array([vector(key) for key in keys]) for name, keys in tracks.items() if keys is not None}
        self.clips.setdefault(clip, []).append((np.asarray(times, float), keyed))
        return self

    def walk(self):
        """This node and all below it."""
        yield self
        for child in self.children:
            yield from child.walk()


# Goes among a node's components to keep its mesh out of the shadow map.
SHADOWLESS = {"edit": "MeshRenderer", "castShadows": False}

# On the root of a model whose meshes nothing reads once they are drawn: a phone then frees their copies in memory.
MESH_MEMORY = {"type": "RodedMobileMeshMemory"}


def box_collider(size, centre=(0, 0, 0)):
    return {"type": "BoxCollider", "center": vector(centre).round(4).tolist(), "size": vector(size).round(4).tolist()}


def bounds_collider(mesh):
    """A box collider that just holds the mesh."""
    low, high = mesh.bounds()
    return box_collider(high - low, (low + high) / 2)
