"""The lava line: a saw of cooled rock that splits wider at each step, until it carries a volcano and wears a crown."""

import numpy as np

from library.evolution import Evolved, evolved
from library.modelling import Material, cylinder, extrude, gem, join, lathe, sphere
from library.ornaments import crystal, handle, honed, hoop, horn, jewel, on_faces, rosette, slab, tongue, vein
from library.palette import GOLD, IRON, STEEL

HEAT = "#ff7a1c"
BASALT = STEEL.variant("Basalt steel", colour="#40363f", roughness=0.6)
RED_ROCK = BASALT.variant("Red rock steel", colour="#8c2f22")
TOOTH = STEEL.variant("Tooth edge", colour="#d9dde4")
LAVA = Material("Lava crystal", "#b07800", roughness=0.9, glow=0.9, glow_colour="#ff6a00")
SLAG = IRON.variant("Slag", colour="#574a52", metallic=0.2)


def tooth(size, material):
    """A hooked tooth that stands out along +x and leans toward the grip."""
    outline = [(-0.4, -0.45), (0.45, -0.35), (1, -0.6), (0.7, 0.15), (-0.4, 0.7)]
    return extrude(outline, 0.36, material, 0.13, 0).edge_lit(0.6).scaled(size)


def teeth(start, end, count, size, material=TOOTH):
    """A row of teeth up a right-hand edge."""
    return join(tooth(size, material).moved(x, y) for x, y in np.linspace(start, end, count))


def saw_chain(weapon, x, bottom, top, count, size, material=TOOTH):
    """Teeth that run round the edge at `x` like a saw's chain: up the right of the blade, down its left."""
    return weapon.chain(tooth(size, material).scaled(np.sign(x), 1, 1), x, bottom, top, count)


def cracks(bottom, top, reach, depth=0.05, x=0.0, radius=0.03):
    """A jagged seam of lava up both faces, which forks at each bend."""
    heights = np.arange(bottom, top, 0.22)
    bends = [(x + reach * 0.25 * (-1) ** i, y) for i, y in enumerate(heights)]
    forks = (vein([(bx, y), (x + reach * 0.7 * (-1) ** i, y + 0.04), (x + reach * (-1) ** i, y + 0.17)], radius * 0.65,
                  LAVA, depth) for i, (bx, y) in enumerate(bends[:-1]))
    return vein(bends, radius, LAVA, depth) + join(forks)


