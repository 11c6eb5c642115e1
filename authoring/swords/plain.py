"""The plain sword, which shows only while a sword has no form model."""

from library.modelling import Node, blade, grip, guard, model, sphere
from library.palette import IRON, STEEL

BLADE_START = 0.09


@model("Zerur/Swords/Plain")
def plain():
    """The blade is one material along its own x, because the game heats it and lays runes on it."""
    steel = blade([(0, 0.04), (0.74, 0.034), (0.9, 0)], 0.016, STEEL, STEEL, fuller=0.4).edge_lit(0.75)
    hilt = guard(0.2, 0.028, IRON, curl=0.014).moved(y=BLADE_START - 0.01) + grip(0.14, 0.017)
    hilt += sphere(0.026, IRON, 8, 4).moved(y=-0.088)
    return Node("Plain sword", children=[
        Node("Steel", steel.turned(z=-90), at=(0, BLADE_START, 0), turn=(0, 0, 90)),
        Node("Hilt", hilt.occluded(0.03)),
    ])
