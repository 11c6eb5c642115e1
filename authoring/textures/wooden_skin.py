"""The buttons, panels and plaques of the touch screens, the loading screen and the reward dialog."""

from functools import partial

import numpy as np

from library.canvas import Canvas, inside, lowered, outline, ramp, union, without
from library.illustration import (ASH, BRASS, GREEN, INK, IRON, OAK, OCHRE, PAPER, RED, SLATE, WALNUT, diamond, engrave,
                                  grain, hammered, hewn, inlay, nicked, solid, stud)
from library.registry import asset

# The game relies on these: how far a pressed face sinks, and how much of a panel's edge is never stretched.
BIG_TRAVEL, MEDIUM_TRAVEL = 21, 19
STONE_BORDER, PARCHMENT_BORDER = 34, 28

STRAP_INSET = 28


def button_face(size, stuff, seed):
    """The top of a button: a plank between two iron straps. It fills the upper part of the picture."""
    canvas = Canvas(*size, seed)
    width, bottom = canvas.width, 0.83 * canvas.height
    shape = nicked(canvas, hewn(canvas, canvas.box(8, 7, width - 8, bottom, 17)), [
        (0.2 * width, 3, 0.21 * width, 19, 13),
        (0.73 * width, bottom + 3, 0.715 * width, bottom - 13, 12)])
    wood = grain(canvas, knots=[(0.8 * width, 0.27 * bottom, 9)]) * 0.8 + 0.3 * (0.42 - canvas.y / bottom)
    solid(canvas, shape, stuff, bevel=10, ink=5, surface=wood)
    for x in (STRAP_INSET, width - STRAP_INSET):
        strap = hewn(canvas, canvas.box(x - 10.5, 5, x + 10.5, bottom + 2, 5), 0.7)
        canvas.glaze(0.4 * inside(strap - 6, 5), INK)
        solid(canvas, strap, IRON, bevel=4, surface=hammered(canvas) + 0.3 * (0.5 - canvas.y / bottom))
        for y in (0.24 * bottom, 0.79 * bottom):
            stud(canvas, x, y, 6.8)
    return canvas


def button(size, stuff=OAK, seed=3, sunk=0):
    """A thick plank seen from a little above. Pressing it hides most of its front edge."""
    canvas, face = Canvas(*size, seed), button_face(size, stuff, seed)
    width, height = size
    edge = hewn(canvas, canvas.box(8, height / 2, width - 8, height - 7, 17))
    solid(canvas, edge, stuff, bevel=4, ink=5, surface=0.5 * grain(canvas, spacing=8) - 0.62)
    for x in (STRAP_INSET, width - STRAP_INSET):
        solid(canvas, canvas.box(x - 10.5, height / 2, x + 10.5, height - 5, 5), IRON, bevel=3, surface=-0.55)
    face.glaze(np.full_like(face.alpha, 0.16 if sunk else 0), stuff.dark)
    canvas.paint(np.roll(face.alpha, sunk, axis=0), np.roll(face.colour, sunk, axis=0))
    return canvas


def slate(canvas, shape):
    """Dark flagstones, quiet enough to read pale text on."""
    tone, joint = canvas.cells(115, stretch=1.6)
    joint = joint + 1.3 * canvas.noise(24, octaves=2)
    facets = np.round(2.5 * canvas.noise(90, 55, 3)) / 2.5
    glow = ramp(np.hypot(canvas.x / canvas.width - 0.42, canvas.y / canvas.height - 0.2), 0.85, 0)
    surface = 0.13 * tone + 0.09 * facets + 0.05 * canvas.noise(4) + 0.3 * glow - 0.22
    solid(canvas, shape, SLATE, bevel=0, ink=0, surface=surface)
    engrave(canvas, joint - 1.5 - 0.9 * canvas.noise(70), SLATE, strength=0.45)


