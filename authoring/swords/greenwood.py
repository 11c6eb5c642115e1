"""The line of the greenwood: living timber that branches, takes a heart, and is crowned like a great tree."""

import numpy as np

from library.living import Runeblade, runeblade
from library.modelling import Material, arc, gem, join, sphere, tube
from library.ornaments import crystal, handle, honed, hoop, horn, leaf, on_faces, rosette, vein
from library.palette import EDGE, GOLD, STEEL

HEARTWOOD = STEEL.variant("Ironwood steel", colour="#b98d55", metallic=0.5, roughness=0.5)
JADE_EDGE = EDGE.variant("Jade edge", colour="#d4f5d0")
BARK = Material("Bark", "#8e6038")
FOLIAGE = Material("Leaf enamel", "#5cc454", roughness=0.6)
SAP = Material("Sap crystal", "#b0ffb8", roughness=0.3, glow=0.9, glow_colour="#30e070")


def timber(stations):
    """A wooden blade with sap running in its grain, on a hilt that ends in roots."""
    top = stations[-1][0]
    mesh = honed(stations, HEARTWOOD, JADE_EDGE, 0.09, "#94705a", 2, flat=0.72) + handle(BARK, GOLD)
    mesh += vein([(0, 0.35), (0.025, top * 0.35), (-0.025, top * 0.6), (0, top * 0.88)], 0.026, SAP, 0.045, 2)
    return mesh + join(vein([(0, y), (0.07 * side, y + 0.1), (0.085 * side, y + 0.28)], 0.016, SAP, 0.045)
                       for y, side in zip(np.linspace(0.6, top * 0.68, 4), (1, -1, 1, -1)))


def roots(size):
    side = horn([(0, 0), (0.3, -0.25), (0.75, -0.35), (0.9, -0.7)], 0.2, BARK, 2)
    tap = horn([(0, 0), (0.1, -0.5), (-0.08, -1.1)], 0.24, BARK, 2)
    return (side.mirrored() + tap).scaled(size, size, 0.3).moved(y=-0.4)


def canopy(x, y, size):
    """A cloud of foliage, with leaves standing out of it."""
    puffs = join(sphere((r, r * 0.85, 0.11 / size), FOLIAGE, 6, 4).faceted().gradient("#5a8a80").moved(dx, dy)
                 for dx, dy, r in ((0, 0.25, 0.72), (-0.6, -0.15, 0.55), (0.6, -0.12, 0.58)))
    fringe = join(leaf(tip * 0.55, tip, 0.17, FOLIAGE, root=0.8) for tip in arc(1.35, -10, 190, 3))
    return (puffs + fringe).scaled(size).moved(x, y)


def bough(path, radius, crown=0.0):
    """A branch that ends in a canopy of this size, or else in two leaves."""
    x, y = path[-1]
    sprig = leaf((x, y - 0.05), (x + 0.04, y + 0.28), 0.075, FOLIAGE)
    sprig += leaf((x, y - 0.08), (x + 0.27, y + 0.04), 0.065, FOLIAGE)
    return horn(path, radius, BARK) + (canopy(x, y, crown) if crown else sprig)


def knot(radius, y, material=BARK):
    """The setting of a heart."""
    return hoop(radius * 1.12, 0.05, material, 10).scaled(1, 1.15, 1.7).moved(y=y)


def heart(radius):
    return sphere((radius, radius * 1.15, 0.1), SAP, 10, 6).smooth()


def wreath(radius, count):
    return hoop(radius, 0.012, SAP) + rosette(leaf((0, radius), (0.17, radius + 0.07), 0.04, SAP, root=0.8), count)


def coronet(width, y, height):
    """A golden crown across the blade."""
    band = tube([(x, 0, z) for x, z in arc(1, steps=12) * (width, 0.1)], 0.05, GOLD, 4, closed=True)
    points = join(crystal((width * t, 0), (width * t * 1.35, height * (1 - 0.3 * abs(t))), 0.06, GOLD, 4)
                  for t in (-0.5, 0, 0.5))
    ends = crystal((width, 0), (width * 1.4, height * 0.8), 0.07, GOLD, 4).mirrored()
    return (band + ends + on_faces(points, 0.08) + on_faces(gem(0.055, SAP, 4), 0.14)).moved(y=y)


SEED = leaf((0, -0.11), (0, 0.11), 0.06, SAP, root=0.8)


@runeblade(34)
def budding_timber():
    mesh = timber([(0.2, 0.12), (0.7, 0.17), (1.3, 0.16), (1.9, 0.19), (2.4, 0)]) + roots(0.22) + knot(0.09, 0.24)
    mesh += bough([(0.05, 0.2), (0.3, 0.2), (0.44, 0.42)], 0.085).mirrored()
    mesh += bough([(0.12, 1.4), (0.24, 1.5), (0.3, 1.66)], 0.045)
    return Runeblade(mesh).heart(heart(0.09), 0.24).satellites(SEED, 0.36, 1.2)


