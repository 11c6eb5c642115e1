"""The game's colours and the materials that many models share."""

from dataclasses import dataclass, field, replace

import numpy as np


def linear(colour):
    """Linear RGB from "#rrggbb" in sRGB, from three linear values, or from one grey value."""
    if not isinstance(colour, str):
        return np.broadcast_to(np.asarray(colour, float), 3)
    encoded = np.array([int(colour[i:i + 2], 16) for i in (1, 3, 5)]) / 255
    return np.where(encoded <= 0.04045, encoded / 12.92, ((encoded + 0.055) / 1.055) ** 2.4)


@dataclass(frozen=True)
class Material:
    """A named surface. Names steer the look: one that holds "ink" (as "link" does) gets no outline.

    `glow` is the strength of the emission, in `glow_colour` or else in the base colour. `shader` and `values` choose
    another shader than the standard lit one and set its values by name.
    """

    name: str
    colour: object
    metallic: float = 0.0
    roughness: float = 0.8
    glow: float = 0.0
    glow_colour: object = None
    alpha: float = 1.0
    two_sided: bool = False
    shader: str = None
    values: dict = field(default=None, hash=False)

    def variant(self, name, **changes):
        """A copy under another name."""
        return replace(self, name=name, **changes)


# Vertex colours can only darken, so each base colour is the lightest tone of its stuff.
OAK = Material("Oak", "#c48d52")
WALNUT = Material("Walnut", "#85573a")
STONE = Material("Stone", "#9aa595", roughness=0.95)
BRICK = Material("Brick", "#c47552", roughness=0.95)
IRON = Material("Iron", "#697680", metallic=0.5, roughness=0.55)
STEEL = Material("Steel", "#b9c6cf", metallic=0.7, roughness=0.35)
EDGE = Material("Honed edge", "#f0f6f8", metallic=0.8, roughness=0.25)
SILVER = Material("Silver", "#dfe4ea", metallic=0.8, roughness=0.3)
BRASS = Material("Brass", "#dcaa4c", metallic=0.6, roughness=0.4)
GOLD = Material("Gold", "#ffcb47", metallic=0.7, roughness=0.3)
COPPER = Material("Copper", "#d17f4e", metallic=0.6, roughness=0.4)
LEATHER = Material("Leather", "#8e5335", roughness=0.7)
CLOTH = Material("Sackcloth", "#d3b986", roughness=1.0)
PAPER = Material("Paper", "#f3e5bf", roughness=0.9)
BONE = Material("Bone", "#ece0c2", roughness=0.6)
COAL = Material("Coal", "#303136", roughness=0.6)
RED_ENAMEL = Material("Red enamel", "#bf4034", roughness=0.45)
TEAL_ENAMEL = Material("Teal enamel", "#3f8c84", roughness=0.45)
RUBY = Material("Ruby gem", "#e8334a", roughness=0.2, glow=0.35)
SAPPHIRE = Material("Sapphire gem", "#3f8df0", roughness=0.2, glow=0.35)
EMERALD = Material("Emerald gem", "#35c777", roughness=0.2, glow=0.35)
EMBER = Material("Ember", "#ff7a24", glow=2.5)
# White, for small many-coloured things that take all their colour from `Mesh.tinted`.
PAINT = Material("Paint", "#ffffff")
