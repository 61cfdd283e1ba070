#!/usr/bin/env python3
"""Draws the five small pictures of the requirements table's left strip (a question mark and four
books, 32 x 32 pixels, transparent around them) as PNG files into the folder given
(resources/images/requirements). Plain shapes, so the files come out the same on every machine."""
import struct
import sys
import zlib
from pathlib import Path

SIZE = 32
CLEAR = (0, 0, 0, 0)


def write_png(path, pixels):
    raw = b"".join(b"\0" + b"".join(struct.pack("BBBB", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                     chunk(b"IEND", b""))


def question():
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            d = (x - 15.5) ** 2 + (y - 15.5) ** 2
            if d <= 14.5 ** 2:
                px[y][x] = (0, 0, 160, 255)
            elif d <= 15.5 ** 2:
                px[y][x] = (0, 0, 100, 255)
    mark = ["..XXXXXX..", ".XXXXXXXX.", "XXX....XXX", "XX......XX", "........XX", ".......XXX", "......XXX.",
            ".....XXX..", "....XXX...", "....XX....", "....XX....", "..........", "..........", "....XX....",
            "....XX....", "....XX...."]
    for j, line in enumerate(mark):
        for i, c in enumerate(line):
            if c == "X":
                px[7 + j][11 + i] = (255, 255, 255, 255)
    return px


def book(cover):
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    for y in range(4, 28):
        for x in range(6, 27):
            px[y][x] = cover + (255,)
        for x in range(22, 26):
            if 5 < y < 27:
                px[y][x] = (245, 245, 230, 255)
        px[y][6] = px[y][26] = (0, 0, 0, 255)
    for x in range(6, 27):
        px[4][x] = px[27][x] = (0, 0, 0, 255)
    for y in range(7, 26, 3):
        for x in range(22, 26):
            px[y][x] = (150, 150, 150, 255)
    for x in range(9, 19):
        px[10][x] = px[12][x] = (255, 255, 255, 255)
    return px


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_requirement_icons.py <folder>")
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    write_png(folder / "question.png", question())
    for name, cover in (("book_red", (170, 30, 30)), ("book_green", (30, 120, 40)), ("book_blue", (30, 60, 160)),
                        ("book_brown", (120, 80, 30))):
        write_png(folder / (name + ".png"), book(cover))


if __name__ == "__main__":
    main()
