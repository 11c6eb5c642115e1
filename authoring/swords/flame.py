"""The flame dragon line: an ember that grows scales, a spine, wings and a head, and ends as the emperor of its kind."""

import numpy as np

from library.evolution import Evolved, evolved
from library.modelling import Material, join, spline, tube
from library.ornaments import (crystal, dragon_head, handle, honed, hoop, horn, jewel, on_faces, rosette, scale_rows,
                               tongue, vein, wing)
from library.palette import GOLD, STEEL

BLAZE = "#ff5a24"
EMBER_STEEL = STEEL.variant("Ember steel", colour="#e0603c")
IVORY = STEEL.variant("Fang steel", colour="#f6e6c4")
HOT_EDGE = GOLD.variant("Hot edge", colour="#ffd98a")
HIDE = Material("Dragon enamel", "#dc3230", roughness=0.4)
FIRE = Material("Flame crystal", "#ffd000", roughness=0.9, glow=0.6, glow_colour="#ff7400")
CHARRED = "#5a3040"


def flame(x, y, height, lean=0.3, material=FIRE):
    """A lick of fire that leans to the right by a share of its height."""
    path = [(0, 0), (lean * 0.75, 0.3), (lean * 0.7, 0.65), (lean * 1.15, 1)]
    return tongue(np.array(path) * height + (x, y), height * 0.17, material, root="#e04020")


def hilt():
    barb = tongue([(0, -0.4), (0, -0.54), (0, -0.74)], 0.1, HOT_EDGE, flat=0.7)
    return handle(HIDE, HOT_EDGE, 0.35) + barb + horn([(0.03, -0.45), (0.14, -0.48), (0.18, -0.38)], 0.04,
                                                      HOT_EDGE).mirrored()


def horns(span, rise):
    arm = horn([(0, 0.2), (span * 0.6, 0.16), (span, 0.2 + rise * 0.4), (span * 0.95, 0.2 + rise)], 0.085, HOT_EDGE)
    return arm.mirrored() + jewel(0.095, FIRE, HOT_EDGE, 0.23)


def sparks(weapon, *places):
    return weapon.motes(flame(0, 0, 0.18), [(*place, 0) for place in places])


@evolved(28)
def ember_blade():
    stations = [(0.25, -0.12, 0.12), (0.7, -0.2, 0.17), (1.2, -0.13, 0.21), (1.7, -0.17, 0.12), (2.1, -0.06, 0.11),
                (2.42, 0.14, 0.14)]
    mesh = honed(stations, EMBER_STEEL, HOT_EDGE, root=CHARRED, steps=3) + hilt() + horns(0.36, 0.3)
    mesh += on_faces(flame(-0.02, 0.36, 0.7, 0.06).scaled(0.8, 1, 0.4), 0.04)
    weapon = sparks(Evolved(mesh, BLAZE), (-0.3, 1.6), (0.3, 1.95))
    weapon.rocking(flame(0.1, 1.15, 0.6, 0.22, HOT_EDGE), (0.1, 1.15), 24)
    return weapon.rocking(flame(0.1, 0.7, 0.55, 0.25, HOT_EDGE).scaled(-1, 1, 1), (-0.1, 0.7), -24)


@evolved(29)
def blazescale_blade():
    stations = [(0.25, 0.15), (0.8, 0.23), (1.5, 0.22), (2.0, 0.17), (2.48, 0)]
    mesh = honed(stations, EMBER_STEEL, HOT_EDGE, steps=2) + hilt() + horns(0.48, 0.42)
    mesh += scale_rows([(0.42 + 0.13 * i, 0, count) for i, count in enumerate((2, 3, 2, 3, 2, 3, 2, 1, 2, 1))], 0.072,
                       HIDE, 0.05)
    side = horn([(0.15, 0.17), (0.3, 0.02), (0.46, 0.0)], 0.055, HIDE) + flame(0.15, 1.55, 0.41, 0.42, HIDE)
    mesh += side.mirrored() + vein([(0, 1.7), (0, 2.0), (0, 2.25)], 0.04, FIRE)
    weapon = sparks(Evolved(mesh, BLAZE), (-0.32, 2.1), (0.5, 1.0))
    for y in (0.75, 1.15):
        weapon.rocking(flame(0.15, y, 0.5 - y * 0.06, 0.42, HIDE), (0.15, y), 30, True)
    return weapon


