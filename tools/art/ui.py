"""Buttons, panels, badges, bars and tabs. Stretchy ones fill whatever box the scene gives
them; emblems keep their shape."""
from art.letters import word
from art.svg import circle, doc, ellipse, hsl, line, linear, path, poly, rect, shade, star, stable_hash


def panel(w, h, top, bottom, border="#ffffff", radius=40, alpha=None, stretch=True, extra=""):
    defs = linear("p", [(0, top), (1, bottom)])
    body = rect(6, 6, w - 12, h - 12, "url(#p)", rx=radius, stroke=border, stroke_width=8, opacity=alpha) + extra
    return doc((0, 0, w, h), body, stretch=stretch, defs=defs)


def button(hue, light=0.6, w=560, h=220, gloss=0.2, sat=0.75):
    """A glossy pill, its caption drawn by the scene; the gloss keeps to the top edge, clear of
    the caption."""
    top, bottom = hsl(hue, sat, light + .12), hsl(hue, sat, light - .14)
    shine = rect(40, h * 0.08, w - 80, h * gloss, "#ffffff", rx=h * gloss / 2, opacity=0.28)
    return panel(w, h, top, bottom, radius=h * 0.45, extra=shine)


def neutral_button(w=560, h=220):
    """The safe choice of a question (close, keep, cancel): a quiet slate grey."""
    return button(230, 0.48, w, h, sat=0.12)


def warning_button(w=560, h=220):
    """The destructive choice (restore over the progress, reset, clear): the warning red."""
    return button(0, 0.5, w, h)


def coin_button():
    """A pill with a coin at its left end, for captions such as "+2000"."""
    # Kept to the end of the pill, clear of the caption in the middle.
    coin = (circle(46, 60, 32, "#ffd54f", stroke="#a86b0c", stroke_width=6) +
            poly(star(46, 62, 18, 8), "#fff3b8"))
    return panel(320, 120, hsl(45, .85, .6), hsl(35, .85, .45), radius=54, extra=coin)


def icon_button(hue, emblem, sat=.7):
    defs = linear("b", [(0, hsl(hue, sat, .66)), (1, hsl(hue, sat, .42))])
    body = circle(100, 100, 92, "url(#b)", stroke="#ffffff", stroke_width=8) + emblem
    return doc((0, 0, 200, 200), body, defs=defs)


def dim():
    return doc((0, 0, 100, 100), rect(0, 0, 100, 100, "#000000", opacity=0.62), stretch=True)


def coin_icon():
    defs = linear("c", [(0, "#ffe27a"), (1, "#d99a1e")])
    body = (circle(100, 100, 92, "url(#c)", stroke="#a86b0c", stroke_width=10) +
            circle(100, 100, 64, "none", stroke="#fff3b8", stroke_width=6) + poly(star(100, 102, 44, 19), "#fff3b8"))
    return doc((0, 0, 200, 200), body, defs=defs)


def badge_lock():
    body = (circle(100, 100, 94, "#2b2b3a", opacity=0.85) +
            path("M 66 96 L 66 70 Q 66 36 100 36 Q 134 36 134 70 L 134 96", "none", stroke="#e8e8f0", stroke_width=14) +
            rect(52, 92, 96, 76, "#f2c230", rx=12) + circle(100, 124, 10, "#5a3d00") + rect(96, 126, 8, 22, "#5a3d00"))
    return doc((0, 0, 200, 200), body)


def badge_video():
    body = (circle(100, 100, 94, "#e53950", stroke="#ffffff", stroke_width=8) +
            rect(42, 66, 86, 68, "#ffffff", rx=12) + poly([(128, 100), (162, 76), (162, 124)], "#ffffff") +
            poly([(74, 80), (104, 100), (74, 120)], "#e53950"))
    return doc((0, 0, 200, 200), body)


def badge_price():
    body = rect(4, 4, 332, 96, "#2b2b3a", rx=48, opacity=0.88) + circle(54, 52, 34, "#f2c230", stroke="#a86b0c", stroke_width=5)
    return doc((0, 0, 340, 104), body, stretch=True)


def item_frame(selected):
    if selected:
        body = (rect(6, 6, 188, 188, "#fff4d6", rx=30, stroke="#ffb300", stroke_width=12) +
                rect(18, 18, 164, 164, "none", rx=22, stroke="#ffffff", stroke_width=4))
    else:
        body = rect(6, 6, 188, 188, "#ffffff", rx=30, stroke="#e7a6c4", stroke_width=6, opacity=0.95)
    return doc((0, 0, 200, 200), body, stretch=True)


