"""Demons, drawn facing down the road towards the swordsman."""
import math
import random

from ink import *


def eyes(cx, cy, dx, r, col="#f2d24a", pupil=INK, n=2, slit=True):
    out = ""
    xs = [cx - dx, cx + dx] if n == 2 else [cx + dx * (i - (n - 1) / 2) for i in range(n)]
    for x in xs:
        out += ellipse(x, cy, r * 1.25, r, fill=col, stroke=INK, stroke_width=3)
        out += ellipse(x, cy, r * .3 if slit else r * .55, r * .85, fill=pupil)
    return out


def horns(cx, cy, spread, L, w, col, rng, lean=0.35):
    out = ""
    for s in (-1, 1):
        out += path(blade(cx + s * spread, cy, cx + s * (spread + L * .5), cy - L, w, s * lean), fill=col, stroke=INK,
                    stroke_width=3.5, stroke_linejoin="round")
    return out


def claws(cx, cy, s, rng, col="#f0e8d8"):
    out = ""
    for i in range(3):
        a = math.pi / 2 + s * (0.3 + i * 0.35)
        out += blade(cx, cy, cx + math.cos(a) * 26, cy + math.sin(a) * 26, 7, s * 0.3)
    return path(out, fill=col, stroke=INK, stroke_width=2.5)


def mouth(cx, cy, w, h, rng, teeth=4):
    m = [(cx - w, cy), (cx - w * .5, cy + h * .6), (cx, cy + h), (cx + w * .5, cy + h * .6), (cx + w, cy)]
    out = path(smooth_closed(m), fill="#5a1414", stroke=INK, stroke_width=3.5)
    t = ""
    for i in range(teeth):
        x = cx - w * .7 + w * 1.4 * i / max(teeth - 1, 1)
        t += poly_d([(x - 5, cy + 1), (x + 5, cy + 1), (x, cy + 12)])
    return out + path(t, fill="#f3efe2")


def m1(rng):
    out = ""
    for s in (-1, 1):
        arm = [(128 + s * 50, 120), (128 + s * 88, 150), (128 + s * 84, 190), (128 + s * 66, 188), (128 + s * 62, 156)]
        out += inked(arm, "#9a3b2c", rng, 4)
        out += claws(128 + s * 76, 188, s, rng)
    b = blob_pts(128, 140, 62, 72, rng, 0.1, 12)
    out += inked(b, "#b04a34", rng, 6)
    out += path(smooth_closed(blob_pts(128, 160, 34, 36, rng, 0.1, 9)), fill="#d27a5a", fill_opacity=0.6)
    out += horns(128, 80, 22, 34, 16, "#efe6d2", rng)
    out += eyes(128, 116, 22, 11)
    out += mouth(128, 144, 24, 22, rng)
    return out


def m2(rng):
    # a long hound: head down the picture, body and tail behind
    out = path(brush([(128, 60), (134, 30), (150, 8)], 14, rng, 0.05, 0.7, steps=3), fill="#4b4058")
    for s in (-1, 1):
        for y in (90, 170):
            leg = [(128 + s * 30, y - 14), (128 + s * 70, y + 4), (128 + s * 74, y + 22), (128 + s * 34, y + 12)]
            out += inked(leg, "#3e3449", rng, 4)
            out += claws(128 + s * 72, y + 20, s, rng, "#d8d2e6")
    b = blob_pts(128, 130, 40, 84, rng, 0.08, 12)
    out += inked(b, "#5c4e6c", rng, 6)
    for i in range(5):
        out += path(blade(110 + i * 9, 60 + i * 4, 114 + i * 9, 110 + i * 6, 8, 0.1), fill="#3a2f46")
    head = [(96, 170), (160, 170), (170, 200), (150, 236), (128, 248), (106, 236), (86, 200)]
    out += inked(head, "#6c5c80", rng, 5)
    for s in (-1, 1):
        out += path(blade(128 + s * 26, 176, 128 + s * 44, 150, 14, s * .2), fill="#6c5c80", stroke=INK, stroke_width=3)
    out += eyes(128, 196, 20, 9, "#e0443a", slit=True)
    out += mouth(128, 222, 18, 16, rng, 3)
    return out


