"""The colours, cheap shapes and motifs that items share. Lengths are in centimetres, and flat things face -z."""

import numpy as np

from library.modelling import (Material, Mesh, arc, box, cylinder, extrude, join, lathe, spatial, sphere, spline, star,
                               symmetric, torus, tube, unit)
from library.palette import BONE, GOLD, OAK, STEEL, WALNUT

SOOT = Material("Soot", "#2a2430")
SLATE = Material("Slate", "#565a70")
WHITE = Material("White", "#fffaf0")
RED = Material("Red", "#e0402f")
WINE = Material("Wine", "#9c2440")
ROSE = Material("Rose", "#f59ab0")
ORANGE = Material("Orange", "#ff8c2e")
YELLOW = Material("Yellow", "#ffe474")
GREEN = Material("Green", "#6cbf4a")
JADE = Material("Jade", "#48c9a0")
ICE = Material("Ice", "#b4e8f7")
BLUE = Material("Blue", "#3f7fdc")
NAVY = Material("Navy", "#35468f")
VIOLET = Material("Violet", "#8f5ad6")
BRONZE = Material("Bronze", "#b9793f")
PEWTER = Material("Pewter", "#95a3b0")
TAN = Material("Tan", "#c98549")
FIRE = Material("Relic fire", "#ff8a26", glow=0.8)
SPIRIT = Material("Relic spirit", "#6fe6d8", glow=0.5)

HEART = symmetric([(0, -1), (0.6, -0.4), (0.98, 0.2), (0.9, 0.7), (0.5, 0.92), (0.18, 0.8), (0, 0.5)])
SHIELD = symmetric([(0, -1.1), (0.6, -0.65), (0.9, 0), (0.9, 0.8), (0.4, 0.82), (0, 1)])
DROP = symmetric([(0, -0.8), (0.45, -0.62), (0.62, -0.2), (0.4, 0.35), (0, 1.1)])
CROWN = symmetric([(0, -0.6), (0.8, -0.6), (1.05, 0.6), (0.45, 0.05), (0, 0.8)])
ALMOND = symmetric([(0, -0.55), (0.55, -0.4), (1, 0), (0.55, 0.4), (0, 0.55)])
FLAME = [(0, 0), (0.25, 0.08), (0.36, 0.3), (0.3, 0.62), (0.18, 0.48), (0.14, 0.76), (-0.06, 1), (-0.08, 0.72),
         (-0.28, 0.5), (-0.34, 0.28), (-0.24, 0.08)]
DRAGON_HEAD = [(-0.6, -1), (0.5, -1), (0.55, -0.3), (0.95, -0.2), (0.6, 0.1), (1.1, 0.95), (0.3, 0.45), (0.3, 1),
               (-0.15, 0.5), (-0.5, 0.3), (-1, 0.3), (-1.1, -0.05), (-0.35, -0.1), (-0.9, -0.4), (-0.2, -0.45)]


def sized(outline, size, x=0, y=0):
    return np.asarray(outline, float) * size + (x, y)


def oblong(width, height, x=0, y=0):
    return sized([(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)], (width, height), x, y)


def spiral(inner, outer, turns, steps=20):
    """Points winding outward about the origin."""
    return arc(1, 0, 360 * turns, steps)[:steps] * np.linspace(inner, outer, steps)[:, None]


def decal(outline, material, z=0):
    """A shape painted on whatever lies just behind it."""
    face = Mesh(spatial(outline) + (0, 0, z), [range(len(outline))], material)
    return face if face.face_areas()[0, 2] < 0 else face.flipped()


def dot(radius, material, x=0, y=0, z=0):
    return decal(arc(radius, steps=8 if radius < 2 else 14, centre=(x, y)), material, z)


def stroke(path, width, material, z=0):
    """A painted line."""
    path = np.asarray(path, float)
    side = unit(np.gradient(path, axis=0))[:, ::-1] * (width / 2, -width / 2)
    return decal(np.vstack([path + side, (path - side)[::-1]]), material, z)


def plate(outline, depth, material, z=0, bevel=0.45):
    """A cut-out with bright edges."""
    solid = extrude(outline, depth, material, bevel, rim=0 if depth <= 1.5 else None)
    return solid.edge_lit(0.78).moved(z=z)


def block(size, material, x=0, y=0, z=0):
    return box(size, material, min(min(size) / 4, 0.7), (x, y, z)).edge_lit(0.75)


def ball(radius, material, x=0, y=0, z=0):
    """A ball or an ellipsoid, with more faces the larger it is."""
    sides, rings = (6, 3) if np.max(radius) < 1.6 else (8, 5) if np.max(radius) < 5 else (12, 7)
    return sphere(radius, material, sides, rings).gradient(0.65).moved(x, y, z)


def rock(radius, material, seed=0):
    lump = sphere(radius, material, 6, 4).turned(y=seed * 25).uneven(np.min(radius) * 0.25, np.min(radius), seed)
    return lump.faceted().gradient(0.55)


def crystal(radius, height, material):
    """A pointed prism that stands on the origin."""
    return lathe([(radius * 0.65, 0), (radius, height * 0.68), (0, height)], material, 5).faceted().gradient(0.4)


def pot(profile, material, sides=12):
    """A turned shape, darker toward its foot."""
    return lathe(profile, material, sides).smooth(50).gradient(0.65)


def disc(radius, depth, material, x=0, y=0, z=0):
    return cylinder(radius, depth, material, 16 if radius > 5 else 10).turned(x=90).moved(x, y, z)


