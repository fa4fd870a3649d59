"""The model: one body on one canvas (the content's model size, y down from the top), and
every kind of worn item drawn at its place on that canvas, so that each layer lines up over
the body whatever box it is shown in."""
from art.patterns import fill
from art.svg import circle, ellipse, group, line, path, poly, rect, shade

W, H = 560.0, 1300.0
CX = W / 2
HEAD = (CX, 150.0, 84.0, 104.0)  # centre x, y, radii
EARS = ((CX - 86, 172.0), (CX + 86, 172.0))
EYES = ((CX - 36, 150.0), (CX + 36, 150.0))
# The arms hang close to the body, so that two models side by side on the judging stage keep
# apart.
HANDS = ((104.0, 790.0), (456.0, 790.0))
FEET = ((CX - 58, 1262.0), (CX + 58, 1262.0))


def arm(side):
    """The outline of one arm, shoulder to wrist (side -1 left, +1 right)."""
    pts = [(160, 322), (136, 420), (118, 560), (104, 720), (94, 772), (116, 780), (124, 725), (140, 570), (158, 460),
           (186, 380)]
    return pts if side < 0 else [(W - x, y) for x, y in pts]


def body(skin, base, lips="#b5655a"):
    dark = shade(skin, -0.12)
    out = []
    # Legs and feet.
    for side in (-1, 1):
        x = CX + side * 58
        out.append(poly([(x - 40, 740), (x + 40, 740), (x + 30, 1000), (x + 22, 1245), (x - 22, 1245), (x - 34, 1000)], skin))
        out.append(ellipse(x + side * 8, 1265, 34, 22, dark))
    # Arms and hands.
    for side in (-1, 1):
        out.append(poly(arm(side), skin))
    for x, y in HANDS:
        out.append(ellipse(x, y, 24, 32, skin))
    # Neck, torso and hips.
    out.append(rect(CX - 30, 230, 60, 100, skin))
    torso = [(160, 322), (400, 322), (372, 520), (352, 650), (388, 780), (172, 780), (208, 650), (188, 520)]
    out.append(poly(torso, skin))
    # A plain vest and briefs under everything, each inside the outline of every top (above the
    # crop top's hem) and of every pair of shorts or skirt (below the waistband), so that
    # neither shows round a garment worn over it.
    out.append(poly([(196, 380), (364, 380), (352, 520), (346, 590), (214, 590), (208, 520)], base))
    out.append(poly([(206, 724), (354, 724), (372, 850), (292, 850), (280, 820), (268, 850), (188, 850)],
                    shade(base, -0.1)))
    # Head and face.
    for x, y in EARS:
        out.append(ellipse(x, y, 14, 22, dark))
    cx, cy, rx, ry = HEAD
    out.append(ellipse(cx, cy, rx, ry, skin))
    out.append(path(f"M {cx - 80} 120 Q {cx} 20 {cx + 80} 120 Q {cx + 70} 60 {cx} 48 Q {cx - 70} 60 {cx - 80} 120 Z",
                    "#2a1b16"))
    for x, y in EYES:
        out.append(ellipse(x, y, 15, 9, "#ffffff"))
        out.append(circle(x, y, 7, "#4a2d1f"))
        out.append(circle(x + 2, y - 2, 2.2, "#ffffff"))
        out.append(line([(x - 16, y - 2), (x, y - 10), (x + 16, y - 2)], "#2a1b16", 3))
    for x, y in EYES:
        out.append(line([(x - 18, y - 26), (x, y - 31), (x + 18, y - 26)], "#3a2a22", 4))
    out.append(line([(cx, 160), (cx - 6, 185), (cx + 4, 188)], dark, 3))
    out.append(path(f"M {cx - 22} 210 Q {cx} 222 {cx + 22} 210 Q {cx} 230 {cx - 22} 210 Z", lips))
    return "".join(out)


# ---------------------------------------------------------------- clothes

