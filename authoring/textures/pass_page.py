"""The pictures of the ad pass page: the ticket in its title, one emblem for each benefit, and the play mark."""

import numpy as np

from library.canvas import Canvas, outline, ramp, union, without
from library.illustration import BRASS, CREAM, GOLD, INK, RED, WALNUT, engrave, hammered, solid, tones
from library.registry import asset

FOLDER = "roded/ui/PassGroup61/"
EMBER = tones("#B8330F", "#F4731C", "#FFC15A")
TEAL = tones("#0F4A45", "#1F8A7C", "#6FD6BE")
NIGHT = tones("#1B2550", "#33488F", "#6F8AD6")


def medallion(stuff, seed):
    """A canvas with a brass-rimmed disc on it, for a device to be painted on."""
    canvas = Canvas(256, 256, seed)
    solid(canvas, canvas.disc(128, 128, 88), BRASS, bevel=6, ink=5, surface=hammered(canvas))
    solid(canvas, canvas.disc(128, 128, 73), stuff, bevel=0, surface=0.2 - 0.8 * ramp(canvas.y, 170, 50))
    return canvas


def flame(canvas, x, foot, height):
    """Three tongues that rise from one round base."""
    radius = height * 0.34
    tongues = [canvas.stroke((x + lean * radius * 0.45, foot - radius), (x + lean * radius, foot - height * rise),
                             radius * width, 2)
               for lean, rise, width in ((0.15, 1, 1.8), (-1, 0.7, 1.05), (1, 0.62, 1.0))]
    return union(canvas.disc(x, foot - radius, radius), *tongues)


@asset(FOLDER + "Heat.png")
def heat(file):
    canvas = medallion(WALNUT, 1)
    solid(canvas, flame(canvas, 128, 186, 122), EMBER, bevel=7, ink=4.5, shadow=5)
    solid(canvas, flame(canvas, 128, 180, 66), GOLD, bevel=6, ink=0, surface=0.6)
    canvas.save(file, INK)


@asset(FOLDER + "Speed.png")
def speed(file):
    canvas = medallion(NIGHT, 2)
    bolt = canvas.polygon([(146, 62), (88, 140), (121, 140), (108, 194), (170, 112), (135, 112)])
    solid(canvas, bolt - 2, GOLD, bevel=7, ink=4.5, surface=0.3, shadow=5)
    canvas.save(file, INK)


@asset(FOLDER + "Refresh.png")
def refresh(file):
    canvas = medallion(TEAL, 3)
    ring = outline(canvas.disc(128, 128, 41), 17)
    gaps = union(canvas.box(128, 122, 200, 146), canvas.box(56, 110, 128, 134))
    heads = [canvas.polygon([(128 + sign * x, 128 + sign * y) for x, y in ((19, -13), (62, -13), (41, 13))])
             for sign in (1, -1)]
    solid(canvas, union(without(ring, gaps), *heads), CREAM, bevel=4, ink=4, shadow=5)
    canvas.save(file, INK)


@asset(FOLDER + "PassOutline.png")
def ticket(file):
    canvas = Canvas(201, 135, 4)
    shape = without(canvas.box(6, 6, 195, 129, 14), union(canvas.disc(3, 67, 17), canvas.disc(198, 67, 17)))
    solid(canvas, shape, GOLD, bevel=6, ink=5, surface=(67 - canvas.y) / 170)
    engrave(canvas, outline(shape + 12, 3), GOLD)
    canvas.save(file, INK)


@asset(FOLDER + "PassDivider.png")
def perforation(file):
    canvas = Canvas(8, 128)
    canvas.paint(np.sin(canvas.y * 2 * np.pi / 18) > 0, GOLD.dark)
    canvas.save(file, GOLD.dark)


@asset(FOLDER + "PassStar.png")
def star(file):
    canvas = Canvas(96, 92)
    solid(canvas, canvas.star(48, 50, 42, 19) - 1, RED, bevel=16, ink=4, surface=0.2)
    canvas.save(file, INK)


@asset(FOLDER + "Play.png")
def play_mark(file):
    """It points up. The page turns it."""
    canvas = Canvas(112, 100)
    solid(canvas, canvas.polygon([(56, 16), (96, 85), (16, 85)]) - 7, CREAM, bevel=6, ink=6)
    canvas.save(file, INK)
