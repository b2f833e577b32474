"""Square icons (breaths, elements, relics, overall upgrades, tree nodes, breath types) and level pictures."""
import math
import random

from ink import *
import pickup

WATER, BOLT, BEAST, FIRE, WIND, FLOWER, BLOOD = ("#3f78b0", "#e0b028", "#7a5a3a", "#d0562c", "#6fae8a", "#d77aa0",
                                                 "#9a1c1c")
GOLD = "#d8a838"


def frame(wash, rng):
    p = [(8, 10), (64, 6), (120, 10), (122, 64), (118, 120), (64, 122), (8, 118), (6, 64)]
    out = path(poly_d(grow(p, 3, rng, 0.5)), fill=INK) + path(poly_d(p), fill=PAPER)
    out += path(smooth_closed(blob_pts(64, 64, 46, 44, rng, 0.12, 10)), fill=wash, fill_opacity=0.35)
    return out


# ---- motifs: each draws into roughly (24..104) ----

def wave(rng, col=WATER, y=72, scale=1.0, curl=True):
    s = scale
    out = path(brush([(22, y + 20 * s), (44, y - 6 * s), (70, y - 24 * s), (92, y - 20 * s), (100, y - 6 * s),
                      (88, y + 2 * s)], 16 * s, rng, 0.2, 0.3, steps=3), fill=INK)
    out += path(brush([(26, y + 18 * s), (46, y - 4 * s), (70, y - 19 * s), (90, y - 16 * s), (95, y - 7 * s)],
                      8 * s, rng, 0.3, 0.3, steps=3), fill=col)
    if curl:
        for i in range(3):
            out += path(blade(74 + i * 8, y - 22 * s, 80 + i * 10, y - 36 * s + i * 3, 5, 0.3), fill=INK)
    out += path(brush([(20, y + 30 * s), (60, y + 24 * s), (106, y + 30 * s)], 7, rng, 0.2, 0.2, steps=2), fill=col)
    return out


def spiral(rng, col=WATER, cx=64, cy=64, r=40, turns=2.2, w=9):
    pts = []
    n = 14
    for i in range(n + 1):
        t = i / n
        a = t * turns * 2 * math.pi
        rr = r * (1 - t * 0.85)
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return path(brush(pts, w + 5, rng, 0.1, 0.5, steps=2), fill=INK) + path(brush(pts, w, rng, 0.1, 0.5, steps=2),
                                                                              fill=col)


def drop(cx, cy, s, col, rng):
    pts = [(cx, cy - s * 1.4), (cx + s * .8, cy), (cx + s * .7, cy + s * .7), (cx, cy + s), (cx - s * .7, cy + s * .7),
           (cx - s * .8, cy)]
    return path(smooth_closed(grow(pts, 3, rng, 0.2)), fill=INK) + path(smooth_closed(pts), fill=col) + circle(
        cx - s * .3, cy + s * .1, s * .2, fill="#ffffff", fill_opacity=0.8)


def bolt(rng, col=BOLT, pts=None, w=1.0):
    pts = pts or [(74, 14), (40, 66), (62, 66), (48, 114), (90, 52), (66, 52), (82, 14)]
    return path(poly_d(grow(pts, 4 * w, rng, 0.3)), fill=INK) + path(poly_d(pts), fill=col)


def zig(rng, a, b, k=5, amp=10, col=BOLT, w=7):
    pts = [a]
    for i in range(1, k):
        t = i / k
        x = a[0] + (b[0] - a[0]) * t
        y = a[1] + (b[1] - a[1]) * t
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy)
        s = amp if i % 2 else -amp
        pts.append((x - dy / L * s, y + dx / L * s))
    pts.append(b)
    d = "M" + "L".join(pt(p) for p in pts)
    return (path(d, fill="none", stroke=INK, stroke_width=w + 5, stroke_linejoin="round", stroke_linecap="round")
            + path(d, fill="none", stroke=col, stroke_width=w, stroke_linejoin="round", stroke_linecap="round"))


def fang(rng, x, y, L, w, flip=1):
    return path(poly_d([(x - w / 2, y), (x + w / 2, y), (x + flip * w * .2, y + L)]), fill="#f4efe2", stroke=INK,
                stroke_width=4, stroke_linejoin="round")


def claw_marks(rng, col=BEAST, n=3):
    out = ""
    for i in range(n):
        x = 40 + i * 22
        out += path(brush([(x - 12, 22), (x, 64), (x + 10, 108)], 14, rng, 0.3, 0.5, steps=3), fill=INK)
        out += path(brush([(x - 10, 32), (x, 64), (x + 8, 98)], 5, rng, 0.3, 0.5, steps=3), fill=col)
    return out


def flame(rng, cx=64, cy=70, s=1.0, col=FIRE):
    pts = [(cx, cy - 50 * s), (cx + 14 * s, cy - 24 * s), (cx + 30 * s, cy - 30 * s), (cx + 32 * s, cy + 10 * s),
           (cx + 18 * s, cy + 36 * s), (cx - 18 * s, cy + 36 * s), (cx - 32 * s, cy + 8 * s), (cx - 24 * s, cy - 22 * s),
           (cx - 10 * s, cy - 14 * s)]
    inner = [(cx, cy - 18 * s), (cx + 14 * s, cy + 6 * s), (cx + 8 * s, cy + 28 * s), (cx - 8 * s, cy + 28 * s),
             (cx - 14 * s, cy + 6 * s)]
    return inked(pts, col, rng, 4) + path(smooth_closed(inner), fill="#f6d060")


