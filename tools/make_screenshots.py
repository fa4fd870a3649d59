#!/usr/bin/env python3
"""Takes the README's screenshots with the game's own screenshot command: the main menu, a
look scene mid-dressing, the judging stage, the level-complete panel, the judging explained,
the focus ring of key play and the wardrobe, and a photo taken with the studio's camera, played headless (no display needed) into docs/.

    tools/make_screenshots.py [--game build/release/dressup] [--out docs]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

MENU = """
frames 30
screenshot {out}/screenshot_main_menu.png
"""

# The lehnga look: the search, the studio, a few items on, the battle and its end.
LOOK = """
wait 8
tap LetsStartBtn
wait 3
tap CatagoryImage0
wait 0.6
tap dressScroller/Item5
wait 0.3
tap MakeUpBtn
wait 0.6
tap BangelsScroller/Item1
wait 1
screenshot {out}/screenshot_dressing.png
tap DressUpBtn
wait 0.6
tap CatagoryImage1
wait 0.6
tap hairScrolleer/Item1
tap MakeUpBtn
wait 0.6
tap CatagoryImage9
wait 0.6
tap necklaceScroller/Item5
wait 0.6
tap CatagoryImage4
wait 0.6
tap earRingScroller/Item1
wait 0.6
tap CatagoryImage7
wait 0.6
tap lipstickScroller/Item5
wait 1
tap Submit
wait 9
screenshot {out}/screenshot_judging.png
wait 23
screenshot {out}/screenshot_level_complete.png
tap whyBtn
wait 0.5
screenshot {out}/screenshot_why.png
"""

# The versus panel played with the keyboard: the focus ring on the start button.
FOCUS = """
wait 8
key Tab
key Down
wait 0.2
screenshot {out}/screenshot_focus.png
"""

# The lehnga studio: three outfits rolled by the dice and kept in the wardrobe, a photo of a
# fourth, and the wardrobe open on them.
STUDIO = """
wait 8
tap LetsStartBtn
wait 3
""" + "".join(f"""tap Randomise
wait 0.3
tap OpenWardrobe
type outfitSlots{slot}.nameField {name}
tap outfitSlots{slot}.saveBtn
tap CloseWardrobe
""" for slot, name in enumerate(["Wedding day", "Sangeet night", "Mehndi"])) + """
tap Randomise
wait 1
tap TakePhoto
wait 3.5
tap OpenWardrobe
wait 0.3
screenshot {out}/screenshot_wardrobe.png
"""


def find_game():
    build = os.path.join(ROOT, "build")
    games = [os.path.join(build, d, "dressup") for d in os.listdir(build)] if os.path.isdir(build) else []
    games = [g for g in games if os.access(g, os.X_OK)]
    if not games:
        sys.exit("make_screenshots: build the game first (cmake --build --preset release) or pass --game PATH")
    return max(games, key=os.path.getmtime)


def play(game, scene, script, out, keep_photo=None):
    with tempfile.TemporaryDirectory() as data:
        path = os.path.join(data, "play.txt")
        with open(path, "w") as f:
            f.write(script.format(out=out))
        args = [game, "--headless", "--data-dir", os.path.join(data, "save"), "--seed", "7", "--script", path]
        if scene:
            args += ["--scene", scene]
        result = subprocess.run(args, capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"make_screenshots: the game stopped: {result.stderr.strip()}")
        if keep_photo:
            pictures = os.path.join(data, "save", "Pictures")
            photos = sorted(os.listdir(pictures)) if os.path.isdir(pictures) else []
            if not photos:
                sys.exit("make_screenshots: the studio's camera took no photo")
            shutil.copyfile(os.path.join(pictures, photos[0]), keep_photo)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"))
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    game = args.game or find_game()
    play(game, None, MENU, out)
    play(game, "IndianLehngaLook", LOOK, out)
    play(game, "IndianLehngaLook", FOCUS, out)
    play(game, "IndianLehngaLook", STUDIO, out, keep_photo=os.path.join(out, "screenshot_photo.png"))
    print(f"make_screenshots: eight screenshots in {out}")


if __name__ == "__main__":
    main()
