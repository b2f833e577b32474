"""Breath sprites: the demon marks' aura and the water breaths' bullets (flowing blue strokes, foam,
droplets). Bullets are drawn at 0.35 opacity over the road, so every shape keeps a dark ink rim and a
white foam core to stay readable when faint."""
import math
import random

from ink import *

WATER_DEEP = "#0a3f8c"
WATER = "#1677e8"
WATER_LIGHT = "#5fb8ff"
FOAM = "#ffffff"
RIM = "#061d45"  # a deep-water rim instead of ink, so faint strokes stay blue and never read as blood
# The demon marks are a boon of the swordsman: jade, never the red kept for what hurts him.
MARK = "#2fc4a8"
MARK_DARK = "#0f4e48"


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
        body += path(brush(inner, 6, rng, head=0.3, tail=0.5, steps=3), fill="#e4fff6", fill_opacity=0.9)
    body += path(ring_d(128, 128, 64, 72), fill=MARK_DARK, fill_opacity=0.8)
    return svg(256, 256, body, d)


def swirl_pts(cx, cy, r0, r1, a0, turns, n=7):
    """Control points of a stroke that curls from radius r0 to r1 while turning `turns` half-turns."""
    return [(cx + math.cos(a0 + math.pi * turns * k / (n - 1)) * (r0 + (r1 - r0) * k / (n - 1)),
             cy + math.sin(a0 + math.pi * turns * k / (n - 1)) * (r0 + (r1 - r0) * k / (n - 1))) for k in range(n)]


