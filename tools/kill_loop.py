#!/usr/bin/env python3
"""Kills the real program at every file-system call of a write, over and over, and checks what
each kill leaves: the save, a backup copy, a saved outfit (Outfits.json and its thumbnail), a
photo and a restore. For each target a run of the game is first traced whole to count its
calls of each kind (open, write, flush, rename, ...); then the game is run again once for each
call, killed (SIGKILL, through strace's injection) as it makes that call. After each kill:

- every file the game keeps is its old version or its new one, whole: a JSON file parses, the
  save and its copies carry their digest, a picture is a whole PNG;
- the next start (run to its end) shows on the look selection the coins that its save holds,
  and those are the old or the new coins; no temporary file is left after it.

It prints, for each target, how many kill points it found, how many runs were killed and what
they left. Not a test of the suite: it runs for minutes (tools/kill_loop.py --help).

    tools/kill_loop.py                   # every target, every kill point
    tools/kill_loop.py --targets photo --jobs 4
    tools/kill_loop.py --every 3         # every third kill point only
"""
import argparse
import concurrent.futures
import datetime
import hashlib
import json
import os
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
# The calls at which a write can be cut short.
CALLS = ["openat", "write", "pwrite64", "fsync", "fdatasync", "close", "rename", "renameat", "renameat2",
         "unlink", "unlinkat", "mkdir", "mkdirat", "ftruncate", "linkat", "fchmod"]
TODAY = datetime.date.today().isoformat()


def game_command(binary, data, script, scene=None):
    command = [str(binary), "--headless", "--data-dir", str(data), "--seed", "1", "--ads", "nofill", "--script", str(script)]
    return command + (["--scene", scene] if scene else [])


def environment():
    env = dict(os.environ)
    env.update({"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"})
    return env


