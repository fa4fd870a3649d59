"""The template framework's pictures ("framework/..."): its menus, windows, icons, levels and
players."""
from art import scenes, ui
from art.letters import word
from art.svg import circle, doc, ellipse, hsl, line, linear, path, poly, rect, star


def toggle(on):
    track = hsl(130, .55, .45) if on else hsl(0, 0, .55)
    knob_x = 150 if on else 50
    body = rect(4, 4, 192, 92, track, rx=46, stroke="#ffffff", stroke_width=6) + circle(knob_x, 50, 36, "#ffffff")
    return doc((0, 0, 200, 100), body)


def hand(side):
    flip = "" if side == "left" else "matrix(-1,0,0,1,200,0)"
    palm = (path("M 60 180 L 60 100 Q 60 86 72 86 Q 84 86 84 100 L 84 60 Q 84 46 96 46 Q 108 46 108 60 L 108 52 "
                 "Q 108 38 120 38 Q 132 38 132 52 L 132 64 Q 132 52 144 52 Q 156 52 156 66 L 156 150 Q 156 186 120 190 "
                 "L 84 190 Q 64 190 60 180 Z", "#ffd8b5", stroke="#c98d66", stroke_width=5))
    return doc((0, 0, 200, 200), circle(100, 100, 96, hsl(200, .6, .6)) + f'<g transform="{flip}">{palm}</g>'
               if flip else circle(100, 100, 96, hsl(200, .6, .6)) + palm)


def arrow(direction):
    pts = [(130, 40), (60, 100), (130, 160)] if direction == "left" else [(70, 40), (140, 100), (70, 160)]
    return ui.icon_button(280, poly(pts, "#ffffff"))


def level_tile(open_):
    if open_:
        body = (rect(6, 6, 188, 188, hsl(45, .85, .6), rx=34, stroke="#ffffff", stroke_width=8) +
                poly(star(100, 100, 60, 26), "#ffffff"))
    else:
        body = rect(6, 6, 188, 188, hsl(230, .1, .5), rx=34, stroke="#dddddd", stroke_width=8)
    return doc((0, 0, 200, 200), body)


def logo():
    defs = linear("l", [(0, "#ffd54f"), (1, "#ff6f00")])
    body = (circle(200, 200, 190, "url(#l)", stroke="#ffffff", stroke_width=12) +
            poly([(110, 260), (120, 140), (165, 190), (200, 110), (235, 190), (280, 140), (290, 260)], "#ffffff") +
            rect(110, 262, 180, 30, "#ffffff", rx=8) + poly(star(200, 330, 26, 11), "#fff8e1"))
    return doc((0, 0, 400, 400), body, defs=defs)


def character_badge():
    body = (circle(100, 100, 96, hsl(330, .6, .6)) + circle(100, 70, 34, "#ffffff") +
            path("M 40 180 Q 40 110 100 110 Q 160 110 160 180 Z", "#ffffff"))
    return doc((0, 0, 200, 200), body)


def player(index):
    """A framework player: a round-headed figure in the colours of its number."""
    hue = [10, 130, 220][index % 3]
    body = (ellipse(90, 250, 60, 10, "#000000", opacity=0.2) +
            rect(52, 120, 76, 100, hsl(hue, .6, .5), rx=20) + circle(90, 80, 44, "#ffd8b5") +
            path("M 46 80 Q 50 30 90 32 Q 130 30 134 80 Q 110 56 90 58 Q 70 56 46 80 Z", hsl(hue + 180, .4, .3)) +
            rect(56, 218, 26, 36, hsl(hue, .4, .3), rx=8) + rect(98, 218, 26, 36, hsl(hue, .4, .3), rx=8) +
            circle(76, 84, 5, "#2a1b16") + circle(104, 84, 5, "#2a1b16"))
    return doc((0, 0, 180, 260), body)


def skin(index):
    hue = [10, 130, 220][index % 3]
    body = rect(0, 0, 128, 128, hsl(hue, .6, .5)) + "".join(
        rect(x, y, 16, 16, hsl(hue, .6, .62)) for x in range(0, 128, 32) for y in range(0, 128, 32))
    return doc((0, 0, 128, 128), body, stretch=True)


def target():
    body = "".join(circle(100, 100, r, c) for r, c in ((96, "#e53935"), (74, "#ffffff"), (52, "#e53935"),
                                                      (30, "#ffffff"), (12, "#e53935")))
    return doc((0, 0, 200, 200), body)


def offer(kind):
    emblems = {"coins": circle(100, 100, 44, "#ffd54f", stroke="#a86b0c", stroke_width=8),
               "revive": path("M 100 150 Q 40 110 56 76 Q 72 48 100 72 Q 128 48 144 76 Q 160 110 100 150 Z", "#ffffff"),
               "skip": poly([(50, 60), (100, 100), (50, 140)], "#ffffff") + poly([(100, 60), (150, 100), (100, 140)], "#ffffff")}
    return ui.icon_button({"coins": 45, "revive": 350, "skip": 200}[kind], emblems[kind])


