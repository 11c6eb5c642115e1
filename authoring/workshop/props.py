"""Loose things that furnish the smithy. Each stands on the origin or hangs from it, and faces -z."""

import random

import numpy as np

from library.modelling import (Material, arc, box, cylinder, extrude, join, lathe, loft, rivet, shade_of, sphere,
                               spline, sweep, symmetric, torus, tube)
from library.palette import BONE, BRASS, CLOTH, COAL, IRON, LEATHER, OAK, PAPER, STEEL, STONE, WALNUT
from .stuff import BLACK_IRON, DARK_OAK, PALE_OAK, ROPE, boarding, paint, patch, rectangle, relief, strut, timber

CANDLE_FLAME = Material("Candle flame INK", "#000000", glow=3.0, glow_colour="#ffb84d")


def hoop(radius, y, height=0.045, sides=12, material=BLACK_IRON, flare=0.0):
    profile = [(radius - 0.014, y - height / 2), (radius - flare, y - height / 2), (radius + flare, y + height / 2),
               (radius - 0.014, y + height / 2)]
    return lathe(profile, material, sides, caps=False)


def staved(profile, material, sides=12):
    """A coopered body: each stave has its own tone and a dark seam."""
    angles = [360 / sides * (i + 0.5) + offset for i in range(sides) for offset in (-0.9, 0.9)]
    circle = np.column_stack([np.cos(np.radians(angles)), np.sin(np.radians(angles))])
    body = loft([[(x * radius, y, z * radius) for x, z in circle] for radius, y in profile], material, caps=False)
    tones = np.array([(0.16,) * 3 if i % 2 else shade_of(i, 0.4) for i in range(sides * 2)])
    return body.changed(colours=tones[body.corner_faces() % (sides * 2)]).faceted()


def lip(radius, top, thickness, depth, sides=12):
    """The rim and inner wall of an open vessel."""
    inner, bottom = radius - thickness, top - depth
    profile = [(radius, top), (inner, top), (inner, bottom), (radius - 0.015, bottom)]
    return lathe(profile, PALE_OAK, sides, closed=True).gradient(0.3, 0.8)


def disc(radius, y, material, sides=12):
    return patch(arc(radius, 180 / sides, 360 + 180 / sides, sides), material).turned(x=90).moved(y=y)


def barrel(radius=0.3, height=0.8, contents=None):
    """A barrel with its head on, or open and filled with the material `contents`."""
    end, level = radius * 0.83, height - (0.08 if contents else 0.035)
    body = staved([(end, 0), (radius, height * 0.33), (radius, height * 0.67), (end, height)], OAK)
    rim = lip(end, height, 0.03, height - level + 0.005)
    hoops = join(hoop(radius * share + 0.008, height * at, flare=flare)
                 for share, at, flare in ((0.88, 0.1, 0.004), (1, 0.36, 0), (1, 0.64, 0), (0.88, 0.9, -0.004)))
    head = disc(end - 0.028, level, contents or DARK_OAK)
    return (body + rim + hoops + head).grounded(0.35)


def bucket(radius=0.17, height=0.28, contents=COAL):
    body = staved([(radius * 0.8, 0), (radius, height)], OAK, 10)
    rim = lip(radius, height, 0.022, 0.05, 10)
    handle = tube(arc(radius + 0.012, 0, 180, 7), 0.008, IRON, 4).turned(x=55).moved(y=height - 0.03)
    hoops = join(hoop(radius * (0.8 + 0.2 * at) + 0.007, height * at, 0.03, 10, flare=0.002) for at in (0.2, 0.78))
    return (body + rim + handle + hoops + disc(radius - 0.02, height - 0.045, contents, 10)).grounded(0.15)


def crate(width, height, depth):
    core = boarding((width - 0.04, height - 0.02, depth - 0.04), 3, "y", (0, height / 2, 0))

    def side(span, out):
        rails = timber((span - 0.14, 0.075, 0.03), (0, height / 2 - 0.04, 0), PALE_OAK).mirrored("y")
        brace = strut((0.09 - span / 2, 0.09 - height / 2), (span / 2 - 0.09, height / 2 - 0.09), 0.07, 0, PALE_OAK)
        return (rails + brace.scaled(1, 1, 0.35)).moved(0, height / 2, 0.012 - out / 2)

    posts = timber((0.08, height, 0.08), (width / 2 - 0.035, height / 2, depth / 2 - 0.035), DARK_OAK)
    return core + side(width, depth) + side(depth, width).turned(y=-90) + posts.mirrored().mirrored("z")


