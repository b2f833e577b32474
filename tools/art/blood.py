"""Blood bullets: glossy wine-dark splashes, drips and thorns over a near-black wash, ink rims.

Drawn at a third of their opacity like every bullet. Red in the fight means a blow about to land on
the swordsman, so the blood breaths wear wine-violet, wet and glossy with pale highlights, and no
bone: apart from the beast breaths' dried blood and from the demons' red in a crowd."""
import math
import random

from ink import *

NIGHT = "#14050f"
CRIMSON = "#7a1d5c"  # wine-violet: red in the fight is kept for the blows that hurt the swordsman
DARK = "#3e0a2c"
SHINE = "#f4c6e4"


def splat_pts(cx, cy, r, rng, n=14, spike=0.35):
    """A splash outline: a round body with uneven spurts."""
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + (spike * rng.uniform(0.4, 1) if i % 2 else -0.1 * rng.uniform(0, 1)))
        out.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return out


def drip(cx, cy, s, rng):
    pts = [(cx, cy - s * 1.5), (cx + s * .8, cy), (cx + s * .7, cy + s * .7), (cx, cy + s), (cx - s * .7, cy + s * .7),
           (cx - s * .8, cy)]
    return inked(pts, CRIMSON, rng, 3) + circle(cx - s * .3, cy, s * .22, fill=SHINE)


def night_disc(id_, r0=0.7):
    return radial(id_, [(0, NIGHT, 0.9), (r0, NIGHT, 0.85), (1, NIGHT, 0)])


def heart():
    """Blood 1: the double beat: a splash bursting from the swordsman, drops flung around it."""
    rng = random.Random(431)
    d = radial("h", [(0, DARK, 0.9), (0.6, NIGHT, 0.9), (1, NIGHT, 0)])
    body = circle(128, 128, 126, fill="url(#h)")
    body += path(ring_d(128, 128, 104, 112), fill=CRIMSON, fill_opacity=0.9)
    body += inked(splat_pts(128, 128, 70, rng, 16, 0.45), CRIMSON, rng, 5)
    body += path(smooth_closed(blob_pts(118, 118, 30, 24, rng, 0.2, 9)), fill=SHINE, fill_opacity=0.7)
    for i in range(8):
        a = i * math.pi / 4 + 0.4
        body += drip(128 + math.cos(a) * 100, 128 + math.sin(a) * 100, 9, rng)
    return svg(256, 256, body, d)


def cross():
    """Blood 2: two crossed cuts on the nearest demon, blood running from them."""
    rng = random.Random(432)
    d = night_disc("c", 0.6)
    body = circle(128, 128, 126, fill="url(#c)")
    for a, b in (((24, 24), (232, 232)), ((232, 24), (24, 232))):
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        body += path(brush([a, mid, b], 44, rng, 0.45, 0.45, 0.2, steps=3), fill=INK)
        body += path(brush([a, mid, b], 30, rng, 0.45, 0.45, 0.2, steps=3), fill=CRIMSON)
        body += path(brush([a, mid, b], 8, rng, 0.5, 0.5, steps=3), fill=SHINE)
    for x, y in ((72, 150), (184, 150), (128, 190)):
        body += drip(x, y, 10, rng)
    return svg(256, 256, body, d)


def fang():
    """Blood 3: a crimson bite up ahead: two curved fangs closing over a 90-degree wedge."""
    rng = random.Random(433)
    d = radial("f", [(0, DARK, 0.9), (0.8, NIGHT, 0.85), (1, NIGHT, 0)])
    body = cone_wedge(128, 128, 124, "url(#f)")
    for side in (-1, 1):
        pts = [(128 + side * 12, 124), (128 + side * 60, 70), (128 + side * 44, 14), (128 + side * 12, 40)]
        body += path(smooth_closed(grow(pts, 5, rng, 0.2)), fill=INK) + path(smooth_closed(pts), fill=CRIMSON)
        body += path(brush([(128 + side * 50, 70), (128 + side * 40, 30)], 6, rng, steps=3), fill=SHINE)
    body += drip(128, 64, 12, rng)
    return svg(256, 256, body, d)


def thorns():
    """Blood 4: thorns of blood springing up under a demon."""
    rng = random.Random(434)
    d = night_disc("t", 0.65)
    body = circle(128, 128, 124, fill="url(#t)")
    body += path(smooth_closed(splat_pts(128, 150, 56, rng, 12, 0.2)), fill=DARK, stroke=INK, stroke_width=4)
    for i in range(7):
        a = -math.pi / 2 + (i - 3) * 0.38 + rng.uniform(-0.08, 0.08)
        L = rng.uniform(90, 118) * (1 - abs(i - 3) * 0.1)
        bx, by = 128 + math.cos(a) * 20, 156 + math.sin(a) * 8
        tip = (bx + math.cos(a) * L, by + math.sin(a) * L)
        nx, ny = -math.sin(a), math.cos(a)
        spike = [(bx + nx * 12, by + ny * 12), tip, (bx - nx * 12, by - ny * 12)]
        body += path(poly_d(grow(spike, 4, rng, 0.2)), fill=INK) + path(poly_d(spike), fill=CRIMSON)
        body += path(poly_d([(bx + nx * 3, by + ny * 3), tip, (bx + nx * 7, by + ny * 7)]), fill=SHINE)
    return svg(256, 256, body, d)


def moon():
    """Blood 5: a blood moon turning close around the swordsman: a thin red ring with drops on it."""
    rng = random.Random(435)
    d = radial("m", [(0, NIGHT, 0), (0.6, NIGHT, 0), (0.78, NIGHT, 0.9), (1, NIGHT, 0.75)])
    body = path(ring_d(128, 128, 80, 126), fill="url(#m)")
    body += path(ring_d(128, 128, 96, 116), fill=INK) + path(ring_d(128, 128, 100, 112), fill=CRIMSON)
    body += path(blade(128 + 106, 128, 128, 128 - 106, 10, 0.2), fill=SHINE, fill_opacity=0.85)
    for i in range(6):
        a = i * math.pi / 3 + 0.5
        body += drip(128 + math.cos(a) * 106, 128 + math.sin(a) * 106 + 6, 8, rng)
    return svg(256, 256, body, d)


def build(out):
    out("Bullet/Blood/bloodHeart", heart())
    out("Bullet/Blood/bloodCross", cross())
    out("Bullet/Blood/bloodFang", fang())
    out("Bullet/Blood/bloodThorns", thorns())
    out("Bullet/Blood/bloodMoon", moon())
