"""The stuffs that the interface is made of, painted as in a picture book: flat colour, crisp bevels, ink round all."""

from typing import NamedTuple

import numpy as np

from library.canvas import facing, inside, lowered, mix, outline, ramp, rgb, union, without

INK = rgb("#1c130d")


class Tones(NamedTuple):
    """One stuff in shadow, in plain light and where the lamp catches it."""

    dark: np.ndarray
    plain: np.ndarray
    light: np.ndarray


def tones(*codes):
    return Tones(*map(rgb, codes))


OAK = tones("#4a2713", "#8f552a", "#dda35c")
WALNUT = tones("#2f1710", "#63321e", "#b06c3a")
BRASS = tones("#7c4a17", "#d9a03f", "#fff0b0")
GOLD = tones("#b0620f", "#f6bd35", "#fff6c4")
IRON = tones("#22262a", "#515a5e", "#b3bcb6")
SLATE = tones("#0b0d0c", "#1b1f1c", "#3d4238")
PAPER = tones("#a9763f", "#ecd7a6", "#fbf0cf")
RED = tones("#54160f", "#a83524", "#ee8a5c")
GREEN = tones("#1b3a1c", "#3f7534", "#a5d06c")
ASH = tones("#2a2724", "#5d564d", "#aaa08c")
OCHRE = tones("#5a3a0f", "#a97722", "#f3cf72")
CREAM = tones("#b59a68", "#f7ecce", "#ffffff")


def shaded(stuff, brightness):
    """The stuff's colour at a brightness from -1 (dark) to 1 (light)."""
    darkened = mix(stuff.plain, stuff.dark, np.clip(-brightness, 0, 1))
    return mix(darkened, stuff.light, np.clip(brightness, 0, 1))


def solid(canvas, shape, stuff, bevel=5, ink=3, surface=0.0, shadow=0):
    """Paints a raised piece. `surface` is the brightness of its face, and `shadow` how far its shadow falls."""
    if shadow:
        canvas.glaze(0.5 * inside(lowered(shape, shadow) - ink, shadow / 2), INK)
    if ink:
        canvas.paint(inside(shape - ink), INK)
    rim = inside(-shape - bevel, 1)
    canvas.paint(inside(shape), shaded(stuff, surface * (1 - 0.5 * rim) + 0.8 * rim * facing(shape) + 0.06 * rim))


def engrave(canvas, shape, stuff, strength=1.0, lip=2):
    """Cuts a shape into what is there: dark within, with light on its lower lip."""
    canvas.glaze(0.55 * strength * inside(without(lowered(shape, lip), shape)), stuff.light)
    canvas.glaze(0.9 * strength * inside(shape), stuff.dark)


def grain(canvas, upright=False, spacing=17, knots=()):
    """The brightness of sawn wood: broad bands, and fine broken lines that part round the knots."""
    def noise(along, across, octaves=1):
        return canvas.noise(*((across, along) if upright else (along, across)), octaves)

    across = (canvas.x if upright else canvas.y) + 9 * noise(190, 46, 2)
    eyes = 0
    for x, y, radius in knots:
        reach = np.hypot((canvas.x - x) / 2.1, canvas.y - y) / radius
        across = across - 2.4 * radius * np.tanh((canvas.y - y) / radius) * np.exp(-reach ** 2 / 5)
        eyes = eyes + 0.5 * ramp(reach, 0.55, 0.4) + 0.4 * ramp(np.abs(reach - 0.95), 0.16, 0.05)
    ring = across / spacing
    line_width = np.maximum(0, 0.7 + 1.5 * noise(85, 13))
    lines = inside(np.abs(ring - np.round(ring)) * spacing - line_width) * ramp(line_width, 0, 0.6)
    bands = canvas.random.uniform(-1, 1, 256)[np.floor(ring).astype(int) % 256]
    return 0.09 * bands + 0.07 * noise(70, 3) + 0.08 * noise(160, 60) - 0.42 * lines - eyes


def hammered(canvas, size=14):
    """The brightness of beaten metal."""
    return 0.13 * np.round(2 * canvas.noise(size)) / 2 + 0.05 * canvas.noise(size / 3)


def hewn(canvas, shape, amount=1.4):
    """The shape with the slight waver of a hand-cut edge."""
    return shape + amount * canvas.noise(60, octaves=2)


def nicked(canvas, shape, nicks):
    """The shape with wedges knocked out of it. Each nick is (x, y, tip x, tip y, width)."""
    return without(shape, union(*(canvas.stroke(nick[:2], nick[2:4], nick[4], 0) for nick in nicks)))


def stud(canvas, x, y, radius, stuff=BRASS):
    """A domed nail head."""
    dome = -0.75 * ((canvas.x - x) * 0.5 + (canvas.y - y) * 0.85) / radius
    solid(canvas, canvas.disc(x, y, radius), stuff, bevel=0, ink=max(1.6, radius / 4), surface=dome, shadow=2)
    canvas.glaze(inside(canvas.disc(x - 0.3 * radius, y - 0.38 * radius, 0.24 * radius)), stuff.light)


def inlay(canvas, shape, width=4, stuff=BRASS):
    """A metal wire let into the surface along the edge of a shape."""
    solid(canvas, outline(shape, width), stuff, bevel=width / 3, ink=1.6, surface=0.2 * canvas.noise(70))


def diamond(canvas, x, y, half_width, half_height):
    return canvas.polygon([(x - half_width, y), (x, y - half_height), (x + half_width, y), (x, y + half_height)])
