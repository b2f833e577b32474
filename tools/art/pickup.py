"""Pickups and interface pieces."""
import math
import random

from ink import *


def bead(col, hi, size):
    d = radial("g", [(0, col, 0.7), (1, col, 0)]) + radial("c", [(0, "#ffffff", 1), (0.45, hi, 1), (1, col, 1)],
                                                         "38%", "35%", "65%")
    r = 18 + size * 6
    body = circle(64, 64, 62, fill="url(#g)")
    body += circle(64, 64, r + 4, fill=INK) + circle(64, 64, r, fill="url(#c)")
    body += path(brush([(64 - r * .6, 64 - r * .2), (64 - r * .3, 64 - r * .6), (64 + r * .1, 64 - r * .7)], r * .22,
                       random.Random(size), 0.3, 0.3, steps=2), fill="#ffffff", fill_opacity=0.85)
    return svg(128, 128, body, d)


def feather_shape(rng, x0=64, y0=120, x1=64, y1=8, w=34, col="#f3efe4", vane=INK):
    # vane outline along a gently bowed quill
    pts = []
    n = 9
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t + math.sin(t * math.pi) * 8
        y = y0 + (y1 - y0) * t
        ww = w * math.sin(min(1, t * 1.4) * math.pi * 0.5) * (1 - t ** 3) * (0.55 if t < .18 else 1)
        pts.append((x - ww / 2 - 4, y))
    right = []
    for i in range(n, -1, -1):
        t = i / n
        x = x0 + (x1 - x0) * t + math.sin(t * math.pi) * 8
        y = y0 + (y1 - y0) * t
        ww = w * math.sin(min(1, t * 1.4) * math.pi * 0.5) * (1 - t ** 3) * (0.55 if t < .18 else 1)
        right.append((x + ww / 2 + 4, y))
    shape = pts[2:] + right[:-2]
    out = inked(shape, col, rng, 4)
    out += path(brush([(x0, y0), (x0 + (x1 - x0) * .5 + 8, (y0 + y1) / 2), (x1, y1 + 8)], 4.5, rng, 0.05, 0.3, steps=3),
                fill=vane)
    for t in (0.4, 0.55, 0.7):
        y = y0 + (y1 - y0) * t
        x = x0 + (x1 - x0) * t + math.sin(t * math.pi) * 8
        out += path(blade(x, y, x - w * .45, y + 8, 3, 0.1), fill=vane, fill_opacity=0.6)
    return out


def feather():
    rng = random.Random(40)
    body = circle(64, 64, 60, fill="#fff6d8", fill_opacity=0.25) + feather_shape(rng)
    return svg(128, 128, body)


def relic():
    rng = random.Random(41)
    d = radial("g", [(0, "#f6d86a", 0.8), (1, "#f6d86a", 0)])
    body = circle(64, 64, 62, fill="url(#g)")
    pts = [(64, 14), (104, 40), (104, 88), (64, 114), (24, 88), (24, 40)]
    body += inked(pts, VERMILION, rng, 5)
    inner = [(64, 30), (90, 47), (90, 81), (64, 98), (38, 81), (38, 47)]
    body += path(poly_d(inner), fill="#e2b84a", stroke=INK, stroke_width=3)
    body += path(poly_d([(64, 42), (74, 64), (64, 86), (54, 64)]), fill=PAPER, stroke=INK, stroke_width=3)
    return svg(128, 128, body, d)


def framed_paper(w, h, edge, inner, seed, grown):
    """Paper inside a hand-inked edge, with a thin line drawn inside it: the look of every panel."""
    rng = random.Random(seed)
    body = path(poly_d(grow(edge, grown, rng, 0.5)), fill=INK)
    body += path(poly_d(edge), fill=PAPER)
    body += path(poly_d(inner), fill="none", stroke="#b8a882", stroke_width=3)
    return svg(w, h, body)


def panel():
    p = [(10, 12), (128, 6), (246, 12), (250, 128), (246, 244), (128, 250), (10, 244), (6, 128)]
    return framed_paper(256, 256, p, [(22, 22), (234, 22), (234, 234), (22, 234)], 50, 4)


