#!/usr/bin/env python3
"""Prints the project's figures from Google Benchmark JSON files: each with its goal, whether
it meets it, and its ratio to the baseline measured in the same run."""
import json
import pathlib
import sys

# (label, program, benchmark, value, unit, goal text, goal test, baseline (program, benchmark, value))
# A value is "time" (real time in the benchmark's unit) or the name of a counter.
FIGURES = [
    ("save of a full record / bare durable write", "bench_save", "BM_SaveAgainstBareWrite", "ratio", "x",
     "<= 1.2", lambda v: v <= 1.2, None),
    ("save, in-memory part", "bench_save", "BM_InMemoryPartOfASave", "time", "us", "< 50 us",
     lambda v: v < 50, ("bench_save", "BM_SaveAgainstBareWrite", "bare_us")),
    ("save, in-memory part, 10 items a category", "bench_save", "BM_InMemoryPartByItemsPerCategory/10", "time", "us",
     "linear", None, None),
    ("save, in-memory part, 100 items a category", "bench_save", "BM_InMemoryPartByItemsPerCategory/100", "time", "us",
     "linear", None, ("bench_save", "BM_InMemoryPartByItemsPerCategory/10", "time")),
    ("save, in-memory part, 1000 items a category", "bench_save", "BM_InMemoryPartByItemsPerCategory/1000", "time",
     "us", "linear", None, ("bench_save", "BM_InMemoryPartByItemsPerCategory/10", "time")),
    ("slowest read of any file the game reads, at 16 MB, any shape", "bench_json_read", "BM_EveryReaderEveryShapeAt16MB",
     "worst_s", "s", "<= 2 s", lambda v: v <= 2, None),
    ("save read, 1 MB of small objects", "bench_json_read", "BM_SaveOfSmallObjectsByMegabytes/1", "time", "ms", "linear",
     None, None),
    ("save read, 4 MB of small objects", "bench_json_read", "BM_SaveOfSmallObjectsByMegabytes/4", "time", "ms", "linear",
     None, ("bench_json_read", "BM_SaveOfSmallObjectsByMegabytes/1", "time")),
    ("save read, 16 MB of small objects", "bench_json_read", "BM_SaveOfSmallObjectsByMegabytes/16", "time", "ms", "linear",
     None, ("bench_json_read", "BM_SaveOfSmallObjectsByMegabytes/1", "time")),
    ("JSON parse, 16 MB of small objects", "bench_json_read", "BM_ParseOfSmallObjectsByMegabytes/16", "time", "ms", "linear",
     None, ("bench_json_read", "BM_ParseOfSmallObjectsByMegabytes/1", "time")),
    ("saved outfits' text, 1,000 keys", "bench_json_write", "BM_OutfitBookTextByKeys/1000", "time", "ms", "linear",
     None, None),
    ("saved outfits' text, 4,000 keys", "bench_json_write", "BM_OutfitBookTextByKeys/4000", "time", "ms", "linear",
     None, ("bench_json_write", "BM_OutfitBookTextByKeys/1000", "time")),
    ("saved outfits' text, 16,000 keys", "bench_json_write", "BM_OutfitBookTextByKeys/16000", "time", "ms", "linear",
     None, ("bench_json_write", "BM_OutfitBookTextByKeys/1000", "time")),
    ("stored preferences change (a durable write), 2,000 keys", "bench_json_write", "BM_PrefsChangeByKeys/2000",
     "time", "ms", "linear", None, None),
    ("stored preferences change (a durable write), 8,000 keys", "bench_json_write", "BM_PrefsChangeByKeys/8000",
     "time", "ms", "linear", None, ("bench_json_write", "BM_PrefsChangeByKeys/2000", "time")),
    ("stored preferences change (a durable write), 32,000 keys", "bench_json_write", "BM_PrefsChangeByKeys/32000",
     "time", "ms", "linear", None, ("bench_json_write", "BM_PrefsChangeByKeys/2000", "time")),
    ("frame, 2000 objects, 200 buttons, 50 routines", "bench_frame", "BM_FrameMenuScene", "time", "us", "< 20 us",
     lambda v: v < 20, ("bench_frame", "BM_FrameEmptyScene", "time")),
    ("frame, 1,000 objects", "bench_frame", "BM_FrameGrowth/1000", "time", "us", "linear", None, None),
    ("frame, 10,000 objects", "bench_frame", "BM_FrameGrowth/10000", "time", "us", "linear", None,
     ("bench_frame", "BM_FrameGrowth/1000", "time")),
    ("frame, 100,000 objects", "bench_frame", "BM_FrameGrowth/100000", "time", "us", "linear", None,
     ("bench_frame", "BM_FrameGrowth/1000", "time")),
    ("scripted headless run, 20 s at 60 fps", "bench_frame", "BM_ScriptedRun20s", "time", "ms", "< 5 ms",
     lambda v: v < 5, None),
    ("frame with 500 tweens", "bench_tween", "BM_FrameWith500Tweens", "time", "us", "< 50 us",
     lambda v: v < 50, ("bench_tween", "BM_FrameBaselineNoTweens", "time")),
    ("lehnga look scene start", "bench_look", "BM_LehngaSceneStart", "time", "ms", "< 5 ms", lambda v: v < 5, None),
    ("lehnga look frame while the model moves", "bench_look", "BM_LehngaFrameWhileModelMoves", "time", "us",
     "< 20 us", lambda v: v < 20, None),
    ("whole scripted battle, about 40 s of game", "bench_battle", "BM_WholeBattle", "time", "ms", "< 50 ms",
     lambda v: v < 50, None),
    ("start to first frame shown, window / bare SDL2 with image, ttf, mixer", "bench_app_start",
     "BM_StartAndMemoryAgainstBareSdl", "start_ratio_libs", "x", "<= 0.9", lambda v: v <= 0.9, None),
    ("start to first frame shown, window / bare SDL2", "bench_app_start", "BM_StartAndMemoryAgainstBareSdl",
     "start_ratio_bare", "x", "<= 1.6", lambda v: v <= 1.6, None),
    ("resident memory, window, lehnga look, above bare SDL2 with the same libraries", "bench_app_start",
     "BM_StartAndMemoryAgainstBareSdl", "extra_MB", "MB", "<= 30 MB", lambda v: v <= 30, None),
    ("CPU, window, main menu sitting still", "bench_app_idle", "BM_WindowCpu_MainMenu", "cpu_percent", "%",
     "<= 0.5 %", lambda v: v <= 0.5, ("bench_app_idle", "BM_WindowCpu_MainMenu", "bare_cpu_percent")),
    ("CPU, window, lehnga look sitting still", "bench_app_idle", "BM_WindowCpu_Look", "cpu_percent", "%",
     "<= 0.5 %", lambda v: v <= 0.5, ("bench_app_idle", "BM_WindowCpu_Look", "bare_cpu_percent")),
    ("CPU, window, the other three looks sitting still (the worst)", "bench_app_idle", "BM_WindowCpu_OtherLooks",
     "cpu_percent", "%", "<= 0.5 %", lambda v: v <= 0.5, None),
    ("CPU, window, lehnga look while the model moves", "bench_app_idle", "BM_WindowCpu_Moving", "cpu_percent", "%",
     "", None, ("bench_app_idle", "BM_WindowCpu_Moving", "bare_cpu_percent")),
    ("CPU a drawn frame while the model moves / bare full-screen picture loop", "bench_app_idle",
     "BM_WindowCpu_Moving", "frame_ratio", "x", "<= 1.3", lambda v: v <= 1.3, None),
    ("CPU a drawn frame of the main menu's pulse / bare full-screen picture loop", "bench_app_idle",
     "BM_WindowCpu_Pulse", "frame_ratio", "x", "<= 0.5", lambda v: v <= 0.5, None),
    ("anonymous memory while the model moves / the still look", "bench_app_idle", "BM_WindowCpu_Moving",
     "anonymous_ratio", "x", "<= 1.2", lambda v: v <= 1.2, None),
    ("frames/s in the window while the model moves", "bench_app_idle", "BM_WindowCpu_Moving", "frames_per_second",
     "/s", "<= display rate", lambda v: v <= 61, None),
    ("drawn frame of the lehnga look, 1080 x 1920, offscreen", "bench_app_frame", "BM_LehngaDrawnFrame", "time", "ms",
     "< 4 ms", lambda v: v < 4, None),
    ("drawn frame on the window's renderer while the model moves, CPU / bare picture frame", "bench_app_frame",
     "BM_LehngaDrawnFrameInWindowWhileTheModelMoves", "cpu", "ms", "<= 1.5 x bare", None,
     ("bench_app_frame", "BM_BareFullScreenPictureInWindow", "cpu")),
    ("photo of the look, 1080 x 1920, drawn, packed and written", "bench_photo", "BM_PhotoTaken", "time", "ms",
     "<= 30 ms", lambda v: v <= 30, ("bench_photo", "BM_ScreenDrawnOffscreen", "time")),
    ("dice in the lehnga look", "bench_studio_tools", "BM_Randomise", "time", "us", "<= 1000 us",
     lambda v: v <= 1000, ("bench_studio_tools", "BM_GameFrame", "time")),
    ("undo in the lehnga look", "bench_studio_tools", "BM_Undo", "time", "us", "<= 1000 us",
     lambda v: v <= 1000, ("bench_studio_tools", "BM_GameFrame", "time")),
    ("wardrobe with six thumbnails opened and drawn", "bench_studio_tools", "BM_WardrobeOpenedAndDrawn", "time", "ms",
     "<= 16 ms", lambda v: v <= 16, ("bench_studio_tools", "BM_StudioFrameDrawn", "time")),
]

