"""Portraits of models, drawn by the game's own renderer through its shots tool."""

import functools
import os
import subprocess
from pathlib import Path

from .registry import asset

ROOT = Path(__file__).resolve().parents[2]


@functools.cache
def shots_tool():
    """The shots tool, built once and with no more jobs than there are cores, as scripts/test runs its tests.

    CMAKE_BUILD_PARALLEL_LEVEL in the environment may lower that.
    """
    jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(os.cpu_count()))
    environment = dict(os.environ, CMAKE_BUILD_PARALLEL_LEVEL=jobs)
    subprocess.run([ROOT / "scripts" / "build", "release", "shots"], env=environment, check=True)
    return ROOT / "build" / "release" / "tools" / "shots"


def portrait(path, model_path, **view):
    """Registers a picture of a model on a clear background. Both are resource paths without their extensions.

    `view` may hold `yaw`, `pitch` and `roll` in degrees, and `width` and `height` in pixels.
    """

    @asset(path + ".png")
    def write(file):
        options = [f"--{name}={value}" for name, value in view.items()]
        command = [shots_tool(), file.parent, "--portrait", model_path, "--as", file.stem, *options]
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode:
            raise RuntimeError(f"No portrait of {model_path}:\n{result.stderr}")
