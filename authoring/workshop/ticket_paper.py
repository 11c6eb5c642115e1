"""The sheet beside the anvil board on which the deck is drawn, ticket by ticket."""

import random

import numpy as np

from library.modelling import SHADOWLESS, Node, join, model, rivet
from .lettering import CENTRE, OUTCOME_INKS, TEXT_BATCH, add_text
from .stuff import INKED, finished, paint, patch, rectangle, stroke

HALF_WIDTH, HALF_HEIGHT = 0.59, 0.45
SLOTS = 32
MARGIN, TEXT = -0.53, -0.014
FOOT = -0.305

# It is cool, because the work lamp is amber: under it, it is cream.
SHEET = paint("#e0f0f4")
PEN = "#3a3129"
# The game gives these the sword's ink, so their colours are the materials' and not the vertices'.
CROSS_INK = INKED.variant("INKED cross", colour="#231c18")
GREEN_WASH = INKED.variant("INKED green wash", colour="#58c452")


def row_centre(row):
    return 0.1955 - 0.099 * row


def deckled_outline():
    """The sheet's edge, torn a little all the way round."""
    chance = random.Random(7)
    corners = rectangle(2 * HALF_WIDTH, 2 * HALF_HEIGHT)
    return np.array([start + (end - start) * t + [chance.uniform(-0.006, 0.006) for _ in "xy"]
                     for start, end in zip(corners, np.roll(corners, -1, axis=0)) for t in np.arange(0, 1, 1 / 9)])


def sheet():
    """Ruled paper on a darker leaf, under four tacks."""
    outline = deckled_outline()
    leaves = patch(outline, SHEET).gradient(0.88) + patch(outline * 1.012, paint("#8d7b58"), 0.006).turned(z=-1.2)
    bands = join(patch(rectangle(1.12, 0.099, (0, row_centre(row))), SHEET, -0.002).tinted(0.8) for row in (0, 2, 4))
    rules = join(stroke((-0.57, y), (0.57, y), 0.008, paint(PEN), -0.004) for y in (0.262, -0.256))
    tacks = rivet(0.02, paint("#8a6a30"), (HALF_WIDTH - 0.035, HALF_HEIGHT - 0.035, -0.001)).mirrored("x").mirrored("y")
    return finished(leaves + bands + rules + tacks, INKED)


def ticket_stub(ink):
    """A ticket with a notch in either side."""
    half = [(0.0185, -0.0155), (0.0185, -0.006), (0.0135, 0), (0.0185, 0.006), (0.0185, 0.0155)]
    return finished(patch(np.array(half + [(-x, -y) for x, y in half]), paint(ink)), INKED)


def cross_mark():
    """Two strokes of the pen."""
    return stroke((-0.021, -0.033), (0.021, 0.033), 0.012, CROSS_INK, -0.003).mirrored("x")


def plus_mark():
    white = paint("#ffffff")
    bar = patch(rectangle(0.022, 0.007), white, -0.002)
    return finished(bar + bar.turned(z=90), INKED)


class Marks:
    """The meshes that all the marks share, so that each kind is drawn at once."""

    def __init__(self):
        self.cross, self.plus = cross_mark(), plus_mark()
        self.wash = patch(rectangle(0.047, 0.05), GREEN_WASH, 0.003)

    def add_cross(self, parent, **placing):
        parent.add("Cross", self.cross, components=[SHADOWLESS], **placing)

    def add_addition(self, parent, **placing):
        addition = parent.add("Addition", self.plus, components=[SHADOWLESS], **placing)
        addition.add("Green wash", self.wash, components=[SHADOWLESS])


def add_tickets(paper, marks):
    """The game lines them up. Returns their names."""
    names = []
    for row, ink in enumerate(OUTCOME_INKS):
        stub = ticket_stub(ink)
        for slot in range(SLOTS):
            ticket = paper.add(f"Ticket {row}-{slot}", stub, (0, row_centre(row), -0.009), components=[SHADOWLESS])
            marks.add_cross(ticket)
            marks.add_addition(ticket)
            names.append(ticket.name)
    return names


def add_rows(paper):
    rows = list(enumerate(OUTCOME_INKS))
    labels = [add_text(paper, f"Row label {row}", (MARGIN, row_centre(row) + 0.002, TEXT), 0.0055, 128, ink,
                       lineSpacing=0.56) for row, ink in rows]
    totals = [add_text(paper, f"Total {row}", (0.515, row_centre(row) + 0.003, TEXT), 0.0052, 152, PEN, CENTRE)
              for row, _ in rows]
    return {"rowLabels": [label.name for label in labels], "totals": [total.name for total in totals]}


def add_foot(paper, marks):
    """The sum, the key to the marks, and the relics' note."""
    marks.add_cross(paper, at=(0.0, FOOT, -0.009))
    marks.add_addition(paper, at=(0.33, FOOT, -0.009))
    texts = {
        "summary": add_text(paper, "Summary", (MARGIN, FOOT, TEXT), 0.0045, 144, PEN),
        "weight": add_text(paper, "Weight", (MARGIN + 0.02, FOOT - 0.078, TEXT), 0.0036, 144, PEN),
        "removeLegend": add_text(paper, "Remove legend", (0.04, FOOT, TEXT), 0.0028, 184, PEN, text="Remove"),
        "addLegend": add_text(paper, "Add legend", (0.37, FOOT, TEXT), 0.0028, 184, PEN, text="Add")}
    return {field: text.name for field, text in texts.items()}


@model("Zerur/Workshop/TicketPaper")
def ticket_paper():
    paper = Node("Ticket paper", sheet(), components=[TEXT_BATCH, SHADOWLESS])
    add_text(paper, "추 첨 표", (MARGIN, 0.333, TEXT), 0.0073, 128, PEN)
    marks = Marks()
    tickets = add_tickets(paper, marks)
    paper.components.append({
        "type": "RodedTicketPaper", "blueGoldLayout": True, "currentSwordFontSize": 104, "tickets": tickets,
        "crosses": [name + "/Cross" for name in tickets], "additions": [name + "/Addition" for name in tickets],
        **add_rows(paper), **add_foot(paper, marks)})
    return paper
