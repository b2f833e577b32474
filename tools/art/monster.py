"""Demons, drawn facing down the road towards the swordsman.

Every common demon has three looks of its own (a, b, c): the same size and outline, other skins,
horns, eyes and marks, so a crowd is not one face repeated. The demon king of each level has one look.
None of them is red: red in the fight means a blow that is about to land (see DANGER in ink.py).
"""
import math
import random

from ink import *

EYE = "#f2d24a"
MOUTH = "#3a1430"  # a dark plum mouth: not the danger red
TOOTH = "#f3efe2"


def eyes(cx, cy, dx, r, col=EYE, pupil=INK, n=2, slit=True):
    out = ""
    xs = [cx - dx, cx + dx] if n == 2 else [cx + dx * (i - (n - 1) / 2) for i in range(n)]
    for x in xs:
        out += ellipse(x, cy, r * 1.25, r, fill=col, stroke=INK, stroke_width=3)
        out += ellipse(x, cy, r * .3 if slit else r * .55, r * .85, fill=pupil)
    return out


def horns(cx, cy, spread, L, w, col, lean=0.35, n=2):
    out = ""
    if n == 1:
        return path(blade(cx, cy + 4, cx + L * .15, cy - L, w * 1.2, 0.15), fill=col, stroke=INK, stroke_width=3.5,
                    stroke_linejoin="round")
    for s in (-1, 1):
        out += path(blade(cx + s * spread, cy, cx + s * (spread + L * .5), cy - L, w, s * lean), fill=col, stroke=INK,
                    stroke_width=3.5, stroke_linejoin="round")
    if n == 3:
        out += path(blade(cx, cy - 2, cx, cy - L * .7, w * .8, 0.05), fill=col, stroke=INK, stroke_width=3)
    return out


def claws(cx, cy, s, col="#f0e8d8"):
    out = ""
    for i in range(3):
        a = math.pi / 2 + s * (0.3 + i * 0.35)
        out += blade(cx, cy, cx + math.cos(a) * 26, cy + math.sin(a) * 26, 7, s * 0.3)
    return path(out, fill=col, stroke=INK, stroke_width=2.5)


def mouth(cx, cy, w, h, teeth=4, col=MOUTH):
    m = [(cx - w, cy), (cx - w * .5, cy + h * .6), (cx, cy + h), (cx + w * .5, cy + h * .6), (cx + w, cy)]
    out = path(smooth_closed(m), fill=col, stroke=INK, stroke_width=3.5)
    t = ""
    for i in range(teeth):
        x = cx - w * .7 + w * 1.4 * i / max(teeth - 1, 1)
        t += poly_d([(x - 5, cy + 1), (x + 5, cy + 1), (x, cy + 12)])
    return out + path(t, fill=TOOTH)


def spots(cx, cy, rx, ry, n, r, col, rng, op=0.6):
    out = ""
    for _ in range(n):
        a = rng.uniform(0, 2 * math.pi)
        k = math.sqrt(rng.uniform(0, 1))
        out += circle(cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k, r * rng.uniform(0.7, 1.2), fill=col,
                      fill_opacity=op)
    return out


def stripes(cx, cy, w, n, col, rng, y0=0, dy=14):
    out = ""
    for i in range(n):
        y = cy + y0 + i * dy
        out += blade(cx - w, y, cx + w, y + rng.uniform(-4, 4), 8, 0.12)
    return path(out, fill=col, fill_opacity=0.75)


# ---- the lesser demon: a squat imp with long arms ---------------------------------------------

M1 = [dict(skin="#5b7290", arm="#4a5f7a", belly="#8ea4bc", horn="#efe6d2", hn=2, eye=EYE, mark="spots"),
      dict(skin="#6a7f45", arm="#56693a", belly="#a2b37a", horn="#e8dcbc", hn=1, eye="#f0f0e0", mark="stripes"),
      dict(skin="#8a7a5e", arm="#74664d", belly="#c0b08e", horn="#3a3430", hn=3, eye="#9fe0ff", mark="none")]


