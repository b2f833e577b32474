"""Wind bullets: fast pale strokes and curls over a slate-green wash, ink rims, long tapering tails.

Drawn at a third of their opacity like every bullet, so each lays its white streaks over a dark
wash of its own; the jade green keeps them apart from the water breaths' blue."""
import math
import random

from ink import *

SLATE = "#173a30"
JADE = "#3f8f72"
MINT = "#9fe0c0"
GUST = "#f2fff8"


def streak(pts, w, rng, col=MINT, head=0.15, tail=0.7):
    """A gust stroke: ink rim, green body and a white edge along its leading part."""
    body = path(brush(pts, w + 8, rng, head, tail, 0.2, steps=3), fill=INK, fill_opacity=0.8)
    body += path(brush(pts, w, rng, head, tail, 0.2, steps=3), fill=col)
    body += path(brush(pts[:max(2, len(pts) * 2 // 3)], max(2, w * 0.35), rng, head, tail, steps=3), fill=GUST)
    return body


def curl(cx, cy, r, a0, turns, w, rng, col=MINT):
    """A curl of wind winding in from radius r."""
    pts = [(cx + math.cos(a0 + turns * math.pi * k / 6) * r * (1 - 0.7 * k / 6),
            cy + math.sin(a0 + turns * math.pi * k / 6) * r * (1 - 0.7 * k / 6)) for k in range(7)]
    return streak(pts, w, rng, col, 0.1, 0.6)


def gale_blade():
    """Wind 1: a thin crescent of cutting wind flying point first, streaks trailing behind it."""
    rng = random.Random(411)
    W, H = 64, 256
    d = linear("b", [(0, SLATE, 0.9), (1, SLATE, 0.0)])
    body = path(smooth_closed([(32, 0), (60, 60), (52, 256), (12, 256), (4, 60)]), fill="url(#b)")
    cres = [(32, 4), (58, 70), (48, 150), (30, 120), (20, 70)]
    body += path(smooth_closed(grow(cres, 5, rng, 0.2)), fill=INK) + path(smooth_closed(cres), fill=MINT)
    body += path(smooth_closed([(32, 14), (50, 70), (42, 124), (34, 86)]), fill=GUST)
    for x in (14, 32, 50):
        body += streak([(x, 140), (x + 2, 200), (x, 254)], 7, rng, JADE, 0.1, 0.8)
    return svg(W, H, body, d)


def tornado():
    """Wind 2: a whirlwind seen from above: curls winding into a calm eye; the bullet spins it."""
    rng = random.Random(412)
    d = radial("t", [(0, SLATE, 0.3), (0.5, SLATE, 0.9), (0.9, SLATE, 0.6), (1, SLATE, 0)])
    body = circle(128, 128, 126, fill="url(#t)")
    for i in range(5):
        a = i * 2 * math.pi / 5
        body += curl(128, 128, 118, a, 1.0, 18, rng, MINT if i % 2 else JADE)
    body += circle(128, 128, 18, fill=GUST, stroke=INK, stroke_width=4)
    return svg(256, 256, body, d)


def wall():
    """Wind 3: a gust that sweeps up the road: a band of long sideways streaks ending in curls."""
    rng = random.Random(413)
    W, H = 256, 64
    d = linear("g", [(0, SLATE, 0.95), (1, SLATE, 0.3)])
    body = rect(0, 0, W, H, fill="url(#g)") + rect(0, 0, W, 6, fill=INK, fill_opacity=0.8)
    for y, x0, x1 in ((14, 4, 150), (30, 60, 250), (46, 10, 190), (22, 170, 252)):
        body += streak([(x0, y + 6), ((x0 + x1) / 2, y - 2), (x1, y + 4)], 9, rng, MINT, 0.1, 0.5)
    for x in (40, 128, 216):
        body += path(blade(x - 20, 10, x + 20, 10, 10, -0.35), fill=GUST, stroke=INK, stroke_width=3)
    return svg(W, H, body, d)


def dart():
    """Wind 4: one flying dart of the spray: a sharp leaf of wind with a short tail."""
    rng = random.Random(414)
    W, H = 64, 256
    leaf = [(32, 2), (52, 60), (46, 130), (32, 170), (18, 130), (12, 60)]
    body = path(smooth_closed(grow(leaf, 5, rng, 0.2)), fill=INK) + path(smooth_closed(leaf), fill=JADE)
    body += path(brush([(32, 12), (32, 90), (32, 160)], 6, rng, 0.2, 0.5, steps=3), fill=GUST)
    body += streak([(32, 170), (30, 210), (34, 254)], 10, rng, MINT, 0.1, 0.9)
    return svg(W, H, body)


def ring():
    """Wind 5: the vacuum ring: a band of outward-pointing gust hooks that shove the crowd away."""
    rng = random.Random(415)
    d = radial("r", [(0, SLATE, 0), (0.55, SLATE, 0), (0.7, SLATE, 0.9), (1, SLATE, 0.8)])
    body = path(ring_d(128, 128, 70, 126), fill="url(#r)") + path(ring_d(128, 128, 120, 126), fill=INK)
    for i in range(10):
        a = i * math.pi / 5
        p = [(128 + math.cos(a + s) * r, 128 + math.sin(a + s) * r) for s, r in ((-0.25, 82), (-0.1, 100), (0.05, 118))]
        body += streak(p, 12, rng, MINT, 0.1, 0.5)
    return svg(256, 256, body, d)


def build(out):
    out("Bullet/Wind/windBlade", gale_blade())
    out("Bullet/Wind/windTornado", tornado())
    out("Bullet/Wind/windWall", wall())
    out("Bullet/Wind/windDart", dart())
    out("Bullet/Wind/windRing", ring())
