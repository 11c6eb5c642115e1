"""The line of the dawn: a sliver of morning light that grows feathers, then a halo, and at last a seraph's wings."""

import numpy as np

from library.living import Dawn, world_tree
from library.modelling import Material, arc, gem, join, tube
from library.ornaments import LEAF, crystal, handle, honed, hoop, jewel, on_faces, rosette, slab, star_of, tongue, vein
from library.palette import EDGE, GOLD, STEEL

WHITE_STEEL = STEEL.variant("White steel", colour="#dfe6f2")
FEATHER = Material("Feather enamel", "#fffaf0", roughness=0.6, glow=0.08)
LIGHT = Material("Dawn crystal", "#ffe9a0", roughness=0.25, glow=0.8, glow_colour="#ffc24a")
SKY = Material("Sky crystal", "#8fdcff", roughness=0.25, glow=0.6, glow_colour="#38a8f0")
SUNFIRE = Material("Sunfire crystal", "#ffb05a", roughness=0.25, glow=0.9, glow_colour="#ff6420")
BLUE, ROSE, AMBER = "#8fa6dc", "#f09aa0", "#f0b060"


def feather(start, degrees, length, width=0.07, root=BLUE, material=FEATHER):
    """A quill that leaves `start` at an angle from +x and curls up at its tip."""
    along = np.array(arc(1, degrees, degrees + 22, 1))
    middle = np.array(start) + along[0] * length * 0.55
    return tongue([start, middle, middle + along[1] * length * 0.45], width, material, LEAF, 0.32, 2, root)


def wing(span, lift, count, root=BLUE):
    """A right wing from a shoulder at the origin: flight feathers fanned along an arm, under a row of coverts."""
    shares = np.linspace(1, 0.15, count)
    wrist = np.array((0.36, 0.2)) * span

    def row(length, width, shade):
        return join(feather(wrist * s, -62 + 92 * s, span * length * (0.5 + 0.5 * s), span * width, shade)
                    .moved(z=0.03 * (0.5 - s)) for s in shares)

    arm = tongue([(0, 0), wrist * (0.5, 0.75), wrist * 1.45], span * 0.085, FEATHER, (0.8, 1, 0.8, 0), 0.8 / span)
    return (row(0.7, 0.085, root) + on_faces(row(0.34, 0.068, 0.8), 0.03) + arm).turned(z=lift)


def halo(radius, rays, reach=0.14, material=LIGHT):
    """A ring of light with rays that are long and short by turns."""
    ray = crystal((0, radius), (0, radius + reach), 0.032, material, 4, 0.8)
    short = crystal((0, radius), (0, radius + reach * 0.55), 0.024, material, 4, 0.8).turned(z=180 / rays)
    return hoop(radius, 0.024, material, 24) + rosette(ray + short, rays)


def white_blade(stations, stone=LIGHT, root=BLUE, steps=1):
    """The blade with its line of light, and the hilt below it."""
    top = stations[-1][0]
    mesh = honed(stations, WHITE_STEEL, EDGE, 0.075, root, steps) + handle(FEATHER, GOLD, BLUE)
    return mesh + vein([(0, 0.35), (0, top * 0.5), (0, top * 0.86)], 0.028, stone, 0.038)


def barbs(heights, width, material=GOLD):
    """The barbs of a feather, inlaid in the blade."""
    return join(vein([(0, y), (width, y + width * 1.5)], 0.016, material, 0.038) for y in heights).mirrored()


def sun(radius, y, rays=8, stone=LIGHT):
    corona = star_of(rays, radius * 2.7, radius * 0.55, GOLD).moved(y=y)
    return corona + jewel(radius, stone, GOLD, y, depth=0.12, sides=8)


def quillons(span, rise, width=0.07):
    return tongue([(0, 0.2), (span * 0.55, 0.19), (span, 0.2 + rise)], width, GOLD, (1, 1, 0.7, 0), 0.8).mirrored()


def plume(length, stone=LIGHT, root=BLUE):
    """A pommel of tail feathers."""
    tail = feather((0, -0.43), -75, length, 0.05, root).mirrored()
    return tail + crystal((0, -0.42), (0, -0.46 - length), 0.055, GOLD, 4) + gem(0.06, stone, 6, 0.075).moved(y=-0.46)


