"""Portraits of models, drawn by the game's own renderer through scripts/shots."""

import subprocess
from pathlib import Path

from .registry import asset

SHOTS = Path(__file__).resolve().parents[2] / "scripts" / "shots"


def portrait(path, model_path, **view):
    """Registers a picture of a model on a clear background. Both are resource paths without their extensions.

    `view` may hold `yaw`, `pitch` and `roll` in degrees, and `width` and `height` in pixels.
    """

    @asset(path + ".png")
    def write(file):
        options = [f"--{name}={value}" for name, value in view.items()]
        command = [SHOTS, file.parent, "--portrait", model_path, "--as", file.stem, *options]
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode:
            raise RuntimeError(f"No portrait of {model_path}:\n{result.stderr}")