def m3(rng):
    out = ""
    for s in (-1, 1):
        for i in range(4):
            a0 = math.pi / 2 - s * math.pi / 2 + s * (-0.9 + i * 0.6)
            kx, ky = 128 + math.cos(a0) * 78, 128 + math.sin(a0) * 66 - 20
            fx, fy = 128 + math.cos(a0) * 118, 128 + math.sin(a0) * 108 + 10
            out += path(brush([(128, 128), (kx, ky), (fx, fy)], 11, rng, 0.1, 0.7, steps=3), fill=INK)
    b = blob_pts(128, 150, 46, 54, rng, 0.08, 10)
    out += inked(b, "#e8e2d6", rng, 5)
    out += path(smooth_closed(blob_pts(128, 160, 22, 30, rng, 0.1, 8)), fill=VERMILION, fill_opacity=0.85)
    h = blob_pts(128, 96, 32, 28, rng, 0.06, 10)
    out += inked(h, "#f1ede4", rng, 5)
    out += eyes(128, 92, 14, 7, "#d3302a", n=4, slit=False)
    out += path(blade(118, 110, 112, 130, 7, -0.3) + blade(138, 110, 144, 130, 7, 0.3), fill=INK)
    return out


def m4(rng):
    # a floating oni mask with trailing cloth
    out = ""
    for s in (-1, 0, 1):
        out += path(brush([(128 + s * 30, 190), (128 + s * 44, 220), (128 + s * 30, 252)], 22, rng, 0.1, 0.8, steps=3),
                    fill="#3c2a4a", fill_opacity=0.9)
    f_ = [(70, 70), (128, 46), (186, 70), (196, 130), (178, 186), (128, 212), (78, 186), (60, 130)]
    out += inked(f_, "#f4efe4", rng, 6)
    out += horns(128, 62, 26, 40, 18, VERMILION, rng, 0.2)
    for s in (-1, 1):
        out += path(brush([(128 + s * 10, 96), (128 + s * 36, 102), (128 + s * 58, 120)], 8, rng, 0.2, 0.4, steps=3),
                    fill=VERMILION)
        out += path(brush([(128 + s * 48, 150), (128 + s * 56, 172)], 7, rng, steps=2), fill=VERMILION)
    out += eyes(128, 124, 28, 12, "#f0c23a")
    out += path(poly_d([(116, 132), (140, 132), (128, 150)]), fill="#d6cfc0", stroke=INK, stroke_width=2.5)
    out += mouth(128, 164, 34, 26, rng, 5)
    for s in (-1, 1):
        out += path(blade(128 + s * 24, 166, 128 + s * 30, 140, 9, s * .2), fill="#f3efe2", stroke=INK, stroke_width=2)
    return out


def m5(rng):
    out = ""
    for s in (-1, 1):
        arm = [(128 + s * 60, 110), (128 + s * 110, 140), (128 + s * 108, 200), (128 + s * 80, 200), (128 + s * 70, 160)]
        out += inked(arm, "#2f5a58", rng, 5)
        out += claws(128 + s * 94, 198, s, rng)
    b = blob_pts(128, 146, 76, 78, rng, 0.08, 12)
    out += inked(b, "#3a6e6a", rng, 7)
    out += path(smooth_closed(blob_pts(128, 176, 44, 36, rng, 0.1, 9)), fill="#5e928a", fill_opacity=0.7)
    for s in (-1, 1):
        hp = [(128 + s * 30, 96), (128 + s * 70, 60), (128 + s * 82, 16), (128 + s * 96, 58), (128 + s * 48, 110)]
        out += path(smooth_closed(grow(hp, 4, rng, 0.2)), fill=INK) + path(smooth_closed(hp), fill="#e8dcbc")
        out += path(brush([(128 + s * 60, 74), (128 + s * 84, 62)], 4, rng, steps=2), fill="#a89a78")
    out += eyes(128, 124, 26, 12, "#f2d24a")
    out += path(blade(98, 108, 122, 116, 8, 0.1) + blade(158, 108, 134, 116, 8, -0.1), fill=INK)
    out += mouth(128, 150, 30, 26, rng, 5)
    return out


