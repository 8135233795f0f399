"""Tiny anti-aliased rasteriser for the program's own art: shapes are coverage functions, sampled 4 x 4 per
pixel and composited in order. Writes 32-bit PNGs and BMPs with straight alpha, and ICO files made of PNG entries."""

import math
import struct
import zlib

SAMPLES = 4
EVERYWHERE = (float("-inf"), float("-inf"), float("inf"), float("inf"))


def _boxed(inside, x0, y0, x1, y1):
    """Tags a shape with the unit-space box outside which it is never hit, so render can skip it there."""
    inside.box = (x0, y0, x1, y1)
    return inside


def box_of(shape):
    return getattr(shape, "box", EVERYWHERE)


def rounded_box(x0, y0, x1, y1, radius):
    def inside(x, y):
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
    return _boxed(inside, x0, y0, x1, y1)


def circle(cx, cy, radius):
    return _boxed(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius,
                  cx - radius, cy - radius, cx + radius, cy + radius)


def ring(cx, cy, outer, inner):
    return _boxed(lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer,
                  cx - outer, cy - outer, cx + outer, cy + outer)


def polygon(points):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return _boxed(inside, min(xs), min(ys), max(xs), max(ys))


def ellipse(cx, cy, rx, ry):
    return _boxed(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, cx - rx, cy - ry, cx + rx, cy + ry)


def rotated_ellipse(cx, cy, rx, ry, degrees):
    """An ellipse turned clockwise (on screen) by degrees about its centre."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * cos + dy * sin, -dx * sin + dy * cos
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1
    reach = max(rx, ry)
    return _boxed(inside, cx - reach, cy - reach, cx + reach, cy + reach)


def capsule(ax, ay, bx, by, radius):
    """A line from a to b, 2 * radius thick, with round ends."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = ((x - ax) * dx + (y - ay) * dy) / length2 if length2 else 0.0
        t = min(max(t, 0.0), 1.0)
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= radius * radius
    return _boxed(inside, min(ax, bx) - radius, min(ay, by) - radius, max(ax, bx) + radius, max(ay, by) + radius)


def stroke(points, width, closed=False):
    """A polyline of the given width with round joins and ends."""
    pairs = list(zip(points, points[1:] + points[:1] if closed else points[1:]))
    return union(*(capsule(ax, ay, bx, by, width / 2) for (ax, ay), (bx, by) in pairs))


def arc(cx, cy, radius, width, start, sweep):
    """A round-ended stroke along a circle, from angle start through sweep degrees; angles run clockwise on screen
    from the +x axis, so 90 points down."""
    half = width / 2
    ends = [(cx + radius * math.cos(math.radians(a)), cy + radius * math.sin(math.radians(a)))
            for a in (start, start + sweep)]

    def inside(x, y):
        dx, dy = x - cx, y - cy
        if abs(math.hypot(dx, dy) - radius) <= half and (math.degrees(math.atan2(dy, dx)) - start) % 360 <= sweep:
            return True
        return any((x - ex) ** 2 + (y - ey) ** 2 <= half * half for ex, ey in ends)
    reach = radius + half
    return _boxed(inside, cx - reach, cy - reach, cx + reach, cy + reach)


def sparkle(cx, cy, radius):
    """A four-pointed star with curved-in sides."""
    def inside(x, y):
        return math.sqrt(abs(x - cx) / radius) + math.sqrt(abs(y - cy) / radius) <= 1
    return _boxed(inside, cx - radius, cy - radius, cx + radius, cy + radius)


def union(*shapes):
    boxes = [box_of(shape) for shape in shapes]
    return _boxed(lambda x, y: any(shape(x, y) for shape in shapes), min(b[0] for b in boxes), min(b[1] for b in boxes),
                  max(b[2] for b in boxes), max(b[3] for b in boxes))


def intersect(*shapes):
    boxes = [box_of(shape) for shape in shapes]
    return _boxed(lambda x, y: all(shape(x, y) for shape in shapes), max(b[0] for b in boxes), max(b[1] for b in boxes),
                  min(b[2] for b in boxes), min(b[3] for b in boxes))


def minus(shape, hole):
    return _boxed(lambda x, y: shape(x, y) and not hole(x, y), *box_of(shape))


def shifted(shape, dx, dy):
    x0, y0, x1, y1 = box_of(shape)
    return _boxed(lambda x, y: shape(x - dx, y - dy), x0 + dx, y0 + dy, x1 + dx, y1 + dy)


def mirrored(shape, axis=0.5):
    """The shape reflected left to right about the vertical line x = axis."""
    x0, y0, x1, y1 = box_of(shape)
    return _boxed(lambda x, y: shape(2 * axis - x, y), 2 * axis - x1, y0, 2 * axis - x0, y1)


def vertical_gradient(top, bottom, y0, y1):
    def colour(x, y):
        t = min(max((y - y0) / (y1 - y0), 0.0), 1.0)
        return tuple(a + (b - a) * t for a, b in zip(top, bottom))
    return colour


def linear_gradient(start, end, ax, ay, bx, by):
    """Blends from start at point a to end at point b, constant across that direction."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def colour(x, y):
        t = min(max(((x - ax) * dx + (y - ay) * dy) / length2, 0.0), 1.0)
        return tuple(a + (b - a) * t for a, b in zip(start, end))
    return colour


def solid(rgba):
    return lambda x, y: rgba


def render(size, layers):
    """layers: (shape, colour) pairs in unit coordinates (0..1), drawn back to front; colour gives (r, g, b, a)
    in 0..255 at a unit point. Returns rows of (r, g, b, a)."""
    pixels = []
    step = 1.0 / SAMPLES
    slack = 1e-9
    boxed = [(box_of(shape), shape, colour) for shape, colour in layers]
    for py in range(size):
        row = []
        top, bottom = py / size - slack, (py + 1) / size + slack
        row_layers = [item for item in boxed if item[0][1] <= bottom and item[0][3] >= top]
        for px in range(size):
            left, right = px / size - slack, (px + 1) / size + slack
            active = [(shape, colour) for box, shape, colour in row_layers if box[0] <= right and box[2] >= left]
            if not active:
                row.append((0, 0, 0, 0))
                continue
            # Premultiplied accumulation over the samples, then back to straight alpha.
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) * step) / size
                    y = (py + (sy + 0.5) * step) / size
                    r = g = b = a = 0.0
                    for shape, colour in active:
                        if shape(x, y):
                            cr, cg, cb, ca = colour(x, y)
                            ca /= 255.0
                            r = cr * ca + r * (1 - ca)
                            g = cg * ca + g * (1 - ca)
                            b = cb * ca + b * (1 - ca)
                            a = ca + a * (1 - ca)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(min(255, c / n / alpha))) for c in acc[:3]) + (int(round(alpha * 255)),))
        pixels.append(row)
    return pixels


def png_bytes(pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(channel for pixel in row for channel in pixel) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def bmp_bytes(pixels):
    """A 32-bit BMP with rows from the top and straight alpha in each pixel's fourth byte."""
    height, width = len(pixels), len(pixels[0])
    data = b"".join(bytes((b, g, r, a)) for row in pixels for (r, g, b, a) in row)
    info = struct.pack("<IiiHHIIiiII", 40, width, -height, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    offset = 14 + len(info)
    return struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset) + info + data


def ico_bytes(images):
    """images: PNG byte strings of square pictures, each with its size."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for size, png in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png), offset + len(data))
        data += png
    return header + entries + data
