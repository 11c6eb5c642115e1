"""The table of everything that scripts/art can make. It needs neither Blender nor numpy."""

RECIPES = {}


def asset(path):
    """Registers `write(file)` as the maker of a file below assets/, such as "Zerur/Audio/Bell.ogg".

    `file` is a pathlib.Path whose folder exists. A string that `write` returns is printed beside the path.
    """

    def register(write):
        if path in RECIPES:
            raise ValueError(f"Two scripts make {path}")
        RECIPES[path] = write
        return write

    return register
