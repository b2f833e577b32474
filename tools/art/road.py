"""The three road tiles: the middle third is the road, the outer thirds roadside; seamless top to bottom."""
import math
import random

from ink import *

W, H = 600, 1680


def edge(rng, base, amp):
    terms = [(k, rng.uniform(0.4, 1.0) * amp / k ** 0.6, rng.uniform(0, 6.28)) for k in (1, 2, 3, 5)]
    return lambda y: base + sum(a * math.sin(2 * math.pi * k * y / H + p) for k, a, p in terms)


def wrapped(y, reach, fn):
    """Draws a feature, and its copy one tile away when it crosses the top or bottom edge."""
    out = fn(0)
    if y - reach < 0:
        out += fn(H)
    if y + reach > H:
        out += fn(-H)
    return out


def road(name, pal, seed):
    rng = random.Random(seed)
    le, re_ = edge(rng, 200, 10), edge(rng, 400, 10)
    ys = list(range(0, H + 1, 60))
    body = rect(0, 0, W, H, fill=pal["side"])
    # soft washes on the roadside
    for _ in range(pal.get("washes", 10)):
        x = rng.choice([rng.uniform(90, 170), rng.uniform(430, 510)])
        y = rng.uniform(0, H)
        rx, ry = rng.uniform(40, 90), rng.uniform(80, 190)
        col = rng.choice(pal["wash"])
        body += wrapped(y, ry * 1.2, lambda o, x=x, y=y, rx=rx, ry=ry, col=col: path(
            smooth_closed(blob_pts(x, y + o, rx, ry, random.Random(int(x * 7 + y)), 0.25, 9)), fill=col,
            fill_opacity=pal.get("washop", 0.45)))
    # the road surface: one band whose sides follow the periodic edges
    band = [(le(y), y) for y in ys] + [(re_(y), y) for y in ys[::-1]]
    band[0] = (band[0][0], -2)
    band[len(ys) - 1] = (band[len(ys) - 1][0], H + 2)
    band[len(ys)] = (band[len(ys)][0], H + 2)
    band[-1] = (band[-1][0], -2)
    body += path(poly_d(band), fill=pal["road"])
    # lighter centre wash
    cen = [(le(y) + 45, y) for y in ys] + [(re_(y) - 45, y) for y in ys[::-1]]
    cen[0] = (cen[0][0], -2); cen[len(ys) - 1] = (cen[len(ys) - 1][0], H + 2)
    cen[len(ys)] = (cen[len(ys)][0], H + 2); cen[-1] = (cen[-1][0], -2)
    body += path(poly_d(cen), fill=pal["road2"], fill_opacity=0.55)
    # ruts and dry-brush streaks on the road
    for _ in range(pal.get("streaks", 14)):
        x = rng.uniform(235, 365)
        y = rng.uniform(0, H)
        L = rng.uniform(80, 220)
        w = rng.uniform(3, 7)
        # The bends come from their own seed, so the copy across the edge bends the same way.
        r2 = random.Random(int(x * 13 + y))
        b1, b2 = r2.uniform(-6, 6), r2.uniform(-8, 8)
        body += wrapped(y, L, lambda o, x=x, y=y, L=L, w=w, b1=b1, b2=b2: path(
            brush([(x, y + o), (x + b1, y + o + L / 2), (x + b2, y + o + L)], w,
                  random.Random(int(x + y)), 0.4, 0.4, steps=2), fill=pal["streak"], fill_opacity=0.5))
    # pebbles on the road
    for _ in range(pal.get("pebbles", 30)):
        x = rng.uniform(230, 370)
        y = rng.uniform(0, H)
        r = rng.uniform(3, 7)
        body += wrapped(y, 10, lambda o, x=x, y=y, r=r: path(
            smooth_closed(blob_pts(x, y + o, r, r * 0.8, random.Random(int(x * y)), 0.2, 6)), fill=pal["pebble"],
            fill_opacity=0.8))
    # ink edges of the road, broken into strokes
    for e, sgn in ((le, -1), (re_, 1)):
        y = rng.uniform(0, 80)
        while y < H:
            L = rng.uniform(130, 300)
            off = rng.uniform(-4, 4)
            wd = rng.uniform(4.5, 8)
            sd = rng.randrange(10 ** 6)
            body += wrapped(y, L, lambda o, y=y, L=L, e=e, off=off, wd=wd, sd=sd: path(
                brush([(e(y + t) + off + sgn * 3, y + t + o) for t in (0, L / 3, 2 * L / 3, L)], wd, random.Random(sd),
                      0.25, 0.3, steps=3), fill=INK, fill_opacity=pal.get("edgeop", 0.85)))
            y += L + rng.uniform(20, 90)
    # roadside features
    for kind, count in pal["features"]:
        for _ in range(count):
            left = rng.random() < 0.5
            x = rng.uniform(150, 192) if left else rng.uniform(408, 450)
            if kind == "tree":
                x += -25 if left else 25
            y = rng.uniform(0, H)
            sd = rng.randrange(10 ** 6)
            body += wrapped(y, 90, lambda o, kind=kind, x=x, y=y, sd=sd: FEATURES[kind](x, y + o, random.Random(sd), pal))
    body += pal.get("overlay", lambda rng: "")(rng)
    return svg(W, H, body)


