"""What the evolved weapon forms are put together from. Flat points are (x, y), in the plane of the blade."""

import numpy as np

from .mesh import Mesh, join
from .parts import blade, gem, grip
from .shapes import cylinder, extrude, lathe, spatial, sweep, torus, tube
from .space import spline, symmetric

# How the width of a `tongue` runs from its root to its tip.
HORN = (1, 0.92, 0.72, 0.42, 0)
FLAME = (0.6, 1, 0.8, 0.38, 0)
LEAF = (0.12, 0.8, 1, 0.7, 0)

GRIP_BOTTOM, GRIP_TOP = -0.4, 0.14


def honed(stations, body, edge, thickness=0.09, root=0.55, steps=1, **options):
    """A blade that darkens to `root` at its guard. With several `steps` its outline curves through the stations."""
    stations = spline(stations, steps) if steps > 1 else stations
    parts = blade(stations, thickness, body, edge, **{"flat": 0.66, **options}).smooth(18).by_material()
    return parts[body].gradient(root) + parts[edge]


def tongue(path, width, material, swell=FLAME, flat=0.45, steps=3, root=0.6):
    """A ridged, pointed stroke through some points: a flame, a leaf, a wave or a claw. It darkens toward its root."""
    curve = spline(spatial(path), steps)
    stroke = sweep(curve, [(width, 0), (0, width * flat), (-width, 0), (0, -width * flat)], material, swell).smooth(35)
    return stroke.sooted(curve[0], np.linalg.norm(curve - curve[0], axis=1).max(), root)


def horn(path, radius, material, steps=3, root=0.55):
    """A `tongue` that is as deep as it is wide."""
    return tongue(path, radius, material, HORN, 0.9, steps, root)


def leaf(start, end, width, material, bend=0.12, root=0.6):
    """A leaf or a petal whose middle bows to the left by a share of its length."""
    start, end = spatial([start])[0], spatial([end])[0]
    middle = (start + end) / 2 + np.cross((0, 0, 1), end - start) * bend
    return tongue([start, middle, end], width, material, LEAF, 0.3, 2, root)


def crystal(start, end, radius, material, sides=5, root=0.55):
    """A pointed prism from one point to another."""
    start, end = spatial([start])[0], spatial([end])[0]
    length = np.linalg.norm(end - start)
    prism = lathe([(radius * 0.6, 0), (radius, length * 0.66), (0, length)], material, sides)
    return prism.faceted().gradient(root).aimed(end - start).moved(*start)


def coil(centre, radius, start, degrees, steps=8):
    """The points of a spiral that winds in from the angle `start`."""
    angles = np.radians(np.linspace(start, start + degrees, steps))
    radii = np.linspace(radius, radius * 0.25, steps)
    return [(centre[0] + r * np.cos(a), centre[1] + r * np.sin(a)) for r, a in zip(radii, angles)]


def on_faces(mesh, depth=0.045):
    """A flat ornament, laid on both faces of something that reaches `depth` from its middle."""
    return mesh.moved(z=-depth).mirrored("z")


def vein(path, radius, material, depth=0.045, steps=1):
    """A tapering line inlaid in both faces."""
    line = tube(spline(path, steps), [radius, radius, radius * 0.75, radius * 0.2], material, 4)
    return on_faces(line.scaled(1, 1, 0.6), depth)


def slab(half_outline, material, depth=0.13, bevel=0.025):
    """A symmetrical bevelled plate, from its right half."""
    return extrude(symmetric(half_outline), depth, material, bevel).edge_lit(0.62)


def jewel(radius, stone, metal, y, x=0.0, depth=0.15, sides=6):
    """A stone in a setting, seen from both faces."""
    setting = cylinder(radius * 1.38, depth, metal, max(sides, 8), 0.022).turned(x=90).tinted(0.8)
    return (setting + gem(radius * 1.25, stone, sides, depth / 2 + 0.03).gradient(0.4)).moved(x, y)


