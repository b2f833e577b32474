"""The choice panels: the portrait paper window, the wide offer card, the redraw button, level
points, the count badge and the relic display slot. Plain shapes in the ink-and-paper style; each
sprite has the proportions it is drawn at, so strokes keep their width."""
import random

from ink import *

EDGE = "#b8a882"


def rough_rect(x0, y0, x1, y1, rng, step=60, jit=2.5):
    """A hand-drawn rectangle: points along each side, nudged a little."""
    pts = []
    for (ax, ay, bx, by) in ((x0, y0, x1, y0), (x1, y0, x1, y1), (x1, y1, x0, y1), (x0, y1, x0, y0)):
        n = max(2, int(max(abs(bx - ax), abs(by - ay)) / step))
        for i in range(n):
            t = i / n
            pts.append((ax + (bx - ax) * t + rng.uniform(-jit, jit), ay + (by - ay) * t + rng.uniform(-jit, jit)))
    return pts


def window(w, h, seed):
    rng = random.Random(seed)
    out = path(poly_d(rough_rect(2, 2, w - 2, h - 2, rng, jit=2)), fill=INK)
    out += path(poly_d(rough_rect(12, 12, w - 12, h - 12, rng, jit=1.5)), fill=PAPER)
    out += path(poly_d(rough_rect(30, 30, w - 30, h - 30, rng, jit=1)), fill="none", stroke=EDGE, stroke_width=4)
    # corner brush marks
    for (cx, cy, sx, sy) in ((30, 30, 1, 1), (w - 30, 30, -1, 1), (30, h - 30, 1, -1), (w - 30, h - 30, -1, -1)):
        out += path(brush([(cx, cy + sy * 70), (cx, cy), (cx + sx * 70, cy)], 9, rng, 0.2, 0.5, steps=3), fill=INK)
    return svg(w, h, out)


def card(w, h, seed):
    rng = random.Random(seed)
    out = path(poly_d(rough_rect(2, 2, w - 2, h - 2, rng, jit=1.5)), fill=INK)
    out += path(poly_d(rough_rect(9, 9, w - 9, h - 9, rng, jit=1)), fill="#f6efdf")
    out += path(poly_d(rough_rect(9, h - 60, w - 9, h - 9, rng, jit=1)), fill=PAPER2, fill_opacity=0.55)
    return svg(w, h, out)


def button(w, h, seed):
    rng = random.Random(seed)
    out = path(poly_d(rough_rect(2, 2, w - 2, h - 2, rng, step=40, jit=1.5)), fill=INK)
    out += path(poly_d(rough_rect(8, 8, w - 8, h - 8, rng, step=40, jit=1)), fill="#f3ead6")
    out += path(poly_d([(8, h * 0.62), (w - 8, h * 0.62), (w - 8, h - 8), (8, h - 8)]), fill="#d8c8a4",
                fill_opacity=0.7)
    return svg(w, h, out)


def point():
    rng = random.Random(7)
    ring = blob_pts(32, 32, 27, 27, rng, 0.05, 12)
    out = path(smooth_closed(ring), fill=INK)
    # A lit point is gold with a glint, as on the upgrade tree (the panel tints unlit ones black).
    out += circle(32, 32, 19, fill="#e0a030")
    out += circle(27, 27, 6, fill="#fff3c8")
    return svg(64, 64, out)


def badge(fill=VERMILION):
    rng = random.Random(11)
    out = path(smooth_closed(blob_pts(32, 32, 30, 30, rng, 0.06, 12)), fill=INK)
    out += circle(32, 32, 25, fill=fill)
    return svg(64, 64, out)


def slot():
    rng = random.Random(5)
    out = path(poly_d(rough_rect(2, 2, 126, 126, rng, step=30, jit=1.5)), fill=INK)
    out += path(poly_d(rough_rect(8, 8, 120, 120, rng, step=30, jit=1)), fill="#2e2a25")
    out += path(poly_d(rough_rect(14, 14, 114, 114, rng, step=30, jit=1)), fill="none", stroke=OCHRE, stroke_width=3)
    return svg(128, 128, out)


def build(out):
    out("UI/choicePanel", window(500, 820, 3))
    out("UI/choiceCard", card(450, 170, 4))
    out("UI/choiceButton", button(220, 66, 6))
    out("UI/levelPoint", point())
    out("UI/countBadge", badge())
    # A breath's level in the fight's row: indigo, so that no red but the danger's shows on the road.
    out("UI/levelBadge", badge("#2e4a72"))
    out("UI/relicSlot", slot())
