"""The vine line: a tendril that twines, buds and blossoms, until wisteria hangs from the sword as from an arbour."""

import numpy as np

from library.evolution import Evolved, evolved
from library.modelling import Material, gem, join, lathe, spline, tube
from library.ornaments import coil, handle, honed, hoop, leaf, on_faces, rosette, tongue, vein
from library.palette import EDGE, GOLD, STEEL

POLLEN = "#ffa8e0"
PALE_STEEL = STEEL.variant("Pale steel", colour="#c4dcc8")
LILAC_STEEL = STEEL.variant("Lilac steel", colour="#c3b0ea")
VINE = Material("Vine enamel", "#62c850", roughness=0.6)
PETAL = Material("Petal enamel", "#ffd8f4", roughness=0.6, glow=0.1, glow_colour="#ff60c0")
ROSE, WISTERIA, STEM = "#f03c88", "#8048f0", "#8fb090"


def tendril(path, centre, radius, start, degrees, thickness=0.04, material=VINE):
    """A stem through some points that ends in a curl."""
    curve = spline([*path, *coil(centre, radius, start, degrees, 5)], 2)
    return tube(curve, [thickness, thickness * 0.8, thickness * 0.3], material, 4).gradient(0.7)


def twine(bottom, top, reach, turns, leaves=0.3):
    """A vine that winds up the blade and puts out a leaf wherever it rounds an edge."""
    t = np.linspace(0, 1, int(turns * 8) + 1)
    path = np.column_stack([reach * np.sin(t * turns * 2 * np.pi), bottom + (top - bottom) * t,
                            0.08 * np.cos(t * turns * 2 * np.pi)])
    foliage = join(leaf((x, y), (x + np.sign(x) * leaves * 0.7, y + leaves * 0.7), leaves * 0.27, VINE,
                        -0.1 * np.sign(x))
                   for x, y, _ in path[2::4])
    return tube(path, [0.042, 0.038, 0.022], VINE, 4).tinted(STEM) + foliage


def blossom(radius, colour=ROSE, petals=5):
    """An open flower that shows on both faces."""
    petal = tongue([(0, 0), (0, radius)], radius * 2 / petals, PETAL, (0.3, 0.75, 1, 0.85, 0.1), 0.4, 4, colour)
    return rosette(petal, petals).tinted(colour, 0.3) + gem(radius * 0.24, GOLD, 6, radius * 0.24)


def double_blossom(radius, colour=ROSE):
    return blossom(radius, colour, 8).tinted(colour, 0.5) + on_faces(blossom(radius * 0.62, colour), 0.06)


def bud(size):
    """A closed flower in its sepals, pointing up from the origin."""
    flower = lathe([(0.1, 0), (0.34, 0.3), (0.26, 0.65), (0, 1)], PETAL, 6).smooth().gradient(ROSE, "#ffb0d0")
    return (flower + leaf((0, -0.05), (0.45, 0.45), 0.14, VINE, -0.2).mirrored()).scaled(size)


def raceme(length):
    """A cluster of wisteria that hangs from the origin."""
    florets = (lathe([(0, -0.075), (0.06, 0), (0, 0.05)], PETAL, 4).scaled(1.15 - 0.6 * t).turned(z=25)
               .moved(0.055 * (1 - t), -0.05 - t * length).turned(y=137 * i)
               for i, t in enumerate(np.linspace(0, 1, 11) ** 1.2))
    return join(florets).gradient("#b088ff", WISTERIA).mottled(WISTERIA, 0.08)


def hilt():
    return handle(VINE, GOLD, "#6f8070") + bud(0.26).turned(z=180).moved(y=-0.43)


def petals(weapon, *places):
    return weapon.motes(leaf((0, 0), (0, 0.13), 0.045, PETAL, root=ROSE),
                        [(*p, 50 * i - 40) for i, p in enumerate(places)])


