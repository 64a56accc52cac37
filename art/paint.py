"""Paints smooth, flat shapes and writes them as PNG or JPEG, with nothing but the standard library.

Places are pixels from the upper left, and colours are "#RRGGBB" or "#RRGGBBAA".

    Picture(64, 64).disc(32, 32, 30, "#F5C84B").line([(20, 32), (44, 32)], 6, "#2B3A42").save("coin.png")
"""

import functools
import math
import struct
import zlib
from pathlib import Path

_SUBROWS = (0.125, 0.375, 0.625, 0.875)


def _channels(color):
    return (*bytes.fromhex(color[1:]), 255)[:4]


def mix(first, second, share):
    return "#" + bytes(round(a + (b - a) * share) for a, b in zip(_channels(first)[:3], _channels(second))).hex()


def arc(x, y, across, down, start=0, end=360):
    """Points on an ellipse, between angles in degrees that run clockwise from the right."""
    steps = max(6, round(math.sqrt(max(across, down)) * abs(end - start) / 45))
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(x + across * math.cos(angle), y + down * math.sin(angle)) for angle in angles]


@functools.cache
def _blend_table(level, alpha):
    return bytes(round(old + (level - old) * alpha / 255) for old in range(256))


def _span(corners, y):
    crossings = [ax + (bx - ax) * (y - ay) / (by - ay)
                 for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]) if (ay <= y) != (by <= y)]
    return (min(crossings), max(crossings)) if crossings else None


