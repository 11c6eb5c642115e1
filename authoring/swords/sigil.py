"""The three forms that every ordinary sword begins with: a dagger, a short sword and a long sword, sealed with runes."""

from library.forms import Weapon, form
from library.modelling import (Material, blade, cylinder, extrude, gem, grip, join, lathe, sphere, spline, symmetric,
                               torus, tube)
from library.palette import BRASS, EDGE, GOLD, LEATHER, STEEL

RUNE = Material("Rune crystal", "#7df3e2", roughness=0.3, glow=0.9, glow_colour="#2fd9c8")
INLAY = Material("Blued steel", "#35506b", metallic=0.6, roughness=0.4)
RED_HIDE = LEATHER.variant("Red hide", colour="#b0452f")
BLUE_HIDE = LEATHER.variant("Blue hide", colour="#35569c")

# Each rune is a few strokes in a square that reaches 1 from its middle.
RUNES = [
    [[(0, -1), (0.7, 0), (0, 1), (-0.7, 0), (0, -1)], [(0, -0.25), (0, 0.25)]],
    [[(-0.7, 0.3), (0, 0.9), (0.7, 0.3)], [(-0.7, -0.3), (0, -0.9), (0.7, -0.3)], [(-0.25, 0), (0.25, 0)]],
    [[(0.65, 0.9), (-0.6, 0.5), (-0.6, -0.5), (0.65, -0.9)], [(0.2, -0.3), (0.2, 0.3)]],
    [[(-0.7, -0.9), (-0.7, 0), (0.7, 0), (0.7, -0.9)], [(-0.35, 0.75), (0.35, 0.75)]],
    [[(-0.7, -0.8), (0.7, -0.8), (0.7, 0.8), (-0.4, 0.8), (-0.4, 0), (0.1, 0)]],
    [[(0, -1), (0, 1)], [(-0.7, -0.45), (-0.7, 0.45)], [(0.7, -0.45), (0.7, 0.45)]],
]


def runes(heights, size, thickness):
    """A line of runes up both faces of a part of this thickness."""
    strokes = (tube([a, b], 0.15, RUNE, 4).scaled(size, size, 0.02).moved(y=y, z=-thickness / 2)
               for y, rune in zip(heights, RUNES) for line in rune for a, b in zip(line, line[1:]))
    return join(strokes).mirrored("z")


def channel(half_outline, thickness):
    """The dark ground that runes are written on."""
    return extrude(symmetric(half_outline), thickness, INLAY, 0.005)


def seal(radius, metal, y):
    """A stone in a round setting, seen from both faces."""
    setting = cylinder(radius, 0.062, metal, 10, 0.012).turned(x=90).edge_lit(0.6)
    return (setting + gem(radius * 0.62, RUNE, 6, 0.044).gradient(0.35)).moved(y=y)


def plate(half_outline, metal, depth=0.052):
    """A guard or a pommel, cut from a slab and bevelled."""
    return extrude(symmetric(half_outline), depth, metal, 0.014).edge_lit(0.62)


def hilt(bottom, top, hide, metal, wraps):
    """A wrapped grip between two ferrules."""
    ferrules = join(cylinder(0.04, 0.028, metal, 8).moved(y=y) for y in (bottom, top))
    return (grip(top - bottom, 0.037, hide, wraps).moved(y=(bottom + top) / 2) + ferrules).scaled(1, 1, 0.85)


def steel(stations, thickness, flat):
    """A blade that darkens toward its guard, between honed edges that do not."""
    parts = blade(stations, thickness, flat=flat).by_material()
    return parts[STEEL].gradient("#8794a8") + parts[EDGE]


@form(1)
def dagger():
    leaf = [(0.14, 0.066), (0.24, 0.06), (0.38, 0.082), (0.55, 0.1), (0.7, 0.088), (0.85, 0.052), (1.0, 0)]
    guard = [(0, 0.1), (0.08, 0.11), (0.135, 0.095), (0.18, 0.125), (0.185, 0.2), (0.14, 0.165), (0.07, 0.175), (0, 0.21)]
    mesh = steel(leaf, 0.04, 0.6) + channel([(0, 0.42), (0.052, 0.55), (0, 0.72)], 0.046) + runes([0.56], 0.05, 0.046)
    mesh += plate(guard, BRASS) + seal(0.05, BRASS, 0.15) + hilt(-0.12, 0.095, LEATHER, BRASS, 4)
    mesh += torus(0.046, 0.019, BRASS, 10).turned(x=90).moved(y=-0.185)
    return Weapon(mesh, contact=(0, 0.48))


@form(2)
def short_sword():
    waisted = [(0.15, 0.1), (0.24, 0.1), (0.3, 0.08), (0.55, 0.078), (0.85, 0.1), (0.98, 0.098), (1.19, 0)]
    guard = [(0, 0.085), (0.07, 0.11), (0.16, 0.115), (0.23, 0.15), (0.275, 0.25), (0.2, 0.2), (0.12, 0.185),
             (0.06, 0.21), (0, 0.29)]
    pommel = [(0, -0.29), (0.045, -0.235), (0.085, -0.2), (0.06, -0.155), (0, -0.14)]
    mesh = steel(waisted, 0.042, 0.64) + runes([0.42, 0.58, 0.74], 0.04, 0.048)
    mesh += channel([(0, 0.2), (0.04, 0.2), (0.038, 0.8), (0, 0.92)], 0.048)
    mesh += plate(guard, BRASS) + seal(0.062, BRASS, 0.165) + hilt(-0.14, 0.085, RED_HIDE, BRASS, 5)
    mesh += plate(pommel, BRASS) + gem(0.026, RUNE, 4, 0.036).moved(y=-0.2)
    return Weapon(mesh, contact=(0, 0.5))


@form(3)
def long_sword():
    fluked = [(0.16, 0.07), (0.33, 0.068), (0.41, 0.135), (0.45, 0.094), (0.8, 0.088), (1.14, 0.08), (1.2, 0.092),
              (1.42, 0)]
    crest = [(0, 0.06), (0.06, 0.12), (0.125, 0.165), (0.085, 0.225), (0.095, 0.3), (0.045, 0.26), (0, 0.35)]
    pommel = [(0, -0.38), (0.04, -0.32), (0.095, -0.305), (0.06, -0.265), (0.06, -0.22), (0, -0.2)]
    arm = tube(spline([(0.05, 0.165), (0.17, 0.145), (0.27, 0.18), (0.31, 0.27)]), [0.032, 0.024, 0.017], GOLD)
    arm += tube(spline([(0.12, 0.14), (0.19, 0.085), (0.17, 0.025)]), [0.02, 0.016, 0], GOLD)
    arm += lathe([(0, -0.03), (0.03, 0.005), (0, 0.085)], GOLD, 4).faceted().moved(0.312, 0.28)
    arm += sphere(0.019, RUNE, 6, 4).moved(0.17, 0.146, -0.016).mirrored("z")
    mesh = steel(fluked, 0.044, 0.64) + runes([0.45 + 0.128 * i for i in range(6)], 0.04, 0.05)
    mesh += channel([(0, 0.25), (0.043, 0.25), (0.043, 0.6), (0.038, 1.14), (0, 1.24)], 0.05)
    mesh += arm.mirrored() + plate(crest, GOLD, 0.058) + seal(0.068, GOLD, 0.18)
    mesh += hilt(-0.2, 0.075, BLUE_HIDE, GOLD, 6) + plate(pommel, GOLD) + gem(0.032, RUNE, 6, 0.038).moved(y=-0.28)
    return Weapon(mesh, contact=(0, 0.515))
