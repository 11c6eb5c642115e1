"""The weapon forms whose rigs are not the `EvolutionRig`: the runeblades, the dawn's swords and the thunder sabres."""

from .evolution import Evolved
from .forms import form


class Dawn(Evolved):
    """A form with a `WorldTreeRig`."""

    def __init__(self, mesh, energy="#ffe08a", contact=(0, 1.1)):
        super().__init__(mesh, energy, contact)

    def wings(self, mesh, at):
        """Adds a right wing, modelled about its shoulder, and its mirror image. They sway."""
        return self._pair("crowns", mesh, at)

    def feathers(self, mesh, at):
        """As `wings`, for parts that flutter and are thrown forward by a blow."""
        return self._pair("petals", mesh, at)

    def orbit(self, mesh, y):
        """Adds a ring of light that turns in the plane of the blade."""
        return self.moving("orbits", mesh.turned(x=-90), (0, y, 0), (90, 0, 0), solid=False)

    def _pair(self, kind, mesh, at):
        return self.moving(kind, mesh, (*at, 0)).moving(kind, mesh.scaled(-1, 1, 1), (-at[0], at[1], 0))


class Runeblade(Evolved):
    """A form with a `RunebladeRig`."""

    def __init__(self, mesh, contact=(0, 1.1)):
        super().__init__(mesh, "#7cf0a0", contact)

    def ring(self, mesh, y, speed):
        """Adds a wreath of runes that wobbles and spins at `speed` degrees a second."""
        self.rotor_speeds.append(speed)
        return self.moving("rotors", mesh, (0, y, 0), solid=False)

    def satellite(self, mesh, x, y):
        """Adds a piece that floats beside the blade."""
        return self.moving("satellites", mesh, (x, y, 0), solid=False)

    def heart(self, mesh, y):
        """Sets the stone in which the abyss swirls."""
        self.body.add("Heart", mesh, at=(0, y, 0))
        return self


class Thunder(Evolved):
    """A form with a `FuneraryRig`."""

    def __init__(self, mesh, contact=(0, 1.1)):
        super().__init__(mesh, "#7fe0ff", contact)

    def lightning(self, *bolts):
        """Adds meshes that flash in turn."""
        for bolt in bolts:
            self.effect(f"Lightning {len(self.lists['effects'])}", bolt)
            self.lists["effects"].append(self.visual.children[-1].name)
        return self


world_tree = runeblade = funerary = form
