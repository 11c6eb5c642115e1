"""The side of the dragon's head, as much of it as the window shows. It faces -z, with the snout toward +x."""

import numpy as np

from library.modelling import MESH_MEMORY, SHADOWLESS, Material, Mesh, Node, arc, join, model, tube
from library.space import unit
from .hide import HIDE, HORN, horn, scale

HALF_WIDTH, HALF_HEIGHT = 0.8, 0.425
IRIS_RADIUS = 0.5

FACE = HIDE.variant("Dragon face", shader="Zerur/Dragon/UnlitFace")
BROW_HORN = HORN.variant("Dragon brow horn", shader="Zerur/Dragon/UnlitFace")


def eye_part(name, number):
    return Material(name, "#ffffff", shader="Zerur/Dragon/UnlitEyeball", values={"_Part": number})


def cornea(x):
    """How far the eye bulges. It curves only across, so that the lids stay on it as they close."""
    return -0.16 * (1 - (x / 0.9) ** 2)


def lid_edge(across, upper):
    """The rim of a lid, from -1 to 1 across the opening. Zerur/Dragon/Eye.glsl has the same curves."""
    height = (1 - across ** 2) * (0.62 - 0.42 * across if upper else 0.1 * across - 1)
    return np.stack([across * HALF_WIDTH, height * HALF_HEIGHT, cornea(across * HALF_WIDTH)], axis=-1)


def brow_line(x):
    return 0.4 - 0.26 * x - 0.1 * x * x


def skull(x, y):
    """The point of the hide over a place: a socket under a heavy brow and above a cheekbone, all curving away."""
    brow = 0.36 * np.exp(-((y - brow_line(x) - 0.12) / 0.2) ** 2 - (x / 1.5) ** 4)
    cheek = 0.2 * np.exp(-((y + 0.85 - 0.1 * x * x) / 0.25) ** 2 - (x / 1.7) ** 2)
    socket = np.exp(-((x / 0.85) ** 2 + (y / 0.42) ** 2) ** 3)
    return np.array([x, y, (0.07 * x * x + 0.1 * y * y - 0.08 - brow - cheek) * (1 - socket) + 0.08 * socket])


def facing_window(mesh):
    return mesh if mesh.face_areas()[:, 2].sum() < 0 else mesh.flipped()


def sheet(surface, columns, rows, material):
    """A grid over `surface(column, row)`."""
    width = len(columns)
    faces = [(i, i + 1, i + width + 1, i + width) for i in range(width * (len(rows) - 1)) if (i + 1) % width]
    return facing_window(Mesh([surface(x, y) for y in rows for x in columns], faces, material)).smooth()


def on_cornea(half_width, half_height, lift, material):
    """A shape that lies on the eye, given its half width at each height from -1 to 1."""

    def surface(across, up):
        x = across * half_width(up)
        return x, up * half_height, cornea(x) - lift

    return sheet(surface, np.linspace(-1, 1, 11), np.sin(np.linspace(-1, 1, 17) * np.pi / 2), material)


def scale_on_skull(x, y, direction, width, length):
    at = skull(x, y)
    outward = -np.cross(skull(x + 0.02, y) - at, skull(x, y + 0.02) - at)
    return scale(at, outward, direction, width, length, FACE)


def scales():
    """Rings that grow as they spread from the eye."""
    plates, spread, size = [], 0.03, 0.11
    while spread < 2.4:
        radii = np.array([0.82 + spread, 0.42 + spread * 0.9])
        count = round(np.pi * radii.sum() / size)
        dense = np.array(arc(1, steps=400)) * radii
        walked = np.cumsum(np.linalg.norm(dense - np.roll(dense, 1, axis=0), axis=1))
        for index in np.searchsorted(walked, (np.arange(count) + len(plates) * 0.37 % 1) / count * walked[-1]):
            x, y = dense[index]
            if abs(y) < 1.9:
                away = unit(np.array([x / radii[0] ** 2, y / radii[1] ** 2, 0]))
                plates.append(scale_on_skull(x, y, away + (-0.45, 0, 0), size * 1.08, size * 1.15))
        spread, size = spread + size * 0.72, size * 1.14
    return join(plates)


def brow():
    """Armour plates over the eye, and spikes that sweep back from it and from the cheek."""
    plates = join(scale(skull(x, brow_line(x) + 0.02) - (0, 0, 0.07), (0, -0.35, -1), (-1, 0.26 + 0.2 * x, 0),
                        0.3, 0.36, FACE) for x in np.linspace(1.05, -1.15, 11))
    roots = [(skull(x, brow_line(x) + 0.16), (-0.55, 0.75), 0.5 - 0.16 * x) for x in np.linspace(0.9, -1.1, 6)]
    roots += [(skull(x, 0.1 * x * x - 0.8), (-0.9, -0.25), 0.3 - 0.14 * x) for x in np.linspace(0.5, -1.3, 5)]
    spikes = join(horn([at, at + np.array([x * 0.3, y * 0.45, -0.45]) * size, at + np.array([x, y, -0.6]) * size],
                       size * 0.2, BROW_HORN) for at, (x, y), size in roots)
    return plates + spikes


def lid(upper):
    """A rim with a row of scales along it."""
    rim = tube(lid_edge(np.linspace(-1.04, 1.04, 25), upper) - (0, 0, 0.02), [0.015, 0.04, 0.04, 0.015], FACE, 6)
    away = (-0.5, 1 if upper else -1, 0)
    beads = join(scale(at + (0, away[1] * 0.06, -0.035), (0, 0, -1), away, 0.12, 0.13, FACE)
                 for at in lid_edge(np.linspace(-1, 1, 19), upper))
    return rim.smooth().tinted(0.05) + beads


@model("Zerur/Dragon/Face")
def face():
    skin = sheet(skull, np.linspace(-3.2, 3.2, 41), np.linspace(-2, 2, 41), FACE).tinted(0.03).moved(z=0.03)
    parts = {
        "Hide": skin + scales() + brow(),
        "Eyeball": on_cornea(lambda _: 0.95, 0.55, 0, eye_part("Dragon eyeball", 0)),
        "Iris": on_cornea(lambda up: IRIS_RADIUS * np.sqrt(1 - up * up) + 0.001, IRIS_RADIUS, 0.014,
                          eye_part("Dragon iris", 1)),
        "Pupil": on_cornea(lambda up: 0.085 * (1 - up * up) + 0.001, 0.41, 0.02, eye_part("Dragon pupil", 2)),
        "Upper lid": lid(True),
        "Lower lid": lid(False),
    }
    rig = {"type": "DorezoDragonEyeVisual", "eyeballRoot": "Eyeball", "irisRoot": "Iris", "pupilRoot": "Pupil",
           "upperLidRoot": "Upper lid", "lowerLidRoot": "Lower lid", "eyeRenderers": list(parts),
           "apertureHalfExtents": [HALF_WIDTH, HALF_HEIGHT]}
    return Node("Dragon face", components=[rig, MESH_MEMORY],
                children=[Node(name, mesh, components=[SHADOWLESS]) for name, mesh in parts.items()])
