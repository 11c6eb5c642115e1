"""The weapon forms whose rigs are not the `EvolutionRig`: the runeblades, the dawn's swords and the thunder sabres."""

from dataclasses import replace

import numpy as np

from .evolution import Evolved, ambient_particles, burst_particles, definition_of, glowing_lines
from .forms import form
from .mesh import join
from .node import SHADOWLESS
from .ornaments import hoop, leaf, rosette
from .palette import Material

LIVING_SURFACE = "Quorvane/WorldTree/LivingSurface"
LIGHTNING = "Quorvane/Funerary/UnlitLightning"
ABYSS = Material("Abyss crystal", "#70f0a0", shader="Quorvane/Runeblade/Abyss")
SURGE = Material("Surge", "#ffffff", shader="Quorvane/Runeblade/UnlitSurge")
STORM_SECONDS = 2.4
FIRST_LINE_GRADE = 10


class Dawn(Evolved):
    """A form with a `WorldTreeRig`."""

    def __init__(self, mesh, energy="#ffe08a", contact=(0, 1.1)):
        super().__init__(mesh, energy, contact)

    def wings(self, mesh, at):
        """Adds a right wing, modelled about its shoulder, and its mirror image. They sway."""
        return self.moving("crowns", mesh, (*at, 0)).moving("crowns", mesh.scaled(-1, 1, 1), (-at[0], at[1], 0))

    def feathers(self, mesh, at):
        """As `wings`, for parts that flutter and are thrown forward by a blow."""
        return self.moving("petals", mesh.moved(x=at[0]).mirrored(), (0, at[1], 0))

    def orbit(self, mesh, y):
        """Adds a ring of light that turns in the plane of the blade."""
        return self.moving("orbits", mesh.turned(x=-90), (0, y, 0), (90, 0, 0), solid=False)


class Runeblade(Evolved):
    """A form with a `RunebladeRig`."""

    def __init__(self, mesh, contact=(0, 1.1)):
        super().__init__(mesh, "#7cf0a0", contact)

    def ring(self, mesh, y, speed):
        """Adds a wreath of runes that wobbles and spins at `speed` degrees a second."""
        self.rotor_speeds.append(speed)
        return self.moving("rotors", mesh, (0, y, 0), solid=False)

    def satellites(self, mesh, x, y):
        """Adds a piece that floats on each side of the blade."""
        return self.moving("satellites", mesh.moved(x=x).mirrored(), (0, y, 0), solid=False)

    def heart(self, mesh, y):
        """Sets the stone in which the abyss swirls."""
        self.body.add("Heart", mesh.made_of(ABYSS), at=(0, y, 0))
        return self


class Thunder(Evolved):
    """A form with a `FuneraryRig`."""

    def __init__(self, mesh, contact=(0, 1.1)):
        super().__init__(mesh, "#7fe0ff", contact)

    def lightning(self, *bolts):
        """Adds meshes that flash in turn, twice each, and are otherwise shrunk away inside the guard."""
        for i, bolt in enumerate(bolts):
            start = 0.02 + i * STORM_SECONDS / len(bolts)
            switches = [start + seconds for seconds in (0, 0.14, 0.22, 1.1)]
            times = [0, *(time + lag for time in switches for lag in (0, 0.001)), STORM_SECONDS]
            node = self.effect(f"Lightning {i}", _shaded(bolt, LIGHTNING), components=[SHADOWLESS])
            node.animate("Storm", times, scale=[0.01, *(0.01, 1, 1, 0.01) * 2, 0.01])
            self.lists["effects"].append(node.name)
        return self


def _maker(add_rig):
    """A decorator like `form`, for forms to which `add_rig(weapon, grade)` gives a rig, returning its component."""

    def rigged(weapon, definition):
        grade = definition["grade"]
        _shorten(weapon, 2.8 + 0.025 * grade)
        weapon.root.components.append({**add_rig(weapon, grade), "grade": grade, "displayName": definition["name"]})
        return weapon

    def decorator(form_id, **view):
        def register(build):
            form(form_id, **view)(lambda: rigged(build(), definition_of(form_id)))
            return build

        return register

    return decorator


def _shorten(weapon, length):
    """Shrinks a form whose body is longer than this, so that it can be drawn freely and still fit the rack."""
    low, high = join(node.mesh.moved(*node.at) for node in weapon.body.children if node.mesh).bounds()
    factor = min(1.0, float(length / (high[1] - low[1])))
    for node in weapon.root.walk():
        node.at = node.at * factor
        node.mesh = node.mesh and node.mesh.scaled(factor)
    weapon.top = round(weapon.top * factor, 3)
    weapon.contact = tuple(np.multiply(weapon.contact, factor))


def _shaded(mesh, shader):
    return mesh.changed(materials=[replace(material, shader=shader) for material in mesh.materials])


def _parts(weapon):
    return [node for node in weapon.root.walk() if node.mesh]


@_maker
def world_tree(weapon, grade):
    for node in _parts(weapon):
        node.mesh = _shaded(node.mesh, LIVING_SURFACE)
    return {"type": "WorldTreeRig", "height": weapon.top, "surfaces": [node.name for node in _parts(weapon)],
            **{kind: weapon.lists[kind] for kind in ("crowns", "petals", "orbits")},
            "pollen": ambient_particles(weapon, grade), "leafBurst": burst_particles(weapon, grade),
            "lifeStreams": glowing_lines(weapon, "Stream", int(grade >= FIRST_LINE_GRADE))}


@_maker
def runeblade(weapon, grade):
    glowing = [node.name for node in _parts(weapon) if node.mesh.materials[0].glow]
    rings = hoop(0.7, 0.016, SURGE, 32) + hoop(0.52, 0.008, SURGE, 32)
    rings += rosette(leaf((0, 0.55), (0, 0.68), 0.03, SURGE), 12)
    surge = weapon.effect("Surge", rings, at=(0, weapon.contact[1], 0), components=[SHADOWLESS])
    times = np.linspace(0, 4, 17)
    weapon.visual.animate("Idle", times, at=[(0, 0.012 * np.sin(time * np.pi / 2), 0) for time in times])
    weapon.visual.animate("Awaken", [0, 0.12, 0.3, 0.6], scale=[1, 1.05, 0.99, 1])
    return {"type": "RunebladeRig", "rotors": weapon.lists["rotors"], "rotorSpeeds": weapon.rotor_speeds,
            "satellites": weapon.lists["satellites"], "emissiveRenderers": glowing, "abyssRenderer": "Heart",
            "energyColor": weapon.energy, "energyStrength": 0.8, "surgeRoot": surge.name,
            "ambientParticles": ambient_particles(weapon, grade), "awakeningParticles": burst_particles(weapon, grade),
            "energyArcs": glowing_lines(weapon, "Arc", int(grade >= FIRST_LINE_GRADE))}


@_maker
def funerary(weapon, _grade):
    weapon.visual.components.append({"type": "Animator"})
    # The storm asleep in the sabre is light of its own too, so that the whole of it flares when the sword awakens and
    # not only the bolt that happens to be out. With the effects off it goes out with the bolts.
    for node in weapon.body.walk():
        if node.mesh and node.mesh.materials[0].glow:
            node.mesh = _shaded(node.mesh, LIGHTNING)
            weapon.lists["effects"].append(node.name)
    return {"type": "FuneraryRig", "visual": "Visual", "clip": "Storm", "effects": weapon.lists["effects"]}
