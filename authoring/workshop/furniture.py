"""What stands along the left wall, and the lamps. The furniture comes in pieces, for the dragon's tail to scatter."""

import numpy as np

from library.modelling import (SHADOWLESS, Material, Node, arc, box, box_collider, chain, extrude, join, lathe, model,
                               rivet, sphere, symmetric, torus, tube)
from library.palette import BRASS, COPPER, IRON, OAK, TEAL_ENAMEL
from . import props
from .stuff import (BLACK_IRON, DARK_OAK, METAL, PALE_OAK, boarding, finished, paint, patch, rectangle, relief,
                    timber)

RACK_SLOTS = (-0.58, 0, 0.58)
DESK_SLOTS = (-0.495, -0.165, 0.165, 0.495)
DESK_TOP, DESK_SHELF = 0.92, 1.36
LAMP_GLASS = Material("Lamp glass INK", "#3a2a12", glow=1.9, glow_colour="#ffb84f")
SLOT_GLOW = Material("Relic mat INK", "#2f6360", glow=0.001, glow_colour="#000000")


def splitting(name, mesh, material=OAK):
    """A piece that breaks into plain blocks of its material, which must therefore keep its own colour."""
    return Node(name, mesh.made_of(material))


def rack_bay():
    """The banner behind one sword, the hooks under its guard and the plate for its price."""
    gold, blue = paint("#d6a54e"), paint("#2c4a5c")
    cloth = symmetric([(0.21, 2.02), (0.21, 1.02), (0, 0.9)])
    banner = extrude(cloth, 0.008, gold) + patch(symmetric([(0.185, 2.02), (0.185, 1.035), (0, 0.93)]), blue, -0.006)
    ghost = symmetric([(0, 1.9), (0.035, 1.82), (0.03, 1.27), (0.1, 1.27), (0.1, 1.235), (0.016, 1.235), (0.02, 1.07)])
    banner = (banner + patch(ghost, paint("#3b6072"), -0.008)).gradient(0.6).moved(z=0.11)
    hook = tube([(0.05, 1.19, 0.11), (0.05, 1.18, -0.04), (0.05, 1.22, -0.07)], 0.011, BRASS, 5).mirrored()
    plate = relief(rectangle(0.55, 0.125), 0.012, BRASS, 0.006)
    plate += patch(rectangle(0.52, 0.095), paint("#2a2119"), -0.013)
    return banner + hook + plate.moved(0, 0.78, -0.035)


@model("Zerur/Workshop/Rack")
def rack():
    posts = timber((0.1, 2.2, 0.14), (0.9, 1.1, 0.1), DARK_OAK) + timber((0.12, 0.1, 0.42), (0.9, 0.05, 0), DARK_OAK)
    posts += sphere(0.06, BRASS, 8, 4).moved(0.9, 2.25, 0.1)
    gable = symmetric([(0.86, 2.02), (0.86, 2.13), (0.45, 2.15), (0.25, 2.26), (0, 2.3)])
    crest = extrude(gable, 0.07, DARK_OAK, 0.015)
    blade = extrude(symmetric([(0.012, -0.13), (0.012, -0.07), (0.045, -0.07), (0.045, -0.05), (0.018, -0.05),
                               (0.018, 0.11), (0, 0.15)]), 0.012, BRASS)
    badge = (blade.turned(z=48) + blade.turned(z=-48).moved(z=-0.008)).moved(0, 2.16, 0.03)
    rail = timber((1.72, 0.17, 0.16), (0, 0.78, 0.045), DARK_OAK)
    frame = posts.mirrored() + crest.edge_lit().moved(z=0.075) + badge + rail
    frame += join(rack_bay().moved(x=x) for x in RACK_SLOTS)
    stock = timber((1.72, 0.05, 0.34), (0, 0.2, 0.01)) + props.ingot_stack().moved(-0.55, 0.225, 0)
    stock += props.ingot_stack(COPPER).placed((-0.15, 0.225, 0), (0, 12, 0))
    stock += props.jar("#6f8f6a", 0.09, 0.26).moved(0.3, 0.225, 0) + props.jar("#b9744a").moved(0.55, 0.225, -0.04)
    root = Node("Rack", finished(frame.grounded(0.4)), components=[box_collider((1.9, 0.86, 0.42), (0, 0.43, 0)),
                                                                   box_collider((1.9, 2.2, 0.1), (0, 1.1, 0.16))])
    root.add("Stock", finished(stock))
    root.children.append(splitting("Rack backboard", boarding((1.72, 1.85, 0.04), 7, "x", (0, 1.125, 0.14))
                                   .gradient(0.35, 0.8)))
    return root


def drawers():
    pull = torus(0.028, 0.006, BRASS, 8, 3).turned(x=80).moved(0, -0.015, -0.025)
    front = timber((0.4, 0.15, 0.03), material=PALE_OAK) + pull + rivet(0.016, BRASS, (0, 0.012, -0.016))
    case = box((1.32, 0.2, 0.56), DARK_OAK, 0, (0, DESK_TOP - 0.16, 0.03)).tinted(0.5)
    return case + join(front.moved(x, DESK_TOP - 0.165, -0.26) for x in (-0.43, 0, 0.43))


