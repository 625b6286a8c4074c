#!/usr/bin/env python3
"""Checks a screenshot of the game's window (an xwd dump): the 800 x 480 stage at one scale, centred,
the rest of the window the dark frame.

    window_picture.py SHOT.xwd [COPY.png]

Exits 1 naming what is wrong. COPY.png, when given, receives the screenshot for a person to look at."""
import math
import struct
import sys
import zlib

STAGE_W, STAGE_H = 800, 480
FRAME = (14, 15, 19)  # kStageFrameColor on 8 bits


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _, pixmap_format, _, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, ncolors = fields[14:17], fields[19]
    if pixmap_format != 2 or bits_per_pixel != 32:
        sys.exit(f"{path}: expected a 32-bit ZPixmap, found format {pixmap_format}, {bits_per_pixel} bits")
    start = header_size + 12 * ncolors
    order = "<" if byte_order == 0 else ">"
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line : start + y * bytes_per_line + 4 * width]
        words = struct.unpack(f"{order}{width}I", line)
        rows.append([tuple((w & m) >> s for m, s in zip(masks, shifts)) for w in words])
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        out.write(chunk(b"IEND", b""))


def main():
    width, height, rows = read_xwd(sys.argv[1])
    if len(sys.argv) > 2:
        write_png(sys.argv[2], width, height, rows)
    # The fit the window must show: the largest uniform scale, the stage centred on whole pixels.
    scale = min(width / STAGE_W, height / STAGE_H)
    x0, y0 = (width - STAGE_W * scale) // 2, (height - STAGE_H * scale) // 2
    x1, y1 = x0 + STAGE_W * scale, y0 + STAGE_H * scale
    problems = []
    # Every pixel wholly beside the stage is the frame.
    stray = [(x, y) for y in range(height) for x in range(width)
             if (x < x0 or x >= math.ceil(x1) or y < y0 or y >= math.ceil(y1)) and rows[y][x] != FRAME]
    if stray:
        problems.append(f"{len(stray)} pixels beside the stage are not the frame, the first at {stray[0]}: "
                        f"{rows[stray[0][1]][stray[0][0]]}")
    # The stage reaches each of its four edges: something other than the frame is drawn along each.
    inside = range(int(y0) + 1, int(y1) - 1), range(int(x0) + 1, int(x1) - 1)
    edges = {
        "left": [rows[y][int(x0)] for y in inside[0]],
        "right": [rows[y][int(x1) - 1] for y in inside[0]],
        "top": [rows[int(y0)][x] for x in inside[1]],
        "bottom": [rows[int(y1) - 1][x] for x in inside[1]],
    }
    for edge, pixels in edges.items():
        if sum(p != FRAME for p in pixels) < len(pixels) // 2:
            problems.append(f"the stage's {edge} edge is not where the fit puts it")
    if problems:
        sys.exit(f"{width} x {height} window, stage expected at ({x0}, {y0}) to ({x1:.1f}, {y1:.1f}): " +
                 "; ".join(problems))
    print(f"{width} x {height}: the stage at ({x0:.0f}, {y0:.0f}), {x1 - x0:.1f} x {y1 - y0:.1f}, framed")


if __name__ == "__main__":
    main()
