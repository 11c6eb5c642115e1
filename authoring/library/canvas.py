"""Painting with numpy. Shapes are signed distances in pixels, negative inside; y runs down, as in the picture."""

import struct
import zlib

import numpy as np

LIGHT = (-0.45, -0.89)  # Towards the lamp: above, and a little to the left.


def rgb(code):
    """A colour from "#RRGGBB"."""
    return np.array([int(code[i:i + 2], 16) / 255 for i in (1, 3, 5)])


def ramp(value, low, high):
    """Eases from 0 at `low` to 1 at `high`, which may be the smaller."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def mix(first, second, share):
    """Blends two colours, or two pictures, by a share for each pixel."""
    return first + (second - first) * np.asarray(share)[..., None]


def inside(shape, softness=0.7):
    """How much of each pixel a shape covers."""
    return ramp(shape, softness, -softness)


def outline(shape, width):
    """A line along the edge of a shape."""
    return np.abs(shape) - width / 2


def union(*shapes):
    return np.minimum.reduce(shapes)


def without(shape, hole):
    return np.maximum(shape, -hole)


def write_png(file, pixels):
    """Writes rows of RGBA values from 0 to 1, top row first."""
    data = np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8)
    height, width, _ = data.shape
    from_left = np.diff(data, axis=1, prepend=np.uint8(0)).reshape(height, -1)
    rows = np.hstack([np.ones((height, 1), np.uint8), from_left])
    chunks = ((b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)),
              (b"IDAT", zlib.compress(rows.tobytes(), 9)), (b"IEND", b""))
    file.write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(
        struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
        for kind, body in chunks))


class Canvas:
    """A transparent picture, the shapes that can be drawn on it, and a generator of its own."""

    def __init__(self, width, height, seed=1):
        self.width, self.height = width, height
        self.y, self.x = np.mgrid[0:height, 0:width] + 0.5
        self.colour = np.zeros((height, width, 3))
        self.alpha = np.zeros((height, width))
        self.random = np.random.default_rng(seed)

    def noise(self, across, down=None, octaves=1):
        """Smooth noise from about -1 to 1, with features of the given size in pixels."""
        down = down or across
        grid = self.random.uniform(-1, 1, (int(self.height / down) + 2, int(self.width / across) + 2))
        column, row = (self.x / across).astype(int), (self.y / down).astype(int)
        s, t = ramp(self.x / across - column, 0, 1), ramp(self.y / down - row, 0, 1)
        upper = grid[row, column] * (1 - s) + grid[row, column + 1] * s
        lower = grid[row + 1, column] * (1 - s) + grid[row + 1, column + 1] * s
        finer = 0.5 * self.noise(across / 2.1, down / 2.1, octaves - 1) if octaves > 1 else 0
        return upper * (1 - t) + lower * t + finer

    def cells(self, size, stretch=1):
        """Splits the picture into uneven cells. Gives a value from -1 to 1 per cell, and the distance to its edge."""
        points = np.array([(x + row % 2 * size / 2, y) for row, y in enumerate(np.arange(0, self.height + size, size))
                           for x in np.arange(0, self.width / stretch + size, size)])
        points += self.random.uniform(-0.33, 0.33, points.shape) * size
        x, y = self.x / stretch, self.y
        nearest = np.argmin([(x - px) ** 2 + (y - py) ** 2 for px, py in points], axis=0)
        own_x, own_y = points[nearest, 0], points[nearest, 1]
        edge = np.full_like(x, np.inf)
        for index, (px, py) in enumerate(points):
            farther = (x - px) ** 2 + (y - py) ** 2 - (x - own_x) ** 2 - (y - own_y) ** 2
            apart = np.maximum(np.hypot(px - own_x, py - own_y), 1e-6)
            edge = np.where(nearest == index, edge, np.minimum(edge, farther / (2 * apart)))
        return self.random.uniform(-1, 1, len(points))[nearest], edge

    def disc(self, x, y, radius):
        return np.hypot(self.x - x, self.y - y) - radius

    def box(self, left, top, right, bottom, radius=0):
        dx = np.abs(self.x - (left + right) / 2) - (right - left) / 2 + radius
        dy = np.abs(self.y - (top + bottom) / 2) - (bottom - top) / 2 + radius
        return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - radius

    def stroke(self, start, end, width, end_width=None):
        """A straight line with round ends, which may taper."""
        dx, dy = end[0] - start[0], end[1] - start[1]
        t = np.clip(((self.x - start[0]) * dx + (self.y - start[1]) * dy) / (dx * dx + dy * dy), 0, 1)
        taper = 0 if end_width is None else end_width - width
        return np.hypot(self.x - start[0] - t * dx, self.y - start[1] - t * dy) - (width + taper * t) / 2

    def polygon(self, points):
        sides = list(zip(points, [*points[1:], points[0]]))
        within = np.zeros_like(self.x, bool)
        for (ax, ay), (bx, by) in sides:
            if ay != by:
                within ^= ((ay > self.y) != (by > self.y)) & (self.x < ax + (self.y - ay) * (bx - ax) / (by - ay))
        return union(*(self.stroke(a, b, 0) for a, b in sides)) * np.where(within, -1, 1)

    def star(self, x, y, outer, inner, points=5):
        angles = np.arange(2 * points) * np.pi / points
        radii = np.resize((outer, inner), 2 * points)
        return self.polygon(list(zip(x + radii * np.sin(angles), y - radii * np.cos(angles))))

    def paint(self, share, colour):
        """Lays a colour, or a picture of colours, over what is there."""
        alpha = share + self.alpha * (1 - share)
        self.colour = mix(self.colour, colour, share / np.maximum(alpha, 1e-6))
        self.alpha = alpha

    def glaze(self, share, colour):
        """Tints what is there, and leaves empty pixels empty."""
        self.colour = mix(self.colour, colour, np.clip(share, 0, 1))

    def save(self, file, beyond):
        """Empty pixels take the colour `beyond`, which filtering blends into the rim."""
        colour = np.where(self.alpha[..., None] > 0.002, self.colour, beyond)
        write_png(file, np.dstack([colour, self.alpha]))


def facing(shape):
    """How squarely the nearest edge of a shape faces the lamp, from -1 to 1."""
    down, across = np.gradient(shape)
    return (across * LIGHT[0] + down * LIGHT[1]) / np.maximum(np.hypot(across, down), 0.5)


def lowered(shape, pixels):
    """The shape moved down."""
    return np.pad(shape, ((pixels, 0), (0, 0)), mode="edge")[:len(shape)]
