"""Breath sprites: the demon marks' aura and the water breaths' bullets (flowing blue strokes, foam,
droplets). Bullets are drawn at 0.35 opacity over the road, so every shape keeps a dark ink rim and a
white foam core to stay readable when faint."""
import math
import random

from ink import *

WATER_DEEP = "#1d5fa8"
WATER = "#3d8ee8"
WATER_LIGHT = "#9fd0ff"
FOAM = "#ffffff"
MARK = "#d8402a"
MARK_DARK = "#7a1a10"


def demon_marks():
    """Flame-like marks licking outwards around the swordsman, in a ring that leaves the body clear."""
    rng = random.Random(11)
    body = ""
    d = radial("m", [(0, MARK, 0), (0.55, MARK, 0), (0.8, MARK, 0.35), (1, MARK, 0)])
    body += circle(128, 128, 126, fill="url(#m)")
    n = 9
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.12, 0.12)
        r0, r1 = 70, 120 + rng.uniform(-6, 6)
        bend = rng.uniform(0.35, 0.6)
        pts = []
        for k in range(5):
            t = k / 4
            r = r0 + (r1 - r0) * t
            aa = a + bend * t * t
            pts.append((128 + math.cos(aa) * r, 128 + math.sin(aa) * r))
        body += path(brush(pts, 30, rng, head=0.2, tail=0.7, jit=0.25, steps=3), fill=MARK_DARK)
        body += path(brush(pts, 18, rng, head=0.2, tail=0.7, jit=0.2, steps=3), fill=MARK)
        inner = [pts[0], pts[1], pts[2]]
        body += path(brush(inner, 6, rng, head=0.3, tail=0.5, steps=3), fill="#ffd2a8", fill_opacity=0.9)
    body += path(ring_d(128, 128, 64, 72), fill=MARK_DARK, fill_opacity=0.8)
    return svg(256, 256, body, d)


def build(out):
    out("Effect/demonMarks", demon_marks())
