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
            for pr in check(p):
                bad += 1
                print("%s: %s" % (os.path.relpath(p, root), pr))
    print("%d files, %d problems" % (n, bad))
    return 1 if bad else 0


sys.exit(main())
