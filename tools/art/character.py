"""The four swordsmen seen from above walking up the road, and their bust portraits."""
import math
import random

from ink import *

C = (128, 128)


def bell(cx, top, w, bottom, bw):
    """Convex outline of shoulders and the hanging haori seen from above."""
    pts = []
    for i in range(9):
        a = math.pi + math.pi * i / 8
        pts.append((cx + math.cos(a) * w, top + 26 + math.sin(a) * 26))
    pts += [(cx + w * .95, top + 58), (cx + bw, bottom - 8), (cx + bw * .6, bottom), (cx - bw * .6, bottom),
            (cx - bw, bottom - 8), (cx - w * .95, top + 58)]
    return pts


def pattern(kind, shape, cols, rng):
    out = ""
    if kind == "check":
        s = 17
        for i in range(-1, 17):
            for j in range(-1, 17):
                if (i + j) % 2:
                    continue
                sq = [(i * s, j * s), (i * s + s, j * s), (i * s + s, j * s + s), (i * s, j * s + s)]
                c = clip_convex(sq, shape)
                if len(c) >= 3:
                    out += poly_d(c)
        return path(out, fill=cols[0])
    if kind == "tri":
        s = 22
        for i in range(-1, 13):
            for j in range(6, 12):
                y = j * s
                x = i * s + (s / 2 if j % 2 else 0)
                tri = [(x, y + s * .9), (x + s / 2, y), (x + s, y + s * .9)]
                c = clip_convex(tri, shape)
                if len(c) >= 3:
                    out += poly_d(c)
        return path(out, fill=cols[0])
    if kind == "wave":
        for j in range(4):
            y = 160 + j * 17
            out += path(brush([(76, y), (98, y - 8), (120, y + 2), (142, y - 8), (164, y + 2), (182, y - 6)], 5, rng,
                              0.2, 0.2, steps=3), fill=cols[0], fill_opacity=0.9)
        return out
    if kind == "pelt":
        for j in range(14):
            x = rng.uniform(70, 186)
            y = rng.uniform(150, 222)
            out += blade(x, y - 12, x + rng.uniform(-4, 4), y + 10, 5, rng.uniform(-.2, .2))
        return path(out, fill=cols[0], fill_opacity=0.8)
    return out


def sword(base, tip, rng, blade_col, edge_col, w=9):
    dx, dy = tip[0] - base[0], tip[1] - base[1]
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    # hilt behind the guard, blade in front
    hilt = [(base[0] - ux * 30 + nx * 4, base[1] - uy * 30 + ny * 4), (base[0] + nx * 4, base[1] + ny * 4),
            (base[0] - nx * 4, base[1] - ny * 4), (base[0] - ux * 30 - nx * 4, base[1] - uy * 30 - ny * 4)]
    bl = [(base[0] + nx * w / 2, base[1] + ny * w / 2), (tip[0] + nx * 1 - ux * 10, tip[1] + ny * 1 - uy * 10),
          tip, (base[0] - nx * w / 2, base[1] - ny * w / 2)]
    out = path(poly_d(grow(bl, 3.5, rng, 0.2)), fill=INK)
    out += path(poly_d(bl), fill=blade_col)
    out += path(poly_d([bl[0], bl[1], tip, ((bl[0][0] + bl[3][0]) / 2, (bl[0][1] + bl[3][1]) / 2)]), fill=edge_col)
    out += path(poly_d(grow(hilt, 3, rng, 0.2)), fill=INK) + path(poly_d(hilt), fill="#6b3b2a")
    out += ellipse(base[0], base[1], 10, 10, fill="#c8a24a", stroke=INK, stroke_width=3.5)
    return out


def body(o, seed):
    rng = random.Random(seed)
    out = ""
    shape = bell(128, 112, 66, 226, 50)
    hands = o.get("hands", [(116, 92), (138, 90)])
    # swords are drawn under the hands
    for s in o["swords"]:
        out += sword(s[0], s[1], rng, o.get("blade", "#d9dde0"), o.get("edge", "#ffffff"), o.get("bw", 11))
    out += path(smooth_closed(grow(shape, 6, rng, 0.4)), fill=INK)
    out += path(smooth_closed(shape), fill=o["haori"])
    out += pattern(o["pattern"], shape, o["patcol"], rng)
    # collar: the inner garment shows as a V at the neck
    out += path(poly_d([(100, 122), (128, 160), (156, 122)]), fill=o["inner"], stroke=INK, stroke_width=3,
                stroke_linejoin="round")
    # rim again over the pattern so edges stay clean
    out += path(smooth_closed(shape), fill="none", stroke=INK, stroke_width=4.5, stroke_linejoin="round")
    # sleeves reaching forward to the hands
    for side, hand in zip((-1, 1), hands):
        sl = [(128 + side * 70, 156), (128 + side * 72, 126), (128 + side * 52, 112), (hand[0] + side * 10, hand[1] - 2),
              (hand[0] - side * 2, hand[1] + 12), (128 + side * 34, 134)]
        out += inked(sl, o["sleeve"], rng, 4)
    out += o.get("extra", "")
    for hand in hands:
        out += circle(hand[0], hand[1], 8.5, fill="#e8c39a", stroke=INK, stroke_width=3.5)
    out += o["head"](rng)
    return svg(256, 256, out)


