"""What shows the run on the window wall: both calendars, the tribute meter and the anger marks. All face -z."""

import numpy as np

from library.modelling import (SHADOWLESS, Material, Node, arc, box, inset, join, model, ramp, rivet,
                               sphere, spline, star, symmetric, torus, tube)
from library.palette import BONE, BRASS, PAPER, RED_ENAMEL
from .stuff import BLACK_IRON, DARK_OAK, INKED, finished, paint, patch, rectangle, relief, stroke, timber
from .vending import plate

SEPIA = "#2e1d12"
CRIMSON = paint("#b3261c")
LAMP_GLASS = Material("Meter lamp", "#ffffff", glow=1.0)
HEART_TILE = Material("Heart tile", "#ffffff", shader="Zerur/Workshop/AngerMark")
TEXT_BATCH = {"type": "TextBatch"}

PAGE_WIDTH, PAGE_HEIGHT = 0.64, 0.8
LINES = ("month", "day", "merchant", "remaining")
DAYS = range(1, 32)
FIRST_WEEKDAY = 2
CELL = np.array((0.088, 0.108))


def lettering(name, at, size, colour, text="", bold=True):
    """A centred text whose em is `size`."""
    return Node(name, at=at, components=[{"type": "WorldText", "text": text, "characterSize": round(size / 6.4, 5),
                                          "anchor": 4, "alignment": 1, "color": colour, "fontStyle": int(bold)}])


def rule(y, width, material, z):
    return patch(rectangle(width, 0.005, (0, y)), material, z)


def day_sheet():
    """A page that hangs from the origin, sliced finely enough to curl."""
    sheet = box((PAGE_WIDTH, PAGE_HEIGHT, 0.002), PAPER, 0, (0, -PAGE_HEIGHT / 2, 0))
    sheet = sheet.sliced("y", [-0.17, *np.linspace(-0.775, -0.675, 5)]).sliced("x", np.linspace(0.17, 0.295, 6))
    sheet = sheet.made_of(RED_ENAMEL, lambda centre, normal: centre[1] > -0.17 and normal[2] < -0.5)
    stars = patch(star(4, 0.04, 0.013), BRASS, -0.002).moved(0.25, -0.095).mirrored()
    return finished(sheet + stars + rule(-0.535, 0.54, CRIMSON, -0.002), INKED).made_of(INKED).tinted(0.8)


def curled(points):
    """Rolls the lower right corner toward the reader, clear of the lettering."""
    corner = np.array((PAGE_WIDTH / 2, -PAGE_HEIGHT))
    nearness = ramp(np.linalg.norm(points[:, :2] - corner, axis=1), 0.14, 0) ** 2
    return points + nearness[:, None] * (-0.025, 0.025, -0.08)


def day_page(side, z):
    texts = [((0, -0.092), 0.115, "#FFF1D0"), ((0, -0.335), 0.37, SEPIA), ((0, -0.6), 0.088, "#0F5C5C"),
             ((0, -0.7), 0.074, "#8C1C12")]
    labels = [lettering(f"{side} {line}", (*at, -0.005), size, colour)
              for line, (at, size, colour) in zip(LINES, texts)]
    return Node(f"{side} page", day_sheet(), at=(0, 0.39, z), children=labels, components=[SHADOWLESS])


def day_pad():
    outline = symmetric([(0.33, -0.47), (0.36, -0.44), (0.36, 0.44), (0.2, 0.46), (0.1, 0.52), (0, 0.54)])
    board = relief(outline, 0.025, DARK_OAK, 0.015) + rivet(0.022, BLACK_IRON, (0, 0.49, -0.025))
    leaves = join(box((PAGE_WIDTH + 0.004 * i, PAGE_HEIGHT + 0.01 * i, 0.008), PAPER, 0,
                      (0, -0.01 - 0.005 * i, -0.062 + 0.009 * i)).tinted(0.9 - 0.25 * (i % 2)) for i in range(1, 5))
    clamp = box((0.68, 0.045, 0.07), BRASS, 0.01, (0, 0.405, -0.055))
    clamp += rivet(0.014, BLACK_IRON, (0.28, 0.405, -0.09)).mirrored()
    return finished(board + clamp) + finished(leaves, INKED).tinted(0.7)


@model("Zerur/Workshop/TearCalendar")
def tear_calendar():
    front, back = day_page("Front", -0.074).shape_key("Curl", curled), day_page("Back", -0.062)
    pages = {side.lower(): {line: f"{side} {line}" for line in LINES} for side in ("Front", "Back")}
    return Node("Tear-off calendar", day_pad(), children=[front, back], components=[
        {"type": "RodedTearCalendar", **pages, "pagePivot": front.name, "curlingPages": [front.name]},
        {"type": "RodedRoundCalendar", "tearCalendar": "Tear-off calendar"}])


def cell_centre(day):
    row, column = divmod(day - 1 + FIRST_WEEKDAY, 7)
    return np.array((column - 3, 1.35 - row)) * CELL


def month_sheet():
    """A scroll between two rods, ruled into weeks, that hangs from a cord."""
    sheet = box((0.66, 0.74, 0.004), PAPER, 0, (0, 0, 0.002)).gradient(0.65, 0.8)
    squares = join(patch(rectangle(*(CELL - 0.008), cell_centre(day)), paint("#cbb585"), -0.001)
                   for day in range(1 - FIRST_WEEKDAY, 36 - FIRST_WEEKDAY))
    rod = tube([(-0.35, 0), (0.35, 0)], 0.018, DARK_OAK) + sphere(0.026, BRASS, 6, 4).moved(0.355).mirrored()
    cord = tube([(0.24, 0.383), (0, 0.52)], 0.005, CRIMSON, 4).mirrored() + rivet(0.02, BLACK_IRON, (0, 0.52, 0))
    rods = rod.moved(y=0.383) + rod.moved(y=-0.375)
    return finished(sheet + squares + rule(0.222, 0.6, CRIMSON, -0.001) + rods + cord)


