"""Small helpers that write SVG elements as text."""
import colorsys
import math


def doc(view, body, stretch=False, defs=""):
    """A whole SVG file; `view` is (x, y, w, h). Stretchy pictures fill any box they are
    drawn in; the others keep their shape, centred."""
    x, y, w, h = view
    # The rasteriser stretches unless told otherwise.
    aspect = ' preserveAspectRatio="none"' if stretch else ' preserveAspectRatio="xMidYMid meet"'
    defs = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}"{aspect}>'
            f"{defs}{body}</svg>\n")


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


def rect(x, y, w, h, fill, rx=0, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, **kw)}/>'


def circle(cx, cy, r, fill, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)}/>'


def path(d, fill, **kw):
    return f'<path {attrs(d=d, fill=fill, **kw)}/>'


def poly(points, fill, **kw):
    pts = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return f'<polygon {attrs(points=pts, fill=fill, **kw)}/>'


def line(points, stroke, width, **kw):
    pts = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    a = attrs(points=pts, fill="none", stroke=stroke, stroke_width=width, stroke_linecap="round",
              stroke_linejoin="round", **kw)
    return f"<polyline {a}/>"


def group(body, **kw):
    return f"<g {attrs(**kw)}>{body}</g>" if kw else f"<g>{body}</g>"


def linear(ident, stops, vertical=True):
    """A gradient of (offset, colour) stops, top to bottom or left to right.

    Its ends are percentages of the shape's box: the game's rasteriser reads plain numbers
    as user units, which would squeeze the whole gradient into the shape's first pixel."""
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{ident}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radial(ident, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{ident}" cx="50%" cy="50%" r="50%">{s}</radialGradient>'


def hsl(h, s, l):
    r, g, b = colorsys.hls_to_rgb((h % 360) / 360.0, max(0, min(1, l)), max(0, min(1, s)))
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def shade(colour, amount):
    """The colour made lighter (amount > 0) or darker (amount < 0)."""
    r, g, b = (int(colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    return hsl(h * 360, s, l + amount)


def star(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def stable_hash(text):
    """A number from a name that is the same on every run (Python's own hash is not)."""
    h = 2166136261
    for ch in text.encode():
        h = ((h ^ ch) * 16777619) & 0xFFFFFFFF
    return h