def crown(radius, y, height, stone):
    """A coronet round the blade, flattened so that the sword can still lie down."""
    points = join(crystal((x, 0, z), (x * 1.3, height * (1 - 0.3 * (i % 2)), z * 1.2), 0.055, GOLD, 4)
                  for i, (x, z) in enumerate(arc(radius, steps=8) * (1, 0.36)))
    band = tube([(x, 0, z) for x, z in arc(radius, steps=12) * (1, 0.36)], 0.045, GOLD, 4, closed=True)
    return (points + band + on_faces(gem(0.055, stone, 4), radius * 0.36 + 0.04)).moved(y=y)


@world_tree(46)
def first_gleam():
    mesh = white_blade([(0.2, 0.09), (0.45, 0.12), (1.6, 0.11), (2.0, 0)]) + quillons(0.3, 0.03)
    rays = join(crystal((0, 0.22), tip, 0.04, GOLD, 4) for tip in arc(0.3, 35, 145, 4, (0, 0.22)))
    return Dawn(mesh + rays + jewel(0.07, LIGHT, GOLD, 0.22, depth=0.11) + crystal((0, -0.42), (0, -0.6), 0.07, GOLD))


@world_tree(47)
def glimmer():
    mesh = white_blade([(0.2, 0.09), (0.5, 0.16), (0.62, 0.115), (1.7, 0.135), (2.15, 0)]) + quillons(0.42, 0.2)
    mesh += sun(0.08, 0.23) + on_faces(star_of(4, 0.17, 0.035, LIGHT).moved(y=1.65), 0.04)
    weapon = Dawn(mesh + star_of(4, 0.16, 0.06, GOLD).moved(y=-0.52))
    return weapon.orbit(rosette(star_of(4, 0.08, 0.022, LIGHT).moved(y=0.3), 3), 1.65)


@world_tree(48)
def featherlight():
    mesh = white_blade([(0.2, 0.08), (0.6, 0.14), (1.3, 0.17), (1.95, 0.12), (2.35, 0)], steps=2)
    mesh += barbs((0.8, 1.1, 1.4, 1.7), 0.09) + quillons(0.3, 0.12) + sun(0.08, 0.23) + plume(0.2)
    return Dawn(mesh).feathers(feather((0, 0), 18, 0.56, 0.09) + feather((0, 0), -14, 0.4), (0.08, 0.22))


@world_tree(49)
def white_feather():
    vane = [(0.2, 0.08), (0.75, 0.2), (0.77, 0.14), (1.25, 0.23), (1.27, 0.16), (1.75, 0.2), (1.77, 0.14), (2.1, 0.12),
            (2.4, 0)]
    mesh = white_blade(vane, SKY) + barbs((0.55, 0.8, 1.05, 1.3, 1.55, 1.8), 0.1, SKY) + plume(0.26, SKY)
    return Dawn(mesh + sun(0.085, 0.23, 4, SKY) + quillons(0.26, 0.1), "#a8e4ff").wings(wing(0.62, 5, 4), (0.08, 0.24))


@world_tree(50)
def silver_feather():
    mesh = white_blade([(0.2, 0.12), (0.8, 0.15), (1.85, 0.15), (2.0, 0.22), (2.45, 0)], SKY) + plume(0.3, SKY)
    mesh += join(feather((0.08, y), 48, 0.46 - y * 0.12, 0.075, material=WHITE_STEEL)
                 for y in (0.42, 0.64, 0.86)).mirrored()
    mesh += slab([(0, 0.02), (0.17, 0.2), (0.12, 0.42), (0, 0.72)], GOLD, 0.11) + jewel(0.085, SKY, GOLD, 0.26)
    mesh += on_faces(star_of(4, 0.16, 0.04, GOLD).moved(y=2.0), 0.04)
    return Dawn(mesh, "#a8e4ff").wings(wing(0.78, -5, 5), (0.1, 0.22))


@world_tree(51)
def ringed_feather():
    mesh = white_blade([(0.2, 0.1), (0.7, 0.12), (1.0, 0.2), (1.12, 0.15), (1.95, 0.17), (2.48, 0)]) + plume(0.32)
    mesh += barbs((1.2, 1.45, 1.7), 0.1) + quillons(0.42, 0.22) + sun(0.09, 0.24) + sun(0.05, 0.62, 4)
    return Dawn(mesh).wings(wing(0.85, -10, 5), (0.1, 0.2)).orbit(halo(0.33, 4), 0.62)


