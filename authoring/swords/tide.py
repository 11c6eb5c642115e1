"""The tide line: a spring that becomes a stream, a breaker, and at last the whole sea about a pearl."""

import numpy as np

from library.evolution import Evolved, evolved
from library.modelling import Material, arc, join, lathe, sphere, torus
from library.ornaments import coil, handle, honed, hoop, horn, leaf, on_faces, rosette, tongue, vein
from library.palette import EDGE, GOLD, STEEL

SPRAY = "#5fe0f0"
SEA_STEEL = STEEL.variant("Sea steel", colour="#63cfd6")
DEEP_STEEL = STEEL.variant("Deep steel", colour="#3a7fd6")
SILVER_STEEL = STEEL.variant("Pale steel", colour="#c3dbea")
WATER = Material("Tide crystal", "#45d8e8", roughness=0.2, glow=0.35, glow_colour="#10a0d8")
PEARL = Material("Pearl enamel", "#ffffff", roughness=0.25)
DEPTHS = "#2858c0"


def wave(root, centre, radius, width):
    """A breaker that rises from `root` and curls outward, to the right, with foam on its crest."""
    curl = coil(centre, radius, 170, -400, 7)
    water = tongue([root, *curl], width, WATER, (0.9, 1, 0.7, 0.45, 0.15), 0.6, 2, DEPTHS)
    crest = tongue(coil(centre, radius + width * 0.75, 125, -150, 4)[:1]
                   + list(arc(radius + width * 0.3, 85, -5, 2, centre)),
                   width * 0.5, PEARL, flat=1.3, steps=2, root=1)
    return water + crest


def pearl(radius, y, x=0.0):
    return sphere(radius, PEARL, 8, 5).gradient("#b8b0e8").moved(x, y)


def scallop(radius, material, ribs=7):
    """A fan of ribs that opens upward from the origin."""
    return join(tongue([(0, 0), tip], radius * 0.2, material, (0.3, 0.55, 0.85, 1, 0.35), 0.9, 4)
                for tip in arc(radius, 20, 160, ribs - 1))


def tide_ring(size, depth, material=PEARL):
    """A ring with a pinwheel of breakers on both faces, which the tide turns; `size` 1 is 0.2 across."""
    ring = hoop(0.2, 0.022, material, 14) + rosette(leaf((0, 0.08), (0.12, 0.32), 0.05, material, 0.2, DEPTHS), 6)
    return on_faces(ring.scaled(size, size, 1), depth)


def hilt(metal):
    tail = leaf((0, -0.47), (0.2, -0.7), 0.07, metal, -0.15).mirrored()
    return handle(PEARL, metal, "#24559c") + tail + pearl(0.075, -0.48)


def stream(bottom, top, sway, depth=0.045):
    """A line of water that meanders up both faces."""
    return vein([(sway * (-1) ** i, y) for i, y in enumerate(np.linspace(bottom, top, 6))], 0.032, WATER, depth, 3)


def bubbles(weapon, *places):
    return weapon.motes(sphere(0.04, WATER, 6, 4)
                        + sphere(0.024, WATER, 5, 3).moved(0.04, 0.1), [(*p, 0) for p in places])


@evolved(16)
def clearspring_blade():
    mesh = honed([(0.25, 0.1), (0.7, 0.12), (1.5, 0.21), (1.95, 0.16), (2.38, 0)], SEA_STEEL, EDGE, steps=3)
    mesh += hilt(EDGE)
    basin = lathe([(0.06, 0.1), (0.24, 0.18), (0.3, 0.3), (0, 0.3)], EDGE, 10).scaled(1, 1, 0.36).gradient(0.5)
    jet = tongue([(0.06, 0.3), (0.16, 0.72), (0.32, 0.86), (0.45, 0.68), (0.47, 0.42)], 0.06, WATER, root=DEPTHS)
    jet += tongue([(0.1, 0.3), (0.22, 0.52), (0.33, 0.48), (0.36, 0.3)], 0.04, WATER, root=DEPTHS)
    mesh += basin + jet.mirrored() + vein([(0, 0.3), (0, 0.9), (0, 1.36)], 0.035, WATER)
    weapon = bubbles(Evolved(mesh + on_faces(pearl(0.05, 0.22), 0.07), SPRAY), (0.32, 1.2), (-0.32, 1.8))
    return weapon.rotor(tide_ring(0.5, 0.045, WATER), (0, 1.55, 0), 40)


