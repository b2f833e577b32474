"""Effect sprites: shadow, rings, slashes, strike telegraphs, splashes, markers."""
import math
import random

from ink import *


def arc_band(t_pts, x0, x1, y_tip, y_out, y_in):
    """A crescent across the picture, bulging up: outer edge through y_out, inner through y_in, tips at y_tip."""
    outer, inner = [], []
    for i in range(t_pts + 1):
        t = -1 + 2 * i / t_pts
        k = math.sqrt(max(0.0, 1 - t * t))
        x = (x0 + x1) / 2 + (x1 - x0) / 2 * t
        outer.append((x, y_tip - (y_tip - y_out) * k))
        inner.append((x, y_tip - (y_tip - y_in) * k ** 1.6))
    return outer + inner[::-1]


def slash(seed, y_out=18, y_in=96, y_tip=158):
    """A sword sweep seen from above: the arc bulges towards the target (up) and spans the whole width,
    with an ink rim and a white core so it still reads when drawn faint over the road."""
    rng = random.Random(seed)
    c = arc_band(28, 6, 250, y_tip, y_out, y_in)
    body = path(poly_d(grow(c, 10, rng, 0.4)), fill=INK)
    body += path(poly_d(c), fill="url(#g)")
    core = arc_band(20, 30, 226, y_tip - 8, y_out + 8, y_out + (y_in - y_out) * 0.45)
    body += path(poly_d(core), fill="#ffffff")
    # thin arcs trailing inside the sweep, along its motion
    for j, (gap, span, w) in enumerate(((20, 0.8, 9), (40, 0.6, 6))):
        a = arc_band(16, 128 - 122 * span, 128 + 122 * span, y_tip + 4, y_in + gap - w, y_in + gap)
        body += path(poly_d(a), fill="#ffffff", fill_opacity=0.75 - 0.25 * j)
    defs = linear("g", [(0, "#d6ecff", 1), (1, "#3d8ee8", 1)], "0", "0", "0", "1")
    return svg(256, 256, body, defs)


def slash_edge(y_out=18, y_in=96, y_tip=158):
    """The leading edge of the sweep, laid over the slash so its front stays bright."""
    c = arc_band(24, 16, 240, y_tip - 6, y_out + 2, y_out + (y_in - y_out) * 0.35)
    return svg(256, 256, path(poly_d(c), fill="#ffffff"))


def shadow():
    d = radial("s", [(0, "#000000", 0.7), (0.65, "#000000", 0.5), (1, "#000000", 0)])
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


def boss_ring():
    """The demon king's ring: a thorned circle drawn over the crowd so the boss is found at a glance."""
    thorns = ""
    for i in range(10):
        a = i * math.pi / 5 + math.pi / 10
        thorns += blade(128 + math.cos(a) * 112, 128 + math.sin(a) * 112, 128 + math.cos(a + .08) * 127,
                        128 + math.sin(a + .08) * 127, 16, 0.1)
    body = path(ring_d(128, 128, 104, 116), fill=INK, fill_opacity=0.6)
    body += path(ring_d(128, 128, 107, 113), fill="#ffffff")
    body += path(thorns, fill="#ffffff", stroke=INK, stroke_width=2, stroke_opacity=0.6)
    return svg(256, 256, body)


def strike_area():
    """Where a demon's strike will land: a firm rim and a faint floor that deepens towards the rim."""
    d = radial("a", [(0, "#ffffff", 0.02), (0.7, "#ffffff", 0.1), (0.88, "#ffffff", 0.22), (1, "#ffffff", 0.22)])
    return svg(256, 256, circle(128, 128, 108, fill="url(#a)") + path(ring_d(128, 128, 108, 126), fill="#ffffff"), d)


def strike_fill():
    """The wind-up disc that grows to the rim: solid at its front edge so its size reads at a glance."""
    d = radial("f", [(0, "#ffffff", 0.45), (0.8, "#ffffff", 0.6), (0.92, "#ffffff", 0.85), (1, "#ffffff", 1)])
    return svg(256, 256, circle(128, 128, 126, fill="url(#f)") + path(ring_d(128, 128, 116, 126), fill="#ffffff"), d)


def strike(core="#ffffff"):
    """Three claw rakes; white for the breaths that borrow it, the danger colour for a demon's blow."""
    rng = random.Random(9)
    body = ""
    for i in range(3):
        x = 78 + i * 48
        body += path(brush([(x - 30, 36), (x - 8, 110), (x + 10, 220)], 26, rng, 0.25, 0.5, steps=4), fill=INK)
        body += path(brush([(x - 26, 50), (x - 6, 112), (x + 8, 200)], 10, rng, 0.3, 0.5, steps=4), fill=core)
    return svg(256, 256, body)


