"""Gives a weapon form its `EvolutionRig`, with the effects, shader and presentation of its family."""

import json
from collections import defaultdict
from dataclasses import replace
from pathlib import Path

from .forms import Weapon, form
from .mesh import join
from .node import SHADOWLESS

CATALOGUE = Path(__file__).resolve().parents[2] / "assets" / "roded" / "WeaponForms.json"
SPARK = ["Engine/Particles/Spark"]
CITADEL, SEAFOOD = 1, 8
SHADERS = {CITADEL: "Quorvane/CitadelSurface", SEAFOOD: "Quorvane/SeafoodSurface"}
RIG_LISTS = ("rotors", "pistons", "blades", "chains", "pressJaws")
FIRST_AURA_GRADE = 16
FADING = {"alpha": [[0, 0], [0.2, 1], [0.6, 0.8], [1, 0]]}


class Evolved(Weapon):
    """A form with a rig. Its effects are of the colour `energy`, and its aura runs `width` to each side."""

    def __init__(self, mesh, energy, contact=(0, 1.1), width=0.3):
        super().__init__(mesh, contact)
        self.energy, self.width = energy, width
        self.top = round(float(mesh.bounds()[1][1]), 3)
        self.lists = defaultdict(list)
        self.rotor_speeds = []
        self.chain_run = None

    def moving(self, kind, mesh, at, turn=(0, 0, 0), solid=True):
        """Adds a part, modelled about its pivot, to the list `kind` of the rig or of its presentation."""
        name = f"{kind[0].upper()}{kind[1:-1]} {len(self.lists[kind])}"
        part = self.body.add(name, at=at, turn=turn) if solid else self.effect(name, at=at, turn=turn)
        part.add_by_material(mesh, prefix=name + " ")
        self.lists[kind].append(name)
        return self

    def rocking(self, mesh, root, lean, mirrored=False):
        """Adds a part, modelled where it stands at rest, that a blow rocks back and turns `lean` degrees about its
        root toward standing straight up; the rig takes it on through 0.8 of the turn. With `mirrored` its mirror image
        on the other side does the same."""
        upright = mesh.moved(-root[0], -root[1]).turned(z=lean)
        self.moving("blades", upright, (root[0], root[1], 0), (0, 0, -lean))
        return self.rocking(mesh.scaled(-1, 1, 1), (-root[0], root[1]), -lean) if mirrored else self

    def chain(self, link, x, bottom, top, count):
        """Adds `count` links spaced evenly at `x` between heights `bottom` and `top`, modelled about their middles.
        Links on the right of the blade run up and those on its left run down; all the chains of a form share one
        run, so the run is widened to hold every chain."""
        low, high = self.chain_run or (bottom, top)
        self.chain_run = (min(low, bottom), max(high, top))
        for i in range(count):
            self.moving("chains", link, (x, bottom + (top - bottom) * (i + 0.5) / count, 0))
        return self

    def jaws(self, mesh, at):
        """Adds a part on the right, modelled about its middle, and its mirror image on the left, which close toward
        the blade on a blow."""
        self.moving("pressJaws", mesh, (at[0], at[1], 0))
        return self.moving("pressJaws", mesh.scaled(-1, 1, 1), (-at[0], at[1], 0))

    def rotor(self, mesh, at, speed, turn=(0, 0, 0)):
        """Adds a part that spins about its z at `speed` degrees a second."""
        self.rotor_speeds.append(speed)
        return self.moving("rotors", mesh, at, turn)

    def motes(self, mesh, places):
        """Hangs copies of a small mesh in the air at (x, y, roll), where the idle clip makes them rise and sink."""
        swarm = join(mesh.turned(z=roll).moved(x, y) for x, y, roll in places)
        heights = [0, 0.035, 0.05, 0.035, 0, -0.035, -0.05, -0.035, 0]
        self.effect("Motes", swarm, components=[SHADOWLESS]).animate(
            "Idle", [0.4 * i for i in range(len(heights))], at=[(0, y, 0) for y in heights])
        self.root.components.append({"type": "Animator", "autoPlay": "Idle"})
        return self


