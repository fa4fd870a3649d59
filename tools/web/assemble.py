#!/usr/bin/env python3
"""Puts the page together in the site folder: the compiled game, the page, its manifest,
icons and service worker, with the build's version and file sizes filled in, and a gzip copy
of each file beside it for the server to send to browsers that take it."""
import gzip
import hashlib
import json
import shutil
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PAGE = ROOT / "src/app/web/page"
GAME = ["dressup.js", "dressup.wasm", "dressup.data"]
PAGE_FILES = ["index.html", "page.js", "manifest.webmanifest", "icon-192.png", "icon-512.png"]
NOTO = Path("/usr/share/fonts/truetype/noto")
FONTS = ["NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"]


def main(objects: Path, site: Path) -> None:
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in GAME:
        shutil.copy2(objects / name, site / name)
    for name in PAGE_FILES:
        shutil.copy2(PAGE / name, site / name)
    # The typefaces the game fetches when a label first needs them (Hindi's Devanagari).
    (site / "fonts").mkdir()
    for name in FONTS:
        shutil.copy2(NOTO / name, site / "fonts" / name)
    # The version names every byte the page loads, so any change gives a new cache.
    digest = hashlib.sha256()
    for name in GAME + PAGE_FILES + ["sw.js"]:
        source = site / name if (site / name).exists() else PAGE / name
        digest.update(name.encode() + b"\0" + source.read_bytes())
    version = digest.hexdigest()[:16]
    sizes = {name: (site / name).stat().st_size for name in ["dressup.wasm", "dressup.data"]}
    fill(site / "page.js", {"'@FILES@'": json.dumps(sizes), "@VERSION@": version})
    shutil.copy2(PAGE / "sw.js", site / "sw.js")
    cached = ["./"] + PAGE_FILES + GAME
    fill(site / "sw.js", {"'@FILES@'": json.dumps(cached), "@VERSION@": version})
    for path in sorted(list(site.iterdir()) + list((site / "fonts").iterdir())):
        if path.suffix == ".png" or path.is_dir():  # compressed already, or the fonts' folder
            continue
        with open(path, "rb") as raw, gzip.GzipFile(str(path) + ".gz", "wb", compresslevel=9, mtime=0) as packed:
            shutil.copyfileobj(raw, packed)
    (site / "version.txt").write_text(version + "\n")
    total = sum(p.stat().st_size for p in site.iterdir() if p.suffix == ".gz" or p.suffix == ".png")
    print(f"build/web: version {version}, {total / 1048576:.1f} MB to send compressed")


def fill(path: Path, values: dict) -> None:
    text = path.read_text()
    for key, value in values.items():
        if key not in text:
            raise SystemExit(f"{path.name} has no {key}")
        text = text.replace(key, value)
    path.write_text(text)


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