def m6(rng):
    d = radial("sh", [(0, "#6a3a8a", 0.55), (1, "#6a3a8a", 0)])
    out = circle(128, 128, 124, fill="url(#sh)")
    for i in range(9):
        a = math.pi / 2 + (i - 4) * 0.32
        out += path(brush([(128, 120), (128 + math.cos(a) * 70, 120 + math.sin(a) * 80),
                           (128 + math.cos(a) * 104 + rng.uniform(-10, 10), 120 + math.sin(a) * 118)], 30, rng, 0.1,
                          0.9, steps=3), fill="#16121e", fill_opacity=0.9)
    b = blob_pts(128, 112, 58, 64, rng, 0.15, 12)
    out += path(smooth_closed(b), fill="#16121e")
    out += horns(128, 66, 20, 30, 12, "#16121e", rng, 0.4)
    out += ellipse(104, 108, 14, 8, fill="#c9f0ff") + ellipse(152, 108, 14, 8, fill="#c9f0ff")
    out += ellipse(104, 108, 5, 6, fill="#4ab8e8") + ellipse(152, 108, 5, 6, fill="#4ab8e8")
    out += path(poly_d([(104, 142), (116, 134), (128, 144), (140, 134), (152, 142), (128, 156)]), fill="#c9f0ff",
                fill_opacity=0.8)
    return out, d


def boss1(rng):
    out = ""
    # drums on the shoulders, belly and back
    drums = [(54, 96), (202, 96), (128, 190), (40, 170), (216, 170)]
    for s in (-1, 1):
        arm = [(128 + s * 60, 110), (128 + s * 112, 130), (128 + s * 116, 196), (128 + s * 90, 204), (128 + s * 74, 150)]
        out += inked(arm, "#a6542c", rng, 5)
    b = blob_pts(128, 130, 80, 88, rng, 0.07, 14)
    out += inked(b, "#c06a34", rng, 7)
    for (x, y) in drums:
        out += circle(x, y, 30, fill=INK) + circle(x, y, 25, fill="#e9d8a8") + circle(x, y, 25, fill="none",
                                                                                       stroke=VERMILION, stroke_width=5)
        out += path(poly_d([(x - 14, y - 8), (x + 14, y - 8), (x, y + 16)]), fill="none", stroke=INK, stroke_width=3)
        out += circle(x, y, 6, fill=INK)
    out += path(brush([(70, 40), (128, 24), (186, 40)], 16, rng, 0.2, 0.2, steps=3), fill="#2a1d18")
    out += horns(128, 42, 34, 30, 16, "#efe6d2", rng, 0.2)
    out += eyes(128, 86, 22, 13, "#f7e04a", n=3)
    out += path(blade(84, 64, 116, 72, 9, .1) + blade(172, 64, 140, 72, 9, -.1), fill=INK)
    out += mouth(128, 118, 40, 32, rng, 6)
    for s in (-1, 1):
        out += path(brush([(128 + s * 30, 150), (128 + s * 56, 160)], 6, rng, steps=2), fill=VERMILION)
    return out


