"""What the workshop is made of: its finishes, timber with drawn grain, and laid stone."""

import random

import numpy as np

from library.modelling import Material, Mesh, box, inset, join, loft, rivet, shade_of, spatial, vector
from library.palette import IRON, OAK, PAINT

HALF_ROOM = 2.85
CEILING = 3.2
INK = "#243c37"

MATTE = Material("Painted matte", "#ffffff", roughness=0.9)
METAL = Material("Painted metal", "#ffffff", metallic=0.35, roughness=0.45)
# For surfaces whose lines are drawn in, such as the joints of a wall. The name spares them the outline pass.
INKED = Material("INKED matte", "#ffffff", roughness=1.0)

DARK_OAK = OAK.variant("Dark oak", colour="#93613c")
PALE_OAK = OAK.variant("Pale oak", colour="#e0b377")
BLACK_IRON = IRON.variant("Black iron", colour="#4a555e")
RED_CLOTH = Material("Red cloth", "#a83e35")
ROPE = Material("Rope", "#c9a566")


def paint(colour):
    """A plain material of any colour, for meshes that will be `finished`."""
    return PAINT.variant(colour, colour=colour)


def finished(mesh, matte=MATTE):
    """The mesh with its materials' colours moved into the vertices, so that it takes few draw calls.

    Glowing materials and those with a shader of their own are kept.
    """
    parts = []
    for material, part in mesh.by_material().items():
        if not material.glow and not material.shader:
            part = part.tinted(material.colour).made_of(METAL if material.metallic else matte)
        parts.append(part)
    return join(parts)


def patch(outline, material, z=0.0):
    """One flat face that looks along -z."""
    face = Mesh(spatial(outline) + (0, 0, z), [range(len(outline))], material)
    return face if face.face_areas()[0, 2] < 0 else face.flipped()


def stroke(start, end, width, material, z=0.0):
    """A pen stroke in the xy plane, pointed at both ends."""
    start, end = np.asarray(start, float), np.asarray(end, float)
    run = end - start
    across = np.array((-run[1], run[0])) / np.linalg.norm(run) * width / 2
    return patch([start, start + run * 0.4 + across, end, start + run * 0.55 - across], material, z)


def grain(length, width, material, chance):
    """Strokes along y over one face of a board."""
    strokes = []
    for _ in range(round(length * width * 9 + 0.7) if width > 0.055 else 0):
        reach = min(chance.uniform(0.2, 0.42) * length, 0.45)
        x, y = chance.uniform(-0.3, 0.3) * width, chance.uniform(-1, 1) * (length * 0.46 - reach)
        strokes.append(stroke((x, y - reach), (x + chance.uniform(-0.04, 0.04) * width, y + reach), 0.008, material))
    return join(strokes).tinted(0.33)


def timber(size, at=(0, 0, 0), material=OAK, turn=(0, 0, 0)):
    """A board with worn edges, drawn grain and a tone of its own, all of which follow from where it lies."""
    seed = repr(np.round([*size, *at, *turn], 3).tolist())
    chance = random.Random(seed)
    size = vector(size)
    long_axis = size.argmax()
    width, length, depth = size[[(1, 0, 2), (0, 1, 2), (0, 2, 1)][long_axis],]
    board = box((width, length, depth), material, min(size.min() / 4.5, 0.02)).edge_lit(0.66)
    for yaw, across, out in ((0, width, depth), (90, depth, width), (180, width, depth), (270, depth, width)):
        board += grain(length, across, material, chance).moved(z=-out / 2 - 0.001).turned(y=yaw)
    board = board.gradient(*chance.sample([0.75, 1.0], 2)).tinted(shade_of(seed, 0.3))
    return board.turned(*[(0, 0, 90), (0, 0, 0), (90, 0, 0)][long_axis]).placed(at, turn)


def boarding(size, count, axis, at=(0, 0, 0), material=OAK):
    """A panel of boards laid side by side along an axis."""
    step = np.eye(3)["xyz".index(axis)] * size / count
    return join(timber(vector(size) - step * (count - 1), at + step * (i - (count - 1) / 2), material)
                for i in range(count))


def strut(start, end, width, z=0.0, material=DARK_OAK):
    """A square timber between two points of the xy plane."""
    (x, y), (run, rise) = np.add(start, end) / 2, np.subtract(end, start)
    return timber((np.hypot(run, rise), width, width), (x, y, z), material, (0, 0, np.degrees(np.arctan2(rise, run))))


def strap(size, at, rivets=2, material=BLACK_IRON):
    """A flat iron that faces -z, with rivets along it."""
    size = vector(size)
    reach = np.eye(3)[size.argmax()] * (size.max() - min(size[:2])) / 2
    heads = (rivet(min(min(size[:2]) * 0.24, 0.018), IRON, reach * t - (0, 0, size[2] / 2))
             for t in np.linspace(-1, 1, rivets))
    return (relief(rectangle(*size[:2]), size[2], material, 0.005).moved(z=size[2] / 2) + join(heads)).moved(*at)


def rectangle(width, height, centre=(0, 0)):
    return np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)]) * (width / 2, height / 2) + centre


def relief(outline, height, material, bevel):
    """A shape raised from the xy plane toward -z, with no back. Its upper edges catch the light."""
    solid = loft([spatial(outline), spatial(inset(outline, bevel)) - (0, 0, height)], material).faceted()
    solid = solid.subset([index != len(outline) for index in range(len(solid.faces))])
    return solid.painted(0.4, lambda _, normals: np.clip(0.45 - normals[:, 1] * 0.9, 0, 1))


def chipped(outline, chance, most=0.07):
    """The outline with most of its corners knocked off."""
    points = []
    for before, corner, after in zip(np.roll(outline, 1, axis=0), outline, np.roll(outline, -1, axis=0)):
        lengths = [np.linalg.norm(other - corner) for other in (before, after)]
        if chance.random() < 0.3 or min(lengths) < most * 1.6:
            points.append(corner)
        else:
            points += [corner + (other - corner) / length * chance.uniform(0.5, 1) * most
                       for other, length in zip((before, after), lengths)]
    return np.array(points)


def laid_stone(cell, material, chance, height=0.04, joint=0.008, chip=0.06):
    """One stone that fills a cell of a wall or floor, now and then with a crack or chisel marks."""
    cell = np.asarray(cell, float)
    outline = chipped(inset(cell, joint) + [[chance.uniform(-1, 1) * joint * 0.6 for _ in "xy"] for _ in cell],
                      chance, chip)
    stone = relief(outline, height, material, chip * 0.3)
    extent = np.ptp(cell, axis=0)
    if extent.min() > 0.25 and chance.random() < 0.4:
        spot = cell.mean(axis=0) + extent * [chance.uniform(-0.18, 0.1), chance.uniform(-0.12, 0.12)]
        marks = (stroke(spot + (0.03 * i, -0.012 * i), spot + (0.03 * i + 0.045, 0.055 - 0.02 * i), 0.008, material)
                 for i in range(chance.randint(2, 3)))
        stone += join(marks).moved(z=-height - 0.001).tinted(0.35)
    return stone.gradient(0.8).tinted(shade_of(chance.random(), 0.36))


def course(left, right, bottom, top, length, chance):
    """The cells of one row of stones, each about `length` long."""
    shares = np.cumsum([0] + [chance.uniform(0.65, 1.35) for _ in range(max(round((right - left) / length), 1))])
    joints = left + (right - left) * shares / shares[-1]
    return [np.array([(a, bottom), (b, bottom), (b, top), (a, top)]) for a, b in zip(joints, joints[1:])]
