"""Effect sprites: shadow, rings, slashes, strike telegraphs, splashes, markers."""
import math
import random

from ink import *


def crescent(cx, cy, r_out, r_in, a0, a1, shift, n=14):
    """A crescent between two arcs: the outer of radius r_out, the inner pushed back by `shift`."""
    outer = [(cx + math.cos(a0 + (a1 - a0) * i / n) * r_out, cy + math.sin(a0 + (a1 - a0) * i / n) * r_out)
             for i in range(n + 1)]
    inner = []
    for i in range(n, -1, -1):
        t = i / n
        a = a0 + (a1 - a0) * t
        k = math.sin(t * math.pi)
        r = r_out - (r_out - r_in) * k
        inner.append((cx - shift * k + math.cos(a) * r, cy + math.sin(a) * r))
    return outer + inner


def slash(seed, sweep=1.2, thick=0.28):
    rng = random.Random(seed)
    # the arc bulges towards +x (right), sweeping from top to bottom
    body = ""
    r0 = 118 / math.sin(sweep)
    cx = 246 - r0
    c = crescent(cx, 128, r0, r0 * (1 - thick), -sweep, sweep, 24)
    body += path(poly_d(grow(c, 5, rng, 0.5)), fill=INK, fill_opacity=0.85)
    body += path(poly_d(c), fill="url(#g)")
    c2 = crescent(cx, 128, r0 - 6, (r0 - 6) * (1 - thick * .45), -sweep * .9, sweep * .9, 10)
    body += path(poly_d(c2), fill="#ffffff", fill_opacity=0.9)
    for i in range(4):
        a = rng.uniform(-sweep * .7, sweep * .7)
        r = r0 * rng.uniform(0.8, 0.9)
        body += path(blade(cx + math.cos(a) * r, 128 + math.sin(a) * r, cx + math.cos(a + .2) * (r - 14),
                           128 + math.sin(a + .2) * (r - 14), 3, 0.1), fill="#2f4a6d", fill_opacity=0.5)
    defs = linear("g", [(0, "#ffffff", 1), (1, "#c9d6e0", 1)], "0", "0", "1", "0")
    return svg(256, 256, body, defs)


def shadow():
    d = radial("s", [(0, "#000000", 0.55), (0.6, "#000000", 0.35), (1, "#000000", 0)])
    return svg(128, 64, ellipse(64, 32, 64, 32, fill="url(#s)"), d)


def circle_ring():
    return svg(256, 256, path(ring_d(128, 128, 118, 126), fill="#ffffff"))


def shield():
    d = radial("b", [(0, "#ffffff", 0.05), (0.75, "#bfe3ff", 0.25), (0.95, "#e8f6ff", 0.75), (1, "#ffffff", 0.2)])
    body = circle(128, 128, 124, fill="url(#b)")
    body += path(ring_d(128, 128, 116, 124), fill="#ffffff", fill_opacity=0.7)
    body += path(brush([(60, 90), (80, 60), (110, 44)], 12, random.Random(3), 0.3, 0.3, steps=3), fill="#ffffff",
                 fill_opacity=0.85)
    return svg(256, 256, body, d)


def elite():
    d = radial("e", [(0, "#ffffff", 0), (0.55, "#ffffff", 0), (0.78, "#ffffff", 0.55), (0.88, "#ffffff", 0.9),
                     (1, "#ffffff", 0)])
    rng = random.Random(5)
    body = circle(128, 128, 128, fill="url(#e)")
    flames = ""
    for i in range(12):
        a = i * math.pi / 6 + rng.uniform(-.1, .1)
        flames += blade(128 + math.cos(a) * 100, 128 + math.sin(a) * 100, 128 + math.cos(a + .25) * 126,
                        128 + math.sin(a + .25) * 126, 18, 0.15)
    body += path(flames, fill="#ffffff", fill_opacity=0.7)
    return svg(256, 256, body, d)


def strike_area():
    return svg(256, 256, path(ring_d(128, 128, 114, 126), fill="#ffffff") + circle(128, 128, 114, fill="#ffffff",
                                                                                   fill_opacity=0.12))


def strike_fill():
    return svg(256, 256, circle(128, 128, 126, fill="#ffffff"))


def strike():
    rng = random.Random(9)
    body = ""
    for i in range(3):
        x = 78 + i * 48
        body += path(brush([(x - 30, 36), (x - 8, 110), (x + 10, 220)], 26, rng, 0.25, 0.5, steps=4), fill=INK)
        body += path(brush([(x - 26, 50), (x - 6, 112), (x + 8, 200)], 10, rng, 0.3, 0.5, steps=4), fill=VERMILION)
    return svg(256, 256, body)


def death_splash():
    rng = random.Random(11)
    body = path(smooth_closed(blob_pts(128, 128, 70, 62, rng, 0.22, 14)), fill=INK, fill_opacity=0.85)
    drops = ""
    for i in range(11):
        a = rng.uniform(0, 6.28)
        r = rng.uniform(80, 118)
        s = rng.uniform(6, 14)
        drops += blade(128 + math.cos(a) * 50, 128 + math.sin(a) * 50, 128 + math.cos(a) * r, 128 + math.sin(a) * r,
                       s * 1.6, rng.uniform(-.1, .1))
        drops += smooth_closed(blob_pts(128 + math.cos(a) * (r + 6), 128 + math.sin(a) * (r + 6), s * .7, s * .7, rng,
                                        0.1, 6))
    body += path(drops, fill=INK, fill_opacity=0.85)
    body += path(smooth_closed(blob_pts(118, 120, 30, 24, rng, 0.2, 8)), fill="#4a2a2a", fill_opacity=0.6)
    return svg(256, 256, body)


def hit():
    pts = []
    rng = random.Random(13)
    for i in range(16):
        a = i * math.pi / 8 - math.pi / 2
        r = 60 if i % 2 == 0 else 22
        r *= rng.uniform(0.85, 1.1)
        pts.append((64 + math.cos(a) * r, 64 + math.sin(a) * r))
    body = path(poly_d(grow(pts, 4, rng, 0.3)), fill=INK) + path(poly_d(pts), fill="#ffffff")
    body += circle(64, 64, 12, fill="#fff3c0")
    return svg(128, 128, body)


def arrow():
    pts = [(64, 6), (118, 64), (84, 64), (84, 122), (44, 122), (44, 64), (10, 64)]
    rng = random.Random(15)
    return svg(128, 128, path(poly_d(grow(pts, 5, rng, 0.2)), fill=INK) + path(poly_d(pts), fill="#ffffff"))


def build(out):
    out("Effect/shadow", shadow())
    out("Effect/circle", circle_ring())
    out("Effect/shield", shield())
    out("Effect/slash", slash(1, 0.9, 0.3))
    out("Effect/slash2", slash(2, 1.2, 0.4))
    out("Effect/elite", elite())
    out("Effect/strikeArea", strike_area())
    out("Effect/strikeFill", strike_fill())
    out("Effect/strike", strike())
    out("Effect/deathSplash", death_splash())
    out("Effect/hit", hit())
    out("Effect/arrow", arrow())
