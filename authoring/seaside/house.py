"""The cottage on the seaside planet. Its floor is at y = 0, and its door faces the beach along +z."""

from library.modelling import Node, bounds_collider, box, cylinder, extrude, join, lathe, model, sphere
from library.palette import BRICK, CLOTH, GOLD, OAK, PAPER, RED_ENAMEL, TEAL_ENAMEL, WALNUT

PLASTER = PAPER.variant("Plaster", colour="#fbf1da")
LEFT, RIGHT, BACK, FRONT, EAVES, RIDGE = -2.4, 2.4, -1.6, 3.4, 2.5, 4.0
DOOR = (-1.65, -0.45, 0, 2.1)
WINDOW = (0.4, 1.7, 0.95, 2.0)


def slab(left, right, low, high, depth, material):
    return box((right - left, high - low, depth), material, 0, ((left + right) / 2, (low + high) / 2, 0))


def wall(start, end, openings):
    """The solid pieces of a wall along x, round openings of (left, right, low, high), each in its painted frame."""
    pieces = []
    for left, right, low, high in openings:
        pieces += [slab(start, left, 0, EAVES, 0.14, PLASTER), slab(left, right, high, EAVES, 0.14, PLASTER)]
        pieces += [slab(x - 0.05, x + 0.05, low, high, 0.2, TEAL_ENAMEL) for x in (left, right)]
        pieces.append(slab(left - 0.1, right + 0.1, high - 0.04, high + 0.08, 0.24, TEAL_ENAMEL))
        if low:
            middle = (left + right) / 2
            pieces += [slab(left, right, 0, low, 0.14, PLASTER),
                       slab(left - 0.1, right + 0.1, low - 0.04, low + 0.04, 0.36, TEAL_ENAMEL),
                       slab(middle - 0.02, middle + 0.02, low, high, 0.05, TEAL_ENAMEL)]
        start = right
    return pieces + [slab(start, end, 0, EAVES, 0.14, PLASTER)]


def walls():
    pieces = [piece.moved(z=FRONT) for piece in wall(LEFT, RIGHT, [DOOR, WINDOW])]
    pieces += [piece.moved(z=BACK) for piece in wall(LEFT, RIGHT, [WINDOW])]
    for x in (LEFT, RIGHT):
        pieces += [piece.turned(y=-90).moved(x=x) for piece in wall(BACK, FRONT, [WINDOW])]
        pieces += [box((0.22, EAVES, 0.22), WALNUT, at=(x, EAVES / 2, z)) for z in (BACK, FRONT)]
    return [piece.gradient(0.7, span=(0, EAVES)) for piece in pieces]


def roof():
    gable = extrude([(LEFT, EAVES), (RIGHT, EAVES), (0, RIDGE)], 0.14, PLASTER)
    gable += slab(LEFT, RIGHT, 2.42, 2.58, 0.2, WALNUT)
    gable += cylinder(0.3, 0.2, TEAL_ENAMEL).turned(x=90).moved(y=3.1)
    tiles = join([box((0.6, 0.08, 0.58), BRICK).turned(z=5).tinted(1 - 0.1 * ((row * 2 + column * column) % 3))
                  .moved(0.27 + 0.53 * row, 0, BACK - 0.11 + 0.58 * column)
                  for row in range(6) for column in range(10)])
    chimney = box((0.55, 1.5, 0.55), BRICK, at=(1.3, 3.7, 0)).gradient(1.0, 0.5)
    return gable.moved(z=FRONT) + gable.moved(z=BACK) + tiles.turned(z=-32).moved(y=RIDGE + 0.1).mirrored() + chimney


def floor():
    return join([box((0.3, 0.2, 6.2), OAK, 0.008, (LEFT + 0.15 + 0.3 * i, -0.1, 1.5)).tinted(1 - 0.09 * (i * i % 5 % 3))
                 for i in range(16)])


def furniture():
    table = lathe([(0.3, 0), (0.06, 0.08), (0.06, 0.68), (0.5, 0.7), (0.5, 0.76)], WALNUT, 16)
    table += lathe([(0.08, 0.76), (0.19, 0.85)], TEAL_ENAMEL) + sphere(0.06, GOLD).moved(0.07, 0.88).around(3)
    stool = lathe([(0.17, 0), (0.1, 0.2), (0.12, 0.38), (0.2, 0.4), (0.2, 0.45)], OAK).gradient(0.5)
    bed = box((1.1, 0.35, 2), WALNUT, at=(0, 0.18, 0)) + box((1.14, 0.24, 1.45), RED_ENAMEL, 0.06, (0, 0.42, 0.26))
    bed += box((0.7, 0.18, 0.4), PAPER, 0.06, (0, 0.44, -0.72))
    cask = lathe([(0.2, 0), (0.27, 0.25), (0.27, 0.45), (0.2, 0.7)], OAK).gradient(0.5)
    return [table.moved(0.9, 0, 2.65), stool.moved(1.75, 0, 2.4), bed.moved(1.7, 0, -0.45), cask.moved(-2.05, 0, 2.9)]


def rug():
    stripes = (RED_ENAMEL, CLOTH, TEAL_ENAMEL, CLOTH)
    return join([cylinder(0.75 - 0.17 * i, 0.01 + 0.004 * i, stuff, 24) for i, stuff in enumerate(stripes)])


@model("Zerur/Seaside/House")
def house():
    solids = walls() + furniture() + [floor()]
    mesh = join(solids) + roof() + rug().moved(-0.9, 0, 2.45)
    return Node("House", mesh, components=[bounds_collider(solid) for solid in solids])
