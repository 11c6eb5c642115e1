"""The black dragon line: a scaled greatsword that the dragon grows back through, until only its claw is left."""

import numpy as np

from library.evolution import Evolved, evolved
from library.modelling import Material, cylinder, gem, join, lathe, sphere
from library.ornaments import (crystal, dragon_head, handle, honed, hoop, horn, leaf, on_faces, rosette, scale_rows,
                               slab,
                               tongue, vein, wing)
from library.palette import STEEL

GLOOM = "#9a6cff"
NIGHT = STEEL.variant("Night steel", colour="#403c5c")
PALE = STEEL.variant("Moon edge", colour="#cfcbe6")
SCALE = Material("Scale enamel", "#5c4f96", roughness=0.35)
SOUL = Material("Soul crystal", "#8040e0", roughness=0.5, glow=0.9, glow_colour="#a050ff")


def eye(radius, y, x=0.0, depth=0.09, both=True):
    """A dragon's eye with a slit pupil, on both faces, or on the struck face alone."""
    ball = sphere((radius * 1.25, radius * 0.85, radius * 0.45), SOUL, 8, 4)
    pupil = sphere((radius * 0.22, radius * 0.75, radius * 0.3), NIGHT, 4, 4).tinted(0.1).moved(z=-radius * 0.28)
    lids = hoop(radius, radius * 0.18, PALE, 8).turned(z=22.5).scaled(1.45, 0.95, 1)
    return (on_faces if both else on_struck_face)(ball + pupil + lids, depth).moved(x, y)


# The gauntlet and the claw lie on the anvil on their +z side. What they wear stands on their struck face (-z), so that
# nothing below the hand holds it up where the hammer lands.
def on_struck_face(mesh, depth):
    """A flat ornament, laid on the struck face of something that reaches `depth` from its middle."""
    return mesh.moved(z=-depth)


def behind(centre, normal):
    """Whether a face lies behind the middle, on the side that rests on the anvil."""
    return centre[2] > 0


def flat_backed(mesh, depth):
    """Squashed behind its middle to reach no deeper than `depth` there."""
    squash = min(depth / mesh.points[:, 2].max(), 1)
    return mesh.warped(lambda points: points * np.where(points[:, 2:] > 0, (1, 1, squash), 1))


def hilt():
    return handle(SCALE, PALE, 0.45) + crystal((0, -0.4), (0, -0.68), 0.085, SCALE, 4)


def thorned_guard(span, rise):
    half = [(0, 0.08), (span * 0.5, 0.13), (span * 0.85, 0.1), (span, 0.22 + rise), (span * 0.65, 0.3), (0.14, 0.33),
            (0, 0.42)]
    return slab(half, SCALE, 0.15, 0.035) + hilt() + eye(0.075, 0.24, depth=0.075)


def scaled_up(counts, size=0.085, depth=0.055, x=0.0, bottom=0.42):
    return scale_rows([(bottom + size * 1.7 * i, x, count) for i, count in enumerate(counts)], size, SCALE, depth)


def thorns(places, length, material=SCALE):
    """Hooked spikes up a right-hand edge."""
    return join(horn([(x - 0.06, y), (x + length * 0.6, y + length * 0.15), (x + length, y + length * 0.75)],
                     length * 0.32, material, 2).scaled(1, 1, 0.7) for x, y in places)


def digit(joints, radius, talon):
    """An armoured finger through its joints, which ends in a talon through the points `talon`."""
    joints = np.array([(*joint, 0)[:3] for joint in joints], float)
    plates = (lathe([(radius * 0.7, -0.03), (radius * 1.2, np.linalg.norm(b - a) * 0.8),
                     (radius * 0.7, np.linalg.norm(b - a))],
                    SCALE, 6).faceted().gradient(0.3).aimed(b - a).moved(*a) for a, b in zip(joints, joints[1:]))
    knuckles = (sphere(radius * 0.88, SOUL, 5, 3).moved(*joint) for joint in joints[1:])
    return join([*plates, *knuckles]) + horn([joints[-1], *((*p, 0)[:3] for p in talon)], radius * 1.05, PALE,
                                             root=0.35)