@runeblade(35)
def green_bough():
    mesh = timber([(0.2, 0.12), (0.7, 0.2), (1.2, 0.16), (1.85, 0.22), (2.48, 0)]) + roots(0.28) + knot(0.1, 0.25)
    mesh += (bough([(0.05, 0.2), (0.36, 0.26), (0.46, 0.55), (0.42, 0.85)], 0.09)
             + bough([(0.3, 0.24), (0.5, 0.18), (0.66, 0.3)], 0.055)).mirrored()
    mesh += bough([(0.12, 1.25), (0.3, 1.38), (0.38, 1.62)], 0.055)
    mesh += bough([(0.14, 1.6), (0.3, 1.75), (0.34, 1.95)], 0.05).scaled(-1, 1, 1)
    return Runeblade(mesh).heart(heart(0.1), 0.25).ring(wreath(0.27, 5), 0.25, 30).satellites(SEED, 0.42, 1.45)


@runeblade(36)
def heart_warden():
    mesh = timber([(0.2, 0.12), (0.7, 0.22), (1.3, 0.2), (1.9, 0.25), (2.52, 0)]) + roots(0.34) + knot(0.18, 0.55, GOLD)
    ribs = bough([(0, 0.14), (0.36, 0.35), (0.44, 0.75), (0.26, 1.12)], 0.1)
    ribs += bough([(0.25, 0.25), (0.58, 0.22), (0.76, 0.45)], 0.075, 0.19)
    mesh += (ribs + bough([(0.16, 1.55), (0.34, 1.68), (0.42, 1.9)], 0.055)).mirrored()
    weapon = Runeblade(mesh).heart(heart(0.18), 0.55).ring(wreath(0.56, 8), 0.55, 24)
    return weapon.satellites(SEED, 0.6, 1.45)


@runeblade(37)
def ancient_canopy():
    mesh = timber([(0.2, 0.24), (0.7, 0.2), (1.4, 0.21), (2.05, 0.26), (2.65, 0)]) + roots(0.42) + knot(0.15, 0.4, GOLD)
    side = bough([(0.15, 1.15), (0.45, 1.3), (0.62, 1.6)], 0.1, 0.27)
    side += bough([(0.15, 1.6), (0.34, 1.85), (0.42, 2.1)], 0.08, 0.22)
    side += horn([(0.12, 0.7), (0.28, 0.3), (0.55, 0.18), (0.72, -0.05)], 0.12, BARK)
    side += bough([(0.3, 0.28), (0.52, 0.4), (0.6, 0.62)], 0.06)
    weapon = Runeblade(mesh + side.mirrored()).heart(heart(0.15), 0.4).ring(wreath(0.42, 7), 0.4, -26)
    return weapon.satellites(SEED, 0.72, 1.08)


@runeblade(38)
def forest_king():
    mesh = timber([(0.2, 0.2), (0.8, 0.27), (1.4, 0.22), (2.1, 0.3), (2.75, 0)]) + roots(0.48) + knot(0.16, 0.32, GOLD)
    side = bough([(0.1, 0.25), (0.55, 0.35), (0.8, 0.75), (0.82, 1.25)], 0.13, 0.27)
    side += bough([(0.5, 0.32), (0.85, 0.25), (1.05, 0.48)], 0.08, 0.2)
    side += bough([(0.2, 1.4), (0.48, 1.62), (0.58, 1.98)], 0.09, 0.26)
    side += horn([(0.15, 0.25), (0.4, 0.05), (0.45, -0.25)], 0.08, BARK)
    weapon = Runeblade(mesh + side.mirrored() + coronet(0.32, 0.62, 0.42), (0, 1.2)).heart(heart(0.16), 0.32)
    return weapon.ring(wreath(0.5, 8), 2.3, -30).satellites(SEED, 0.48, 1.0)


@runeblade(39)
def crown_of_the_world_tree():
    mesh = timber([(0.2, 0.3), (0.8, 0.24), (1.5, 0.26), (2.25, 0.33), (2.95, 0)]) + roots(0.58)
    mesh += knot(0.21, 0.45, GOLD)
    side = bough([(0.2, 0.95), (0.7, 1.1), (1.02, 1.45)], 0.13, 0.32)
    side += bough([(0.2, 1.35), (0.55, 1.6), (0.78, 1.95)], 0.11, 0.33)
    side += bough([(0.2, 1.85), (0.42, 2.1), (0.5, 2.38)], 0.08, 0.25)
    side += bough([(0.3, 0.35), (0.68, 0.42), (0.85, 0.68)], 0.08)
    side += horn([(0.15, 0.85), (0.36, 0.35), (0.7, 0.15), (0.92, -0.18)], 0.15, BARK)
    side += horn([(0.2, 0.3), (0.38, 0), (0.36, -0.3)], 0.09, BARK)
    side += horn([(0.15, 0.3, 0), (0.3, 0.2, 0.3), (0.38, 0, 0.55), (0.55, -0.15, 0.82)], 0.12, BARK).mirrored("z")
    side += join(gem(0.06, GOLD, 6, 0.14).moved(x, y)
                 for x, y in ((1.12, 1.42), (0.85, 2.03), (0.66, 1.86), (0.55, 2.44)))
    weapon = Runeblade(mesh + side.mirrored() + coronet(0.36, 1.75, 0.58), (0, 1.2)).heart(heart(0.21), 0.45)
    return weapon.ring(wreath(1.15, 16), 1.85, -12).satellites(SEED, 1.15, 0.85)