ICON_EMBLEMS = {
    "store": path("M 56 80 L 144 80 L 134 156 L 66 156 Z", "#ffffff") + path("M 76 80 Q 76 44 100 44 Q 124 44 124 80", "none",
                                                                           stroke="#ffffff", stroke_width=10),
    "settings": circle(100, 100, 44, "none", stroke="#ffffff", stroke_width=20) + "".join(
        rect(92, 36, 16, 24, "#ffffff", transform=f"rotate({a} 100 100)") for a in range(0, 360, 45)),
    "help": path("M 72 80 Q 72 48 100 48 Q 130 48 130 78 Q 130 98 104 108 L 104 126", "none", stroke="#ffffff",
                 stroke_width=16) + circle(104, 152, 10, "#ffffff"),
    "remove_ads": word("AD", 100, 100, 60, "#ffffff") + line([(48, 152), (152, 48)], "#ff5252", 12),
    "rate": poly(star(100, 104, 62, 26), "#ffffff"),
    "more": "".join(rect(52 + (i % 2) * 56, 52 + (i // 2) * 56, 42, 42, "#ffffff", rx=8) for i in range(4)),
    "exit": line([(64, 64), (136, 136)], "#ffffff", 18) + line([(136, 64), (64, 136)], "#ffffff", 18),
    "back": poly([(120, 48), (56, 100), (120, 152)], "#ffffff"),
    "pause": rect(64, 56, 26, 88, "#ffffff", rx=6) + rect(110, 56, 26, 88, "#ffffff", rx=6),
}
ICON_HUES = {"store": 140, "settings": 220, "help": 270, "remove_ads": 0, "rate": 45, "more": 190, "exit": 350,
             "back": 260, "pause": 200}

TABLE = {
    # Without the game's hanger rail: the framework's buttons stand where it would run.
    "consent_background": lambda: scenes.menu_background("selection", rail=False),
    "splash_background": lambda: scenes.menu_background("loading", rail=False),
    "menu_background": lambda: scenes.menu_background("menu", rail=False),
    "selection_background": lambda: scenes.menu_background("selection", rail=False),
    "dim": ui.dim,
    # Dark, so that the white labels on it read well.
    "window": lambda: ui.panel(800, 900, "#2f3a78", "#1c2350", border="#9fa8ff"),
    "button": lambda: ui.button(140, 0.45),
    "small_button": lambda: ui.button(210, 0.5, 620, 110),
    "close_button": lambda: ui.neutral_button(340, 130),
    "warning_button": lambda: ui.warning_button(340, 130),
    "coin_frame": lambda: ui.panel(300, 110, "#3a2f5a", "#241c3a", border="#ffd166", radius=50),
    "coin_icon": ui.coin_icon,
    "bar_back": ui.bar,
    "bar_fill": lambda: ui.bar("#42a5f5"),
    "logo": logo,
    "character_fill": character_badge,
    "title": lambda: doc((0, 0, 860, 420), rect(30, 60, 800, 300, hsl(220, .7, .5), rx=60, stroke="#ffffff", stroke_width=12) +
                         word("PLAY", 430, 210, 170, "#ffe066", outline=hsl(220, .6, .3))),
    "profile_frame": lambda: ui.panel(420, 160, hsl(260, .5, .6), hsl(260, .5, .4), radius=50),
    "toggle_on": lambda: toggle(True),
    "toggle_off": lambda: toggle(False),
    "hand_left": lambda: hand("left"),
    "hand_right": lambda: hand("right"),
    "name_field": lambda: doc((0, 0, 760, 130), rect(4, 4, 752, 122, "#141a3c", rx=30, stroke="#9fa8ff", stroke_width=6),
                              stretch=True),
    "arrow_left": lambda: arrow("left"),
    "arrow_right": lambda: arrow("right"),
    "stat_back": ui.bar,
    "stat_health": lambda: ui.bar("#43a047"),
    "stat_damage": lambda: ui.bar("#e53935"),
    "stat_range": lambda: ui.bar("#1e88e5"),
    "price_tag": ui.badge_price,
    "level_open": lambda: level_tile(True),
    "level_locked": lambda: level_tile(False),
    "lock": ui.badge_lock,
    "tab_events": lambda: ui.button(300, 0.5, 380, 130),
    "tab_levels": lambda: ui.button(190, 0.45, 380, 130),
    "target": target,
    "timer_frame": lambda: ui.panel(280, 110, "#37474f", "#263238", border="#ffffff", radius=40),
    "hud_frame": lambda: ui.panel(260, 110, "#37474f", "#263238", border="#ffffff", radius=40),
    "offer_coins": lambda: offer("coins"),
    "offer_revive": lambda: offer("revive"),
    "offer_skip": lambda: offer("skip"),
}


def picture(part):
    """The SVG text of framework/<part>, or None for a name it does not know."""
    if part in TABLE:
        return TABLE[part]()
    if part.startswith("icon_") and part[5:] in ICON_EMBLEMS:
        return ui.icon_button(ICON_HUES[part[5:]], ICON_EMBLEMS[part[5:]])
    stem, _, number = part.rpartition("_")
    if number.isdigit():
        n = int(number)
        if stem == "avatar":
            return scenes.portrait(f"framework-avatar-{n}")
        if stem == "player":
            return player(n)
        if stem == "player_skin":
            return skin(n)
        if stem == "level_background":
            return scenes.background(["casual", "modern", "saree", "lehnga"][n % 4], n * 3 + 1)
    return None
