"""The raw stuff of sounds: envelopes, noise, ringing modes, filters and mixing.

A sound is a numpy array of one channel at RATE. Times are in seconds and frequencies in hertz. Whatever makes a sound
returns it with a peak of 1, so that the gains in a mix say how the layers stand to one another.
"""

import numpy as np

RATE = 48000
SIXTY_DECIBELS = np.log(1000)

_generator = np.random.default_rng(0)


def seed(value):
    """Restarts the draws, so that a clip comes out the same whatever was made before it."""
    global _generator
    _generator = np.random.default_rng(value)


def draw(low, high, count=None):
    """Uniform random numbers."""
    return _generator.uniform(low, high, count)


def frames(seconds):
    """The number of samples in a span of time."""
    return int(round(seconds * RATE))


def clock(seconds):
    """The time of every sample."""
    return np.arange(frames(seconds)) / RATE


def peaked(sound):
    """The sound scaled to a peak of 1."""
    return sound / max(np.abs(sound).max(), 1e-12)


def contour(seconds, *values):
    """A curve through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, attack=0.0005):
    """An envelope that rises at once and falls by 60 dB in its length."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * np.exp(-SIXTY_DECIBELS * time / seconds)


def swell(seconds, crest=0.5, sharpness=2):
    """An envelope that rises from nothing to its crest, given as a share of its length, and falls back."""
    progress = np.interp(clock(seconds), [0, crest * seconds, seconds], [0, 0.5, 1])
    return np.abs(np.sin(np.pi * progress)) ** sharpness


def filtered(sound, response):
    """Weighs each frequency by `response(frequencies)`. The sound is taken as a loop, and a loop stays seamless."""
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * response(frequencies), len(sound))


def band(low, high):
    """The response of a band-pass with slopes of 12 dB to the octave."""
    return lambda frequency: 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 4))


def noise(seconds, low, high):
    """Noise with equal energy in each octave of a band."""
    white = _generator.standard_normal(frames(seconds))
    return peaked(filtered(white, lambda frequency: band(low, high)(frequency) / np.sqrt(frequency)))


def wander(seconds, speed):
    """A slow random curve within -1 and 1 that turns about `speed` times a second. It loops."""
    white = _generator.standard_normal(frames(seconds))
    curve = filtered(white, lambda frequency: np.exp(-((frequency / speed) ** 2)))
    return peaked(curve - curve.mean())


def moving_noise(centres, octaves=0.6):
    """Noise in a band whose centre follows a contour: air that rushes past."""
    seconds = len(centres) / RATE
    steps = np.arange(np.log2(centres.min()) - 2 * octaves, np.log2(centres.max()) + 2 * octaves, 1 / 3)
    weights = [np.exp(-(((np.log2(centres) - step) / octaves) ** 2)) for step in steps]
    return peaked(sum(weight * noise(seconds, 2**step, 2**step) for step, weight in zip(steps, weights)))


def phase(frequencies):
    """The angle of an oscillator that follows a contour of frequencies."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def modes(frequencies, gains, rings, beat=0.0):
    """A struck body: each mode rings for its own time. Slightly uneven bodies `beat` by about that many hertz."""
    time = clock(max(rings))
    sound = np.zeros(len(time))
    for frequency, gain, ring in zip(frequencies, gains, rings):
        if frequency < RATE * 0.4:
            angle = 2 * np.pi * frequency * time + draw(0, 2 * np.pi)
            wave = np.sin(angle) + 0.35 * np.sin(angle + 2 * np.pi * beat * draw(0.5, 1.5) * time)
            sound += gain * wave * np.exp(-SIXTY_DECIBELS * time / ring)
    return peaked(sound * np.minimum(time / 0.0003, 1))


def pulses(rates, jitter=0.1):
    """Single-sample kicks of uneven strength that come at a contour of rates: something that sticks and slips."""
    kicks = np.zeros(len(rates))
    position = 0.0
    while position < len(rates):
        kicks[int(position)] = draw(0.5, 1)
        position += RATE / rates[int(position)] * (1 + draw(-jitter, jitter))
    return kicks


def through(drive, body):
    """How a body, given as the sound of one tap on it, answers a drive."""
    length = len(drive) + len(body)
    padded = 1 << length.bit_length()
    return peaked(np.fft.irfft(np.fft.rfft(drive, padded) * np.fft.rfft(body, padded))[:length])


def mix(*layers):
    """Sums layers of (start, gain, sound)."""
    total = np.zeros(max(frames(start) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        total[frames(start):frames(start) + len(sound)] += gain * sound
    return peaked(total)


def scatter(count, seconds, make, bunching=1.0, fade=0.0):
    """Many small sounds from `make()`. Bunching above 1 crowds them to the start, and `fade` quietens the late ones."""
    shares = draw(0, 1, count) ** bunching
    return mix(*[(share * seconds, draw(0.3, 1) ** 2 * (1 - fade * share), make()) for share in shares])


def fitted(sound, seconds):
    """The sound cut or padded to a length."""
    return np.pad(sound, (0, max(0, frames(seconds) - len(sound))))[:frames(seconds)]


def wrapped(sound, seconds):
    """The sound wound onto a loop: whatever overhangs its end is heard at its beginning."""
    turns = -(-len(sound) // frames(seconds))
    return fitted(sound, turns * seconds).reshape(turns, -1).sum(axis=0)


def driven(sound, amount):
    """The sound saturated. This gives a low thump overtones that small loudspeakers can play."""
    return peaked(np.tanh(amount * peaked(sound)))


def in_room(sound, seconds=0.45, wet=0.2):
    """The sound with the echo of stone walls, in which high frequencies die first."""
    echo = mix((0.011, 1, noise(seconds, 150, 1800) * decay(seconds, 0.008)),
               (0.007, 0.8, noise(seconds / 2, 1800, 7000) * decay(seconds / 2, 0.004)))
    tail = through(sound, echo)
    return mix((0, 1, sound), (0, wet * np.sqrt(np.sum(sound**2) / np.sum(tail**2)), tail))