def m1(o, rng):
    out = ""
    for s in (-1, 1):
        arm = [(128 + s * 50, 120), (128 + s * 88, 150), (128 + s * 84, 190), (128 + s * 66, 188), (128 + s * 62, 156)]
        out += inked(arm, o["arm"], rng, 4)
        out += claws(128 + s * 76, 188, s)
    b = blob_pts(128, 140, 62, 72, rng, 0.1, 12)
    out += inked(b, o["skin"], rng, 6)
    out += path(smooth_closed(blob_pts(128, 160, 34, 36, rng, 0.1, 9)), fill=o["belly"], fill_opacity=0.6)
    if o["mark"] == "spots":
        out += spots(128, 150, 48, 50, 7, 6, INK, rng, 0.35)
    elif o["mark"] == "stripes":
        out += stripes(128, 170, 36, 3, INK, rng)
    out += horns(128, 80, 22, 34, 16, o["horn"], n=o["hn"])
    out += eyes(128, 116, 22, 11, o["eye"])
    out += mouth(128, 144, 24, 22)
    return out


# ---- the hound: a long beast, head down the picture ---------------------------------------------

M2 = [dict(body="#5c4e6c", leg="#3e3449", head="#6c5c80", ridge="#3a2f46", eye="#f2d24a", ears="long"),
      dict(body="#5a5f62", leg="#43484a", head="#6e7477", ridge="#2e3234", eye="#b8f0ff", ears="short"),
      dict(body="#8a7350", leg="#6a5840", head="#9c855e", ridge="#4a3c28", eye="#f0f0e0", ears="mane")]


def m2(o, rng):
    out = path(brush([(128, 60), (134, 30), (150, 8)], 14, rng, 0.05, 0.7, steps=3), fill=o["body"])
    for s in (-1, 1):
        for y in (90, 170):
            leg = [(128 + s * 30, y - 14), (128 + s * 70, y + 4), (128 + s * 74, y + 22), (128 + s * 34, y + 12)]
            out += inked(leg, o["leg"], rng, 4)
            out += claws(128 + s * 72, y + 20, s, "#d8d2e6")
    b = blob_pts(128, 130, 40, 84, rng, 0.08, 12)
    out += inked(b, o["body"], rng, 6)
    for i in range(5):
        out += path(blade(110 + i * 9, 60 + i * 4, 114 + i * 9, 110 + i * 6, 8, 0.1), fill=o["ridge"])
    if o["ears"] == "mane":
        for i in range(7):
            a = math.pi + i * math.pi / 6
            out += path(blade(128, 186, 128 + math.cos(a) * 58, 186 + math.sin(a) * 40, 16, 0.2), fill=o["ridge"],
                        stroke=INK, stroke_width=2.5)
    head = [(96, 170), (160, 170), (170, 200), (150, 236), (128, 248), (106, 236), (86, 200)]
    out += inked(head, o["head"], rng, 5)
    if o["ears"] != "mane":
        L = 30 if o["ears"] == "long" else 16
        for s in (-1, 1):
            out += path(blade(128 + s * 26, 176, 128 + s * (30 + L / 2), 176 - L, 14, s * .2), fill=o["head"],
                        stroke=INK, stroke_width=3)
    out += eyes(128, 196, 20, 9, o["eye"], slit=True)
    out += mouth(128, 222, 18, 16, 3)
    return out


# ---- the crawler: a segmented many-legged thing (stands in the "spider" template) ----------------

M3 = [dict(shell="#3f5f5a", plate="#6f958c", leg=INK, eye="#f2d24a", n=3),
      dict(shell="#4d4436", plate="#8c7b5a", leg="#2a241c", eye="#bdf2c8", n=4),
      dict(shell="#3a3f5c", plate="#6a729a", leg="#1c1f30", eye="#f0f0e0", n=2)]


def m3(o, rng):
    out = ""
    for s in (-1, 1):
        for i in range(4):
            y = 104 + i * 30
            kx, ky = 128 + s * 70, y - 18
            fx, fy = 128 + s * 112, y + 14
            out += path(brush([(128 + s * 20, y), (kx, ky), (fx, fy)], 10, rng, 0.1, 0.7, steps=3), fill=o["leg"])
    segs = [(128, 100, 34, 26), (128, 142, 40, 28), (128, 186, 34, 26)]
    for (cx, cy, rx, ry) in segs[::-1]:
        out += inked(blob_pts(cx, cy, rx, ry, rng, 0.05, 10), o["shell"], rng, 5)
        out += path(brush([(cx - rx * .7, cy - 4), (cx, cy - ry * .6), (cx + rx * .7, cy - 4)], 7, rng, 0.2, 0.2,
                          steps=3), fill=o["plate"])
    h = blob_pts(128, 214, 30, 22, rng, 0.06, 10)
    out += inked(h, o["plate"], rng, 5)
    out += eyes(128, 212, 10, 6, o["eye"], n=o["n"], slit=False)
    for s in (-1, 1):
        out += path(blade(128 + s * 10, 228, 128 + s * 18, 250, 7, -s * 0.3), fill=TOOTH, stroke=INK, stroke_width=2)
    return out