UNIT_SCALE = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}  # to microseconds


def load(folder):
    runs = {}
    for path in pathlib.Path(folder).glob("*.json"):
        try:
            data = json.loads(path.read_text())
        except (OSError, ValueError) as error:
            print(f"skipping {path}: {error}", file=sys.stderr)
            continue
        for b in data.get("benchmarks", []):
            if b.get("run_type", "iteration") == "iteration":
                # Options such as min_time:3.000, iterations:1 or manual_time are not part of
                # the figure's name.
                parts = [p for p in b["name"].split("/") if ":" not in p and p not in ("manual_time", "real_time", "process_time")]
                runs[(path.stem, "/".join(parts))] = b
    return runs


def value(runs, program, name, what, unit):
    b = runs.get((program, name))
    if b is None:
        return None
    if what not in ("time", "cpu"):
        return b.get(what)
    micro = b["real_time" if what == "time" else "cpu_time"] * UNIT_SCALE[b.get("time_unit", "ns")]
    return micro / UNIT_SCALE.get(unit, 1.0) if unit in UNIT_SCALE else micro


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build/release/bench-results"
    runs = load(folder)
    where = pathlib.Path(folder) / "where.txt"
    if where.exists():
        print("window figures measured " + where.read_text().strip())
    rows = [("figure", "value", "goal", "met", "ratio to baseline")]
    for label, program, name, what, unit, goal, test, baseline in FIGURES:
        v = value(runs, program, name, what, unit)
        if v is None:
            rows.append((label, "not run", goal, "", ""))
            continue
        met = "" if test is None else ("yes" if test(v) else "NO")
        ratio = ""
        if baseline:
            bp, bn, bw = baseline
            b = value(runs, bp, bn, bw, unit if bw in ("time", "cpu") else "us")
            if b:
                named = bw if bw not in ("time", "cpu") else bn.split("/")[-1]
                ratio = f"{v / b:.2f} x {named}"
        rows.append((label, f"{v:.3g} {unit}", goal, met, ratio))
    widths = [max(len(r[i]) for r in rows) for i in range(5)]
    for i, r in enumerate(rows):
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
        if i == 0:
            print("  ".join("-" * w for w in widths))


if __name__ == "__main__":
    main()
