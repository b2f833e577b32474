"""Small drawing kit for the game's ink-and-paper sprites.

Every shape ends up as a plain <path>, <circle>, <ellipse> or <rect> so that the tiny SVG
rasteriser in SDL_image reads it; no transforms, filters or clip paths are used.
"""
import math
import random

INK = "#1e1b18"
PAPER = "#efe6d2"
PAPER2 = "#e2d5b8"
OCHRE = "#c89a4a"
VERMILION = "#b8412c"
INDIGO = "#2f4a6d"
MOSS = "#5e7a3f"
GREY = "#8a857c"
JADE = "#2fc4a8"
GOLD = "#f2c14e"
# What hurts the player, and nothing else in the fight: the demons' strike circles, the hurt flash.
# The game tints its white danger sprites with this colour (ColorManager::kDanger); check.py keeps
# every other sprite of the fight clear of its hue.
DANGER = "#ff291a"
WHITE = "#ffffff"


PREC = [1]  # decimals written; big tiles use 0


def f(v):
    """Short number text: one decimal at most."""
    s = "%.*f" % (PREC[0], v)
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pt(p):
    return f(p[0]) + " " + f(p[1])


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), v))
    return (" " + " ".join(out)) if out else ""


def smooth_closed(poly):
    """Closed path through the midpoints of a polygon's edges, with its corners as controls."""
    n = len(poly)
    mids = [((poly[i][0] + poly[(i + 1) % n][0]) / 2, (poly[i][1] + poly[(i + 1) % n][1]) / 2) for i in range(n)]
    d = "M" + pt(mids[-1])
    for i in range(n):
        d += "Q" + pt(poly[i]) + " " + pt(mids[i])
    return d + "Z"


def smooth_open(poly):
    if len(poly) < 3:
        return "M" + pt(poly[0]) + "L" + pt(poly[-1])
    d = "M" + pt(poly[0])
    for i in range(1, len(poly) - 1):
        m = ((poly[i][0] + poly[i + 1][0]) / 2, (poly[i][1] + poly[i + 1][1]) / 2)
        if i == len(poly) - 2:
            m = poly[-1]
        d += "Q" + pt(poly[i]) + " " + pt(m)
    return d


def poly_d(poly, closed=True):
    return "M" + "L".join(pt(p) for p in poly) + ("Z" if closed else "")


def catmull(pts, steps=6, closed=False):
    out = []
    n = len(pts)
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed else pts[max(i - 1, 0)]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed else pts[min(i + 2, n - 1)]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                     + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2)))
    if not closed:
        out.append(pts[-1])
    return out


class Noise:
    """Smooth 1D noise in [-1, 1] from a few random knots."""

    def __init__(self, rng, knots=6):
        self.v = [rng.uniform(-1, 1) for _ in range(knots + 1)]

    def __call__(self, t):
        t = min(max(t, 0), 1) * (len(self.v) - 1)
        i = min(int(t), len(self.v) - 2)
        u = t - i
        u = u * u * (3 - 2 * u)
        return self.v[i] * (1 - u) + self.v[i + 1] * u