def lump(radius, material, seed):
    """A rough stone of 24 triangles."""
    chance = random.Random(seed)
    rock = sphere(radius, material, 6, 3).uneven(radius * 0.35, radius, seed % 97).faceted()
    return rock.turned(chance.uniform(0, 360), chance.uniform(0, 360)).tinted(shade_of(seed, 0.45))


def heap(radius, height, count, size, material, seed=0):
    """Lumps piled over a low mound."""
    spiral = [((i + 0.3) / count, i * 2.4) for i in range(count)]
    lumps = join(lump(size, material, seed + i).moved(radius * t ** 0.5 * np.cos(angle), height * (1 - t),
                                                      radius * t ** 0.5 * np.sin(angle))
                 for i, (t, angle) in enumerate(spiral))
    return lumps + lathe([(radius, -0.01), (radius * 0.6, height * 0.6), (0, height)], material, 7, False).tinted(0.4)


def slumped(mesh, seed):
    """Cloth that sags and creases."""
    creased = mesh.painted(0.6, lambda p, _: (np.sin(np.arctan2(p[:, 2], p[:, 0]) * 5 + p[:, 1] * 9) > 0.4) * 0.7)
    return creased.smooth(70).uneven(0.025, 0.22, seed).grounded(0.25)


def tied_sack(seed=0):
    profile = [(0.17, -0.01), (0.25, 0.09), (0.255, 0.26), (0.19, 0.42), (0.06, 0.52), (0.075, 0.57), (0.125, 0.63),
               (0, 0.58)]
    cord = torus(0.068, 0.017, ROPE, 8, 4).moved(y=0.525).tinted(0.6)
    return slumped(lathe(profile, CLOTH, 10) + cord, seed).scaled(1, 1, 0.85)


def coal_sack(seed=0):
    profile = [(0.18, -0.01), (0.25, 0.1), (0.235, 0.3), (0.21, 0.35), (0.255, 0.37), (0.24, 0.44), (0.19, 0.42)]
    return slumped(lathe(profile, CLOTH, 10), seed) + heap(0.15, 0.09, 9, 0.062, COAL, seed).moved(y=0.42)


def log(radius, length, seed=0):
    """A billet of firewood along z."""
    profile = [(0, 0), (radius * 0.45, 0), (radius * 0.85, 0), (radius, 0.012), (radius, length)]
    billet = lathe(profile, WALNUT, 7).made_of(PALE_OAK, lambda centre, _: centre[1] < 0.001).faceted()
    return billet.sooted((0, 0, 0), radius * 0.8, 0.45).tinted(shade_of(seed, 0.4)).turned(y=seed * 40).turned(x=90)


def ingot(material=STEEL):
    return relief(rectangle(0.24, 0.1), 0.055, material, 0.016).turned(x=90)


def ingot_stack(material=STEEL):
    places = [(0, 0, -0.105, 2), (0, 0, 0, 0), (0.01, 0, 0.105, -3), (-0.055, 0.055, 0, 88), (0.055, 0.055, 0, 93),
              (0, 0.11, 0, 20)]
    return join(ingot(material).tinted(shade_of(yaw)).placed((x, y, z), (0, yaw, 0)) for x, y, z, yaw in places)


def peg(length=0.07):
    return lathe([(0.009, 0), (0.009, length - 0.012), (0.017, length - 0.01), (0, length)], IRON, 5).turned(x=-90)


def tongs(length=0.55, jaw=0.04):
    """Tongs that hang by their reins."""
    path = [(0.045, 0), (0.03, -length * 0.45), (0, -length * 0.72), (-jaw, -length * 0.85), (-0.008, -length)]
    arm = sweep(spline(path, 2), rectangle(0.02, 0.014), IRON, [0.7, 1, 1.3, 1.2, 0.9])
    return arm + arm.scaled(-1, 1, 1).moved(z=-0.012).tinted(0.7) + rivet(0.018, BRASS, (0, -length * 0.72, -0.02))


def hand_hammer(length=0.4, head=(0.17, 0.075, 0.07)):
    """A hammer that hangs by its head."""
    return box(head, IRON).edge_lit(0.55) + lathe([(0.02, -length), (0.015, 0.05)], PALE_OAK, 6).gradient(0.5)


