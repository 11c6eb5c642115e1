"""Finds the registered assets and remakes those that are asked for. Run it through scripts/art.

Textures and sounds need only numpy and are made in this process. For models the script starts itself again inside
Blender.
"""

import argparse
import fnmatch
import importlib
import os
import subprocess
import sys
from pathlib import Path

AUTHORING = Path(__file__).resolve().parent
ASSETS = AUTHORING.parent / "assets"
NUMPY_FOLDERS = ("sounds", "textures")
NOTHING_MATCHED = 3

sys.path.insert(0, str(AUTHORING))
from library.registry import RECIPES  # noqa: E402


def import_scripts(in_blender):
    """Imports every script that this interpreter serves, which registers its assets."""
    for file in sorted(AUTHORING.glob("*/**/*.py")):
        parts = file.relative_to(AUTHORING).with_suffix("").parts
        if parts[0] != "library" and (parts[0] not in NUMPY_FOLDERS) == in_blender:
            importlib.import_module(".".join(parts))


def matches(path, pattern):
    """Whether the pattern names the resource, with or without its extension and its leading folders."""
    names = (path.lower(), path.partition(".")[0].lower())
    return any(fnmatch.fnmatchcase(name, lead + pattern.lower()) for name in names for lead in ("", "*/"))


def make_matching(options):
    """Makes or lists the assets asked for, and returns how many there were."""
    paths = [path for path in sorted(RECIPES) if any(matches(path, name) for name in options.names or ["*"])]
    # Models come first, because portraits are taken of them.
    for path in sorted(paths, key=lambda path: not path.endswith(".glb")):
        note = None
        if not options.list:
            (ASSETS / path).parent.mkdir(parents=True, exist_ok=True)
            note = RECIPES[path](ASSETS / path)
        print(f"{path}  {note}" if isinstance(note, str) else path, flush=True)
    return len(paths)


def run_blender(arguments):
    """Runs this script inside Blender and returns its exit status."""
    command = ["blender", "--background", "--factory-startup", "-noaudio", "--python-exit-code", "1"]
    if os.environ.get("JOBS"):
        command += ["--threads", os.environ["JOBS"]]
    environment = dict(os.environ, PATH="/usr/bin:" + os.environ["PATH"])
    return subprocess.run([*command, "--python", __file__, "--", *arguments], env=environment).returncode


def main():
    in_blender = "bpy" in sys.modules
    arguments = sys.argv[sys.argv.index("--") + 1:] if in_blender else sys.argv[1:]
    parser = argparse.ArgumentParser(prog="scripts/art")
    parser.add_argument("--list", action="store_true", help="print the assets instead of making them")
    parser.add_argument("names", nargs="*", help="resource paths, their last parts, or globs of either")
    options = parser.parse_args(arguments)

    import_scripts(in_blender)
    made = make_matching(options)
    if in_blender:
        sys.exit(0 if made else NOTHING_MATCHED)
    status = run_blender(arguments)
    if status == NOTHING_MATCHED:
        sys.exit(0 if made else "No asset matches " + " ".join(options.names))
    sys.exit(status)


if __name__ == "__main__":
    main()
