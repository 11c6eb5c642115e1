"""The frost line: a slab of cold steel that is built up, wall by tower, into a citadel under its own sky."""

from library.evolution import Evolved, evolved
from library.modelling import Material, arc, box, extrude, gem, join, lathe, symmetric, tube
from library.ornaments import crystal, handle, honed, hoop, jewel, on_faces, rosette, slab, vein
from library.palette import EDGE, STEEL

FROST = "#9fe6ff"
COLD_STEEL = STEEL.variant("Cold steel", colour="#668fcc")
BLACK_ICE = STEEL.variant("Black ice", colour="#3f5590")
WALL = Material("Snow stone", "#dde8f7", roughness=0.7)
ICE = Material("Ice crystal", "#8fe4ff", roughness=0.15, glow=0.45, glow_colour="#2fa8f0")
NAVY = "#34488c"
# How far the rig closes a pair of jaws at the height of a burst.
JAW_TRAVEL = 0.11


def arch(width, height):
    """The outline of a pointed window that stands on the origin."""
    return symmetric([(0, 0), (width, 0), (width, height - width * 1.6), (width * 0.65, height - width * 0.6),
                      (0, height)])


def window(width, height, y, depth, x=0.0):
    return extrude(arch(width, height), depth * 2 + 0.016, ICE).gradient(0.5).moved(x, y)


def rampart(half_width, y, merlons, height=0.16, depth=0.16):
    """A stretch of wall with battlements, standing at `y`."""
    pitch = half_width * 2 / (merlons * 2 - 1)
    wall = box((half_width * 2, height, depth), WALL, 0.015, (0, y + height / 2, 0)).gradient("#7f93c0")
    return wall + join(box((pitch, 0.085, depth), WALL, 0, ((2 * i - merlons + 1) * pitch, y + height + 0.035, 0))
                       for i in range(merlons))


def tower(x, y, height, radius=0.085, z=0.0):
    """A corbelled turret with a lit window, a spire, and an icicle below."""
    profile = [(radius * 0.5, -0.08), (radius, 0), (radius, height - 0.1), (radius * 1.3, height - 0.06),
               (radius * 1.3, height)]
    shaft = lathe(profile, WALL, 6).turned(y=30).faceted().gradient("#7f93c0")
    spire = lathe([(radius * 1.2, height), (radius * 0.45, height + radius * 1.8), (0, height + radius * 4.2)], WALL, 6)
    whole = shaft + spire.faceted().tinted("#4f74d8")
    whole += window(radius * 0.33, radius * 1.5, height * 0.35, radius * 0.87)
    return (whole + crystal((0, -0.06), (0, -0.26), radius * 0.5, ICE, 4)).moved(x, y, z)


def snowflake(radius):
    arm = tube([(0, 0), (0, radius)], [radius * 0.1, radius * 0.04], ICE, 4)
    arm += tube([(0, radius * 0.48), (radius * 0.22, radius * 0.74)], [radius * 0.07, 0], ICE, 4).mirrored()
    return rosette(arm, 6)


def hilt():
    keep = slab([(0, -0.56), (0.08, -0.53), (0.11, -0.43), (0, -0.42)], WALL)
    return handle(WALL, WALL, NAVY) + keep + crystal((0, -0.52), (0, -0.72), 0.055, ICE)


def gate(weapon, half_width, height, y, depth=0.135):
    """The two leaves of a gate over a window of this size, folded back against the wall until a blow shuts them."""
    leaf_width = half_width / 2
    outline = [(-leaf_width, 0), (leaf_width, 0), (leaf_width, height * 0.68), (-leaf_width, height)]
    door = extrude(outline, 0.02, WALL, 0.006).tinted(NAVY, 0.55)
    door += join(box((leaf_width * 2.1, 0.018, 0.026), WALL, 0, (0, band, 0)) for band in (0.25 * height, 0.6 * height))
    leaf = on_faces(door.gradient("#5f73b0").moved(y=y), depth)
    return weapon.jaws(leaf, (leaf_width + JAW_TRAVEL, 0))


def icicles(weapon, x, y):
    """A pair of icicles, which swing."""
    return weapon.moving("pendants", icicle(), (x, y, 0)).moving("pendants", icicle(), (-x, y, 0))


def icicle():
    return crystal((0, 0), (0, -0.32), 0.05, ICE) + gem(0.04, ICE, 4)