def rasp(length=0.42):
    steel = extrude(symmetric([(0.02, -0.14), (0.024, -length * 0.7), (0.008, -length)]), 0.012, STEEL).tinted(0.6)
    return steel + lathe([(0.012, -0.14), (0.024, -0.1), (0.02, 0)], OAK, 6)


def horseshoe():
    path = arc(1, 135, 405, 8) * (0.055, 0.07)
    return sweep(path, rectangle(0.028, 0.012), STEEL, [0.75, 1.1, 0.75]).gradient(0.4, 0.7).moved(y=0.05)


def jar(colour, radius=0.07, height=0.2):
    profile = [(0.65, 0), (1, 0.25), (0.95, 0.6), (0.5, 0.82), (0.62, 0.92)]
    body = lathe([(radius * r, height * y) for r, y in profile], paint(colour), 8).smooth(60).gradient(0.45)
    return body + lathe([(radius * 0.38, height * 0.9), (radius * 0.45, height * 1.04)], PALE_OAK, 6)


def bottle(colour, height=0.26):
    profile = [(0.045, 0), (0.052, height * 0.5), (0.018, height * 0.68), (0.02, height * 0.92)]
    body = lathe(profile, paint(colour), 7).smooth(60).gradient(0.4)
    return body + lathe([(0.012, height * 0.9), (0.016, height)], PALE_OAK, 5)


def book(colour, size=(0.05, 0.24, 0.17)):
    """An upright book with its spine to -z."""
    width, height, depth = size
    leaves = box((width - 0.014, height + 0.002, depth - 0.016), PAPER, 0, (0, 0, 0.009))
    bands = patch(rectangle(width * 0.9, 0.014, (0, height * 0.3)), BRASS, -depth / 2 - 0.001).mirrored("y")
    return (box(size, paint(colour), 0) + leaves + bands).moved(y=height / 2)


def candle(height=0.12):
    dish = lathe([(0.035, 0), (0.06, 0.022), (0.045, 0.018), (0, 0.014)], BRASS, 8)
    wax = lathe([(0.027, 0.014), (0.021, 0.04), (0.023, height), (0, height - 0.006)], BONE, 7)
    flame = lathe([(0, 0), (0.013, 0.018), (0.008, 0.04), (0, 0.065)], CANDLE_FLAME, 5).smooth()
    return dish + wax + flame.moved(y=height)


def tankard():
    body = lathe([(0.055, 0), (0.048, 0.13), (0.04, 0.13), (0.04, 0.1)], OAK, 8).gradient(0.6)
    return body + hoop(0.058, 0.03, 0.016, 8) + tube(arc(0.038, -90, 90, 4, (0.05, 0.07)), 0.009, IRON, 4)


def shelf(width, depth=0.22):
    """A wall shelf whose top is at the origin."""
    bracket = extrude([(0, -0.04), (depth * 0.85, -0.04), (depth * 0.4, -0.1), (0, -0.24)], 0.04, DARK_OAK)
    brackets = bracket.turned(y=90).moved(x=width / 2 - 0.14).mirrored().tinted(0.6)
    return timber((width, 0.045, depth), (0, -0.0225, -depth / 2)) + brackets


def rope_coil():
    loops = [torus(0.13 + 0.012 * i, 0.014, ROPE, 10, 4).turned(x=90).scaled(0.75, 1.3, 1).tinted(1 - 0.2 * i)
             .placed((0.01 * i, -0.16 - 0.015 * i, -0.05 + 0.016 * i), (0, 0, 7 * i - 7)) for i in range(3)]
    return join(loops) + peg(0.09)


def round_shield(colour):
    face = lathe([(0.27, 0), (0.18, 0.035), (0, 0.05)], paint(colour), 16, caps=False)
    face = face.made_of(paint("#e3d3a8"), lambda centre, _: centre[0] * centre[2] > 0).smooth().mottled(0.6, 0.2)
    boss = lathe([(0.085, 0.04), (0.06, 0.085), (0, 0.105)], STEEL, 8, caps=False).smooth().tinted(0.7)
    studs = rivet(0.013, BRASS, (0.225, 0.018, 0), (0.3, 1, 0)).around(8)
    return (face + torus(0.27, 0.018, BLACK_IRON, 16, 4) + boss + studs).turned(x=-90)


