#!/usr/bin/env python3
"""Finishes the browser build's folder: the page script with the sizes and version of the files it
loads, the service worker with the list of files it keeps, the home-screen icons, and a brotli and
a gzip copy of every file that compresses, for a server that sends precompressed files.

  finish_site.py SITE_DIR --page page.js --worker sw.js --icon-art LEVEL.svg
"""
import argparse
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

COMPRESSED = (".html", ".js", ".wasm", ".data", ".svg", ".json", ".webmanifest", ".css", ".ttf")
# What the page loads itself before the game starts, and the music it loads after the first frame.
LOADED = ("breathroad.wasm", "content.data", "font.data", "music.data")


def newer(target, *sources):
    return os.path.exists(target) and all(os.path.getmtime(target) >= os.path.getmtime(s) for s in sources)


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def make_icons(site, art):
    """The first level's picture, cut square about its road: an icon in the game's own art."""
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        sys.exit("finish_site: needs rsvg-convert (Debian: librsvg2-bin) for the home-screen icons")
    with open(art, encoding="utf-8") as f:
        svg = f.read()
    square = re.sub(r'width="\d+" height="\d+" viewBox="[^"]*"', 'width="512" height="512" viewBox="75 0 180 180"', svg, 1)
    framed = square.replace("</svg>", '<rect x="77" y="2" width="176" height="176" rx="14" fill="none" '
                            'stroke="#1e1b18" stroke-width="5"/></svg>')
    for name, text, size in (("icon-192.png", framed, 192), ("icon-512.png", framed, 512),
                             ("icon-maskable-512.png", square, 512)):
        out = os.path.join(site, name)
        if newer(out, art, __file__):
            continue
        subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-o", out], input=text.encode(), check=True)


def compress(site, name):
    path = os.path.join(site, name)
    raw_size = os.path.getsize(path)
    for suffix, make in ((".br", lambda data: subprocess.run(["brotli", "-c", "-q", "11", "-"], input=data,
                                                               stdout=subprocess.PIPE, check=True).stdout),
                         (".gz", lambda data: gzip.compress(data, 9, mtime=0))):
        out = path + suffix
        if newer(out, path):
            continue
        with open(path, "rb") as f:
            packed = make(f.read())
        # A copy that saves little (the music, already compressed) is not worth a second file.
        if len(packed) > raw_size * 0.95:
            if os.path.exists(out):
                os.remove(out)
            continue
        with open(out + ".tmp", "wb") as f:
            f.write(packed)
        os.replace(out + ".tmp", out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("site")
    parser.add_argument("--page", required=True, help="the page script, with '@SITE@' to fill in")
    parser.add_argument("--worker", required=True, help="the service worker, with '@VERSION@' and '@FILES@'")
    parser.add_argument("--icon-art", required=True)
    args = parser.parse_args()
    site = args.site
    if shutil.which("brotli") is None:
        sys.exit("finish_site: needs brotli (Debian: brotli)")
    make_icons(site, args.icon_art)

    with open(args.page, encoding="utf-8") as f:
        page = f.read()
    with open(args.worker, encoding="utf-8") as f:
        worker = f.read()
    # Everything the game needs, not the benchmark page; the page script counts with its template,
    # since the filled-in copy carries the version itself.
    kept = sorted(n for n in os.listdir(site)
                  if os.path.isfile(os.path.join(site, n)) and not n.endswith((".br", ".gz", ".tmp"))
                  and n not in ("sw.js", "page.js") and not n.startswith("bench"))
    digest = hashlib.sha256(page.encode() + worker.encode())
    for name in kept:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    version = digest.hexdigest()[:12]
    sizes = {n: os.path.getsize(os.path.join(site, n)) for n in LOADED if os.path.exists(os.path.join(site, n))}
    write_if_changed(os.path.join(site, "page.js"),
                     page.replace("'@SITE@'", json.dumps({"version": version, "sizes": sizes})))
    files = ["./"] + [n for n in kept + ["page.js"] if n != "index.html"]
    write_if_changed(os.path.join(site, "sw.js"),
                     worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(sorted(files))))

    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.join(folder, name)
            if name.endswith((".br", ".gz")):
                if not os.path.exists(path[:-3]):
                    os.remove(path)  # its file is gone
            elif name.endswith(COMPRESSED):
                compress(folder, name)
    print(f"site {version}: " + ", ".join(f"{n} {s}" for n, s in sizes.items()))


if __name__ == "__main__":
    main()