def tassel(weapon, x, y):
    cord = tongue([(0, 0), (0.02, -0.2), (-0.02, -0.38), (0.03, -0.6)], 0.05, SOUL, (0.2, 0.5, 1, 0.7, 0))
    return weapon.moving("tassels", cord, (x, y, 0), solid=False)


def fragment(weapon, x, y, size=1.0):
    shard = lathe([(0, -0.1), (0.06, 0), (0, 0.18)], SOUL, 4).faceted().gradient(0.3).scaled(size)
    return weapon.moving("fragments", shard, (x, y, 0), solid=False)


def adrift(mesh, tassel_at, *fragments, contact=(0, 1.1)):
    """The form, with a tassel and with shards that hang in the air round it."""
    weapon = tassel(Evolved(mesh, GLOOM, contact), *tassel_at)
    for place in fragments:
        fragment(weapon, *place)
    return weapon


@evolved(57)
def darkscale_greatsword():
    mesh = honed([(0.3, 0.18), (1.8, 0.2), (2.15, 0)], NIGHT, PALE, 0.1, flat=0.76) + thorned_guard(0.34, 0.05)
    return adrift(mesh + scaled_up((2, 1, 2, 1))
                  + vein([(0, 1.0), (0, 1.4), (0, 1.85)], 0.018, SOUL, 0.05), (0.25, 0.12))


@evolved(58)
def blackthorn_broadblade():
    mesh = honed([(0.3, 0.17), (1.1, 0.22), (1.75, 0.28), (2.25, 0)], NIGHT, PALE, 0.1, flat=0.76)
    mesh += thorned_guard(0.44, 0.2)
    mesh += thorns([(0.19, 0.7), (0.22, 1.1), (0.26, 1.5)], 0.19).mirrored() + scaled_up((2, 1, 2, 1, 2, 1))
    return adrift(mesh + vein([(0, 1.2), (0, 1.6), (0, 2.0)], 0.025, SOUL, 0.05), (0.33, 0.12))


@evolved(59)
def gloomscale_giant_blade():
    stations = [(0.3, 0.2), (0.5, 0.33), (1.0, 0.28), (1.1, 0.36), (1.6, 0.29), (1.7, 0.37), (2.05, 0.27), (2.38, 0)]
    mesh = honed(stations, NIGHT, PALE, 0.11, flat=0.8) + thorned_guard(0.52, 0.28)
    mesh += scaled_up((2, 3, 2, 3, 2, 3, 2, 1), 0.095, 0.06) + thorns([(0.3, 1.05), (0.31, 1.65)], 0.2).mirrored()
    mesh += vein([(0.2, 1.45), (0.15, 1.85), (0, 2.15)], 0.025, SOUL, 0.055).mirrored()
    return adrift(mesh + gem(0.07, SOUL, 4, 0.09).moved(y=1.88), (0.4, 0.12), (-0.48, 2.1))


@evolved(60)
def nightclaw_claymore():
    stations = [(0.3, -0.19, 0.19), (1.2, -0.24, 0.24), (1.85, -0.32, 0.22), (2.25, -0.1, 0.26), (2.5, 0.36, 0.36)]
    mesh = honed(stations, NIGHT, PALE, 0.11, steps=2, flat=0.74) + thorned_guard(0.4, 0)
    mesh += scaled_up((2, 1, 2, 1, 2, 1))
    side = digit([(0.1, 0.25), (0.42, 0.36), (0.56, 0.66)], 0.07, [(0.52, 0.92), (0.34, 1.12)])
    side += digit([(0.1, 0.2), (0.46, 0.12)], 0.06, [(0.68, 0.2), (0.78, 0.42)])
    slashes = join(vein([(x - 0.06, 1.35), (x - 0.05, 1.7), (x + 0.08, 2.05)], 0.024, SOUL, 0.055, 2)
                   for x in (-0.1, 0, 0.1))
    mesh += side.mirrored() + slashes + thorns([(0.26, 1.45), (0.29, 1.85)], 0.22).scaled(-1, 1, 1)
    return adrift(mesh, (0.28, 0.1), (0.46, 1.7))


