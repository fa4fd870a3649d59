"""Whole-screen pictures (backgrounds, stages, menus), portraits and small emblems."""
import math

from art.letters import word
from art.palette import GEMS, HAIR, LOOKS
from art.svg import circle, doc, ellipse, hsl, line, linear, path, poly, radial, rect, shade, star, stable_hash

CW, CH = 1080.0, 1920.0
LOOK_HUE = {"lehnga": 350, "saree": 320, "modern": 220, "casual": 150}


def canvas(body, defs=""):
    return doc((0, 0, CW, CH), body, stretch=True, defs=defs)


def sky(top, bottom, ident="sky"):
    return linear(ident, [(0, top), (1, bottom)]), rect(0, 0, CW, CH, f"url(#{ident})")


THEMES = ["palace", "garden", "city", "beach", "spotlight", "night", "flowers", "hills", "room", "mandap", "arches",
          "rain"]


def background(look, index):
    """One of the look's backdrops: a theme in colours of the look, each index its own."""
    theme = THEMES[index % len(THEMES)]
    h = LOOK_HUE.get(look, 200) + index * 37
    defs, out = sky(hsl(h, .55, .78), hsl(h + 30, .5, .45))
    body = [out]
    floor = hsl(h + 180, .3, .35)
    if theme in ("palace", "arches", "mandap"):
        for k in range(4):
            x = 70 + k * 260
            body.append(rect(x, 600, 160, 900, hsl(h, .4, .88)))
            body.append(path(f"M {x} 600 Q {x + 80} 420 {x + 160} 600 Z", hsl(h, .4, .88)))
            body.append(path(f"M {x + 30} 640 Q {x + 80} 520 {x + 130} 640 L {x + 130} 1450 L {x + 30} 1450 Z",
                             hsl(h + 20, .5, .6)))
        if theme == "mandap":
            body += [circle(540 + dx, 380, 40, hsl(h + 60, .9, .6)) for dx in (-300, -150, 0, 150, 300)]
    elif theme == "garden":
        body += [circle(120 + k * 210, 1250 - (k % 2) * 80, 170, hsl(120 + k * 12, .45, .38)) for k in range(6)]
        body += [circle(80 + (k * 137) % 960, 1150 + (k * 71) % 300, 16, GEMS[k % len(GEMS)]) for k in range(24)]
    elif theme == "city":
        for k in range(9):
            bh = 400 + (k * 173) % 500
            body.append(rect(k * 125, 1500 - bh, 110, bh, hsl(h + 200, .2, .25 + (k % 3) * .05)))
            body += [rect(k * 125 + 15 + (j % 3) * 30, 1500 - bh + 30 + (j // 3) * 60, 18, 30, "#ffe9a8")
                     for j in range(0, int(bh / 60) * 3, 2)]
    elif theme == "beach":
        body.append(circle(780, 700, 160, "#ffd36b"))
        body.append(rect(0, 1000, CW, 400, hsl(195, .7, .45)))
        body += [path(f"M 0 {1040 + k * 80} Q 270 {1010 + k * 80} 540 {1040 + k * 80} T 1080 {1040 + k * 80}",
                      "none", stroke="#e6f7ff", stroke_width=6) for k in range(4)]
        floor = "#eed29e"
    elif theme == "spotlight":
        for k, x in enumerate((200, 540, 880)):
            body.append(poly([(x - 40, 0), (x + 40, 0), (x + 260, 1500), (x - 260, 1500)], "#fff6d5", opacity=0.25))
    elif theme == "night":
        body.append(rect(0, 0, CW, CH, "#1b1840", opacity=0.55))
        body += [poly(star((k * 211) % 1080, (k * 367) % 1200, 14, 6), "#fff7c2") for k in range(40)]
        body.append(circle(830, 300, 90, "#f4f1d0"))
    elif theme == "flowers":
        for k in range(60):
            x, y = (k * 149) % 1080, (k * 263) % 1500
            c = GEMS[k % len(GEMS)]
            body += [circle(x + dx, y + dy, 22, c, opacity=0.8) for dx, dy in ((0, -26), (25, -8), (15, 21), (-15, 21), (-25, -8))]
            body.append(circle(x, y, 14, "#fff1a8"))
    elif theme == "hills":
        for k in range(3):
            c = hsl(130 + k * 20, .35, .45 - k * .08)
            body.append(path(f"M 0 {1000 + k * 150} Q 300 {760 + k * 150} 600 {1000 + k * 150} T 1080 {940 + k * 150} "
                             f"L 1080 1500 L 0 1500 Z", c))
    elif theme == "room":
        body.append(rect(0, 0, CW, 1500, hsl(h, .25, .8)))
        body.append(rect(340, 300, 400, 500, "#bfe4ff", stroke="#ffffff", stroke_width=24))
        body.append(line([(540, 300), (540, 800)], "#ffffff", 16))
        body.append(rect(80, 900, 200, 600, hsl(h + 40, .4, .45)))
        body.append(ellipse(880, 1100, 120, 200, hsl(h + 90, .4, .5)))
    elif theme == "rain":
        body += [line([((k * 97) % 1080, (k * 151) % 1500), ((k * 97) % 1080 - 20, (k * 151) % 1500 + 60)], "#e0f0ff", 4,
                      opacity=0.7) for k in range(80)]
    body.append(rect(0, 1500, CW, 420, floor))
    body.append(rect(0, 1500, CW, 24, shade(floor, 0.15)))
    return canvas("".join(body), defs)


def judging_stage(look):
    h = LOOK_HUE.get(look, 200)
    defs, out = sky(hsl(h, .5, .25), hsl(h + 40, .6, .12))
    body = [out]
    for x in (140, 540, 940):
        body.append(poly([(x - 30, 0), (x + 30, 0), (x + 240, 1450), (x - 240, 1450)], "#fff3c4", opacity=0.22))
    body.append(path("M 0 1400 Q 540 1250 1080 1400 L 1080 1920 L 0 1920 Z", hsl(h + 10, .5, .35)))
    body.append(path("M 380 1330 L 700 1330 L 900 1920 L 180 1920 Z", hsl(h, .6, .55)))
    for k in range(9):  # the audience, heads and shoulders in the dark
        x, y = 60 + k * 120, 1560 + (k % 2) * 40
        body.append(path(f"M {x - 55} {y + 120} Q {x} {y + 10} {x + 55} {y + 120} Z", hsl(h + 200, .12, .16)))
        body.append(circle(x, y, 32, hsl(h + 200, .12, .2)))
    body.append(rect(0, 0, CW, 120, hsl(h, .6, .35)))
    body += [path(f"M {k * 120} 120 Q {k * 120 + 60} 220 {k * 120 + 120} 120 Z", hsl(h, .6, .35)) for k in range(9)]
    return canvas("".join(body), defs)


def versus_backdrop(look):
    h = LOOK_HUE.get(look, 200)
    body = [rect(0, 0, CW, CH, hsl(h + 160, .6, .45)),  # a solid base, so no seam shows through
            poly([(0, 0), (700, 0), (380, 1920), (0, 1920)], hsl(h, .7, .5)),
            poly([(700, 0), (1080, 0), (1080, 1920), (380, 1920)], hsl(h + 160, .6, .45)),
            poly([(640, 0), (760, 0), (600, 860), (700, 860), (420, 1920), (480, 1000), (380, 1000)], "#ffe066")]
    body += [poly(star((k * 233) % 1080, (k * 421) % 1920, 18, 7), "#ffffff", opacity=0.6) for k in range(26)]
    return canvas("".join(body))


def menu_background(kind, rail=True):
    hues = {"menu": 330, "selection": 280, "loading": 200}
    h = hues.get(kind, 300)
    defs, out = sky(hsl(h, .7, .82), hsl(h + 40, .6, .55))
    body = [out]
    body += [circle((k * 181) % 1080, (k * 293) % 1920, 40 + (k * 37) % 90, "#ffffff", opacity=0.12) for k in range(30)]
    body += [poly(star((k * 157) % 1080, (k * 331) % 1920, 22, 9), "#fffbe0", opacity=0.7) for k in range(18)]
    # A dress form and a hanger rail.
    # Low enough to pass under the look cards' names.
    if rail:
        body.append(line([(80, 1606), (1000, 1606)], "#ffffff", 10, opacity=0.6))
    for k, x in enumerate((200, 420, 660, 880) if rail else ()):
        c = hsl(h + 60 + k * 50, .6, .6)
        body.append(path(f"M {x - 60} 1746 L {x - 30} 1636 L {x + 30} 1636 L {x + 60} 1746 Z", c, opacity=0.8))
    return canvas("".join(body), defs)


def portrait(name, skin=None, hair_colour=None, backdrop=None):
    """A round profile picture of a face, its looks drawn from the name."""
    k = stable_hash(name)
    skins = ["#f1c7a5", "#e0ac86", "#c68a62", "#a86a45", "#8a5538", "#f3d2b8"]
    skin = skin or skins[k % len(skins)]
    hair_colour = hair_colour or HAIR[(k // 7) % len(HAIR)]
    backdrop = backdrop or hsl((k // 3) % 360, .55, .65)
    style = (k // 11) % 4
    body = [rect(3, 3, 194, 194, backdrop, rx=36)]
    if style in (0, 2):
        body.append(path("M 40 200 L 40 110 Q 40 30 100 30 Q 160 30 160 110 L 160 200 Z", hair_colour))
    body.append(path("M 40 200 Q 100 130 160 200 Z", hsl(k % 360, .6, .45)))
    body.append(ellipse(100, 100, 42, 52, skin))
    top = {0: "M 56 96 Q 60 40 100 40 Q 140 40 144 96 Q 120 60 100 62 Q 80 60 56 96 Z",
           1: "M 54 100 Q 50 36 100 36 Q 150 36 146 100 Q 136 70 100 66 Q 64 70 54 100 Z",
           2: "M 58 90 Q 70 44 100 44 Q 130 44 142 90 Q 110 70 58 90 Z",
           3: "M 52 110 Q 44 30 100 32 Q 156 30 148 110 Q 140 64 100 64 Q 60 64 52 110 Z"}[style]
    body.append(path(top, hair_colour))
    if style == 3:
        body.append(circle(100, 28, 22, hair_colour))
    body += [circle(84, 100, 5, "#2a1b16"), circle(116, 100, 5, "#2a1b16")]
    body.append(rect(3, 3, 194, 194, "none", rx=36, stroke="#ffffff", stroke_width=6))
    body.append(path("M 86 124 Q 100 134 114 124", "none", stroke="#b5524a", stroke_width=4))
    return doc((0, 0, 200, 200), "".join(body))


def unknown_portrait():
    """The opponent's frame before the search has found her: a shadow and a question mark."""
    body = [rect(3, 3, 194, 194, "#6a5a86", rx=36),
            path("M 40 200 Q 100 130 160 200 Z", "#4a3c62"), ellipse(100, 100, 42, 52, "#4a3c62"),
            path("M 84 88 Q 84 66 100 66 Q 118 66 118 84 Q 118 96 104 102 L 104 114", "none", stroke="#ffe066",
                 stroke_width=9, stroke_linecap="round"),
            circle(104, 132, 6, "#ffe066"),
            rect(3, 3, 194, 194, "none", rx=36, stroke="#ffffff", stroke_width=6)]
    return doc((0, 0, 200, 200), "".join(body))


def promo(slot_name):
    """A store icon of one of the cross-promoted games: a colour and an emblem each."""
    k = stable_hash(slot_name)
    n = int(slot_name.rsplit("_", 1)[-1]) if slot_name[-1].isdigit() else k
    hue = (n * 47) % 360
    defs = linear("g", [(0, hsl(hue, .75, .62)), (1, hsl(hue + 30, .7, .4))])
    body = [rect(4, 4, 192, 192, "url(#g)", rx=40), rect(4, 4, 192, 192, "none", rx=40, stroke="#ffffff", stroke_width=6)]
    emblems = [
        lambda: poly(star(100, 104, 64, 28), "#fff4b0"),
        lambda: path("M 100 160 Q 30 110 50 70 Q 70 36 100 66 Q 130 36 150 70 Q 170 110 100 160 Z", "#ffdde6"),
        lambda: poly([(40, 140), (50, 70), (80, 100), (100, 50), (120, 100), (150, 70), (160, 140)], "#ffe066"),
        lambda: rect(40, 90, 120, 40, "#ffffff", rx=18) + circle(70, 140, 16, "#333") + circle(130, 140, 16, "#333"),
        lambda: "".join(circle(100 + 40 * math.cos(a), 100 + 40 * math.sin(a), 26, "#ffffff", opacity=0.9)
                        for a in [i * 1.2566 for i in range(5)]) + circle(100, 100, 22, "#ffd166"),
        lambda: circle(100, 100, 58, "#ffffff") + path("M 60 80 Q 100 110 140 80 M 60 120 Q 100 90 140 120", "none",
                                                        stroke="#333", stroke_width=6),
        lambda: poly([(100, 40), (160, 100), (100, 160), (40, 100)], "#e8f7ff") + poly([(100, 64), (136, 100), (100, 136), (64, 100)], hsl(hue, .8, .5)),
    ]
    body.append(emblems[n % len(emblems)]())
    return doc((0, 0, 200, 200), "".join(body), defs=defs)


def card(look):
    """A look card: the look's colours with a dress of its own kind."""
    from art import model
    h = LOOK_HUE.get(look, 200)
    defs = linear("c", [(0, hsl(h, .6, .8)), (1, hsl(h + 25, .6, .5))])
    hue, s, l = LOOKS.get(look, LOOKS["casual"])[0]
    dress = model.dress(look, hsl(hue, s, l), "#f6d77a", "flowers" if look in ("lehnga", "saree") else "dots", 0, 0)
    body = [rect(0, 0, 560, 1300, "url(#c)", rx=60),
            "".join(poly(star(60 + (k * 113) % 440, 80 + (k * 197) % 1100, 18, 7), "#ffffff", opacity=0.6) for k in range(12)),
            model.body("#eab892", "#d8d8e0"), dress, model.hair(HAIR[LOOK_HUE.get(look, 0) % 5], LOOK_HUE.get(look, 0) % 4, 0)]
    return doc((0, 0, 560, 1300), "".join(body), defs=defs)


def confetti():
    body = []
    for k in range(140):
        x, y = (k * 173) % 1080, (k * 389) % 1920
        c = GEMS[k % len(GEMS)]
        if k % 3 == 0:
            body.append(circle(x, y, 10, c))
        else:
            a = (k * 41) % 180
            body.append(rect(x, y, 14, 34, c, transform=f"rotate({a} {x} {y})"))
    return canvas("".join(body))


def sparkle():
    body = [poly(star(100, 100, 96, 22, 4), "#fff6b0"), poly(star(100, 100, 60, 14, 4, turn=-45), "#ffffff", opacity=0.8),
            circle(100, 100, 18, "#ffffff")]
    return doc((0, 0, 200, 200), "".join(body))


def character_fill():
    """The loading screen's character, filled from the left as the scene loads."""
    from art import model
    body = [model.body("#f4a7c0", "#e36d9a"), model.hair("#b0306a", 0, 0),
            model.dress("modern", "#e36d9a", "#ffffff", "dots", 0, 0)]
    return doc((0, 0, 560, 1300), "".join(body))


def title():
    defs = linear("t", [(0, "#ff7eb3"), (1, "#c2185b")])
    body = [path("M 40 140 L 860 140 L 820 210 L 860 280 L 40 280 L 80 210 Z", "#7b1f4a"),
            rect(90, 40, 720, 340, "url(#t)", rx=60, stroke="#ffffff", stroke_width=10),
            word("DRESSUP", 450, 150, 110, "#ffffff", outline="#7b1f4a"),
            word("STUDIO", 450, 290, 90, "#ffe066", outline="#7b1f4a")]
    body += [poly(star(x, y, 26, 10), "#fff6b0") for x, y in ((120, 70), (790, 90), (140, 360), (770, 350))]
    return doc((0, 0, 900, 420), "".join(body), defs=defs)