@world_tree(52)
def oath_of_the_ring():
    mesh = white_blade([(0.2, 0.15), (0.5, 0.2), (0.65, 0.15), (1.55, 0.15), (1.8, 0.24), (2.5, 0)], SKY)
    mesh += plume(0.34, SKY)
    mesh += hoop(0.3, 0.045, GOLD).moved(y=0.28) + sun(0.1, 0.28, 8, SKY) + sun(0.06, 1.8, 4, SKY)
    mesh += barbs((0.8, 1.0), 0.09)
    weapon = Dawn(mesh, contact=(0, 1.2)).wings(wing(0.85, 22, 6), (0.24, 0.22)).orbit(halo(0.42, 6), 1.8)
    return weapon.feathers(feather((0, 0), -70, 0.5) + feather((0, 0), -48, 0.38), (0.22, 0.1))


@world_tree(53)
def judgement_feather():
    stations = [(0.2, 0.14), (0.6, 0.2), (1.75, 0.2), (2.1, 0.36), (2.13, 0.2), (2.55, 0)]
    mesh = white_blade(stations, SKY) + plume(0.36, SKY)
    mesh += join(feather((0.14, y), 42, 0.42, 0.08) for y in (0.7, 0.92, 1.14, 1.36)).mirrored()
    mesh += barbs((0.8, 1.35, 1.6), 0.12) + on_faces(star_of(4, 0.25, 0.05, GOLD).moved(y=2.05), 0.04)
    mesh += quillons(0.62, 0.3, 0.09) + sun(0.11, 0.26, 8, SKY)
    return Dawn(mesh, "#a8e4ff").wings(wing(1.0, -8, 6), (0.14, 0.16)).orbit(halo(0.5, 4, 0.2, SKY), 2.05)


@world_tree(54)
def oath_of_daybreak():
    stations = [(0.2, 0.14), (0.9, 0.17), (1.15, 0.27), (1.3, 0.2), (1.8, 0.2), (1.98, 0.28), (2.6, 0)]
    mesh = white_blade(stations, root=ROSE) + barbs((1.2, 1.45, 1.7, 1.95), 0.13) + plume(0.42, root=ROSE)
    mesh += star_of(12, 0.5, 0.07, GOLD).moved(y=0.42) + sun(0.14, 0.42)
    weapon = Dawn(mesh, "#ffc8a0").wings(wing(1.1, 28, 7, ROSE), (0.3, 0.35)).orbit(halo(0.56, 10, 0.22), 0.42)
    return weapon.feathers(wing(0.6, -42, 4, ROSE), (0.2, 0.1))


@world_tree(55)
def seraph_crown():
    stations = [(0.2, 0.17), (0.75, 0.26), (0.9, 0.19), (1.3, 0.27), (1.45, 0.19), (2.05, 0.26), (2.68, 0)]
    mesh = white_blade(stations, SUNFIRE, AMBER) + barbs((0.85, 1.3, 1.55), 0.13, SUNFIRE) + plume(0.46, SUNFIRE, AMBER)
    mesh += crown(0.33, 1.9, 0.42, SUNFIRE) + quillons(0.7, 0.42, 0.1) + sun(0.15, 0.32, 12, SUNFIRE)
    mesh += join(feather((0.15, y), 38, 0.6, 0.08, 0.7, SUNFIRE) for y in (0.6, 0.85)).mirrored()
    weapon = Dawn(mesh, "#ffa050").wings(wing(1.25, 20, 7, AMBER), (0.25, 0.36))
    return weapon.feathers(wing(0.85, -35, 5, AMBER), (0.16, 0.16)).orbit(halo(0.56, 8, 0.24, SUNFIRE), 2.1)


@world_tree(56)
def wings_of_heaven():
    stations = [(0.2, 0.16), (0.7, 0.3), (0.9, 0.21), (1.6, 0.23), (1.95, 0.34), (2.05, 0.24), (2.8, 0)]
    mesh = white_blade(stations, SKY) + barbs((0.85, 1.3, 1.5, 2.15), 0.14) + plume(0.55, SKY)
    mesh += crown(0.34, 0.55, 0.4, SKY)
    mesh += sun(0.16, 0.28, 12, SKY) + sun(0.09, 1.9, 8, SKY) + quillons(0.8, 0.5, 0.11)
    mesh += hoop(0.76, 0.035, GOLD, 20).turned(x=72).moved(y=0.2)
    mesh += wing(0.72, 30, 4).moved(0.22, 1.62).mirrored()
    weapon = Dawn(mesh, contact=(0, 1.2)).wings(wing(1.5, 22, 8).turned(y=14), (0.25, 0.45))
    weapon.feathers(wing(1.0, -32, 5), (0.16, 0.18))
    return weapon.orbit(halo(0.62, 12, 0.26), 1.95)
