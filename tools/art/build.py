#!/usr/bin/env python3
"""Writes every sprite SVG under content/Sprites. Run from anywhere: python3 tools/art/build.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Sprites")

import road  # noqa: E402

written = []


def out(key, text):
    p = os.path.join(ROOT, key + ".svg")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as fh:
        fh.write(text)
    written.append((key, len(text)))


mods = [road]
for name in ("character", "monster", "effect", "pickup", "ui", "icons", "breath", "lightning", "beast", "fire", "wind", "flower", "blood", "burst", "hud", "title",
             "choice"):
    try:
        mods.append(__import__(name))
    except ImportError:
        pass
only = sys.argv[1:]
for m in mods:
    if not only or m.__name__ in only:
        m.build(out)
for k, n in written:
    print("%6d %s%s" % (n, k, "  (large)" if n > 6500 else ""))