def wind(rng, col=WIND):
    out = ""
    for y, L in ((40, 70), (64, 84), (88, 60)):
        pts = [(20, y), (20 + L * .6, y - 4), (20 + L, y - 12), (20 + L + 8, y - 24), (20 + L - 6, y - 28)]
        out += path(brush(pts, 12, rng, 0.1, 0.4, steps=2), fill=INK) + path(brush(pts, 5, rng, 0.1, 0.4, steps=2),
                                                                               fill=col)
    return out


def flower(rng, cx=64, cy=64, r=40, col=FLOWER, n=5):
    out = ""
    for i in range(n):
        a = i * 2 * math.pi / n - math.pi / 2
        p = blob_pts(cx + math.cos(a) * r * .55, cy + math.sin(a) * r * .55, r * .45, r * .32, rng, 0.05, 8, a)
        out += inked(p, col, rng, 3)
    return out + circle(cx, cy, r * .22, fill=GOLD, stroke=INK, stroke_width=3)


def sun(rng, col="#e0762c"):
    out = ""
    for i in range(12):
        a = i * math.pi / 6
        out += path(blade(64 + math.cos(a) * 30, 64 + math.sin(a) * 30, 64 + math.cos(a) * 54, 64 + math.sin(a) * 54,
                          12, 0.1), fill=col, stroke=INK, stroke_width=2.5)
    return out + circle(64, 64, 30, fill=INK) + circle(64, 64, 25, fill="#f2b43a") + circle(64, 64, 12, fill=col)


def sword_m(rng, a=(30, 100), b=(100, 26), col="#d9dde0"):
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    g = (a[0] + ux * L * .28, a[1] + uy * L * .28)
    bl = [(g[0] + nx * 6, g[1] + ny * 6), (b[0] + nx * 1, b[1] + ny * 1), (b[0] + ux * 6, b[1] + uy * 6),
          (g[0] - nx * 6, g[1] - ny * 6)]
    out = path(poly_d(grow(bl, 3, rng, 0.2)), fill=INK) + path(poly_d(bl), fill=col)
    out += path("M" + pt(a) + "L" + pt(g), stroke=INK, stroke_width=10, stroke_linecap="round", fill="none")
    out += path("M" + pt(a) + "L" + pt(g), stroke="#6b3b2a", stroke_width=5, stroke_linecap="round", fill="none")
    out += path("M" + pt((g[0] + nx * 14, g[1] + ny * 14)) + "L" + pt((g[0] - nx * 14, g[1] - ny * 14)), stroke=INK,
                stroke_width=8, stroke_linecap="round", fill="none")
    return out


def chevrons(rng, col=INK, x=64, y=64, n=2):
    out = ""
    for i in range(n):
        yy = y - 14 + i * 20
        out += path("M%s %sL%s %sL%s %s" % (f(x - 24), f(yy + 14), f(x), f(yy - 6), f(x + 24), f(yy + 14)), fill="none",
                    stroke=col, stroke_width=9, stroke_linecap="round", stroke_linejoin="round")
    return out


def rings(rng, col=INK):
    return (path(ring_d(64, 64, 36, 44), fill=col, fill_opacity=0.9) + path(ring_d(64, 64, 18, 24), fill=col)
            + circle(64, 64, 7, fill=col))


def badge(kind, rng, col):
    """Small round mark in the lower right saying what an upgrade raises."""
    out = circle(98, 98, 22, fill=INK) + circle(98, 98, 18, fill=PAPER)
    if kind == "damage":
        out += path(poly_d([(88, 108), (104, 86), (110, 88), (94, 112)]), fill=col, stroke=INK, stroke_width=2.5)
    elif kind == "speed":
        for i in range(2):
            out += path("M%s 88L%s 98L%s 108" % (86 + i * 10, 94 + i * 10, 86 + i * 10), fill="none", stroke=col,
                        stroke_width=5, stroke_linecap="round", stroke_linejoin="round")
    elif kind == "range":
        out += path(ring_d(98, 98, 9, 13), fill=col) + circle(98, 98, 4, fill=col)
    elif kind == "plus":
        out += rect(95, 86, 6, 24, fill=col) + rect(86, 95, 24, 6, fill=col)
    elif kind == "down":
        out += path(poly_d([(88, 94), (108, 94), (98, 110)]), fill=col) + rect(95, 84, 6, 12, fill=col)
    elif kind == "time":
        out += path(poly_d([(88, 86), (108, 86), (98, 98), (108, 110), (88, 110), (98, 98)]), fill=col, stroke=INK,
                    stroke_width=2)
    return out


def demon_sigil(rng):
    return pickup.horns_sigil(rng)


# ---- breaths ----

def weave(rng):
    """Water 3: a current weaving from side to side up the road, its round head at the top."""
    pts = [(64, 112), (30, 92), (96, 70), (34, 48), (62, 30)]
    out = path(brush(pts, 16, rng, 0.3, 0.1, steps=3), fill=INK) + path(brush(pts, 8, rng, 0.3, 0.1, steps=3),
                                                                          fill=WATER)
    return out + circle(62, 28, 14, fill=INK) + circle(62, 28, 10, fill=WATER) + circle(58, 24, 4, fill="#ffffff")