def dress_shape(look, shape):
    """Outline of a dress by look and shape number (neck to hem)."""
    styles = {
        "lehnga": [  # choli over a flared skirt to the ankles
            [(120, 1250), (440, 1250)], [(60, 1240), (500, 1240)], [(150, 1250), (410, 1250)],
            [(90, 1230), (470, 1230)]],
        "saree": [[(150, 1250), (410, 1250)], [(175, 1250), (385, 1250)], [(130, 1250), (430, 1250)]],
        "modern": [[(150, 930), (410, 930)], [(176, 1010), (384, 1010)], [(110, 880), (450, 880)],
                   [(172, 1150), (388, 1150)]],
        "casual": [[(150, 980), (410, 980)], [(175, 900), (385, 900)], [(130, 1060), (430, 1060)]],
    }
    options = styles.get(look, styles["casual"])
    hem_l, hem_r = options[shape % len(options)]
    # Down the right side: shoulder, waist, over the hips (never narrower than the body), the
    # skirt's curve and the hem; then up the left side the same way.
    right = [(172, 320), (230, 300), (330, 300), (388, 320), (372, 520), (352, 640), (396, 790)]
    mid_r = ((396 + hem_r[0]) / 2 + (hem_r[0] - 396) * 0.15, (790 + hem_r[1]) / 2)
    mid_l = ((164 + hem_l[0]) / 2 + (hem_l[0] - 164) * 0.15, (790 + hem_l[1]) / 2)
    return right + [mid_r, hem_r, hem_l, mid_l, (164, 790), (208, 640), (188, 520)]


def dress(look, colour, ink, pattern, shape, i):
    pts = dress_shape(look, shape)
    out = [poly(pts, colour), fill(pts, pattern, ink, step=42)]
    hem_y = max(p[1] for p in pts)
    hem = [p for p in pts if p[1] == hem_y]
    if look in ("lehnga", "saree") or i % 3 == 0:
        # An embroidered border along the hem.
        (a, _), (b, _) = sorted(hem)
        out.append(rect(a, hem_y - 34, b - a, 34, ink, opacity=0.9))
        out.append(fill([(a, hem_y - 34), (b, hem_y - 34), (b, hem_y), (a, hem_y)], "diamonds", colour, step=24))
    if look == "lehnga":
        # The blouse, a shade darker, over the skirt.
        out.append(poly([(172, 320), (230, 300), (330, 300), (388, 320), (372, 520), (188, 520)], shade(colour, -0.12)))
        out.append(rect(188, 560, 184, 26, ink))
    elif look == "saree":
        # The pallu over the left shoulder, falling down the back.
        pallu = [(330, 300), (388, 320), (420, 700), (400, 1100), (350, 1100), (360, 700), (220, 560), (200, 500)]
        out.append(poly(pallu, shade(colour, 0.1), opacity=0.92))
        out.append(fill(pallu, "stripes", ink, step=30))
        for k in range(4):  # pleats
            x = 230 + k * 32
            out.append(line([(x, 700), (x - 8 + k * 4, max(p[1] for p in pts) - 40)], shade(colour, -0.2), 4))
    if shape % 2 == 1 and look != "saree":
        out.append(path("M 230 300 Q 280 350 330 300", shade(colour, -0.25)))
    return "".join(out)


def top(look, colour, ink, pattern, shape, i):
    body = [(165, 330), (230, 305), (330, 305), (395, 330), (372, 520), (360, 700), (200, 700), (188, 520)]
    if shape % 3 == 1:  # a crop top
        body = [(165, 330), (230, 305), (330, 305), (395, 330), (372, 520), (368, 600), (192, 600), (188, 520)]
    sleeves = []
    if shape % 3 != 2:
        for side in (-1, 1):
            sx = lambda x: x if side < 0 else W - x
            sleeves.append([(sx(165), 330), (sx(120), 430), (sx(155), 450), (sx(195), 380)])
    out = [poly(s, shade(colour, -0.08)) for s in sleeves]
    out += [poly(body, colour), fill(body, pattern, ink, step=36)]
    out.append(path("M 232 306 Q 280 360 328 306", shade(colour, -0.3)))
    return "".join(out)


