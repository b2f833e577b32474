"""The title screens: the backdrop, cell and slot frames, the tree's level points, the screen buttons'
pictures and the training house."""
import math
import random

from ink import *

MIST = "#f7f1e2"


def ridge(rng, y, amp, n=9, w=540):
    pts = [(0, y)]
    for i in range(1, n):
        x = w * i / n + rng.uniform(-14, 14)
        pts.append((x, y - amp * (0.4 + 0.6 * abs(math.sin(i * 1.7 + rng.uniform(-0.4, 0.4))))))
    pts.append((w, y))
    return pts


def backdrop():
    """Paper with a low sun, washed mountain ridges and a road climbing into them; quiet where the
    choosers sit, so the cells stay readable on top."""
    rng = random.Random(70)
    W, H = 540, 960
    d = linear("sky", [(0, "#e9dcc0", 1), (0.55, PAPER, 1), (1, "#e6d9bc", 1)])
    d += radial("sun", [(0, "#e8906a", 0.55), (0.6, "#e8906a", 0.2), (1, "#e8906a", 0)])
    out = rect(0, 0, W, H, fill="url(#sky)")
    out += circle(400, 300, 170, fill="url(#sun)")
    out += circle(400, 300, 62, fill=VERMILION, fill_opacity=0.55)
    # far to near ridges, each a wash a little darker than the last
    for i, (y, amp, col, op) in enumerate(((560, 150, "#8e9aa6", 0.35), (640, 120, "#6f7f8c", 0.45),
                                           (740, 110, "#4d5c66", 0.55), (860, 90, "#2f3a40", 0.7))):
        top = ridge(rng, y, amp, 8 + i)
        body = top + [(W, H), (0, H)]
        out += path(smooth_closed(body), fill=col, fill_opacity=op)
        # a mist band at the foot of each far ridge
        if i < 3:
            out += path(smooth_closed(blob_pts(W / 2, y + 10, 330, 16, rng, 0.15, 12)), fill=MIST, fill_opacity=0.55)
    # the road: wide at the bottom, narrowing as it winds up into the hills
    left, right = [], []
    for i in range(11):
        t = i / 10
        y = H - t * 330
        x = W / 2 + math.sin(t * 3.2) * 70 * t
        half = 120 * (1 - t) + 6
        left.append((x - half, y))
        right.append((x + half, y))
    road = left + right[::-1]
    out += path(poly_d(road), fill="#c8ad7a", fill_opacity=0.9)
    out += path(brush(left, 5, rng, 0.1, 0.1, steps=2), fill=INK, fill_opacity=0.7)
    out += path(brush(right, 5, rng, 0.1, 0.1, steps=2), fill=INK, fill_opacity=0.7)
    # pines on the near slopes
    for x, y, s in ((60, 860, 1.0), (100, 880, 0.8), (470, 850, 1.1), (505, 880, 0.85), (30, 900, 0.7)):
        out += pine(rng, x, y, s)
    # birds against the sky
    for x, y in ((120, 190), (150, 176), (176, 200)):
        out += path(blade(x - 14, y, x, y - 6, 3, 0.2) + blade(x + 14, y, x, y - 6, 3, -0.2), fill=INK, fill_opacity=0.6)
    return svg(W, H, out, d)


def pine(rng, x, y, s):
    out = rect(x - 3 * s, y - 8 * s, 6 * s, 26 * s, fill=INK)
    for k in range(3):
        yy = y - 12 * s - k * 20 * s
        w = (30 - k * 8) * s
        out += path(poly_d(grow([(x, yy - 26 * s), (x + w, yy + 6 * s), (x - w, yy + 6 * s)], 2, rng, 0.3)),
                    fill="#22302a")
    return out


def white_card(w, h, edge, inner, seed):
    """A card drawn white inside its ink edge, with a grey line inside: tinted by whoever shows it."""
    rng = random.Random(seed)
    body = path(poly_d(grow(edge, 3, rng, 0.5)), fill=INK) + path(poly_d(edge), fill=WHITE)
    body += path(poly_d(inner), fill="none", stroke="#c9c1b0", stroke_width=2)
    return svg(w, h, body)


def cell():
    """A square card drawn white so that the chooser's highlight colours tint it."""
    p = [(6, 8), (64, 4), (122, 8), (124, 64), (121, 121), (64, 124), (7, 121), (4, 64)]
    return white_card(128, 128, p, [(14, 16), (114, 16), (113, 113), (15, 112)], 71)