def card():
    """A wide panel for the title's choosers, drawn at its own aspect so that its inner line stays a
    thin margin instead of a tenth of the card."""
    p = [(10, 12), (500, 6), (990, 12), (994, 300), (990, 588), (500, 594), (10, 588), (6, 300)]
    return framed_paper(1000, 600, p, [(26, 26), (974, 26), (974, 574), (26, 574)], 60, 5)


def card_tall():
    """The same panel at a full-screen card's own shape, for the end panels: a thin inner margin at
    the top leaves the seal and its word room above the figures."""
    p = [(10, 12), (500, 6), (990, 12), (994, 950), (990, 1888), (500, 1894), (10, 1888), (6, 950)]
    return framed_paper(1000, 1900, p, [(26, 26), (974, 26), (974, 1874), (26, 1874)], 61, 5)


def button():
    rng = random.Random(51)
    p = [(8, 10), (128, 6), (248, 10), (252, 48), (248, 86), (128, 90), (8, 86), (4, 48)]
    body = path(poly_d(grow(p, 4, rng, 0.5)), fill=INK) + path(poly_d(p), fill="#f3ead6")
    body += path(poly_d([(8, 62), (248, 62), (248, 86), (128, 90), (8, 86)]), fill="#d8c8a4", fill_opacity=0.7)
    return svg(256, 96, body)


def cell_frame(col, motif):
    rng = random.Random(hash(col) % 1000)
    out = rect(4, 4, 120, 120, fill=INK)
    out += rect(10, 10, 108, 108, fill=col)
    out += rect(18, 18, 92, 92, fill=PAPER)
    # corner marks tell the element even with the icon on top
    for (x, y) in ((10, 10), (118, 10), (10, 118), (118, 118)):
        out += circle(x, y, 9, fill=col, stroke=INK, stroke_width=3)
    return svg(128, 128, out)


def heart():
    rng = random.Random(52)
    pts = [(64, 116), (20, 76), (10, 44), (24, 18), (50, 14), (64, 32), (78, 14), (104, 18), (118, 44), (108, 76)]
    body = path(smooth_closed(grow(pts, 5, rng, 0.3)), fill=INK) + path(smooth_closed(pts), fill=VERMILION)
    body += path(brush([(30, 44), (36, 30), (50, 26)], 8, rng, 0.3, 0.3, steps=2), fill="#f0a08a")
    return svg(128, 128, body)


def pause():
    rng = random.Random(53)
    body = ""
    for x in (40, 88):
        body += path(brush([(x, 20), (x + 1, 64), (x, 108)], 26, rng, 0.15, 0.15, steps=3), fill=INK)
    return svg(128, 128, body)


def joystick_base():
    return svg(256, 256, circle(128, 128, 124, fill="#ffffff", fill_opacity=0.18) + path(
        ring_d(128, 128, 112, 124), fill="#ffffff", fill_opacity=0.85) + path(ring_d(128, 128, 60, 64), fill="#ffffff",
                                                                               fill_opacity=0.35))


def joystick_knob():
    d = radial("k", [(0, "#ffffff", 1), (1, "#d6dde4", 1)], "40%", "38%", "65%")
    return svg(128, 128, circle(64, 64, 62, fill="#1e1b18", fill_opacity=0.6) + circle(64, 64, 56, fill="url(#k)"), d)


def new_badge():
    pts = []
    for i in range(20):
        a = i * math.pi / 10
        r = 60 if i % 2 == 0 else 48
        pts.append((64 + math.cos(a) * r, 64 + math.sin(a) * r))
    rng = random.Random(54)
    return svg(128, 128, path(poly_d(grow(pts, 3, rng, 0.2)), fill=INK) + path(poly_d(pts), fill=VERMILION) +
               circle(64, 64, 34, fill="none", stroke="#f6e2b0", stroke_width=4))


def lock():
    rng = random.Random(55)
    body = path(ring_d(64, 52, 20, 32), fill=INK)
    body += path(poly_d([(24, 52), (104, 52), (108, 118), (20, 118)]), fill=INK)
    body += path(poly_d([(30, 58), (98, 58), (101, 112), (27, 112)]), fill="#8a857c")
    body += circle(64, 80, 9, fill=INK) + rect(60, 82, 8, 18, fill=INK)
    return svg(128, 128, body)


def slider_back():
    return svg(256, 32, rect(0, 0, 256, 32, fill=INK) + rect(4, 4, 248, 24, fill="#5a544c"))


