"""The board behind the anvil: a blue enamel head over parchment, in a frame of oak and brass."""

import numpy as np

from library.modelling import SHADOWLESS, Node, arc, box, inset, join, model, rivet, star, symmetric
from library.palette import BRASS
from .lettering import CENTRE, FONT, OUTCOME_INKS, RIGHT, TEXT_BATCH, add_text
from .stuff import DARK_OAK, INKED, MATTE, finished, paint, patch, rectangle, relief, stroke, timber

HALF_WIDTH, TOP, BOTTOM = 0.665, 0.305, -0.285
HEAD_BOTTOM = 0.047
FACE, TEXT = -0.056, -0.071
RAIL = 0.05
TILE_PITCH, TILE_Y, TILE_HEIGHT = 0.255, -0.155, 0.162

ENAMEL = paint("#254696")
# These are cool, because the work lamp is amber: under it they are cream.
PARCHMENT = paint("#bfcfd2")
CARD = paint("#c8e2f0")
GILT = paint("#e6bb5c")
BLUE_INK = "#283e66"
# The game colours these. The glow is there only so that it can add its own.
TINTABLE = INKED.variant("INKED tintable", glow=0.001)
PEG = MATTE.variant("Charge peg", roughness=0.4)


def band(bottom, top, half_width=HALF_WIDTH):
    return rectangle(2 * half_width, top - bottom, (0, (bottom + top) / 2))


def clipped(width, height, across, up):
    """A rectangle with its corners cut."""
    x, y = width / 2, height / 2
    return np.array([(-x + across, -y), (x - across, -y), (x, -y + up), (x, y - up), (x - across, y), (-x + across, y),
                     (-x, y - up), (-x, -y + up)])


def frame():
    """Four rails, held at the corners by riveted brass."""
    middle, height = (TOP + BOTTOM) / 2, TOP - BOTTOM
    x, y = HALF_WIDTH + RAIL / 2, height / 2 + RAIL / 2
    rails = timber((RAIL, height, 0.085), (x, 0, -0.032), DARK_OAK).mirrored("x")
    rails += timber((2 * x + RAIL, RAIL, 0.09), (0, y, -0.033), DARK_OAK).mirrored("y")
    angle = np.array([(0.03, 0.03), (-0.1, 0.03), (-0.12, 0.002), (-0.1, -0.026), (-0.045, -0.026), (-0.026, -0.045),
                      (-0.026, -0.1), (0.002, -0.12), (0.03, -0.1)])
    heads = join(rivet(0.011, BRASS, (*spot, -0.012)) for spot in ((0, 0), (-0.085, 0.002), (0.002, -0.085)))
    corner = (relief(angle, 0.012, BRASS, 0.005) + heads).moved(x, y, -0.078)
    return (rails + corner.mirrored("x").mirrored("y")).moved(y=middle)


def crest():
    """A little gilt anvil on a blue shield, on the top rail."""
    shield = np.array(symmetric([(0, -0.042), (0.05, -0.03), (0.085, 0.0), (0.06, 0.034), (0, 0.044)]))
    anvil = [(-0.046, 0.02), (-0.024, 0.004), (-0.01, 0.002), (-0.01, -0.008), (-0.022, -0.02), (0.028, -0.02),
             (0.016, -0.008), (0.016, 0.002), (0.036, 0.008), (0.036, 0.02)]
    badge = relief(shield, 0.012, BRASS, 0.004) + patch(inset(shield, 0.009), ENAMEL, -0.013)
    return (badge + patch(np.array(anvil), GILT, -0.015)).moved(0, TOP + RAIL / 2 + 0.004, -0.078)


def face():
    """The two fields, with a gilt line round the head."""
    head = patch(band(HEAD_BOTTOM, TOP), ENAMEL, FACE).gradient(0.5)
    sheet = patch(band(BOTTOM, HEAD_BOTTOM), PARCHMENT, FACE).gradient(0.8)
    lines = patch(band(TOP - 0.018, TOP - 0.0145, HALF_WIDTH - 0.018), GILT, FACE - 0.001)
    lines += patch(band(0.06, TOP - 0.0145, 0.0018), GILT, FACE - 0.001).moved(HALF_WIDTH - 0.018).mirrored()
    seam = relief(band(HEAD_BOTTOM - 0.004, HEAD_BOTTOM + 0.004), 0.003, GILT, 0.001).moved(z=FACE)
    return finished(head + sheet + lines + seam, INKED)


def results_rule():
    """The groove of the probability bar, which goes with the rest of the read-out when the title shows."""
    groove = patch(clipped(1.284, 0.026, 0.005, 0.005), paint("#2c2f3a")).moved(y=-0.257 - HEAD_BOTTOM)
    return finished(groove, INKED)


