"""Capital letters drawn as strokes (the rasteriser draws no text), for titles and badges."""
from art.svg import line

# Strokes on a grid 4 wide and 6 high, y down.
STROKES = {
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.8, 3.8), (3.2, 3.8)]],
    "C": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "D": [[(0, 0), (0, 6), (2.5, 6), (4, 4.5), (4, 1.5), (2.5, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "I": [[(1, 0), (3, 0)], [(2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "O": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "P": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)], [(2, 3), (4, 6)]],
    "S": [[(4, 0.6), (3.4, 0), (0.6, 0), (0, 0.6), (0, 2.4), (0.6, 3), (3.4, 3), (4, 3.6), (4, 5.4), (3.4, 6),
           (0.6, 6), (0, 5.4)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.2), (2.4, 3.2)]],
    "M": [[(0, 6), (0, 0), (2, 3.4), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 3.6)], [(1.4, 2.6), (4, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
}


def word(text, x, y, height, colour, width=None, outline=None):
    """`text` centred on (x, y), letters `height` tall."""
    unit = height / 6.0
    advance = 5.6 * unit
    total = advance * len(text) - 1.6 * unit
    left = x - total / 2
    stroke = width or unit * 1.1
    out = []
    for layer, (ink, w) in enumerate(((outline, stroke * 1.9), (colour, stroke))):
        if not ink:
            continue
        for k, ch in enumerate(text):
            for s in STROKES.get(ch, []):
                pts = [(left + k * advance + px * unit, y - height / 2 + py * unit) for px, py in s]
                out.append(line(pts, ink, w))
    return "".join(out)
