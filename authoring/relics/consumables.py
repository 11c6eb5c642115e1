"""What the merchant sells to be used up. The ward is among the swords, which wear it."""

from library.modelling import arc, join, star
from library.palette import BRASS, CLOTH, COPPER, GOLD, OAK, PAPER, TEAL_ENAMEL, WALNUT
from library.relics import relic

from .kit import (BLUE, FIRE, ICE, JADE, NAVY, ORANGE, RED, ROSE, SLATE, TAN, VIOLET, WHITE, YELLOW, ball, band, block,
                  decal, disc, dot, leaf, oblong, plate, plinth, pot, ring, rod, skull, smoke, sparkle, stroke,
                  toy_sword, wax_seal)


@relic()
def rewind():
    """A wind-up clock whose arrow runs backward."""
    case = disc(9, 5, BRASS) + dot(7.5, NAVY, z=-2.55) + ring(8.1, 0.8, GOLD, z=-2.4)
    arrow = stroke(arc(5.4, -140, 130, 12), 1.5, ICE, -2.65) + decal([(-1.6, 6.2), (-5, 2.2), (-5.9, 5)], ICE, -2.7)
    hands = stroke([(0, 0), (0, 3.8)], 0.9, WHITE, -2.7) + stroke([(0, 0), (2.6, -1.4)], 1.1, WHITE, -2.72)
    key = rod([(0, 8), (0, 13)], 0.9, COPPER) + ring(2.1, 0.8, COPPER, 2.6, 13.2).mirrored()
    feet = ball(1.55, COPPER, 5.4, -8.4).mirrored()
    return case + arrow + hands + ball(0.9, RED, z=-2.7) + key.turned(z=-28) + feet


@relic()
def chalk():
    """A stick of chalk before the slate that it has drawn a star on."""
    slate = block((17, 19, 1.6), OAK) + decal(oblong(13.6, 15.6), TEAL_ENAMEL, -0.86).tinted(0.3)
    tips = arc(6, 90, 450, 5, (-0.6, 0.8))
    drawing = join(stroke([tips[i], tips[(i + 2) % 5]], 0.7, YELLOW, -0.92 - i * 0.01) for i in range(5))
    stick = pot([(0.9, 0), (1.8, 1.6), (1.8, 14)], WHITE, 8) + pot([(1.95, 7), (1.95, 11.5)], ROSE, 8)
    return (slate + drawing).placed((0, 9.5, 1), (10, 0, 0)) + stick.placed((1.5, 1, -4), (8, 0, -42))


@relic()
def powder():
    """A keg with a lit fuse."""
    keg = pot([(5.6, 0), (7.3, 4), (7.7, 8), (7.3, 12), (5.6, 16), (4.8, 16), (4.8, 15)], SLATE, 10).faceted()
    hoops = band(6.7, 0.9, RED, 2.6) + band(6.7, 0.9, RED, 13.4)
    fuse = rod([(0, 15), (0.5, 19), (4, 20), (6, 21.5)], 0.55, CLOTH)
    return keg + hoops + fuse + skull(3).scaled(1, 1, 0.6).moved(0, 8.6, -7.4) + sparkle(3.6, 6.5, 22, 0, FIRE)


@relic()
def starshard():
    """A broken star that falls with its tail behind it."""
    outline = [*star(5, 8.5, 4)[:8], (2.6, 0.6), (3.4, 2.2), (1.2, 2.6)]
    body = plate(outline, 3, YELLOW, bevel=1).gradient(ORANGE.colour)
    tails = join(leaf(length, material, 0.13).placed((0, 0, 1.5 + i * 0.3), (0, 0, turn))
                 for i, (length, material, turn) in enumerate([(17, VIOLET, -24), (22, BLUE, -40), (17, ICE, -58)]))
    chip = plate([(0, 0), (4.4, 0.6), (1.4, -3)], 1.4, YELLOW).moved(5.4, 2.6, -1)
    return body + tails + chip + sparkle(2, -4, 11, 0, WHITE)


@relic()
def delivery():
    """A winged letter that brings two swords."""
    envelope = block((17, 11, 1.6), PAPER) + stroke([(-8, 5), (0, -1), (8, 5)], 0.6, TAN, -0.9)
    wing = join(leaf(8 - i, WHITE).placed((7.5, -i, i * 0.2), (0, 0, -40 - 26 * i)) for i in range(3))
    swords = toy_sword(17).placed((1.4, 11, 1.6), (0, 0, 160)).moved(x=3)
    return (envelope + (wing + swords).mirrored() + wax_seal(2.9).moved(0, -1, -1.2)).turned(z=8)


@relic()
def oblivion():
    """Incense in a lotus, whose smoke curls round a sleeping moon."""
    petals = leaf(9, VIOLET, 0.36).turned(x=55).moved(y=1).around(7)
    petals += leaf(8, ROSE, 0.34).turned(x=28).moved(y=2).around(5)
    moon = plate([*arc(4.4, 70, 290, 7), *arc(3.4, 250, 110, 4, (2, 0))], 1.2, YELLOW, bevel=0.3).moved(-5, 20)
    stick = rod([(0, 2), (0, 12)], 0.6, WALNUT) + ball(0.9, ORANGE, y=12)
    return plinth(4, JADE) + petals + stick + smoke(13, ICE).tinted("#e0c8ff").moved(0.5, 12) + moon
