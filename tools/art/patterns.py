"""Fillings drawn inside a shape (a polygon of points): the rasteriser knows no clipping,
so every dot and stripe is placed or cut by hand to stay inside."""
from art.svg import circle, poly, rect, star

PATTERNS = ["plain", "dots", "stripes", "checks", "flowers", "diamonds", "stars", "bands"]


def inside(px, py, pts):
    hit = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def spans(pts, y):
    """The runs of x inside the shape along the row y."""
    xs = []
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y):
            xs.append(xi + (y - yi) * (xj - xi) / (yj - yi))
        j = i
    xs.sort()
    return list(zip(xs[0::2], xs[1::2]))


def columns(pts, x):
    flipped = [(b, a) for a, b in pts]
    return spans(flipped, x)


def bounds(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def fill(pts, kind, ink, step=34.0, size=1.0):
    """Pattern elements of `kind` in colour `ink`, inside the polygon."""
    x0, y0, x1, y1 = bounds(pts)
    out = []
    s = step * size
    if kind == "dots":
        for row, y in enumerate(frange(y0 + s / 2, y1, s)):
            for x in frange(x0 + s / 2 + (s / 2 if row % 2 else 0), x1, s):
                if inside(x, y, pts):
                    out.append(circle(x, y, s * 0.18, ink))
    elif kind in ("stripes", "checks", "bands"):
        thick = s * (0.55 if kind == "bands" else 0.28)
        gap = s * (1.6 if kind == "bands" else 1.0)
        for y in frange(y0 + gap / 2, y1, gap):
            for a, b in spans(pts, y):
                out.append(rect(a, y - thick / 2, b - a, thick, ink))
        if kind == "checks":
            for x in frange(x0 + gap / 2, x1, gap):
                for a, b in columns(pts, x):
                    out.append(rect(x - thick / 2, a, thick, b - a, ink, opacity=0.7))
    elif kind == "flowers":
        for row, y in enumerate(frange(y0 + s, y1, s * 1.5)):
            for x in frange(x0 + s * (1.25 if row % 2 else 0.5), x1, s * 1.5):
                if inside(x, y, pts):
                    r = s * 0.16
                    for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)):
                        out.append(circle(x + dx * r * 1.3, y + dy * r * 1.3, r, ink))
                    out.append(circle(x, y, r * 0.8, "#fff3b0"))
    elif kind == "diamonds":
        for row, y in enumerate(frange(y0 + s / 2, y1, s)):
            for x in frange(x0 + s / 2 + (s / 2 if row % 2 else 0), x1, s):
                if inside(x, y, pts):
                    d = s * 0.24
                    out.append(poly([(x, y - d), (x + d * 0.7, y), (x, y + d), (x - d * 0.7, y)], ink))
    elif kind == "stars":
        for row, y in enumerate(frange(y0 + s * 0.6, y1, s * 1.2)):
            for x in frange(x0 + s * (0.6 if row % 2 else 1.2), x1, s * 1.2):
                if inside(x, y, pts):
                    out.append(poly(star(x, y, s * 0.3, s * 0.13), ink))
    return "".join(out)


def frange(a, b, step):
    v = a
    while v < b:
        yield v
        v += step
