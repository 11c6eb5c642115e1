"""Makes an item's model and portrait of a mesh drawn in centimetres.

A dozen items can be on show at once, so their materials are baked into vertex colours: an item is one draw, and one
more for each material that glows and each part that moves.
"""

from dataclasses import dataclass, field

import numpy as np

from .modelling import MESH_MEMORY, SHADOWLESS, Mesh, Node, join, linear, model, portrait
from .palette import PAINT

LARGEST_SIZE = np.array((0.24, 0.26, 0.19))
LEAST_GLOW = 0.5
SHADE_REACH = 2.5
SHADE = (0.45, 0.42, 0.5)
MATT = PAINT.variant("Relic paint", roughness=0.9)


@dataclass
class Reactive:
    """An item that answers to play. `rotors` and `moving` pair a mesh round the origin with where that origin goes."""

    body: Mesh
    rotors: list = field(default_factory=list)
    charges: list = field(default_factory=list)
    moving: tuple = None

    def parts(self):
        """The name, mesh and pivot of everything but the body."""
        return ([(f"Rotor {i}", *rotor) for i, rotor in enumerate(self.rotors)]
                + [(f"Charge {i}", charge, (0, 0, 0)) for i, charge in enumerate(self.charges)]
                + ([("Moving", *self.moving)] if self.moving else []))


def _baked(mesh):
    """Shaded in its crevices, and with every material that does not glow turned into vertex colours."""
    glows = [material.glow >= LEAST_GLOW for material in mesh.materials]
    tints = np.array([linear(1 if lit else material.colour) for material, lit in zip(mesh.materials, glows)])
    materials = [material if lit else MATT for material, lit in zip(mesh.materials, glows)]
    shaded = mesh.occluded(SHADE_REACH, colour=SHADE)
    return shaded.changed(colours=shaded.colours * tints[mesh.corner_faces()], materials=materials)


def _component(item_id, names):
    component = {"type": "RodedReactiveRelicVisual", "relicId": item_id,
                 "rotors": [name for name in names if name.startswith("Rotor")],
                 "charges": [name for name in names if name.startswith("Charge")]}
    return {**component, "moving": "Moving"} if "Moving" in names else component


def _assembled(item_id, item):
    """The item's tree in metres: as large as a slot allows, centred, and standing on the origin."""
    parts = item.parts()
    low, high = join([item.body, *(mesh.moved(*pivot) for _, mesh, pivot in parts)]).bounds()
    scale = (LARGEST_SIZE / (high - low)).min()
    foot = np.array(((low[0] + high[0]) / 2, low[1], (low[2] + high[2]) / 2))
    root = Node(item_id.capitalize(), _baked(item.body).moved(*-foot).scaled(scale))
    for name, mesh, pivot in parts:
        components = [SHADOWLESS] if name.startswith("Charge") else []
        root.add(name, _baked(mesh).scaled(scale), at=(pivot - foot) * scale, components=components)
    if parts:
        root.components.append(_component(item_id, [name for name, _, _ in parts]))
    root.components.append(MESH_MEMORY)
    return root


def relic(yaw=18, pitch=12):
    """Registers `build() -> Mesh or Reactive` as the item whose id is the function's name, portrayed from this side."""

    def register(build):
        item_id = build.__name__

        @model(f"Zerur/Relics/{item_id}")
        def assemble():
            item = build()
            return _assembled(item_id, item if isinstance(item, Reactive) else Reactive(item))

        portrait(f"Zerur/RelicPortraits/{item_id}", f"Zerur/Relics/{item_id}", yaw=yaw, pitch=pitch)
        return build

    return register