@evolved(17)
def rippling_silver_sword():
    middles = [0, 0.05, -0.06, 0.06, -0.06, 0.05, -0.03]
    stations = [(0.25 + 0.31 * i, x - 0.18 + 0.008 * i, x + 0.18 - 0.008 * i) for i, x in enumerate(middles)]
    mesh = honed([*stations, (2.48, 0.03, 0.03)], SILVER_STEEL, EDGE, root="#5f9fd0", steps=3) + hilt(EDGE)
    mesh += vein([(x, 0.25 + 0.31 * i) for i, x in enumerate(middles)], 0.05, WATER, steps=3)
    side = wave((0.04, 0.14), (0.36, 0.44), 0.18, 0.085)
    side += tongue([(0, 0.2), (0.25, 0.12), (0.44, 0.16), (0.6, 0.06)], 0.06, EDGE)
    weapon = Evolved(mesh + side.mirrored() + pearl(0.11, 0.24), SPRAY).rotor(tide_ring(0.8, 0.075), (0, 0.24, 0), 45)
    return bubbles(weapon, (0.34, 1.5), (-0.34, 1.15), (-0.26, 2.1))


@evolved(18)
def jade_tide_recurve():
    stations = [(0.25, -0.14, 0.14), (0.8, -0.1, 0.2), (1.4, -0.26, 0.12), (1.95, -0.33, 0.1), (2.3, -0.12, 0.2),
                (2.5, 0.36, 0.36)]
    jade = SEA_STEEL.variant("Jade steel", colour="#45cfa8")
    mesh = honed(stations, jade, EDGE, root="#3f7fb0", steps=3) + hilt(GOLD) + pearl(0.115, 0.24)
    mesh += vein([(0, 0.35), (0.05, 0.8), (-0.07, 1.4), (-0.11, 1.95), (0.08, 2.3)], 0.04, WATER, steps=3)
    mesh += tongue([(0.05, 2.2), (0.32, 2.2), (0.47, 2.02), (0.42, 1.8)], 0.09, EDGE)
    mesh += wave((0.1, 0.85), (0.32, 1.32), 0.15, 0.07) + wave((0.04, 0.14), (0.42, 0.52), 0.21, 0.1)
    mesh += wave((0.04, 0.14), (0.36, 0.42), 0.17, 0.085).scaled(-1, 1, 1)
    mesh += tongue([(0, 0.2), (0.25, 0.1), (0.48, 0.12), (0.66, 0.24)], 0.065, GOLD).mirrored()
    weapon = Evolved(mesh, SPRAY).rotor(tide_ring(0.8, 0.08, GOLD), (0, 0.24, 0), -45)
    return bubbles(weapon, (-0.38, 1.05), (0.3, 1.7), (-0.36, 2.3))


@evolved(19)
def wavechaser_crescent():
    stations = [(0.25, -0.12, 0.16), (0.7, -0.36, 0.06), (1.3, -0.55, 0.0), (1.9, -0.46, 0.0), (2.35, -0.1, 0.2),
                (2.62, 0.55, 0.55)]
    mesh = honed(stations, DEEP_STEEL, EDGE, 0.1, steps=3, flat=0.6) + hilt(GOLD) + pearl(0.12, 0.24)
    mesh += vein([(0, 0.35), (-0.15, 0.7), (-0.27, 1.3), (-0.22, 1.9), (0.08, 2.36)], 0.05, WATER, 0.05, 3)
    mesh += join(wave((-0.08, y - r * 2.2), (r + 0.03, y), r, r * 0.48) for y, r in ((1.0, 0.2), (1.48, 0.16)))
    mesh += (tongue([(0, 0.2), (0.3, 0.12), (0.56, 0.26), (0.66, 0.62)], 0.09, GOLD)
             + pearl(0.05, 0.14, 0.32)).mirrored()
    mesh += wave((0.1, 0.2), (0.36, 0.47), 0.13, 0.07) + scallop(0.26, GOLD, 5).turned(z=180).moved(y=0.22)
    moon = pearl(0.1, 0) + rosette(tongue(coil((0, 0), 0.24, 0, 120, 4)[::-1], 0.04, PEARL, root=DEPTHS), 3)
    return Evolved(mesh, SPRAY, (-0.26, 1.2), 0.55).rotor(moon, (0.36, 1.96, 0), 50)