def slider_fill():
    return svg(256, 32, rect(0, 0, 256, 32, fill="#ffffff"))


def toggle(on):
    col = MOSS if on else "#8a857c"
    body = rect(4, 8, 120, 48, fill=INK) + rect(9, 13, 110, 38, fill=col)
    x = 92 if on else 36
    body += circle(x, 32, 26, fill=INK) + circle(x, 32, 21, fill=PAPER)
    return svg(128, 64, body)


def demon_mark():
    rng = random.Random(56)
    body = circle(64, 64, 60, fill=JADE, fill_opacity=0.25)
    body += path(ring_d(64, 64, 46, 56), fill=JADE)
    body += horns_sigil(rng)
    return svg(128, 128, body)


def horns_sigil(rng):
    out = path(blade(50, 70, 30, 22, 14, -0.35) + blade(78, 70, 98, 22, 14, 0.35), fill=JADE, stroke=INK,
               stroke_width=3)
    out += path(poly_d([(44, 62), (84, 62), (64, 104)]), fill="#0f4e48", stroke=INK, stroke_width=3)
    out += circle(64, 74, 7, fill="#f6e2b0")
    return out


def white():
    return svg(8, 8, rect(0, 0, 8, 8, fill="#ffffff"))


def title():
    rng = random.Random(57)
    p = [(20, 30), (300, 14), (580, 30), (566, 80), (590, 130), (300, 146), (10, 130), (34, 80)]
    body = path(poly_d(grow(p, 5, rng, 0.4)), fill=INK) + path(poly_d(p), fill=VERMILION)
    body += path(poly_d([(40, 40), (560, 40), (548, 80), (566, 120), (34, 120), (52, 80)]), fill="none",
                 stroke="#f0d28a", stroke_width=4)
    for x in (0, 600):
        s = 1 if x == 0 else -1
        body += path(poly_d([(x + s * 2, 60), (x + s * 40, 48), (x + s * 30, 80), (x + s * 40, 112), (x + s * 2, 100)]),
                     fill="#8a2a1c", stroke=INK, stroke_width=4)
    return svg(600, 160, body)


def check():
    rng = random.Random(58)
    return svg(128, 128, path(brush([(18, 66), (48, 100), (112, 22)], 20, rng, 0.3, 0.2, steps=3), fill=MOSS,
                              stroke=INK, stroke_width=3))


def close():
    rng = random.Random(59)
    body = circle(64, 64, 58, fill=VERMILION, stroke=INK, stroke_width=5)
    body += path(brush([(38, 38), (90, 90)], 14, rng, 0.2, 0.2, steps=2) + brush([(90, 38), (38, 90)], 14, rng, 0.2,
                                                                                  0.2, steps=2), fill=PAPER)
    return svg(128, 128, body)


FRAMES = {"water": "#3f78b0", "lightning": "#e0b028", "beast": "#7a5a3a", "fire": "#d0562c", "wind": "#6fae8a",
          "flower": "#d77aa0", "blood": "#9a1c1c"}


def build(out):
    out("Pickup/exp small", bead("#3f8fd8", "#a8dcff", 0))
    out("Pickup/exp medium", bead("#35a070", "#b0f0c8", 1))
    out("Pickup/exp large", bead("#8a4ad0", "#e0c0ff", 2))
    out("Pickup/feather", feather())
    out("Pickup/relic", relic())
    out("UI/panel", panel())
    out("UI/card", card())
    out("UI/cardTall", card_tall())
    out("UI/button", button())
    for k, c in FRAMES.items():
        out("UI/cellFrame " + k, cell_frame(c, k))
    out("UI/heart", heart())
    out("UI/feather", feather())
    out("UI/pause", pause())
    out("UI/joystickBase", joystick_base())
    out("UI/joystickKnob", joystick_knob())
    out("UI/new", new_badge())
    out("UI/lock", lock())
    out("UI/sliderBack", slider_back())
    out("UI/sliderFill", slider_fill())
    out("UI/toggleOn", toggle(True))
    out("UI/toggleOff", toggle(False))
    out("UI/demonMark", demon_mark())
    out("UI/white", white())
    out("UI/title", title())
    out("UI/check", check())
    out("UI/close", close())