def rain_cloud(rng):
    """Water 4: a dark cloud over the swordsman's head letting fall volleys of drops."""
    out = ""
    for x, y, rx, ry in ((44, 40, 22, 16), (68, 32, 26, 20), (90, 42, 20, 15)):
        out += inked(blob_pts(x, y, rx, ry, rng, 0.08, 9), INDIGO, rng, 3)
    return out + "".join(drop(x, y, 8, WATER, rng) for x, y in ((38, 76), (64, 70), (90, 78), (50, 102), (78, 100)))


def flame_s(rng, cx, cy, s, col=FIRE):
    return flame(rng, cx, cy, s, col)


def fire_breath(i, rng):
    v = [
        # Ember Steps: patches of embers left behind in a trail
        lambda: "".join(path(smooth_closed(blob_pts(x, y, 18, 8, rng, 0.1, 8)), fill=INK) + flame_s(rng, x, y - 12, .45)
                        for x, y in ((30, 108), (64, 84), (98, 60))),
        # Flame Fan: three tongues fanned up from one point
        lambda: "".join(path(blade(64, 106, 64 + math.cos(a) * 70, 106 - math.sin(a) * 70, 26, 0.05), fill=FIRE,
                             stroke=INK, stroke_width=4) for a in (math.pi * .28, math.pi * .5, math.pi * .72))
        + circle(64, 106, 9, fill="#f6d060", stroke=INK, stroke_width=3),
        # Fire Wall: a row of flames on a low bar
        lambda: rect(14, 92, 100, 12, fill=INK) + "".join(flame_s(rng, x, 74, .38) for x in (26, 51, 77, 102)),
        # Falling Stars: two fireballs falling with their tails
        lambda: "".join(path(brush([(x, y), (x + 16, y - 20), (x + 40, y - 44)], 30, rng, 0.05, 0.95, steps=2),
                             fill=FIRE, stroke=INK, stroke_width=3) + circle(x, y, 17, fill=INK)
                        + circle(x, y, 13, fill=FIRE) + circle(x - 3, y - 3, 7, fill="#f6d060")
                        for x, y in ((40, 96), (78, 62))),
        # Bursting Sparks: small flames thrown in a ring
        lambda: "".join(flame_s(rng, 64 + math.cos(a) * 34, 70 + math.sin(a) * 34, .24)
                        for a in [k * math.pi / 3 for k in range(6)]) + circle(64, 66, 7, fill=INK),
    ]
    return v[(i - 1) % len(v)]()


def wind_breath(i, rng):
    v = [
        # Gale Blade: a crescent flying with speed lines
        lambda: path(smooth_closed([(30, 98), (68, 22), (104, 40), (72, 44), (44, 96)]), fill=WIND, stroke=INK,
                     stroke_width=5) + "".join(path(blade(18 + k * 8, 110 - k * 4, 40 + k * 8, 80 - k * 4, 5, 0),
                                                    fill=INK) for k in range(3)),
        # Whirlwind: a funnel narrowing downwards
        lambda: "".join(path(smooth_closed(blob_pts(64 + k * 3, 28 + k * 19, 40 - k * 8, 9, rng, 0.05, 10)),
                             fill="none", stroke=INK, stroke_width=9) + path(smooth_closed(
                                 blob_pts(64 + k * 3, 28 + k * 19, 40 - k * 8, 9, rng, 0.05, 10)), fill="none",
                                 stroke=WIND, stroke_width=4) for k in range(5)),
        # Mountain Gust: a band of wind with chevrons pushing up
        lambda: "".join(path(brush([(16, y + 4), (64, y - 4), (112, y + 4)], 9, rng, 0.1, 0.3, steps=2), fill=INK)
                        + path(brush([(18, y + 4), (64, y - 4), (110, y + 4)], 4, rng, 0.1, 0.3, steps=2), fill=WIND)
                        for y in (84, 100)) + chevrons(rng, INK, 64, 50, 2) + chevrons(rng, WIND, 64, 46, 2),
        # Flying Darts: leaf darts fanning upwards
        lambda: "".join(path(blade(64, 108, 64 + math.cos(a) * 80, 108 - math.sin(a) * 80, 12, 0.02), fill=WIND,
                             stroke=INK, stroke_width=3) for a in [math.pi * (0.3 + 0.1 * k) for k in range(5)]),
        # Vacuum Ring: a ring with the crowd shoved outwards
        lambda: path(ring_d(64, 64, 22, 32), fill=INK) + path(ring_d(64, 64, 25, 29), fill=WIND) + "".join(
            path(poly_d([(64 + math.cos(a) * 38, 64 + math.sin(a) * 38), (64 + math.cos(a + .2) * 50,
                                                                           64 + math.sin(a + .2) * 50),
                         (64 + math.cos(a) * 58, 64 + math.sin(a) * 58), (64 + math.cos(a - .2) * 50,
                                                                          64 + math.sin(a - .2) * 50)]), fill=INK)
            for a in [k * math.pi / 3 for k in range(6)]),
    ]
    return v[(i - 1) % len(v)]()


