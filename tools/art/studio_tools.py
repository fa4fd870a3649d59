"""The studio's own tools: photo, dice, wardrobe, undo and redo, the outfit slots, the try-on
tag and the notices. Round tool buttons in the style of the other icon buttons, each a white
emblem that reads at a glance."""
from art.svg import circle, doc, line, linear, path, rect
from art import ui

# Hues of the round tool buttons: each tool its own colour.
HUES = {"photo": 200, "dice": 20, "wardrobe": 300, "undo": 250, "redo": 250}


def camera_emblem():
    return (rect(38, 66, 124, 86, "#ffffff", rx=16) + rect(70, 50, 50, 24, "#ffffff", rx=6) +
            circle(100, 109, 30, "#2b6f9e") + circle(100, 109, 18, "#9fd8ff") + circle(92, 101, 6, "#ffffff") +
            circle(144, 82, 6, "#ffcc4d"))


def dice_emblem():
    pips = [(72, 72), (128, 72), (100, 100), (72, 128), (128, 128)]
    body = rect(44, 44, 112, 112, "#ffffff", rx=22)
    return body + "".join(circle(x, y, 11, "#c2410c") for x, y in pips)


def wardrobe_emblem():
    return ui.hanger()


def arrow_emblem(redo):
    # A hook of an arrow turning back over itself; redo is its mirror image.
    d = "M 140 138 C 150 96 120 68 88 72 L 88 52 L 48 84 L 88 116 L 88 96 C 108 94 126 108 124 138 Z"
    body = path(d, "#ffffff")
    return f'<g transform="translate(200 0) scale(-1 1)">{body}</g>' if redo else body


def tool_button(kind):
    emblem = {"photo": camera_emblem, "dice": dice_emblem, "wardrobe": wardrobe_emblem,
              "undo": lambda: arrow_emblem(False), "redo": lambda: arrow_emblem(True)}[kind]()
    return ui.icon_button(HUES[kind], emblem)


def wardrobe_panel():
    """The whole screen, paint all over, so that nothing under the wardrobe is drawn."""
    defs = linear("w", [(0, "#6a1b52"), (1, "#3d0f33")])
    body = (rect(0, 0, 1080, 1920, "url(#w)") +
            rect(24, 150, 1032, 1720, "none", rx=50, stroke="#ffb3d1", stroke_width=8))
    return doc((0, 0, 1080, 1920), body, stretch=True, defs=defs)


def outfit_slot():
    return ui.panel(480, 440, "#fff4fa", "#f7d6e8", border="#e7a6c4", radius=30)


def try_on_tag():
    """A pink tag with a hole, the words drawn by the scene."""
    body = (path("M 40 10 L 380 10 Q 394 10 394 24 L 394 96 Q 394 110 380 110 L 40 110 L 6 60 Z", "#ff4f8b",
                 stroke="#ffffff", stroke_width=6) + circle(36, 60, 9, "#ffffff"))
    return doc((0, 0, 400, 120), body, stretch=True)


def notice():
    return ui.panel(900, 300, "#2b1d3a", "#1a1026", border="#ffd166", radius=36)


def close_cross():
    # Closing is the safe choice: neutral, as every close is.
    return ui.icon_button(230, line([(70, 70), (130, 130)], "#ffffff", 18) + line([(130, 70), (70, 130)], "#ffffff", 18), sat=.12)


PICTURES = {
    "studio/photo": lambda: tool_button("photo"),
    "studio/dice": lambda: tool_button("dice"),
    "studio/wardrobe": lambda: tool_button("wardrobe"),
    "studio/undo": lambda: tool_button("undo"),
    "studio/redo": lambda: tool_button("redo"),
    "studio/wardrobe_panel": wardrobe_panel,
    "studio/outfit_slot": outfit_slot,
    "studio/slot_button": lambda: ui.button(330, 0.5, 200, 90),
    "studio/slot_button_clear": lambda: ui.button(0, 0.5, 200, 90),
    "studio/try_on_tag": try_on_tag,
    "studio/notice": notice,
    "studio/close": close_cross,
}
