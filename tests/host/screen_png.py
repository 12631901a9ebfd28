#!/usr/bin/env python3
"""Writes the picture of a 1280 x 720 display as a PNG, and tells how far it is from another picture.

    screen_png.py SCREEN OUT.png [LIKE.png]

SCREEN is the display's frame buffer file, whose last bytes are its pixels, blue first. With LIKE, which must be
as large and have 8-bit RGB or RGBA pixels, it prints the mean difference of a channel, from 0 to 255, and fails
when that is over 12.
"""
import struct
import sys
import zlib

WIDTH, HEIGHT = 1280, 720
LIMIT = 12


def screen_rgb(path):
    with open(path, "rb") as file:
        data = file.read()[-WIDTH * HEIGHT * 4 :]
    rgb = bytearray(WIDTH * HEIGHT * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]
    return bytes(rgb)


def write_png(path, rgb):
    rows = b"".join(b"\0" + rgb[y * WIDTH * 3 : (y + 1) * WIDTH * 3] for y in range(HEIGHT))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n")
        file.write(chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)))
        file.write(chunk(b"IDAT", zlib.compress(rows, 6)))
        file.write(chunk(b"IEND", b""))


def read_png_rgb(path):
    with open(path, "rb") as file:
        data = file.read()
    position, header, packed = 8, None, b""
    while position < len(data):
        (length,) = struct.unpack(">I", data[position : position + 4])
        kind, body = data[position + 4 : position + 8], data[position + 8 : position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            packed += body
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (width, height, depth, interlace) != (WIDTH, HEIGHT, 8, 0) or colour not in (2, 6):
        sys.exit(f"{path} is not a {WIDTH} x {HEIGHT} picture of 8-bit RGB or RGBA pixels")
    step = 3 if colour == 2 else 4
    stride = WIDTH * step
    raw = zlib.decompress(packed)
    rows, previous = [], bytearray(stride)
    for y in range(HEIGHT):
        kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                row[i] = (row[i] + near[2]) & 255
        rows.append(bytes(row))
        previous = row
    pixels = b"".join(rows)
    if step == 3:
        return pixels
    rgb = bytearray(WIDTH * HEIGHT * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = pixels[0::4], pixels[1::4], pixels[2::4]
    return bytes(rgb)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    rgb = screen_rgb(sys.argv[1])
    write_png(sys.argv[2], rgb)
    if len(sys.argv) == 4:
        like = read_png_rgb(sys.argv[3])
        difference = sum(abs(a - b) for a, b in zip(rgb[::7], like[::7])) / len(rgb[::7])
        print(f"the screen differs from {sys.argv[3]} by {difference:.1f} in 255")
        if difference > LIMIT:
            sys.exit(1)


main()