@evolved(61)
def eclipse_dragonspine():
    mesh = honed([(0.3, 0.17), (1.0, 0.27), (1.9, 0.23), (2.58, 0)], NIGHT, PALE, 0.1, steps=2, flat=0.78) + hilt()
    for i in range(7):
        y, reach = 0.85 + 0.2 * i, 0.5 - 0.04 * i
        mesh += lathe([(0.05, -0.09), (0.1, 0.02), (0.04, 0.09)], PALE, 5).faceted().gradient(0.5).moved(y=y)
        mesh += horn([(0.03, y), (reach * 0.65, y - 0.02), (reach, y + 0.17)], 0.075, SCALE, 2).mirrored()
    corona = hoop(0.29, 0.04, SOUL, 14) + rosette(horn([(0, 0.28), (0, 0.52)], 0.06, PALE, 1), 10).scaled(1, 1, 0.6)
    mesh += (corona + cylinder(0.27, 0.16, NIGHT, 14).turned(x=90).tinted(0.3)).moved(y=0.4) + eye(0.1, 0.4, depth=0.08)
    return adrift(mesh
                  + horn([(0.2, 0.22), (0.55, 0.2), (0.74, 0.5)], 0.08, SCALE).mirrored(), (0.42, 0.16), (-0.46, 2.3))


@evolved(62)
def netherscale_peakbreaker():
    stations = [(0.3, -0.2, 0.2), (0.9, -0.24, 0.24), (1.25, -0.26, 0.3), (1.35, -0.28, 0.58), (1.9, -0.3, 0.66),
                (2.4, -0.34, 0.56), (2.62, -0.4, -0.1)]
    mesh = honed(stations, NIGHT, PALE, 0.13, flat=0.8) + thorned_guard(0.62, 0.4)
    mesh += scaled_up((2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1), 0.1, 0.07, -0.02) + eye(0.12, 1.95, 0.3, 0.065)
    mesh += thorns([(0.22, 0.85), (0.27, 1.25), (0.3, 1.65), (0.32, 2.05)], 0.32).scaled(-1, 1, 1)
    mesh += join(vein(path, 0.026, SOUL, 0.065) for path in ([(0.3, 1.85), (0.38, 1.68), (0.28, 1.58), (0.36, 1.4)],
                                                           [(0.3, 2.05), (0.2, 2.2), (0.3, 2.27), (0.1, 2.42)]))
    return adrift(mesh + horn([(0.48, 1.42), (0.52, 1.2), (0.4, 0.98)], 0.08, PALE), (0.48, 0.12), (0.55, 2.62),
                  (-0.66, 0.95))


@evolved(63)
def black_talon_skyrender():
    mesh = honed([(0.3, 0.2), (1.2, 0.27), (1.6, 0.17), (2.2, 0.16), (2.8, 0)], NIGHT, PALE, 0.12, flat=0.72)
    talon = [(1.0, 0.12, 0.34), (1.5, 0.34, 0.66), (2.0, 0.44, 0.72), (2.35, 0.42, 0.58), (2.62, 0.32, 0.32)]
    side = honed(talon, NIGHT, PALE, 0.1, steps=2)
    side += vein([(0.26, 1.1), (0.5, 1.5), (0.58, 2.0), (0.48, 2.36)], 0.026, SOUL, 0.05, 2)
    side += thorns([(0.5, 1.25), (0.68, 1.65)], 0.24)
    side += digit([(0.1, 0.25), (0.5, 0.3), (0.68, 0.55)], 0.07, [(0.68, 0.8), (0.55, 1.0)])
    mesh += side.mirrored() + thorned_guard(0.45, -0.25) + scaled_up((2, 1, 2, 3, 2), 0.095, 0.065)
    mesh += eye(0.12, 1.36, depth=0.06)
    mesh += vein([(0, 1.5), (0, 2.0), (0, 2.5)], 0.035, SOUL, 0.06)
    return adrift(mesh, (0.3, 0.1), (0.27, 2.05, 0.8), (-0.27, 2.05, 0.8))


