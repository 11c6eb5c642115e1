"""The relic vending machine: a fairground cabinet with three niches and a mouth that eats swords."""

import numpy as np

from library.modelling import (Material, Node, arc, box, box_collider, cone, cylinder, extrude, inset, join, lathe,
                               model, rivet, sphere, spline, star, symmetric, torus, tube)
from library.palette import BONE, BRASS, COPPER, RED_ENAMEL, TEAL_ENAMEL
from .stuff import BLACK_IRON, DARK_OAK, INKED, METAL, finished, paint, patch, rectangle, relief, timber

NICHES = (-0.45, 0, 0.45)
NICHE_FLOOR, NICHE_SPRING, NICHE_RADIUS = 1.31, 1.62, 0.19
FRONT = -0.27
PANEL_HEIGHT = 0.95
CREAM = paint("#ecdcb0")
SLATE = paint("#1d2422")
VELVET = paint("#8a2a35")
BULB = Material("Bulb INK", "#3a2a12", glow=2.0, glow_colour="#ffd98a")


def plate(width, height, at, face=SLATE):
    """A brass-rimmed field for lettering, whose face is 0.013 before `at`."""
    rim = relief(rectangle(width + 0.035, height + 0.035), 0.012, BRASS, 0.008)
    return (rim + patch(rectangle(width, height), face, -0.013)).moved(*at)


def niche_outline():
    return np.vstack([[(NICHE_RADIUS, NICHE_FLOOR)], arc(NICHE_RADIUS, 0, 180, 8, (0, NICHE_SPRING)),
                      [(-NICHE_RADIUS, NICHE_FLOOR)]])


def showcase():
    case = box((1.46, 0.8, 0.54), TEAL_ENAMEL, 0.02, (0, 1.54, 0))
    case = case.cut(join(extrude(niche_outline(), 0.5, VELVET).moved(x, 0, -0.14) for x in NICHES)).edge_lit(0.8)
    case = case.gradient(1.0, 0.55, span=(1.45, 1.9))
    rays = join(patch([(0, 0), *arc(0.18, angle, angle + 15, 1)], paint("#b8483f")) for angle in range(0, 360, 30))
    fittings = tube(niche_outline(), 0.016, BRASS, 5).moved(z=FRONT) + rays.moved(0, 1.53, 0.108)
    fittings += lathe([(0.15, NICHE_FLOOR), (0.145, 1.328), (0.13, 1.335)], BRASS, 12).moved(z=-0.075)
    fittings += plate(0.3, 0.09, (0, 1.225, FRONT))
    return case + join(fittings.moved(x=x) for x in NICHES)


def awning():
    """Stripes of red and cream with a scalloped edge."""
    stripes = []
    for i, x in enumerate(np.linspace(-0.7, 0.7, 9)):
        cloth = (RED_ENAMEL, CREAM)[i % 2]
        slope = box((0.175, 0.012, 0.23), cloth, 0).turned(x=-32).moved(x, 1.99, FRONT - 0.07)
        scallop = extrude([(-0.0875, 0), *arc(0.0875, 180, 360, 5) * (1, 0.6) - (0, 0.02), (0.0875, 0)], 0.01, cloth)
        stripes.append(slope + scallop.moved(x, 1.933, FRONT - 0.166).tinted(0.8))
    return join(stripes)


def crown():
    outline = symmetric([(0.73, 1.94), (0.73, 2.16), (0.6, 2.2), (0.52, 2.33), (0.28, 2.42), (0, 2.45)])
    board = extrude(outline, 0.1, TEAL_ENAMEL, 0.015).edge_lit(0.8).moved(z=FRONT + 0.06)
    beading = tube(outline[1:-1], 0.018, BRASS, 5).moved(z=FRONT + 0.01)
    bulbs = join(sphere(0.021, BULB, 6, 3).moved(x, y, FRONT) for x, y in inset(outline, 0.06)[1:-1])
    finial = lathe([(0.045, 0), (0.02, 0.04), (0.05, 0.09), (0, 0.17)], BRASS, 7).smooth(70)
    finials = finial.moved(0.69, 2.16, FRONT + 0.06).mirrored()
    topper = extrude(star(5, 0.11, 0.05), 0.05, BRASS, 0.028).moved(0, 2.53, FRONT + 0.04)
    return board + beading + bulbs + finials + topper + plate(0.74, 0.17, (0, 2.2, FRONT + 0.01))


def maw():
    """The intake: a brass face whose jaws take a blade lying flat."""
    face = symmetric([(0, 0.15), (0.1, 0.17), (0.2, 0.2), (0.19, 0.11), (0.26, 0.03), (0.25, -0.09), (0.13, -0.16),
                      (0, -0.17)])
    lips = spline(symmetric([(0.09, 0.04), (0.2, 0.035), (0.18, -0.06), (0.07, -0.085)]), 2, closed=True)
    teeth = join(cone(0.018, 0.04, BONE, 4).turned(z=180).moved(x, 0.035, -0.04) for x in (0.035, 0.095, 0.155))
    teeth += join(cone(0.016, 0.035, BONE, 4).moved(x, y, -0.04) for x, y in ((0.065, -0.08), (0.13, -0.07)))
    eye = sphere((0.036, 0.03, 0.018), CREAM, 8, 4) + sphere((0.01, 0.022, 0.01), SLATE, 6, 3).moved(-0.004, 0, -0.014)
    brow = tube([(0.045, 0.112), (0.15, 0.148)], [0.012, 0.017], COPPER, 4).moved(z=-0.045)
    mask = relief(face, 0.03, BRASS, 0.02) + patch(lips, paint("#120a08"), -0.032)
    mask += tube(lips, 0.015, COPPER, 4, closed=True).moved(z=-0.036)
    return mask + (teeth + eye.moved(0.1, 0.1, -0.03) + brow).mirrored()