def teeth(r_out, r_in, n, w):
    """Saw teeth on the inside of a rim, pointing at the centre: the shape of danger."""
    d = ""
    for i in range(n):
        a = 2 * math.pi * i / n
        da = w / r_out / 2
        d += poly_d([(128 + math.cos(a - da) * r_out, 128 + math.sin(a - da) * r_out),
                     (128 + math.cos(a) * r_in, 128 + math.sin(a) * r_in),
                     (128 + math.cos(a + da) * r_out, 128 + math.sin(a + da) * r_out)])
    return d


def hatch(r, gap, w):
    """Diagonal stripes clipped to a circle (each stripe a short polygon): the floor of a danger circle."""
    d = ""
    k = -2 * r
    while k < 2 * r:
        band = [(128 + k - r * 2, 128 - r * 2), (128 + k - r * 2 + w, 128 - r * 2), (128 + k + r * 2 + w, 128 + r * 2),
                (128 + k + r * 2, 128 + r * 2)]
        circ = [(128 + math.cos(i * math.pi / 16) * r, 128 + math.sin(i * math.pi / 16) * r) for i in range(32)]
        c = clip_convex(band, circ)
        if len(c) >= 3:
            d += poly_d(c)
        k += gap
    return d


def danger_area():
    """Where a demon's blow will land, drawn white for the danger tint: a hard rim with teeth turned
    inwards and a striped floor, so it reads as danger in grey as well as in colour."""
    body = path(hatch(104, 34, 11), fill="#ffffff", fill_opacity=0.3)
    body += path(ring_d(128, 128, 106, 126), fill="#ffffff")
    body += path(teeth(108, 84, 12, 26), fill="#ffffff")
    return svg(256, 256, body)


def danger_fill():
    """The wind-up growing to the rim: a solid disc with a darker ring at its front edge."""
    d = radial("f", [(0, "#ffffff", 0.5), (0.8, "#ffffff", 0.65), (0.9, "#ffffff", 0.95), (1, "#ffffff", 1)])
    body = circle(128, 128, 126, fill="url(#f)")
    body += path(ring_d(128, 128, 112, 126), fill=INK, fill_opacity=0.55)
    return svg(256, 256, body, d)


def hurt_vignette():
    """The hurt flash: the screen's edges glow (the image is tinted the danger colour), the middle
    stays clear so the fight can still be read."""
    d = radial("v", [(0, "#ffffff", 0), (0.55, "#ffffff", 0), (0.85, "#ffffff", 0.55), (1, "#ffffff", 1)], r="72%")
    return svg(108, 192, rect(0, 0, 108, 192, fill="url(#v)"), d)


def hero_ring():
    """The ring at the swordsman's feet, seen flat: paper white inside a gold band with an ink rim,
    so he is found in a crowd of dark demons."""
    d = radial("h", [(0, "#fff6d8", 0.55), (0.7, "#fff6d8", 0.25), (1, "#fff6d8", 0)])
    body = ellipse(128, 56, 126, 54, fill="url(#h)")
    outer = [(128 + math.cos(i * math.pi / 24) * 118, 56 + math.sin(i * math.pi / 24) * 48) for i in range(48)]
    inner = [(128 + math.cos(i * math.pi / 24) * 100, 56 + math.sin(i * math.pi / 24) * 38) for i in range(48)]
    band = poly_d(outer) + poly_d(inner[::-1])
    body += path(poly_d([(128 + math.cos(i * math.pi / 24) * 124, 56 + math.sin(i * math.pi / 24) * 53)
                         for i in range(48)]) + poly_d([(128 + math.cos(i * math.pi / 24) * 95, 56 + math.sin(i * math.pi / 24) * 34)
                                                        for i in range(48)][::-1]), fill=INK, fill_opacity=0.8)
    body += path(band, fill=GOLD)
    for i in range(4):
        a = i * math.pi / 2 + math.pi / 4
        x, y = 128 + math.cos(a) * 109, 56 + math.sin(a) * 43
        body += circle(x, y, 7, fill="#fff6d8", stroke=INK, stroke_width=2.5)
    return svg(256, 112, body, d)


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
    out("Effect/slash", slash(1))
    out("Effect/slash2", slash(2, 10, 112, 176))
    out("Effect/slashEdge", slash_edge())
    out("Effect/slashEdge2", slash_edge(10, 112, 176))
    out("Effect/elite", elite())
    out("Effect/bossRing", boss_ring())
    out("Effect/strikeArea", strike_area())
    out("Effect/strikeFill", strike_fill())
    out("Effect/strike", strike())
    out("Effect/dangerArea", danger_area())
    out("Effect/dangerFill", danger_fill())
    out("Effect/dangerStrike", strike(DANGER))
    out("Effect/hurtVignette", hurt_vignette())
    out("Effect/heroRing", hero_ring())
    out("Effect/deathSplash", death_splash())
    out("Effect/hit", hit())
    out("Effect/arrow", arrow())
