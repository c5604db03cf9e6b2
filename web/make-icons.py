#!/usr/bin/env python3
"""Makes the page's home-screen icons from one of the game's own pictures: the picture centred
on a rounded square of the page's theme colour, as hamcam-SIZE.png for each size asked for.
Plain Python (zlib only), so the web build needs nothing more than emscripten already brings.

    make-icons.py PICTURE.png OUT_DIR SIZE...
"""

import struct
import sys
import zlib

BACKGROUND = (255, 204, 102)  # the theme colour, #ffcc66
PICTURE_SHARE = 0.86  # of the icon's side the picture takes
CORNER_SHARE = 0.18  # the square's corner radius, of its side


def read_png(path):
    """An 8-bit RGBA or RGB non-interlaced PNG as (width, height, rows of RGBA floats 0..1)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError(path + ": only 8-bit RGB or RGBA, not interlaced")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    pixels = []
    for line in rows:
        out = []
        for x in range(width):
            px = line[x * channels:(x + 1) * channels]
            alpha = px[3] / 255 if channels == 4 else 1.0
            # Premultiplied, so scaling does not bleed the transparent pixels' colour in.
            out.append((px[0] / 255 * alpha, px[1] / 255 * alpha, px[2] / 255 * alpha, alpha))
        pixels.append(out)
    return width, height, pixels


def sample(picture, u, v):
    """The picture's premultiplied colour at (u, v) in its pixels, bilinear; clear outside."""
    width, height, pixels = picture
    x, y = u - 0.5, v - 0.5
    x0, y0 = int(x // 1), int(y // 1)
    fx, fy = x - x0, y - y0
    total = [0.0, 0.0, 0.0, 0.0]
    for dy, wy in ((0, 1 - fy), (1, fy)):
        for dx, wx in ((0, 1 - fx), (1, fx)):
            px, py = x0 + dx, y0 + dy
            if 0 <= px < width and 0 <= py < height and wx * wy > 0:
                p = pixels[py][px]
                for c in range(4):
                    total[c] += p[c] * wx * wy
    return total


def icon(picture, size):
    width, height, _ = picture
    scale = max(width, height) / (size * PICTURE_SHARE)
    offset_x = (size - width / scale) / 2
    offset_y = (size - height / scale) / 2
    radius = size * CORNER_SHARE
    # A few samples a pixel when shrinking, so small icons stay smooth.
    taps = max(1, min(4, int(scale + 0.999)))
    rows = []
    for y in range(size):
        line = bytearray()
        for x in range(size):
            # Coverage of the rounded square (one pixel of soft edge).
            cx = min(max(x + 0.5, radius), size - radius)
            cy = min(max(y + 0.5, radius), size - radius)
            distance = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
            cover = min(1.0, max(0.0, radius - distance + 0.5))
            colour = [0.0, 0.0, 0.0, 0.0]
            for ty in range(taps):
                for tx in range(taps):
                    u = (x + (tx + 0.5) / taps - offset_x) * scale
                    v = (y + (ty + 0.5) / taps - offset_y) * scale
                    s = sample(picture, u, v)
                    for c in range(4):
                        colour[c] += s[c] / (taps * taps)
            a = colour[3]
            out = [colour[c] + BACKGROUND[c] / 255 * (1 - a) for c in range(3)]
            line += bytes(int(round(min(1.0, v) * 255)) for v in out)
            line.append(int(round(cover * 255)))
        rows.append(line)
    return rows


def write_png(path, size, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    raw = b"".join(b"\x00" + bytes(line) for line in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    picture = read_png(sys.argv[1])
    for size in (int(s) for s in sys.argv[3:]):
        write_png("%s/hamcam-%d.png" % (sys.argv[2], size), size, icon(picture, size))


if __name__ == "__main__":
    main()