def stone(x, y, rng, pal):
    r = rng.uniform(8, 15)
    p = blob_pts(x, y, r * 1.2, r, rng, 0.18, 8, rng.uniform(0, 3))
    return inked(p, pal["stone"], rng, 3) + path(brush([(x - r * .6, y - r * .3), (x, y - r * .55), (x + r * .5, y - r * .2)],
                                                        3, rng, steps=2), fill=pal.get("stonehi", "#d8d2c4"), fill_opacity=0.7)


def tuft(x, y, rng, pal):
    out = ""
    for i in range(rng.randint(2, 4)):
        a = -math.pi / 2 + rng.uniform(-0.9, 0.9)
        L = rng.uniform(10, 18)
        bx = x + rng.uniform(-8, 8)
        out += blade(bx, y, bx + math.cos(a) * L, y + math.sin(a) * L, 4, rng.uniform(-.2, .2))
    out = path(out, fill=pal["tuft"])
    return out


def bush(x, y, rng, pal):
    r = rng.uniform(16, 28)
    p = blob_pts(x, y, r, r * .9, rng, 0.2, 10)
    out = inked(p, pal["bush"], rng, 4)
    out += path(smooth_closed(blob_pts(x - r * .25, y - r * .25, r * .5, r * .4, rng, 0.2, 7)), fill=pal["bushhi"],
                fill_opacity=0.6)
    return out


def lily(x, y, rng, pal):
    out = tuft(x, y + 8, rng, pal)
    for i in range(6):
        a = i * math.pi / 3 + rng.uniform(-.2, .2)
        out += path(blade(x, y, x + math.cos(a) * 13, y + math.sin(a) * 13, 4, 0.3), fill=VERMILION)
    return out + circle(x, y, 3, fill=INK)


def tree(x, y, rng, pal):
    r = rng.uniform(38, 60)
    out = circle(x + 10, y + 14, r, fill="#000000", fill_opacity=0.22)
    p = blob_pts(x, y, r, r, rng, 0.16, 13)
    out += inked(p, pal["tree"], rng, 5)
    for i in range(3):
        out += path(smooth_closed(blob_pts(x - r * .3 + i * 9, y - r * .3 + i * 12, r * .45, r * .35, rng, 0.25, 8)),
                    fill=pal["treehi"], fill_opacity=0.45)
    return out


def lantern(x, y, rng, pal):
    out = circle(x, y, 30, fill="#f3d58a", fill_opacity=0.16) + circle(x, y, 18, fill="#f3d58a", fill_opacity=0.2)
    out += inked([(x - 11, y - 11), (x + 11, y - 11), (x + 11, y + 11), (x - 11, y + 11)], "#6c6a70", rng, 3)
    return out + rect(x - 5, y - 5, 10, 10, fill="#f6d98e")


def firefly(x, y, rng, pal):
    return circle(x, y, 7, fill="#e9f0a0", fill_opacity=0.25) + circle(x, y, 2.5, fill="#f4f7c8")


FEATURES = {"stone": stone, "tuft": tuft, "bush": bush, "lily": lily, "tree": tree, "lantern": lantern,
            "firefly": firefly}


def mist(rng):
    out = ""
    for _ in range(9):
        y = rng.uniform(0, H)
        x = rng.uniform(100, 500)
        rx, ry = rng.uniform(160, 280), rng.uniform(30, 60)
        sd = rng.randrange(10 ** 6)
        out += wrapped(y, ry * 1.3, lambda o, x=x, y=y, rx=rx, ry=ry, sd=sd: path(
            smooth_closed(blob_pts(x, y + o, rx, ry, random.Random(sd), 0.2, 10)), fill="#f4f1ea", fill_opacity=0.22))
    return out


LEVELS = {
    "road1": dict(side="#8e9a56", road="#caa468", road2="#e3c891", streak="#8a6a3c", pebble="#6d5a40",
                  wash=["#6f8240", "#a9ad6a", "#7c8a49"], stone="#9b968a", tuft="#3d4a25", bush="#55703a",
                  bushhi="#93ad62", features=[("tuft", 22), ("stone", 7), ("bush", 6), ("lily", 4)]),
    "road2": dict(side="#3e5a3a", road="#8b7a58", road2="#a69573", streak="#4d4230", pebble="#3f3a2e",
                  wash=["#2d4530", "#56744c", "#6d8a66"], stone="#7c8279", tuft="#1f2d1c", tree="#2f4d31",
                  treehi="#5f8455", bush="#3b5e3a", bushhi="#6f9460",
                  features=[("tree", 6), ("tuft", 14), ("stone", 5)], overlay=mist, edgeop=0.75),
    "road3": dict(side="#1d2940", road="#56627a", road2="#7c88a0", streak="#2b3347", pebble="#2a3042",
                  wash=["#2a3a5a", "#15203a", "#34466a"], washop=0.6, stone="#4d5670", stonehi="#aab6cf",
                  tuft="#0e1424", bush="#23354f", bushhi="#4a6488",
                  features=[("tuft", 14), ("stone", 6), ("bush", 4), ("lantern", 3), ("firefly", 8)], edgeop=0.9),
}


def build(out):
    PREC[0] = 0
    for i, (name, pal) in enumerate(LEVELS.items()):
        out("Road/" + name, road(name, pal, 100 + i))
    PREC[0] = 1