@evolved(64)
def dark_dragon_peakwarden():
    stations = [(0.5, 0.2), (1.1, 0.38), (1.55, 0.32), (1.65, 0.42), (2.1, 0.33), (2.2, 0.44), (2.85, 0)]
    mesh = honed(stations, NIGHT, PALE, 0.12, flat=0.8) + hilt()
    mesh += dragon_head(SCALE, PALE, SOUL).scaled(1.35).moved(y=0.44)
    side = wing((0.15, 0.35), (0.6, 0.95), [(0.98, 1.45), (1.1, 0.8), (0.82, 0.3)], PALE, SCALE)
    side += thorns([(0.36, 1.6), (0.38, 2.15)], 0.26)
    side += vein([(0.08, 1.0), (0.24, 1.3), (0.22, 2.1), (0, 2.55)], 0.03, SOUL, 0.06)
    return adrift(mesh + side.mirrored()
                  + scaled_up((1, 2, 1, 2, 1, 2, 1), 0.09, 0.065, bottom=1.2), (0.82, 0.3), (0.62, 2.6),
                  (-0.75, 1.95))


@evolved(65)
def nighteater_dragonbone():
    mesh = honed([(0.6, 0.14), (1.4, 0.24), (2.2, 0.22), (2.45, 0.36), (2.98, 0)], NIGHT, PALE, 0.12, flat=0.74)
    mesh += hilt()
    mesh += dragon_head(PALE, SCALE, SOUL).scaled(1.5).moved(y=0.44)
    mesh += vein([(0, 1.0), (0, 1.8), (0, 2.7)], 0.06, SOUL, 0.055)
    side = join(horn([(0.05, y, 0), (reach * 0.7, y - 0.06, 0), (reach, y + 0.12, 0), (reach * 0.85, y + 0.36, 0)],
                     0.085, PALE, 2)
                for y, reach in ((1.2, 0.56), (1.48, 0.64), (1.76, 0.58), (2.04, 0.48)))
    side += wing((0.15, 0.35), (0.74, 1.0), [(0.98, 1.95), (1.28, 1.3), (1.22, 0.65), (0.85, 0.2)], PALE, SCALE, 0.05)
    return adrift(mesh + side.mirrored()
                  + eye(0.11, 2.46, depth=0.06), (0.85, 0.2), (0.66, 2.6, 1.3), (-0.66, 2.6, 1.3),
                  contact=(0, 1.3))


def forearm(profile, depth):
    """A sleeve of overlapping plates through rings of (radius, y), flattened to a share of its width."""
    plates = (lathe([(low * 1.14, bottom), (low * 1.1, bottom + 0.04), (high * 0.95, top + 0.02)], SCALE,
                    8).turned(y=22.5)
              .faceted().gradient(1.0, 0.3) for (low, bottom), (high, top) in zip(profile, profile[1:]))
    return join(plates).scaled(1, 1, depth)