class Picture:
    def __init__(self, width, height, color=None):
        self.width, self.height = width, height
        # Red, green and blue, each multiplied by alpha, and alpha.
        self._planes = [bytearray([level]) * (width * height) for level in (_channels(color) if color else (0,) * 4)]

    def polygon(self, corners, color):
        """Each row is filled from its first edge to its last, so a shape may have dents in its sides only."""
        *levels, alpha = _channels(color)
        heights = [y for _, y in corners]
        for row in range(max(0, math.floor(min(heights))), min(self.height, math.ceil(max(heights)))):
            spans = [span for part in _SUBROWS if (span := _span(corners, row + part))]
            if spans:
                self._fill_row(row, spans, (*levels, 255), alpha)
        return self

    def ellipse(self, x, y, across, down, color):
        return self.polygon(arc(x, y, across, down), color)

    def disc(self, x, y, radius, color):
        return self.ellipse(x, y, radius, radius, color)

    def box(self, left, top, right, bottom, color, radius=0):
        middles = ((right - radius, bottom - radius), (left + radius, bottom - radius),
                   (left + radius, top + radius), (right - radius, top + radius))
        return self.polygon([point for i, middle in enumerate(middles)
                             for point in arc(*middle, radius, radius, 90 * i, 90 * i + 90)], color)

    def line(self, points, width, color):
        radius = width / 2
        for start, end in zip(points, points[1:]):
            way = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
            self.polygon(arc(*end, radius, radius, way - 90, way + 90) +
                         arc(*start, radius, radius, way + 90, way + 270), color)
        return self

    def crop(self, left, top, width, height):
        part = Picture(width, height)
        starts = range(top * self.width + left, (top + height) * self.width, self.width)
        part._planes = [bytearray().join(plane[at:at + width] for at in starts) for plane in self._planes]
        return part

    def save(self, path):
        path = Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(self._jpeg() if path.suffix == ".jpg" else self._png())

    def _fill_row(self, row, spans, levels, alpha):
        lefts, rights = zip(*spans)
        first, last = max(0, math.floor(min(lefts))), min(self.width, math.ceil(max(rights)))
        whole = range(max(first, math.ceil(max(lefts))), min(last, math.floor(min(rights))))
        if len(spans) < len(_SUBROWS) or not whole:
            whole = range(first, first)
        start = row * self.width
        inside = slice(start + whole.start, start + whole.stop)
        for plane, level in zip(self._planes, levels):
            plane[inside] = plane[inside].translate(_blend_table(level, alpha))
        for x in (*range(first, whole.start), *range(whole.stop, last)):
            cover = sum(max(0, min(right, x + 1) - max(left, x)) for left, right in spans) / len(_SUBROWS)
            for plane, level in zip(self._planes, levels):
                plane[start + x] += round((level - plane[start + x]) * cover * alpha / 255)

    def _png(self):
        *colors, alphas = self._planes
        is_opaque = min(alphas) == 255
        # What is clear is white, so that filtering draws no dark fringe round the white shapes.
        planes = colors if is_opaque else [*(bytes(min(255, round(c * 255 / a)) if a else 255
                                                   for c, a in zip(plane, alphas)) for plane in colors), alphas]
        pixels = bytearray(len(alphas) * len(planes))
        for i, plane in enumerate(planes):
            pixels[i::len(planes)] = plane
        stride = self.width * len(planes)
        rows = b"".join(b"\0" + pixels[at:at + stride] for at in range(0, len(pixels), stride))
        chunks = (b"IHDR" + struct.pack(">2I5B", self.width, self.height, 8, 2 if is_opaque else 6, 0, 0, 0),
                  b"IDAT" + zlib.compress(rows, 9), b"IEND")
        return b"\x89PNG\r\n\x1a\n" + b"".join(
            struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk)) for chunk in chunks)

    def _jpeg(self):
        """Baseline, without subsampling. Both sides must be multiples of 8."""
        planes = [[bias + r * red + g * green + b * blue for r, g, b in zip(*self._planes[:3])]
                  for bias, red, green, blue in ((-128, 0.299, 0.587, 0.114), (0, -0.1687, -0.3313, 0.5),
                                                 (0, 0.5, -0.4187, -0.0813))]
        bits, previous = [], [0, 0, 0]
        for top in range(0, self.height, 8):
            for corner in range(top * self.width, (top + 1) * self.width, 8):
                for i, plane in enumerate(planes):
                    rows = range(corner, corner + 8 * self.width, self.width)
                    mean, *waves = _transform(tuple(tuple(plane[at:at + 8]) for at in rows))
                    bits.append(_code_block(mean - previous[i], waves))
                    previous[i] = mean
        stream = "".join(bits)
        stream += "1" * (-len(stream) % 8)
        segments = ((0xDB, bytes([0, *_STEPS])),
                    (0xC0, struct.pack(">B2H10B", 8, self.height, self.width, 3, 1, 17, 0, 2, 17, 0, 3, 17, 0)),
                    (0xC4, bytes([0x00, 0, 1, 0, 11, *[0] * 12, *range(12)])),
                    (0xC4, bytes([0x10, 0, 1, *[0] * 5, len(_RUNS), *[0] * 8, 0, *_RUNS])),
                    (0xDA, bytes([3, 1, 0, 2, 0, 3, 0, 0, 63, 0])))
        head = b"".join(struct.pack(">2BH", 0xFF, kind, len(data) + 2) + data for kind, data in segments)
        body = int(stream, 2).to_bytes(len(stream) // 8, "big").replace(b"\xff", b"\xff\0")
        return b"\xff\xd8" + head + body + b"\xff\xd9"


_ZIGZAG = sorted(((v, u) for v in range(8) for u in range(8)), key=lambda at: (sum(at), at[sum(at) % 2 == 0]))
_STEPS = [4 + 2 * (v + u) for v, u in _ZIGZAG]
_COSINES = [[math.cos((2 * x + 1) * u * math.pi / 16) / (2 if u else 8 ** 0.5) for x in range(8)] for u in range(8)]
# Flat pictures are mostly "no change" and "end of block", which get two bits. All other symbols have one length.
_RUNS = [0xF0, *(run << 4 | size for run in range(16) for size in range(1, 11))]


@functools.cache
def _transform(block):
    for _ in range(2):
        block = [[sum(a * b for a, b in zip(wave, row)) for row in block] for wave in _COSINES]
    return [round(block[v][u] / step) for (v, u), step in zip(_ZIGZAG, _STEPS)]


def _digits(value):
    size = abs(value).bit_length()
    return f"{value if value > 0 else value + (1 << size) - 1:0{size}b}" if size else ""


def _code_block(change, waves):
    code = f"{3 + len(_digits(change)):04b}{_digits(change)}" if change else "00"
    run = 0
    for digits in map(_digits, waves):
        if digits:
            code += f"{64:08b}" * (run // 16) + f"{64 + _RUNS.index(run % 16 << 4 | len(digits)):08b}" + digits
        run = 0 if digits else run + 1
    return code + ("00" if run else "")
