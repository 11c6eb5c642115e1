"""The small pictures of the interface: the gold coin, and the marks on its round and square buttons."""

import numpy as np

from library.canvas import Canvas, inside, outline, ramp, union, without
from library.illustration import BRASS, CREAM, GOLD, INK, RED, WALNUT, engrave, grain, hammered, hewn, solid
from library.registry import asset


@asset("roded/ui/Currency/GoldCoin.png")
def gold_coin(file):
    """It is shown as small as a digit, so it has one bold device and a warm rim in place of black ink."""
    canvas = Canvas(128, 128)
    rim = WALNUT.plain
    disc = canvas.disc(64, 64, 60)
    sheen = (128 - canvas.x * 0.6 - canvas.y * 1.4) / 260
    canvas.paint(inside(disc - 3.3), rim)
    solid(canvas, disc, GOLD, bevel=5, ink=0, surface=sheen + 0.2)
    field = canvas.disc(64, 64, 45)
    canvas.glaze(0.22 * inside(field), GOLD.dark)
    engrave(canvas, outline(field, 4), GOLD)
    device = canvas.star(64, 64, 35, 13, points=4) - 2
    engrave(canvas, device - 2.5, GOLD)
    solid(canvas, device, GOLD, bevel=16, ink=0, surface=0.6)
    canvas.save(file, rim)


@asset("roded/ui/Wooden/Close.png")
def close_button(file):
    canvas = Canvas(160, 160, 2)
    solid(canvas, canvas.disc(80, 86, 68), BRASS, bevel=0, ink=5, surface=-0.9)
    solid(canvas, canvas.disc(80, 75, 69), BRASS, bevel=5, ink=4.5, surface=hammered(canvas))
    solid(canvas, canvas.disc(80, 75, 55), RED, bevel=0, surface=0.6 * grain(canvas) - 0.5 * ramp(canvas.y, 60, 15))
    cross = union(canvas.stroke((57, 52), (103, 98), 19), canvas.stroke((103, 52), (57, 98), 19))
    solid(canvas, hewn(canvas, cross, 0.8), CREAM, bevel=4, ink=3.5, shadow=5)
    canvas.save(file, INK)


@asset("roded/ui/Wooden/Settings.png")
def settings_cog(file):
    canvas = Canvas(160, 160, 3)
    teeth = []
    for angle in np.arange(8) * np.pi / 4:
        c, s = np.cos(angle), np.sin(angle)
        teeth.append(canvas.polygon([(80 + u * c - v * s, 80 + u * s + v * c)
                                     for u, v in ((30, -18), (70, -9), (70, 9), (30, 18))]) - 2)
    cog = without(union(canvas.disc(80, 80, 55), *teeth), canvas.disc(80, 80, 19))
    solid(canvas, cog, BRASS, bevel=5, ink=5, surface=hammered(canvas) + (80 - canvas.y) / 260)
    engrave(canvas, outline(canvas.disc(80, 80, 38), 4.5), BRASS)
    canvas.save(file, INK)


@asset("roded/ui/Rewards/Play.png")
def play_mark(file):
    canvas = Canvas(96, 96)
    solid(canvas, canvas.polygon([(24, 17), (80, 48), (24, 79)]) - 7, CREAM, bevel=6, ink=6)
    canvas.save(file, INK)


@asset("roded/ui/Rewards/Pass.png")
def pass_ticket(file):
    canvas = Canvas(192, 156, 4)
    notches = union(canvas.disc(8, 80, 16), canvas.disc(184, 80, 16))
    solid(canvas, canvas.polygon([(14, 36), (164, 8), (178, 100), (28, 128)]) - 2, RED, bevel=4, ink=5)
    ticket = hewn(canvas, without(canvas.box(8, 30, 184, 134, 10), notches), 0.8)
    solid(canvas, ticket, GOLD, bevel=5, ink=5, surface=(80 - canvas.y) / 200)
    engrave(canvas, outline(ticket + 12, 3), GOLD)
    solid(canvas, canvas.star(96, 85, 33, 15) - 1, RED, bevel=14, surface=0.2, shadow=3)
    canvas.save(file, INK)


@asset("roded/ui/Rewards/Gift.png")
def gift_box(file):
    canvas = Canvas(160, 160, 5)
    for sign in (-1, 1):
        loop = canvas.stroke((80, 50), (80 + sign * 30, 27), 12, 38)
        solid(canvas, loop, GOLD, bevel=5, ink=5)
        engrave(canvas, canvas.stroke((80 + sign * 8, 44), (80 + sign * 28, 29), 3, 12), GOLD)
    solid(canvas, canvas.box(22, 70, 138, 152, 7), RED, bevel=5, ink=5, surface=0.5 * grain(canvas))
    solid(canvas, canvas.box(67, 70, 93, 152, 2), GOLD, bevel=3)
    solid(canvas, canvas.box(11, 50, 149, 82, 7), RED, bevel=5, ink=5, surface=0.25, shadow=7)
    solid(canvas, canvas.box(64, 49, 96, 83, 3), GOLD, bevel=4, surface=0.2)
    canvas.save(file, INK)
