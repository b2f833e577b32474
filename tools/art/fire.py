"""Fire bullets: tongues of vermilion flame with yellow-white hearts over a charred wash, ink rims.

Bullets are drawn at a third of their opacity over the road, so every shape lays its flames over a
dark ember wash of its own: the flames keep their contrast whatever lies beneath, and the warm
amber keeps them apart from the red that marks a blow about to land on the swordsman."""
import math
import random

from ink import *

CHAR = "#2a0d06"
EMBER = "#6a3a12"
FLAME = "#f07a22"
FLAME2 = "#f6a83a"
HEART = "#ffd35a"
HOT = "#fff4d0"


def tongue(bx, by, h, w, lean, rng):
    """One flame tongue standing on (bx, by), h tall and w wide at its root, its tip leaning sideways."""
    tip = (bx + lean, by - h)
    pts = [(bx - w / 2, by), (bx - w * 0.55, by - h * 0.35), (bx - w * 0.25 + lean * 0.4, by - h * 0.7), tip,
           (bx + w * 0.3 + lean * 0.5, by - h * 0.62), (bx + w * 0.55, by - h * 0.3), (bx + w / 2, by)]
    core = [(bx - w * 0.22, by), (bx - w * 0.2 + lean * 0.2, by - h * 0.38), (bx + lean * 0.55, by - h * 0.66),
            (bx + w * 0.22 + lean * 0.2, by - h * 0.36), (bx + w * 0.22, by)]
    return (path(smooth_closed(grow(pts, 4, rng, 0.3)), fill=INK, fill_opacity=0.85)
            + path(smooth_closed(pts), fill=FLAME) + path(smooth_closed(core), fill=HEART))


def radial_tongue(cx, cy, a, r0, r1, w, rng, col=FLAME):
    """A flame licking outwards from radius r0 to r1 at angle a (radians, SVG turn)."""
    pts = []
    for t, k in ((0, -0.5), (0.35, -0.55), (0.7, -0.25), (1, 0.08), (0.65, 0.3), (0.3, 0.55), (0, 0.5)):
        r = r0 + (r1 - r0) * t
        aa = a + k * w / max(r, 1)
        pts.append((cx + math.cos(aa) * r, cy + math.sin(aa) * r))
    core = []
    for t, k in ((0, -0.22), (0.45, -0.18), (0.7, 0.05), (0.4, 0.2), (0, 0.22)):
        r = r0 + (r1 - r0) * t * 0.95
        aa = a + k * w / max(r, 1)
        core.append((cx + math.cos(aa) * r, cy + math.sin(aa) * r))
    return (path(smooth_closed(grow(pts, 4, rng, 0.3)), fill=INK, fill_opacity=0.85)
            + path(smooth_closed(pts), fill=col) + path(smooth_closed(core), fill=HEART))


def ember_wash(cx, cy, r, id_):
    return radial(id_, [(0, EMBER, 0.95), (0.7, CHAR, 0.9), (1, CHAR, 0.0)]), circle(cx, cy, r, fill="url(#%s)" % id_)


def embers():
    """Fire 1: a bed of embers left burning on the road: glowing cracks, small tongues and sparks."""
    rng = random.Random(401)
    d, body = ember_wash(128, 128, 126, "e")
    body += path(smooth_closed(blob_pts(128, 128, 112, 108, rng, 0.12, 12)), fill="none", stroke=INK,
                 stroke_width=6, stroke_opacity=0.8)
    for i in range(7):
        a = i * 2 * math.pi / 7 + rng.uniform(-0.2, 0.2)
        p0 = (128 + math.cos(a) * 18, 128 + math.sin(a) * 18)
        p1 = (128 + math.cos(a + 0.3) * 60, 128 + math.sin(a + 0.3) * 60)
        p2 = (128 + math.cos(a + 0.1) * 100, 128 + math.sin(a + 0.1) * 100)
        body += path(brush([p0, p1, p2], 10, rng, 0.2, 0.6, steps=3), fill=FLAME2)
        body += path(brush([p0, p1], 4, rng, 0.2, 0.6, steps=3), fill=HOT)
    for x, y, h in ((86, 120, 52), (150, 104, 64), (120, 170, 46), (176, 160, 40), (70, 176, 34)):
        body += tongue(x, y, h, 30, rng.uniform(-10, 10), rng)
    for _ in range(12):
        a, r = rng.uniform(0, 2 * math.pi), rng.uniform(40, 112)
        body += circle(128 + math.cos(a) * r, 128 + math.sin(a) * r, rng.uniform(3, 6), fill=HEART)
    return svg(256, 256, body, d)


