#!/usr/bin/env python3
"""Puts two screenshots side by side, before (left) and after (right), as one PNG for the
README's before-and-after pairs: each cut to the same part of the screen and scaled down by a
whole factor. Reads and writes 8-bit RGB or RGBA PNG files with no other library.

    tools/pair_pictures.py BEFORE.png AFTER.png OUT.png [--crop X Y W H] [--scale N]
"""
import argparse
import struct
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG file")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise SystemExit(f"{path}: only 8-bit RGB or RGBA, not interlaced")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(b"".join(bytes(line[k:k + 3]) for k in range(0, stride, channels)))
        prev = line
    return width, height, rows


def cut(rows, x, y, w, h, scale):
    out = []
    for yy in range(y, y + h, scale):
        line = rows[yy]
        out.append(b"".join(line[3 * xx:3 * xx + 3] for xx in range(x, x + w, scale)))
    return out


def write_png(path, rows):
    height, width = len(rows), len(rows[0]) // 3
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("before")
    ap.add_argument("after")
    ap.add_argument("out")
    ap.add_argument("--crop", nargs=4, type=int, metavar=("X", "Y", "W", "H"))
    ap.add_argument("--scale", type=int, default=2)
    a = ap.parse_args()
    w1, h1, before = read_png(a.before)
    _, _, after = read_png(a.after)
    x, y, w, h = a.crop or (0, 0, w1, h1)
    left, right = cut(before, x, y, w, h, a.scale), cut(after, x, y, w, h, a.scale)
    gap = b"\xff\xff\xff" * 12
    write_png(a.out, [l + gap + r for l, r in zip(left, right)])


if __name__ == "__main__":
    main()