def bar(fill_colour=None):
    if fill_colour:
        defs = linear("f", [(0, shade(fill_colour, 0.15)), (1, shade(fill_colour, -0.15))])
        return doc((0, 0, 800, 50), rect(0, 0, 800, 50, "url(#f)", rx=25), stretch=True, defs=defs)
    return doc((0, 0, 820, 70), rect(4, 4, 812, 62, "#3a1f3a", rx=31, stroke="#ffffff", stroke_width=6), stretch=True)


def hanger(colour="#ffffff", cross=False):
    body = (path("M 100 60 Q 100 40 116 40 Q 130 40 130 54", "none", stroke=colour, stroke_width=8) +
            line([(100, 60), (40, 130), (160, 130), (100, 60)], colour, 9))
    if cross:
        body += line([(60, 60), (140, 160)], "#ff5252", 12) + line([(140, 60), (60, 160)], "#ff5252", 12)
    return body


def lipstick_emblem():
    return (rect(80, 100, 40, 60, "#ffd166", rx=6) + path("M 84 100 L 84 60 L 116 44 L 116 100 Z", "#e53950"))


def tab_strip():
    return doc((0, 0, 1080, 170), rect(0, 0, 1080, 170, "#ffffff", opacity=0.85) + rect(0, 0, 1080, 10, "#e7a6c4"),
               stretch=True)


def strip_backdrop():
    defs = linear("s", [(0, "#ffe3f0"), (1, "#f5b8d2")])
    return doc((0, 0, 1080, 430), rect(0, 0, 1080, 430, "url(#s)") + rect(0, 0, 1080, 12, "#ffffff"), stretch=True,
               defs=defs)


def versus_badge():
    defs = linear("v", [(0, "#ffe066"), (1, "#ff8f00")])
    body = poly(star(100, 100, 96, 70, 12), "url(#v)", stroke="#ffffff", stroke_width=6) + word("VS", 100, 100, 70, "#c2185b",
                                                                                                  outline="#ffffff")
    return doc((0, 0, 200, 200), body, defs=defs)


def vote_bubble():
    body = path("M 20 10 L 180 10 Q 196 10 196 26 L 196 86 Q 196 102 180 102 L 110 102 L 100 118 L 90 102 L 20 102 "
                "Q 4 102 4 86 L 4 26 Q 4 10 20 10 Z", "#ffffff", stroke="#c2185b", stroke_width=5)
    return doc((0, 0, 200, 120), body, stretch=True)


def ribbon(hue, text=None):
    body = (poly([(0, 30), (60, 30), (40, 80), (60, 130), (0, 130)], hsl(hue, .6, .35)) +
            poly([(1000, 30), (940, 30), (960, 80), (940, 130), (1000, 130)], hsl(hue, .6, .35)) +
            rect(40, 10, 920, 140, hsl(hue, .7, .5), rx=20, stroke="#ffffff", stroke_width=6))
    if text:
        body += word(text, 500, 80, 70, "#ffffff", outline=hsl(hue, .6, .3))
    return doc((0, 0, 1000, 160), body, stretch=not text)


def level_complete():
    """The panel of the finished look: a header band for its title, stars at its sides."""
    body = (rect(6, 6, 908, 1188, "#fff8e6", rx=60, stroke="#ffb300", stroke_width=12) +
            rect(40, 70, 840, 200, "#c2185b", rx=40) +
            "".join(poly(star(x, 90, 60, 26), "#ffc107", stroke="#ffffff", stroke_width=4) for x in (70, 850)) +
            "".join(circle(160 + k * 120, 1100, 14, hsl(k * 50, .7, .6)) for k in range(6)))
    return doc((0, 0, 920, 1200), body)


def ready_panel():
    # Plain: the two buttons on it cover most of it, and anything between them would show as a
    # stray fragment.
    body = rect(6, 6, 308, 268, "#ffffff", rx=40, stroke="#ff4f8b", stroke_width=8)
    return doc((0, 0, 320, 280), body)