@evolved(10)
def frostcast_greatblade():
    mesh = honed([(0.28, 0.19), (1.95, 0.23), (2.32, 0)], COLD_STEEL, EDGE, 0.1) + hilt() + rampart(0.37, 0.13, 4)
    mesh += join(crystal((x, 0.32), (x * 1.7, top), 0.06, ICE) for x, top in ((0.17, 0.9), (0.24, 0.64), (-0.18, 1.05)))
    mesh += vein([(0, 0.4), (0, 1.0), (0, 1.5)], 0.03, ICE, 0.05) + gem(0.08, ICE, 4, 0.12).moved(y=0.22)
    weapon = Evolved(mesh, FROST).motes(snowflake(0.06), [(0.36, 1.4, 0), (-0.36, 1.9, 20)])
    return icicles(weapon.moving("rocks", on_faces(snowflake(0.14), 0.05), (0, 1.72, 0)), 0.3, 0.12)


@evolved(11)
def rampart_twinblade():
    prong = [(0.3, 0.035, 0.24), (0.95, 0.035, 0.24), (1.0, 0.035, 0.3), (2.0, 0.05, 0.28), (2.42, 0.07, 0.07)]
    side = honed(prong, COLD_STEEL, EDGE, 0.1) + tower(0.4, 0.14, 0.32, 0.075)
    mesh = side.mirrored() + hilt() + rampart(0.36, 0.13, 4) + rampart(0.2, 0.86, 3, 0.1, 0.13)
    mesh += crystal((0, 0.3), (0, 1.75), 0.06, ICE, 4) + jewel(0.07, ICE, WALL, 0.23, depth=0.18, sides=4)
    weapon = Evolved(mesh, FROST, (0.15, 1.2)).moving("rocks", gem(0.05, ICE, 4).scaled(1, 2.2, 1), (0, 1.95, 0))
    return icicles(weapon.motes(snowflake(0.06), [(0.43, 1.3, 0), (-0.42, 1.8, 20)]), 0.25, 0.12)


@evolved(12)
def icegate_sentinel():
    stations = [(0.3, 0.24), (1.25, 0.24), (1.3, 0.19), (1.85, 0.19), (1.95, 0.29), (2.5, 0)]
    gate = extrude(arch(0.23, 0.72), 0.17, WALL, 0.02).gradient("#7f93c0").moved(y=0.26)
    gate += window(0.15, 0.54, 0.3, 0.085)
    bars = join(box((0.022, 0.42, 0.2), WALL, 0, (x, 0.52, 0)) for x in (-0.08, 0, 0.08))
    bars += join(box((0.3, 0.022, 0.2), WALL, 0, (0, y, 0)) for y in (0.44, 0.6))
    mesh = honed(stations, COLD_STEEL, EDGE, 0.1) + hilt() + gate + rampart(0.44, 0.12, 6)
    mesh += tower(0.38, 0.16, 0.68, 0.095).mirrored() + window(0.045, 0.5, 1.2, 0.05)
    weapon = Evolved(mesh, FROST).motes(snowflake(0.065), [(0.38, 1.6, 0), (-0.42, 1.45, 20), (-0.3, 2.35, 0)])
    # The portcullis drops a little when the gate wakes.
    weapon.moving("pistons", bars.tinted(NAVY), (0, 0, 0))
    weapon.moving("rocks", on_faces(snowflake(0.15), 0.05), (0, 1.98, 0))
    return icicles(weapon, 0.3, 0.12)


@evolved(13)
def black_ice_bastion():
    stations = [(0.3, 0.36), (0.95, 0.36), (1.0, 0.3), (1.55, 0.3), (1.6, 0.23), (2.15, 0.23), (2.58, 0)]
    mesh = honed(stations, BLACK_ICE, EDGE, 0.12, flat=0.78) + hilt() + rampart(0.55, 0.12, 7, 0.2, 0.22)
    mesh += rampart(0.37, 0.8, 5, 0.1) + rampart(0.3, 1.42, 4, 0.09) + window(0.11, 0.4, 0.15, 0.115)
    side = tower(0.56, 0.12, 0.48, 0.11) + tower(0.39, 0.84, 0.36)
    side += window(0.035, 0.2, 0.52, 0.06, 0.19) + window(0.035, 0.24, 1.08, 0.06, 0.13)
    weapon = Evolved(mesh + side.mirrored() + window(0.06, 0.6, 1.65, 0.06), FROST, (0, 1.2), 0.4)
    weapon.moving("rocks", crystal((0.25, 0), (0.36, 0.5), 0.07, ICE).mirrored(), (0, 1.5, 0))
    return icicles(gate(weapon, 0.11, 0.4, 0.15), 0.28, 0.1)