def flower_breath(i, rng):
    v = [
        # Blossom Bed: a cluster of blossoms
        lambda: flower(rng, 44, 48, 24) + flower(rng, 84, 52, 22) + flower(rng, 62, 88, 26),
        # Thorn Hedge: a ring of thorny vine with two blossoms
        lambda: path(ring_d(64, 64, 34, 44), fill=INK) + path(ring_d(64, 64, 37, 41), fill="#4f8a3a") + "".join(
            path(poly_d([(64 + math.cos(a) * 40, 64 + math.sin(a) * 40 - 4), (64 + math.cos(a) * 54, 64 + math.sin(a) * 54),
                         (64 + math.cos(a) * 40, 64 + math.sin(a) * 40 + 4)]), fill=INK)
            for a in [k * math.pi / 4 + .3 for k in range(8)]) + flower(rng, 64, 24, 16) + flower(rng, 64, 104, 16),
        # Sowing Seeds: seeds scattered about one sprout
        lambda: "".join(ellipse(x, y, 6, 4, fill=OCHRE, stroke=INK, stroke_width=2.5)
                        for x, y in ((28, 40), (100, 36), (24, 96), (104, 100), (64, 26)))
        + path(brush([(64, 108), (64, 84), (64, 66)], 7, rng, steps=2), fill="#4f8a3a") + flower(rng, 64, 60, 22),
        # Pollen Haze: golden puffs and dust
        lambda: "".join(path(smooth_closed(blob_pts(x, y, r, r * .8, rng, 0.15, 9)), fill=GOLD, stroke=INK, stroke_width=3)
                        for x, y, r in ((48, 60, 22), (78, 54, 20), (64, 80, 22))) + "".join(
            circle(x, y, 3.5, fill=FLOWER, stroke=INK, stroke_width=1.5) for x, y in ((24, 30), (104, 30), (22, 100),
                                                                                       (106, 96), (64, 22))),
        # Vine Whip: a thorned vine sweeping an arc, a blossom at its tip
        lambda: path(brush([(20, 108), (34, 60), (70, 30), (104, 34)], 9, rng, 0.1, 0.4, steps=3), fill=INK)
        + path(brush([(22, 106), (35, 62), (70, 32), (102, 36)], 5, rng, 0.1, 0.4, steps=3), fill="#4f8a3a")
        + flower(rng, 100, 36, 16) + "".join(path(blade(x, y, x + 10, y + 10, 5, 0), fill=INK) for x, y in ((30, 78), (48, 46))),
    ]
    return v[(i - 1) % len(v)]()


def blood_breath(i, rng):
    v = [
        # Double Beat: a heart with two pulse rings
        lambda: path(ring_d(62, 62, 42, 48), fill=BLOOD, fill_opacity=0.7) + heart_m(rng, 62, 64, .8),
        # Rending Cross: two crossed cuts
        lambda: "".join(path(brush([a, b], 18, rng, 0.4, 0.4, steps=3), fill=INK) + path(brush([a, b], 9, rng, 0.4, 0.4,
                                                                                                 steps=3), fill=BLOOD)
                        for a, b in (((24, 24), (104, 104)), ((104, 24), (24, 104)))),
        # Crimson Fang: two red fangs closing
        lambda: "".join(path(smooth_closed([(64 + s * 8, 104), (64 + s * 44, 64), (64 + s * 30, 20), (64 + s * 14, 50)]),
                             fill=BLOOD, stroke=INK, stroke_width=4) for s in (-1, 1)),
        # Blood Thorns: spikes out of a pool
        lambda: ellipse(64, 100, 40, 12, fill=BLOOD, stroke=INK, stroke_width=4) + "".join(
            path(poly_d([(x - 8, 100), (x + lean, 100 - h), (x + 8, 100)]), fill=BLOOD, stroke=INK, stroke_width=3.5)
            for x, h, lean in ((40, 50, -8), (64, 78, 0), (88, 56, 8))),
        # Blood Moon: a red crescent with a drop falling from it
        lambda: path(smooth_closed([(64, 16), (100, 40), (104, 76), (78, 104), (90, 66), (82, 36)]), fill=BLOOD,
                     stroke=INK, stroke_width=4) + drop(46, 70, 12, BLOOD, rng),
    ]
    return v[(i - 1) % len(v)]()



def water_breath(i, rng):
    v = [
        lambda: wave(rng),
        lambda: spiral(rng),
        lambda: weave(rng),
        lambda: rain_cloud(rng),
        lambda: sword_m(rng) + path(brush([(26, 80), (56, 104), (98, 96)], 10, rng, steps=2), fill=WATER),
        lambda: spiral(rng, cx=44, cy=48, r=24, w=6) + spiral(rng, cx=84, cy=82, r=26, w=6),
        lambda: path(ring_d(64, 64, 30, 46), fill=INK) + path(ring_d(64, 64, 34, 42), fill=WATER) + drop(64, 64, 14,
                                                                                                       WATER, rng),
        lambda: "".join(path(blade(24 + k * 18, 24, 18 + k * 18, 100, 6, 0.05), fill=WATER, stroke=INK, stroke_width=2)
                        for k in range(5)) + wave(rng, y=96, scale=.4, curl=False),
        lambda: path(brush([(20, 100), (50, 40), (80, 70), (108, 22)], 16, rng, 0.2, 0.4, steps=3), fill=INK) + path(
            brush([(22, 98), (50, 44), (80, 72), (104, 26)], 7, rng, 0.2, 0.4, steps=3), fill="#8fc4f0"),
        lambda: drop(64, 62, 34, WATER, rng) + spiral(rng, cx=64, cy=70, r=16, w=4, col="#ffffff"),
    ]
    return v[(i - 1) % len(v)]()


