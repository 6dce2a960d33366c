#!/usr/bin/env python3
"""Draws the pictures the example forms use, as 24-bit BMP and ICO files.

Run from anywhere: python3 examples/make_pictures.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


class Canvas:
    def __init__(self, width, height, fill=None):
        self.width, self.height = width, height
        self.pixels = [[fill for _ in range(width)] for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1 + 1):
            self.put(x, y0, colour)
            self.put(x, y1, colour)
        for y in range(y0, y1 + 1):
            self.put(x0, y, colour)
            self.put(x1, y, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dy in range(width):
                for dx in range(width):
                    self.put(x + dx, y + dy, colour)


def bmp_rows(canvas, background):
    rows = []
    for y in range(canvas.height - 1, -1, -1):
        row = b"".join(bytes((p or background)[::-1]) for p in canvas.pixels[y])
        rows.append(row + b"\0" * ((4 - len(row) % 4) % 4))
    return b"".join(rows)


def info_header(width, height, size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, size, 0, 0, 0, 0)


def save_bmp(canvas, path, background=(255, 255, 255)):
    bits = bmp_rows(canvas, background)
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(bits), 0, 0, 54)
    with open(path, "wb") as f:
        f.write(header + info_header(canvas.width, canvas.height, len(bits)) + bits)


def save_ico(canvas, path):
    xor = bmp_rows(canvas, (0, 0, 0))
    mask_rows = []
    for y in range(canvas.height - 1, -1, -1):
        bits = 0
        row = bytearray()
        for x, p in enumerate(canvas.pixels[y]):
            bits = (bits << 1) | (1 if p is None else 0)
            if x % 8 == 7:
                row.append(bits)
                bits = 0
        row += b"\0" * ((4 - len(row) % 4) % 4)
        mask_rows.append(bytes(row))
    mask = b"".join(mask_rows)
    dib = info_header(canvas.width, canvas.height * 2, len(xor) + len(mask)) + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", canvas.width, canvas.height, 0, 0, 1, 24, len(dib), 22)
    with open(path, "wb") as f:
        f.write(directory + entry + dib)


BLACK, WHITE, GREY = (0, 0, 0), (255, 255, 255), (128, 128, 128)
GREEN, DARK_GREEN = (0, 160, 0), (0, 96, 0)
RED, DARK_RED = (220, 30, 30), (128, 0, 0)
BROWN, TAN = (150, 90, 30), (222, 170, 100)
BLUE, LIGHT_BLUE = (30, 60, 200), (170, 200, 255)
YELLOW, ORANGE = (255, 220, 0), (250, 140, 20)


def check_box(size, checked):
    c = Canvas(size, size, WHITE)
    c.frame(0, 0, size - 1, size - 1, GREY)
    c.frame(1, 1, size - 2, size - 2, BLACK)
    if checked:
        s = size / 16
        c.line(round(3 * s), round(7 * s), round(6 * s), round(11 * s), DARK_GREEN, max(2, round(2 * s)))
        c.line(round(6 * s), round(11 * s), round(12 * s), round(3 * s), DARK_GREEN, max(2, round(2 * s)))
    return c


def apple():
    c = Canvas(16, 16, WHITE)
    c.disc(6, 10, 5, RED)
    c.disc(10, 10, 5, RED)
    c.disc(6, 8, 1.5, (255, 120, 120))
    c.line(8, 1, 8, 5, BROWN)
    c.disc(11, 3, 2, GREEN)
    return c


def bread():
    c = Canvas(16, 16, WHITE)
    c.disc(8, 7, 6, BROWN)
    c.rect(2, 7, 13, 13, BROWN)
    c.rect(3, 8, 12, 12, TAN)
    return c


def milk():
    c = Canvas(16, 16, WHITE)
    c.rect(4, 5, 11, 14, WHITE)
    c.frame(4, 5, 11, 14, BLUE)
    c.rect(5, 9, 10, 12, LIGHT_BLUE)
    c.line(4, 5, 7, 1, BLUE)
    c.line(11, 5, 8, 1, BLUE)
    c.line(7, 1, 8, 1, BLUE)
    return c


def carrot():
    c = Canvas(16, 16, WHITE)
    for i in range(9):
        c.line(4 + i // 2, 5 + i, 10 - i // 2, 5 + i, ORANGE)
    c.line(6, 1, 7, 4, GREEN, 2)
    c.line(9, 1, 8, 4, GREEN, 2)
    return c


def star():
    c = Canvas(32, 32)
    points = [(16, 2), (20, 12), (30, 12), (22, 19), (25, 30), (16, 23), (7, 30), (10, 19),
              (2, 12), (12, 12)]
    # fill by scanning each row against the polygon's edges
    for y in range(32):
        xs = []
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 <= y + 0.5 < y1) or (y1 <= y + 0.5 < y0):
                xs.append(x0 + (y + 0.5 - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for a, b in zip(xs[::2], xs[1::2]):
            for x in range(int(round(a)), int(round(b))):
                c.put(x, y, YELLOW)
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        c.line(x0, y0, x1, y1, ORANGE)
    return c


def flag():
    c = Canvas(16, 16, WHITE)
    c.line(3, 1, 3, 15, BLACK)
    c.rect(4, 2, 13, 8, RED)
    c.rect(4, 2, 8, 5, DARK_RED)
    return c


def main():
    g = os.path.join(HERE, "groceries")
    save_bmp(check_box(16, True), os.path.join(g, "check.bmp"))
    save_bmp(check_box(16, False), os.path.join(g, "uncheck.bmp"))
    save_bmp(apple(), os.path.join(g, "apple.bmp"))
    save_bmp(bread(), os.path.join(g, "bread.bmp"))
    save_bmp(milk(), os.path.join(g, "milk.bmp"))
    save_bmp(carrot(), os.path.join(g, "carrot.bmp"))
    t = os.path.join(HERE, "tasks")
    save_bmp(check_box(20, True), os.path.join(t, "done.bmp"))
    save_bmp(check_box(20, False), os.path.join(t, "todo.bmp"))
    save_ico(star(), os.path.join(t, "star.ico"))
    save_bmp(flag(), os.path.join(t, "flag.bmp"))
    d = os.path.join(HERE, "todo")
    save_bmp(check_box(16, True), os.path.join(d, "done.bmp"))
    save_bmp(check_box(16, False), os.path.join(d, "open.bmp"))
    save_bmp(bread(), os.path.join(HERE, "toolbox", "bread.bmp"))


if __name__ == "__main__":
    main()
