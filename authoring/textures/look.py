"""The workshop's colour grade, and the cube map that its metal reflects."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from library.canvas import write_png
from library.portraits import shots_tool
from library.registry import asset

LUT_SIDE = 24
LUMA = np.array((0.2126, 0.7152, 0.0722))
INK = np.array((0.075, 0.115, 0.125))
PAPER = np.array((1.0, 0.975, 0.9))


def printed(colours):
    """sRGB colours as a picture book prints them: between blue-green ink and cream paper, with light middle tones."""
    grey = (colours @ LUMA)[..., None]
    softened = (grey + (colours - grey) * 0.9) ** 0.84
    contrasted = softened + 0.3 * (softened * softened * (3 - 2 * softened) - softened)
    return INK + (PAPER - INK) * contrasted


@asset("Zerur/Look/PictureBook.volume.png")
def picture_book(file):
    """Red runs to the right, green upward within a slice, and blue upward from slice to slice."""
    steps = np.linspace(0, 1, LUT_SIDE)
    blue, green, red = np.meshgrid(steps, steps, steps, indexing="ij")
    graded = printed(np.stack([red, green, blue], axis=-1)).reshape(-1, LUT_SIDE, 3)
    write_png(file, np.pad(graded[::-1], ((0, 0), (0, 0), (0, 1)), constant_values=1))


@asset("Zerur/WorkshopReflection.cube.png")
def workshop_reflection(file):
    """The room as our own renderer draws it. Make it again whenever the room or its lights have changed much."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([shots_tool(), folder, "look-reflection"], check=True, capture_output=True)
        file.write_bytes((Path(folder) / "look-reflection.png").read_bytes())
