"""Deeds, books and the seals that go on them."""

from library.modelling import arc, box, chain, cylinder, extrude, join, star, symmetric
from library.palette import BONE, BRASS, CLOTH, EMERALD, GOLD, PAPER, SILVER, STEEL, TEAL_ENAMEL, WALNUT
from library.relics import Reactive, relic

from .kit import (BLUE, CROWN, DRAGON_HEAD, DROP, FLAME, HEART, JADE, NAVY, ORANGE, RED, ROSE, SLATE, SOOT, SPIRIT,
                  VIOLET, WHITE, WINE, YELLOW, ball, block, decal, dot, flame, leaf, oblong, plate, plinth, pot,
                  ribbons, ring, rod, sized, skull, sparkle, spike, spiral, stroke, tassel, toy_sword, wax_seal,
                  writing)


def sheet(width, height, material=PAPER):
    """A leaf with nicked edges that stands on the origin. Its face is 0.4 cm before it."""
    outline = [(-0.5, 0), (0.5, 0.01), (0.48, 0.55), (0.43, 0.58), (0.49, 0.61), (0.5, 1), (-0.5, 0.99), (-0.48, 0.34),
               (-0.42, 0.3), (-0.49, 0.27)]
    return extrude(sized(outline, (width, height)), 0.7, material).gradient("#e8d4b0")


def roller(width, y, material=PAPER, knob=WALNUT):
    roll = cylinder(1.7, width, material, 8) + ball(1.5, knob, y=width / 2 + 1).mirrored("y")
    return roll.turned(z=90).moved(y=y)


def book(cover, corners):
    """Shut and upright. Its face is 3 cm before the origin."""
    boards = block((16, 21, 1.2), cover, 0, 10.5, 2.3).mirrored("z") + block((2, 21, 5.8), cover, -7.6, 10.5)
    caps = extrude([(8.2, 10.7), (4.4, 10.7), (8.2, 6.9)], 1.6, corners).mirrored("y").moved(0, 10.5, -2.3)
    ribs = join(box((2.6, 1, 6.2), corners, 0, (-7.6, y, 0)) for y in (4, 17))
    return boards + box((14.4, 19.4, 3.6), PAPER, 0, (0, 10.5, 0)) + caps + ribs


def quill(length, material):
    return leaf(length * 0.8, material, 0.17).moved(y=length * 0.2) + spike((0, length * 0.7, -0.6), (0, 0), 0.45, BONE)


@relic()
def letter():
    """A tear-stained plea, half out of its envelope."""
    back = extrude([(-10, 0), (10, 0), (10, 11), (0, 18), (-10, 11)], 0.6, ROSE).tinted(0.6).moved(z=1)
    front = plate([(-10, 0), (10, 0), (10, 11), (0, 5), (-10, 11)], 1, ROSE, -1, 0.3)
    page = (sheet(15, 17, WHITE) + writing(11, 4, 0, 14, -0.42)).placed((0, 4, 0), (0, 0, 6))
    tear = plate(sized(DROP, 3.4, 7, 17), 1.5, BLUE, -1)
    return back + front + page + tear + plate(sized(HEART, 2.6, 0, 5), 1.5, RED, -1.8)


@relic()
def insurance():
    """A policy with an umbrella over a sword."""
    canopy = [*arc(6, 0, 180, 8), (-4, 0.9), (-2, 0), (0, 0.9), (2, 0), (4, 0.9)]
    emblem = plate(sized(canopy, 1, 0, 13), 1.2, BLUE, -0.5, 0.3) + toy_sword(9).moved(0, 7.4, -0.6)
    border = join(stroke([(x, 1.5), (x, 20.5)], 0.6, BLUE, -0.42) for x in (-7, 7))
    rosette = plate(star(9, 3.4, 2.6), 1.2, GOLD, bevel=0.2) + ribbons(6, BLUE).moved(z=0.3)
    return (sheet(18, 22, WHITE) + emblem + border + writing(9, 1, -1, 3.6, -0.42)
            + rosette.moved(7, 5, -1)).turned(z=-5)


@relic()
def lifecontract():
    """A contract signed with a red hand, and locked in chains."""
    page = sheet(15, 21) + writing(11, 3, 0, 18, -0.42) + roller(16, 21.6, knob=SOOT)
    fingers = join(stroke([(0, 0.6), (0, 3.6)], 0.7, RED, -0.45).turned(z=turn) for turn in (70, 24, 2, -18, -40))
    hand = (fingers + dot(1.5, RED, z=-0.48)).moved(-3.6, 3)
    lock = block((5.6, 4.8, 2), GOLD) + ring(1.8, 0.55, STEEL, y=2.8) + decal(sized(DROP, 1.3), SOOT, -1.06)
    return page + hand + chain([(-8.6, 14, -1), (0, 10, -1.6), (8.6, 11, -1)], 3, SLATE) + lock.moved(3, 5.4, -2)


