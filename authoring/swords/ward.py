"""The ward: a dragon's scale in a gold setting. It stands on the desk, and hangs on a sword once it is armed."""

from library.modelling import Material, Node, extrude, gem, inset, join, lathe, model, portrait, symmetric, torus, tube
from library.palette import GOLD, PAINT, RUBY

JADE = Material("Dragon scale enamel", "#4fe0b0", roughness=0.3, glow=0.12)
SCALE = symmetric([(0, 0), (0.045, 0.04), (0.078, 0.095), (0.088, 0.15), (0.08, 0.205), (0.04, 0.196), (0, 0.22)])

portrait("Zerur/RelicPortraits/ward", "Zerur/Relics/ward", yaw=18, pitch=8)


def lesser_scale(x, y):
    """One of the small scales that lie like tiles on the great one, each over the next below."""
    tile = extrude(SCALE, 0.05, JADE, 0.03, rim=0).edge_lit(0.75).gradient(1.0, 0.3)
    return tile.scaled(0.3).turned(x=12).moved(x, y, -0.021)


def tassel():
    cord = tube([(0.01, 0.235), (0.06, 0.232), (0.102, 0.21), (0.11, 0.15)], 0.005, PAINT)
    skirt = lathe([(0.017, 0.06), (0.012, 0.12), (0.005, 0.135)], PAINT, 7).gradient(0.5)
    return (cord + skirt.moved(x=0.11)).tinted("#d8372c") + gem(0.012, GOLD, 6, 0.012).moved(0.11, 0.14)


@model("Zerur/Relics/ward")
def ward():
    setting = extrude(SCALE, 0.024, GOLD, 0.008).edge_lit() + torus(0.02, 0.007, GOLD, 10).turned(x=90).moved(y=0.235)
    face = extrude(inset(SCALE, 0.014), 0.034, JADE, 0.01).tinted(0.25)
    tiles = join(lesser_scale(x, y) for x, y in [(0, 0.03), (-0.025, 0.07), (0.025, 0.07), (-0.044, 0.118),
                                                 (0.044, 0.118), (0, 0.108)])
    stone = gem(0.017, RUBY, 6, 0.032).moved(y=0.188)
    return Node("Ward", setting + face + tiles.mirrored("z") + stone + tassel().mirrored())
