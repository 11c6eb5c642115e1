"""The first parting of the ways: a blade of water, one of fire and one that sprouts, each in two steps."""

from library.evolution import Evolved, evolved
from library.modelling import Material, gem, join, lathe, spline, tube
from library.ornaments import coil, crystal, handle, honed, horn, jewel, leaf, on_faces, slab, tongue, vein
from library.palette import BRASS, EDGE, GOLD, LEATHER, SILVER, STEEL

WATER_STEEL = STEEL.variant("Water steel", colour="#7fb9e2")
WATER = Material("Water crystal", "#4fc8f5", roughness=0.2, glow=0.5, glow_colour="#1c8fe0")
BLUE_HIDE = LEATHER.variant("Blue hide", colour="#35569c")
FIRE_STEEL = STEEL.variant("Fire steel", colour="#655a66")
FIRE = Material("Fire crystal", "#d09000", roughness=0.9, glow=0.8, glow_colour="#ff6400")
RED = Material("Red enamel", "#d8402c", roughness=0.45)
GREEN_STEEL = STEEL.variant("Green steel", colour="#a5cbb0")
SAP = Material("Leaf enamel", "#7fd648", roughness=0.5, glow=0.15)
BARK = Material("Bark", "#a06e40")


def droplet(radius):
    return lathe([(0, -radius), (radius * 0.8, -radius * 0.55), (radius, radius * 0.1), (radius * 0.4, radius * 1.2),
                  (0, radius * 2.2)], WATER, 6).smooth()


def spark():
    return tongue([(0, 0), (0.015, 0.07), (-0.01, 0.17)], 0.035, FIRE, root=1)


@evolved(4)
def trickling_blade():
    stations = [(0.25, -0.12, 0.12), (0.65, -0.1, 0.17), (1.1, -0.18, 0.11), (1.55, -0.11, 0.18), (1.9, -0.11, 0.11),
                (2.2, -0.04, -0.04)]
    mesh = honed(stations, WATER_STEEL, EDGE, 0.07, steps=3) + handle(BLUE_HIDE, SILVER)
    mesh += vein([(0, 0.35), (0.04, 0.7), (-0.04, 1.1), (0.04, 1.55), (0, 1.9)], 0.03, WATER, 0.035, 3)
    mesh += tongue([(0, 0.2), (0.17, 0.18), *coil((0.3, 0.31), 0.13, -70, 330, 6)], 0.06, SILVER, steps=2).mirrored()
    mesh += jewel(0.075, WATER, SILVER, 0.23, depth=0.11) + droplet(0.075).turned(z=180).moved(y=-0.47)
    weapon = Evolved(mesh, "#58c8ff").motes(droplet(0.032), [(0.27, 1.1, 0), (-0.25, 1.55, 0)])
    return weapon.rocking(tongue([(0.3, 0.42), (0.37, 0.6), (0.47, 0.74)], 0.055, WATER), (0.3, 0.42), 28, True)


@evolved(7)
def stillwater_longsword():
    stations = [(0.25, 0.11), (0.55, 0.2), (0.85, 0.13), (1.2, 0.19), (1.55, 0.125), (1.9, 0.17), (2.38, 0)]
    mesh = honed(stations, WATER_STEEL, EDGE, 0.08, "#5f7fc0", 3) + handle(BLUE_HIDE, SILVER)
    mesh += on_faces(join(droplet(r).scaled(1, 1.3, 0.35).moved(y=y)
                          for r, y in ((0.08, 0.56), (0.07, 1.18), (0.06, 1.86))),
                     0.036)
    arm = tongue([(0, 0.2), (0.22, 0.16), *coil((0.39, 0.33), 0.17, -70, 340, 6)], 0.075, SILVER, steps=2)
    streamer = tongue([(0.1, 0.28), (0.25, 0.48), (0.26, 0.72), (0.34, 0.9)], 0.06, WATER)
    arm += crystal((0.2, 0.16), (0.23, -0.12), 0.04, WATER) + crystal((0.34, 0.15), (0.39, -0.04), 0.032, WATER)
    mesh += arm.mirrored() + jewel(0.095, WATER, SILVER, 0.24, depth=0.12)
    mesh += tongue([(0, -0.42), (0.12, -0.48), (0.1, -0.62)], 0.04, SILVER).mirrored()
    mesh += droplet(0.07).turned(z=180).moved(y=-0.52)
    weapon = Evolved(mesh, "#58c8ff", (0, 0.95)).rocking(streamer, (0.1, 0.28), 25, True)
    return weapon.motes(droplet(0.036), [(0.3, 1.5, 0), (-0.3, 1.3, 0), (-0.25, 2.1, 0)])


@evolved(5)
def flintfire_blade():
    knapped = [(0.25, -0.11, 0.11), (0.6, -0.17, 0.13), (0.72, -0.12, 0.18), (1.05, -0.19, 0.13), (1.2, -0.13, 0.2),
               (1.55, -0.18, 0.14), (1.72, -0.11, 0.18), (2.2, 0.02, 0.02)]
    mesh = honed(knapped, FIRE_STEEL, EDGE, 0.08).faceted() + handle(RED, BRASS, 0.6)
    mesh += on_faces(tongue([(0, 0.3), (0.02, 0.6), (-0.03, 0.85), (0.02, 1.3)], 0.075, FIRE, flat=0.25), 0.036)
    mesh += slab([(0, 0.1), (0.2, 0.13), (0.34, 0.24), (0.36, 0.44), (0.24, 0.3), (0.1, 0.3), (0, 0.38)], BRASS, 0.11)
    mesh += gem(0.085, FIRE, 4, 0.085).moved(y=0.22) + crystal((0, -0.42), (0, -0.64), 0.085, FIRE_STEEL)
    weapon = Evolved(mesh, "#ff8a2a").motes(spark(), [(0.28, 0.8, -20), (-0.27, 1.4, 20)])
    return weapon.rocking(tongue([(0.3, 0.4), (0.4, 0.56), (0.5, 0.72)], 0.065, FIRE, root=1), (0.3, 0.4), 34, True)