def generic(name, w=400, h=240):
    """A picture for a name no rule knows: a panel in a colour of its own, with an emblem."""
    k = stable_hash(name)
    hue = k % 360
    emblem = [poly(star(w / 2, h / 2, h * 0.3, h * 0.13), "#ffffff", opacity=0.85),
              circle(w / 2, h / 2, h * 0.26, "#ffffff", opacity=0.8),
              poly([(w / 2, h * 0.2), (w / 2 + h * 0.3, h / 2), (w / 2, h * 0.8), (w / 2 - h * 0.3, h / 2)], "#ffffff",
                   opacity=0.8)][(k // 360) % 3]
    return panel(w, h, hsl(hue, .6, .65), hsl(hue + 20, .6, .42), extra=emblem)


def emblem_for(name):
    """Emblems for round icon buttons, by a word in the name."""
    table = [
        ("home", path("M 50 110 L 100 56 L 150 110 L 150 156 L 50 156 Z", "#ffffff") + rect(88, 120, 24, 36, "#c2185b")),
        ("next", poly([(70, 50), (140, 100), (70, 150)], "#ffffff")),
        ("close", line([(62, 62), (138, 138)], "#ffffff", 18) + line([(138, 62), (62, 138)], "#ffffff", 18)),
        ("rate", poly(star(100, 104, 64, 27), "#ffffff")),
        ("more", "".join(rect(52 + (i % 2) * 56, 52 + (i // 2) * 56, 42, 42, "#ffffff", rx=8) for i in range(4))),
        ("privacy", path("M 100 40 L 150 60 Q 150 130 100 160 Q 50 130 50 60 Z", "#ffffff")),
        ("setting", circle(100, 100, 44, "none", stroke="#ffffff", stroke_width=18) + circle(100, 100, 12, "#ffffff")),
        ("sound", poly([(50, 80), (80, 80), (120, 48), (120, 152), (80, 120), (50, 120)], "#ffffff")),
        ("music", circle(76, 140, 20, "#ffffff") + circle(136, 126, 20, "#ffffff") + line([(94, 140), (94, 58), (154, 46), (154, 126)], "#ffffff", 10)),
        ("pause", rect(64, 56, 26, 88, "#ffffff", rx=6) + rect(110, 56, 26, 88, "#ffffff", rx=6)),
        ("play", poly([(76, 52), (146, 100), (76, 148)], "#ffffff")),
        ("retry", path("M 140 80 A 46 46 0 1 0 146 110", "none", stroke="#ffffff", stroke_width=16) + poly([(126, 60), (160, 70), (146, 100)], "#ffffff")),
        ("back", poly([(130, 50), (60, 100), (130, 150)], "#ffffff")),
        ("vibrat", rect(70, 44, 60, 112, "none", rx=12, stroke="#ffffff", stroke_width=10)),
        ("profile", circle(100, 76, 30, "#ffffff") + path("M 44 160 Q 100 96 156 160 Z", "#ffffff")),
        ("avatar", circle(100, 76, 30, "#ffffff") + path("M 44 160 Q 100 96 156 160 Z", "#ffffff")),
        ("lock", path("M 70 96 L 70 72 Q 70 42 100 42 Q 130 42 130 72 L 130 96", "none", stroke="#ffffff", stroke_width=12) + rect(56, 92, 88, 68, "#ffffff", rx=10)),
        ("coin", circle(100, 100, 52, "#ffe066", stroke="#ffffff", stroke_width=8)),
        ("reward", poly(star(100, 100, 60, 26), "#ffe066")),
        ("video", rect(50, 70, 80, 60, "#ffffff", rx=10) + poly([(130, 100), (160, 76), (160, 124)], "#ffffff")),
    ]
    low = name.lower()
    for word_, emblem in table:
        if word_ in low:
            return emblem
    return None


def gift_icon():
    """A wrapped present with a bow: the daily reward's button and its seventh day."""
    defs = linear("g", [(0, "#ff6fa5"), (1, "#c2185b")])
    body = (rect(30, 86, 140, 100, "url(#g)", rx=14, stroke="#7b1f3a", stroke_width=6) +
            rect(20, 62, 160, 36, "#ff8ab5", rx=10, stroke="#7b1f3a", stroke_width=6) +
            rect(88, 62, 24, 124, "#ffd166") +
            path("M 100 62 Q 60 12 44 40 Q 34 62 100 62 Z", "#ffd166", stroke="#a86b0c", stroke_width=5) +
            path("M 100 62 Q 140 12 156 40 Q 166 62 100 62 Z", "#ffd166", stroke="#a86b0c", stroke_width=5) +
            circle(100, 62, 12, "#f2c230", stroke="#a86b0c", stroke_width=4))
    return doc((0, 0, 200, 200), body, defs=defs)


def tick_badge():
    """A day already claimed."""
    body = (circle(100, 100, 90, "#2e9d5a", stroke="#ffffff", stroke_width=10) +
            path("M 56 102 L 88 134 L 146 70", "none", stroke="#ffffff", stroke_width=22))
    return doc((0, 0, 200, 200), body)


def alert_dot():
    """Something waits behind the button it sits on."""
    return doc((0, 0, 100, 100), circle(50, 50, 44, "#e53935", stroke="#ffffff", stroke_width=8))
