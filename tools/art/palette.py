"""Colours: per look a garment palette in its own mood, and the shared ones."""
from art.svg import hsl

LOOKS = {
    # hue, saturation, lightness of each garment colour
    "lehnga": [(350, .75, .42), (8, .8, .5), (40, .85, .5), (320, .6, .45), (140, .5, .35), (25, .85, .55),
               (280, .5, .42), (200, .6, .38), (55, .8, .55), (0, .7, .3)],
    "saree": [(330, .7, .6), (20, .85, .6), (175, .6, .4), (260, .55, .55), (90, .5, .45), (45, .9, .55),
              (200, .7, .5), (350, .6, .45), (300, .45, .5), (150, .45, .5)],
    "modern": [(220, .7, .45), (0, 0, .15), (300, .75, .55), (180, .8, .45), (0, .8, .5), (60, .9, .6),
               (270, .6, .5), (30, .4, .75), (150, .7, .4), (0, 0, .9)],
    "casual": [(210, .45, .55), (15, .6, .7), (120, .35, .6), (50, .7, .7), (190, .5, .7), (340, .5, .75),
               (0, 0, .95), (270, .3, .7), (25, .4, .45), (100, .5, .45)],
}

HAIR = ["#1b1210", "#4a2c1a", "#7a3f1d", "#c99a52", "#8c1c2c", "#2b2d42", "#e9a6c1", "#6b6b6b",
        "#d9c27a", "#3d1f3a"]
METAL = ["#d4a73a", "#c0c0c8", "#e6c46a", "#b87333", "#f2d98b", "#9aa3ad"]
GEMS = ["#d1193b", "#1b8a5a", "#2155c4", "#8e2bd6", "#f07d1a", "#12a3b5", "#e8e8f0", "#f2c230"]
MAKEUP = ["#c2185b", "#e53950", "#a83279", "#ff7e79", "#8e3b46", "#d4686e", "#f06292", "#7b1f3a",
          "#ff9e80", "#b35c44", "#9c27b0", "#e91e63"]
# Colours a player tells apart at a glance, per kind of make-up.
EYE_SHADES = ["#3f51b5", "#2e7d32", "#8e24aa", "#d4a73a", "#8d5524", "#00897b", "#b0bec5", "#ec407a",
              "#1a237e", "#6a1b4d", "#c0ca33", "#ff7043"]
LIPSTICKS = ["#c2185b", "#e53935", "#ff8a65", "#6a1b9a", "#a1665e", "#ff4081", "#8e0038", "#f57c00",
             "#3e2723", "#4e342e", "#ba68c8", "#ffab91"]
BLUSHES = ["#ff1744", "#d500f9", "#ff9100", "#651fff", "#f50057", "#ffc400", "#c51162", "#8d6e63",
           "#aa00ff", "#ffd740", "#ffab00", "#e040fb"]
SKIN = {"model": "#eab892", "opponent": "#c98d66"}


def _distance(a, b):
    return sum((int(a[k:k + 2], 16) - int(b[k:k + 2], 16)) ** 2 for k in (1, 3, 5)) ** 0.5


_STRIPS = {}


def garment(look, i):
    """The colour of garment i: the look's palette first, then, once the strip has gone
    through it, each next colour the one near the palette's moods that stands furthest from
    all colours before it, so that no two garments of a strip share a colour."""
    palette = LOOKS.get(look, LOOKS["casual"])
    colours = _STRIPS.setdefault(look, [hsl(*c) for c in palette])
    while len(colours) <= i:
        h, s, l = palette[len(colours) % len(palette)]
        candidates = [hsl(h + dh, max(s, 0.35), l + dl) for dh in range(0, 360, 15) for dl in (-0.18, 0.0, 0.18)]
        colours.append(max(candidates, key=lambda c: min(_distance(c, o) for o in colours)))
    return colours[i]


def accent(colour):
    """A contrasting colour for patterns on `colour`: light on dark, dark on light."""
    r, g, b = (int(colour[k:k + 2], 16) for k in (1, 3, 5))
    light = 0.299 * r + 0.587 * g + 0.114 * b > 150
    return "#5a1a2a" if light else "#f6d77a"