def hutch():
    """The upper shelves, with the smith's books and bottles on top."""
    cheek = extrude([(-0.34, 0), (0.02, 0), (-0.06, 0.14), (-0.08, 0.34), (0.0, 0.42), (-0.1, 0.58), (-0.1, 0.9),
                     (-0.34, 0.9)], 0.045, DARK_OAK, 0.008).edge_lit().turned(y=90).moved(0.68, DESK_TOP, 0)
    back = boarding((1.34, 0.9, 0.03), 5, "x", (0, DESK_TOP + 0.45, 0.33), paint("#4f7a6c")).gradient(0.5)
    shelves = timber((1.34, 0.04, 0.34), (0, DESK_SHELF - 0.02, 0.16)) + timber((1.48, 0.05, 0.3), (0, 1.84, 0.2))
    scallops = join(extrude(arc(0.083, 180, 360, 4), 0.015, DARK_OAK).scaled(1, 0.6, 1).moved(x, 1.815, 0.1)
                    for x in np.linspace(-0.578, 0.578, 8))
    return cheek.mirrored() + back + shelves + scallops


def hutch_clutter():
    colours = ("#8f3b32", "#3c5f73", "#6b7a3f", "#7a4a6b")
    books = join(props.book(colour, (0.055, 0.22 + 0.025 * (i % 3), 0.17)).moved(x=-0.6 + 0.058 * i)
                 for i, colour in enumerate(colours))
    books += props.book("#b5803c").placed((-0.3, 0.008, 0), (0, 0, 20))
    vessels = props.bottle("#4f9a7a").moved(x=0.2) + props.jar("#c9b48a").moved(x=0.36)
    vessels += props.bottle("#a8483f", 0.2).moved(x=0.55)
    return (books + vessels + props.candle().moved(x=-0.02)).moved(0, 1.865, 0.18)


@model("Zerur/Workshop/Desk")
def desk():
    profile = [(0.03, 0), (0.045, 0.06), (0.028, 0.12), (0.052, 0.48), (0.032, 0.56), (0.05, 0.6), (0.05, 0.86)]
    legs = lathe(profile, DARK_OAK, 7).moved(x=0.64, z=0.25).mirrored().mirrored("z")
    root = Node("Desk", finished((legs + drawers()).grounded(0.4)), components=[
        box_collider((1.46, DESK_TOP, 0.7), (0, DESK_TOP / 2, 0)), box_collider((1.46, 0.95, 0.06), (0, 1.39, 0.33))])
    root.children.append(splitting("Desk tabletop", boarding((1.46, 0.06, 0.7), 3, "z", (0, DESK_TOP - 0.03, 0))))
    root.add("Hutch", finished(hutch() + hutch_clutter()))
    root.add("Stool", finished(props.stool()), (0.25, 0, -0.05))
    root.add("Sack", finished(props.tied_sack(4).scaled(0.9)), (-0.3, 0, 0))
    return root


@model("Zerur/Workshop/RelicMat")
def relic_mat():
    """The felt under a relic, which glows when the relic takes effect. Its top is 0.016 below the slot."""
    felt = lathe([(0.135, -0.03), (0.13, -0.02), (0.112, -0.016), (0, -0.016)], SLOT_GLOW, 10, caps=False)
    felt = felt.painted(0.45, lambda p, _: np.hypot(p[:, 0], p[:, 2]) < 0.12)
    return Node("Relic mat", felt, components=[SHADOWLESS])


@model("Zerur/Workshop/Crates")
def crates():
    root = Node("Crates", components=[box_collider((0.66, 1.1, 0.62), (0, 0.55, 0))])
    root.add("Great crate", finished(props.crate(0.64, 0.6, 0.6).grounded(0.4)))
    small = props.crate(0.46, 0.42, 0.46) + props.tankard().moved(0.1, 0.41, 0.06)
    small += props.candle(0.16).moved(0, 0.41, -0.12)
    root.add("Small crate", finished(small), (0.03, 0.6, 0.03), (0, 14, 0))
    return root


@model("Zerur/Workshop/Lamp")
def lamp():
    """A lantern round the origin, on a chain from the beam 0.42 above it."""
    hood = lathe([(0.13, 0.085), (0.21, 0.07), (0.215, 0.085), (0.11, 0.16), (0.05, 0.2), (0.04, 0.23)], TEAL_ENAMEL, 6)
    foot = lathe([(0, -0.2), (0.025, -0.17), (0.02, -0.15), (0.095, -0.125), (0.1, -0.1)], BRASS, 6)
    ribs = tube([(0.09, -0.11), (0.135, 0.085)], 0.009, BLACK_IRON, 4).turned(y=30).around(6)
    frame = hood.faceted().gradient(0.3, 0.8) + foot.faceted().tinted(0.22)
    frame += ribs + chain([(0, 0.22), (0, 0.44)], 0.055, IRON)
    root = Node("Lamp", finished(frame).made_of(METAL), components=[SHADOWLESS])
    glass = lathe([(0.085, -0.105), (0.128, 0.085)], LAMP_GLASS, 6, caps=False).faceted()
    root.add("Warm lamp glass", glass, components=[SHADOWLESS])
    return root
