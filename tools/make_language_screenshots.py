#!/usr/bin/env python3
"""Takes a screenshot of every scene of the build, and of the panels a player opens there, in
Hindi or English: headless at 1080 x 1920 (a 360 CSS px phone at three device pixels to a CSS
pixel) and, with --window, in a 540 x 960 window under xvfb-run.

    tools/make_language_screenshots.py [--game build/release/dressup] [--out docs/hindi]
                                       [--language hindi|english] [--window] [--text-size 100|125|150]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import golden_scripts  # noqa: E402  (the looks' categories, as the scripted runs dress them)

# (scene to start in, or None for the first; the script; its screenshots are named in it)
ROUTES = [
    (None, """
frames 30
screenshot {out}/main_menu.png
tap ShowSettings
frames 2
screenshot {out}/settings.png
tap ShowReading
frames 2
screenshot {out}/language_and_reading.png
tap HideReading
tap ShowBackups
frames 2
screenshot {out}/backups.png
tap HideBackups
tap HideSettings
tap Play(LookSelection)
wait 8
screenshot {out}/look_selection.png
"""),
    ("IndianLehngaLook", """
wait 3
screenshot {out}/opponent_search.png
wait 5
screenshot {out}/versus.png
tap LetsStartBtn
wait 3
screenshot {out}/studio_lehnga.png
tap OpenWardrobe
type outfitSlots0.nameField शादी का दिन
tap outfitSlots0.saveBtn
type outfitSlots1.nameField 婚礼
tap outfitSlots1.saveBtn
wait 0.3
screenshot {out}/wardrobe.png
tap CloseWardrobe
tap CatagoryImage0
wait 0.6
tap dressScroller/Item5
wait 0.3
tap MakeUpBtn
wait 0.6
tap BangelsScroller/Item1
wait 0.6
tap CatagoryImage9
wait 0.6
tap necklaceScroller/Item5
wait 0.6
tap DressUpBtn
wait 0.6
tap CatagoryImage1
wait 0.6
tap hairScrolleer/Item1
wait 1
tap Submit
wait 9
screenshot {out}/judging.png
wait 23
screenshot {out}/level_complete.png
tap whyBtn
wait 0.5
screenshot {out}/why.png
"""),
] + [
    # The other looks from the versus panel to the result, item 1 of every category worn.
    (scene, "wait 8\nscreenshot {out}/versus_" + short + ".png\ntap LetsStartBtn\nwait 3\n"
            "screenshot {out}/studio_" + short + ".png\n" +
            golden_scripts.dress_every_category(golden_scripts.LOOKS[short][1], lambda count: 1).replace("{", "{{").replace("}", "}}") +
            "tap Submit\nwait 9\nscreenshot {out}/judging_" + short + ".png\nwait 23\n"
            "screenshot {out}/level_complete_" + short + ".png\n")
    for scene, short in (("CasualLook", "casual"), ("IndianSahreeLook", "saree"), ("MordranLook", "modern"))
] + [
    ("MyConsentScreen", "frames 30\nscreenshot {out}/framework_consent.png\ntap Yes\nwait 0.5\n"
                        "screenshot {out}/framework_splash.png\n"),
    ("MyMainMenu", "frames 30\nscreenshot {out}/framework_main_menu.png\ntap ShowSettings\nframes 2\n"
                   "screenshot {out}/framework_settings.png\ntap HideSettings\ntap ShowProfile\nframes 2\n"
                   "screenshot {out}/framework_profile.png\n"),
    ("MyPlayerSelection", "frames 30\nscreenshot {out}/framework_player_selection.png\n"),
    ("MyLevelSelection", "frames 30\nscreenshot {out}/framework_level_selection.png\n"),
    ("MyGamePlay", "frames 30\nscreenshot {out}/framework_gameplay.png\ntap StartPlaying\nwait 2\n"
                   "screenshot {out}/framework_playing.png\ntap target0\ntap target1\ntap target2\ntap target3\n"
                   "tap target4\nwait 1.5\nscreenshot {out}/framework_level_complete.png\n"),
    ("MyGamePlay", "frames 30\ntap StartPlaying\nwait 41\nscreenshot {out}/framework_level_failed.png\n"),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "release", "dressup"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "hindi"))
    parser.add_argument("--language", choices=["hindi", "english"], default="hindi")
    parser.add_argument("--text-size", type=int, choices=[100, 125, 150], default=100)
    parser.add_argument("--window", action="store_true")
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    prefs = {"Language": 1 if args.language == "hindi" else 0, "TextSize": args.text_size}
    for scene, script in ROUTES:
        with tempfile.TemporaryDirectory() as data:
            save = os.path.join(data, "save")
            os.makedirs(save)
            with open(os.path.join(save, "prefs.json"), "w") as f:
                json.dump(prefs, f)
            path = os.path.join(data, "play.txt")
            with open(path, "w") as f:
                f.write(script.format(out=out))
            command = [args.game, "--data-dir", save, "--seed", "7", "--ads", "nofill", "--script", path]
            command = (["xvfb-run", "-a", "-s", "-screen 0 540x960x24"] + command) if args.window else command + ["--headless"]
            if scene:
                command += ["--scene", scene]
            result = subprocess.run(command, capture_output=True, text=True)
            if result.returncode != 0:
                sys.exit(f"make_language_screenshots: the game stopped: {result.stderr.strip()[-400:]}")
    print(f"make_language_screenshots: {len(os.listdir(out))} screenshots in {out}")


if __name__ == "__main__":
    main()