@evolved(30)
def flamespine_dragonfang():
    stations = [(0.25, -0.22, 0.22), (0.8, -0.2, 0.3), (1.45, -0.16, 0.3), (2.05, -0.24, 0.1), (2.58, -0.4, -0.4)]
    mesh = honed(stations, IVORY, HOT_EDGE, 0.13, "#d89058", 3, flat=0.45) + hilt() + horns(0.55, 0.5)
    back = spline([(0.2, 0.4), (0.29, 0.9), (0.28, 1.45), (0.09, 2.05), (-0.16, 2.36)], 2)
    mesh += tube(back, [0.085, 0.075, 0.06, 0.02], HIDE)
    crest = [(i, x, y) for i, (x, y) in enumerate(back[1:-1])]
    mesh += join(horn([(x + 0.04, y), (x - 0.12, y + 0.02), (x - 0.22, y + 0.14)], 0.08, HIDE, 2) for _, x, y in crest)
    # Every other flame of the crest moves, which is as many parts as the form can afford to draw.
    mesh += join(flame(x, y, 0.62 - 0.04 * i, 0.55 - 0.05 * i) for i, x, y in crest if i % 2)
    mesh += scale_rows([(0.36, 0, 3), (0.5, -0.03, 2), (0.64, -0.06, 1)], 0.085, HIDE, 0.065)
    weapon = sparks(Evolved(mesh, BLAZE, (-0.05, 1.1)), (-0.36, 1.3), (-0.42, 1.8))
    for i, x, y in crest[::2]:
        weapon.rocking(flame(x, y, 0.62 - 0.04 * i, 0.55 - 0.05 * i), (x, y), 24)
    return weapon


@evolved(31)
def redwing_scorcher():
    stations = [(0.25, 0.14), (0.9, 0.2), (1.3, 0.15), (1.85, 0.25), (2.2, 0.15), (2.66, 0)]
    mesh = honed(stations, EMBER_STEEL, HOT_EDGE, root=CHARRED, steps=3) + hilt() + horns(0.34, -0.3)
    side = wing((0.1, 0.3), (0.42, 0.95), [(0.92, 1.22), (0.92, 0.66), (0.62, 0.26)], HOT_EDGE, HIDE)
    mesh += (flame(0.17, 1.75, 0.6, 0.3, HOT_EDGE) + flame(0.12, 1.35, 0.42, 0.45)).mirrored()
    mesh += scale_rows([(0.42 + 0.13 * i, 0, 2 - i % 2) for i in range(6)], 0.072, HIDE, 0.05)
    mesh += on_faces(flame(-0.02, 1.35, 0.95, 0.03).scaled(0.65, 1, 0.3), 0.04)
    return Evolved(mesh, BLAZE, (0, 1.25), 0.26).rocking(side, (0.1, 0.3), 18, True)


@evolved(32)
def dragonbreath_verdict():
    stations = [(0.6, 0.09), (1.1, 0.17), (1.7, 0.3), (2.2, 0.24), (2.8, 0)]
    mesh = honed(stations, IVORY, HOT_EDGE, 0.1, "#ff5020", 3) + hilt()
    mesh += dragon_head(HIDE, HOT_EDGE, FIRE).scaled(1.3, 1.3, 1.2).moved(y=0.42)
    side = wing((0.15, 0.35), (0.55, 1.0), [(0.98, 1.5), (1.08, 0.85), (0.8, 0.35)], HOT_EDGE, HIDE)
    flames = join(flame(x, y, 0.62, lean) for x, y, lean in ((0.06, 0.95, 0.4), (0.17, 1.4, 0.4), (0.2, 1.85, 0.3)))
    mesh += flames.mirrored() + on_faces(flame(-0.02, 0.95, 1.4, 0.02).scaled(0.5, 1, 0.2), 0.045)
    return Evolved(mesh, BLAZE, (0, 1.3), 0.32).rocking(side, (0.15, 0.35), 16, True)


@evolved(33)
def skyburner_dragon_emperor():
    stations = [(0.6, 0.12), (1.15, 0.2), (1.8, 0.26), (2.3, 0.3), (2.55, 0.17), (3.0, 0)]
    mesh = honed(stations, EMBER_STEEL, HOT_EDGE, 0.11, CHARRED, 3) + hilt()
    mesh += dragon_head(HIDE, HOT_EDGE, FIRE).scaled(1.45, 1.4, 1.5).moved(y=0.42)
    great = wing((0.15, 0.4), (0.58, 1.25), [(0.95, 2.0), (1.22, 1.35), (1.1, 0.75), (0.72, 0.35)], HOT_EDGE, HIDE,
                 0.045)
    lesser = wing((0.1, 0.2), (0.4, 0.3), [(0.76, 0.62), (0.8, 0.15), (0.5, -0.1)], HOT_EDGE, HIDE)
    mesh += great.mirrored() + lesser.turned(y=52).moved(0.12).mirrored().mirrored("z")
    turns = np.linspace(0, 1, 20)
    body = np.column_stack([0.34 * np.sin(turns * 11), 1.0 + turns * 1.25, 0.15 * np.cos(turns * 11)])
    mesh += tube(body, [0.085, 0.085, 0.065, 0.015], IVORY).gradient(0.6)
    mesh += join(crystal(p, p + (p[0] * 0.45, 0.13, p[2] * 0.8), 0.045, HIDE, 4) for p in body[1:-2])
    mesh += on_faces(flame(-0.02, 1.0, 1.7, 0.02).scaled(0.4, 1, 0.15), 0.05)
    sun = hoop(0.42, 0.03, FIRE) + rosette(flame(0, 0.42, 0.27), 12)
    return Evolved(mesh, BLAZE, (0, 1.36), 0.36).rotor(sun, (0, 2.36, 0.1), 24)