def sides(s, half_width):
    """The outline around a polyline: its points pushed out to both sides by half_width(i), one way
    round (left edge, then the right edge back)."""
    n = len(s)
    left, right = [], []
    for i in range(n):
        a = s[max(i - 1, 0)]
        b = s[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1
        nx, ny = -dy / L, dx / L
        ww = half_width(i)
        left.append((s[i][0] + nx * ww, s[i][1] + ny * ww))
        right.append((s[i][0] - nx * ww, s[i][1] - ny * ww))
    return left + right[::-1]


def brush(pts, w, rng, head=0.35, tail=0.15, jit=0.3, steps=5):
    """A brush stroke along control points: a filled outline whose width swells and tapers."""
    s = catmull(pts, steps)
    n = len(s)
    nz = Noise(rng)

    def half(i):
        t = i / (n - 1)
        prof = min(1.0, t / head if head > 0 else 1, (1 - t) / tail if tail > 0 else 1)
        prof = 0.12 + 0.88 * math.sin(prof * math.pi / 2)
        return w * prof * (1 + jit * nz(t)) / 2

    return smooth_closed(sides(s, half))


def blob_pts(cx, cy, rx, ry, rng, wob=0.12, n=10, rot=0.0):
    nz = Noise(rng, 5)
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1 + wob * (nz(i / n) + rng.uniform(-0.5, 0.5))
        x, y = math.cos(a) * rx * r, math.sin(a) * ry * r
        cr, sr = math.cos(rot), math.sin(rot)
        out.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return out


def grow(poly, amount, rng, jit=0.45):
    """Push a closed polygon outwards from its centroid by a varying amount (for ink rims)."""
    cx = sum(p[0] for p in poly) / len(poly)
    cy = sum(p[1] for p in poly) / len(poly)
    out = []
    nz = Noise(rng, 5)
    for i, (x, y) in enumerate(poly):
        dx, dy = x - cx, y - cy
        L = math.hypot(dx, dy) or 1
        a = amount * (1 + jit * nz(i / len(poly)))
        out.append((x + dx / L * a, y + dy / L * a))
    return out


def inked(poly, fill, rng, rim=5, ink=INK, extra=""):
    """A shape with an ink rim of uneven width: the ink silhouette, then the colour on top."""
    return (path(smooth_closed(grow(poly, rim, rng)), fill=ink) + path(smooth_closed(poly), fill=fill, extra=extra))


def path(d, extra="", **kw):
    return "<path d=\"%s\"%s%s/>" % (d, attrs(**kw), (" " + extra) if extra else "")


def circle(cx, cy, r, **kw):
    return "<circle cx=\"%s\" cy=\"%s\" r=\"%s\"%s/>" % (f(cx), f(cy), f(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return "<ellipse cx=\"%s\" cy=\"%s\" rx=\"%s\" ry=\"%s\"%s/>" % (f(cx), f(cy), f(rx), f(ry), attrs(**kw))


def rect(x, y, w, h, **kw):
    return "<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\"%s/>" % (f(x), f(y), f(w), f(h), attrs(**kw))


def group(body, **kw):
    return "<g%s>%s</g>" % (attrs(**kw), body)


def radial(id_, stops, cx="50%", cy="50%", r="50%"):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, c, a in stops)
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (id_, cx, cy, r, s)


def linear(id_, stops, x1="0", y1="0", x2="0", y2="1"):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, c, a in stops)
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (id_, x1, y1, x2, y2, s)


def svg(w, h, body, defs="", vw=None, vh=None):
    vw = w if vw is None else vw
    vh = h if vh is None else vh
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s%s</svg>\n'
            % (w, h, vw, vh, d, body))


def clip_convex(subject, clip):
    """Sutherland-Hodgman: the part of a polygon inside a convex polygon (counter-clockwise or not)."""
    def side(a, b, p):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])

    area = sum(clip[i][0] * clip[(i + 1) % len(clip)][1] - clip[(i + 1) % len(clip)][0] * clip[i][1]
               for i in range(len(clip)))
    sign = 1 if area > 0 else -1
    out = subject
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        inp, out = out, []
        if not inp:
            break
        for j in range(len(inp)):
            p, q = inp[j], inp[(j + 1) % len(inp)]
            sp, sq = side(a, b, p) * sign, side(a, b, q) * sign
            if sp >= 0:
                out.append(p)
            if (sp >= 0) != (sq >= 0):
                t = sp / (sp - sq)
                out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def rot(p, c, a):
    ca, sa = math.cos(a), math.sin(a)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * ca - y * sa, c[1] + x * sa + y * ca)


def ring_d(cx, cy, r1, r2):
    """A ring as one path of two circles of opposite direction (reads as a hole in any fill rule)."""
    return ("M%s %sA%s %s 0 1 1 %s %sA%s %s 0 1 1 %s %sZ" % (f(cx - r2), f(cy), f(r2), f(r2), f(cx + r2), f(cy), f(r2),
                                                          f(r2), f(cx - r2), f(cy))
            + "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % (f(cx - r1), f(cy), f(r1), f(r1), f(cx + r1), f(cy),
                                                            f(r1), f(r1), f(cx - r1), f(cy)))


def blade(x0, y0, x1, y1, w, bend=0.25):
    """A tapering flick from (x0, y0) to its tip (x1, y1), bowed to one side."""
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    mx, my = x0 + dx * .5 + nx * L * bend, y0 + dy * .5 + ny * L * bend
    return ("M" + pt((x0 + nx * w / 2, y0 + ny * w / 2)) + "Q" + pt((mx + nx * w / 3, my + ny * w / 3)) + " " + pt((x1, y1))
            + "Q" + pt((mx - nx * w / 3, my - ny * w / 3)) + " " + pt((x0 - nx * w / 2, y0 - ny * w / 2)) + "Z")


def cone_wedge(cx, cy, r, fill):
    """The 90-degree wedge a cone attack strikes, opening upwards from (cx, cy)."""
    pts = [(cx, cy)] + [(cx + math.cos(a) * r, cy - math.sin(a) * r)
                        for a in [math.pi / 4 + k * math.pi / 20 for k in range(11)]]
    return path(poly_d(pts), fill=fill)