def shorts(look, colour, ink, pattern, shape, i):
    if shape % 2 == 0:
        pts = [(200, 720), (360, 720), (395, 1000), (300, 1010), (280, 880), (260, 1010), (165, 1000)]
    else:  # a skirt
        pts = [(200, 720), (360, 720), (410, 1060), (150, 1060)]
    return poly(pts, colour) + fill(pts, pattern, ink, step=32) + rect(200, 716, 160, 24, shade(colour, -0.2))


def dupatta(look, colour, ink, pattern, shape, i):
    band = [(200, 310), (270, 300), (470, 820), (430, 1150), (380, 1150), (400, 840)]
    if shape % 2:
        band = [(290, 300), (360, 310), (160, 820), (130, 1150), (80, 1150), (110, 820)]
    edge = [band[2], band[3], band[4], band[5]]
    return (poly(band, colour, opacity=0.72) + fill(band, pattern, ink, step=30) +
            line(band[:4], shade(colour, 0.25), 10, opacity=0.9) + poly(edge, ink, opacity=0.35))


def shoes(look, colour, ink, pattern, shape, i):
    out = []
    for side, (x, y) in zip((-1, 1), FEET):
        if shape % 3 == 0:  # heels
            out.append(path(f"M {x - 34} {y - 8} Q {x} {y - 34} {x + 36} {y - 4} L {x + 36} {y + 14} L {x - 34} {y + 14} Z", colour))
            out.append(rect(x + side * 26 - 5, y + 10, 10, 28, shade(colour, -0.25)))
        elif shape % 3 == 1:  # trainers
            out.append(path(f"M {x - 40} {y + 20} L {x - 36} {y - 16} Q {x} {y - 30} {x + 40} {y} L {x + 42} {y + 20} Z", colour))
            out.append(rect(x - 42, y + 14, 84, 10, "#f4f4f4"))
            out.append(line([(x - 18, y - 14), (x + 6, y - 2)], ink, 4))
        else:  # sandals
            out.append(rect(x - 36, y + 10, 72, 12, colour, rx=6))
            out.append(line([(x - 26, y + 10), (x, y - 14), (x + 26, y + 10)], colour, 8))
        out.append(circle(x, y - 2, 5, ink))
    return "".join(out)


# ---------------------------------------------------------------- jewellery

def beads(points, r, colour, gem=None, every=4):
    out = []
    for k, (x, y) in enumerate(points):
        out.append(circle(x, y, r * (1.5 if gem and k % every == 0 else 1), gem if gem and k % every == 0 else colour))
    return "".join(out)


def arc(cx, cy, rx, ry, n, start=0.0, end=3.14159):
    import math
    return [(cx + rx * math.cos(start + (end - start) * k / (n - 1)), cy + ry * math.sin(start + (end - start) * k / (n - 1)))
            for k in range(n)]


def necklace(metal, gem, shape, i):
    import math
    rows = 1 + shape % 3
    out = []
    for r in range(rows):
        out.append(beads(arc(CX, 330 + r * 22, 78 + r * 14, 60 + r * 18, 15 + r * 3, 0.15, math.pi - 0.15), 6 + (i % 3),
                         metal, gem, every=3 + i % 3))
    py = 330 + (rows - 1) * 22 + 60 + (rows - 1) * 18
    if shape % 2 == 0:
        out.append(poly([(CX, py - 10), (CX + 24, py + 18), (CX, py + 52), (CX - 24, py + 18)], gem, stroke=metal, stroke_width=5))
    else:
        out.append(circle(CX, py + 14, 18 + i % 4 * 2, gem, stroke=metal, stroke_width=5))
    return "".join(out)


def mangalsutra(metal, gem, shape, i):
    import math
    chain = arc(CX, 360, 58, 120, 24, 0.25, math.pi - 0.25)
    out = [beads(chain, 4, "#151515", metal, every=4 + i % 3)]
    y = 360 + 120
    if shape % 2:
        out.append(ellipse(CX, y + 8, 14 + i % 3 * 3, 22, metal))
    else:
        out += [circle(CX - 12, y + 8, 12, metal), circle(CX + 12, y + 8, 12, metal)]
    out.append(circle(CX, y + 8, 5, gem))
    return "".join(out)