def corner_plate(canvas, x, y):
    """A brass shoe on the corner of a frame, kept within the part that is never stretched."""
    across, down = (1 if x == 0 else -1), (1 if y == 0 else -1)
    far = STONE_BORDER - 4
    points = [(4, 9), (9, 4), (far, 4), (far - 2, 13), (far, 22), (22, far), (13, far - 2), (4, far)]
    plate = canvas.polygon([(x + across * u, y + down * v) for u, v in points]) - 1
    solid(canvas, plate, BRASS, bevel=3, ink=2.5, surface=hammered(canvas, 7) - 0.08)
    stud(canvas, x + across * 16, y + down * 16, 4.6, IRON)


def stone_panel(size, seed):
    """Slate in an oak frame."""
    canvas = Canvas(*size, seed)
    width, height = size
    outer = hewn(canvas, canvas.box(6, 6, width - 6, height - 6, 8), 1)
    opening = hewn(canvas, canvas.box(24, 24, width - 24, height - 24, 5), 0.8)
    slate(canvas, outer + 4)
    canvas.glaze(0.6 * ramp(lowered(opening, 4), -16, 2), INK * 0.5)
    on_post = np.minimum(canvas.x, width - canvas.x) < np.minimum(canvas.y, height - canvas.y)
    wood = np.where(on_post, grain(canvas, upright=True, spacing=8), grain(canvas, spacing=8))
    nicks = [(share * width, y, share * width + 5, y + reach, 7)
             for share, y, reach in ((0.22, 3, 12), (0.71, 3, 10), (0.4, height - 3, -12), (0.83, height - 3, -10))]
    solid(canvas, nicked(canvas, without(outer, opening), nicks), OAK, bevel=3.5, surface=wood)
    for x in (0, width):
        for y in (0, height):
            corner_plate(canvas, x, y)
    return canvas


def parchment_panel(size, seed):
    """A worn sheet with a ruled margin, pinned to a board at its corners."""
    canvas = Canvas(*size, seed)
    width, height = size
    solid(canvas, hewn(canvas, canvas.box(4, 4, width - 4, height - 4, 9), 0.8), WALNUT, bevel=3,
          surface=grain(canvas, spacing=9) + 0.15)
    tears = [(0.18 * width, 9, 0.19 * width, 25, 7), (0.77 * width, height - 9, 0.76 * width, height - 27, 8),
             (9, 0.62 * height, 26, 0.64 * height, 7), (width - 9, 0.3 * height, width - 25, 0.29 * height, 6)]
    sheet = canvas.box(13, 13, width - 13, height - 13, 4)
    stains = 0.07 * np.round(2 * canvas.noise(150, 110, 4)) / 2 + 0.035 * canvas.noise(16, 2.5)
    age = 0.55 * ramp(sheet + 9 * canvas.noise(40, octaves=3), -42, 4) + 0.22 * ramp(sheet, -0.3 * height, 0)
    solid(canvas, nicked(canvas, sheet + 1.5 * canvas.noise(22, octaves=3), tears), PAPER, bevel=1.5, ink=1.6,
          surface=0.2 + stains - age, shadow=3)
    margin = PARCHMENT_BORDER - 3
    rule = outline(hewn(canvas, canvas.box(margin, margin, width - margin, height - margin), 0.5), 1.6)
    canvas.glaze(inside(rule) * (0.55 + 0.25 * canvas.noise(50)), WALNUT.plain)
    for x in (19, width - 19):
        for y in (19, height - 19):
            stud(canvas, x, y, 6.5)
    return canvas


def ribbon_ends(canvas):
    """The forked tails of a banner that passes behind a plaque."""
    height = canvas.height
    tail = [(8, 0.3), (120, 0.26), (120, 0.9), (10, 0.94), (38, 0.62)]
    for side in (lambda x: x, lambda x: canvas.width - x):
        shape = hewn(canvas, canvas.polygon([(side(x), y * height) for x, y in tail]), 1)
        folds = 0.14 * np.round(2 * canvas.noise(90, 16)) / 2 - 0.7 * ramp(side(canvas.x), 40, 85)
        solid(canvas, shape, RED, bevel=3, ink=4.5, surface=folds + 0.1)
        canvas.glaze(0.85 * inside(outline(shape + 11, 2.5)), BRASS.plain)