def node_cell():
    """An upgrade-tree node: the same white card at the node's own tall shape, its inner line a thin
    margin, so that the node's words get the card's width."""
    p = [(6, 8), (170, 4), (334, 8), (336, 200), (333, 393), (170, 396), (7, 393), (4, 200)]
    return white_card(340, 400, p, [(16, 18), (324, 18), (323, 382), (17, 381)], 76)


def dot():
    """One level point: a gold bead in an ink ring, as it shows lit (untinted); tinted black when not."""
    return svg(32, 32, circle(16, 16, 15, fill=INK) + circle(16, 16, 10, fill="#e0a030") +
               circle(13, 13, 3.5, fill="#fff3c8"))


def house(rng):
    """The training house as its own picture shows it: a brown roof over paper walls and lit
    windows, its pennant over the ridge."""
    out = path(poly_d(grow([(12, 60), (64, 28), (116, 60)], 3, rng, 0.3)), fill=INK)
    out += path(poly_d([(18, 58), (64, 33), (110, 58)]), fill="#5a3a2a")
    out += path(poly_d([(24, 60), (104, 60), (104, 108), (24, 108)]), fill=PAPER, stroke=INK, stroke_width=4)
    out += rect(55, 80, 18, 28, fill="#8a6a4a", stroke=INK, stroke_width=3)
    for x in (31, 44, 77, 90):
        out += rect(x - 5, 68, 10, 22, fill="#f6e2b0", stroke=INK, stroke_width=2)
    out += pennant(rng, 86, 22, 0.9)
    return out


def feather_tree(rng):
    """The upgrade tree: an ink trunk forking into branches, each tip a gold level bead, one feather
    to spend at its foot."""
    out = ""
    trunk = [(64, 116), (63, 90), (64, 66)]
    limbs = [[(64, 68), (50, 48), (34, 34)], [(64, 66), (65, 40), (64, 20)], [(64, 68), (80, 50), (96, 34)],
             [(63, 92), (46, 80), (28, 76)], [(63, 90), (82, 80), (100, 76)]]
    out += path(brush(trunk, 11, rng, 0.1, 0.3, steps=3), fill=INK)
    for limb in limbs:
        out += path(brush(limb, 6, rng, 0.1, 0.5, steps=3), fill=INK)
    for x, y in [l[-1] for l in limbs]:
        out += circle(x, y, 11, fill=INK) + circle(x, y, 7, fill="#e0a030") + circle(x - 2, y - 2, 2.5, fill="#fff3c8")
    vane = [(88, 118), (100, 98), (112, 90), (106, 106)]
    out += path(smooth_closed(grow(vane, 2, rng, 0.2)), fill=INK) + path(smooth_closed(vane), fill=PAPER)
    out += path(brush([(86, 121), (110, 92)], 3, rng, 0.1, 0.2, steps=2), fill=INK)
    return out


def pennant(rng, cx, cy, s):
    """The training house's own sign: a cloth pennant on a short pole, streaming in the wind."""
    out = path(brush([(cx - 14 * s, cy + 20 * s), (cx - 14 * s, cy - 16 * s)], 4 * s, rng, 0.1, 0.1, steps=2), fill=INK)
    flag = [(cx - 13 * s, cy - 16 * s), (cx + 10 * s, cy - 12 * s), (cx + 22 * s, cy - 6 * s), (cx + 8 * s, cy - 2 * s),
            (cx - 13 * s, cy + 2 * s)]
    out += path(smooth_closed(grow(flag, 2, rng, 0.2)), fill=INK) + path(smooth_closed(flag), fill=OCHRE)
    out += path(brush([(cx - 8 * s, cy - 8 * s), (cx + 8 * s, cy - 7 * s)], 2.5 * s, rng, 0.2, 0.2, steps=2), fill=INK,
                fill_opacity=0.7)
    return out


def book(rng):
    """The library: an open book of breath forms."""
    out = ""
    for side in (-1, 1):
        page = [(64, 34), (64 + side * 50, 26), (64 + side * 52, 98), (64, 106)]
        out += path(poly_d(grow(page, 3, rng, 0.3)), fill=INK) + path(poly_d(page), fill=PAPER)
        for k in range(4):
            y = 44 + k * 14
            out += path(brush([(64 + side * 10, y + 2), (64 + side * 40, y - 3)], 4, rng, 0.2, 0.2, steps=2),
                        fill=INK, fill_opacity=0.6)
    out += path(brush([(64, 30), (64, 108)], 5, rng, 0.1, 0.1, steps=2), fill=INK)
    out += path(brush([(70, 20), (76, 60), (72, 96)], 8, rng, 0.2, 0.4, steps=2), fill=VERMILION)
    return out