def ring(radius, thickness, material, x=0, y=0, z=0):
    return torus(radius, thickness, material, 16 if radius > 4.5 else 9, 4).turned(x=90).moved(x, y, z)


def band(radius, thickness, material, y=0):
    """A hoop round something turned."""
    return lathe(arc(thickness, -90, 90, 2, (radius, y)), material, 12, caps=False).smooth(95)


def rod(path, radius, material, steps=2, sides=5):
    """A rod that curves through the points, or runs straight between them with `steps` at 1. z may be left out."""
    return tube(spline([(*point, 0)[:3] for point in path], steps if len(path) > 2 else 1), radius, material, sides)


def spike(start, end, radius, material):
    return rod([start, end], [radius, 0], material, sides=4)


def sparkle(size, x=0, y=0, z=0, material=YELLOW):
    return extrude(star(4, size, size * 0.3), size * 0.25, material).moved(x, y, z)


def flame(height, x=0, y=0, z=0, material=FIRE, core=WHITE):
    tongue = extrude(sized(FLAME, height), height * 0.2, material, height * 0.05, rim=0)
    return (tongue + decal(sized(DROP, height * 0.22, 0, height * 0.28), core, -height * 0.11)).moved(x, y, z)


def leaf(length, material=GREEN, width=0.28):
    """A leaf or a feather that grows up from the origin."""
    outline = sized(symmetric([(0, 0), (0.85, 0.3), (0.9, 0.62), (0, 1)]), (length * width, length))
    return extrude(outline, length * 0.08, material).gradient(0.55)


def cog(radius, teeth, depth, material, tip=0.16):
    """A toothed wheel. `tip` is half a tooth's top as a share of the pitch."""
    tooth = [(-0.3, 0.78), (-tip, 1), (tip, 1), (0.3, 0.78)]
    turns, reaches = np.array([((i + along) / teeth, reach) for i in range(teeth) for along, reach in tooth]).T
    outline = np.column_stack([np.sin(turns * 2 * np.pi), np.cos(turns * 2 * np.pi)]) * reaches[:, None] * radius
    return extrude(outline, depth, material)


def plinth(radius, material=WALNUT):
    return pot([(radius, 0), (radius, 1.2), (radius * 0.8, 2.2)], material, 10)


def tassel(length, material=RED):
    """It hangs from the origin."""
    skirt = pot([(length * 0.24, -length), (length * 0.16, -length * 0.4), (0.3, 0)], material, 6)
    return skirt + ball(length * 0.17, GOLD, y=-length * 0.2)


def wax_seal(radius, material=RED, emblem=None):
    """A blob of wax with a shape of unit size pressed into it."""
    blob = plate(star(7, radius, radius * 0.88), 1.4, material, bevel=radius * 0.15)
    pressed = dot(radius * 0.62, material, z=-0.76).tinted(0.4)
    return blob + pressed + decal(sized(star(5, 1, 0.45) if emblem is None else emblem, radius * 0.45), GOLD, -0.84)


def ribbons(length, material=RED):
    """Two swallow tails that hang from the origin."""
    tail = [(-0.17, 0), (0.17, 0), (0.17, -1), (0, -0.82), (-0.17, -1)]
    return extrude(sized(tail, length), 0.4, material).gradient(1, 0.5).turned(z=22).mirrored()


def writing(width, lines, x, top, z, material=WALNUT):
    """Rows of scribble, 2 cm apart."""
    return join(stroke([(x + width * (i / 6 * (1 - row % 3 * 0.14) - 0.5), top - 2 * row + i % 2 * 0.3)
                        for i in range(7)], 0.55, material, z) for row in range(lines))


def skull(radius):
    head = ball((1, 0.9, 0.7), BONE) + box((1.1, 0.6, 0.8), BONE, 0, (0, -0.8, -0.15))
    eyes = dot(0.27, SOOT, 0.38, -0.1, -0.7) + decal(oblong(0.08, 0.3, 0.18, -0.95), SOOT, -0.57)
    return (head + eyes.mirrored() + decal([(0, -0.35), (0.13, -0.6), (-0.13, -0.6)], SOOT, -0.66)).scaled(radius)


def toy_sword(length, material=STEEL):
    """A small sword with its guard on the origin, point up."""
    edge = extrude(symmetric([(0, 0), (1.3, 0), (1.5, 10), (0, 13)]), 0.9, material, 0.7, rim=0).edge_lit(0.7)
    hilt = box((6, 1.1, 1.4), GOLD, 0) + box((1.1, 3.6, 1.1), WINE, 0, (0, -2, 0)) + ball(1.1, GOLD, y=-4.2)
    return (edge + hilt).scaled(length / 18)


def haft(length, material=OAK, wrap=RED):
    """A tool's handle that stands on the origin, with a bound grip."""
    turns = [(1.75 if i % 2 else 1.4, 1 + i * 1.2) for i in range(7)]
    return pot([(1.2, 0), (1.8, 0.6), (1.1, 3), (1.2, length)], material, 6) + pot(turns, wrap, 6)


def smoke(height, material=WHITE):
    """A wisp that curls up from the origin."""
    path = sized([(0, 0), (0.12, 0.25), (-0.12, 0.55), (0.08, 0.9), (0.32, 0.92), (0.32, 0.72), (0.2, 0.72)], height)
    return rod(path, np.array([0.02, 0.08, 0.1, 0.06, 0.01]) * height, material)
