"""The demon king's death burst: a sweeping shock ring and the ink-and-gold seal left where it pulses."""
import math
import random

from ink import *


def shock_ring():
    """The front of the burst, drawn at the pulse's radius: an ink rim, a gold band, a white edge."""
    rng = random.Random(401)
    d = radial("w", [(0, "#ffe9a8", 0), (0.8, "#ffe9a8", 0), (0.9, "#ffd36a", 0.35), (1, "#ffffff", 0.9)])
    body = circle(128, 128, 127, fill="url(#w)")
    body += path(ring_d(128, 128, 116, 127), fill=INK, fill_opacity=0.8)
    body += path(ring_d(128, 128, 118, 125), fill="#f2b632")
    body += path(ring_d(128, 128, 120, 123), fill="#ffffff")
    # brush flicks thrown outward along the front
    flicks = ""
    for i in range(18):
        a = i * math.pi / 9 + rng.uniform(-.08, .08)
        flicks += blade(128 + math.cos(a) * 112, 128 + math.sin(a) * 112, 128 + math.cos(a + .05) * 127,
                        128 + math.sin(a + .05) * 127, 7, 0.1)
    body += path(flicks, fill=INK, fill_opacity=0.7)
    return svg(256, 256, body, d)


def seal():
    """The burst's heart over the player: rays of ink and gold around a vermilion seal."""
    rng = random.Random(402)
    d = radial("g", [(0, "#fff4c2", 0), (0.25, "#fff4c2", 0.6), (0.5, "#f2b632", 0.45), (1, "#f2b632", 0)])
    body = circle(128, 128, 126, fill="url(#g)")
    rays = ""
    for i in range(12):
        a = i * math.pi / 6 + rng.uniform(-.1, .1)
        r0 = 40
        r1 = rng.uniform(100, 124) if i % 2 == 0 else rng.uniform(70, 90)
        rays += blade(128 + math.cos(a) * r0, 128 + math.sin(a) * r0, 128 + math.cos(a) * r1,
                      128 + math.sin(a) * r1, 16 if i % 2 == 0 else 10, 0.05)
    body += path(rays, fill=INK, fill_opacity=0.85)
    # A seal ring, open in the middle so the player still shows through it.
    body += path(ring_d(128, 128, 30, 48), fill=INK)
    body += path(ring_d(128, 128, 34, 44), fill="#8a5ad0")  # the demon king's violet
    body += path(ring_d(128, 128, 38, 40), fill="#f7e3b0")
    return svg(256, 256, body, d)


def build(out):
    out("Effect/bossBurstRing", shock_ring())
    out("Effect/bossBurstSeal", seal())