@evolved(40)
def vinebud_blade():
    mesh = honed([(0.25, 0.1), (0.9, 0.13), (1.7, 0.18), (2.1, 0.11), (2.42, 0)], PALE_STEEL, EDGE, 0.08, steps=2)
    mesh += hilt()
    side = tendril([(0, 0.2), (0.2, 0.16)], (0.37, 0.36), 0.18, -80, 380, 0.055)
    side += leaf((0.05, 0.2), (0.34, -0.06), 0.08, VINE)
    mesh += twine(0.25, 1.2, 0.16, 1.5, 0.26) + bud(0.34).moved(y=0.14)
    weapon = Evolved(mesh + vein([(0, 1.25), (0, 1.7), (0, 2.1)], 0.02, VINE, 0.04), POLLEN, (0, 1.1))
    return petals(weapon, (0.3, 1.6)).rocking(side, (0.05, 0.2), 24, True)


@evolved(41)
def twining_vine_blade():
    mesh = honed([(0.25, 0.11), (1.0, 0.16), (1.9, 0.17), (2.52, 0)], PALE_STEEL, EDGE, 0.08, steps=3) + hilt()
    side = tendril([(0, 0.2), (0.24, 0.14)], (0.44, 0.38), 0.21, -80, 380, 0.06)
    side += tendril([(0.05, 0.2)], (0.25, -0.02), 0.12, 80, -360) + leaf((0.55, 0.25), (0.8, 0.2), 0.07, VINE)
    mesh += twine(0.25, 2.1, 0.2, 2, 0.32) + twine(0.25, 2.1, -0.2, 2, 0.32).scaled(1, 1, -1)
    weapon = petals(Evolved(mesh + on_faces(blossom(0.15), 0.06).moved(y=0.24), POLLEN), (0.3, 2.3), (-0.5, 1.25))
    return weapon.rocking(side, (0.05, 0.2), 22, True)


@evolved(42)
def flowerbud_sword():
    stations = [(0.25, 0.1), (1.1, 0.13), (1.6, 0.15), (1.95, 0.27), (2.3, 0.16), (2.6, 0)]
    mesh = honed(stations, PALE_STEEL, EDGE, 0.08, "#60a878", 3) + hilt() + twine(0.6, 1.6, 0.17, 1.5, 0.24)
    side = tube(spline([(0, 0.2), (0.35, 0.22), (0.52, 0.5), (0.5, 0.85)]), [0.055, 0.025], VINE, 4).tinted(STEM)
    side += bud(0.38).turned(z=-8).moved(0.5, 0.83)
    side += tendril([(0.05, 0.2)], (0.28, -0.02), 0.13, 80, -360, material=GOLD)
    side += leaf((0.08, 1.58), (0.42, 2.0), 0.08, VINE, -0.15)
    mesh += side.mirrored() + bud(0.55).scaled(1, 1, 0.6).moved(y=0.15)
    mesh += on_faces(bud(0.5).scaled(0.8, 1.1, 0.2), 0.04).moved(y=1.72)
    weapon = petals(Evolved(mesh, POLLEN), (0.42, 1.5), (-0.36, 2.35))
    weapon.rocking(leaf((0, 0.25), (0.3, 0.75), 0.13, PETAL, -0.15, ROSE), (0, 0.25), 20, True)
    return weapon.rocking(leaf((0.35, 0.22), (0.78, 0.4), 0.09, VINE, -0.1), (0.35, 0.22), 30, True)


@evolved(43)
def greenvine_bloom_array():
    mesh = honed([(0.25, 0.12), (1.0, 0.19), (1.5, 0.15), (2.1, 0.22), (2.7, 0)], PALE_STEEL, EDGE, 0.08, "#60a878", 3)
    side = tendril([(0, 0.2), (0.3, 0.12)], (0.52, 0.34), 0.2, -80, 380, 0.055, GOLD)
    side += leaf((0.05, 0.25), (0.46, 0.9), 0.11, VINE, -0.15) + leaf((0.05, 0.2), (0.42, -0.14), 0.09, VINE)
    mesh += side.mirrored() + hilt() + twine(0.4, 2.2, 0.21, 2.5, 0.2) + double_blossom(0.3).moved(y=0.28)
    wreath = hoop(0.54, 0.028, VINE).tinted(STEM) + rosette(blossom(0.17).moved(y=0.54), 6)
    wreath += rosette(leaf((0, 0.52), (0.06, 0.8), 0.07, VINE).turned(z=30), 6)
    return Evolved(mesh, POLLEN).rotor(wreath, (0, 1.72, 0.14), 16)