def lightning_breath(i, rng):
    v = [
        lambda: bolt(rng),
        lambda: bolt(rng, pts=[(50, 14), (26, 60), (42, 60), (30, 110), (62, 50), (46, 50), (58, 14)]) + bolt(
            rng, pts=[(92, 18), (68, 64), (84, 64), (72, 112), (104, 54), (88, 54), (100, 18)]),
        lambda: zig(rng, (64, 16), (64, 66), 4, 8) + zig(rng, (64, 66), (28, 108), 3, 8) + zig(rng, (64, 66), (100, 108),
                                                                                                3, 8),
        lambda: path(ring_d(64, 64, 38, 48), fill=INK) + path(ring_d(64, 64, 41, 45), fill=BOLT) + bolt(
            rng, pts=[(70, 34), (50, 66), (62, 66), (54, 94), (80, 60), (66, 60), (76, 34)]),
        lambda: zig(rng, (14, 90), (114, 38), 6, 7) + "".join(
            path(blade(18, 60 + k * 10, 48, 56 + k * 10, 4, 0), fill=INK, fill_opacity=0.6) for k in range(3)),
        lambda: path(smooth_closed(blob_pts(64, 40, 44, 22, rng, 0.15, 10)), fill="#5a5f70", stroke=INK,
                     stroke_width=4) + zig(rng, (50, 56), (40, 108), 3, 8) + zig(rng, (80, 56), (88, 108), 3, 8),
        lambda: "".join(zig(rng, (64, 64), (64 + math.cos(a) * 50, 64 + math.sin(a) * 50), 3, 6, w=5)
                        for a in [k * math.pi / 3 for k in range(6)]) + circle(64, 64, 12, fill="#fff6c0", stroke=INK,
                                                                               stroke_width=4),
    ]
    return v[(i - 1) % len(v)]()


def beast_breath(i, rng):
    if i == 1:
        out = path(smooth_closed([(20, 40), (64, 28), (108, 40), (100, 56), (64, 50), (28, 56)]), fill="#5a1414",
                   stroke=INK, stroke_width=4)
        for x in (32, 50, 78, 96):
            out += fang(rng, x, 44, 34 if x in (32, 96) else 22, 14)
        out += path(smooth_closed([(20, 96), (64, 104), (108, 96), (100, 80), (64, 86), (28, 80)]), fill="#5a1414",
                    stroke=INK, stroke_width=4)
        return out
    return claw_marks(rng, "#b0492e", 4 if i > 2 else 3)


ELEMENTS = {
    "water": lambda rng: drop(64, 66, 32, WATER, rng),
    "lightning": lambda rng: bolt(rng),
    "beast": lambda rng: claw_marks(rng, "#b0492e"),
    "fire": lambda rng: flame(rng),
    "wind": lambda rng: wind(rng),
    "flower": lambda rng: flower(rng),
    "blood": lambda rng: drop(64, 66, 30, BLOOD, rng),
}
EL_COL = {"water": WATER, "lightning": BOLT, "beast": BEAST, "fire": FIRE, "wind": WIND, "flower": FLOWER,
          "blood": BLOOD}


# ---- relics ----

def emblem(rng):
    pts = [(64, 18), (104, 34), (98, 84), (64, 110), (30, 84), (24, 34)]
    return inked(pts, INDIGO, rng, 4) + flower(rng, 64, 60, 26, "#e8d8b0", 4)


def bandage(rng):
    out = ""
    for k in range(3):
        y = 40 + k * 22
        out += path(brush([(20, y + 6), (64, y - 6), (108, y + 4)], 16, rng, 0.1, 0.1, steps=2), fill=INK)
        out += path(brush([(22, y + 5), (64, y - 6), (106, y + 3)], 10, rng, 0.1, 0.1, steps=2), fill="#f3efe4")
    return out + circle(92, 90, 14, fill="#f3efe4", stroke=INK, stroke_width=4) + circle(92, 90, 5, fill=INK)


def sachet(rng, col="#9a6ac8"):
    body = [(34, 56), (94, 56), (104, 102), (64, 112), (24, 102)]
    out = inked(body, col, rng, 4)
    out += path(poly_d([(46, 56), (40, 38), (64, 46), (88, 38), (82, 56)]), fill=col, stroke=INK, stroke_width=4)
    out += rect(38, 52, 52, 8, fill=VERMILION, stroke=INK, stroke_width=2.5)
    # a sprig of herbs stitched on the front
    out += path(brush([(64, 104), (64, 70)], 4, rng, 0.1, 0.1, steps=2), fill="#3e5a2a")
    out += path(blade(64, 92, 46, 80, 12, -0.3) + blade(64, 84, 82, 72, 12, 0.3) + blade(64, 76, 48, 66, 10, -0.3),
                fill="#a8d890", stroke=INK, stroke_width=2)
    return out


def mist(rng):
    out = ""
    for k, y in enumerate((40, 62, 84)):
        x0 = 22 + (k % 2) * 10
        out += path(brush([(x0, y), (x0 + 40, y - 8), (x0 + 74, y + 2)], 12, rng, 0.3, 0.3, steps=2), fill="#b8c4cc",
                    stroke=INK, stroke_width=2.5)
    return out