def apron():
    outline = symmetric([(0.13, -0.18), (0.15, -0.38), (0.26, -0.48), (0.28, -0.98), (0.1, -1.01)])
    hide = extrude(outline, 0.02, LEATHER, 0.012, 0.008).edge_lit(0.75).gradient(0.55)
    pocket = relief(rectangle(0.26, 0.17, (0, -0.66)), 0.022, LEATHER, 0.012)
    loop = tube([(-0.11, -0.2), (-0.02, 0), (0.02, 0), (0.11, -0.2)], 0.01, LEATHER, 4)
    ties = tube(spline([(0.25, -0.49), (0.31, -0.6), (0.3, -0.85)], 2), 0.008, ROPE, 4).mirrored()
    return (hide + pocket + loop + ties).moved(z=-0.03) + peg()


def broom():
    head = lathe([(0.13, 0), (0.09, 0.2), (0.035, 0.33), (0.045, 0.38)], paint("#d9b25f"), 12).faceted()
    head = head.tinted(0.5, head.corner_faces() % 3 / 2).scaled(1, 1, 0.55).gradient(0.6)
    return head + cylinder(0.043, 0.04, LEATHER, 6, 0).moved(y=0.32) + lathe([(0.016, 0.3), (0.018, 1.4)], OAK, 5)


def bellows():
    """Great bellows that lie flat and blow along -y."""
    leaf = spline(symmetric([(0.05, 0), (0.17, 0.25), (0.22, 0.45), (0.12, 0.62)]), 2, closed=True)
    flat = np.column_stack([leaf, np.zeros(len(leaf))])
    folds = [(flat - (0, 0.3, 0)) * (0.98 if i % 2 == 0 else 0.8) + (0, 0.3, 0) for i in range(7)]
    folds = [ring + np.outer(ring[:, 1] + 0.1, (0, 0, (i - 3) * 0.055)) for i, ring in enumerate(folds)]
    bag = loft(folds, paint("#c99a66"), caps=False).smooth(30)
    bag = bag.tinted(0.3, bag.corners() // len(leaf) % 2)
    board = extrude(leaf, 0.026, DARK_OAK, 0.008).edge_lit() + lathe([(0.025, 0.6), (0.03, 0.8)], DARK_OAK, 5)
    board += join(rivet(0.012, BRASS, (x * 0.82, 0.3 + (y - 0.3) * 0.86, -0.013)) for x, y in leaf[::2])
    nozzle = lathe([(0.022, -0.24), (0.04, -0.03), (0.062, -0.02), (0.062, 0.05)], BRASS, 8)
    return bag + board.turned(x=-9.4).moved(z=-0.028).mirrored("z") + nozzle


def grindstone():
    wheel = cylinder(0.29, 0.11, STONE.variant("Grit", colour="#cfc3a3"), 16, 0.018).turned(x=90).mottled(0.65, 0.15)
    hub = box((0.11, 0.11, 0.13), DARK_OAK)
    crank = tube([(0, 0, 0.17), (0, 0, -0.2), (0.01, 0.01, -0.22), (0.11, 0.11, -0.22)], 0.015, IRON, 5)
    handle = cylinder(0.022, 0.11, PALE_OAK, 6, 0).turned(x=90).moved(0.11, 0.11, -0.27)
    trestle = strut((0.36, 0), (0.24, 0.52), 0.07, -0.13).mirrored() + timber((0.82, 0.08, 0.07), (0, 0.53, -0.13))
    trough = timber((0.62, 0.14, 0.2), (0, 0.28, 0), DARK_OAK)
    return ((wheel + hub + crank + handle).moved(y=0.59) + trestle.mirrored("z") + trough).grounded(0.3)


def stool():
    leg = tube([(0.19, 0, 0), (0.11, 0.42, 0)], [0.02, 0.028], DARK_OAK, 5)
    return (leg.around(3) + cylinder(0.19, 0.055, OAK, 10).moved(y=0.44).mottled()).grounded(0.3)


def herbs(colour):
    """A bunch hung up to dry."""
    sprig = lathe([(0, -0.42), (0.035, -0.33), (0.006, -0.14)], paint(colour), 4).gradient(1.0, 0.4)
    bunch = join(sprig.moved(y=0.14 + 0.02 * (i % 2)).turned(x=16).turned(y=72 * i) for i in range(5))
    return bunch.moved(y=-0.16) + tube([(0, 0), (0, -0.18)], 0.006, ROPE, 3)
