"""The blue and gold frames of the notice cards. They are stretched, all but their outer 140 pixels."""

from library.canvas import Canvas, inside, outline, ramp
from library.illustration import GOLD, INK, diamond, solid, tones
from library.registry import asset

FOLDER = "roded/ui/BlueGoldNotifications/"
SIZE = 420
ENAMEL = tones("#0B1230", "#17264F", "#2C4688")
SAPPHIRE = tones("#123A8C", "#2F7BE0", "#A8DCFF")
CORNERS = [(x, y) for x in (30, SIZE - 30) for y in (30, SIZE - 30)]


def plate(canvas):
    return canvas.box(14, 14, SIZE - 14, SIZE - 14, 30)


def paint_enamel(canvas):
    """Deep blue that darkens towards the rim."""
    canvas.paint(inside(plate(canvas)), ENAMEL.plain)
    canvas.glaze(0.8 * ramp(plate(canvas), -110, 0), ENAMEL.dark)


def paint_rim(canvas, width):
    solid(canvas, outline(plate(canvas), width), GOLD, bevel=width / 3, ink=4)


@asset(FOLDER + "FrameBackground.png")
def background(file):
    canvas = Canvas(SIZE, SIZE)
    paint_enamel(canvas)
    canvas.save(file, ENAMEL.dark)


@asset(FOLDER + "FrameBorder.png")
def border(file):
    canvas = Canvas(SIZE, SIZE)
    paint_rim(canvas, 11)
    for x, y in CORNERS:
        solid(canvas, diamond(canvas, x, y, 17, 17) - 2, GOLD, bevel=9, ink=3.5, surface=0.3)
    canvas.save(file, INK)


@asset(FOLDER + "UnlockFrame.png")
def jewelled_frame(file):
    canvas = Canvas(SIZE, SIZE)
    paint_enamel(canvas)
    canvas.glaze(0.7 * inside(outline(plate(canvas) + 24, 3)), GOLD.plain)
    paint_rim(canvas, 15)
    for x, y in CORNERS:
        for end in ((x + (84 if x < SIZE / 2 else -84), y), (x, y + (84 if y < SIZE / 2 else -84))):
            solid(canvas, canvas.stroke((x, y), end, 22, 3), GOLD, bevel=7, ink=3, surface=0.2)
        solid(canvas, canvas.disc(x, y, 24), GOLD, bevel=6, ink=4, surface=0.2)
        solid(canvas, diamond(canvas, x, y, 14, 14) - 1, SAPPHIRE, bevel=11, ink=2.5, surface=0.3)
    canvas.save(file, INK)