def handle(hide, metal, tint=1.0):
    """The two-handed grip that all evolved forms share, between its ferrules."""
    wrap = grip(GRIP_TOP - GRIP_BOTTOM, 0.06, hide, 6, 6).moved(y=(GRIP_TOP + GRIP_BOTTOM) / 2).tinted(tint)
    return wrap + join(cylinder(0.074, 0.06, metal, 6).moved(y=y) for y in (GRIP_BOTTOM, GRIP_TOP - 0.04))


def hoop(radius, thickness, material, sides=20):
    """A ring in the plane of the blade."""
    return torus(radius, thickness, material, sides, 4).turned(x=90)


def scale_rows(rows, size, material, depth=0.04):
    """Overlapping scales on both faces, pointing up the blade, in rows of (y, x of the middle, count)."""
    outline = [(-1, -0.5, 0.1), (1, -0.5, 0.1), (0.85, 0.6, -0.08), (0, 1.5, -0.22), (-0.85, 0.6, -0.08)]
    facets = [(i, (i + 1) % 5, 5)[::-1] for i in range(5)]
    one = Mesh([*outline, (0, 0.5, -0.42)], facets, material).faceted().gradient(0.22).scaled(size)
    return on_faces(join(one.moved(x + (i - (count - 1) / 2) * size * 1.75, y)
                         for y, x, count in rows for i in range(count)), depth)


def wing(shoulder, wrist, tips, bone, skin, radius=0.04):
    """A dragon's wing: fingers from the wrist to each tip, and scalloped skin from one to the next."""
    wrist, ends = np.array(wrist), np.array([*tips, shoulder], float)
    panels = (extrude([wrist, a, *spline([a, (a + b) * 0.39 + wrist * 0.22, b], 2)[1:]], 0.025, skin)
              for a, b in zip(ends, ends[1:]))
    membrane = join(panels).sooted((*wrist, 0), np.linalg.norm(ends - wrist, axis=1).max(), 0.3)
    fingers = join(horn([wrist, tip + (tip - wrist) * 0.1], radius * 0.75, bone, 4, 1) for tip in ends[:-1])
    reach = wrist - shoulder
    thumb = horn([wrist, wrist + reach / np.linalg.norm(reach) * radius * 4], radius * 1.2, bone, 2, 1)
    return membrane + fingers + thumb + tube([shoulder, wrist], [radius * 1.4, radius], bone, 5)


def dragon_head(hide, ivory, eye):
    """A head about 0.6 long, seen from above: its snout points along +y from a brow at the origin."""
    profile = [(0.1, -0.2), (0.2, -0.08), (0.185, 0.06), (0.105, 0.17), (0.11, 0.33), (0.05, 0.42)]
    skull = lathe(profile, hide, 6).turned(y=30).faceted().scaled(1, 1, 0.72).gradient(0.55)
    side = horn([(0.11, -0.08), (0.25, -0.2), (0.27, -0.38), (0.36, -0.5)], 0.06, ivory)
    side += join(horn([(0.15, y), (0.36 - y, y - 0.1)], 0.05, hide, 2) for y in (-0.02, 0.08))
    side += join(horn([(0.08, y), (0.16, y + 0.03), (0.18, y + 0.11)], 0.028, ivory, 1, 1) for y in (0.2, 0.3))
    face = leaf((0.04, 0.13), (0.16, 0.0), 0.038, eye, 0, 1).moved(z=-0.095)
    face += horn([(0.02, 0.09, -0.11), (0.11, -0.02, -0.14), (0.21, -0.1, -0.1)], 0.036, hide, 1, 1)
    face += gem(0.018, eye, 4).moved(0.04, 0.34, -0.066)
    return skull + (side + face.mirrored("z")).mirrored()


def rosette(mesh, count):
    """Copies of a flat ornament at equal turns in the plane of the blade."""
    return mesh.around(count, "z")


def star_of(count, radius, width, material):
    """Pointed rays from the origin, in the plane of the blade."""
    return rosette(tongue([(0, 0), (0, radius)], width, material, LEAF, 0.5, 4, 0.7), count)
