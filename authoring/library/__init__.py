"""What the asset scripts share. Models import `library.modelling`; textures and sounds `library.registry`."""