def hairpin(rng):
    out = path("M30 104L82 52", stroke=INK, stroke_width=8, stroke_linecap="round", fill="none")
    out += path("M30 104L82 52", stroke=GOLD, stroke_width=3.5, stroke_linecap="round", fill="none")
    return out + flower(rng, 84, 46, 30, FLOWER, 5) + circle(58, 86, 5, fill=VERMILION, stroke=INK, stroke_width=2)


def drum(rng, cx=64, cy=64, s=1.0):
    out = ellipse(cx, cy + 14 * s, 40 * s, 14 * s, fill=INK)
    out += rect(cx - 40 * s, cy - 14 * s, 80 * s, 28 * s, fill="#b8502c", stroke=INK, stroke_width=4)
    out += ellipse(cx, cy + 14 * s, 37 * s, 11 * s, fill="#b8502c")
    out += ellipse(cx, cy - 14 * s, 40 * s, 14 * s, fill="#e9d8a8", stroke=INK, stroke_width=4)
    for k in range(5):
        x = cx - 32 * s + k * 16 * s
        out += path("M%s %sL%s %s" % (f(x), f(cy - 6 * s), f(x + 8 * s), f(cy + 16 * s)), stroke="#f0d28a",
                    stroke_width=3, fill="none")
    return out


def necklace(rng):
    out = ""
    for k in range(11):
        a = math.pi * (0.1 + 0.8 * k / 10)
        x, y = 64 + math.cos(a) * 44, 34 + math.sin(a) * 54
        out += circle(x, y, 7, fill="#e8e0c8" if k % 2 else INDIGO, stroke=INK, stroke_width=2.5)
    return out + drop(64, 94, 12, VERMILION, rng)


def crest(rng):
    pts = [(64, 14), (108, 40), (108, 88), (64, 114), (20, 88), (20, 40)]
    out = inked(pts, "#3a3038", rng, 4)
    return out + flame(rng, 64, 70, 0.75)


def pouch(rng):
    body = [(30, 60), (98, 60), (108, 100), (64, 114), (20, 100)]
    out = inked(body, BLOOD, rng, 4)
    out += path(poly_d([(44, 60), (38, 36), (64, 44), (90, 36), (84, 60)]), fill=BLOOD, stroke=INK, stroke_width=4)
    out += rect(36, 56, 56, 8, fill=GOLD, stroke=INK, stroke_width=2.5)
    return out + drop(64, 88, 11, "#e06050", rng)


def flask(rng):
    body = [(50, 50), (78, 50), (102, 96), (92, 112), (36, 112), (26, 96)]
    out = rect(52, 20, 24, 34, fill="#cfd8dc", stroke=INK, stroke_width=4)
    out += rect(48, 14, 32, 10, fill="#8a5a3a", stroke=INK, stroke_width=3)
    out += inked(body, "#cfe6e0", rng, 4)
    out += path(poly_d([(34, 90), (94, 90), (100, 100), (92, 110), (36, 110), (28, 100)]), fill="#7ab89a")
    for x, y in ((54, 84), (70, 74), (62, 64)):
        out += circle(x, y, 4, fill="#ffffff", stroke=INK, stroke_width=1.5)
    return out


def talisman(rng):
    out = path(poly_d([(40, 14), (88, 14), (92, 114), (36, 114)]), fill="#f0dca0", stroke=INK, stroke_width=4)
    out += path(brush([(64, 26), (60, 50), (68, 74), (62, 100)], 8, rng, 0.2, 0.3, steps=2), fill=VERMILION)
    for y in (40, 64, 88):
        out += path(blade(48, y, 80, y + 4, 5, 0.05), fill=INK)
    return out + circle(64, 104, 6, fill=VERMILION)


def bell(rng):
    body = [(64, 20), (88, 36), (94, 80), (108, 96), (20, 96), (34, 80), (40, 36)]
    out = path("M64 8L64 22", stroke=INK, stroke_width=6, fill="none")
    out += inked(body, GOLD, rng, 4)
    out += circle(64, 104, 10, fill=INK) + path(brush([(50, 40), (46, 70)], 5, rng, steps=2), fill="#f6e2a0")
    return out


def shard(rng, col="#d9dde0", red=False):
    pts = [(30, 104), (52, 30), (84, 16), (96, 44), (74, 62), (80, 92)]
    out = inked(pts, col, rng, 4)
    out += path(poly_d([(52, 30), (84, 16), (74, 62)]), fill="#ffffff", fill_opacity=0.5)
    if red:
        out += path(brush([(40, 96), (58, 50), (82, 22)], 6, rng, 0.2, 0.4, steps=2), fill=VERMILION)
    return out


RELICS = {
    "01": emblem, "02": lambda r: sun(r), "03": lambda r: wind(r, "#8ab8d8"),
    "04": lambda r: pickup.feather_shape(r, 44, 114, 84, 14, 34, "#f6e7a0", INK) + bolt(
        r, pts=[(100, 20), (84, 48), (94, 48), (86, 72), (108, 42), (98, 42), (106, 20)], w=.7),
    "05": lambda r: shard(r, "#f0b060") + flame(r, 90, 92, 0.4),
    "06": lambda r: sword_m(r) + "".join(drop(x, y, 7, BLOOD, r) for x, y in ((40, 40), (94, 94))),
    "07": sachet, "08": mist, "09": bandage, "10": hairpin, "11": lambda r: drum(r),
    "12": lambda r: shard(r, "#e8c0b8", True), "13": necklace, "14": crest, "15": pouch, "16": flask,
    "17": talisman, "18": bell,
}
RELIC_WASH = {"01": INDIGO, "02": "#e0762c", "03": WIND, "04": BOLT, "05": FIRE, "06": BLOOD, "07": "#9a6ac8",
              "08": "#8a9aa8", "09": OCHRE, "10": FLOWER, "11": FIRE, "12": BLOOD, "13": INDIGO, "14": FIRE,
              "15": BLOOD, "16": MOSS, "17": OCHRE, "18": GOLD}


