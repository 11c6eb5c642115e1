"""Everything a model script needs, in one import. See authoring/README.md."""

from .gltf import Document
from .mesh import Mesh, join
from .node import MESH_MEMORY, SHADOWLESS, Node, bounds_collider, box_collider
from .palette import Material, linear
from .parts import beam, blade, brick, chain, gem, grip, guard, plank, rivet, shade_of
from .portraits import portrait
from .registry import asset
from .shapes import box, cone, cylinder, extrude, inset, lathe, loft, spatial, sphere, sweep, torus, tube
from .space import arc, noise_field, ramp, spline, star, symmetric, unit, vector


def model(path):
    """Registers `build() -> Node` as the maker of the model at a resource path, such as "Zerur/Workshop/Anvil"."""

    def register(build):
        @asset(path + ".glb")
        def write(file):
            document = Document(build())
            document.save(file)
            return f"{document.triangle_count} triangles, {len(document.materials)} materials"

        return build

    return register
