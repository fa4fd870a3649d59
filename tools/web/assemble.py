#!/usr/bin/env python3
"""Puts the page together in the site folder: the compiled game, the page, its manifest, icons
and service worker, and the game's files packed in the groups of src/app/web/file_groups.json
(one pack a group: a line of JSON naming each file and its size, then the files), with the
build's version, the groups and the file sizes filled in, and a gzip copy of each file beside
it for the server to send to browsers that take it."""
import fnmatch
import gzip
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PAGE = ROOT / "src/app/web/page"
GROUPS = ROOT / "src/app/web/file_groups.json"
GAME = ["dressup.js", "dressup.wasm"]
PAGE_FILES = ["index.html", "files.js", "page.js", "manifest.webmanifest", "icon-192.png", "icon-512.png"]
# Debian's fontTools (python3-fonttools) cuts the typefaces; it lives with the system's Python.
SUBSETTERS = [[sys.executable, "-m", "fontTools.subset"], ["/usr/bin/python3", "-m", "fontTools.subset"]]
MADE = {}  # page path: the file the build made for it


def source_of(page_path: str) -> Path:
    """Where the build finds a file the page has at `page_path`."""
    if page_path in MADE:
        return MADE[page_path]
    if page_path == "/assets" or page_path.startswith("/assets/"):
        return ROOT / "assets" / page_path[len("/assets/"):]
    return Path(page_path)


def make(made: dict, folder: Path) -> None:
    """The files the table's 'made' says the build makes: typefaces cut to a set of letters,
    keeping their shaping tables and hinting, so that what they draw is drawn as the whole
    typeface draws it."""
    folder.mkdir(parents=True, exist_ok=True)
    for page_path, recipe in made.items():
        if not page_path.startswith("/"):
            continue  # the table's own notes
        target = folder / page_path.lstrip("/")
        target.parent.mkdir(parents=True, exist_ok=True)
        options = [str(source_of(recipe["subset"])), "--unicodes=" + recipe["unicodes"], "--layout-features=*",
                   "--notdef-outline", "--name-IDs=*", "--name-languages=*", "--output-file=" + str(target)]
        for subsetter in SUBSETTERS:
            if subprocess.run(subsetter + ["--help"], capture_output=True).returncode == 0:
                subprocess.run(subsetter + options, check=True, capture_output=True)
                break
        else:
            raise SystemExit("no fontTools to cut the typefaces with: install python3-fonttools (tools/setup.sh web)")
        MADE[page_path] = target


def group_files(patterns: list) -> list:
    """The (page path, source) of every file the patterns name: a file, a folder's files, or
    names with * in a folder."""
    found = []
    for pattern in patterns:
        source = source_of(pattern)
        if "*" in pattern:
            matched = [(pattern.rsplit("/", 1)[0] + "/" + p.name, p) for p in sorted(source.parent.iterdir())
                       if p.is_file() and fnmatch.fnmatch(p.name, source.name)]
        elif source.is_dir():
            matched = [(pattern + "/" + p.relative_to(source).as_posix(), p) for p in sorted(source.rglob("*")) if p.is_file()]
        else:
            matched = [(pattern, source)] if source.is_file() else []
        if not matched:
            raise SystemExit(f"file_groups.json: nothing at {pattern} ({source})")
        found += matched
    return found


def pack(files: list, target: Path) -> None:
    index = [[page_path, source.stat().st_size] for page_path, source in files]
    with open(target, "wb") as out:
        out.write(json.dumps(index, separators=(",", ":")).encode() + b"\n")
        for _, source in files:
            out.write(source.read_bytes())


def main(objects: Path, site: Path) -> None:
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in GAME:
        shutil.copy2(objects / name, site / name)
    for name in PAGE_FILES:
        shutil.copy2(PAGE / name, site / name)

    # Every file of assets/ goes into exactly one group.
    whole = json.loads(GROUPS.read_text())
    make(whole.get("made", {}), objects / "made")
    table = whole["groups"]
    groups, owner = [], {}
    for g in table:
        files = group_files(g["files"])
        for page_path, _ in files:
            if page_path in owner:
                raise SystemExit(f"file_groups.json: {page_path} is in both {owner[page_path]} and {g['name']}")
            owner[page_path] = g["name"]
        name = f"files-{g['name']}.pack"
        pack(files, site / name)
        groups.append({"name": g["name"], "pack": name, "bytes": (site / name).stat().st_size,
                       "scenes": g["scenes"], "files": g["files"], "onRequest": bool(g.get("onRequest")),
                       "decoded": g.get("decoded", [])})
    left = sorted("/assets/" + p.relative_to(ROOT / "assets").as_posix()
                  for p in (ROOT / "assets").rglob("*") if p.is_file()
                  and "/assets/" + p.relative_to(ROOT / "assets").as_posix() not in owner)
    if left:
        raise SystemExit(f"file_groups.json: {len(left)} files of assets/ are in no group, the first {left[0]}")
    packs = [g["pack"] for g in groups]

    # The version names every byte the page loads, so any change gives a new cache.
    digest = hashlib.sha256()
    for name in GAME + PAGE_FILES + packs + ["sw.js"]:
        source = site / name if (site / name).exists() else PAGE / name
        digest.update(name.encode() + b"\0" + source.read_bytes())
    version = digest.hexdigest()[:16]
    sizes = {name: (site / name).stat().st_size for name in ["dressup.wasm"]}
    fill(site / "page.js", {"'@FILES@'": json.dumps(sizes), "@VERSION@": version})
    fill(site / "files.js", {"'@GROUPS@'": json.dumps(groups), "@VERSION@": version})
    fill(site / "index.html", {"@START_PACK@": packs[0]})
    shutil.copy2(PAGE / "sw.js", site / "sw.js")
    # An offline start needs the page, the program and the first screen's files; the other
    # groups are kept as the page fetches them.
    cached = ["./"] + PAGE_FILES + GAME + packs[:1]
    fill(site / "sw.js", {"'@FILES@'": json.dumps(cached), "@VERSION@": version})
    for path in sorted(site.iterdir()):
        if path.suffix == ".png":  # compressed already
            continue
        with open(path, "rb") as raw, gzip.GzipFile(str(path) + ".gz", "wb", compresslevel=9, mtime=0) as packed:
            shutil.copyfileobj(raw, packed)
    (site / "version.txt").write_text(version + "\n")
    sent = {p.name[:-3] if p.suffix == ".gz" else p.name: p.stat().st_size
            for p in site.iterdir() if p.suffix in (".gz", ".png")}
    start = sum(sent[n] for n in ["index.html", "files.js", "page.js", "manifest.webmanifest"] + GAME + packs[:1])
    print(f"build/web: version {version}, {sum(sent.values()) / 1048576:.2f} MB to send compressed, "
          f"{start / 1048576:.2f} MB of it before the first frame")


def fill(path: Path, values: dict) -> None:
    text = path.read_text()
    for key, value in values.items():
        if key not in text:
            raise SystemExit(f"{path.name} has no {key}")
        text = text.replace(key, value)
    path.write_text(text)


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
