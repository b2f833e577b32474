#!/usr/bin/env python3
"""Checks that every sprite SVG keeps to what SDL_image's small rasteriser reads.

usage: check.py [DIR]   (default: content/Sprites)
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
TAGS = {"svg", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "defs", "linearGradient",
        "radialGradient", "stop"}
ATTRS = {"xmlns", "width", "height", "viewBox", "d", "x", "y", "cx", "cy", "r", "rx", "ry", "x1", "y1", "x2", "y2",
         "points", "fill", "stroke", "stroke-width", "opacity", "fill-opacity", "stroke-opacity", "stroke-linecap",
         "stroke-linejoin", "fill-rule", "id", "offset", "stop-color", "stop-opacity", "fx", "fy", "gradientUnits"}


def check(p):
    problems = []
    try:
        root = ET.parse(p).getroot()
    except ET.ParseError as e:
        return ["not XML: %s" % e]
    if root.tag != NS + "svg":
        problems.append("root is not <svg>")
    for k in ("width", "height", "viewBox"):
        if k not in root.attrib:
            problems.append("missing %s" % k)
    ids = set()
    refs = set()
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in TAGS:
            problems.append("element <%s>" % tag)
        for a, v in el.attrib.items():
            if a not in ATTRS:
                problems.append("attribute %s on <%s>" % (a, tag))
            if a == "id":
                ids.add(v)
            m = re.match(r"url\(#([^)]+)\)", v)
            if m:
                refs.add(m.group(1))
            if a == "d" and re.search(r"nan|inf", v, re.I):
                problems.append("bad number in path")
    for r in refs - ids:
        problems.append("reference to missing #%s" % r)
    return problems


# The fight's sprites that may use the danger colour: the demons' strike and the hurt flash.
FIGHT = ("Character", "Monster", "Effect", "Bullet")
DANGER_SPRITES = {"dangerArea", "dangerFill", "dangerStrike", "hurtVignette"}


def is_danger_red(colour):
    """True for a saturated, bright red: the hue kept for what hurts the player."""
    m = re.fullmatch(r"#([0-9a-fA-F]{6})", colour.strip())
    if not m:
        return False
    r, g, b = (int(m.group(1)[i:i + 2], 16) / 255 for i in (0, 2, 4))
    hi, lo = max(r, g, b), min(r, g, b)
    if hi < 0.6 or hi - lo < 0.55 * hi:
        return False
    if hi == r:
        hue = (60 * (g - b) / (hi - lo)) % 360
    elif hi == g:
        hue = 60 * (b - r) / (hi - lo) + 120
    else:
        hue = 60 * (r - g) / (hi - lo) + 240
    return hue >= 345 or hue <= 15


def danger_problems(p, rel):
    top = rel.split(os.sep)[0]
    name = os.path.splitext(os.path.basename(p))[0]
    if top not in FIGHT or name in DANGER_SPRITES:
        return []
    out = []
    for el in ET.parse(p).getroot().iter():
        for a in ("fill", "stroke", "stop-color"):
            v = el.attrib.get(a)
            if v and is_danger_red(v):
                out.append("%s %s is the danger red: keep it for what hurts the player" % (a, v))
                break
    return out[:1]


# The templates whose tints may be the danger colour: the demons' strike.
DANGER_TEMPLATES = {"monsterAttackSlash.json"}


def template_problems(content):
    """Tints of the fight's templates and the battle scene (a sprite drawn white and tinted red is
    red too). The interface's panels (Prefab/UI) are not the fight and keep their own palette."""
    out = []
    for sub in ("Prefab", "Scenes"):
        for d, _, files in os.walk(os.path.join(content, sub)):
            if os.path.relpath(d, content).replace(os.sep, "/").startswith("Prefab/UI"):
                continue
            for fn in sorted(files):
                if not fn.endswith(".json") or fn in DANGER_TEMPLATES or (sub == "Scenes" and fn != "game.json"):
                    continue
                p = os.path.join(d, fn)
                text = open(p, encoding="utf-8").read()
                for m in re.finditer(r'"(\w*[cC]olor)"\s*:\s*"(#[0-9a-fA-F]{6})([0-9a-fA-F]{2})?"', text):
                    alpha = int(m.group(3), 16) if m.group(3) else 255
                    if alpha > 0x40 and is_danger_red(m.group(2)):
                        out.append("%s: %s %s is the danger red: keep it for what hurts the player"
                                   % (os.path.relpath(p, content), m.group(1), m.group(2)))
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content",
                                                             "Sprites")
    bad = 0
    n = 0
    for d, _, files in os.walk(root):
        for fn in sorted(files):
            if not fn.endswith(".svg"):
                continue
            n += 1
            p = os.path.join(d, fn)
            problems = check(p)
            if not problems:
                problems = danger_problems(p, os.path.relpath(p, root))
            for pr in problems:
                bad += 1
                print("%s: %s" % (os.path.relpath(p, root), pr))
    content = os.path.dirname(os.path.abspath(root))
    if os.path.isdir(os.path.join(content, "Prefab")):
        for pr in template_problems(content):
            bad += 1
            print(pr)
    print("%d files, %d problems" % (n, bad))
    return 1 if bad else 0


sys.exit(main())
