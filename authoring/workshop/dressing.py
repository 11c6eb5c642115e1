"""Set dressing, one model to a wall. Each is drawn as seen from the room, with the wall's face in the xy plane."""

import numpy as np

from library.modelling import (SHADOWLESS, Node, arc, blade, box, box_collider, brick, chain, extrude, guard, join,
                               lathe, model, torus, tube)
from library.palette import BRASS, COAL, GOLD, STEEL
from . import props
from .furnace import SANDSTONE, arch
from .stuff import BLACK_IRON, DARK_OAK, boarding, finished, paint, patch, relief, strap, stroke, timber

STONE_FACE = -0.045
WATER = paint("#3f7f86")
CHALK = paint("#e9e4cf")


def floor_collider(x, z, width, height, depth):
    return box_collider((width, height, depth), (x, height / 2, z))


def board_stand():
    """The frame behind the anvil, which carries the anvil's board and, to its left, the ticket paper."""
    posts = join(timber((0.09, height, 0.1), (x, height / 2, -0.21), DARK_OAK)
                 for x, height in ((-1.36, 2.02), (-0.58, 2.16), (0.8, 2.16)))
    rails = join(timber((1.56, 0.09, 0.07), (0.11, y, -0.265), DARK_OAK) for y in (1.21, 2.03))
    rails += join(timber((0.86, 0.07, 0.05), (-1.0, y, -0.265), DARK_OAK) for y in (1.25, 1.88))
    panels = boarding((1.42, 0.74, 0.03), 4, "y", (0.12, 1.62, -0.275), DARK_OAK).tinted(0.6)
    panels += boarding((0.8, 0.57, 0.03), 4, "x", (-0.99, 1.565, -0.275), DARK_OAK).tinted(0.8)
    irons = join(strap((0.07, 0.13, 0.01), (x, y, -0.306)) for x in (-0.58, 0.8) for y in (1.2, 2.04))
    return (posts + rails + panels + irons).grounded(0.6)


def tool_rail():
    tools = [props.tongs(0.62), props.hand_hammer().moved(y=-0.02), props.tongs(0.5, 0.06), props.rasp(),
             props.hand_hammer(0.5, (0.14, 0.1, 0.09)).moved(y=-0.02), props.tongs(0.66, 0.03)]
    hung = join((tool.placed((0, 0, -0.05), (0, 0, 3 - i * 5 % 7)) + props.peg(0.09)).moved(x, 0, -0.04)
                for i, (tool, x) in enumerate(zip(tools, np.linspace(-0.45, 0.45, len(tools)))))
    return timber((1.1, 0.13, 0.04), (0, 0, -0.02)) + hung


def stocked_shelf():
    goods = [(props.jar("#b9744a", 0.085, 0.24), -0.38), (props.jar("#7d9a8c"), -0.2), (props.bottle("#5a7fa8"), -0.04),
             (props.candle(), 0.14), (props.ingot(BRASS), 0.36)]
    return props.shelf(1.1) + join(thing.moved(x, 0, -0.11) for thing, x in goods)


def spoilt_blade(length, lean, yaw):
    """A rusty failure, stuck point down."""
    rust = paint("#8a6a55")
    sword = blade([(0, 0.035), (length * 0.85, 0.03), (length, 0)], 0.014, rust, paint("#9a948a"))
    sword += guard(0.19, 0.028, BLACK_IRON) + lathe([(0.026, -0.18), (0.016, -0.14), (0.018, 0)], DARK_OAK, 5)
    return sword.moved(y=-length).turned(z=180 + lean).turned(y=yaw)


@model("Zerur/Workshop/ForgeWallDressing")
def forge_wall():
    """The back wall, where the anvil stands at x 0.3."""
    tub = props.barrel(0.33, 0.7, WATER) + props.tongs(0.7).placed((-0.33, 0.98, 0), (0, 0, 32))
    floor = [(tub, -0.72, -0.5), (props.coal_sack(2), 1.1, -0.62), (props.heap(0.16, 0.06, 7, 0.045, COAL), 1.0, -0.95),
             (props.bucket(contents=WATER), -1.35, -0.45), (props.ingot_stack(), -1.78, -0.24),
             (props.broom().turned(7, 0, 4), -2.45, -0.24)]
    wall = [(tool_rail(), -2.0, 1.78), (stocked_shelf(), -1.95, 2.2), (props.rope_coil(), 1.3, 2.45)]
    wall += [(props.horseshoe().turned(z=tilt).moved(z=-0.01), x, 2.35)
             for x, tilt in ((0.15, 8), (0.42, -4), (0.69, 10))]
    mesh = board_stand().moved(x=0.3) + join(thing.moved(x, 0, z) for thing, x, z in floor)
    hung = join(thing.moved(x, y, STONE_FACE) for thing, x, y in wall)
    hung += props.bellows().scaled(0.85).turned(y=28).placed((-0.55, 2.3, -0.16), (0, 0, 76))
    tools = Node("Hung tools", finished(hung), components=[SHADOWLESS])
    return Node("Forge wall dressing", finished(mesh), children=[tools], components=[
        floor_collider(0.2, -0.3, 2.5, 1.0, 0.6), floor_collider(-0.72, -0.5, 0.62, 0.7, 0.62),
        floor_collider(1.12, -0.6, 0.5, 0.5, 0.5), floor_collider(-1.48, -0.3, 0.9, 0.45, 0.6),
        box_collider((2.35, 1.1, 0.3), (0, 1.6, -0.15))])


