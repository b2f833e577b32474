#!/usr/bin/env python3
"""Balance table: every character on every level, N seeds each, played by the automatic player.

Each run is the real game, headless, in its own process and its own scratch save (the player's
save is never touched), started with that character and level chosen and unlocked. The runs go in
parallel, one per core. The table is what a designer needs to tune a wave table: how often a level
is won, how long a run lasts, how far the player levels, what it kills and catches. A second table
groups the same runs by the family of their first breath (its type's library tab name), with each
family's win rate and median survival; --all-breaths unlocks every breath record, so the first
picks spread over every family rather than the first save's water breaths.

    tools/balance.py                      # 20 seeds, build/release/breathroad
    tools/balance.py --seeds 5 --jobs 8 --game build/debug/breathroad
    tools/balance.py --all-breaths --tree full --levels "03 level three"
"""

import argparse
import concurrent.futures
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LINE = re.compile(r"run: time=(?P<time>[\d.]+) kills=(?P<kills>\d+) level=(?P<level>\d+) "
                  r"feathers=(?P<feathers>\d+) state=(?P<state>\w+) breaths=\{(?P<breaths>[^}]*)\}")


def record_names(folder):
    """The record names of a content folder, in store order (the folder's _order.json first)."""
    path = ROOT / "content" / folder
    names = sorted(p.stem for p in path.glob("*.json") if p.name != "_order.json")
    order = path / "_order.json"
    if order.exists():
        first = [n for n in json.loads(order.read_text()) if n in names]
        names = first + [n for n in names if n not in first]
    return names


def record(folder, name):
    return json.loads((ROOT / "content" / folder / f"{name}.json").read_text())


def breath_families():
    """Breath record key -> its family's name, from the records' types and the library tabs' names."""
    tabs = {record("BreathTypeDataSOs", t).get("thisBreathType", 0): record("BreathTypeDataSOs", t)["breathTypeName"]
            for t in record_names("BreathTypeDataSOs")}
    families = {}
    for key in record_names("UpgradeDataSOs"):
        r = record("UpgradeDataSOs", key)
        if r.get("thisUpgradeType", 0) == 0:
            t = r.get("thisBreathType", 0)
            families[key] = tabs.get(t, f"type {t}")
    return families


def full_tree():
    """Every upgrade-tree node bought to its top level."""
    return [{"upgradeTreeName": n, "level": record("UpgradeTreeDataSOs", n).get("levelMax", 1)}
            for n in record_names("UpgradeTreeDataSOs")]


def play(game, character, level, seed, minutes, all_breaths, tree):
    with tempfile.TemporaryDirectory(prefix="breathroad-balance-") as data:
        save = {
            "currentCharacter": character,
            "currentLevel": level,
            "unlockedCharacterList": record_names("CharacterDataSOs"),
            "unlockedLevelList": record_names("LevelDataSOs"),
        }
        if all_breaths:
            save["unlockedBreathList"] = list(breath_families())
        if tree == "full":
            save["upgradeTreeBranchList"] = full_tree()
        Path(data, "gameFile.txt").write_text(json.dumps(save))
        frames = str(int(minutes * 60 * 60))
        cmd = [game, "--headless", "--scene", "game", "--autoplay", "--until-end", "--seed", str(seed),
               "--data-dir", data, "--frames", frames]
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=600)
        for line in out.stdout.splitlines():
            m = LINE.search(line)
            if m:
                return character, level, dict(m.groupdict(), seed=seed)
        raise RuntimeError(f"{' '.join(cmd)}: no summary line\n{out.stderr}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--minutes", type=float, default=15, help="a run still going after this counts as survived")
    ap.add_argument("--game", default=str(ROOT / "build/release/breathroad"))
    ap.add_argument("--all-breaths", action="store_true", help="unlock every breath record in the scratch save")
    ap.add_argument("--tree", choices=["none", "full"], default="none", help="the upgrade tree bought: none, or every node to its top")
    ap.add_argument("--characters", help="comma-separated character keys (default: all)")
    ap.add_argument("--levels", help="comma-separated level keys (default: all)")
    args = ap.parse_args()

    characters, levels = record_names("CharacterDataSOs"), record_names("LevelDataSOs")
    if args.characters:
        characters = [c.strip() for c in args.characters.split(",")]
    if args.levels:
        levels = [lv.strip() for lv in args.levels.split(",")]
    families = breath_families()
    started = time.monotonic()
    results = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(play, args.game, c, lv, seed, args.minutes, args.all_breaths, args.tree)
                for c in characters for lv in levels for seed in range(1, args.seeds + 1)]
        for run in concurrent.futures.as_completed(runs):
            character, level, r = run.result()
            results.setdefault((character, level), []).append(r)

    print(f"{'character':<10} {'level':<16} {'runs':>4} {'win':>5} {'time':>7} {'level':>5} "
          f"{'kills':>6} {'feathers':>8}")
    for c in characters:
        for lv in levels:
            rs = results[(c, lv)]
            wins = sum(r["state"] == "Win" for r in rs) / len(rs)
            med = lambda k: statistics.median(float(r[k]) for r in rs)
            print(f"{c:<10} {lv:<16} {len(rs):>4} {wins:>5.0%} {med('time'):>6.0f}s {med('level'):>5.0f} "
                  f"{med('kills'):>6.0f} {med('feathers'):>8.0f}")
    # The runs by the family of the breath they took first.
    by_family = {}
    for rs in results.values():
        for r in rs:
            first = r["breaths"].split(",")[0].rsplit(":", 1)[0].strip() if r["breaths"].strip() else ""
            by_family.setdefault(families.get(first, "none") if first else "none", []).append(r)
    print()
    print(f"{'first breath':<16} {'runs':>4} {'win':>5} {'survival':>9} {'ended':>6}")
    for family in sorted(by_family, key=lambda f: (f == "none", f)):
        rs = by_family[family]
        wins = sum(r["state"] == "Win" for r in rs) / len(rs)
        ended = sum(r["state"] in ("Win", "Lose") for r in rs)
        print(f"{family:<16} {len(rs):>4} {wins:>5.0%} {statistics.median(float(r['time']) for r in rs):>8.0f}s "
              f"{ended:>3}/{len(rs)}")
    going = [(c, lv, r["seed"]) for (c, lv), rs in results.items() for r in rs if r["state"] not in ("Win", "Lose")]
    for c, lv, seed in sorted(going):
        print(f"still going: {c}, {lv}, seed {seed}")
    unended = len(going)
    print(f"(medians over seeds; {len(characters) * len(levels) * args.seeds} runs in "
          f"{time.monotonic() - started:.0f} s on {args.jobs} processes; {unended} still going after "
          f"{args.minutes:g} minutes)")


if __name__ == "__main__":
    sys.exit(main())
