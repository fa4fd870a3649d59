#!/usr/bin/env python3
"""Rewrites one golden run's folder so that only what the game did is left: the clocks of a
dump, the run's own folder name, the day in the names of dated files and the wall-clock
fields of data files are taken out (days become DATE), every JSON file is written back sorted
and indented so that a difference shows as a few lines.

  golden_normalise.py RUN_DIR            # normalise in place
  golden_normalise.py --result RUN_DIR   # print how the run's battles ended"""
import json
import os
import re
import sys

# Keys whose values come from the wall clock or the session, not from play.
CLOCK_KEYS = {"realtime", "realtimeSinceStartup", "timestamp", "time_ms", "ts", "session", "sessionId",
              "session_id", "user_id", "userId", "created", "clientTs", "client_ts"}


def scrub(value, folder):
    if isinstance(value, dict):
        return {k: scrub(v, folder) for k, v in value.items() if k not in CLOCK_KEYS}
    if isinstance(value, list):
        return [scrub(v, folder) for v in value]
    if isinstance(value, str):
        return re.sub(r"\d{4}-\d{2}-\d{2}", "DATE", value.replace(folder, "{out}"))
    return value


def normalise_dump(dump, folder):
    dump = scrub(dump, folder)
    # The scaled clock and the frame count follow the script; the real clock does not.
    if isinstance(dump.get("time"), dict):
        dump["time"].pop("realtime", None)
    return dump


def rewrite_json(path, folder, dump):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    try:
        value = json.loads(text)
    except ValueError:
        # JSON lines (the analytics file) or a file the game could not write whole.
        lines = []
        for line in text.splitlines():
            try:
                lines.append(json.dumps(scrub(json.loads(line), folder), sort_keys=True))
            except ValueError:
                lines.append(line.replace(folder, "{out}"))
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        return
    value = normalise_dump(value, folder) if dump else scrub(value, folder)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1, sort_keys=True, ensure_ascii=False)
        f.write("\n")


def normalise(run):
    folder = os.path.abspath(run)
    for base, _, files in os.walk(run):
        for name in files:
            path = os.path.join(base, name)
            # Files named by the day they were made (the save's daily backups).
            undated = re.sub(r"\d{4}-\d{2}-\d{2}", "DATE", name)
            if undated != name:
                os.replace(path, os.path.join(base, undated))
                name, path = undated, os.path.join(base, undated)
            in_data = os.path.relpath(base, run).startswith("data")
            if name.endswith(".json") or (in_data and name.endswith(".jsonl")):
                rewrite_json(path, folder, dump=not in_data)


def result(run):
    words = []
    for name in sorted(os.listdir(run)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(run, name), encoding="utf-8") as f:
            dump = json.load(f)
        sounds = dump.get("sounds", [])
        if any(s.endswith("winSFX") for s in sounds):
            words.append(f"{name}: won")
        elif any(s.endswith("LoseSFX") for s in sounds):
            words.append(f"{name}: lost")
    return (", " + words[-1]) if words else ""


if __name__ == "__main__":
    if sys.argv[1] == "--result":
        print(result(sys.argv[2]), end="")
    else:
        normalise(sys.argv[1])