def run_game(binary, data, script, scene=None, kill=None, count_into=None):
    """The game's exit code; killed at the kill-th call of a kind when kill=(call, n)."""
    command = game_command(binary, data, script, scene)
    if kill is not None or count_into is not None:
        trace = ["strace", "-f", "-qq", "-e", "trace=" + ",".join(CALLS)]
        if count_into is not None:
            trace += ["-c", "-o", str(count_into)]
        else:
            trace += ["-o", "/dev/null", "-e", f"inject={kill[0]}:signal=KILL:when={kill[1]}"]
        command = trace + command
    done = subprocess.run(command, env=environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    return done.returncode


def call_counts(summary):
    counts = {}
    for line in pathlib.Path(summary).read_text().splitlines():
        parts = line.split()
        if len(parts) >= 5 and parts[-1] in CALLS and parts[3].isdigit():
            counts[parts[-1]] = int(parts[3])
    return counts


# What a file must be.

def save_digest_ok(text):
    """The stored digest is the SHA-256 of the record written without its profile and digest."""
    record = json.loads(text)
    digest = record.get("hashOfSaveData", "")
    record.update({"SelectedAvatar": 0, "ProfileName": "", "ProfileCreated": False, "hashOfSaveData": ""})
    hashed = json.dumps(record, indent=4, ensure_ascii=False)
    return hashlib.sha256(hashed.encode("utf-8")).hexdigest() == digest


def png_whole(data):
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        return False
    at, packed, ended, header = 8, b"", False, None
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        crc = data[at + 8 + length:at + 12 + length]
        if len(body) != length or len(crc) != 4 or zlib.crc32(kind + body) != struct.unpack(">I", crc)[0]:
            return False
        if kind == b"IHDR":
            header = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            packed += body
        elif kind == b"IEND":
            ended = at + 12 + length == len(data)
            break
        at += 12 + length
    if not ended or header is None:
        return False
    width, height, depth, colour = header
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    try:
        return len(zlib.decompress(packed)) == height * (1 + (width * channels * depth + 7) // 8)
    except zlib.error:
        return False


def whole(path):
    """None when the file is whole, else what is wrong with it."""
    data = path.read_bytes()
    if path.suffix == ".png":
        return None if png_whole(data) else "not a whole PNG"
    if path.suffix in (".json", ".jsonl"):
        try:
            if path.suffix == ".jsonl":
                for line in data.decode("utf-8").splitlines():
                    json.loads(line)
                return None
            json.loads(data.decode("utf-8"))
        except (ValueError, UnicodeDecodeError) as error:
            return f"does not parse ({error})"
        if path.name.startswith("SavedGame") and not save_digest_ok(data.decode("utf-8")):
            return "digest does not match"
    return None


def files_of(folder):
    return {str(p.relative_to(folder)): p.read_bytes() for p in sorted(folder.rglob("*")) if p.is_file()}


def coins_of(folder):
    save = folder / "SavedGame.json"
    return json.loads(save.read_text())["Coins"] if save.exists() else None


# The targets: a data folder to start from, a scene and a script, and the files to watch.

STUDIO = "wait 8\ntap LetsStartBtn\nwait 1\ntap dressScroller/Item1\nwait 0.2\n"
TARGETS = {
    # A coin purchase on the look selection: the save is rewritten with 500 coins for 2000.
    "save": {"base": "started twice", "scene": "LookSelection", "script": "frames 10\ntap itemInfo1\nframes 30\n",
             "watch": ["SavedGame.json"]},
    # The first start of a day with a save that loaded whole keeps a copy of it.
    "backup copy": {"base": "started once", "scene": "LookSelection", "script": "frames 10\n",
                    "watch": [f"Backups/SavedGame-{TODAY}.json"]},
    # The wardrobe keeps an outfit: Outfits.json and its thumbnail.
    "outfit save": {"base": "started twice", "scene": "CasualLook",
                    "script": STUDIO + "tap OpenWardrobe\ntype outfitSlots0.nameField Party\ntap outfitSlots0.saveBtn\nwait 0.5\n",
                    "watch": ["Outfits.json", "Outfit-CasualLook-1.png"]},
    "photo": {"base": "started twice", "scene": "CasualLook", "script": STUDIO + "tap TakePhoto\nwait 0.5\n",
              "watch": ["Pictures/"]},
    # An older copy with 500 coins put back over the progress of 2000.
    "restore": {"base": "with an older copy", "scene": None,
                "script": "wait 1\ntap ShowSettings\nwait 0.5\ntap ShowBackups\nwait 0.5\ntap rows1.restoreBtn\n"
                          "tap ConfirmRestore\nframes 30\n",
                "watch": ["SavedGame.json"]},
}


def watched(files, watch):
    """The watched files; a temporary file a kill left is not one (the next start removes it)."""
    return {name: data for name, data in files.items()
            if ".tmp-" not in name and any(name == w or (w.endswith("/") and name.startswith(w)) for w in watch)}


class Loop:
    def __init__(self, binary, work):
        self.binary, self.work = binary, work
        self.bases = {}

    def script(self, name, text):
        path = self.work / (name.replace(" ", "_") + ".txt")
        path.write_text(text)
        return path

    def make_bases(self):
        once = self.work / "base-started-once"
        run_game(self.binary, once, self.script("base", "frames 5\n"), "LookSelection")
        twice = self.work / "base-started-twice"
        shutil.copytree(once, twice)
        run_game(self.binary, twice, self.script("base", "frames 5\n"), "LookSelection")
        older = self.work / "base-with-an-older-copy"
        shutil.copytree(twice, older)
        bought = self.work / "bought"
        shutil.copytree(twice, bought)
        run_game(self.binary, bought, self.script("buy", TARGETS["save"]["script"]), "LookSelection")
        shutil.copy(bought / "SavedGame.json", older / "Backups" / "SavedGame-2026-01-01.json")
        self.bases = {"started once": once, "started twice": twice, "with an older copy": older}
        for name, folder in self.bases.items():
            if coins_of(folder) != 2000:
                sys.exit(f"kill_loop: the base folder '{name}' holds {coins_of(folder)} coins, not 2000")
        if coins_of(bought) != 500:
            sys.exit("kill_loop: the purchase did not happen; the look selection's names may have changed")

    def next_start(self, data):
        """The coins the look selection shows at the next start, and those its save holds."""
        dump = data.parent / (data.name + "-next.json")
        run_game(self.binary, data, self.script("next-" + data.name, f"frames 3\ndump {dump}\n"), "LookSelection")
        state = json.loads(dump.read_text())
        shown = [o.get("text") for o in state["objects"] if o["path"].endswith("CoinBar/totalCoins")]
        return (shown[0] if shown else None), state["SaveData"]["Coins"]

    def target(self, name, every, jobs):
        t = TARGETS[name]
        base = self.bases[t["base"]]
        script = self.script(name, t["script"])
        old = watched(files_of(base), t["watch"])
        # The run to its end, traced: its calls, and the new version of each watched file.
        reference = self.work / (name.replace(" ", "_") + "-reference")
        shutil.copytree(base, reference)
        summary = self.work / (name.replace(" ", "_") + "-calls.txt")
        run_game(self.binary, reference, script, t["scene"], count_into=summary)
        new = watched(files_of(reference), t["watch"])
        if new == old:
            sys.exit(f"kill_loop: the run of '{name}' changed none of {t['watch']}")
        allowed_coins = {coins_of(base), coins_of(reference)}
        counts = call_counts(summary)
        points = [(call, n) for call in CALLS for n in range(1, counts.get(call, 0) + 1)][::every]

        def one(point):
            data = self.work / f"{name.replace(' ', '_')}-{point[0]}-{point[1]}"
            shutil.copytree(base, data)
            code = run_game(self.binary, data, script, t["scene"], kill=point)
            problems = []
            after = files_of(data)
            for file in sorted(after):
                wrong = whole(data / file) if ".tmp-" not in file else None
                if wrong:
                    problems.append(f"{file}: {wrong}")
            now = watched(after, t["watch"])
            for file in sorted(set(old) | set(new) | set(now)):
                if file.startswith(tuple(w for w in t["watch"] if w.endswith("/"))):
                    # A new file of a folder is named as it is written (a photo's time): by its bytes.
                    if file in now and now[file] not in list(old.values()) + list(new.values()):
                        problems.append(f"{file}: not the picture of the run to its end")
                elif now.get(file) not in (old.get(file), new.get(file)):
                    problems.append(f"{file}: neither its old nor its new version")
            left = ("new" if sorted(now.values()) == sorted(new.values()) else
                    "old" if sorted(now.values()) == sorted(old.values()) else "mixed")
            coins = coins_of(data)
            shown, loaded = self.next_start(data)
            if coins not in allowed_coins:
                problems.append(f"the save holds {coins} coins, neither of {sorted(allowed_coins, key=str)}")
            if shown != str(loaded) or loaded != coins:
                problems.append(f"the next start shows {shown} coins and loads {loaded}; the save held {coins}")
            leftovers = [f for f in files_of(data) if ".tmp-" in f]
            if leftovers:
                problems.append(f"left after the next start: {leftovers}")
            shutil.rmtree(data, ignore_errors=True)
            (data.parent / (data.name + "-next.json")).unlink(missing_ok=True)
            return point, code, left, problems

        results = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            for result in pool.map(one, points):
                results.append(result)
        return counts, results


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", default=str(ROOT / "build/release/dressup"))
    parser.add_argument("--targets", nargs="*", default=list(TARGETS), choices=list(TARGETS), metavar="TARGET",
                        help="of: " + ", ".join(TARGETS))
    parser.add_argument("--every", type=int, default=1, help="take every N-th kill point only")
    parser.add_argument("--jobs", type=int, default=6)
    args = parser.parse_args()
    if shutil.which("strace") is None:
        sys.exit("kill_loop: needs strace (tools/setup.sh installs it)")
    failed = False
    with tempfile.TemporaryDirectory(prefix="dressup-kill-loop-") as folder:
        loop = Loop(pathlib.Path(args.binary), pathlib.Path(folder))
        loop.make_bases()
        print(f"{'target':<12} {'points':>6} {'killed':>6} {'old':>5} {'new':>5} {'mixed':>5} {'faults':>6}")
        for name in args.targets:
            counts, results = loop.target(name, args.every, args.jobs)
            killed = sum(1 for _, code, _, _ in results if code in (-9, 137))
            left = {k: sum(1 for _, _, l, _ in results if l == k) for k in ("old", "new", "mixed")}
            faults = [(point, p) for point, _, _, problems in results for p in problems]
            print(f"{name:<12} {len(results):>6} {killed:>6} {left['old']:>5} {left['new']:>5} {left['mixed']:>5} "
                  f"{len(faults):>6}   calls: " + ", ".join(f"{c} {n}" for c, n in counts.items()), flush=True)
            for (call, n), problem in faults[:20]:
                print(f"    killed at {call} #{n}: {problem}")
            failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