@relic()
def testament():
    page = sheet(15, 19, CLOTH) + writing(10, 3, -1, 10, -0.42) + roller(15, 19.6, CLOTH, SOOT)
    anvil = [(-4.6, 2), (3.6, 2), (3.6, 0.6), (1.2, 0), (2.6, -2), (-2.2, -2), (-1, 0), (-3, 0.6)]
    well = pot([(3, 0), (3.4, 3), (1.4, 4.4), (1.9, 5.6)], NAVY, 8) + quill(20, WHITE).placed((0, 4, 0), (0, 0, -14))
    return (page + decal(sized(anvil, 1, -1, 14), SOOT, -0.42) + wax_seal(2.6, SOOT).moved(-4, 3, -0.8)
            + well.moved(7, 0, -3.6))


@relic()
def dragonpardon():
    """An edict on yellow silk, held open between two rollers."""
    silk = box((19, 15, 0.6), YELLOW, 0).gradient("#ffc870") + decal(oblong(18, 1, 0, 6.4), RED, -0.36).mirrored("y")
    rollers = roller(17, 0, WINE, JADE).turned(z=90).moved(x=10).mirrored()
    dragon = plate(sized(DRAGON_HEAD, 4.8, -2.6), 1, RED, -0.4, 0.15) + dot(0.5, WHITE, -3.4, 0.9, -0.96)
    return silk + rollers + dragon + writing(9, 2, 0, 0, -0.36).turned(z=90).moved(x=4.4) + tassel(6).moved(0, -7.4)


@relic()
def silverpermit():
    card = plate([(-11, 0), (11, 0), (11, 12), (8, 15), (-8, 15), (-11, 12)], 1.6, SILVER)
    panel = decal(oblong(7.4, 10.4, -5.4, 7), NAVY, -0.86) + toy_sword(9.6, WHITE).moved(-5.4, 4.8, -1)
    cord = rod([(-1, 14), (-4, 19), (0, 22), (4, 19), (1, 14)], 0.55, BLUE) + ball(1.3, BLUE, 0, 14, -0.6)
    tick = stroke([(2.4, 4), (4.4, 2.2), (9, 6.4)], 1.3, EMERALD, -0.9)
    return (card + panel + cord + tick + writing(8, 2, 4.6, 10.6, -0.86, NAVY)).turned(z=8)


@relic()
def voucher():
    half = [(0, -6), (11, -6), (11, -2), (9.4, -1.2), (9.4, 1.2), (11, 2), (11, 6), (0, 6)]
    stub = join(dot(0.4, WHITE, 5.6, y, -0.56) for y in range(-4, 5, 2))
    stub += decal(star(5, 1.5, 0.7) + (7.7, 0), YELLOW, -0.56)
    arrow = stroke(arc(3.4, 30, 150, 5), 1.3, WHITE, -0.56) + decal([(1.4, 1), (4.4, 3), (4.2, -0.6)], WHITE, -0.6)
    ticket = plate(symmetric(half), 1, JADE, bevel=0.3) + stub + arrow.around(2, "z").moved(x=-2.2)
    return ticket.turned(z=14) + plate(symmetric(half), 1, ORANGE, bevel=0.3).placed((0, 2.6, 1.2), (0, 0, 38))


@relic(yaw=24)
def ghostledger():
    outline = [*arc(4.4, 0, 180, 6, (0, 2)), (-4.8, -5.4), (-2.8, -3.8), (-1, -5.8), (0.8, -3.8), (3, -5.4),
               (5.4, -4.4)]
    face = dot(0.9, SOOT, 1.7, 2.2, -0.8).mirrored() + decal(arc(1, steps=8) * (0.8, 1.2) - (0, 0.6), SOOT, -0.8)
    ghost = plate(outline, 1.4, WHITE, bevel=0.3) + face
    return book(TEAL_ENAMEL, SILVER) + ghost.moved(0, 10.4, -3) + flame(7, 4, 20.4, 0, SPIRIT)


@relic(yaw=10)
def funeralledger():
    """An open book of the dead, with a grave drawn in it."""
    page = block((9.6, 15, 2), PAPER, 5, 0) + block((11, 17, 1), SOOT, 5.5, 0, 1.4)
    names = writing(6.4, 6, 5, 5, -1.06, SOOT) + stroke([(1.6, 3), (8.2, 3.4)], 0.5, RED, -1.12)
    grave = decal([(-7.8, -5), (-2.2, -5), *arc(2.8, 0, 180, 6, (-5, 2))], SLATE, -1.06)
    grave += toy_sword(7, WHITE).placed((-5, 1.2, -1.2), (0, 0, 180))
    spread = (page + names).turned(y=12) + (page.scaled(-1, 1, 1) + grave).turned(y=-12)
    marker = ribbons(6, VIOLET).moved(0, -7, -0.6)
    return (spread + marker + skull(3.2).moved(0, 10.4, 0)).turned(x=12)