@evolved(14)
def court_of_winter():
    stations = [(0.3, 0.3), (1.15, 0.25), (1.75, 0.22), (1.85, 0.34), (2.0, 0.22), (2.2, 0.24), (2.7, 0)]
    mesh = honed(stations, BLACK_ICE, EDGE, 0.12, flat=0.72) + hilt() + rampart(0.66, 0.12, 8, 0.18, 0.22)
    hall = extrude(arch(0.27, 0.8), 0.19, WALL, 0.02).gradient("#7f93c0").moved(y=0.28)
    hall += window(0.08, 0.26, 0.15, 0.115)
    hall += gem(0.2, WALL, 12, 0.105).tinted(NAVY).moved(y=0.7) + on_faces(snowflake(0.16).moved(y=0.7), 0.11)
    side = tower(0.68, 0.12, 0.4, 0.09) + tower(0.37, 0.3, 0.95, 0.095) + window(0.025, 0.5, 1.25, 0.06, 0.1)
    side += tube(arc(0.3, 0, 90, 4, (0.38, 0.5)), 0.03, WALL, 4)
    side += join(crystal((0.42, 0.55), tip, 0.07, ICE) for tip in ((0.66, 1.45), (0.88, 1.1)))
    weapon = Evolved(mesh + hall + side.mirrored() + window(0.04, 1.1, 1.25, 0.06), FROST, (0, 1.2), 0.45)
    diadem = join(crystal((x, 0), (x * 1.25, 0.42 - abs(x) * 0.35), 0.05, ICE) for x in (-0.5, -0.39, 0.39, 0.5))
    weapon.moving("rocks", diadem, (0, 1.92, 0))
    return icicles(gate(weapon, 0.08, 0.26, 0.15), 0.4, 0.1)


@evolved(15)
def everwinter_skysword():
    stations = [(0.3, 0.3), (1.1, 0.3), (1.2, 0.22), (1.6, 0.22), (1.95, 0.36), (2.15, 0.24), (2.3, 0.27), (2.9, 0)]
    mesh = honed(stations, BLACK_ICE, EDGE, 0.13, flat=0.66) + hilt() + window(0.05, 1.3, 1.25, 0.065)
    ward = lathe([(0.12, 0.1), (0.5, 0.3), (0.6, 0.32), (0.6, 0.48), (0.52, 0.48), (0.52, 0.38), (0, 0.38)], WALL, 12)
    ward = ward.faceted().gradient("#5f73b0") + box((0.12, 0.09, 0.08), WALL, 0, (0, 0.52, 0.55)).around(18)
    ward += tower(0.59, 0.3, 0.36, 0.085).around(6) + crystal((0, 0.3, 0.5), (0, -0.1, 0.6), 0.07, ICE).around(6)
    ward += window(0.07, 0.19, 0.31, 0.04).moved(z=0.56).mirrored("z")
    ward += crystal((0, 0.4, 0.55), (0, 0.75, 0.68), 0.05, ICE).mirrored("z")
    keep = extrude(arch(0.2, 0.75), 0.22, WALL, 0.02).gradient("#7f93c0").moved(y=0.36) + window(0.09, 0.4, 0.55, 0.11)
    side = tower(0.33, 0.4, 0.85, 0.1)
    side += join(crystal((0.5, 0.45), tip, 0.08, ICE) for tip in ((0.88, 1.3), (1.05, 0.85)))
    weapon = Evolved(mesh + ward + keep + side.mirrored(), FROST, (0, 1.2), 0.5)
    sky = hoop(0.56, 0.022, ICE, 24) + rosette(snowflake(0.13).moved(y=0.66), 6)
    weapon.rotor(sky, (0, 2.08, 0.1), 14)
    return weapon.moving("pendants", icicle(), (0.72, 0.42, 0)).moving("pendants", icicle(), (-0.72, 0.42, 0))
