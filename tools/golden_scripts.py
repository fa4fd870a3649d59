#!/usr/bin/env python3
"""Writes the scripted headless runs that pin down what the look scenes and the framework
chain do, one file a run, into tests/e2e/golden/. Each file starts with `#!` lines that the
runner (tools/golden_runs.sh) reads: `#! args ...` (extra program flags) and `#! save {...}`
(a save file written before the run). `{out}` stands for the run's own folder.

Run it again after a look's content changes, and commit what it writes."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import look_data  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e", "golden")

# card, categories: (stem, scroller, items, tab group), from the game's own data file
D, F = "dress", "face"
LOOKS = {name: (look_data.card(name), [(c["stem"], c["scroller"], c["items"], D if c["tab"] == "DressUp" else F)
                                       for c in look_data.categories(name)])
         for name in look_data.NAMES}

PATTERN = ["free", "free", "coins", "video", "coins", "free", "coins", "video"]


def free_positions(count):
    return [i for i in range(1, count) if PATTERN[i % 8] == "free"]


def first_of(count, way):
    return next(i for i in range(1, count) if PATTERN[i % 8] == way)


ALL_OPEN = json.dumps({"ModeProps": [{"isLocked": False}] * len(look_data.NAMES)})


def header(args, save=None):
    lines = ["#! args " + args]
    if save:
        lines.append("#! save " + save)
    return "\n".join(lines) + "\n"


def to_studio(card):
    return ("wait 1\ntap Play(LookSelection)\nwait 7\n"
            f"tap itemInfo{card}\nwait 11\nwait 6\ndump {{out}}/versus.json\n"
            "tap LetsStartBtn\nwait 2.5\ndump {out}/studio.json\n")


def tap(path):
    return f"tap {path}\nwait 0.6\n"


def dress_every_category(cats, pick):
    """Every category opened through its tab and one free item put on; the make-up tabs after
    the make-up tab button. `pick(count)` chooses the position."""
    s = ""
    for group, button in ((D, "MakeUp(1)"), (F, "MakeUp(0)")):
        s += tap(button)
        for index, (stem, scroller, count, g) in enumerate(cats):
            if g != group:
                continue
            s += tap(f"CatagoryImage{index}")
            s += tap(f"{scroller}/Item{pick(count)}")
    return s


def battle(name, best, seed):
    card, cats = LOOKS[name]
    pick = (lambda n: free_positions(n)[-1]) if best else (lambda n: 1)
    return (header(f"--seed {seed}", ALL_OPEN) + to_studio(card) + dress_every_category(cats, pick) +
            "dump {out}/dressed.json\ntap Submit\nwait 10\ndump {out}/judging.json\nwait 16\n"
            "dump {out}/complete.json\ntap Play(MainMenu)\nwait 12\ndump {out}/back.json\n")


def main():
    os.makedirs(HERE, exist_ok=True)
    runs = {}
    # Seeds chosen so that each look is seen both winning and losing (the runner's check
    # lists the result of each).
    for name in LOOKS:
        runs[f"battle_{name}_best"] = battle(name, True, 1)
        runs[f"battle_{name}_plain"] = battle(name, False, 1)

    card, cats = LOOKS["casual"]
    runs["finish_casual"] = (header("--seed 1") + to_studio(card) + tap("dressScroller/Item1") +
                             tap("CatagoryImage1") + tap("hairScrolleer/Item1") + tap("MakeUp(0)") +
                             tap("BangelsScroller/Item1") + tap("unEquip") + tap("BangelsScroller/Item5") +
                             tap("CatagoryImage7") + tap("necklaceScroller/Item1") +
                             "dump {out}/dressed.json\ntap SheIsReady\nwait 12\ndump {out}/complete.json\n"
                             "tap Play(LookSelection)\nwait 12\ndump {out}/back.json\n")
    # Buying in a look: a coin item bought, one too dear refused; a look bought on the selection.
    card, cats = LOOKS["lehnga"]
    coin = first_of(look_data.items("lehnga", "dress"), "coins")
    runs["buying"] = (header("--seed 2", ALL_OPEN) + to_studio(card) +
                      tap(f"dressScroller/Item{coin}") + "dump {out}/bought.json\n" +
                      tap("dressScroller/Item28") + "dump {out}/dear.json\n" + tap("CloseNotEnoughPanel") +
                      tap("CatagoryImage14") +
                      tap(f"DupattaIScroller/Item{first_of(look_data.items('lehnga', 'dupatta'), 'coins')}") +
                      "dump {out}/dupatta.json\n")
    runs["buying_selection"] = (header("--seed 1") +
                                "wait 1\ntap Play(LookSelection)\nwait 8\ntap itemInfo3\ndump {out}/short.json\n"
                                "tap CloseNotEnoughPanel\ntap GetRewardedCoins\nwait 8\ndump {out}/rewarded.json\n"
                                "tap itemInfo2\ndump {out}/bought.json\ntap itemInfo2\nwait 12\n"
                                "dump {out}/lehnga.json\n")
    # Advert unlocks in a look: an item behind an advert, free coins, and no advert to show.
    card, cats = LOOKS["modern"]
    runs["advert_unlocks"] = (header("--seed 3", ALL_OPEN) + to_studio(card) +
                              tap(f"dressScroller/Item{first_of(look_data.items('modern', 'dress'), 'video')}") + "wait 8\n"
                              "dump {out}/unlocked.json\n" + tap("GetRewardedCoins") + "wait 8\n"
                              "dump {out}/coins.json\n" + tap("CatagoryImage1") +
                              tap(f"TopScroller/Item{first_of(look_data.items('modern', 'top'), 'video')}") + "wait 8\n" +
                              tap("CatagoryImage2") + tap("ShortsScroller/Item1") +
                              "dump {out}/top.json\n")
    runs["advert_none"] = (header("--seed 3 --ads nofill", ALL_OPEN) + to_studio(LOOKS["saree"][0]) +
                           tap(f"dressScroller/Item{first_of(look_data.items('saree', 'dress'), 'video')}") + "dump {out}/none.json\n" +
                           tap("CloseVideoNotAvalible") + tap("GetRewardedCoins") + "dump {out}/nocoins.json\n")
    framework_in = ("frames 1\ndump {out}/consent.json\ntap Yes\nwait 3.5\ndump {out}/menu.json\n"
                    "tap ShowProfile\ntype inputName josé\ntap SelectAvatar(2)\ntap CreateProfile\n"
                    "tap PlayBtn\nwait 4.5\ntap rightBtn\ntap rightBtn\ntap buyBtn\ntap BuyWithCoins\n"
                    "dump {out}/players.json\ntap nextBtn\nwait 1\ntap normalLevelProps0.gamelLevel\n"
                    "tap PlayLevel\nwait 3.5\nwait 1\ndump {out}/instruction.json\ntap StartPlaying\n")
    fw = header("--seed 1 --scene MyConsentScreen --ads nofill")
    runs["framework_won"] = (fw + framework_in + "tap target0\ntap target1\ntap target2\ntap target3\n"
                             "dump {out}/playing.json\ntap target4\nwait 1.5\ndump {out}/won.json\n"
                             "tap levelCompletePanel/MainMenu\nwait 2\ndump {out}/back.json\n")
    runs["framework_lost"] = (fw + framework_in + "tap target0\ntap target1\nwait 41\ndump {out}/lost.json\n"
                              "tap levelFailPanel/RetryLevel\nwait 2\ndump {out}/retry.json\n")
    for old in os.listdir(HERE):
        if old.endswith(".txt"):
            os.remove(os.path.join(HERE, old))
    for name, text in runs.items():
        with open(os.path.join(HERE, name + ".txt"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
