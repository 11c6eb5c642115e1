"""Things that make sounds: steel, bells, wood, stone, air, fire and a very large throat."""

import numpy as np

from .waves import (RATE, band, clock, contour, decay, draw, driven, filtered, mix, modes, moving_noise, noise, peaked,
                     phase, pulses, scatter, swell, through, wander)

# Ratio to the struck note, gain, and share of the ring: hum, prime, minor third, fifth, nominal and those above.
BELL_PARTIALS = [(0.5, 0.35, 1), (1, 0.7, 0.75), (1.19, 0.6, 0.6), (1.5, 0.2, 0.4), (2, 1, 0.55), (2.51, 0.35, 0.3),
                 (2.67, 0.3, 0.28), (3.01, 0.6, 0.33), (4.17, 0.45, 0.22), (5.43, 0.3, 0.15), (6.8, 0.2, 0.1),
                 (8.2, 0.14, 0.07), (9.7, 0.1, 0.05)]
BAR_PARTIALS = [(1, 1, 1), (2.756, 0.4, 0.45), (5.404, 0.18, 0.2), (8.933, 0.08, 0.1)]
GLASS_PARTIALS = [(1, 1, 1), (2.32, 0.3, 0.6), (4.25, 0.12, 0.35), (6.63, 0.05, 0.2)]
DISC_PARTIALS = [(1, 1, 1), (1.73, 0.6, 0.8), (2.33, 0.8, 0.7), (3.91, 0.4, 0.45), (4.11, 0.3, 0.4)]

# Centre, width and gain of the resonances of an open maw.
MAW_FORMANTS = [(130, 70, 0.8), (330, 110, 1), (720, 170, 0.6), (1350, 280, 0.26), (2400, 500, 0.09)]


def note(semitones):
    """The frequency of a note, counted from the C above middle C."""
    return 523.25 * 2 ** (semitones / 12)


def burst(seconds, low, high, attack=0.0005):
    """A puff of noise that dies away."""
    return peaked(noise(seconds, low, high) * decay(seconds, attack))


def struck(partials, pitch, ring, beat=2.0, click=0.25):
    """A tuned body, with the click of what struck it."""
    ratios, gains, shares = np.array(partials).T
    return mix((0, 1, modes(pitch * ratios, gains, ring * shares, beat)), (0, click, burst(0.012, 2000, 10000)))


def bell(pitch, ring):
    """A cast bronze bell."""
    return struck(BELL_PARTIALS, pitch, ring, beat=2.5, click=0.35)


def chime(pitch, ring=0.9):
    """A small hanging bar."""
    return struck(BAR_PARTIALS, pitch, ring, click=0.12)


def glass(pitch, ring=0.9):
    """A crystal goblet."""
    return struck(GLASS_PARTIALS, pitch, ring, beat=5, click=0.05)


def coin():
    """One coin of a handful."""
    return struck(DISC_PARTIALS, draw(2900, 4300), draw(0.12, 0.3), beat=14, click=0.5)


def steel(lowest, ring, brightest=3200):
    """A long steel bar, which bends flatwise and edgewise and twists. Modes near `brightest` carry furthest."""
    bending = ((2 * np.arange(1, 22) + 1) / 3) ** 2
    ratios = np.concatenate([bending, 7.3 * bending[:7], 9.1 * np.arange(1, 9)])
    frequencies = lowest * ratios * draw(0.985, 1.015, len(ratios))
    gains = np.exp(-np.log2(frequencies / brightest) ** 2 / 2.6) * draw(0.25, 1, len(ratios))
    rings = ring * draw(0.6, 1, len(ratios)) / (1 + (frequencies / (2.2 * brightest)) ** 2)
    return modes(frequencies, gains, rings, beat=5)


def clang(lowest, ring, brightest=3200):
    """Steel struck hard."""
    return mix((0, 1, steel(lowest, ring, brightest)), (0, 0.5, burst(0.02, brightest / 3, brightest * 3)))


def anvil(pitch=1180, ring=0.5):
    """A hammer on the face of an anvil."""
    partials = [(1, 1, 1), (1.47, 0.5, 0.7), (2.09, 0.8, 0.6), (2.92, 0.55, 0.5), (4.31, 0.4, 0.3), (5.9, 0.25, 0.2)]
    return mix((0, 1, struck(partials, pitch, ring, beat=7, click=0.7)), (0, 0.4, thump(170, 0.1)))


def knock(pitch, ring=0.09):
    """A knuckle on wood: a few broad modes that are gone at once."""
    ratios = np.array([1, 1.58, 2.31, 3.2, 4.4, 6.1, 8.3]) * draw(0.94, 1.06, 7)
    body = modes(pitch * ratios, ratios**-0.7, ring * ratios**-0.5)
    return mix((0, 1, body), (0, 0.5, burst(ring / 3, pitch, pitch * 9)))


def latch(pitch):
    """A small iron part that snaps home."""
    return mix((0, 1, clang(pitch / 9, 0.07, pitch)), (0, 0.4, knock(pitch / 4, 0.04)))


