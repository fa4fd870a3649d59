"""The looks' data file, src/core/looks/looks.json, as the tools read it: the same file the
game's build turns into its tables (cmake/look_data.cmake), so that the art and the scripted
runs always follow the game's own list of looks, their categories and the model's layout."""
import json
import os

PATH = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "src", "core", "looks", "looks.json")
DATA = json.load(open(PATH))

# The looks in the order of their cards (a card's index is its place here).
LOOKS = DATA["looks"]
NAMES = [look["name"] for look in LOOKS]
# Where each kind of item sits on the model: stem -> (x, y, width, height), centre in model
# units with y up from the model's centre; and the model canvas's size.
PARTS = {part["stem"]: (*map(float, part["at"]), *map(float, part["size"])) for part in DATA["model"]["parts"]}
MODEL_SIZE = tuple(float(v) for v in DATA["model"]["size"])


def look(name):
    return next(entry for entry in LOOKS if entry["name"] == name)


def card(name):
    """The index of the look's card on the look selection."""
    return NAMES.index(name)


def categories(name):
    """The look's categories in value order: dicts of stem, scroller, items and tab."""
    return look(name)["categories"]


def items(name, stem):
    return next(c["items"] for c in categories(name) if c["stem"] == stem)


def last_look_with(stem):
    """The last look (in card order) that has a category of this stem."""
    return [entry["name"] for entry in LOOKS if any(c["stem"] == stem for c in entry["categories"])][-1]