# ---- the floating mask: a carved wooden face with cloth tails -----------------------------------

M4 = [dict(wood="#d9c8a0", paint=INDIGO, cloth="#3c3a58", eye="#f0c23a", mark="bars"),
      dict(wood="#c2c8b8", paint="#2f6b5a", cloth="#2f4a40", eye="#f0f0e0", mark="rings"),
      dict(wood="#b89a70", paint="#26221e", cloth="#4a3a2a", eye="#9fe0ff", mark="dots")]


def m4(o, rng):
    out = ""
    for s in (-1, 0, 1):
        out += path(brush([(128 + s * 30, 190), (128 + s * 44, 220), (128 + s * 30, 252)], 22, rng, 0.1, 0.8, steps=3),
                    fill=o["cloth"], fill_opacity=0.9)
    f_ = [(70, 70), (128, 50), (186, 70), (196, 130), (178, 186), (128, 210), (78, 186), (60, 130)]
    out += inked(f_, o["wood"], rng, 6)
    # carved grain
    for y in (84, 176):
        out += path(brush([(90, y), (128, y - 6), (166, y)], 4, rng, 0.3, 0.3, steps=3), fill=INK, fill_opacity=0.3)
    p = o["paint"]
    if o["mark"] == "bars":
        for s in (-1, 1):
            out += path(brush([(128 + s * 40, 140), (128 + s * 60, 146)], 7, rng, steps=2), fill=p)
            out += path(brush([(128 + s * 42, 156), (128 + s * 58, 164)], 7, rng, steps=2), fill=p)
    elif o["mark"] == "rings":
        for s in (-1, 1):
            out += path(ring_d(128 + s * 30, 122, 17, 22), fill=p)
    else:
        for s in (-1, 1):
            for k in range(3):
                out += circle(128 + s * (44 + k * 6), 150 + k * 9, 4, fill=p)
    out += path(brush([(116, 74), (128, 64), (140, 74)], 8, rng, 0.3, 0.3, steps=2), fill=p)
    out += eyes(128, 122, 30, 11, o["eye"])
    out += path(poly_d([(120, 134), (136, 134), (128, 150)]), fill=o["wood"], stroke=INK, stroke_width=2.5)
    out += mouth(128, 164, 30, 22, 5)
    return out


# ---- the horned brute -----------------------------------------------------------------------

M5 = [dict(skin="#3a6e6a", arm="#2f5a58", belly="#5e928a", horn="#e8dcbc", shape="ram"),
      dict(skin="#6a5a48", arm="#56483a", belly="#8e7c64", horn="#d8d0c0", shape="long"),
      dict(skin="#4a5068", arm="#3c4156", belly="#6c7490", horn="#c9b27a", shape="antler")]


def m5(o, rng):
    out = ""
    for s in (-1, 1):
        arm = [(128 + s * 60, 110), (128 + s * 110, 140), (128 + s * 108, 200), (128 + s * 80, 200), (128 + s * 70, 160)]
        out += inked(arm, o["arm"], rng, 5)
        out += claws(128 + s * 94, 198, s)
    b = blob_pts(128, 146, 76, 78, rng, 0.08, 12)
    out += inked(b, o["skin"], rng, 7)
    out += path(smooth_closed(blob_pts(128, 176, 44, 36, rng, 0.1, 9)), fill=o["belly"], fill_opacity=0.7)
    for s in (-1, 1):
        if o["shape"] == "ram":
            hp = [(128 + s * 30, 96), (128 + s * 70, 60), (128 + s * 82, 16), (128 + s * 96, 58), (128 + s * 48, 110)]
            out += path(smooth_closed(grow(hp, 4, rng, 0.2)), fill=INK) + path(smooth_closed(hp), fill=o["horn"])
        elif o["shape"] == "long":
            out += path(blade(128 + s * 34, 98, 128 + s * 60, 6, 22, s * 0.15), fill=o["horn"], stroke=INK,
                        stroke_width=4)
        else:
            out += path(brush([(128 + s * 30, 96), (128 + s * 56, 56), (128 + s * 62, 14)], 10, rng, 0.1, 0.5, steps=3),
                        fill=o["horn"], stroke=INK, stroke_width=3)
            out += path(brush([(128 + s * 52, 64), (128 + s * 86, 46)], 8, rng, 0.1, 0.5, steps=2), fill=o["horn"],
                        stroke=INK, stroke_width=3)
    out += eyes(128, 124, 26, 12, EYE)
    out += path(blade(98, 108, 122, 116, 8, 0.1) + blade(158, 108, 134, 116, 8, -0.1), fill=INK)
    out += mouth(128, 150, 30, 26, 5)
    return out


