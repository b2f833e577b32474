#!/usr/bin/env python3
"""Balance table: every character on every level, N seeds each, played by the automatic player.

Each run is the real game, headless, in its own process and its own scratch save (the player's
save is never touched), started with that character and level chosen and unlocked. The runs go in
parallel, one per core. The table is what a designer needs to tune a wave table: how often a level
is won, how long a run lasts, how far the player levels, what it kills and catches.

    tools/balance.py                      # 20 seeds, build/release/breathroad
    tools/balance.py --seeds 5 --jobs 8 --game build/debug/breathroad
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
                  r"feathers=(?P<feathers>\d+) state=(?P<state>\w+)")


def record_names(folder):
    """The record names of a content folder, in store order (the folder's _order.json first)."""
    path = ROOT / "content" / folder
    names = sorted(p.stem for p in path.glob("*.json") if p.name != "_order.json")
    order = path / "_order.json"
    if order.exists():
        first = [n for n in json.loads(order.read_text()) if n in names]
        names = first + [n for n in names if n not in first]
    return names


def play(game, character, level, seed, minutes):
    with tempfile.TemporaryDirectory(prefix="breathroad-balance-") as data:
        save = {
            "currentCharacter": character,
            "currentLevel": level,
            "unlockedCharacterList": record_names("CharacterDataSOs"),
            "unlockedLevelList": record_names("LevelDataSOs"),
        }
        Path(data, "gameFile.txt").write_text(json.dumps(save))
        frames = str(int(minutes * 60 * 60))
        cmd = [game, "--headless", "--scene", "game", "--autoplay", "--until-end", "--seed", str(seed),
               "--data-dir", data, "--frames", frames]
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=600)
        for line in out.stdout.splitlines():
            m = LINE.search(line)
            if m:
                return character, level, m.groupdict()
        raise RuntimeError(f"{' '.join(cmd)}: no summary line\n{out.stderr}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--minutes", type=float, default=15, help="a run still going after this counts as survived")
    ap.add_argument("--game", default=str(ROOT / "build/release/breathroad"))
    args = ap.parse_args()

    characters, levels = record_names("CharacterDataSOs"), record_names("LevelDataSOs")
    started = time.monotonic()
    results = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(play, args.game, c, lv, seed, args.minutes)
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
    print(f"(medians over seeds; {len(characters) * len(levels) * args.seeds} runs in "
          f"{time.monotonic() - started:.0f} s on {args.jobs} processes)")


if __name__ == "__main__":
    sys.exit(main())
