"""Lightning bullets: sharp yellow-white bolts and sparks over a storm-violet wash, ink rims.

Bullets are drawn at a third of their opacity over the road, so each sprite fills the area it
strikes with a dark wash and lays its bolts over it: the bolts keep their contrast against their own
wash whatever lies beneath, and the violet keeps them apart from the water breaths' blue."""
import math
import random

from ink import *

GOLD = "#ffd23a"
PALE = "#fff7cc"
STORM = "#2e2250"
STORM2 = "#4b3a86"


def jag(p0, p1, n, amp, rng, taper=True):
    """A zigzag from p0 to p1 in n segments, kicked sideways at each joint (never at the ends)."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    pts = [p0]
    side = rng.choice((-1, 1))
    for i in range(1, n):
        t = i / n + rng.uniform(-0.3, 0.3) / n
        k = amp * (math.sin(t * math.pi) if taper else 1) * rng.uniform(0.55, 1.0) * side
        side = -side
        pts.append((p0[0] + dx * t + nx * k, p0[1] + dy * t + ny * k))
    pts.append(p1)
    return pts


def ribbon(pts, w0, w1):
    """A sharp-cornered outline along a polyline, w0 wide at its start and w1 at its end."""
    n = len(pts)
    return sides(pts, lambda i: (w0 + (w1 - w0) * i / (n - 1)) / 2)


def bolt(pts, w0, w1, rim=5):
    """An ink-rimmed bolt: dark rim, gold body, white-hot core, all with sharp corners."""
    out = path(poly_d(ribbon(pts, w0 + rim * 2, w1 + rim * 2)), fill=INK)
    out += path(poly_d(ribbon(pts, w0, w1)), fill=GOLD)
    out += path(poly_d(ribbon(pts, w0 * 0.45, w1 * 0.45)), fill="#ffffff")
    return out


def spark(cx, cy, r, rng, points=6, inner=0.28, rim=4):
    """A sharp star of uneven rays: the crackle where a bolt lands."""
    pts = []
    a0 = rng.uniform(0, math.pi)
    for i in range(points * 2):
        a = a0 + i * math.pi / points + rng.uniform(-0.12, 0.12)
        rr = r * (rng.uniform(0.7, 1.0) if i % 2 == 0 else inner)
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return (path(poly_d(grow(pts, rim, rng, 0.2)), fill=INK) + path(poly_d(pts), fill=GOLD)
            + path(poly_d([(cx + (x - cx) * .5, cy + (y - cy) * .5) for x, y in pts]), fill="#ffffff"))


def wash_disc(cx, cy, r, id_="w"):
    """The storm wash of a round strike: deep violet, lighter towards its rim, with an ink edge."""
    d = radial(id_, [(0, STORM, 0.95), (0.8, STORM2, 0.95), (1, STORM2, 0.9)])
    return circle(cx, cy, r, fill=INK) + circle(cx, cy, r - 5, fill="url(#%s)" % id_), d


def column():
    """Lightning 1: a pillar of lightning filling the whole box, bright from end to end, in a storm
    glow that fades out at its sides, so the pillar never reads as a dark box over the road."""
    rng = random.Random(201)
    W, H = 128, 512
    d = linear("g", [(0, STORM, 0), (0.5, STORM2, 0.6), (1, STORM, 0)], "0", "0", "1", "0")
    body = rect(0, 0, W, H, fill="url(#g)")
    body += bolt(jag((64, 2), (64, H - 2), 9, 34, rng, taper=False), 30, 30, rim=7)
    for y in (120, 300, 420):
        side = rng.choice((-1, 1))
        body += bolt(jag((64, y), (64 + side * 50, y + 60), 3, 10, rng), 12, 3, rim=5)
    return svg(W, H, body, d)


def spear():
    """Lightning 4: a long blade of lightning, pointed at the demon it is thrown at (the top)."""
    rng = random.Random(204)
    W, H = 128, 512
    blade_pts = [(64, 0), (118, 90), (110, H), (18, H), (10, 90)]
    d = linear("g", [(0, STORM2, 0.95), (1, STORM, 0.95)])
    body = path(poly_d(blade_pts), fill=INK)
    body += path(poly_d([(64, 14), (110, 94), (103, H), (25, H), (18, 94)]), fill="url(#g)")
    main = jag((64, H - 4), (64, 40), 8, 26, rng)
    body += bolt(main, 14, 24, rim=6)
    for i in (3, 5):
        p = main[i]
        body += bolt(jag(p, (p[0] + rng.choice((-1, 1)) * 36, p[1] - 60), 3, 8, rng), 10, 3, rim=4)
    body += spark(64, 46, 44, rng, 8, 0.3)
    return svg(W, H, body, d)


def burst():
    """Lightning 2: a thunderclap, bolts radiating from a white-hot heart to the rim."""
    rng = random.Random(202)
    body, d = wash_disc(128, 128, 126)
    for i in range(8):
        a = i * math.pi / 4 + rng.uniform(-0.15, 0.15)
        end = (128 + math.cos(a) * 120, 128 + math.sin(a) * 120)
        body += bolt(jag((128 + math.cos(a) * 24, 128 + math.sin(a) * 24), end, 4, 12, rng), 18, 5, rim=5)
    body += spark(128, 128, 56, rng, 8, 0.35, rim=6)
    return svg(256, 256, body, d)


def drop():
    """Lightning 3's drops: a small struck spot, a bright star of crackling rays, the same at any turn."""
    rng = random.Random(203)
    body, d = wash_disc(64, 64, 63)
    for i in range(5):
        a = i * 2 * math.pi / 5 + rng.uniform(-0.2, 0.2)
        body += bolt(jag((64, 64), (64 + math.cos(a) * 58, 64 + math.sin(a) * 58), 3, 7, rng), 13, 3, rim=4)
    body += spark(64, 64, 34, rng, 6, 0.38, rim=4)
    return svg(128, 128, body, d)