def boss2(rng):
    out = ""
    for i in range(16):
        a = i * math.pi / 8 + rng.uniform(-0.1, 0.1)
        out += path(poly_d([(128, 128), (128 + math.cos(a) * 128, 128 + math.sin(a) * 128),
                            (128 + math.cos(a + .01) * 128, 128 + math.sin(a + .01) * 128)]), fill="none",
                    stroke="#c8202a", stroke_width=3, stroke_opacity=0.9)
    for r in (62, 96):
        pts = [(128 + math.cos(i * math.pi / 8) * r, 128 + math.sin(i * math.pi / 8) * r) for i in range(16)]
        out += path(poly_d(pts), fill="none", stroke="#c8202a", stroke_width=2.5, stroke_opacity=0.8)
    for s in (-1, 1):
        for i in range(3):
            a0 = math.pi / 2 - s * math.pi / 2 + s * (-0.7 + i * 0.7)
            out += path(brush([(128, 130), (128 + math.cos(a0) * 72, 130 + math.sin(a0) * 50 - 24),
                               (128 + math.cos(a0) * 110, 130 + math.sin(a0) * 100)], 12, rng, 0.1, 0.7, steps=3),
                        fill="#efe9e2", stroke=INK, stroke_width=3)
    b = blob_pts(128, 146, 44, 60, rng, 0.06, 12)
    out += inked(b, "#f4f0ea", rng, 6)
    out += path(poly_d([(128, 110), (156, 150), (128, 196), (100, 150)]), fill="#c8202a", fill_opacity=0.8)
    h = blob_pts(128, 84, 34, 32, rng, 0.05, 10)
    out += inked(h, "#f7f3ee", rng, 5)
    out += path(brush([(96, 56), (128, 44), (160, 56), (170, 96)], 14, rng, 0.2, 0.7, steps=3), fill="#e6e2dc",
                stroke=INK, stroke_width=2)
    for s in (-1, 1):
        out += path(brush([(128 + s * 8, 72), (128 + s * 20, 84), (128 + s * 26, 104)], 4, rng, steps=2), fill="#c8202a")
    out += eyes(128, 82, 12, 7, "#d3302a", n=2, slit=False)
    out += path(brush([(118, 104), (128, 108), (138, 104)], 4, rng, steps=2), fill=INK)
    return out


def boss3(rng):
    d = radial("mn", [(0, "#f6e7a8", 0.6), (0.7, "#c9a4e8", 0.2), (1, "#c9a4e8", 0)])
    out = circle(128, 128, 126, fill="url(#mn)")
    # crescent moon blade behind
    c = []
    for i in range(19):
        a = -2.5 + 5.0 * i / 18
        c.append((128 + math.cos(a - math.pi / 2) * 120, 116 + math.sin(a - math.pi / 2) * 104))
    for i in range(18, -1, -1):
        a = -2.3 + 4.6 * i / 18
        c.append((128 + math.cos(a - math.pi / 2) * 104, 124 + math.sin(a - math.pi / 2) * 84))
    out += path(poly_d(grow(c, 4, rng, 0.2)), fill=INK) + path(poly_d(c), fill="#f3e6b0")
    for s in (-1, 1):
        arm = [(128 + s * 56, 112), (128 + s * 100, 150), (128 + s * 96, 206), (128 + s * 74, 204), (128 + s * 66, 156)]
        out += inked(arm, "#3d2a5c", rng, 5)
    robe = [(70, 96), (186, 96), (206, 230), (128, 246), (50, 230)]
    out += inked(robe, "#4a3470", rng, 6)
    for y in (150, 190):
        out += path(brush([(80, y), (128, y - 10), (176, y)], 7, rng, 0.2, 0.2, steps=3), fill="#8a6ab8",
                    fill_opacity=0.8)
    out += path(poly_d([(110, 96), (128, 170), (146, 96)]), fill="#20182e", stroke=INK, stroke_width=3)
    hd = blob_pts(128, 74, 36, 36, rng, 0.04, 10)
    out += inked(hd, "#e8d6c4", rng, 5)
    out += path(smooth_closed([(88, 70), (96, 34), (128, 22), (160, 34), (168, 70), (150, 52), (128, 46), (106, 52)]),
                fill="#1a1424", stroke=INK, stroke_width=3)
    out += path(brush([(128, 40), (128, 106)], 3, rng, steps=2), fill="#1a1424")
    for y, r in ((62, 6), (80, 7), (98, 5)):
        for s in (-1, 1):
            out += ellipse(128 + s * 16, y, r * 1.4, r, fill="#f5d43a", stroke=INK, stroke_width=2.5)
            out += ellipse(128 + s * 16, y, r * .4, r * .8, fill="#b8201a")
    return out, d


def build(out):
    for i, fn in enumerate((m1, m2, m3, m4, m5, m6, boss1, boss2, boss3)):
        r = fn(random.Random(30 + i))
        body, defs = r if isinstance(r, tuple) else (r, "")
        name = fn.__name__
        out("Monster/" + name, svg(256, 256, body, defs))