def bell(rng):
    """Sound and music: a temple bell with its striker."""
    body = [(64, 20), (88, 34), (94, 80), (106, 96), (22, 96), (34, 80), (40, 34)]
    out = path(smooth_closed(grow(body, 4, rng, 0.3)), fill=INK) + path(smooth_closed(body), fill="#c89a4a")
    out += path(brush([(40, 76), (88, 76)], 5, rng, 0.1, 0.1, steps=2), fill=INK)
    out += circle(64, 104, 10, fill=INK) + circle(64, 104, 6, fill=VERMILION)
    out += rect(60, 10, 8, 12, fill=INK)
    for s in (-1, 1):
        out += path(blade(64 + s * 46, 40, 64 + s * 58, 28, 4, 0.2 * s), fill=INK)
        out += path(blade(64 + s * 50, 58, 64 + s * 62, 52, 4, 0.2 * s), fill=INK)
    return out


def scroll(rng):
    """The records: a hanging scroll of best runs, a gold medal ribbon at its foot."""
    out = ""
    paper = [(34, 24), (94, 24), (96, 100), (32, 100)]
    out += path(poly_d(grow(paper, 3, rng, 0.3)), fill=INK) + path(poly_d(paper), fill=PAPER)
    for y in (22, 102):
        out += path(brush([(24, y), (104, y)], 9, rng, 0.1, 0.1, steps=2), fill="#8a6a4a")
        out += path(brush([(24, y), (104, y)], 3, rng, 0.1, 0.1, steps=2), fill=INK)
    for k in range(3):
        y = 40 + k * 15
        out += path(brush([(44, y + 1), (84 - 8 * k, y - 2)], 4, rng, 0.2, 0.2, steps=2), fill=INK, fill_opacity=0.65)
    out += path(poly_d([(72, 78), (80, 108), (86, 98), (92, 108), (98, 78)]), fill=VERMILION, stroke=INK, stroke_width=2)
    out += circle(85, 80, 12, fill=GOLD, stroke=INK, stroke_width=3)
    out += circle(85, 80, 5, fill="#c89a4a")
    return out


def nav(body, seed):
    rng = random.Random(seed)
    return svg(128, 128, body(rng))


def training_house():
    """The training house's picture: a wooden hall at dusk with a practice post in the yard."""
    rng = random.Random(76)
    W, H = 320, 180
    d = linear("sk", [(0, "#e8b888", 1), (1, "#f2e6cc", 1)])
    out = rect(0, 0, W, H, fill="url(#sk)")
    out += circle(250, 60, 24, fill=VERMILION, fill_opacity=0.7)
    far = ridge(rng, 120, 50, 7, W) + [(W, H), (0, H)]
    out += path(smooth_closed(far), fill="#8a7a6a", fill_opacity=0.5)
    roof = [(50, 86), (150, 46), (250, 86)]
    out += path(poly_d(grow(roof, 4, rng, 0.3)), fill=INK) + path(poly_d(roof), fill="#5a3a2a")
    out += path(poly_d([(66, 86), (234, 86), (234, 150), (66, 150)]), fill=PAPER, stroke=INK, stroke_width=4)
    for x in (84, 120, 180, 216):
        out += rect(x - 10, 98, 20, 40, fill="#f6e2b0", stroke=INK, stroke_width=3)
    out += rect(138, 104, 24, 46, fill="#8a6a4a", stroke=INK, stroke_width=3)
    out += rect(0, 150, W, 30, fill="#c8ad7a")
    out += rect(276, 104, 10, 50, fill="#8a6a4a", stroke=INK, stroke_width=3)
    out += path(brush([(264, 118), (298, 114)], 6, rng, 0.1, 0.1, steps=2), fill=INK)
    out += pennant(rng, 110, 40, 0.8)
    out += rect(2, 2, W - 4, H - 4, fill="none", stroke=INK, stroke_width=5)
    return svg(W, H, out, d)


def build(out):
    out("UI/titleBackdrop", backdrop())
    out("UI/cell", cell())
    out("UI/nodeCell", node_cell())
    out("UI/dot", dot())
    out("UI/navUpgrade", nav(feather_tree, 72))
    out("UI/navTraining", nav(house, 73))
    out("UI/navLibrary", nav(book, 74))
    out("UI/navOptions", nav(bell, 75))
    out("UI/navRecords", nav(scroll, 77))
    out("UI/trainingHouse", training_house())