def mala(metal, gem, shape, i):
    import math
    loop = arc(CX, 360, 100 + shape % 2 * 14, 220, 30, 0.1, math.pi - 0.1)
    flowers = ["#ffffff", "#ffb3c6", "#ffd166", "#ff7b54", "#f9f871"]
    colour = flowers[i % len(flowers)]
    return beads(loop, 11 + i % 3, colour, gem, every=5 + shape % 3)


def bangles(metal, gem, shape, i):
    out = []
    count = 2 + (i % 4)
    for x, y in HANDS:
        for k in range(count):
            yy = y - 78 + k * 11
            c = gem if (k + shape) % 2 else metal
            out.append(ellipse(x, yy, 30, 7, "none", stroke=c, stroke_width=6))
    return "".join(out)


def earrings(metal, gem, shape, i, big=False):
    out = []
    for x, y in EARS:
        top = y + 16
        if big:  # jhumka: a dome with a bell of drops, wider along the strip
            w = 20 + i % 4 * 3
            out.append(circle(x, top + 4, 8, metal))
            out.append(path(f"M {x - w} {top + 54} Q {x} {top + 6} {x + w} {top + 54} Z", metal))
            out.append(beads([(x - 20 + k * 8, top + 62) for k in range(6)], 4, gem))
            out.append(circle(x, top + 36, 7, gem))
        elif shape % 3 == 0:  # hoops
            r = 16 + i % 3 * 3
            out.append(circle(x, top + 6 + r, r, "none", stroke=metal, stroke_width=5))
            out.append(circle(x, top + 6 + 2 * r, 5, gem))
        elif shape % 3 == 1:  # drops
            out.append(line([(x, top), (x, top + 22)], metal, 3))
            out.append(poly([(x, top + 18), (x + 11, top + 36), (x, top + 54), (x - 11, top + 36)], gem))
        else:  # studs with a dangle
            out.append(circle(x, top, 8, gem, stroke=metal, stroke_width=3))
            out.append(circle(x, top + 22, 6, metal))
    return "".join(out)


def mathapatti(metal, gem, shape, i):
    cx = CX
    out = [line([(cx - 70, 60), (cx, 40), (cx + 70, 60)], metal, 4)]
    if shape % 2 == 0:
        out.append(line([(cx - 70, 80), (cx, 56), (cx + 70, 80)], metal, 3))
    out.append(line([(cx, 40), (cx, 88)], metal, 4))
    out.append(poly([(cx, 84), (cx + 14, 100), (cx, 116), (cx - 14, 100)], gem, stroke=metal, stroke_width=3))
    out.append(beads([(cx - 70, 60), (cx + 70, 60)], 7, gem))
    return "".join(out)


