"""Beast bullets: a thrust of fangs and a circle of torn claw marks, bone over a dried-blood wash.

Like every bullet they are drawn at a third of their opacity, so each fills the area it strikes
with a dark red wash and lays its marks over it in bone and ink."""
import math
import random

from ink import *

# Dark umber, not red: red in the fight is kept for what hurts the player.
BLOOD = "#7a4418"
BONE = "#f3ead6"


def fang_pts(bx, by, tx, ty, w, bow):
    """A fang from a root `w` wide at (bx, by) to its tip at (tx, ty), bowed sideways by `bow`."""
    dx, dy = tx - bx, ty - by
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    pts = []
    for t in (0, 0.3, 0.6, 0.85, 1):
        half = w / 2 * (1 - t) ** 0.8
        k = bow * math.sin(t * math.pi)
        pts.append((bx + dx * t + nx * (k + half), by + dy * t + ny * (k + half)))
    for t in (0.85, 0.6, 0.3, 0):
        half = w / 2 * (1 - t) ** 0.8
        k = bow * math.sin(t * math.pi)
        pts.append((bx + dx * t + nx * (k - half), by + dy * t + ny * (k - half)))
    return pts


def fangs():
    """Beast 1: a thrust up the box: two great fangs in a torn red maw, speed streaks behind them."""
    rng = random.Random(301)
    W, H = 128, 256
    d = linear("g", [(0, "#3e2410", 0.95), (1, BLOOD, 0.9)], "0", "1", "0", "0")
    maw = [(4, 256), (0, 150), (24, 50), (64, 8), (104, 50), (128, 150), (124, 256)]
    body = path(smooth_closed(maw), fill=INK)
    body += path(smooth_closed([(x + (64 - x) * 0.07, y + 6) for x, y in maw]), fill="url(#g)")
    for x in (22, 44, 84, 106):
        body += path(brush([(x, 250), (x + rng.uniform(-3, 3), 190), (x, 130)], 7, rng, 0.1, 0.6, steps=3), fill=INK,
                     fill_opacity=0.55)
    for side in (-1, 1):
        pts = fang_pts(64 + side * 30, 214, 64 + side * 20, 12, 34, side * 8)
        body += path(smooth_closed(grow(pts, 6, rng, 0.25)), fill=INK)
        body += path(smooth_closed(pts), fill=BONE)
        body += path(brush([(64 + side * 34, 190), (64 + side * 32, 110), (64 + side * 23, 40)], 6, rng, 0.3, 0.6,
                           steps=3), fill="#ffffff", fill_opacity=0.8)
    for side in (-1, 1):
        for y in (150, 190):
            pts = fang_pts(64 + side * 58, y + 10, 64 + side * 44, y - 24, 16, 0)
            body += path(poly_d(grow(pts, 4, rng, 0.2)), fill=INK) + path(smooth_closed(pts), fill=BONE)
    return svg(W, H, body, d)


def claw(x0, y0, a, L, rng):
    """Three parallel tears along angle a, the middle one the longest."""
    out = ""
    ca, sa = math.cos(a), math.sin(a)
    nx, ny = -sa, ca
    for j, off in enumerate((-16, 0, 16)):
        ll = L * (1.0 if off == 0 else 0.82)
        sx, sy = x0 + nx * off - ca * ll / 2, y0 + ny * off - sa * ll / 2
        pts = [(sx + ca * ll * t + nx * math.sin(t * math.pi) * 5, sy + sa * ll * t + ny * math.sin(t * math.pi) * 5)
               for t in (0, 0.35, 0.7, 1)]
        out += path(brush(pts, 17, rng, 0.4, 0.45, 0.35, steps=4), fill=INK)
        out += path(brush(pts, 9, rng, 0.4, 0.45, 0.25, steps=4), fill=BONE)
    return out


def claw_ring():
    """Beast 2: claw marks torn all around the circle it strikes, over a faint red bruise."""
    rng = random.Random(302)
    # The wash is clear in the middle, where the player stands, and darkest under the claws.
    d = radial("m", [(0, BLOOD, 0), (0.35, BLOOD, 0), (0.6, "#3e2410", 0.9), (0.95, BLOOD, 0.95), (1, BLOOD, 0.9)])
    body = path(ring_d(128, 128, 40, 127), fill="url(#m)") + path(ring_d(128, 128, 121, 127), fill=INK)
    for i in range(6):
        a = i * math.pi / 3 + rng.uniform(-0.1, 0.1)
        cx, cy = 128 + math.cos(a) * 86, 128 + math.sin(a) * 86
        body += claw(cx, cy, a + math.pi / 2 + 0.5, 84, rng)
    return svg(256, 256, body, d)


def build(out):
    out("Bullet/beastFangs", fangs())
    out("Bullet/beastClawRing", claw_ring())