@relic()
def firstseal():
    """A paper charm with a hammer painted under a flame."""
    paper = plate([(-5, 0), (0, 2), (5, 0), (5, 21), (0, 24), (-5, 21)], 0.9, YELLOW, bevel=0.2)
    frame = stroke([(3.9, 2.4), (3.9, 20)], 0.5, RED, -0.5).mirrored()
    hammer = decal(oblong(5.4, 2.8, 0, 11), RED, -0.5) + stroke([(0, 3.6), (0, 9.8)], 1.2, RED, -0.5)
    cord = ring(1.9, 0.45, RED, y=24) + rod([(1, 23.4), (5.6, 23), (7.4, 19)], 0.35, RED) + tassel(7).moved(7.5, 19)
    return (paper + frame + hammer + decal(sized(FLAME, 7.4, 0, 13.4), RED, -0.5) + cord).turned(z=-12)


@relic()
def token():
    """A maker's name board, with his anvil in brass."""
    outline = symmetric([(0, 0), (9, 0), (9.4, 2), (11, 2.4), (11, 11.6), (9.4, 12), (9, 14), (3, 14), (0, 16)])
    anvil = [(-7, 3), (5.4, 3), (5.4, 1), (2, 0), (2, -1.4), (4, -3), (-3.4, -3), (-1.4, -1.4), (-1.6, 0), (-4.6, 0.8)]
    board = plate(outline, 2, WALNUT) + decal(oblong(17, 10.4, 0, 7), WINE, -1.06)
    cord = rod([(-7, 13), (0, 21), (7, 13)], 0.5, CLOTH, 1) + ring(1.3, 0.5, BRASS, y=21.4)
    studs = join(ball(0.8, BRASS, 9.7, y, -1) for y in (4, 10)).mirrored()
    return board + plate(sized(anvil, 1, 0.6, 7), 1.4, GOLD, -1.2, 0.3) + cord + studs


@relic()
def royalseal():
    """A stamp beside its crown in wax. A pearl shows for each of the first grades that it holds."""
    handle = pot([(4.6, 0), (4.6, 2.4), (1.8, 4), (2.6, 6), (1.6, 7)], GOLD, 10)
    handle += pot([(1.4, 7), (1.6, 11), (3.6, 16), (3, 19), (0, 20.4)], NAVY, 10) + sparkle(2, 0, 21.6, 0, GOLD)
    imprint = wax_seal(7.4, RED, CROWN).scaled(1, 1, 1.6).moved(-5, 7.4, -3)
    pearls = [ball(1.3, WHITE, -5 + x, y, -4.4) for x, y in [(-3.6, 10.4), (0, 11.2), (3.6, 10.4)]]
    return Reactive(handle.placed((5, 0.8, 2), (0, 0, -10)) + imprint, charges=pearls)


@relic()
def twinseal():
    """Two fish of jade that chase each other round."""

    def fish(material, eye):
        outline = [*arc(9, -90, 90, 8), *arc(4.5, 90, 270, 6, (0, 4.5))[1:], *arc(4.5, 90, -90, 5, (0, -4.5))[1:-1]]
        return extrude(outline, 3, material) + ball(1.55, eye, 0, 4.5, -1.3)

    pair = fish(WHITE, TEAL_ENAMEL) + fish(TEAL_ENAMEL, WHITE).turned(z=180) + ring(9.3, 0.9, GOLD)
    return pair.placed((0, 13, 0), (0, 0, -25)) + plinth(6, WINE) + block((7, 3, 4), GOLD, y=3)


@relic(yaw=22)
def dragonseal():
    """A block of jade with a golden dragon for its handle."""
    stone = block((16, 8, 13), JADE, y=5) + block((16.4, 1.4, 13.4), RED, y=0.7) + block((13, 1.6, 10), GOLD, y=9.6)
    back = [(-3, 17), (-2.6, 12.4), (1, 11.6), (3.6, 15), (6.6, 12.4), (9, 14), (9, 18)]
    body = rod(back, [2, 2.2, 1.6, 0.2], GOLD) + join(spike((x, y), (x + 1, y + 3.6), 1, RED) for x, y in back[2:5])
    head = plate(sized(DRAGON_HEAD, 4.8, -4, 19.6), 3.6, GOLD, bevel=0.3) + dot(0.7, RED, -4.6, 20.4, -1.86)
    return stone + body + head + stroke(spiral(0.4, 2.4, 1.6, 14), 0.6, WHITE, -6.56).moved(3.4, 5).mirrored()