def head_tan(rng):
    hair = blob_pts(128, 124, 32, 31, rng, 0.08, 12)
    out = inked(hair, "#3a1e1a", rng, 4)
    for a in (-2.2, -1.6, -1.0, 0.4, 1.3, 2.4):
        out += path(blade(128 + math.cos(a) * 18, 124 + math.sin(a) * 18, 128 + math.cos(a) * 38,
                          124 + math.sin(a) * 38, 12, 0.15), fill="#3a1e1a", stroke=INK, stroke_width=2.5)
    out += path(brush([(112, 112), (126, 104), (142, 110)], 6, rng, steps=3), fill="#8b3a2a")
    # hanafuda earrings catch the eye from above
    out += rect(95, 126, 8, 13, fill="#efe6d2", stroke=INK, stroke_width=2)
    out += rect(153, 126, 8, 13, fill="#efe6d2", stroke=INK, stroke_width=2)
    return out


def head_qi(rng):
    out = ""
    for i in range(9):
        a = -math.pi / 2 + (i - 4) * 0.55 + math.pi * (i > 4) * 0
        a = i * 2 * math.pi / 9
        out += path(blade(128 + math.cos(a) * 12, 124 + math.sin(a) * 12, 128 + math.cos(a) * 42,
                          124 + math.sin(a) * 42, 20, 0.2), fill="#f4cf3a", stroke=INK, stroke_width=3)
    out += circle(128, 124, 27, fill="#f4cf3a", stroke=INK, stroke_width=4)
    for i in range(5):
        a = i * 2 * math.pi / 5 + 0.3
        out += path(blade(128 + math.cos(a) * 6, 124 + math.sin(a) * 6, 128 + math.cos(a) * 26,
                          124 + math.sin(a) * 26, 6, 0.2), fill="#e07b24")
    return out


def head_zhu(rng):
    out = path(brush([(128, 140), (132, 170), (124, 196)], 16, rng, 0.1, 0.6, steps=3), fill=INK)
    hair = blob_pts(128, 124, 29, 29, rng, 0.07, 12)
    out += inked(hair, "#1d2230", rng, 4)
    out += path(brush([(110, 110), (128, 101), (146, 110)], 6, rng, steps=3), fill="#4d5a78")
    out += ellipse(128, 144, 9, 6, fill="#d7e7f2", stroke=INK, stroke_width=2.5)
    return out


def head_dou(rng):
    # boar head: snout forward (up), ears back, tusks
    skull = [(128, 84), (150, 98), (160, 126), (150, 150), (128, 156), (106, 150), (96, 126), (106, 98)]
    out = ""
    for side in (-1, 1):
        out += inked([(128 + side * 22, 138), (128 + side * 42, 150), (128 + side * 26, 156)], "#5b4a3d", rng, 3)
        out += path(blade(128 + side * 12, 100, 128 + side * 30, 78, 7, side * -0.3), fill="#f2ecdc", stroke=INK,
                    stroke_width=2.5)
    out += inked(skull, "#74614f", rng, 5)
    out += path(smooth_closed(blob_pts(128, 92, 15, 11, rng, 0.05, 8)), fill="#c99b87", stroke=INK, stroke_width=3.5)
    out += circle(122, 91, 3, fill=INK) + circle(134, 91, 3, fill=INK)
    out += circle(114, 114, 4.5, fill="#e8e0c8", stroke=INK, stroke_width=2.5)
    out += circle(142, 114, 4.5, fill="#e8e0c8", stroke=INK, stroke_width=2.5)
    out += path(brush([(128, 104), (129, 130), (127, 150)], 6, rng, steps=3), fill="#3b3028")
    return out