def wave_stroke(pts, w, rng, colour=WATER, core=FOAM, head=0.3, tail=0.4):
    """A water stroke: an ink rim, the blue body and a thin foam line along it."""
    body = path(brush(pts, w + 10, rng, head, tail, steps=3), fill=RIM, fill_opacity=0.8)
    body += path(brush(pts, w, rng, head, tail, steps=3), fill=colour)
    body += path(brush(pts[:max(3, len(pts) * 2 // 3)], max(3, w * 0.3), rng, head, tail, steps=3), fill=core)
    return body


def droplet(cx, cy, r, rng, colour=WATER_LIGHT):
    """A falling drop with its point upwards."""
    pts = [(cx, cy - r * 2.2), (cx + r * 0.9, cy - r * 0.2), (cx + r, cy + r * 0.4), (cx, cy + r),
           (cx - r, cy + r * 0.4), (cx - r * 0.9, cy - r * 0.2)]
    return inked(pts, colour, rng, rim=3, ink=RIM) + circle(cx - r * 0.3, cy - r * 0.1, r * 0.28, fill=FOAM)


def water_one():
    """Ripple: a crown of curling crests around a clear centre, foam on every crest."""
    rng = random.Random(21)
    body = path(ring_d(128, 128, 96, 124), fill=WATER_DEEP, fill_opacity=0.55)
    for i in range(6):
        a = i * math.pi / 3
        body += wave_stroke(swirl_pts(128, 128, 118, 78, a, 0.3, 5), 22, rng)
    body += path(ring_d(128, 128, 112, 120), fill=FOAM, fill_opacity=0.9)
    return svg(256, 256, body)


def water_two():
    """Eddy: two wavy rings of water around the swordsman, the inner one lighter."""
    rng = random.Random(22)
    body = ""
    for r, w, colour in ((112, 24, WATER), (74, 16, WATER_LIGHT)):
        pts = []
        for k in range(17):
            a = 2 * math.pi * k / 16
            rr = r + (6 if k % 2 else -6)
            pts.append((128 + math.cos(a) * rr, 128 + math.sin(a) * rr))
        body += path(brush(pts, w + 10, rng, 0.05, 0.05, 0.1, steps=2), fill=RIM, fill_opacity=0.8)
        body += path(brush(pts, w, rng, 0.05, 0.05, 0.1, steps=2), fill=colour)
    for i in range(8):
        a = i * math.pi / 4 + 0.3
        body += circle(128 + math.cos(a) * 112, 128 + math.sin(a) * 112, 7, fill=FOAM)
    return svg(256, 256, body)


def water_three():
    """Weaving stream: a round current head whose foam spirals into its centre."""
    rng = random.Random(23)
    body = circle(128, 128, 120, fill=RIM, fill_opacity=0.8) + circle(128, 128, 110, fill=WATER_DEEP)
    body += wave_stroke(swirl_pts(128, 128, 100, 12, 0, 1.6, 8), 26, rng, WATER)
    body += path(brush(swirl_pts(128, 128, 96, 20, 0.4, 1.4, 7), 8, rng, steps=3), fill=FOAM)
    return svg(256, 256, body)


def water_four_cloud():
    """Rain cloud: a heavy ink-blue cloud that rides on the swordsman, rain streaks under it."""
    rng = random.Random(24)
    body = ""
    for x, y, rx, ry in ((80, 120, 62, 48), (150, 104, 70, 56), (190, 140, 52, 40), (120, 150, 70, 42)):
        body += path(smooth_closed(blob_pts(x, y, rx + 8, ry + 8, rng, 0.1, 9)), fill=RIM, fill_opacity=0.85)
    for x, y, rx, ry in ((80, 120, 62, 48), (150, 104, 70, 56), (190, 140, 52, 40), (120, 150, 70, 42)):
        body += path(smooth_closed(blob_pts(x, y, rx, ry, rng, 0.1, 9)), fill=INDIGO)
    body += path(brush([(60, 108), (110, 80), (170, 74)], 12, rng, steps=3), fill=WATER_LIGHT)
    for i in range(7):
        x = 50 + i * 26
        body += path(brush([(x, 186), (x - 6, 214), (x - 12, 246)], 7, rng, 0.2, 0.6, steps=2), fill=WATER_LIGHT)
    return svg(256, 256, body)


def water_four_drop():
    """One rain drop of the volleys: drawn squat, the bullet stretches it tall and thin."""
    rng = random.Random(25)
    body = path(smooth_closed(blob_pts(128, 128, 118, 118, rng, 0.05, 10)), fill=RIM, fill_opacity=0.85)
    body += path(smooth_closed(blob_pts(128, 136, 100, 104, rng, 0.05, 10)), fill=WATER_LIGHT)
    body += ellipse(96, 100, 26, 40, fill=FOAM)
    return svg(256, 256, body)


def water_five():
    """Waterfall thrust: vertical falling streaks, stretched by the bullet into a tall narrow jet."""
    rng = random.Random(26)
    body = rect(0, 0, 256, 256, fill=RIM, fill_opacity=0.7) + rect(24, 0, 208, 256, fill=WATER_DEEP)
    for x, w, colour in ((70, 40, WATER), (128, 46, WATER_LIGHT), (186, 40, WATER)):
        body += path(brush([(x, 0), (x + 6, 128), (x - 4, 256)], w, rng, 0.02, 0.02, 0.2, steps=3), fill=colour)
    body += path(brush([(128, 0), (130, 128), (126, 256)], 14, rng, 0.02, 0.02, steps=3), fill=FOAM)
    return svg(256, 256, body)


def water_six():
    """Whirlpool: arms spiralling round a clear eye that leaves the swordsman seen; the bullet spins it."""
    rng = random.Random(27)
    body = path(ring_d(128, 128, 50, 124), fill=RIM, fill_opacity=0.6)
    body += path(ring_d(128, 128, 56, 116), fill=WATER_DEEP, fill_opacity=0.8)
    for i in range(4):
        body += wave_stroke(swirl_pts(128, 128, 116, 52, i * math.pi / 2, 0.9, 6), 20, rng, WATER)
    return svg(256, 256, body)


def water_seven():
    """Tidal wall: an upright wave whose crest curls over at the top; drawn for a box twice as tall as wide."""
    rng = random.Random(28)
    body = rect(0, 40, 256, 216, fill=RIM, fill_opacity=0.75) + rect(14, 52, 228, 204, fill=WATER_DEEP)
    for x in (60, 128, 196):
        body += path(brush([(x, 250), (x + 10, 160), (x - 8, 80)], 30, rng, 0.1, 0.3, steps=3), fill=WATER)
    crest = [(6, 70), (60, 18), (140, 6), (210, 24), (250, 70), (214, 64), (180, 54)]
    body += path(brush(crest, 34, rng, 0.2, 0.4, steps=3), fill=RIM)
    body += path(brush(crest, 20, rng, 0.2, 0.4, steps=3), fill=FOAM)
    for x in (40, 100, 160, 220):
        body += circle(x, 90, 8, fill=FOAM)
    return svg(256, 256, body)


def water_eight():
    """Splash: droplets flung outwards from a bright burst."""
    rng = random.Random(29)
    body = circle(128, 128, 70, fill=RIM, fill_opacity=0.75) + circle(128, 128, 60, fill=WATER)
    body += path(smooth_closed(blob_pts(128, 128, 40, 40, rng, 0.3, 10)), fill=FOAM)
    flicks = ""
    for i in range(10):
        a = i * math.pi / 5 + rng.uniform(-0.15, 0.15)
        r = rng.uniform(96, 112)
        flicks += blade(128 + math.cos(a) * 56, 128 + math.sin(a) * 56, 128 + math.cos(a) * r,
                        128 + math.sin(a) * r, 22, rng.uniform(-0.1, 0.1))
    body += path(flicks, fill=WATER, stroke=RIM, stroke_width=4, stroke_opacity=0.8)
    for i in range(10):
        a = i * math.pi / 5 + 0.3
        body += droplet(128 + math.cos(a) * 112, 128 + math.sin(a) * 112, 8, rng)
    return svg(256, 256, body)


def water_nine_drop():
    """One burst of the rising spray: a geyser puff of foam with drops thrown up."""
    rng = random.Random(30)
    body = path(smooth_closed(blob_pts(128, 140, 100, 84, rng, 0.18, 12)), fill=RIM, fill_opacity=0.8)
    body += path(smooth_closed(blob_pts(128, 140, 88, 72, rng, 0.18, 12)), fill=WATER_LIGHT)
    body += path(smooth_closed(blob_pts(128, 134, 48, 38, rng, 0.25, 9)), fill=FOAM)
    for x, y in ((70, 40), (128, 20), (186, 40)):
        body += droplet(x, y + 12, 12, rng, WATER)
    return svg(256, 256, body)


def water_ten():
    """Crashing wave: a great crest curling over with claws of foam, deep blue beneath."""
    rng = random.Random(31)
    body = circle(128, 128, 124, fill=RIM, fill_opacity=0.75) + circle(128, 128, 114, fill=WATER_DEEP)
    body += wave_stroke(swirl_pts(128, 128, 104, 36, math.pi * 0.9, 1.3, 8), 40, rng, WATER, FOAM, 0.15, 0.5)
    claws = ""
    for i in range(7):
        a = math.pi * (0.95 + i * 0.16)
        claws += blade(128 + math.cos(a) * 96, 128 + math.sin(a) * 96, 128 + math.cos(a + 0.22) * 122,
                       128 + math.sin(a + 0.22) * 122, 16, 0.2)
    body += path(claws, fill=FOAM)
    body += path(brush(swirl_pts(128, 128, 70, 20, math.pi * 1.9, 0.9, 5), 14, rng, steps=3), fill=WATER_LIGHT)
    return svg(256, 256, body)


def build(out):
    out("Effect/demonMarks", demon_marks())
    out("Bullet/Water/waterOne", water_one())
    out("Bullet/Water/waterTwo", water_two())
    out("Bullet/Water/waterThree", water_three())
    out("Bullet/Water/waterFourCloud", water_four_cloud())
    out("Bullet/Water/waterFourDrop", water_four_drop())
    out("Bullet/Water/waterFive", water_five())
    out("Bullet/Water/waterSix", water_six())
    out("Bullet/Water/waterSeven", water_seven())
    out("Bullet/Water/waterEight", water_eight())
    out("Bullet/Water/waterNineDrop", water_nine_drop())
    out("Bullet/Water/waterTen", water_ten())