def thump(pitch, seconds):
    """A heavy, dull blow, whose pitch sags as it spreads."""
    sag = pitch * (1 + 0.8 * np.exp(-clock(seconds) * 12 / seconds))
    return mix((0, 1, np.sin(phase(sag)) * decay(seconds, 0.002)), (0, 0.6, burst(seconds * 0.7, pitch, pitch * 5)))


def pebble(pitch=2200):
    """A chip of stone that lands on stone."""
    centre = pitch * draw(0.5, 1.8)
    return mix((0, 1, burst(draw(0.015, 0.05), centre / 1.5, centre * 2)), (0, 0.4, knock(centre / 2, 0.025)))


def rubble(count, seconds, pitch):
    """Stones that fall, many at first and then stragglers."""
    return scatter(count, seconds, lambda: pebble(pitch), bunching=1.9, fade=0.88)


def masonry(seconds):
    """Something enormous that hits a stone wall."""
    return driven(mix((0, 1, thump(46, seconds)), (0.004, 0.7, thump(88, seconds / 2)),
                      (0, 0.9, burst(seconds / 3, 150, 2600)), (0.01, 0.6, burst(seconds * 1.4, 35, 220, 0.03))), 2.2)


def whoosh(seconds, *centres, crest=0.5):
    """Air pushed aside, through a contour of frequencies."""
    return peaked(moving_noise(contour(seconds, *centres)) * swell(seconds, crest))


def rub(seconds, low, high, grain=60, crest=0.4):
    """Two rough things that slide: cloth, paper, chalk. `grain` is how often they catch in a second."""
    return peaked(noise(seconds, low, high) * np.exp(1.6 * wander(seconds, grain)) * swell(seconds, crest, 1.3))


def scrape(seconds, body, crest=0.6):
    """An edge drawn along something, which sets `body` ringing."""
    drive = rub(seconds, 1200, 11000, grain=140, crest=crest)
    return mix((0, 1, through(drive, body)), (0, 0.4, drive))


def creak(seconds, body, *rates):
    """A body under a strain that slips at a contour of rates."""
    slips = pulses(contour(seconds, *rates) * (1 + 0.12 * wander(seconds, 14)), jitter=0.04)
    return through(slips * swell(seconds, 0.4, 0.8), body)


def ratchet(seconds, pitch, *rates):
    """A pawl that runs over teeth at a contour of rates."""
    teeth = pulses(contour(seconds, *rates), jitter=0.05)
    return mix(*[(at / RATE, teeth[at], latch(pitch * draw(0.96, 1.04))) for at in np.flatnonzero(teeth)])


def sparkle(count, seconds, lowest=24):
    """A shower of tiny chimes on a pentatonic scale."""
    scale = (0, 2, 4, 7, 9, 12, 14)
    return scatter(count, seconds, lambda: glass(note(lowest + scale[int(draw(0, 7))]), 0.35), 1.3, fade=0.75)


def arpeggio(instrument, semitones, spacing, ring):
    """Notes one after another, the last of them the strongest."""
    gains = np.linspace(0.7, 1, len(semitones))
    return mix(*[(i * spacing, gains[i], instrument(note(step), ring)) for i, step in enumerate(semitones)])


def crackle(count, seconds, pitch=3000):
    """Embers that snap."""
    return scatter(count, seconds, lambda: burst(draw(0.004, 0.03), pitch * draw(0.25, 1), pitch * 3, 0.0001))


def flames(seconds, top=700):
    """The flutter of burning gas. It loops."""
    roar = noise(seconds, 55, top / 3) * np.exp(0.7 * wander(seconds, 3))
    licks = noise(seconds, top / 3, top) * np.exp(1.1 * wander(seconds, 11))
    hiss = noise(seconds, top * 3, top * 9) * np.exp(0.9 * wander(seconds, 25))
    return peaked(roar + 0.45 * licks + 0.05 * hiss)


def growl(seconds, *pitches):
    """A huge throat: uneven pulses, a rattle at half their rate and breath, all shaped by the maw."""
    angle = phase(contour(seconds, *pitches) * (1 + 0.07 * wander(seconds, 5) + 0.06 * wander(seconds, 45)))
    folds = np.exp(-16 * (angle / (2 * np.pi) % 1))
    rattle = 1 + 0.55 * np.sin(angle / 2) + 0.3 * wander(seconds, 22)
    source = np.gradient(folds) * rattle + 0.22 * noise(seconds, 250, 4000) * (0.1 + folds) * rattle
    opening = 0.5 + 0.5 * wander(seconds, 1.3)
    voiced = _maw(source, 0.85) * (1 - opening) + _maw(source, 1.25) * opening
    return driven(filtered(voiced, band(45, 4000)), 1.8)


def _maw(source, width):
    """The source as it leaves a maw whose resonances are all raised by `width`."""
    def response(frequency):
        return sum(gain / (1 + 1j * (frequency / width - centre) / spread) for centre, spread, gain in MAW_FORMANTS)

    return filtered(source, response)