def evolved(form_id, **view):
    """Registers `build() -> Evolved` as the maker of a form, as `form` does, and rigs it for its grade and family."""

    def register(build):
        form(form_id, **view)(lambda: _rigged(build(), definition_of(form_id)))
        return build

    return register


def definition_of(form_id):
    return next(entry for entry in json.loads(CATALOGUE.read_text())["forms"] if entry["id"] == form_id)


def _rigged(weapon, definition):
    grade, family = definition["grade"], definition["family"]
    parts = [node for node in weapon.root.walk() if node.mesh]
    for node in parts:
        node.mesh = node.mesh.changed(materials=[replace(m, shader=SHADERS.get(family)) for m in node.mesh.materials])
    has_aura = grade >= FIRST_AURA_GRADE and family not in SHADERS
    weapon.root.components.append({
        "type": "EvolutionRig", "id": definition["id"], "grade": grade, "family": family,
        "displayName": definition["name"], "energyColor": weapon.energy,
        **{kind: weapon.lists[kind] for kind in RIG_LISTS}, "rotorSpeeds": weapon.rotor_speeds,
        "emissive": [node.name for node in parts if node.mesh.materials[0].glow],
        "ambient": ambient_particles(weapon, grade), "burst": burst_particles(weapon, grade),
        "auraLines": glowing_lines(weapon, "Aura", 2 if has_aura else 0),
        **_chain_run(weapon), "bladeTop": weapon.top, "bladeWidth": weapon.width})
    presented = {"rig": f"Form {definition['id']:02}", "surfaces": [node.name for node in parts]}
    if family == CITADEL:
        weapon.root.components.append({"type": "CitadelPresentation", **presented,
                                       "pendants": weapon.lists["pendants"], "rocks": weapon.lists["rocks"]})
    if family == SEAFOOD:
        weapon.root.components.append({"type": "SeafoodPresentation", **presented, **_abyss(weapon, grade)})
    return weapon


def _chain_run(weapon):
    bottom, top = weapon.chain_run or (0.65, 2.0)
    return {"chainBottom": bottom, "chainTop": top}


def _abyss(weapon, grade):
    fields = {"tassels": weapon.lists["tassels"], "fragments": weapon.lists["fragments"],
              "currents": glowing_lines(weapon, "Current", grade // 8)}
    # A light costs every pixel that it reaches, so only the last form has one.
    if grade == 20:
        light = {"type": "Light", "color": weapon.energy, "range": 0.6}
        fields["abyssLight"] = weapon.effect("Abyss light", at=(0, 1.6, -1.3), components=[light]).name
    return fields


def _particles(weapon, name, **settings):
    system = {"type": "ParticleSystem", "materials": SPARK,
              "settings": {"color": weapon.energy, "colorOverLife": FADING, **settings}}
    return weapon.effect(name, at=(0, weapon.top * 0.55, 0), components=[system]).name


def ambient_particles(weapon, grade):
    emitter = {"box": [weapon.width * 2.6, weapon.top * 0.8, 0.3], "direction": [0, 1, 0], "spread": 30}
    return _particles(weapon, "Ambient", capacity=24, rate=1 + grade / 2, emitter=emitter, lifetime=[0.9, 1.6],
                      speed=[0.05, 0.2], size=[0.025, 0.055], drift=[0, 0.05, 0])


def burst_particles(weapon, grade):
    emitter = {"box": [weapon.width, weapon.top * 0.7, 0.1], "spread": 180}
    return _particles(weapon, "Burst", capacity=64, autoPlay=False, loop=False, duration=0.1, burst=16 + 2 * grade,
                      emitter=emitter, lifetime=[0.4, 0.9], speed=[0.8, 2.6], size=[0.04, 0.09], drag=3)


def glowing_lines(weapon, name, count):
    line = {"type": "LineRenderer", "materials": SPARK, "points": [[0, 0, 0]] * 25,
            "colorAlong": {"colors": [[0, weapon.energy]], "alpha": [[0, 0], [0.25, 0.45], [0.7, 0.35], [1, 0]]}}
    return [weapon.effect(f"{name} {i}", components=[line]).name for i in range(count)]