# ---- the shadow: an ink wraith with glowing eyes ---------------------------------------------

M6 = [dict(glow="#6a3a8a", eye="#c9f0ff", iris="#4ab8e8"),
      dict(glow="#2e6a5a", eye="#d8ffd0", iris="#5ad87a"),
      dict(glow="#5a5a6a", eye="#fff6d8", iris="#e8c04a")]


def m6(o, rng):
    d = radial("sh", [(0, o["glow"], 0.55), (1, o["glow"], 0)])
    out = circle(128, 128, 124, fill="url(#sh)")
    for i in range(9):
        a = math.pi / 2 + (i - 4) * 0.32
        out += path(brush([(128, 120), (128 + math.cos(a) * 70, 120 + math.sin(a) * 80),
                           (128 + math.cos(a) * 104 + rng.uniform(-10, 10), 120 + math.sin(a) * 118)], 30, rng, 0.1,
                          0.9, steps=3), fill="#16121e", fill_opacity=0.9)
    b = blob_pts(128, 112, 58, 64, rng, 0.15, 12)
    out += path(smooth_closed(b), fill="#16121e")
    out += horns(128, 66, 20, 30, 12, "#16121e", 0.4)
    out += ellipse(104, 108, 14, 8, fill=o["eye"]) + ellipse(152, 108, 14, 8, fill=o["eye"])
    out += ellipse(104, 108, 5, 6, fill=o["iris"]) + ellipse(152, 108, 5, 6, fill=o["iris"])
    out += path(poly_d([(104, 142), (116, 134), (128, 144), (140, 134), (152, 142), (128, 156)]), fill=o["eye"],
                fill_opacity=0.8)
    return out, d


# ---- the three demon kings --------------------------------------------------------------------


def boss1(rng):
    """The boulder ogre: a stone-backed giant dragging a rope-bound rock on each shoulder."""
    out = ""
    for s in (-1, 1):
        arm = [(128 + s * 60, 110), (128 + s * 112, 130), (128 + s * 116, 196), (128 + s * 90, 204), (128 + s * 74, 150)]
        out += inked(arm, "#4f5a44", rng, 5)
        out += claws(128 + s * 104, 200, s)
    b = blob_pts(128, 130, 80, 88, rng, 0.07, 14)
    out += inked(b, "#63704f", rng, 7)
    # stone plates on the back and shoulders, bound with straw rope
    for (x, y, r) in ((58, 92, 30), (198, 92, 30), (128, 196, 34)):
        out += inked(blob_pts(x, y, r, r * .85, rng, 0.18, 9), "#9a978a", rng, 5)
        out += path(brush([(x - r, y - 4), (x, y + 6), (x + r, y - 4)], 7, rng, 0.2, 0.2, steps=3), fill="#c9a85a")
        out += path(brush([(x - 8, y - r * .7), (x + 2, y), (x - 4, y + r * .7)], 6, rng, 0.2, 0.2, steps=3),
                    fill="#c9a85a")
    out += path(brush([(70, 40), (128, 24), (186, 40)], 16, rng, 0.2, 0.2, steps=3), fill="#22261c")
    out += horns(128, 42, 34, 30, 16, "#e8dcbc", 0.2)
    out += eyes(128, 86, 22, 13, "#f7e04a", n=2)
    out += path(blade(84, 64, 116, 72, 9, .1) + blade(172, 64, 140, 72, 9, -.1), fill=INK)
    out += mouth(128, 118, 40, 32, 6)
    for s in (-1, 1):
        out += path(blade(128 + s * 26, 122, 128 + s * 34, 92, 12, s * .2), fill=TOOTH, stroke=INK, stroke_width=2.5)
    return out