CHARS = {
    1: dict(haori="#3f8a55", sleeve="#3f8a55", pattern="check", patcol=["#1e1b18"], inner="#1e1b18", head=head_tan,
            swords=[((127, 90), (150, 8))], blade="#2c2c30", edge="#7d8088"),
    2: dict(haori="#f0b43a", sleeve="#e8902c", pattern="tri", patcol=["#fbf3dc"], inner="#2a2622", head=head_qi,
            swords=[((127, 90), (150, 8))], blade="#e9d27a", edge="#fff8d8"),
    3: dict(haori="#a9cde3", sleeve="#f3f1ec", pattern="wave", patcol=["#f7f9fb"], inner="#2f4a6d", head=head_zhu,
            swords=[((127, 90), (150, 8))], blade="#8fb8e0", edge="#eef6ff"),
    4: dict(haori="#343038", sleeve="#2a2830", pattern="pelt", patcol=["#6b5a4a"], inner="#5b4a3d", head=head_dou,
            swords=[((102, 98), (46, 20)), ((154, 98), (210, 20))], hands=[(102, 98), (154, 98)], blade="#8c9196", bw=14,
            edge="#c9ced2"),
}


def jag(sw):
    """Notched edge teeth for the boar swordsman's chipped blades."""
    (bx, by), (tx, ty) = sw
    L = math.hypot(tx - bx, ty - by)
    ux, uy = (tx - bx) / L, (ty - by) / L
    nx, ny = -uy, ux
    if nx * (tx - 128) < 0:
        nx, ny = -nx, -ny
    out = ""
    for t in (0.3, 0.45, 0.6, 0.75):
        x, y = bx + (tx - bx) * t, by + (ty - by) * t
        out += poly_d([(x + nx * 5, y + ny * 5), (x + nx * 12 + ux * 4, y + ny * 12 + uy * 4), (x + nx * 5 + ux * 10,
                                                                                        y + ny * 5 + uy * 10)])
    return path(out, fill="#8c9196", stroke=INK, stroke_width=2.5, stroke_linejoin="round")


def portrait(o, seed):
    # No background of its own: the cell behind it gives the paper, and a locked character tinted
    # black reads as a silhouette rather than a black square.
    rng = random.Random(seed)
    blob_pts(128, 118, 108, 100, rng, 0.1, 12)  # keeps the strokes below drawn as before
    out = ""
    # shoulders
    sh = [(14, 256), (30, 206), (80, 184), (176, 184), (226, 206), (242, 256)]
    out += path(poly_d(grow(sh, 5, rng, 0.3)), fill=INK) + path(poly_d(sh), fill=o["haori"])
    out += pattern_bust(o, rng)
    out += path(poly_d([(96, 184), (128, 240), (160, 184)]), fill=o["inner"], stroke=INK, stroke_width=4)
    out += rect(114, 150, 28, 40, fill="#e8c39a", stroke=INK, stroke_width=4)
    out += o["face"](rng)
    return svg(256, 256, out)


def pattern_bust(o, rng):
    sh = [(14, 256), (30, 206), (80, 184), (176, 184), (226, 206), (242, 256)]
    k = o["pattern"]
    if k == "check":
        out = ""
        for i in range(0, 12):
            for j in range(0, 5):
                if (i + j) % 2 == 0:
                    c = clip_convex([(i * 24, 170 + j * 24), (i * 24 + 24, 170 + j * 24), (i * 24 + 24, 194 + j * 24),
                                     (i * 24, 194 + j * 24)], sh)
                    if len(c) >= 3:
                        out += poly_d(c)
        return path(out, fill=INK)
    if k == "tri":
        out = ""
        for i in range(-1, 12):
            tri = [(i * 26, 256), (i * 26 + 13, 226), (i * 26 + 26, 256)]
            c = clip_convex(tri, sh)
            if len(c) >= 3:
                out += poly_d(c)
        return path(out, fill="#fbf3dc")
    if k == "wave":
        return path(brush([(30, 236), (70, 222), (110, 238), (150, 222), (190, 238), (230, 224)], 7, rng, 0.2, 0.2,
                          steps=3), fill="#f7f9fb")
    if k == "pelt":
        out = ""
        for i in range(16):
            x = rng.uniform(30, 226)
            out += blade(x, 196, x + rng.uniform(-6, 6), 236, 8, 0.2)
        return path(out, fill="#6b5a4a")
    return ""


def eyes(rng, col, y=128, brow=True, fierce=False):
    out = ""
    for side in (-1, 1):
        x = 128 + side * 24
        out += ellipse(x, y, 11, 7, fill="#ffffff", stroke=INK, stroke_width=3.5)
        out += circle(x, y, 5, fill=col)
        out += circle(x, y, 2.2, fill=INK)
        if brow:
            a = 0.35 if fierce else 0.12
            out += path(blade(x - side * 16, y - 14 + (6 if fierce else 0), x + side * 14, y - 18 - (2 if fierce else 0),
                              5, side * a), fill=INK)
    return out


def face_base(rng):
    f_ = [(90, 96), (166, 96), (170, 130), (156, 160), (128, 172), (100, 160), (86, 130)]
    return inked(f_, "#f0cfa8", rng, 4) + path(brush([(126, 140), (128, 146)], 3, rng, steps=2), fill="#8a5a40") + path(
        brush([(116, 156), (128, 158), (140, 155)], 3.5, rng, steps=2), fill="#6a3a2a")


