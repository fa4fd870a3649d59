#!/usr/bin/env bash
# Draws the page's app icons (src/app/web/page/icon-192.png and icon-512.png) from the game's
# art: the lehnga look's card, its upper part on a square, drawn by headless chromium. Run it
# again when the card changes; the icons are committed.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
for size in 192 512; do
  cat >"$work/icon.html" <<HTML
<!doctype html><html><body style="margin:0;width:${size}px;height:${size}px;overflow:hidden;background:#2b1238">
<div style="width:${size}px;height:${size}px;overflow:hidden;position:relative">
<img src="file://$PWD/assets/selection/card_lehnga.svg" style="position:absolute;left:-6%;top:-4%;width:112%">
</div></body></html>
HTML
  chromium --headless=new "${sandbox[@]}" --disable-gpu --hide-scrollbars --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$work/profile" --allow-file-access-from-files \
    --window-size="$size,$size" --screenshot="$work/icon.png" "file://$work/icon.html" 2>/dev/null
  cp "$work/icon.png" "src/app/web/page/icon-$size.png"
done
