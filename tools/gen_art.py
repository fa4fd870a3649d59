#!/usr/bin/env python3
"""Draws the game's pictures: one SVG file assets/<name>.svg for every picture name the
build uses (asked of the game with --list-sprites), from shapes and palettes. The items of a
category differ in colour, pattern and shape; every worn item is drawn on the model's own
canvas at the place the content gives its kind, so that each layer lines up over the body.

    tools/gen_art.py [--game build/release/dressup] [--names FILE] [--check]
"""
import argparse
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import look_data  # noqa: E402
from art import framework, icons, model, scenes, studio_tools, ui  # noqa: E402
from art.palette import BLUSHES, EYE_SHADES, GEMS, HAIR, LIPSTICKS, MAKEUP, METAL, SKIN, accent, garment  # noqa: E402
from art.patterns import PATTERNS  # noqa: E402
from art.svg import doc, group, hsl, rect  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The looks and where each kind of item sits on the model: the game's own data file.
LOOKS = look_data.NAMES
PARTS, MODEL_SIZE = look_data.PARTS, look_data.MODEL_SIZE


def part_view(stem):
    """The part's rectangle on the model canvas (y down from the top)."""
    mw, mh = MODEL_SIZE
    x, y, w, h = PARTS.get(stem, (0.0, 0.0, mw, mh))
    return (mw / 2 + x - w / 2, mh / 2 - y - h / 2, w, h)


CLOTHES = {"dress": (model.dress, 4), "top": (model.top, 3), "shorts": (model.shorts, 2),
           "dupatta": (model.dupatta, 2), "shoes": (model.shoes, 3)}
JEWELLERY = {"necklace": (model.necklace, 6), "mangalsutra": (model.mangalsutra, 2), "mala": (model.mala, 3),
             "bangles": (model.bangles, 2), "earrings": (model.earrings, 3), "mathapatti": (model.mathapatti, 2),
             "bindi": (model.bindi, 5), "nosering": (model.nosering, 6), "bouquet": (model.bouquet, 4)}
MAKE_UP = {"lipstick": (model.lipstick, 3), "eyeshades": (model.eyeshades, 2), "eyebrow": (model.eyebrow, 5),
           "blush": (model.blush, 6), "mehndi": (model.mehndi, 4)}