def fan():
    """Fire 2: a fan of flame thrown straight up from the swordsman, 90 degrees wide."""
    rng = random.Random(402)
    d = radial("f", [(0, EMBER, 0.95), (0.8, CHAR, 0.85), (1, CHAR, 0)])
    body = cone_wedge(128, 128, 126, "url(#f)")
    for k in range(5):
        a = -(math.pi / 4 + (k + 0.5) * math.pi / 10)
        body += radial_tongue(128, 128, a, 10, rng.uniform(108, 124), 70, rng, FLAME if k % 2 else FLAME2)
    body += circle(128, 128, 16, fill=HEART, stroke=INK, stroke_width=4)
    return svg(256, 256, body, d)


def wall():
    """Fire 3: a wall of flame across the road, low and wide: a row of tongues on a bar of embers."""
    rng = random.Random(403)
    W, H = 256, 64
    d = linear("w", [(0, CHAR, 0.2), (0.5, EMBER, 0.95), (1, CHAR, 0.9)])
    body = rect(0, 0, W, H, fill="url(#w)") + rect(0, 52, W, 12, fill=INK, fill_opacity=0.8)
    for i in range(9):
        x = 14 + i * 28.5
        body += tongue(x, 58, rng.uniform(38, 54), 26, rng.uniform(-6, 6), rng)
    for i in range(14):
        body += circle(rng.uniform(4, 252), rng.uniform(54, 62), 2.5, fill=HEART)
    return svg(W, H, body, d)


def meteor():
    """Fire 4: a falling star landing on a demon: a fireball with its tail and a splash of flame."""
    rng = random.Random(404)
    d, body = ember_wash(128, 128, 124, "m")
    for i in range(8):
        a = i * math.pi / 4 + rng.uniform(-0.15, 0.15)
        body += radial_tongue(128, 128, a, 40, rng.uniform(96, 118), 26, rng, FLAME2)
    tail = [(128, 128), (156, 84), (188, 40), (214, 14)]
    body += path(brush(tail, 40, rng, 0.1, 0.9, steps=3), fill=INK, fill_opacity=0.8)
    body += path(brush(tail, 26, rng, 0.1, 0.9, steps=3), fill=FLAME)
    body += circle(128, 128, 46, fill=INK) + circle(128, 128, 40, fill=FLAME) + circle(122, 124, 24, fill=HEART)
    body += circle(116, 118, 10, fill=HOT)
    return svg(256, 256, body, d)


def spark():
    """Fire 5: one spark of the burst: a small flame that keeps burning where it fell."""
    rng = random.Random(405)
    d, body = ember_wash(128, 128, 120, "s")
    body += tongue(128, 200, 170, 96, rng.uniform(-12, 12), rng)
    body += tongue(80, 206, 80, 44, -14, rng) + tongue(178, 206, 90, 44, 12, rng)
    return svg(256, 256, body, d)


def build(out):
    out("Bullet/Fire/fireEmbers", embers())
    out("Bullet/Fire/fireFan", fan())
    out("Bullet/Fire/fireWall", wall())
    out("Bullet/Fire/fireMeteor", meteor())
    out("Bullet/Fire/fireSpark", spark())