@evolved(8)
def redspine_longsword():
    stations = [(0.25, -0.13, 0.11), (0.5, -0.19, 0.11), (0.62, -0.15, 0.11), (1.7, -0.2, 0.11), (2.05, -0.13, 0.13),
                (2.38, 0.14, 0.14)]
    mesh = honed(stations, FIRE_STEEL, EDGE, 0.08) + handle(RED, GOLD, 0.6)
    mesh += tongue([(0.08, 0.3), (0.08, 1.2), (0.09, 2.15)], 0.075, RED, (1, 1, 1, 0.8, 0), 0.8)
    mesh += tongue([(0.1, 1.63), (0.24, 1.71), (0.27, 1.93)], 0.075, RED)
    mesh += vein([(-0.04, 0.35), (-0.04, 1.1), (-0.04, 1.9)], 0.028, FIRE, 0.04)
    arm = tongue([(0, 0.2), (0.25, 0.19), (0.4, 0.32), (0.44, 0.56)], 0.085, GOLD)
    arm += tongue([(0.1, 0.18), (0.26, 0.08), (0.42, 0.1)], 0.05, RED)
    mesh += arm.mirrored() + jewel(0.09, FIRE, GOLD, 0.23, depth=0.12, sides=4)
    mesh += tongue([(0, -0.4), (0.02, -0.53), (-0.03, -0.7)], 0.095, GOLD, flat=0.7)
    sparks = [(-0.3, 1.0, 20), (-0.3, 1.7, 10), (0.32, 2.15, -20)]
    weapon = Evolved(mesh, "#ff6a2a").motes(spark(), sparks)
    for y in (0.55, 0.82, 1.09, 1.36):
        weapon.rocking(tongue([(0.1, y), (0.24, y + 0.08), (0.34 - y * 0.04, y + 0.3)], 0.075, RED), (0.1, y), 30)
    return weapon


@evolved(6)
def sprouting_blade():
    mesh = honed([(0.25, 0.08), (0.7, 0.13), (1.3, 0.19), (1.8, 0.13), (2.2, 0)], GREEN_STEEL, EDGE, 0.07, steps=3)
    mesh += vein([(0, 0.3), (0, 1.1), (0, 1.9)], 0.022, SAP, 0.035) + handle(BARK, BRASS)
    mesh += join(vein([(0, y), (0.095, y + 0.17)], 0.016, SAP, 0.035) for y in (0.85, 1.15, 1.45)).mirrored()
    mesh += jewel(0.07, SAP, BRASS, 0.21, depth=0.11)
    mesh += lathe([(0, -0.62), (0.07, -0.55), (0.08, -0.47), (0.05, -0.42)], BARK, 6).smooth()
    weapon = Evolved(mesh, "#9cf060").motes(leaf((0, 0), (0, 0.15), 0.04, SAP), [(0.26, 0.8, -40), (-0.26, 1.7, 40)])
    return weapon.rocking(leaf((0.02, 0.2), (0.46, 0.42), 0.115, SAP, -0.16), (0.02, 0.2), 30, True)


@evolved(9)
def newbough_sword():
    stations = [(0.25, 0.09), (0.6, 0.16), (0.95, 0.14), (1.55, 0.22), (2.0, 0.14), (2.38, 0)]
    mesh = honed(stations, GREEN_STEEL, EDGE, 0.08, "#6aa08a", 3) + handle(BARK, GOLD)
    mesh += vein([(0, 0.3), (0.03, 0.7), (-0.025, 1.15), (0.02, 1.6), (0, 2.0)], 0.04, BARK, 0.04, 2)
    mesh += on_faces(join(leaf((0, y), (0.14 * side, y + 0.22), 0.05, SAP)
                          for y, side in ((0.6, 1), (0.9, -1), (1.25, 1), (1.45, -1), (1.65, 1))), 0.045)
    bough = horn([(0, 0.18), (0.2, 0.2), (0.34, 0.36), (0.36, 0.66)], 0.07, BARK)
    bough += tube(spline([(0.22, 0.22), (0.38, 0.18), (0.48, 0.24)], 2), [0.04, 0.015], BARK, 4)
    bough += leaf((0.35, 0.56), (0.4, 0.95), 0.085, SAP)
    bough += leaf((0.44, 0.22), (0.64, 0.06), 0.06, SAP) + leaf((0.02, -0.43), (0.17, -0.63), 0.055, SAP)
    mesh += bough.mirrored() + jewel(0.09, SAP, GOLD, 0.22, depth=0.12) + crystal((0, -0.42), (0, -0.66), 0.06, GOLD)
    falling = [(0.32, 1.25, -40), (-0.3, 1.85, 40), (0.24, 2.1, -20)]
    weapon = Evolved(mesh, "#9cf060").motes(leaf((0, 0), (0, 0.15), 0.04, SAP), falling)
    return weapon.rocking(leaf((0.34, 0.38), (0.62, 0.6), 0.08, SAP, -0.12), (0.34, 0.38), 30, True)