def title_plaque(size, seed):
    """A walnut board with scooped corners and a brass inlay."""
    canvas = Canvas(*size, seed)
    width, height = size
    ribbon_ends(canvas)
    left, right, top, bottom = 62, width - 62, 9, 0.9 * height
    scoops = union(*(canvas.disc(x, y, 20) for x in (left, right) for y in (top, bottom)))
    board = hewn(canvas, without(canvas.box(left, top, right, bottom), scoops), 0.9)
    solid(canvas, lowered(board, 9), WALNUT, bevel=0, ink=5, surface=-0.7)
    wood = grain(canvas, knots=[(0.2 * width, 0.62 * height, 8)]) + 0.35 * (0.45 - canvas.y / height)
    solid(canvas, board, WALNUT, bevel=7, ink=4.5, surface=wood)
    inlay(canvas, board + 16, 4.5)
    for x in (left + 17, right - 17):
        solid(canvas, diamond(canvas, x, (top + bottom) / 2, 12, 20), BRASS, bevel=12, ink=2.5, shadow=3)
    return canvas


def notice_board(stuff):
    """A painted board in a brass edge, with a seal at its head."""
    canvas = Canvas(640, 220, 11)
    board = hewn(canvas, canvas.box(8, 16, 632, 212, 20))
    solid(canvas, board, stuff, bevel=8, ink=5, surface=0.7 * grain(canvas) - 0.1 - 0.3 * canvas.y / 220)
    inlay(canvas, board + 18)
    solid(canvas, diamond(canvas, 320, 28, 34, 22), BRASS, bevel=20, shadow=4)
    for x in (27, 613):
        for y in (35, 193):
            stud(canvas, x, y, 8)
    return canvas


def divider():
    """Two brass blades that point away from a garnet."""
    canvas = Canvas(1024, 56)
    for sign in (-1, 1):
        solid(canvas, canvas.stroke((512 + sign * 76, 28), (512 + sign * 500, 28), 11, 1.5), BRASS, bevel=5, ink=2.5)
        solid(canvas, diamond(canvas, 512 + sign * 76, 28, 9, 18), BRASS, bevel=9, ink=2.5)
        stud(canvas, 512 + sign * 49, 28, 7)
    solid(canvas, diamond(canvas, 512, 28, 32, 23), BRASS, bevel=5)
    solid(canvas, diamond(canvas, 512, 28, 16, 11.5), RED, bevel=10, ink=2, surface=0.2)
    return canvas


BIG, MEDIUM, REWARD = (720, 184), (400, 170), (436, 170)
PICTURES = {
    "Wooden/ButtonBig": partial(button, BIG),
    "Wooden/ButtonBigPressed": partial(button, BIG, sunk=BIG_TRAVEL),
    "Wooden/ButtonMedium": partial(button, MEDIUM, seed=5),
    "Wooden/ButtonMediumPressed": partial(button, MEDIUM, seed=5, sunk=MEDIUM_TRAVEL),
    "Wooden/ParchmentLarge": partial(parchment_panel, (1000, 480), 1),
    "Wooden/ParchmentMedium": partial(parchment_panel, (860, 560), 2),
    "Wooden/ParchmentSmall": partial(parchment_panel, (900, 360), 3),
    "Wooden/StoneLarge": partial(stone_panel, (1020, 684), 4),
    "Wooden/StoneMedium": partial(stone_panel, (720, 560), 5),
    "Wooden/StoneSmall": partial(stone_panel, (960, 230), 6),
    "Wooden/Title": partial(title_plaque, (654, 180), 7),
    "Wooden/TitleLong": partial(title_plaque, (1040, 170), 8),
    "Wooden/NoticeGray": partial(notice_board, ASH),
    "Wooden/NoticeRed": partial(notice_board, RED),
    "Wooden/NoticeYellow": partial(notice_board, OCHRE),
    "Wooden/Divider": divider,
    "Rewards/RewardButton": partial(button, REWARD, GREEN, 7),
    "Rewards/CancelButton": partial(button, REWARD, ASH, 8),
    "Rewards/StoneMedium": partial(stone_panel, (934, 660), 9),
    "Rewards/Title": partial(title_plaque, (654, 180), 10),
}

for name, draw in PICTURES.items():
    asset(f"roded/ui/{name}.png")(lambda file, draw=draw: draw().save(file, INK))