# ---- tree ----

def heart_m(rng, cx=60, cy=62, s=1.0):
    base = [(64, 116), (20, 76), (10, 44), (24, 18), (50, 14), (64, 32), (78, 14), (104, 18), (118, 44), (108, 76)]
    pts = [(cx + (x - 64) * .7 * s, cy + (y - 64) * .7 * s) for x, y in base]
    return path(smooth_closed(grow(pts, 4, rng, 0.3)), fill=INK) + path(smooth_closed(pts), fill=VERMILION)


def coin(rng):
    out = circle(58, 62, 40, fill=INK) + circle(58, 62, 35, fill=GOLD) + rect(48, 52, 20, 20, fill=INK)
    return out + path(ring_d(58, 62, 27, 30), fill="#a07820")


def star(rng):
    pts = []
    for i in range(16):
        a = i * math.pi / 8 - math.pi / 2
        r = 48 if i % 2 == 0 else 18
        pts.append((60 + math.cos(a) * r, 62 + math.sin(a) * r))
    return path(poly_d(grow(pts, 4, rng, 0.2)), fill=INK) + path(poly_d(pts), fill="#f2c23a")


def unlock_char(n):
    def draw(rng):
        import character
        return character.mini(n, rng)
    return draw


def landscape_m(rng, sky, hill, moon=False):
    out = rect(20, 26, 88, 76, fill=sky, stroke=INK, stroke_width=4)
    out += path(poly_d([(22, 100), (22, 76), (48, 52), (70, 72), (86, 58), (106, 78), (106, 100)]), fill=hill)
    out += path(poly_d([(56, 100), (62, 72), (66, 72), (74, 100)]), fill=OCHRE)
    out += circle(88, 42, 8, fill="#f6e7a0" if moon else "#f2b43a")
    return out


TREE = {
    "a1": (lambda r: heart_m(r), "plus", VERMILION),
    "a3": (lambda r: circle(58, 62, 30, fill=INK) + circle(58, 62, 25, fill="#3f8fd8") + circle(50, 54, 7,
                                                                                                   fill="#ffffff"),
           "plus", "#3f8fd8"),
    "b1": (lambda r: sword_m(r), "speed", INDIGO),
    "b3": (coin, "plus", GOLD),
    "c1": (lambda r: sword_m(r, (26, 102), (96, 24), "#e8c0b8"), "plus", VERMILION),
    "c2": (lambda r: heart_m(r) + drop(60, 60, 10, "#f0f0f0", r), "plus", MOSS),
    "c3": (demon_sigil, "down", JADE),
    "c4": (demon_sigil, "time", JADE),
    "c5": (star, "plus", GOLD),
    "c6": (lambda r: rings(r, INDIGO), "plus", INDIGO),
    "d1": (unlock_char(2), None, BOLT),
    "d2": (lambda r: landscape_m(r, "#9ab8b0", "#3e5a3a"), None, MOSS),
    "d3": (unlock_char(3), None, WATER),
    "d4": (lambda r: landscape_m(r, "#2f3a5a", "#151d30", True), None, INDIGO),
    "d5": (unlock_char(4), None, BEAST),
}


def icon(body, wash, seed, badge_kind=None, badge_col=INK):
    rng = random.Random(seed)
    out = frame(wash, rng) + body(rng)
    if badge_kind:
        out += badge(badge_kind, rng, badge_col)
    return svg(128, 128, out)