def face_tan(rng):
    out = ""
    for a in (-2.8, -2.3, -1.9, -1.4, -0.9, -0.4):
        out += path(blade(128, 104, 128 + math.cos(a) * 82, 104 + math.sin(a) * 72, 34, 0.12), fill="#3a1e1a")
    out += path(smooth_closed(blob_pts(128, 80, 58, 40, rng, 0.06, 10)), fill="#3a1e1a")
    out += face_base(rng)
    out += path(smooth_closed(blob_pts(128, 84, 56, 22, rng, 0.05, 9)), fill="#3a1e1a")
    for x in (96, 114, 138, 158):
        out += path(blade(x, 82, x + rng.uniform(-6, 6), 110, 13, 0.1), fill="#3a1e1a")
    out += path(brush([(98, 102), (108, 96), (114, 102)], 6, rng, steps=2), fill="#8b3a2a")
    out += eyes(rng, "#9b3a2a")
    out += rect(80, 132, 8, 20, fill=PAPER, stroke=VERMILION, stroke_width=3)
    out += rect(168, 132, 8, 20, fill=PAPER, stroke=VERMILION, stroke_width=3)
    return out


def face_qi(rng):
    out = ""
    for i in range(9):
        a = math.pi + i * math.pi / 8
        out += path(blade(128, 110, 128 + math.cos(a) * 90, 110 + math.sin(a) * 76, 30, 0.15), fill="#f4cf3a",
                    stroke=INK, stroke_width=3)
    out += face_base(rng)
    for x in (98, 118, 140, 160):
        out += path(blade(x, 78, x + rng.uniform(-4, 8), 108, 16, 0.15), fill="#f4cf3a", stroke=INK, stroke_width=2.5)
    out += path(blade(150, 80, 160, 104, 8, 0.1), fill="#e07b24")
    out += eyes(rng, "#c98a1a", brow=True)
    out += path(brush([(114, 154), (128, 162), (142, 154)], 4, rng, steps=2), fill=INK)
    return out


def face_zhu(rng):
    out = path(smooth_closed(blob_pts(128, 120, 66, 78, rng, 0.05, 12)), fill="#1d2230")
    out += face_base(rng)
    out += path(poly_d([(86, 80), (128, 70), (170, 80), (164, 108), (140, 92), (128, 110), (114, 92), (92, 108)]),
                fill="#1d2230", stroke=INK, stroke_width=3)
    out += eyes(rng, "#3a5f8a", brow=False)
    out += path(brush([(100, 112), (114, 110)], 4, rng, steps=2), fill=INK)
    out += path(brush([(142, 110), (156, 112)], 4, rng, steps=2), fill=INK)
    return out


def face_dou(rng):
    out = face_base(rng)
    # the boar head worn as a mask covers the top of the face
    mask = [(70, 120), (80, 60), (128, 34), (176, 60), (186, 120), (160, 136), (96, 136)]
    out += inked(mask, "#74614f", rng, 6)
    for side in (-1, 1):
        out += inked([(128 + side * 44, 62), (128 + side * 74, 30), (128 + side * 62, 78)], "#5b4a3d", rng, 4)
        out += circle(128 + side * 26, 98, 11, fill="#e8e0c8", stroke=INK, stroke_width=4)
        out += circle(128 + side * 26, 98, 4, fill=INK)
        out += path(blade(128 + side * 20, 128, 128 + side * 44, 150, 9, side * 0.4), fill="#f2ecdc", stroke=INK,
                    stroke_width=3)
    out += path(smooth_closed(blob_pts(128, 120, 22, 16, rng, 0.05, 8)), fill="#c99b87", stroke=INK, stroke_width=4)
    out += ellipse(120, 120, 4, 5, fill=INK) + ellipse(136, 120, 4, 5, fill=INK)
    out += path(brush([(112, 160), (128, 154), (144, 160)], 4, rng, steps=2), fill=INK)
    return out


PORTRAITS = {"01 tan": (1, face_tan, "#3f8a55"), "02 qi": (2, face_qi, "#f0b43a"), "03 zhu": (3, face_zhu, "#a9cde3"),
             "04 dou": (4, face_dou, "#6b5a4a")}


def build(out):
    for i, o in CHARS.items():
        o = dict(o)
        if i == 4:
            o["extra"] = "".join(jag(s) for s in o["swords"])
        out("Character/body%d" % i, body(o, 10 + i))
    for key, (i, face, wash) in PORTRAITS.items():
        o = dict(CHARS[i], face=face, wash=wash)
        out("Portrait/" + key, portrait(o, 20 + i))