def saw_wheel(radius, count, material=TOOTH):
    disc = cylinder(radius, 0.07, material, count, 0.015).turned(x=90).tinted(0.4)
    spokes = rosette(crystal((0, 0), (0, radius * 0.95), radius * 0.15, material, 4), count // 2).scaled(1, 1, 2)
    return disc + spokes + rosette(tooth(radius * 0.45, material).moved(x=radius), count)


def crags(span, count=3):
    """A guard of broken rock."""
    tips = [(span, 0.3), (span * 0.75, 0.62), (span * 0.8, 0.02), (span * 0.55, 0.85)][:count]
    rocks = join(crystal((0.05, 0.2), tip, 0.1, SLAG).uneven(0.015, 0.1, i) for i, tip in enumerate(tips))
    return rocks.mirrored() + jewel(0.1, LAVA, SLAG, 0.23, depth=0.18, sides=5)


def hilt():
    return handle(SLAG, SLAG, "#ff7858") + gem(0.115, SLAG, 5, 0.07).moved(y=-0.52) + gem(0.065, LAVA, 5,
                                                                                          0.09).moved(y=-0.52)


def cinders(weapon, *places):
    return weapon.motes(gem(0.04, LAVA, 5).uneven(0.01, 0.03), [(*place, 0) for place in places])


@evolved(22)
def meltscar_sawblade():
    mesh = honed([(0.25, -0.16, 0.15), (2.0, -0.2, 0.17), (2.34, -0.2, -0.2)], BASALT, TOOTH, 0.1, flat=0.8)
    mesh += cracks(0.4, 2.0, 0.11) + hilt() + crags(0.4, 1)
    return saw_chain(cinders(Evolved(mesh, HEAT), (-0.32, 1.2), (0.24, 2.25)), 0.165, 0.55, 1.95, 5, 0.19)


@evolved(23)
def redrock_jagtooth():
    stations = [(0.25, 0.15), (0.7, 0.2), (1.2, 0.16), (1.7, 0.23), (2.05, 0.19), (2.44, 0)]
    mesh = honed(stations, RED_ROCK, TOOTH, 0.11, flat=0.8).faceted() + cracks(0.4, 2.2, 0.13, 0.055) + hilt()
    weapon = cinders(Evolved(mesh + crags(0.52, 2), HEAT), (-0.36, 2.15), (0.3, 2.3))
    return saw_chain(saw_chain(weapon, 0.19, 0.8, 1.95, 3, 0.3), -0.19, 1.0, 1.78, 2, 0.27)


@evolved(24)
def magma_vein_cleaver():
    stations = [(0.25, -0.16, 0.16), (0.55, -0.18, 0.18), (0.65, -0.2, 0.33), (2.15, -0.28, 0.42), (2.5, -0.34, -0.05)]
    mesh = honed(stations, BASALT, TOOTH, 0.12, flat=0.84)
    mesh += cracks(0.4, 2.2, 0.23, 0.06, 0.05, 0.045) + hilt() + crags(0.55, 3)
    mesh += join(crystal((-0.14, y), (-0.42 - y * 0.05, y + 0.24), 0.1, SLAG) for y in (0.85, 1.2, 1.55, 1.9))
    weapon = Evolved(mesh + jewel(0.09, LAVA, SLAG, 2.16, -0.1), HEAT)
    return saw_chain(cinders(weapon, (0.3, 2.45), (-0.55, 0.85)), 0.37, 0.78, 2.08, 5, 0.24)


@evolved(25)
def mountainburner_saw():
    mesh = honed([(0.25, 0.27), (2.1, 0.25), (2.25, 0.12)], BASALT, TOOTH, 0.12, flat=0.85) + hilt() + crags(0.68, 3)
    mountain = slab([(0, 0.3), (0.42, 0.3), (0.3, 0.56), (0.22, 0.6), (0.1, 0.95), (0, 0.92)], SLAG, 0.19, 0.04)
    flows = join(vein([(x * 0.3, 0.92), (x, 0.68), (x * 1.3, 0.44)], 0.032, LAVA, 0.095) for x in (-0.11, 0.0, 0.12))
    mesh += mountain + flows + cracks(0.95, 2.0, 0.18, 0.06, radius=0.04) + jewel(0.09, LAVA, SLAG, 2.2, depth=0.2)
    weapon = Evolved(mesh, HEAT, width=0.42).rotor(saw_wheel(0.33, 12), (0, 2.2, 0), 150)
    row = teeth((0, 0.75), (0, 1.72), 6, 0.19)
    return weapon.moving("pistons", row, (0.26, 0, 0)).moving("pistons", row.scaled(-1, 1, 1), (-0.26, 0, 0))


@evolved(26)
def earthcore_peaksplitter():
    half = [(0.7, 0.07, 0.28), (1.3, 0.05, 0.36), (1.6, 0.1, 0.33), (1.95, 0.07, 0.42), (2.25, 0.16, 0.4),
            (2.75, 0.2, 0.2)]
    side = honed(half, RED_ROCK, TOOTH, 0.14, flat=0.8).faceted() + teeth((0.32, 1.15), (0.41, 2.2), 5, 0.24)
    side += cracks(0.95, 2.3, 0.09, 0.07, 0.22) + crystal((0.2, 0.25), (0.82, 0.75), 0.11, SLAG)
    magma = tongue([(0, 0.6), (0, 1.3), (0.02, 1.9), (-0.02, 2.5)], 0.13, LAVA, (1, 1, 1, 0.7, 0), 0.4, root=1)
    mesh = side.mirrored() + magma + hilt() + crags(0.72, 3) + sphere(0.19, LAVA, 10, 6).moved(y=0.68)
    mesh += on_faces(hoop(0.21, 0.045, SLAG, 10).moved(y=0.68), 0.08)
    weapon = Evolved(mesh, HEAT, (0.2, 1.25), 0.56).rotor(saw_wheel(0.37, 14).scaled(1, 1, 0.9), (0, 0.68, 0), -90)
    return cinders(weapon, (0, 2.68), (0.66, 1.3), (-0.64, 2.45))


@evolved(27)
def worldburner_molten_crown():
    stations = [(0.3, 0.26), (1.1, 0.3), (1.7, 0.36), (2.3, 0.34), (2.92, 0)]
    mesh = honed(stations, BASALT, LAVA, 0.14, flat=0.8) + hilt() + cracks(0.7, 2.6, 0.22, 0.07, radius=0.05)
    band = lathe([(0.1, 0.1), (0.46, 0.22), (0.52, 0.26), (0.5, 0.42), (0.42, 0.42), (0.42, 0.36), (0, 0.36)], GOLD, 8)
    point = horn([(0.47, 0.36), (0.58, 0.58), (0.64, 0.9)], 0.1, GOLD)
    point += gem(0.075, LAVA, 5).turned(y=90).moved(0.5, 0.33)
    drip = horn([(0.42, 0.26), (0.45, 0.1), (0.44, -0.1)], 0.05, LAVA, 2, 1)
    drip += tongue([(0.4, 0.36), (0.5, 0.56), (0.46, 0.76)], 0.08, LAVA)
    mesh += band.faceted().gradient(0.4) + point.around(8) + drip.around(8).turned(y=22.5)
    side = teeth((0.34, 1.82), (0.31, 2.35), 3, 0.28, GOLD) + jewel(0.08, LAVA, GOLD, 1.32, 0.52, 0.2)
    side += crystal((0.2, 1.1), (0.56, 1.36), 0.11, BASALT)
    side += tongue([(0.16, 2.45), (0.34, 2.66), (0.33, 2.92)], 0.08, GOLD)
    weapon = Evolved(mesh + side.mirrored() + jewel(0.13, LAVA, GOLD, 2.15, depth=0.17), HEAT, (0, 1.25), 0.45)
    wheel = saw_wheel(0.28, 10)
    return weapon.rotor(wheel, (0.52, 1.32, 0), 170).rotor(wheel.scaled(-1, 1, 1), (-0.52, 1.32, 0), -170)
