#!/usr/bin/env python3
"""Cuts the game's font down to the characters the game can show, for the browser build.

The characters are gathered from every text the game carries: each string of the content's JSON
(records, templates, scenes; their escapes decoded), every character of the code's sources
(literals and the \\u escapes in them), printable ASCII for numbers and typed text, and the CJK and
full-width punctuation blocks. A test checks the texts the game really shows against the result.

  font_subset.py FONT OUT.ttf --content DIR --code DIR [DIR...] [--chars OUT.txt]
"""
import argparse
import json
import os
import re
import sys

CODE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".inl")
ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def strings_of(node, out):
    if isinstance(node, str):
        out.update(node)
    elif isinstance(node, dict):
        for key, value in node.items():
            out.update(key)
            strings_of(value, out)
    elif isinstance(node, list):
        for value in node:
            strings_of(value, out)


def gather(content_dir, code_dirs):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars.update(chr(c) for c in range(0x3000, 0x3040))  # CJK punctuation
    chars.update(chr(c) for c in range(0xFF01, 0xFF5F))  # full-width forms
    for folder, _, files in os.walk(content_dir):
        for name in files:
            if not name.lower().endswith(".json"):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                try:
                    strings_of(json.load(f), chars)
                except json.JSONDecodeError as error:
                    sys.exit(f"font_subset: {path}: {error}")
    for code_dir in code_dirs:
        for folder, _, files in os.walk(code_dir):
            for name in files:
                if not name.endswith(CODE_SUFFIXES):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    text = f.read()
                chars.update(text)
                for short, long in ESCAPE.findall(text):
                    chars.add(chr(int(short or long, 16)))
    # Line breaks and other controls are laid out, not drawn.
    return sorted(c for c in chars if ord(c) >= 0x20 and not 0xD800 <= ord(c) <= 0xDFFF)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("font")
    parser.add_argument("out")
    parser.add_argument("--content", required=True)
    parser.add_argument("--code", nargs="+", default=[])
    parser.add_argument("--chars", help="also write the characters kept, one text file")
    args = parser.parse_args()
    try:
        from fontTools import subset
        from fontTools.ttLib import TTFont
    except ImportError:
        sys.exit("font_subset: needs fontTools (Debian: python3-fonttools)")

    chars = gather(args.content, args.code)
    font = TTFont(args.font, fontNumber=0, lazy=True)
    options = subset.Options()
    options.hinting = False  # the glyphs are drawn large and smoothed; hints only cost bytes
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    options.notdef_outline = True
    options.recalc_bounds = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    tmp = args.out + ".tmp"
    font.save(tmp)
    os.replace(tmp, args.out)
    if args.chars:
        with open(args.chars, "w", encoding="utf-8") as f:
            f.write("".join(chars))
    cmap = font.getBestCmap()
    missing = [c for c in chars if ord(c) not in cmap and ord(c) > 0x7F and not 0x3000 <= ord(c) < 0x3040
               and not 0xFF01 <= ord(c) < 0xFF5F]
    print(f"font subset: {len(cmap)} characters, {os.path.getsize(args.out)} bytes"
          + (f"; the font has no glyph for {''.join(missing)}" if missing else ""))


if __name__ == "__main__":
    main()