def title_ornament():
    """A gilt sword to either side of the title, among sparks, and flourishes round the line below it."""
    steel = paint("#dfe6ee")
    blade = patch([(0, 0), (0.165, 0), (0.135, 0.016), (0, 0.013)], steel)
    blade += blade.scaled(1, -1, 1).tinted(0.5)
    hilt = patch([(-0.012, -0.036), (0.008, -0.048), (0.002, 0), (0.008, 0.048), (-0.012, 0.036)], GILT, -0.001)
    hilt += patch(rectangle(0.05, 0.015, (-0.036, 0)), GILT).tinted(0.55)
    hilt += patch(arc(0.014, steps=8, centre=(-0.066, 0)), GILT, -0.001)
    sparks = join(patch(np.array(star(4, size, size * 0.28)) + spot, GILT)
                  for *spot, size in ((0.075, 0.058, 0.02), (0.125, 0.036, 0.01), (0.1, -0.052, 0.014)))
    underline = stroke((-0.26, 0.076), (0.26, 0.076), 0.006, GILT)
    pen = paint("#5d6f9c")
    flourish = stroke((0.29, 0), (0.62, 0), 0.007, pen) + patch(np.array(star(4, 0.018, 0.007)) + (0.265, 0), pen)
    right_half = (blade + hilt + sparks).moved(0.425, 0.17) + flourish.moved(y=-0.01)
    return finished(right_half.mirrored() + underline, INKED)


def add_tiles(board):
    """Five cards. An accent is one unit wide, and its card stretches with it."""
    accent = patch(clipped(0.965, TILE_HEIGHT, 0.04, 0.011), TINTABLE)
    card = finished(patch(clipped(0.92, TILE_HEIGHT - 0.02, 0.03, 0.008), CARD).gradient(0.88), INKED)
    for i, ink in enumerate(OUTCOME_INKS):
        tile = board.add(f"Tile {i}", at=((i - 2) * TILE_PITCH, TILE_Y, 0))
        plate = tile.add("Accent", accent, (0, 0, FACE - 0.004), scale=(TILE_PITCH, 1, 1), components=[SHADOWLESS])
        plate.add("Card", card, (0, 0.004, -0.002), components=[SHADOWLESS])
        add_text(tile, "Label", (0, 0.043, FACE - 0.009), 0.0038, 128, ink, CENTRE)
        add_text(tile, "Percent", (0, -0.02, FACE - 0.009), 0.0053, 128, ink, CENTRE)
    return [{"root": f"Tile {i}", **{part.lower(): f"Tile {i}/{part}" for part in ("Label", "Percent", "Accent")}}
            for i in range(len(OUTCOME_INKS))]


def add_segments(board):
    """The game scales these to a hairline's height, which they overstep so as to be seen from the work stand."""
    segment = patch(rectangle(1, 2), TINTABLE, 2)
    return [board.add(f"Probability segment {i}", segment, scale=0.001, components=[SHADOWLESS]).name
            for i in range(len(OUTCOME_INKS))]


def add_read_out(board):
    """The sword's texts, by the fields that name them."""
    texts = {
        "identityText": ("Sword identity", (-0.6, 0.216), 0.0058, 140, "#faf0d1"),
        "gradeText": ("Grade", (0.61, 0.216), 0.0062, 160, "#fae09e", RIGHT),
        "valueText": ("Value", (0.6, 0.112), 0.007, 128, "#ffd466", RIGHT),
        "resultText": ("Result", (-0.6, 0.012), 0.00305, 160, BLUE_INK),
        "streakText": ("Charge", (0.6, 0.012), 0.0025, 176, BLUE_INK, RIGHT),
        "contextText": ("Context", (-0.6, -0.042), 0.00235, 168, BLUE_INK)}
    add_text(board, "Value caption", (-0.6, 0.102, TEXT), 0.00225, 208, "#eeeadb")
    return {field: add_text(board, name, (*spot, TEXT), *look).name for field, (name, spot, *look) in texts.items()}


@model("Zerur/Workshop/AnvilBoard")
def anvil_board():
    board = Node("Anvil board", finished(frame() + crest()), components=[TEXT_BATCH, SHADOWLESS])
    board.add("Face", face(), components=[SHADOWLESS])
    board.add("Results rule", results_rule(), (0, HEAD_BOTTOM, -0.058), components=[SHADOWLESS])
    board.add("Title ornament", title_ornament(), (0, 0, FACE - 0.002), components=[SHADOWLESS])
    # Pegs are made in its image, and stand out from the face on their shanks.
    peg = box((1.45, 1.9, 2.4), PEG, 0.35, (0, 0, 1.2)).edge_lit(0.85)
    board.add("Charge peg", peg, scale=0.01, components=[{"edit": "MeshRenderer", "enabled": False}])
    board.components.append({
        "type": "RodedAnvilDisplay", "blueGoldStyle": True, "worldFont": FONT, "titleOrnament": "Title ornament",
        "chargePegModel": "Charge peg", "fragmentMaterial": "Zerur/Workshop/SteelShard",
        "tiles": add_tiles(board), "probabilitySegments": add_segments(board), **add_read_out(board)})
    return board