def level_picture(n, seed):
    rng = random.Random(seed)
    W, H = 320, 180
    pal = {1: ("#bcd6e6", "#e8eef0", "#7f9a52", "#5e7a3f", "#caa468", "#f2b43a"),
           2: ("#a9b8ae", "#d6ddd6", "#3e5a3a", "#2a4230", "#8b7a58", None),
           3: ("#1d2740", "#34466a", "#243452", "#141c30", "#56627a", "#f6e7a0")}[n]
    sky, sky2, hill, hill2, road_c, sun_c = pal
    defs = linear("sk", [(0, sky, 1), (1, sky2, 1)])
    out = rect(0, 0, W, H, fill="url(#sk)")
    if sun_c:
        out += circle(240, 46, 26 if n == 1 else 20, fill=sun_c, fill_opacity=0.95)
        if n == 3:
            out += circle(250, 40, 18, fill=sky)
    far = [(0, 110), (40, 70), (80, 92), (130, 50), (180, 88), (230, 62), (280, 96), (320, 74), (320, 180), (0, 180)]
    out += path(poly_d(far), fill=hill, fill_opacity=0.6)
    near = [(0, 140), (60, 112), (120, 130), (200, 104), (260, 124), (320, 110), (320, 180), (0, 180)]
    out += path(smooth_closed(near[:6] + [(340, 200), (-20, 200)]), fill=hill2)
    out += path(poly_d([(130, 180), (156, 118), (164, 118), (200, 180)]), fill=road_c, stroke=INK, stroke_width=3)
    if n == 2:
        for x in (40, 80, 240, 280):
            out += path(poly_d([(x, 60), (x + 22, 130), (x - 22, 130)]), fill="#22382a", stroke=INK, stroke_width=3)
        for y in (96, 128):
            out += path(smooth_closed(blob_pts(160, y, 170, 10, rng, 0.2, 10)), fill="#f4f1ea", fill_opacity=0.45)
    if n == 3:
        for _ in range(14):
            out += circle(rng.uniform(10, 310), rng.uniform(8, 90), rng.uniform(1, 2.2), fill="#e8eefc")
        # the old temple on the ridge, its roof curling up, and the black pool below it
        roof = [(44, 80), (70, 66), (96, 80), (88, 82), (52, 82)]
        out += path(poly_d(grow(roof, 3, rng, 0.2)), fill=INK) + path(poly_d(roof), fill="#2a3450")
        out += rect(56, 82, 28, 18, fill="#3e4a66", stroke=INK, stroke_width=2.5)
        out += rect(66, 88, 8, 12, fill="#f6e7a0", fill_opacity=0.8)
        out += path(smooth_closed(blob_pts(250, 150, 52, 12, rng, 0.08, 10)), fill="#0a0f1c", stroke=INK, stroke_width=3)
        out += path(brush([(216, 148), (262, 146)], 2.5, rng, steps=2), fill="#f6e7a0", fill_opacity=0.6)
    if n == 1:
        for x in (60, 268):
            out += inked(blob_pts(x, 140, 24, 14, rng, 0.15, 9), MOSS, rng, 3)
    out += rect(2, 2, W - 4, H - 4, fill="none", stroke=INK, stroke_width=5)
    return svg(W, H, out, defs)


def build(out):
    for i in range(1, 11):
        out("Icon/Breath/water %d" % i, icon(lambda r, i=i: water_breath(i, r), WATER, 100 + i))
    for i in range(1, 8):
        out("Icon/Breath/lightning %d" % i, icon(lambda r, i=i: lightning_breath(i, r), BOLT, 200 + i))
    for i in (1, 2):
        out("Icon/Breath/beast %d" % i, icon(lambda r, i=i: beast_breath(i, r), BEAST, 300 + i))
    for k, draw, col, seed in (("fire", fire_breath, FIRE, 1000), ("wind", wind_breath, WIND, 1010),
                               ("flower", flower_breath, FLOWER, 1020), ("blood", blood_breath, BLOOD, 1030)):
        for i in range(1, 6):
            out("Icon/Breath/%s %d" % (k, i), icon(lambda r, i=i, draw=draw: draw(i, r), col, seed + i))
    for n, k in enumerate(("water", "lightning", "beast", "fire", "wind", "flower"), 1):
        out("Icon/Breath/element %d %s" % (n, k), icon(ELEMENTS[k], EL_COL[k], 400 + n))
    names = ["01 vorthan emblem", "02 sun of the kelmar", "03 wind haorl", "04 thunder feather",
             "05 flame pillar blade shard", "06 blood edge", "07 butterfly house sachet", "08 mist wisp",
             "09 training bandage", "10 flower hairpin", "11 echo drum", "12 cirmson blade fragment", "13 necklace",
             "14 pillar crest", "15 blood pouch", "16 aromatic flask", "17 stillness tallsman", "18 sound bell"]
    for n in names:
        k = n[:2]
        out("Icon/Relic/" + n, icon(RELICS[k], RELIC_WASH[k], 500 + int(k)))
    for n, k in enumerate(("water", "lightning", "beast", "fire", "wind", "flower", "blood"), 1):
        out("Icon/BreathType/%02d %s" % (n, k), icon(ELEMENTS[k], EL_COL[k], 600 + n))
    for n, k in enumerate(("fire", "wind", "flower", "blood"), 1):
        out("Icon/Tree/e%d learn %s" % (n, k), icon(ELEMENTS[k], EL_COL[k], 850 + n, "plus", EL_COL[k]))
    for k in ("water", "lightning", "beast", "fire", "wind", "flower", "blood"):
        for n, kind in enumerate(("damage", "speed", "range"), 1):
            out("Icon/Overall/%s %02d %s" % (k, n, kind),
                icon(lambda r, k=k: shrink(ELEMENTS[k](r)), EL_COL[k], 700 + n, kind, EL_COL[k]))
    tree_names = ["a1 life max", "a3 additional experience", "b1 attack speed", "b3 additional money",
                  "c1 additional dmg", "c2 life heal", "c3 demon mark level reduce", "c4 demon mark last time additional",
                  "c5 crit chance additional", "c6 breath range", "d1 unlock qi", "d2 unlock level two", "d3 unlock zhu",
                  "d4 unlock level three", "d5 unlock dou"]
    for n in tree_names:
        body, kind, col = TREE[n[:2]]
        out("Icon/Tree/" + n, icon(body, col, 800 + sum(map(ord, n[:2])) % 50, kind, col))  # a stable seed
    for n, k in enumerate(("01 level one", "02 level two", "03 level three"), 1):
        out("Level/" + k, level_picture(n, 900 + n))


def shrink(body):
    return body
