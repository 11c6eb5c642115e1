"""Registers sounds, and masters them: clean ends, one loudness, room below full scale, Ogg Vorbis."""

import subprocess
import zlib

import numpy as np

from .registry import asset
from .waves import RATE, band, clock, filtered, fitted, frames, seed

# In decibels below full scale, over the loudest stretch. It is that of the hammer blows which the game synthesises.
LOUDNESS = -17
LOUDNESS_SECONDS = 0.2

# Encoding moves the peaks a little, so they stay well short of 1.
CEILING = 0.8
KNEE = 0.5

# Encoding smears a sharp attack backwards in time. This much silence keeps the smear off the first sample.
LEAD_IN = 0.005

# A short click could only be made as loud as a bell by crushing it.
MOST_DRIVE = 1.7


def sound(name, seconds, trim=0, loop=False):
    """Registers a function that returns samples as the maker of a clip below Zerur/Audio.

    The clip is cut or padded to `seconds`, and `trim` sets it that many decibels off the common loudness. A loop must
    already be seamless: its ends are not faded.
    """

    def register(make):
        @asset(f"Zerur/Audio/{name}.ogg")
        def write(file):
            seed(zlib.crc32(name.encode()))
            samples = fitted(make(), seconds)
            samples = _levelled(_from_zero(_without_rumble(samples)) if loop else _faded(samples), LOUDNESS + trim)
            _encode(samples, file)
            return f"{seconds:.2f} s, loudness {_loudness(samples):.1f} dB, peak {np.abs(samples).max():.2f}"

        return make

    return register


def _without_rumble(samples):
    """The samples without what lies below hearing, which would only use up the headroom."""
    return filtered(samples, band(28, RATE))


def _from_zero(loop):
    """The loop turned to begin where it crosses zero, so that even its first start makes no click."""
    return np.roll(loop, -np.argmin(np.abs(loop) + np.abs(np.roll(loop, 1))))


def _faded(samples):
    """The samples with a moment's fade in and a longer fade out."""
    seconds = len(samples) / RATE
    time = clock(seconds)
    # The filter takes what it is given for a loop, so the silence keeps the end from leaking into the beginning.
    cleaned = fitted(_without_rumble(np.pad(samples, (frames(LEAD_IN), frames(0.2)))), seconds)
    fade_in = np.clip(time / LEAD_IN, 0, 1) ** 4
    fade_out = np.clip((seconds - time) / min(0.2 * seconds, 0.15), 0, 1)
    return cleaned * fade_in * np.sin(fade_out * np.pi / 2) ** 2


def _loudness(samples):
    """The level of the loudest stretch as the ear weighs it: deep notes count for less and bright ones for more."""
    def hearing(frequency):
        return band(70, RATE)(frequency) * (1 + 0.58 / (1 + (1500 / frequency) ** 2))

    window = frames(LOUDNESS_SECONDS)
    energy = np.cumsum(filtered(np.pad(samples, window), hearing) ** 2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def _levelled(samples, loudness):
    """The samples at a loudness, with the peaks that this would send over the ceiling rounded off."""
    gain = min(10 ** ((loudness - _loudness(samples)) / 20), MOST_DRIVE / np.abs(samples).max())
    size = np.abs(samples) * gain
    rounded = KNEE + (CEILING - KNEE) * np.tanh((size - KNEE) / (CEILING - KNEE))
    return np.sign(samples) * np.where(size > KNEE, rounded, size)


def _encode(samples, file):
    """Writes the file. Its serial number is fixed, so that the same samples give the same bytes."""
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=6", "--serial=1"]
    subprocess.run([*command, f"--output={file}", "-"], input=(samples * 32767).astype("<i2").tobytes(), check=True)