def orb():
    """Lightning 5: ball lightning, a white-gold sphere veined with violet, ringed by short arcs."""
    rng = random.Random(205)
    d = radial("c", [(0, "#ffffff", 1), (0.55, PALE, 1), (1, GOLD, 1)])
    body, dw = wash_disc(128, 128, 126, "w")
    body += circle(128, 128, 84, fill=INK) + circle(128, 128, 77, fill="url(#c)")
    for i in range(5):
        a = i * 2 * math.pi / 5 + rng.uniform(-0.3, 0.3)
        vein = jag((128 + math.cos(a) * 12, 128 + math.sin(a) * 12), (128 + math.cos(a) * 70, 128 + math.sin(a) * 70),
                   3, 10, rng)
        body += path(poly_d(ribbon(vein, 9, 2)), fill=STORM2)
    for i in range(7):
        a = i * 2 * math.pi / 7 + rng.uniform(-0.2, 0.2)
        arc = [(128 + math.cos(a + t) * (98 + 18 * math.sin(t * 9)), 128 + math.sin(a + t) * (98 + 18 * math.sin(t * 9)))
               for t in (0, 0.18, 0.36, 0.54)]
        body += bolt(arc, 12, 3, rim=4)
    return svg(256, 256, body, d + dw)


def ring():
    """Lightning 6: a crackling band in the outer third of the circle, where the ring strikes."""
    rng = random.Random(206)
    d = radial("h", [(0, STORM, 0), (0.6, STORM, 0), (0.66, STORM2, 0.95), (1, STORM, 0.95)])
    body = path(ring_d(128, 128, 80, 127), fill=INK)
    body += path(ring_d(128, 128, 86, 121), fill="url(#h)")
    n = 28
    pts = []
    for i in range(n + 1):
        a = i * 2 * math.pi / n
        r = 104 + (13 if i % 2 else -13) * rng.uniform(0.6, 1.0)
        pts.append((128 + math.cos(a) * r, 128 + math.sin(a) * r))
    body += bolt(pts, 14, 14, rim=4)
    for i in range(4):
        a = i * math.pi / 2 + 0.4
        body += spark(128 + math.cos(a) * 104, 128 + math.sin(a) * 104, 24, rng, 5, 0.35, rim=4)
    return svg(256, 256, body, d)


def net():
    """Lightning 7: a wall of lightning. Rising it is squeezed flat into one bright bar; when it
    strikes it opens to the full box, a web of bolts."""
    rng = random.Random(207)
    d = linear("g", [(0, STORM, 0.95), (0.5, STORM2, 0.95), (1, STORM, 0.95)])
    body = rect(0, 0, 256, 256, fill=INK) + rect(5, 5, 246, 246, fill="url(#g)")
    body += bolt(jag((4, 128), (252, 128), 10, 26, rng, taper=False), 30, 30, rim=7)
    for y in (46, 210):
        body += bolt(jag((16, y), (240, y), 8, 16, rng, taper=False), 12, 12, rim=5)
    for x in (60, 128, 196):
        body += bolt(jag((x, 10), (x + rng.uniform(-20, 20), 246), 5, 14, rng), 6, 14, rim=4)
    return svg(256, 256, body, d)


def build(out):
    out("Bullet/lightningColumn", column())
    out("Bullet/lightningBurst", burst())
    out("Bullet/lightningDrop", drop())
    out("Bullet/lightningSpear", spear())
    out("Bullet/lightningOrb", orb())
    out("Bullet/lightningRing", ring())
    out("Bullet/lightningNet", net())