@evolved(44)
def sovereign_of_blossoms():
    stations = [(0.25, 0.13), (0.9, 0.22), (1.5, 0.16), (2.1, 0.27), (2.45, 0.16), (2.85, 0)]
    mesh = honed(stations, LILAC_STEEL, EDGE, 0.09, "#e070a8", 3) + hilt() + double_blossom(0.46).moved(y=0.36)
    side = tendril([(0.1, 0.3), (0.62, 0.55), (0.72, 1.05), (0.4, 1.55), (0.4, 2.0)], (0.56, 2.28), 0.16, 170, -380,
                   0.055)
    side += join(leaf(a, b, 0.1, VINE, -0.12) for a, b in (((0.3, 0.3), (0.9, 0.2)), ((0.62, 0.55), (1.04, 0.78)),
                                                          ((0.62, 1.25), (0.92, 1.6)), ((0.4, 1.85), (0.8, 1.98))))
    side += blossom(0.23, WISTERIA).moved(0.72, 1.02, -0.04) + blossom(0.17).moved(0.42, 1.6, -0.04)
    side += tendril([(0.05, 0.1)], (0.32, -0.14), 0.14, 80, -360, material=GOLD)
    side += bud(0.26).turned(z=-20).moved(0.2, 2.35)
    mesh += side.mirrored() + vein([(0, 0.7), (0.04, 1.1), (-0.04, 1.5), (0, 2.0)], 0.028, GOLD, steps=3)
    return Evolved(mesh, POLLEN).rotor(on_faces(blossom(0.19), 0.06), (0, 2.08, 0), 20)


@evolved(45)
def royal_wisteria_sword():
    stations = [(0.25, 0.14), (0.9, 0.22), (1.5, 0.17), (2.2, 0.26), (2.55, 0.16), (3.0, 0)]
    mesh = honed(stations, LILAC_STEEL, EDGE, 0.1, "#7050d0", 3) + hilt() + twine(0.5, 2.1, 0.22, 2, 0.16)
    petal = tongue([(0, 0.16, 0.04), (0, 0.24, 0.38), (0, 0.46, 0.62), (0, 0.74, 0.68)], 0.2, PETAL,
                   (0.3, 0.85, 1, 0.65, 0), 0.2, 2, ROSE)
    lotus = petal.around(6) + petal.scaled(0.6, 1.15, 0.55).turned(y=30).around(6).tinted(ROSE, 0.4)
    mesh += lotus + leaf((0.05, 0.14), (0.8, 0.12), 0.14, VINE, 0.12).around(6)
    bough = [(0.12, 1.7), (0.36, 2.1), (0.68, 2.14)]
    lower = [(0.14, 1.05), (0.42, 1.4), (0.8, 1.42)]
    side = tendril(bough, (0.88, 2.2), 0.13, -100, 380, 0.05, GOLD)
    side += tendril(lower, (1.02, 1.48), 0.13, -100, 380, 0.05, GOLD)
    side += join(leaf((x, y), (x + 0.12, y + 0.3), 0.075, VINE) for x, y in (*bough[1:], *lower[1:]))
    mesh += side.mirrored() + double_blossom(0.24, WISTERIA).moved(y=2.22)
    hanging = join(raceme(length).moved(x, y) for x, y, length in
                   ((0.44, 2.1, 0.3), (0.64, 2.12, 0.42), (0.84, 2.06, 0.36), (0.56, 1.42, 0.36), (0.78, 1.4, 0.55),
                    (1.0, 1.34, 0.5)))
    return Evolved(mesh, "#c898ff", (0, 1.2)).moving("pistons", hanging.mirrored(), (0, 0, 0))