@evolved(20)
def deep_sea_tidecrown():
    stations = [(0.25, 0.15), (0.8, 0.24), (1.25, 0.16), (1.75, 0.17), (2.2, 0.22), (2.75, 0)]
    mesh = honed(stations, DEEP_STEEL, EDGE, 0.1, "#3848a0", 3) + hilt(GOLD) + stream(0.7, 2.35, 0.035, 0.05)
    tine = tongue([(0.1, 1.3), (0.36, 1.48), (0.42, 1.85), (0.4, 2.15), (0.5, 2.45)], 0.1, EDGE, root="#4f8fe0")
    tine += tongue([(0.42, 2.0), (0.56, 1.98), (0.62, 1.82)], 0.05, EDGE) + pearl(0.055, 1.48, 0.35)
    side = tine + wave((0.1, 0.14), (0.56, 0.55), 0.22, 0.11) + wave((0.15, 0.5), (0.4, 1.0), 0.13, 0.07)
    side += tongue([(0, 0.2), (0.3, 0.08), (0.6, 0.1), (0.84, 0.0)], 0.07, GOLD)
    mesh += side.mirrored() + on_faces(scallop(0.42, GOLD).moved(y=0.18), 0.05) + pearl(0.15, 0.27)
    mesh += on_faces(join(pearl(0.035, y, x) for x, y in arc(0.46, 43, 137, 4, (0, 0.18))), 0.07)
    weapon = Evolved(mesh, SPRAY, width=0.26).rotor(tide_ring(1.0, 0.1), (0, 0.27, 0), 35)
    return bubbles(weapon, (0.62, 1.35), (-0.66, 1.5), (-0.25, 2.55))


@evolved(21)
def sword_of_the_ocean_tides():
    stations = [(0.25, 0.16), (0.8, 0.25), (1.3, 0.19), (1.9, 0.3), (2.35, 0.2), (2.92, 0)]
    mesh = honed(stations, DEEP_STEEL, EDGE, 0.11, "#3848a0", 3) + hilt(GOLD) + stream(0.6, 1.7, 0.04, 0.055)
    whirlpool = wave((0.08, 0.14), (0.5, 0.6), 0.17, 0.09).around(6) + torus(0.4, 0.045, GOLD, 12, 4).moved(y=0.26)
    whirlpool += (pearl(0.06, 0.27, 0.44)
                  + horn([(0.05, 0.14), (0.4, 0.22), (0.66, 0.3)], 0.05, GOLD)).around(6).turned(y=30)
    side = wave((0.2, 0.6), (0.74, 1.22), 0.26, 0.13) + wave((0.15, 1.3), (0.56, 1.9), 0.18, 0.09)
    side += tongue([(0.15, 1.95), (0.36, 2.25), (0.36, 2.5), (0.48, 2.75)], 0.085, EDGE, root="#4f8fe0")
    mesh += whirlpool + side.mirrored() + pearl(0.17, 0.36) + on_faces(scallop(0.3, GOLD, 5).moved(y=1.98), 0.04)
    tide = hoop(0.2, 0.022, PEARL, 14) + rosette(leaf((0, 0.08), (0.12, 0.32), 0.05, PEARL, 0.2, DEPTHS), 6)
    weapon = Evolved(mesh + pearl(0.12, 1.95), SPRAY, (0, 1.25), 0.33).rotor(on_faces(tide, 0.08), (0, 1.95, 0), -40)
    return bubbles(weapon, (0.72, 2.3), (-0.7, 2.45), (-0.9, 0.7))