def chained_door():
    """The way out, which only the ghost can use."""
    edges = np.linspace(-0.55, 0.55, 6)
    boards = []
    for i, (left, right) in enumerate(zip(edges, edges[1:])):
        top = [(x, 1.62 + np.sqrt(0.58 ** 2 - x * x)) for x in (right, (left + right) / 2, left)]
        board = relief([(left, 0), (right, 0), *top], 0.03, DARK_OAK, 0.012)
        board += join(stroke((left + x, y), (left + x + 0.008, y + 0.5), 0.009, DARK_OAK, -0.031).tinted(0.3)
                      for x, y in ((0.07, 0.15 + i * 0.37 % 1), (0.15, 1.3 - i * 0.29 % 1)))
        boards.append(board.tinted(1 - i * 2 % 3 * 0.12))
    jambs = join(brick((0.2 + 0.07 * (i % 2), 0.405, 0.2), SANDSTONE, (0.65 + 0.035 * (i % 2), 0.2 + 0.405 * i, 0), i)
                 for i in range(4))
    hinges = join(strap((1.06, 0.09, 0.012), (0, y, -0.036), 6) for y in (0.38, 1.66))
    chains = join(chain([(-0.62, y, -0.12), (0, 1.02, -0.07), (0.62, other, -0.12)], 0.085) for y, other in
                  ((1.42, 0.8), (0.8, 1.42)))
    staples = join(torus(0.04, 0.012, BLACK_IRON, 6, 4).turned(x=90).moved(0.64, y, -0.11) for y in (0.8, 1.42))
    lock = box((0.2, 0.17, 0.06), BRASS, 0.022).edge_lit() + tube(arc(0.06, 0, 180, 5, (0, 0.08)), 0.016, STEEL, 5)
    lock += patch([(-0.016, -0.05), (0.016, -0.05), *arc(0.022, -60, 240, 5, (0, 0.012))], paint("#1b1410"), -0.031)
    stones = (jambs.mirrored() + arch(0.55, 0.2, 1.62, 0.2, 9)).tinted(0.8)
    door = join(boards) + stones + hinges + chains + staples.mirrored() + lock.moved(0, 0.9, -0.11)
    return door.grounded(0.6)


def tally_marks():
    """Days chalked up by whoever worked here before."""
    five = join(stroke((0.03 * i, 0), (0.03 * i + 0.006, 0.12), 0.011, CHALK) for i in range(4))
    five += stroke((-0.02, 0.02), (0.12, 0.1), 0.011, CHALK, -0.001)
    return five + five.moved(0.17, -0.01) + five.subset([True, True, False, False, False]).moved(0.34, 0.005)


@model("Zerur/Workshop/DoorWallDressing")
def door_wall():
    """The right wall: the door at x 1.4, kept clear for the merchant, and the corner beyond the vending machine."""
    failures = [((0.62, 10, 20), -0.05, 0), ((0.7, -9, -30), 0.06, 0.05), ((0.52, -15, 50), 0, -0.07)]
    blades = join(spoilt_blade(*pose).moved(x, 0.42, z) for pose, x, z in failures)
    mesh = chained_door().moved(1.4, 0, STONE_FACE)
    mesh += (props.barrel(0.28, 0.76, COAL) + blades).moved(-2.38, 0, -0.4)
    mesh += props.tied_sack(1).placed((-1.92, 0, -0.28), (0, 30, 0), 0.8)
    wall = [(props.apron(), 0.22, 2.02), (props.round_shield("#3c6f8a").moved(z=-0.02), -2.25, 1.85),
            (tally_marks().moved(z=-0.002), 2.27, 1.56)]
    mesh += join(thing.moved(x, y, STONE_FACE) for thing, x, y in wall)
    return Node("Door wall dressing", finished(mesh), components=[floor_collider(-2.27, -0.35, 1.16, 0.8, 0.7)])


def strongbox():
    body = boarding((0.56, 0.24, 0.34), 2, "y", (0, 0.12, 0), DARK_OAK)
    lid = extrude(arc(1, 0, 180, 5) * (0.17, 0.11), 0.56, DARK_OAK).turned(y=90).moved(y=0.24)
    band = extrude([(0.178, 0), *arc(1, 0, 180, 5) * (0.178, 0.118) + (0, 0.24), (-0.178, 0)], 0.05, BRASS)
    hasp = strap((0.07, 0.11, 0.015), (0, 0.22, -0.175), 2, BRASS)
    return body + lid + band.turned(y=90).moved(x=0.19).mirrored() + hasp


@model("Zerur/Workshop/WindowWallDressing")
def window_wall():
    """The front wall: a grindstone under the hatch and stores under the counter."""
    things = [(props.grindstone(), -1.2, 0, -0.33), (props.bucket(contents=WATER), -1.86, 0, -0.3),
              (strongbox(), 0.2, 0.225, -0.36), (props.ingot_stack(GOLD), 0.78, 0.225, -0.38),
              (props.tied_sack(7).scaled(0.8), 1.25, 0.225, -0.33),
              (props.jar("#b9744a", 0.11, 0.3), 1.6, 0.225, -0.36),
              (props.candle(0.18), -0.2, 1.111, -0.42), (props.candle(0.1), -0.09, 1.111, -0.54),
              (props.herbs("#7f9a4e"), -2.35, 2.7, -0.13), (props.herbs("#a8763e"), -2.15, 2.7, -0.13),
              (props.herbs("#8a6a9a"), -0.78, 2.7, -0.13)]
    mesh = join(thing.moved(x, y, z) for thing, x, y, z in things)
    return Node("Window wall dressing", finished(mesh), components=[floor_collider(-1.3, -0.3, 1.85, 0.88, 0.6)])