def little_ghost():
    """The merchant's mark, which stands behind a day's number."""
    hem = [(x, -0.046 + 0.012 * (i % 2)) for i, x in enumerate(np.linspace(-0.038, 0.038, 7))]
    return patch([*arc(0.038, 0, 180, 8, (0, 0.01)), *hem], paint("#62d6c8"))


def day_cell(day, cross, ghost):
    return Node(f"Cell {day}", at=(*cell_centre(day), -0.002), children=[
        Node(f"Merchant mark {day}", ghost, components=[SHADOWLESS]),
        lettering(f"Date {day}", (0, 0.003, -0.001), 0.058, SEPIA),
        Node(f"Cross {day}", cross, at=(0, 0, -0.002), components=[SHADOWLESS])])


@model("Zerur/Workshop/MonthCalendar")
def month_calendar():
    cross = finished(stroke((-0.04, 0.046), (0.04, -0.046), 0.016, CRIMSON).mirrored(), INKED)
    ghost = finished(little_ghost(), INKED)
    ring = finished(tube(arc(0.054, 70, 450, 14) * (1, 1.08) - (0, 0.012), [0.003, 0.007, 0.003], CRIMSON, 4), INKED)
    page = Node("Month page", month_sheet(), children=[
        lettering("Month", (0, 0.293, -0.003), 0.105, "#8C1C12"), Node("Today", ring, components=[SHADOWLESS]),
        *(day_cell(day, cross, ghost) for day in DAYS)])
    lists = {field: [f"{name} {day}" for day in DAYS] for field, name in
             (("dates", "Date"), ("cells", "Cell"), ("crosses", "Cross"), ("merchantMarks", "Merchant mark"))}
    return Node("Month calendar", children=[Node("Nail", at=(0, 0, -0.03), children=[page])], components=[
        TEXT_BATCH,
        {"type": "RodedRoundCalendar", "monthLabel": "Month", "todayRing": "Today", "page": page.name, **lists}])


def meter_case():
    outline = symmetric([(0.33, -0.31), (0.39, -0.25), (0.39, 0.25), (0.33, 0.31), (0, 0.31)])
    case = relief(outline, 0.04, paint("#8f2f28"), 0.015)
    case += tube(inset(outline, 0.012), 0.011, BRASS, 4, closed=True).moved(z=-0.04)
    fields = plate(0.62, 0.14, (0, 0.108, -0.04)) + plate(0.62, 0.14, (0, -0.185, -0.04))
    socket = torus(0.048, 0.013, BRASS, 10, 4).turned(x=90).moved(0.27, -0.036, -0.045)
    return finished(case + fields + socket + patch(star(4, 0.045, 0.015), BRASS, -0.041).moved(0.27, 0.245))


@model("Zerur/Workshop/TributeMeter")
def tribute_meter():
    """The two captions are written in Korean, by which the scene's localisation knows them."""
    bell_light = {"type": "Light", "color": "#8CFF9A", "intensity": 0, "range": 0.9}
    return Node("Tribute meter", meter_case(), children=[
        lettering("Quota caption", (0, 0.245, -0.043), 0.078, "#FFE9C0", "검 요구가치"),
        lettering("Required", (0, 0.112, -0.055), 0.096, "#FFD36A"),
        lettering("Offered caption", (0, -0.045, -0.043), 0.078, "#FFE9C0", "올려놓은 가치"),
        lettering("Current", (0, -0.181, -0.055), 0.096, "#FFFFFF"),
        Node("Meter lamp", sphere(0.044, LAMP_GLASS, 10, 5), at=(0.27, -0.036, -0.045)),
        Node("Bell light", at=(-0.4, -0.2, -0.5), components=[bell_light])], components=[
        {"type": "RodedTributeMeter", "requiredText": "Required", "currentText": "Current", "lamp": "Meter lamp",
         "bellLight": "Bell light"}])


def heart_tile():
    half = spline([(0, -0.075), (0.045, -0.032), (0.078, 0.018), (0.066, 0.058), (0.03, 0.064), (0, 0.034)], 2)
    heart = relief(np.array(symmetric(half)), 0.02, paint("#f0322c"), 0.014).moved(z=-0.012)
    shine = stroke((-0.052, 0.012), (-0.034, 0.046), 0.014, BONE, -0.033)
    return finished(relief(arc(0.108, steps=14), 0.012, BONE, 0.008) + heart + shine).made_of(HEART_TILE)


@model("Zerur/Workshop/AngerMarks")
def anger_marks():
    """Three hearts, each in the grip of a pair of talons."""
    places = (-0.255, 0, 0.255)
    talon = tube(spline([(0.03, 0.15, -0.02), (0.04, 0.13, -0.075), (0.03, 0.085, -0.07)], 2), [0.02, 0], BLACK_IRON, 5)
    setting = torus(0.11, 0.01, BRASS, 14, 4).turned(x=90).moved(z=-0.04) + talon.mirrored().mirrored("y")
    board = timber((0.8, 0.3, 0.036), (0, 0, -0.018), DARK_OAK) + join(setting.moved(x) for x in places)
    hearts = [Node(f"Heart {i}", heart_tile(), at=(x, 0, -0.038)) for i, x in enumerate(places)]
    return Node("Anger marks", finished(board), children=hearts,
                components=[{"type": "RodedDragonWarningMarks", "faces": [heart.name for heart in hearts]}])