def gear(radius, teeth, material):
    outline = arc(1, steps=teeth * 4) * np.tile([1, 1, 0.8, 0.8], teeth)[:, None] * radius
    return extrude(outline, 0.025, material).tinted(0.8) + rivet(radius * 0.3, BLACK_IRON, (0, 0, -0.012))


def cabinet():
    body = box((1.46, 1.02, 0.54), TEAL_ENAMEL, 0.02, (0, 0.63, 0)).edge_lit(0.8).gradient(0.5)
    mouldings = join(timber((1.54, 0.06, 0.6), (0, y, 0), DARK_OAK) for y in (0.14, 0.72))
    pillar = lathe([(0.05, 0.17), (0.032, 0.24), (0.032, 1.1), (0.046, 1.14), (0.032, 1.18), (0.032, 1.94)], BRASS, 7)
    feet = sphere((0.075, 0.065, 0.075), BRASS, 7, 4).moved(0.66, 0.055, 0.2).mirrored("z")
    door = relief(rectangle(0.36, 0.4), 0.015, TEAL_ENAMEL, 0.02) + patch(star(4, 0.12, 0.04), BRASS, -0.016)
    works = plate(0.44, 0.36, (0, 0, 0)) + gear(0.115, 8, BRASS).moved(-0.08, -0.03, -0.025)
    works += gear(0.08, 6, COPPER).moved(0.095, 0.05, -0.025)
    sides = pillar.moved(0.72, 0, FRONT) + feet + door.moved(0.47, 0.43, FRONT)
    return body + mouldings + sides.mirrored() + works.moved(0, 0.43, FRONT)


def token():
    """The little sword that stands for one credit."""
    half = [(0.008, -0.07), (0.008, -0.04), (0.03, -0.04), (0.03, -0.027), (0.013, -0.027), (0.013, 0.06), (0, 0.085)]
    return patch(symmetric(half), CREAM)


def controls():
    counter = plate(0.22, 0.15, (-0.48, PANEL_HEIGHT, FRONT))
    bezel = torus(0.078, 0.016, BRASS, 12, 4).turned(x=90).moved(0.48, PANEL_HEIGHT + 0.06, FRONT - 0.008)
    price = plate(0.27, 0.075, (0.48, PANEL_HEIGHT - 0.115, FRONT))
    return counter + token().turned(z=-90).moved(-0.48, PANEL_HEIGHT - 0.135, FRONT - 0.004) + bezel + price


def pipework():
    pipe = tube([(0.72, 0.5, 0.12), (0.81, 0.52, 0.12), (0.85, 0.6, 0.12), (0.85, 2.4, 0.12), (0.85, 2.5, 0.17),
                 (0.85, 2.53, 0.3)], 0.038, COPPER, 7).gradient(0.6)
    flanges = join(cylinder(0.055, 0.04, BRASS, 7, 0).moved(0.85, y, 0.12) for y in (0.8, 1.4, 2.2))
    dial = cylinder(0.085, 0.05, BRASS, 10).turned(x=90) + patch(arc(0.064, steps=10), CREAM, -0.026)
    dial += patch([(-0.008, -0.008), (0.006, -0.014), (0.035, 0.045)], RED_ENAMEL, -0.028)
    return pipe + flanges + dial.moved(0.86, 1.65, 0.06)


@model("Zerur/Workshop/VendingMachine")
def vending_machine():
    """The cabinet's colliders stay behind the slots, the intake and the button, which are aimed at on their own."""
    mesh = cabinet() + showcase() + awning() + crown() + controls() + pipework()
    return Node("Vending cabinet", finished(mesh), components=[
        box_collider((1.54, NICHE_FLOOR, 0.56), (0, NICHE_FLOOR / 2, 0.02)),
        box_collider((1.54, 1.1, 0.18), (0, 1.85, 0.21))])


@model("Zerur/Workshop/VendingIntake")
def intake():
    return Node("Intake", finished(maw()).made_of(METAL),
                components=[box_collider((0.54, 0.36, 0.1), (0, 0.01, -0.02))])


@model("Zerur/Workshop/SwordToken")
def sword_token():
    return Node("Sword token", finished(token().turned(z=-45).scaled(0.62), INKED))


@model("Zerur/Workshop/VendingButton")
def red_button():
    cap = lathe([(0.064, -0.01), (0.066, 0.03), (0.045, 0.05), (0, 0.058)], paint("#e8392c"), 12).smooth(60)
    arrow = tube(arc(0.028, 60, 330, 7), 0.005, CREAM, 3)
    arrow += cone(0.013, 0.022, CREAM, 3).turned(z=-30).moved(0.024, -0.014)
    return Node("Red button", finished(cap.gradient(0.5).turned(x=-90) + arrow.moved(z=-0.056)).made_of(METAL),
                components=[box_collider((0.3, 0.32, 0.1), (0, -0.05, -0.02))])