@evolved(66)
def nightscale_claw_gauntlet():
    palm = 0.12
    sleeve = forearm([(0.38, -0.3), (0.35, 0), (0.31, 0.3), (0.27, 0.6), (0.25, 0.9)], 0.6)
    sleeve += join(hoop(r, 0.035, PALE, 8).turned(x=90).turned(y=22.5).scaled(1, 1, 0.62).moved(y=y)
                   for r, y in ((0.43, -0.3), (0.28, 0.88)))
    mesh = flat_backed(sleeve, palm)
    mesh += slab([(0, 0.85), (0.26, 0.88), (0.46, 1.2), (0.48, 1.5), (0.2, 1.62), (0, 1.64)], NIGHT, 2 * palm, 0.08)
    mesh += eye(0.17, 1.26, depth=palm, both=False) + thorns([(0.38, -0.22), (0.35, 0.1), (0.3, 0.42)], 0.3,
                                                              PALE).mirrored()
    mesh += on_struck_face(join(gem(0.07, SOUL, 4).turned(z=45).moved(y=y, z=0.04 * y) for y in (-0.15, 0.15, 0.45)),
                           0.24)
    for x, reach in ((0.13, 1.0), (0.37, 0.85)):
        mesh += digit([(x, 1.5), (x * 1.25, 1.5 + 0.32 * reach), (x * 1.42, 1.5 + 0.6 * reach)], 0.095,
                      [(x * 1.5, 1.5 + 0.95 * reach), (x * 1.25, 1.5 + 1.35 * reach, 0.02)]).mirrored()
    mesh += digit([(-0.3, 1.0), (-0.6, 1.15), (-0.78, 1.4)], 0.1, [(-0.86, 1.68), (-0.78, 1.98)])
    return adrift(mesh, (0.44, -0.2), (0.78, 1.3), (-0.82, 0.7), contact=(0, 1.02))


@evolved(67)
def true_claw_of_the_nether_dragon():
    palm = 0.15
    arm = forearm([(0.2, -0.55), (0.34, -0.25), (0.38, 0.05), (0.33, 0.35), (0.28, 0.65), (0.3, 0.95)], 0.85)
    arm += join(tongue([(0.25, y), (0.48, y + 0.12), (0.5, y + 0.42)], 0.07, SOUL)
                for y in (-0.2, 0.3)).around(4).turned(y=45)
    mesh = flat_backed(arm, palm)
    mesh += join(horn([(0.22, y), (reach * 0.75, y - 0.06), (reach, y - 0.42)], 0.12, PALE)
                 for y, reach in ((0.1, 0.72), (0.6, 0.66))).mirrored()
    # Its spines make it as deep as the grandest forms must be.
    mesh += join(horn([(0, y, -0.2), (0, y - 0.06, -0.8), (0, y - 0.42, -reach)], 0.12, PALE)
                 for y, reach in ((0.1, 1.15), (0.6, 1.05)))
    mesh += flat_backed(sphere((0.56, 0.48, 0.27), NIGHT, 8, 5).faceted(), palm).moved(y=1.25)
    mesh += eye(0.21, 1.27, depth=0.24, both=False)
    mesh += scale_rows([(0.9, 0, 3)], 0.1, SCALE, 0.22).without(behind)
    # Its talons curl up off the anvil.
    inner = digit([(0.16, 1.55), (0.26, 1.95, -0.14), (0.32, 2.3, -0.2)], 0.12,
                  [(0.32, 2.68, -0.4), (0.18, 2.9, -0.85)])
    outer = digit([(0.42, 1.4), (0.72, 1.7, -0.1), (0.88, 2.05, -0.14)], 0.115,
                  [(0.9, 2.4, -0.35), (0.68, 2.64, -0.75)])
    outer += horn([(0.7, 1.68, -0.1), (0.92, 1.62, -0.16), (1.1, 1.72, -0.2)], 0.07, PALE)
    mesh += (inner + outer).mirrored() + digit([(-0.35, 1.0), (-0.75, 0.98, -0.1), (-1.02, 1.15, -0.2)], 0.125,
                                               [(-1.2, 1.42, -0.35), (-1.16, 1.78, -0.6)])
    weapon = Evolved(mesh, GLOOM, (0.2, 1.05), 0.6)
    return fragment(weapon, 0, 2.3, 2.2).motes(leaf((0, 0), (0, 0.24), 0.05, SOUL),
                                               [(0.95, 0.9, -30), (-0.85, 0.4, 30)])
