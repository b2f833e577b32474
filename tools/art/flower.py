"""Flower bullets: pink blossoms, green vines and golden pollen over a plum wash, ink rims.

Drawn at a third of their opacity like every bullet, so the blossoms sit on a dark plum wash of
their own and the pollen dots stay bright; the pink keeps them apart from the fire's orange and the
blood's crimson."""
import math
import random

from ink import *

PLUM = "#3a1530"
PINK = "#e87aa8"
PALE = "#ffd6e6"
VINE = "#4f8a3a"
POLLEN = "#f4cf4a"


def blossom(cx, cy, r, rng, n=5, col=PINK, rot=None):
    """A five-petalled blossom with a golden heart."""
    rot = rng.uniform(0, math.pi) if rot is None else rot
    out = ""
    for i in range(n):
        a = rot + i * 2 * math.pi / n
        p = blob_pts(cx + math.cos(a) * r * .55, cy + math.sin(a) * r * .55, r * .48, r * .32, rng, 0.05, 8, a)
        out += inked(p, col, rng, 3)
        out += path(blade(cx, cy, cx + math.cos(a) * r * 0.7, cy + math.sin(a) * r * 0.7, r * 0.12, 0), fill=PALE)
    return out + circle(cx, cy, r * .24, fill=POLLEN, stroke=INK, stroke_width=3)


def pollen(cx, cy, r, rng, n):
    return "".join(circle(cx + math.cos(a) * d, cy + math.sin(a) * d, rng.uniform(2.5, 5), fill=POLLEN)
                   for a, d in [(rng.uniform(0, 2 * math.pi), rng.uniform(0, r)) for _ in range(n)])


def vine(pts, w, rng):
    return (path(brush(pts, w + 6, rng, 0.05, 0.3, 0.2, steps=3), fill=INK, fill_opacity=0.85)
            + path(brush(pts, w, rng, 0.05, 0.3, 0.2, steps=3), fill=VINE))


def plum_disc(r0, id_):
    return radial(id_, [(0, PLUM, 0.9), (r0, PLUM, 0.85), (1, PLUM, 0)])


def bed():
    """Flower 1: a bed of blossoms opening where the demons come, dusted with pollen."""
    rng = random.Random(421)
    d = plum_disc(0.8, "b")
    body = circle(128, 128, 126, fill="url(#b)")
    body += path(smooth_closed(blob_pts(128, 128, 114, 112, rng, 0.1, 12)), fill="none", stroke=VINE,
                 stroke_width=8)
    for x, y, r in ((128, 128, 40), (70, 92, 28), (186, 94, 30), (78, 176, 30), (180, 172, 26), (128, 44, 22),
                    (128, 212, 22)):
        body += blossom(x, y, r, rng)
    body += pollen(128, 128, 110, rng, 18)
    return svg(256, 256, body, d)


def hedge():
    """Flower 2: a hedge of thorny vine planted in a ring, blossoms along it."""
    rng = random.Random(422)
    d = radial("h", [(0, PLUM, 0), (0.72, PLUM, 0), (0.82, PLUM, 0.9), (1, PLUM, 0.7)])
    body = path(ring_d(128, 128, 92, 126), fill="url(#h)")
    pts = [(128 + math.cos(a) * (110 + (6 if k % 2 else -6)), 128 + math.sin(a) * (110 + (6 if k % 2 else -6)))
           for k, a in enumerate([i * 2 * math.pi / 16 for i in range(17)])]
    body += vine(pts, 10, rng)
    for i in range(16):
        a = i * 2 * math.pi / 16 + 0.2
        x, y = 128 + math.cos(a) * 110, 128 + math.sin(a) * 110
        body += path(poly_d([(x - 4, y), (x + math.cos(a) * 14, y + math.sin(a) * 14), (x + 4, y)]), fill=INK)
    for i in range(6):
        a = i * math.pi / 3
        body += blossom(128 + math.cos(a) * 110, 128 + math.sin(a) * 110, 16, rng)
    return svg(256, 256, body, d)


def sprout():
    """Flower 3: a seed sprouted where it fell: a little blossom on two leaves."""
    rng = random.Random(423)
    d = plum_disc(0.7, "s")
    body = circle(128, 128, 124, fill="url(#s)")
    for side in (-1, 1):
        leaf = blob_pts(128 + side * 52, 150, 50, 22, rng, 0.05, 8, side * 0.4)
        body += inked(leaf, VINE, rng, 4)
    body += blossom(128, 116, 70, rng, rot=-math.pi / 2)
    body += pollen(128, 128, 110, rng, 8)
    return svg(256, 256, body, d)


def puff():
    """Flower 4: a puff of pollen bursting on a demon: a golden cloud with petals flung out."""
    rng = random.Random(424)
    d = radial("p", [(0, "#6a4a10", 0.9), (0.75, PLUM, 0.85), (1, PLUM, 0)])
    body = circle(128, 128, 126, fill="url(#p)")
    for x, y, rx in ((110, 120, 50), (150, 110, 46), (132, 154, 48), (96, 156, 34)):
        body += path(smooth_closed(blob_pts(x, y, rx, rx * 0.85, rng, 0.15, 10)), fill=POLLEN, fill_opacity=0.9,
                     stroke=INK, stroke_width=4)
    for i in range(7):
        a = i * 2 * math.pi / 7 + rng.uniform(-0.2, 0.2)
        x, y = 128 + math.cos(a) * 104, 128 + math.sin(a) * 104
        body += inked(blob_pts(x, y, 14, 8, rng, 0.05, 7, a), PINK, rng, 3)
    body += pollen(128, 128, 118, rng, 16)
    return svg(256, 256, body, d)


def whip():
    """Flower 5: the vine whip, drawn for a long thin box: a thorned vine ending in a blossom."""
    rng = random.Random(425)
    W, H = 64, 256
    pts = [(32, 254), (24, 200), (40, 140), (24, 80), (32, 30)]
    body = vine(pts, 14, rng)
    for x, y, s in ((24, 200, -1), (40, 140, 1), (24, 80, -1), (36, 170, 1), (28, 110, -1)):
        body += path(poly_d([(x, y - 5), (x + s * 18, y - 12), (x, y + 5)]), fill=INK)
    for y, s in ((180, 1), (118, -1), (60, 1)):
        body += inked(blob_pts(32 + s * 16, y, 12, 6, rng, 0.05, 7, s * 0.6), PINK, rng, 3)
    body += blossom(32, 26, 24, rng)
    return svg(W, H, body)


def build(out):
    out("Bullet/Flower/flowerBed", bed())
    out("Bullet/Flower/flowerHedge", hedge())
    out("Bullet/Flower/flowerSprout", sprout())
    out("Bullet/Flower/flowerPollen", puff())
    out("Bullet/Flower/flowerWhip", whip())
