"""Item icons: the item alone, cropped to its drawn part and drawn large in a square; for a
pair (earrings, shoes, bangles, ...) one of the two; for a tiny item (a bindi, a nose ring)
or make-up a view made for small items: a close-up of the face around it."""
import re

from art import model
from art.svg import doc, ellipse, group

# Kinds worn in pairs, of which the icon shows the left one.
PAIRS = {"earrings", "jhumka", "eyeshades", "bangles", "mehndi", "shoes", "eyebrow", "blush"}
# Kinds shown on the face or hand they are worn on: (centre x, centre y, size of the view).
CLOSE_UPS = {
    "bindi": (model.CX, 104.0, 72.0),
    "nosering": (model.CX + 12, 188.0, 70.0),
    "eyeshades": (model.EYES[0][0], model.EYES[0][1] - 10, 60.0),
    "eyebrow": (model.EYES[0][0], model.EYES[0][1] - 18, 80.0),
    "blush": (model.CX - 50, 180.0, 70.0),
    "lipstick": (model.CX, 213.0, 66.0),
    "mehndi": (model.HANDS[0][0] + 2, model.HANDS[0][1] - 30, 104.0),
}
SIZE = 200.0
MARGIN = 0.08

_NUM = r"(-?[\d.]+)"


def bounds(svg, left_only=False):
    """The box (x0, y0, x1, y1) the shapes of an SVG body cover, strokes included; with
    `left_only`, only the shapes left of the model's middle."""
    boxes = []
    for tag, attrs in re.findall(r"<(\w+)\s([^>]*)/?>", svg):
        a = dict(re.findall(r'([\w-]+)="([^"]*)"', attrs))
        if a.get("fill") == "none" and "stroke" not in a:
            continue
        pad = float(a.get("stroke-width", 0)) / 2
        pts = []
        if tag in ("polygon", "polyline"):
            nums = [float(v) for v in re.findall(_NUM, a.get("points", ""))]
            pts = list(zip(nums[0::2], nums[1::2]))
        elif tag == "path":
            nums = [float(v) for v in re.findall(_NUM, a.get("d", ""))]
            pts = list(zip(nums[0::2], nums[1::2]))
        elif tag == "circle":
            cx, cy, r = (float(a[k]) for k in ("cx", "cy", "r"))
            pts = [(cx - r, cy - r), (cx + r, cy + r)]
        elif tag == "ellipse":
            cx, cy, rx, ry = (float(a[k]) for k in ("cx", "cy", "rx", "ry"))
            pts = [(cx - rx, cy - ry), (cx + rx, cy + ry)]
        elif tag == "rect":
            x, y, w, h = (float(a[k]) for k in ("x", "y", "width", "height"))
            pts = [(x, y), (x + w, y + h)]
        if not pts:
            continue
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        if left_only and (min(xs) + max(xs)) / 2 >= model.CX:
            continue
        boxes.append((min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad))
    if not boxes:
        return (0.0, 0.0, model.W, model.H)
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def left_half(svg):
    """The shapes of a pair's left item alone."""
    kept = []
    for element in re.findall(r"<[^>]+/>", svg):
        x0, _, x1, _ = bounds(element)
        if (x0 + x1) / 2 < model.CX:
            kept.append(element)
    return "".join(kept)


def square_view(box, margin=MARGIN):
    """A square around a box, with a margin, so that the item fills the icon and is centred."""
    x0, y0, x1, y1 = box
    side = max(x1 - x0, y1 - y0) * (1 + 2 * margin)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return (cx - side / 2, cy - side / 2, side, side)


def face(skin="#eab892"):
    """The model's own body under a close-up, so that a small item is seen where it is worn."""
    return model.body(skin, "#d8d8e0")


def torso(skin="#eab892"):
    """The model's arms, neck and body to the hips, under a garment that reads only as worn."""
    return (model.poly(model.arm(-1), skin) + model.poly(model.arm(1), skin) + model.rect(model.CX - 30, 230, 60, 100, skin) +
            model.poly([(160, 322), (400, 322), (372, 520), (352, 650), (388, 780), (172, 780), (208, 650), (188, 520)],
                       skin))


def icon_body(stem, body):
    """The body of an icon and the view (x, y, w, h) of the model canvas it shows."""
    if stem == "dupatta":
        return torso() + body, square_view(bounds(body))
    if stem in CLOSE_UPS:
        cx, cy, side = CLOSE_UPS[stem]
        shown = left_half(body) if stem in PAIRS else body
        return face() + shown, (cx - side / 2, cy - side / 2, side, side)
    if stem == "hair":
        # Hair reads as hair on a head.
        cx, cy, rx, ry = model.HEAD
        head = ellipse(cx, cy, rx, ry, "#eab892")
        return head + body, square_view(bounds(body))
    if stem in PAIRS:
        shown = left_half(body)
        return shown, square_view(bounds(shown))
    return body, square_view(bounds(body))


def icon(stem, body):
    """The SVG file of an item's icon."""
    shown, view = icon_body(stem, body)
    return doc(view, shown)


def tile_icon(stem, body, tile):
    """A category tab: its tile with the category's item drawn large in the middle (without a
    close-up's face, which the rasteriser could not cut to the tile)."""
    shown = left_half(body) if stem in PAIRS else body
    vx, vy, vw, _ = square_view(bounds(shown))
    if stem == "dupatta":
        shown = torso() + shown
    inner = 150.0
    s = inner / vw
    tx, ty = (SIZE - inner) / 2 - vx * s, (SIZE - inner) / 2 - vy * s
    return doc((0, 0, SIZE, SIZE), tile + group(shown, transform=f"translate({tx:.2f} {ty:.2f}) scale({s:.4f})"))