def bindi(metal, gem, shape, i):
    cx, cy = CX, 100
    colour = ["#c8102e", "#8e1b5a", "#e35d0a", gem, "#7b0d1e", "#d4a73a", "#1b5e9a"][(i + i // 7 * 3) % 7]
    kinds = [
        lambda: circle(cx, cy, 7, colour),
        lambda: poly([(cx, cy - 10), (cx + 6, cy + 2), (cx, cy + 8), (cx - 6, cy + 2)], colour),
        lambda: circle(cx, cy, 6, colour) + circle(cx, cy - 10, 2.5, metal),
        lambda: ellipse(cx, cy, 3.5, 9, colour),
        lambda: circle(cx, cy, 8, "none", stroke=colour, stroke_width=3) + circle(cx, cy, 3, metal),
    ]
    return kinds[shape % len(kinds)]()


def nosering(metal, gem, shape, i):
    x, y = CX + 12, 186
    out = [circle(x, y, 8 + shape % 3 * 3, "none", stroke=metal, stroke_width=3)]
    out.append(circle(x + 3, y + 8 + shape % 3 * 3, 3 + i % 2, gem))
    if shape % 2:  # a chain up to the ear
        out.append(line([(x + 6, y), (CX + 50, 150), (EARS[1][0] - 6, EARS[1][1] - 6)], metal, 1.5))
    return "".join(out)


def bouquet(metal, gem, shape, i):
    from art.palette import GEMS
    out = [line([(400, 760), (480, 830)], "#3b7d3b", 10), line([(380, 740), (470, 840)], "#2f6b2f", 8)]
    centre = [(390, 650), (350, 690), (430, 690), (380, 730), (420, 620), (350, 620), (450, 650)]
    for k, (x, y) in enumerate(centre[:4 + shape % 4]):
        colour = GEMS[(i + k * (1 + shape % 3)) % len(GEMS)]
        for dx, dy in ((0, -14), (13, -4), (8, 12), (-8, 12), (-13, -4)):
            out.append(circle(x + dx, y + dy, 12, colour))
        out.append(circle(x, y, 8, "#ffe066"))
    out.append(poly([(360, 740), (450, 740), (420, 800), (390, 800)], metal))
    return "".join(out)


def glasses(colour, tint, shape, i):
    out = []
    for x, y in EYES:
        if shape % 3 == 0:
            out.append(circle(x, y, 28, tint, stroke=colour, stroke_width=6, fill_opacity=0.45))
        elif shape % 3 == 1:
            out.append(rect(x - 30, y - 20, 60, 40, tint, rx=8, stroke=colour, stroke_width=6, fill_opacity=0.45))
        else:
            out.append(path(f"M {x - 32} {y - 18} L {x + 32} {y - 24} Q {x + 28} {y + 22} {x} {y + 20} Q {x - 28} {y + 20} {x - 32} {y - 18} Z",
                            tint, stroke=colour, stroke_width=6, fill_opacity=0.45))
    out.append(line([(EYES[0][0] + 28, 148), (CX, 142), (EYES[1][0] - 28, 148)], colour, 5))
    return "".join(out)


# ---------------------------------------------------------------- make-up and henna

def lipstick(colour, shape, i):
    cx, w = CX, 24 + shape % 3 * 3
    return (path(f"M {cx - w} 210 Q {cx - 10} 198 {cx} 205 Q {cx + 10} 198 {cx + w} 210 Q {cx} 232 {cx - w} 210 Z", colour) +
            path(f"M {cx - w + 6} 211 Q {cx} 216 {cx + w - 6} 211", shade(colour, -0.15)) +
            (ellipse(cx - 6, 216, 6, 2.5, "#ffffff", opacity=0.5) if shape % 2 else ""))


def eyeshades(colour, shape, i):
    out = []
    for x, y in EYES:
        out.append(path(f"M {x - 19} {y - 3} Q {x} {y - 26 - shape % 3 * 4} {x + 19} {y - 3} Q {x} {y - 12} {x - 19} {y - 3} Z",
                        colour, opacity=0.85))
        if shape % 2:
            out.append(line([(x - 18, y - 4), (x + 22, y - 8)], "#111111", 2.5))
    return "".join(out)


def eyebrow(colour, shape, i):
    out = []
    lift = [4, 8, 2, 10, 6][shape % 5]
    for side, (x, y) in zip((-1, 1), EYES):
        inner, outer = (x + 18, x - 20) if side < 0 else (x - 18, x + 20)
        out.append(line([(inner, y - 24), ((inner + outer) / 2, y - 26 - lift), (outer, y - 22)], colour, 4 + i % 3))
    return "".join(out)


def blush(colour, shape, i):
    out = []
    for x in (CX - 52, CX + 52):
        out.append(ellipse(x, 182, 22 + shape % 3 * 4, 12 + shape % 2 * 3, colour, opacity=0.6))
    return "".join(out)


def mehndi(colour, shape, i):
    """Henna on both hands: dots, a vine up the forearm, a flower on the palm or bands on the
    wrist, by shape; more of it the further along the strip."""
    out = []
    for x, y in HANDS:
        out.append(circle(x, y, 9, colour, opacity=0.85))
        for k in range(5 + i % 3):
            out.append(circle(x + (k - 3) * 6, y - 22 - (k % 2) * 6, 2.5, colour))
        out.append(line([(x - 16, y + 8), (x, y + 20), (x + 16, y + 8)], colour, 2.5))
        if shape == 0:  # dotted arcs up the forearm
            for k in range(3 + i % 3):
                yy = y - 60 - k * 22
                out.append(path(f"M {x - 12} {yy} Q {x} {yy - 14} {x + 12} {yy}", "none", stroke=colour, stroke_width=2.5))
        elif shape == 1:  # a vine
            out.append(line([(x, y - 30), (x - 6, y - 60), (x + 4, y - 90), (x - 4, y - 120)], colour, 3))
            for k in range(4):
                out.append(ellipse(x + (6 if k % 2 else -6), y - 45 - k * 22, 5, 3, colour))
        elif shape == 2:  # a flower on the palm
            for dx, dy in ((0, -12), (11, -3), (7, 10), (-7, 10), (-11, -3)):
                out.append(circle(x + dx, y + dy, 6, "none", stroke=colour, stroke_width=2.5))
        else:  # bands at the wrist
            for k in range(3):
                out.append(line([(x - 14, y - 40 - k * 10), (x + 14, y - 40 - k * 10)], colour, 4))
    return "".join(out)


# ---------------------------------------------------------------- hair

def hair(colour, shape, i):
    cx, cy = CX, 150
    hi = shade(colour, 0.12)
    styles = [
        # long and straight, over the shoulders
        f"M {cx - 96} 150 Q {cx - 100} 20 {cx} 30 Q {cx + 100} 20 {cx + 96} 150 L {cx + 120} 400 L {cx + 64} 400 "
        f"L {cx + 72} 160 Q {cx} 60 {cx - 72} 160 L {cx - 64} 400 L {cx - 120} 400 Z",
        # a high bun
        f"M {cx - 90} 160 Q {cx - 96} 40 {cx} 40 Q {cx + 96} 40 {cx + 90} 160 Q {cx + 70} 80 {cx} 76 Q {cx - 70} 80 {cx - 90} 160 Z",
        # a bob to the chin
        f"M {cx - 100} 250 Q {cx - 112} 30 {cx} 32 Q {cx + 112} 30 {cx + 100} 250 L {cx + 70} 250 "
        f"Q {cx + 80} 90 {cx} 84 Q {cx - 80} 90 {cx - 70} 250 Z",
        # a side plait
        f"M {cx - 92} 170 Q {cx - 96} 28 {cx} 34 Q {cx + 96} 28 {cx + 92} 170 Q {cx + 60} 78 {cx - 10} 80 Q {cx - 70} 90 {cx - 92} 170 Z",
        # curls, wide
        f"M {cx - 110} 260 Q {cx - 140} 20 {cx} 24 Q {cx + 140} 20 {cx + 110} 260 Q {cx + 90} 300 {cx + 74} 240 "
        f"Q {cx + 84} 90 {cx} 86 Q {cx - 84} 90 {cx - 74} 240 Q {cx - 90} 300 {cx - 110} 260 Z",
        # a ponytail
        f"M {cx - 90} 160 Q {cx - 94} 34 {cx} 36 Q {cx + 94} 34 {cx + 90} 160 Q {cx + 70} 80 {cx} 78 Q {cx - 70} 80 {cx - 90} 160 Z",
    ]
    k = shape % len(styles)
    out = [path(styles[k], colour)]
    if k == 1:
        out.append(circle(cx, 20, 42, colour))
        out.append(circle(cx - 10, 10, 14, hi))
    elif k == 3:
        out += [ellipse(cx + 96 + (j % 2) * 6, 200 + j * 34, 20, 22, colour if j % 2 else hi) for j in range(6)]
    elif k == 4:
        out += [circle(cx + dx, dy, 24, hi) for dx, dy in ((-90, 120), (90, 120), (-100, 200), (100, 200), (0, 34))]
    elif k == 5:
        out.append(path(f"M {cx + 70} 60 Q {cx + 170} 120 {cx + 120} 380 Q {cx + 100} 250 {cx + 60} 110 Z", colour))
    out.append(path(f"M {cx - 50} 60 Q {cx} 40 {cx + 40} 56", "none", stroke=hi, stroke_width=6))
    if i % 4 == 3:  # a hair flower or clip
        out.append(circle(cx + 70, 80, 14, "#ff5c8a") + circle(cx + 70, 80, 6, "#ffe066"))
    return "".join(out)
