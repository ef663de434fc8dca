#!/usr/bin/env python3
"""Draws the audio skin's pictures (RGBA PNG files, edges antialiased) into
the folder of this script. Run by hand after changing a picture; the PNG
files are kept in the repository."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(name, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), each 0..255, not premultiplied."""
    rows = b""
    for y in range(height):
        rows += b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9))
    png += chunk(b"IEND", b"")
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(png)


def coverage(inside, x, y, samples=4):
    """How much of pixel (x, y) lies inside the shape, 0..1."""
    hits = 0
    for i in range(samples):
        for j in range(samples):
            if inside(x + (i + 0.5) / samples, y + (j + 0.5) / samples):
                hits += 1
    return hits / (samples * samples)


def rounded(width, height, radius, inset=0.0):
    def inside(px, py):
        left, top = inset, inset
        right, bottom = width - inset, height - inset
        if not (left <= px <= right and top <= py <= bottom):
            return False
        cx = min(max(px, left + radius), right - radius)
        cy = min(max(py, top + radius), bottom - radius)
        return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2
    return inside


def mix(c1, c2, t):
    return tuple(round(a + (b - a) * t) for a, b in zip(c1, c2))


def framed(width, height, radius, border, top, bottom, alpha=255):
    """A rounded box: a border colour around a vertical gradient."""
    outer = rounded(width, height, radius)
    inner = rounded(width, height, max(radius - 1, 0), 1.0)

    def pixel(x, y):
        a_out = coverage(outer, x, y)
        a_in = coverage(inner, x, y)
        fill = mix(top, bottom, y / max(height - 1, 1))
        colour = mix(border, fill, a_in / a_out) if a_out else border
        return colour + (round(alpha * a_out),)
    return pixel


def glyph(width, height, shapes, colour):
    def pixel(x, y):
        a = max(coverage(shape, x, y) for shape in shapes)
        return colour + (round(255 * a),)
    return pixel


def circle(cx, cy, r):
    return lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def box(left, top, right, bottom):
    return lambda px, py: left <= px <= right and top <= py <= bottom


def triangle(p1, p2, p3):
    def side(a, b, p):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])

    def inside(px, py):
        p = (px, py)
        s = (side(p1, p2, p), side(p2, p3, p), side(p3, p1, p))
        return all(v >= 0 for v in s) or all(v <= 0 for v in s)
    return inside


def ring(cx, cy, r_out, r_in, from_deg, to_deg):
    def inside(px, py):
        d = math.hypot(px - cx, py - cy)
        angle = math.degrees(math.atan2(py - cy, px - cx))
        return r_in <= d <= r_out and from_deg <= angle <= to_deg
    return inside


DARK = (52, 64, 84)
BLUE = (58, 110, 190)

write_png("button.png", 24, 24, framed(24, 24, 6, (110, 135, 170), (246, 249, 253), (205, 218, 236)))
write_png("button_pressed.png", 24, 24, framed(24, 24, 6, (80, 105, 145), (190, 206, 230), (220, 230, 245)))
write_png("button_focused.png", 24, 24, framed(24, 24, 6, BLUE, (240, 246, 255), (198, 216, 244)))
write_png("button_disabled.png", 24, 24, framed(24, 24, 6, (160, 160, 160), (236, 236, 236), (220, 220, 220), 160))
write_png("close.png", 20, 20, glyph(20, 20, [circle(10, 10, 9)], (214, 72, 64)))
write_png("combo_box.png", 24, 24, framed(24, 24, 3, (130, 145, 165), (255, 255, 255), (244, 247, 251)))
write_png("combo_arrow.png", 9, 5, glyph(9, 5, [triangle((0, 0), (9, 0), (4.5, 5))], DARK))
write_png("slider_channel.png", 12, 6, framed(12, 6, 3, (120, 130, 145), (200, 206, 214), (228, 232, 238)))
write_png("slider_thumb.png", 10, 18, framed(10, 18, 3, (40, 80, 150), (120, 165, 230), (70, 120, 200)))


def mic(x, y):
    shapes = [
        lambda px, py: rounded(6, 10, 3)(px - 5, py - 1),
        ring(8, 7, 5.6, 4.3, 0, 180),
        box(7.3, 12.5, 8.7, 14.5),
        box(4.5, 14, 11.5, 15.3),
    ]
    return DARK + (round(255 * max(coverage(s, x, y) for s in shapes)),)


def speaker(x, y):
    shapes = [
        box(1.5, 5.5, 5, 10.5),
        triangle((4, 6), (10, 1.5), (10, 14.5)),
        triangle((4, 10), (10, 1.5), (10, 14.5)),
        ring(10, 8, 5.2, 4.0, -55, 55),
    ]
    return DARK + (round(255 * max(coverage(s, x, y) for s in shapes)),)


write_png("icon_mic.png", 16, 16, mic)
write_png("icon_speaker.png", 16, 16, speaker)
write_png("icon_play.png", 12, 12, glyph(12, 12, [triangle((2, 1), (11, 6), (2, 11))], (40, 120, 60)))
# A band whose alpha falls from 255 at the left to 0 at the right.
write_png("title_band.png", 64, 3, lambda x, y: BLUE + (round(255 * (63 - x) / 63),))