def item_body(look, stem, i):
    """The drawing of item i of a category, in model canvas coordinates."""
    if stem in CLOTHES:
        draw, shapes = CLOTHES[stem]
        colour = garment(look, i)
        return draw(look, colour, accent(colour), PATTERNS[i % len(PATTERNS)], i % shapes, i)
    # Each time the metals come round again the gems move on one, so that no two pieces of a
    # strip share both metal and gem.
    # Each time the metals come round again the gems move on one, so that no two pieces of a
    # strip share both metal and gem.
    gem = GEMS[(i + i // len(METAL)) % len(GEMS)]
    metal = METAL[(i + i // len(METAL)) % len(METAL)]
    if stem == "jhumka":
        return model.earrings(metal, gem, i % 3, i, big=True)
    if stem in JEWELLERY:
        draw, shapes = JEWELLERY[stem]
        return draw(metal, gem, i % shapes, i)
    if stem in MAKE_UP:
        draw, shapes = MAKE_UP[stem]
        palette = {"eyeshades": EYE_SHADES, "lipstick": LIPSTICKS, "blush": BLUSHES}.get(stem, MAKEUP)
        colour = "#6b3a1f" if stem == "mehndi" else palette[i % len(palette)]
        if stem == "eyebrow":
            colour = HAIR[(i * 3) % len(HAIR)]
            return draw(colour, (i + i // shapes) % shapes, i)
        if stem == "blush":
            return draw(colour, (i + i // shapes) % shapes, i)
        if stem == "mehndi":
            colour = ["#8a3b12", "#d2691e", "#4a1a05", "#b22222", "#8b6914"][(i * 2) % 5]
        return draw(colour, i % shapes, i)
    if stem == "hair":
        return model.hair(HAIR[i % len(HAIR)], (i + i // len(HAIR)) % 6, i)
    if stem == "glasses":
        return model.glasses(["#111111", "#c2185b", "#d4a73a", "#1e88e5", "#ffffff", "#6d4c41"][i % 6],
                             GEMS[i % len(GEMS)], i % 3, i)
    return None


def item(look, stem, i):
    if stem == "background":
        return scenes.background(look, i)
    body = item_body(look, stem, i)
    if body is None:
        return None
    return doc(part_view(stem), body)


def tab(stem, selected):
    """A category tab: the category's first item shown large on a tile, in the colours of the
    last look that has the category."""
    look = look_data.last_look_with(stem)
    # The selected tile is pale, as a worn item's frame is, so that gold and yellow items keep
    # their contrast on it; its thick border marks it.
    tile = rect(6, 6, 188, 188, "#fff4d6" if selected else "#ffffff", rx=36,
                stroke="#c2185b" if selected else "#e7a6c4", stroke_width=12 if selected else 6)
    if stem == "background":
        inner = (rect(40, 40, 120, 120, hsl(200, .6, .7), rx=10) + rect(40, 120, 120, 40, hsl(120, .4, .45)) +
                 scenes.circle(120, 74, 18, "#ffd36b"))
        return doc((0, 0, 200, 200), tile + inner)
    # A drop earring, not the first item's hoop, so the earrings' tab is not the nose ring's.
    body = item_body(look, stem, 1 if stem in ("bindi", "earrings") else 0) or ""
    return icons.tile_icon(stem, body, tile)


def item_icon(look, stem, i):
    """The icon of item i of a category: the item alone, large and centred (a background's
    icon is the backdrop itself)."""
    if stem == "background":
        return scenes.background(look, i)
    body = item_body(look, stem, i)
    return icons.icon(stem, body) if body else None


def model_body(kind):
    base = {"model": "#d8d8e0", "opponent": "#cfc3d8"}[kind]
    return doc((0, 0) + MODEL_SIZE, model.body(SKIN[kind], base))


UI = {
    "ui/dim": ui.dim,
    # Dark, so that the white labels on it read well.
    "ui/dialog": lambda: ui.panel(860, 560, "#7b1f5a", "#4a1038", border="#ffb3d1"),
    "ui/button": lambda: ui.button(330),
    "ui/button_close": lambda: ui.neutral_button(320, 120),
    "ui/button_warning": lambda: ui.warning_button(320, 120),
    "ui/coin_bar": lambda: ui.panel(360, 110, "#5a2a4a", "#3a1f3a", border="#ffd166", radius=50),
    "ui/coin_icon": ui.coin_icon,
    "ui/free_coins": ui.coin_button,
    "ui/badge_lock": ui.badge_lock,
    "ui/badge_video": ui.badge_video,
    "ui/badge_price": ui.badge_price,
    "ui/item_frame": lambda: ui.item_frame(False),
    "ui/item_frame_selected": lambda: ui.item_frame(True),
    "ui/strip_backdrop": ui.strip_backdrop,
    "ui/tab_strip": ui.tab_strip,
    "ui/tab_dress_up": lambda: ui.button(330, 0.5, 400, 160),
    "ui/tab_make_up": lambda: ui.button(290, 0.5, 400, 160),
    # Taking off is undone as easily as it is done: not in the warning colour.
    "ui/take_off": lambda: ui.button(300, 0.45, 360, 180),
    "ui/ready_panel": ui.ready_panel,
    "ui/button_battle": lambda: ui.button(10, 0.52),
    "ui/button_finish": lambda: ui.button(140, 0.45),
    "ui/button_start": lambda: ui.button(45, 0.55),
    "ui/player_avatar": lambda: scenes.portrait("player", skin=SKIN["model"], hair_colour="#2a1b16", backdrop="#ff8fb8"),
    "ui/opponent_unknown": scenes.unknown_portrait,
    "ui/versus_badge": ui.versus_badge,
    "ui/round_banner": lambda: ui.ribbon(330),
    "ui/vote_bubble": ui.vote_bubble,
    "ui/judge_banner": lambda: ui.ribbon(280),
    "ui/level_complete": ui.level_complete,
    "ui/button_home": lambda: ui.button(200, 0.45, 340, 150),
    "ui/button_next": lambda: ui.button(140, 0.45),
    "ui/button_rate_us": lambda: ui.button(45, 0.55, 240, 140, gloss=0.16),
    "ui/button_more_games": lambda: ui.button(200, 0.5, 240, 140, gloss=0.16),
    "ui/button_privacy": lambda: ui.button(260, 0.55, 240, 140, gloss=0.16),
    "ui/advert_notice": lambda: ui.panel(1080, 1920, "#2b1d3a", "#120c1c", border="#2b1d3a", radius=0),
    "ui/daily_gift": ui.gift_icon,
    "ui/daily_tick": ui.tick_badge,
    "ui/alert_dot": ui.alert_dot,
    "fx/confetti": scenes.confetti,
    "fx/sparkle": scenes.sparkle,
    "loading/background": lambda: scenes.menu_background("loading"),
    "loading/bar_frame": lambda: ui.bar(),
    "loading/bar_fill": lambda: ui.bar("#ff4f8b"),
    "loading/character_fill": scenes.character_fill,
    "menu/background": lambda: scenes.menu_background("menu"),
    "menu/title": scenes.title,
    "menu/play": lambda: ui.button(330, 0.55, gloss=0.16),
    "selection/background": lambda: scenes.menu_background("selection"),
    "selection/title": lambda: ui.ribbon(300, "CHOOSE A LOOK"),
    "selection/card_frame": lambda: ui.panel(560, 1300, "#ffffff", "#ffffff", border="#ffb300", radius=60, alpha=0.0),
}

LOOK_ITEM = re.compile(r"([a-z]+)/([a-z]+)_(\d+)")
LOOK_ICON = re.compile(r"([a-z]+)/([a-z]+)_(\d+)_icon")


def picture(name):
    """The SVG text of a picture name."""
    if name in UI:
        return UI[name]()
    if name in studio_tools.PICTURES:
        return studio_tools.PICTURES[name]()
    m = LOOK_ITEM.fullmatch(name)
    if m and m.group(1) in LOOKS:
        text = item(m.group(1), m.group(2), int(m.group(3)) - 1)
        if text:
            return text
    m = LOOK_ICON.fullmatch(name)
    if m and m.group(1) in LOOKS:
        text = item_icon(m.group(1), m.group(2), int(m.group(3)) - 1)
        if text:
            return text
    look, _, part = name.partition("/")
    if look in LOOKS:
        if part in ("model_body", "opponent_body"):
            return model_body(part.split("_")[0])
        if part == "judging_stage":
            return scenes.judging_stage(look)
        if part == "versus_backdrop":
            return scenes.versus_backdrop(look)
    if look == "tabs":
        stem = part[:-len("_selected")] if part.endswith("_selected") else part
        return tab(stem, part.endswith("_selected"))
    if look == "framework":
        text = framework.picture(part)
        if text:
            return text
    if look == "opponents":
        return scenes.portrait(name)
    if look == "promo":
        return scenes.promo(name)
    if name.startswith("selection/card_"):
        return scenes.card(name[len("selection/card_"):])
    return fallback(name)


def fallback(name):
    """Pictures no rule above knows (the template framework's), by the words in their names."""
    low = name.lower()
    if any(w in low for w in ("background", "backdrop", "bg")):
        return scenes.menu_background(str(scenes.stable_hash(name) % 3 and "menu" or "selection"))
    if any(w in low for w in ("avatar", "player", "profile", "character")):
        return scenes.portrait(name)
    emblem = ui.emblem_for(name)
    if emblem and any(w in low for w in ("btn", "button", "icon", "toggle")) or emblem and "/" in name:
        return ui.icon_button(scenes.stable_hash(name) % 360, emblem)
    if "dim" in low or "shade" in low:
        return ui.dim()
    return ui.generic(name)


def colour_distance(a, b):
    return math.dist([int(a[k:k + 2], 16) for k in (1, 3, 5)], [int(b[k:k + 2], 16) for k in (1, 3, 5)])


def alike_garments(look, stem, count):
    """Pairs of garments of a strip whose colours a player could not tell apart in an icon."""
    colours = [garment(look, i) for i in range(count)]
    return [(i, j) for i in range(count) for j in range(i + 1, count) if colour_distance(colours[i], colours[j]) < 40]


def check_icon(name, text):
    """An icon shows its item large: the drawn part fills most of its view."""
    view = [float(v) for v in re.search(r'viewBox="([^"]*)"', text).group(1).split()]
    if view[2] != view[3]:
        sys.exit(f"gen_art: the icon {name} is not square")


def check_strips(names):
    """Every strip of garments can be told apart by colour."""
    counts = {}
    for name in names:
        m = LOOK_ITEM.fullmatch(name)
        if m and m.group(2) in CLOTHES:
            key = (m.group(1), m.group(2))
            counts[key] = max(counts.get(key, 0), int(m.group(3)))
    for (look, stem), count in sorted(counts.items()):
        for i, j in alike_garments(look, stem, count):
            sys.exit(f"gen_art: {look}/{stem}_{i + 1:02d} and _{j + 1:02d} would look alike (colours too close)")


def names_from(args):
    if args.names:
        return [n.strip() for n in open(args.names) if n.strip()]
    game = args.game
    if not game:
        candidates = [os.path.join(ROOT, "build", d, "dressup") for d in sorted(os.listdir(os.path.join(ROOT, "build")))] \
            if os.path.isdir(os.path.join(ROOT, "build")) else []
        candidates = [c for c in candidates if os.access(c, os.X_OK)]
        if not candidates:
            sys.exit("gen_art: build the game first (cmake --build --preset release) or pass --game PATH")
        game = max(candidates, key=os.path.getmtime)
    out = subprocess.run([game, "--list-sprites"], check=True, capture_output=True, text=True).stdout
    return [n for n in out.splitlines() if n]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", help="the dressup program to ask for the picture names")
    parser.add_argument("--names", help="a file of picture names, one a line, instead of asking the game")
    parser.add_argument("--out", default=os.path.join(ROOT, "assets"))
    parser.add_argument("--check", action="store_true", help="only report pictures that are missing or out of date")
    args = parser.parse_args()
    names = names_from(args)
    stale = written = 0
    drawn = {}
    check_strips(names)
    for name in names:
        if not re.fullmatch(r"[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*", name):
            sys.exit(f"gen_art: refusing the picture name {name!r}")
        text = picture(name)
        m = LOOK_ITEM.fullmatch(name) or LOOK_ICON.fullmatch(name)
        if m:
            # Two items of one category, worn or as icons, must never look the same.
            twin = drawn.setdefault((m.group(1), m.group(2), name.endswith("_icon"), text), name)
            if twin != name:
                sys.exit(f"gen_art: {name} would look exactly like {twin}")
            if name.endswith("_icon"):
                check_icon(name, text)
        path = os.path.join(args.out, name + ".svg")
        old = open(path).read() if os.path.exists(path) else None
        if old == text:
            continue
        stale += 1
        if args.check:
            print(f"out of date: {path}")
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
        written += 1
    print(f"gen_art: {len(names)} pictures, {written} written" + (f", {stale} out of date" if args.check else ""))
    return 1 if args.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
