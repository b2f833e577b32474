"""The battle HUD and its end panels: the scene mask, bars, the pause button, the player marker, the
event banner and the panels' button glyphs."""
import math
import random

from ink import *

EXP = "#4f7fb8"
PROGRESS = OCHRE


def scene_mask():
    """An ink wash with a torn brush edge on its left, stretched over the whole screen (and more)."""
    rng = random.Random(41)
    edge = []
    n = 18
    for i in range(n + 1):
        edge.append((30 + rng.uniform(-16, 16) + (10 if i % 3 == 0 else 0), -8 + i * (272 / n)))
    body = path(smooth_open(edge)[0:] + "L520 264L520 -8Z", fill=INK)
    # Dry-brush streaks left behind by the torn edge, and a faint grain on the wash itself.
    for i in range(7):
        y = 20 + i * 34 + rng.uniform(-8, 8)
        x0 = rng.uniform(4, 16)
        body += path(brush([(x0, y), (x0 + 30, y + rng.uniform(-3, 3)), (x0 + 60, y + 2)], rng.uniform(3, 6), rng,
                           0.4, 0.2, steps=3), fill=INK, fill_opacity=0.7)
    for i in range(9):
        y = 12 + i * 28 + rng.uniform(-6, 6)
        body += path(brush([(120, y), (300, y + rng.uniform(-4, 4)), (500, y)], rng.uniform(5, 10), rng, 0.3, 0.3,
                           steps=3), fill="#2b2620", fill_opacity=0.8)
    return svg(512, 256, body)


def round_button():
    """A paper disc with an uneven ink rim: the pause button's face."""
    rng = random.Random(42)
    p = blob_pts(64, 64, 56, 56, rng, 0.04, 14)
    return svg(128, 128, inked(p, PAPER, rng, rim=6) + path(ring_d(64, 64, 44, 47), fill=PAPER2))


def player_marker():
    """A gold chevron pointing down at the swordsman (gold is his; red is kept for danger)."""
    rng = random.Random(43)
    pts = [(48, 90), (12, 36), (12, 14), (48, 44), (84, 14), (84, 36)]
    body = path(poly_d(grow(pts, 6, rng, 0.2)), fill=INK) + path(poly_d(pts), fill=GOLD)
    body += path(poly_d([(48, 52), (20, 24), (20, 32), (48, 70)]), fill="#fff6d8", fill_opacity=0.8)
    return svg(96, 96, body)


def bar_back():
    """An ink groove for the bars: a brush-edged dark trough."""
    rng = random.Random(44)
    outer = [(2, 6), (128, 2), (254, 5), (256, 24), (254, 43), (128, 46), (3, 42), (0, 24)]
    inner = [(8, 10), (128, 8), (248, 10), (250, 24), (248, 38), (128, 40), (8, 38), (6, 24)]
    return svg(256, 48, path(poly_d(outer), fill=INK) + path(poly_d(inner), fill="#4a443c"))


def bar_fill():
    """The fill of a bar, white so the bar's own colour tints it, with a brighter brushed top."""
    rng = random.Random(45)
    body = rect(0, 0, 256, 32, fill="#d8d8d8")
    body += path(brush([(0, 9), (128, 8), (256, 9)], 9, rng, 0.05, 0.05, jit=0.15, steps=3), fill="#ffffff")
    return svg(256, 32, body)


def banner():
    """A broad ink stroke with jade lips, for the event banner's text (it announces the demon marks,
    which are jade; red is kept for danger)."""
    rng = random.Random(46)
    body = path(brush([(10, 66), (120, 60), (260, 62), (400, 58), (502, 66)], 104, rng, 0.08, 0.08, jit=0.12,
                      steps=4), fill=INK, fill_opacity=0.92)
    body += path(brush([(30, 20), (256, 16), (482, 20)], 5, rng, 0.2, 0.2, steps=3), fill=JADE)
    body += path(brush([(30, 110), (256, 114), (482, 110)], 5, rng, 0.2, 0.2, steps=3), fill=JADE)
    return svg(512, 128, body)


def glyph_resume():
    rng = random.Random(47)
    pts = [(36, 22), (98, 64), (36, 106)]
    return svg(128, 128, path(smooth_closed(grow(pts, 3, rng, 0.2)), fill=INK) + path(poly_d(pts), fill=INK))


def glyph_restart():
    """A brush circle that almost closes, with its arrow head: go round again."""
    rng = random.Random(48)
    pts = []
    a0, sweep = -math.pi * 0.3, math.pi * 1.5
    for i in range(11):
        a = a0 + i * sweep / 10
        pts.append((64 + math.cos(a) * 36, 64 + math.sin(a) * 36))
    body = path(brush(pts, 15, rng, 0.4, 0.02, steps=3), fill=INK)
    a1 = a0 + sweep
    tip = (64 + math.cos(a1) * 36, 64 + math.sin(a1) * 36)
    tx, ty = -math.sin(a1), math.cos(a1)  # the way the stroke runs at its end
    nx, ny = math.cos(a1), math.sin(a1)
    head = [(tip[0] + tx * 20, tip[1] + ty * 20), (tip[0] + nx * 17, tip[1] + ny * 17),
            (tip[0] - nx * 17, tip[1] - ny * 17)]
    body += path(poly_d(head), fill=INK)
    return svg(128, 128, body)


def glyph_back():
    """A gate: two posts and a bowed lintel, the way home."""
    rng = random.Random(49)
    body = path(brush([(14, 34), (64, 24), (114, 34)], 14, rng, 0.1, 0.1, steps=3), fill=INK)
    body += path(brush([(24, 50), (64, 46), (104, 50)], 9, rng, 0.1, 0.1, steps=3), fill=INK)
    body += path(brush([(38, 30), (36, 72), (34, 112)], 13, rng, 0.05, 0.2, steps=3), fill=INK)
    body += path(brush([(90, 30), (92, 72), (94, 112)], 13, rng, 0.05, 0.2, steps=3), fill=INK)
    return svg(128, 128, body)


def enso(col):
    """A single brush circle: the seal behind an end panel's title."""
    rng = random.Random(50)
    pts = []
    for i in range(15):
        a = -math.pi / 2 + i * (math.pi * 1.85 / 14)
        pts.append((128 + math.cos(a) * 100, 128 + math.sin(a) * 100))
    return svg(256, 256, path(brush(pts, 26, rng, 0.05, 0.4, jit=0.35, steps=3), fill=col))


def build(out):
    out("UI/sceneMask", scene_mask())
    out("UI/roundButton", round_button())
    out("UI/playerMarker", player_marker())
    out("UI/barBack", bar_back())
    out("UI/barFill", bar_fill())
    out("UI/banner", banner())
    out("UI/glyphResume", glyph_resume())
    out("UI/glyphRestart", glyph_restart())
    out("UI/glyphBack", glyph_back())
    out("UI/ensoWin", enso(VERMILION))
    out("UI/ensoLose", enso(GREY))