def boss2(rng):
    """The willow crone: a bark-faced demon whose hair hangs like willow switches over the road."""
    out = ""
    for i in range(15):
        x = 40 + i * 12.5 + rng.uniform(-4, 4)
        out += path(brush([(128 + (x - 128) * .4, 70), (x, 150), (x + rng.uniform(-16, 16), 250)], 9, rng, 0.1, 0.8,
                          steps=3), fill="#56704a" if i % 2 else "#3e5536")
        for k in range(3):
            ly = 150 + k * 30 + rng.uniform(-6, 6)
            out += path(blade(x, ly, x + rng.choice((-1, 1)) * 14, ly + 10, 6, 0.3), fill="#8ab070", fill_opacity=0.9)
    b = blob_pts(128, 150, 46, 58, rng, 0.06, 12)
    out += inked(b, "#5a4a36", rng, 6)
    for y in (130, 152, 174):
        out += path(brush([(96, y), (128, y + 6), (160, y)], 4, rng, 0.3, 0.3, steps=3), fill=INK, fill_opacity=0.4)
    h = blob_pts(128, 88, 36, 34, rng, 0.05, 10)
    out += inked(h, "#8a7556", rng, 5)
    out += path(brush([(92, 62), (128, 44), (164, 62)], 18, rng, 0.2, 0.2, steps=3), fill="#3e5536", stroke=INK,
                stroke_width=2)
    out += eyes(128, 86, 14, 8, "#d8ffb0", n=2, slit=True)
    out += path(brush([(110, 108), (128, 114), (146, 108)], 5, rng, steps=2), fill=INK)
    for s in (-1, 1):
        out += path(brush([(128 + s * 28, 96), (128 + s * 34, 110)], 3, rng, steps=2), fill=INK, fill_opacity=0.6)
    return out


def boss3(rng):
    """The lake toad lord: a vast warty toad under a crown of reeds and lily pads."""
    d = radial("mn", [(0, "#bfe8d8", 0.5), (0.7, "#7aa8c8", 0.2), (1, "#7aa8c8", 0)])
    out = circle(128, 128, 126, fill="url(#mn)")
    for s in (-1, 1):
        leg = [(128 + s * 60, 150), (128 + s * 116, 170), (128 + s * 120, 226), (128 + s * 90, 232), (128 + s * 70, 190)]
        out += inked(leg, "#3e5a46", rng, 5)
        for k in range(3):
            out += circle(128 + s * (96 + k * 10), 232 - k * 6, 7, fill="#6a8a6a", stroke=INK, stroke_width=2.5)
    b = blob_pts(128, 140, 92, 86, rng, 0.06, 14)
    out += inked(b, "#4e7058", rng, 7)
    out += path(smooth_closed(blob_pts(128, 170, 60, 44, rng, 0.08, 10)), fill="#a8c09a", fill_opacity=0.75)
    out += spots(128, 120, 70, 52, 14, 8, "#2e4434", rng, 0.7)
    # crown of reeds and lily pads
    for i in range(7):
        a = math.pi + (i + 0.5) * math.pi / 7
        out += path(blade(128 + math.cos(a) * 40, 78 + math.sin(a) * 24, 128 + math.cos(a) * 62,
                          78 + math.sin(a) * 60, 10, 0.1), fill="#c9b27a", stroke=INK, stroke_width=2.5)
    for s in (-1, 1):
        out += inked(blob_pts(128 + s * 50, 66, 20, 14, rng, 0.05, 9), "#8ab070", rng, 3)
    out += eyes(128, 96, 40, 16, "#f5d43a", n=2, slit=True)
    out += path(brush([(72, 132), (128, 146), (184, 132)], 7, rng, 0.1, 0.1, steps=3), fill=INK)
    return out, d


LOOKS = {"m1": (m1, M1), "m2": (m2, M2), "m3": (m3, M3), "m4": (m4, M4), "m5": (m5, M5), "m6": (m6, M6)}


def build(out):
    for i, (name, (fn, looks)) in enumerate(LOOKS.items()):
        for k, o in enumerate(looks):
            r = fn(o, random.Random(30 + i * 7 + k))
            body, defs = r if isinstance(r, tuple) else (r, "")
            out("Monster/%s%s" % (name, "abc"[k]), svg(256, 256, body, defs))
    for i, fn in enumerate((boss1, boss2, boss3)):
        r = fn(random.Random(36 + i))
        body, defs = r if isinstance(r, tuple) else (r, "")
        out("Monster/" + fn.__name__, svg(256, 256, body, defs))
