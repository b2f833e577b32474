"""The four travellers of the road, seen from above walking up it, and their bust portraits.

The cast is the game's own (see README.md, "Everything is ours"); each reads apart from the others
by one big shape and one main colour, at 180 px and at body size in a crowd:

  01 Wei Lan   reed-cutter of the river marshes, water breath: an indigo jacket with an ochre sash
               and a wide straw hat (a big round disc from above), one long braid down her back.
  02 Lan Que   courier of the mountain passes, lightning breath: a short plum jacket, a long white
               scarf whose two tails stream out behind her, a black bob with a silver pin.
  03 Shi Mang  hunter of the high woods, beast breath: broad, under a moss-green straw rain cape of
               layered fringes, a brown mop held by an ochre headband, a heavy cleaver.
  04 Old Cen   a ferryman who learned both water and lightning: a long undyed hemp robe with wide
               sleeves and a teal belt, white hair in a topknot, a white beard, a staff blade.

The bodies carry a paper-light rim outside their ink rim, so the player is found at once in a crowd
of dark demons; red is never used (it is kept for danger).
"""
import math
import random

from ink import *

SKIN = "#efcfa6"
LIGHT = "#fff6d8"  # the rim of light around the player's silhouette


def lit(poly, fill, rng, rim=5, glow=10, closed_smooth=True):
    """A shape with the player's paper-light rim outside its ink rim."""
    shape = smooth_closed if closed_smooth else poly_d
    return (path(shape(grow(poly, rim + glow, rng, 0.25)), fill=LIGHT, fill_opacity=0.95)
            + path(shape(grow(poly, rim, rng, 0.35)), fill=INK) + path(shape(poly), fill=fill))


def bell(cx, top, w, bottom, bw):
    """Convex outline of shoulders and the hanging garment seen from above."""
    pts = []
    for i in range(9):
        a = math.pi + math.pi * i / 8
        pts.append((cx + math.cos(a) * w, top + 26 + math.sin(a) * 26))
    pts += [(cx + w * .95, top + 58), (cx + bw, bottom - 8), (cx + bw * .6, bottom), (cx - bw * .6, bottom),
            (cx - bw, bottom - 8), (cx - w * .95, top + 58)]
    return pts


def blade_weapon(base, tip, rng, width=9, col="#d9dde0", edge="#ffffff", hilt="#3a3430", guard="#c8a24a"):
    dx, dy = tip[0] - base[0], tip[1] - base[1]
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    grip = [(base[0] - ux * 30 + nx * 4, base[1] - uy * 30 + ny * 4), (base[0] + nx * 4, base[1] + ny * 4),
            (base[0] - nx * 4, base[1] - ny * 4), (base[0] - ux * 30 - nx * 4, base[1] - uy * 30 - ny * 4)]
    bl = [(base[0] + nx * width / 2, base[1] + ny * width / 2),
          (tip[0] + nx * 1 - ux * 10, tip[1] + ny * 1 - uy * 10), tip, (base[0] - nx * width / 2, base[1] - ny * width / 2)]
    out = path(poly_d(grow(bl, 9, rng, 0.2)), fill=LIGHT, fill_opacity=0.9)
    out += path(poly_d(grow(bl, 3.5, rng, 0.2)), fill=INK) + path(poly_d(bl), fill=col)
    out += path(poly_d([bl[0], bl[1], tip, ((bl[0][0] + bl[3][0]) / 2, (bl[0][1] + bl[3][1]) / 2)]), fill=edge)
    out += path(poly_d(grow(grip, 3, rng, 0.2)), fill=INK) + path(poly_d(grip), fill=hilt)
    out += ellipse(base[0], base[1], 9, 9, fill=guard, stroke=INK, stroke_width=3.5)
    return out


def hands(pts):
    return "".join(circle(x, y, 8.5, fill=SKIN, stroke=INK, stroke_width=3.5) for x, y in pts)


def sleeves(col, rng, hand_pts, reach=70, wide=1.0):
    out = ""
    for side, hand in zip((-1, 1), hand_pts):
        sl = [(128 + side * reach, 156), (128 + side * (reach + 2) * wide, 126), (128 + side * 52, 112),
              (hand[0] + side * 10, hand[1] - 2), (hand[0] - side * 2, hand[1] + 12), (128 + side * 34, 134)]
        out += inked(sl, col, rng, 4)
    return out


# ---- bodies ----------------------------------------------------------------------------------------


def body_weilan(rng):
    hp = [(116, 92), (140, 90)]
    out = path(brush([(128, 150), (126, 196), (132, 236)], 14, rng, 0.1, 0.4, steps=3), fill=LIGHT)
    out += blade_weapon((139, 90), (160, 6), rng, 8, "#cfd8de", "#ffffff", INDIGO)
    shape = bell(128, 112, 60, 222, 46)
    out += lit(shape, INDIGO, rng, 6)
    band = clip_convex([(40, 168), (216, 160), (216, 180), (40, 188)], shape)
    out += path(poly_d(band), fill=OCHRE)
    out += path(poly_d([(104, 122), (128, 152), (152, 122)]), fill=PAPER, stroke=INK, stroke_width=3)
    out += path(smooth_closed(shape), fill="none", stroke=INK, stroke_width=4.5)
    out += sleeves("#3a5a80", rng, hp, 64)
    out += hands(hp)
    # the braid runs from under the hat down her back, tied in ochre
    out += path(brush([(128, 150), (126, 196), (132, 232)], 9, rng, 0.1, 0.4, steps=3), fill="#1c1a22")
    for y in (164, 184, 204):
        out += path(brush([(122, y), (134, y + 6)], 3, rng, steps=2), fill="#3a3644")
    out += circle(132, 232, 5, fill=OCHRE, stroke=INK, stroke_width=2)
    # the straw hat: a wide round disc with its weave rings and a low peak
    out += circle(128, 118, 60, fill=LIGHT, fill_opacity=0.95)
    out += circle(128, 118, 53, fill=INK)
    out += circle(128, 118, 49, fill="#d9b36a")
    for r in (38, 27, 16):
        out += path(ring_d(128, 118, r - 2, r), fill="#a8843e")
    for i in range(12):
        a = i * math.pi / 6
        out += path(poly_d([(128 + math.cos(a) * 8, 118 + math.sin(a) * 8), (128 + math.cos(a) * 47, 118 + math.sin(a) * 47),
                            (128 + math.cos(a + .04) * 47, 118 + math.sin(a + .04) * 47)]), fill="none", stroke="#a8843e",
                    stroke_width=1.5)
    out += circle(128, 118, 7, fill="#8a6a2e", stroke=INK, stroke_width=2.5)
    return out


def body_lanque(rng):
    hp = [(118, 96), (140, 94)]
    out = ""
    tails = ""
    # the scarf's two tails lie over her back and stream out behind her, past her body
    for dx, end in ((-10, (52, 248)), (10, (98, 254))):
        pts = [(128 + dx, 140), (122 + dx, 182), (end[0] + 22, end[1] - 36), end]
        out += path(brush(pts, 34, rng, 0.1, 0.4, steps=4), fill=LIGHT)
        tails += path(brush(pts, 24, rng, 0.1, 0.4, steps=4), fill=INK)
        tails += path(brush(pts, 16, rng, 0.1, 0.4, steps=4), fill="#f4f1ea")
    out += blade_weapon((140, 94), (150, 36), rng, 8, "#d9dde0", "#ffffff", "#4a2e58")
    shape = bell(128, 114, 54, 200, 42)
    out += lit(shape, "#6a3f7a", rng, 6)
    for y in (150, 176):
        band = clip_convex([(40, y), (216, y), (216, y + 6), (40, y + 6)], shape)
        out += path(poly_d(band), fill="#a982b8")
    out += path(smooth_closed(shape), fill="none", stroke=INK, stroke_width=4.5)
    out += tails
    out += sleeves("#7a4e8a", rng, hp, 58)
    out += hands(hp)
    # the scarf wound at the neck
    out += path(smooth_closed(blob_pts(128, 142, 30, 14, rng, 0.06, 10)), fill="#f4f1ea", stroke=INK, stroke_width=3.5)
    # a black bob, its fringe cut straight at the front, and a silver pin
    hair = blob_pts(128, 122, 27, 26, rng, 0.05, 12)
    out += path(smooth_closed(grow(hair, 12, rng, 0.2)), fill=LIGHT, fill_opacity=0.95)
    out += inked(hair, "#1a1620", rng, 4)
    out += path(poly_d([(106, 104), (150, 104), (146, 98), (110, 98)]), fill="#2c2634")
    out += path(blade(142, 120, 160, 100, 5, 0), fill="#d8dce4", stroke=INK, stroke_width=2)
    out += circle(160, 100, 5, fill="#e8ecf4", stroke=INK, stroke_width=2)
    return out


def body_shimang(rng):
    hp = [(108, 96), (148, 96)]
    out = blade_weapon((148, 96), (176, 24), rng, 22, "#9aa0a6", "#d8dde2", "#4a3626", "#7a6a48")
    shape = bell(128, 108, 76, 228, 58)
    out += lit(shape, "#4a5a2c", rng, 7)
    # the straw cape: rows of fringe, each row overlapping the one behind
    for row, y0 in enumerate((212, 190, 168, 146, 126)):
        d = ""
        half = 50 if y0 > 150 else 62  # the fringe stays inside the cape's outline
        for i in range(16):
            x = 128 - half + i * (2 * half / 15) + (3 if row % 2 else 0)
            d += blade(x, y0 - 24, x + rng.uniform(-2, 2), y0 + rng.uniform(-2, 3), 9, rng.uniform(-.1, .1))
        out += path(d, fill="#6d7f3e" if row % 2 else "#7f914a", stroke=INK, stroke_width=1.5, stroke_opacity=0.7)
    out += path(smooth_closed(shape), fill="none", stroke=INK, stroke_width=5)
    out += sleeves("#5e6e36", rng, hp, 74)
    out += hands(hp)
    # a brown mop held back by an ochre headband, its knot's tails behind
    for s in (-1, 1):
        out += path(brush([(128 + s * 6, 146), (128 + s * 16, 168), (128 + s * 12, 186)], 8, rng, 0.1, 0.6, steps=3),
                    fill=OCHRE, stroke=INK, stroke_width=2)
    hair = blob_pts(128, 124, 32, 31, rng, 0.14, 14)
    out += path(smooth_closed(grow(hair, 12, rng, 0.2)), fill=LIGHT, fill_opacity=0.95)
    out += inked(hair, "#5a3e28", rng, 4)
    for a in (-2.4, -1.9, -1.2, -0.7):
        out += path(brush([(128 + math.cos(a) * 10, 124 + math.sin(a) * 10), (128 + math.cos(a) * 28, 124 + math.sin(a) * 28)],
                          6, rng, 0.2, 0.5, steps=2), fill="#3e2a1a")
    # the headband shows as a band across his brow, at the front of his head
    band = [(100, 108), (112, 98), (128, 94), (144, 98), (156, 108), (150, 114), (128, 104), (106, 114)]
    out += path(smooth_closed(grow(band, 3, rng, 0.2)), fill=INK) + path(smooth_closed(band), fill=OCHRE)
    return out


def body_oldcen(rng):
    hp = [(118, 84), (138, 84)]
    # the staff blade held upright in front of him, longer than he is tall
    out = blade_weapon((128, 84), (128, 4), rng, 7, "#cfd8de", "#ffffff", "#5a4a3a", "#4aa89a")
    out += path(brush([(128, 96), (128, 170)], 10, rng, 0.05, 0.05, steps=2), fill="#5a4a3a", stroke=INK,
                stroke_width=3)
    shape = bell(128, 112, 62, 236, 52)
    out += lit(shape, "#8a7a64", rng, 6)
    out += path(poly_d(clip_convex([(40, 170), (216, 170), (216, 182), (40, 182)], shape)), fill="#3f8a80")
    out += path(smooth_closed(shape), fill="none", stroke=INK, stroke_width=4.5)
    # wide sleeves hanging open
    for side, hand in zip((-1, 1), hp):
        sl = [(128 + side * 74, 200), (128 + side * 72, 128), (128 + side * 54, 110), (hand[0] + side * 8, hand[1] - 2),
              (hand[0] + side * 14, hand[1] + 26), (128 + side * 56, 186)]
        out += inked(sl, "#9a8a72", rng, 4)
        out += path(brush([(128 + side * 62, 136), (128 + side * 64, 190)], 3, rng, steps=2), fill=INK, fill_opacity=0.4)
    out += hands(hp)
    # the beard shows ahead of his head; white hair with a topknot
    out += path(brush([(128, 112), (127, 100), (129, 86)], 22, rng, 0.1, 0.7, steps=3), fill=INK)
    out += path(brush([(128, 112), (127, 100), (129, 88)], 16, rng, 0.1, 0.7, steps=3), fill="#f2efe6")
    hair = blob_pts(128, 126, 26, 26, rng, 0.05, 12)
    out += path(smooth_closed(grow(hair, 12, rng, 0.2)), fill=LIGHT, fill_opacity=0.95)
    out += inked(hair, "#e8e4da", rng, 4)
    for a in (-2.6, -2.0, -1.4, -0.8):
        out += path(brush([(128 + math.cos(a) * 6, 128 + math.sin(a) * 6 + 6), (128 + math.cos(a) * 22, 128 + math.sin(a) * 22)],
                          3, rng, 0.2, 0.5, steps=2), fill="#b8b2a4")
    out += circle(128, 132, 11, fill="#f2efe6", stroke=INK, stroke_width=3)
    out += path(ring_d(128, 132, 4, 6), fill="#3f8a80")
    return out


# ---- portraits -----------------------------------------------------------------------------------


def face(rng, skin=SKIN, jaw=1.0, wide=1.0):
    f_ = [(128 - 38 * wide, 96), (128 + 38 * wide, 96), (128 + 42 * wide, 130), (128 + 28 * wide, 160 * jaw),
          (128, 172 * jaw), (128 - 28 * wide, 160 * jaw), (128 - 42 * wide, 130)]
    return inked(f_, skin, rng, 4) + path(brush([(126, 140), (128, 146)], 3, rng, steps=2), fill="#8a5a40")


def eyes(rng, iris, y=128, brow_col=INK, brow=5, tilt=0.12, narrow=False):
    out = ""
    for side in (-1, 1):
        x = 128 + side * 22
        if narrow:
            out += path(brush([(x - 11, y), (x, y - 3), (x + 11, y)], 4, rng, steps=2), fill=INK)
        else:
            out += ellipse(x, y, 10, 7, fill="#ffffff", stroke=INK, stroke_width=3.5)
            out += circle(x, y, 5, fill=iris)
            out += circle(x, y, 2.2, fill=INK)
        out += path(blade(x - side * 15, y - 14, x + side * 13, y - 17, brow, side * tilt), fill=brow_col)
    return out


def shoulders(col, rng):
    sh = [(14, 256), (30, 206), (80, 184), (176, 184), (226, 206), (242, 256)]
    return path(poly_d(grow(sh, 5, rng, 0.3)), fill=INK) + path(poly_d(sh), fill=col), sh


def neck():
    return rect(114, 150, 28, 40, fill=SKIN, stroke=INK, stroke_width=4)


def portrait_weilan(rng):
    # the straw hat hangs behind her head on its cord
    out = circle(128, 104, 104, fill=INK) + circle(128, 104, 99, fill="#d9b36a")
    for r in (84, 66, 48):
        out += path(ring_d(128, 104, r - 3, r), fill="#a8843e")
    sh_body, sh = shoulders(INDIGO, rng)
    out += sh_body
    out += path(poly_d(clip_convex([(0, 232), (256, 226), (256, 244), (0, 250)], sh)), fill=OCHRE)
    out += path(poly_d([(98, 184), (128, 236), (158, 184)]), fill=PAPER, stroke=INK, stroke_width=4)
    out += path(brush([(100, 186), (120, 224)], 3, rng, steps=2) + brush([(156, 186), (136, 224)], 3, rng, steps=2),
                fill="#8a6a2e")
    out += neck()
    out += path(smooth_closed(blob_pts(128, 104, 50, 52, rng, 0.05, 12)), fill="#1c1a22")
    out += face(rng)
    # hair parted in the middle, smooth to the sides
    out += path(poly_d([(84, 124), (88, 84), (128, 64), (168, 84), (172, 124), (160, 100), (130, 84), (126, 84), (96, 100)]),
                fill="#1c1a22", stroke=INK, stroke_width=2)
    # the braid comes forward over her right shoulder
    out += path(brush([(170, 118), (184, 170), (178, 236)], 20, rng, 0.1, 0.3, steps=3), fill="#1c1a22", stroke=INK,
                stroke_width=2)
    for y in (150, 176, 202):
        out += path(brush([(172, y), (190, y + 8)], 4, rng, steps=2), fill="#3a3644")
    out += circle(178, 236, 8, fill=OCHRE, stroke=INK, stroke_width=3)
    out += eyes(rng, "#2f5a8a")
    out += path(brush([(116, 156), (128, 159), (140, 156)], 3.5, rng, steps=2), fill="#6a3a2a")
    return out


def portrait_lanque(rng):
    out = ""
    sh_body, sh = shoulders("#6a3f7a", rng)
    out += sh_body
    for y in (214, 236):
        out += path(poly_d(clip_convex([(0, y), (256, y), (256, y + 7), (0, y + 7)], sh)), fill="#a982b8")
    out += neck()
    # the bob frames her face
    out += path(smooth_closed([(66, 150), (70, 86), (128, 56), (186, 86), (190, 150), (170, 160), (86, 160)]), fill="#1a1620",
                stroke=INK, stroke_width=3)
    out += face(rng, jaw=0.98, wide=0.95)
    # straight-cut fringe
    out += path(poly_d([(86, 114), (84, 84), (128, 66), (172, 84), (170, 114), (150, 108), (128, 112), (106, 108)]),
                fill="#1a1620", stroke=INK, stroke_width=2)
    out += path(blade(154, 92, 196, 62, 6, 0), fill="#d8dce4", stroke=INK, stroke_width=2.5)
    out += circle(196, 62, 8, fill="#e8ecf4", stroke=INK, stroke_width=2.5)
    out += eyes(rng, "#7a4e9a", tilt=0.2)
    out += path(brush([(118, 155), (128, 160), (138, 155)], 3.5, rng, steps=2), fill="#6a3a2a")
    # the white scarf wound high round her neck, one tail over the shoulder
    out += path(smooth_closed(blob_pts(128, 188, 62, 22, rng, 0.06, 12)), fill="#f4f1ea", stroke=INK, stroke_width=4)
    out += path(brush([(96, 196), (70, 230), (58, 256)], 26, rng, 0.1, 0.2, steps=3), fill="#f4f1ea", stroke=INK,
                stroke_width=3.5)
    out += path(brush([(110, 180), (146, 186)], 3, rng, steps=2), fill="#c8c2b4")
    return out


def portrait_shimang(rng):
    out = ""
    sh_body, sh = shoulders("#4a5a2c", rng)
    out += sh_body
    # the straw cape's fringe over the shoulders
    for row, y0 in enumerate((256, 232, 208)):
        d = ""
        for i in range(22):
            x = 6 + i * 11.5 + (6 if row % 2 else 0)
            d += blade(x, y0 - 34, x + rng.uniform(-3, 3), y0 + rng.uniform(-2, 2), 12, rng.uniform(-.1, .1))
        out += path(d, fill="#7f914a" if row % 2 else "#6d7f3e", stroke=INK, stroke_width=1.5)
    out += rect(110, 150, 36, 36, fill=SKIN, stroke=INK, stroke_width=4)
    out += face(rng, "#d9b088", jaw=1.02, wide=1.18)
    # stubble and a square jaw
    for _ in range(26):
        x, y = rng.uniform(100, 156), rng.uniform(150, 170)
        out += circle(x, y, 1.4, fill="#5a3e28", fill_opacity=0.7)
    # a brown mop over an ochre headband tied at the side
    mop = [(78, 112), (74, 78), (96, 52), (128, 44), (160, 52), (182, 78), (178, 112), (164, 96), (128, 90), (92, 96)]
    out += path(smooth_closed(grow(mop, 4, rng, 0.3)), fill=INK) + path(smooth_closed(mop), fill="#5a3e28")
    for x in (92, 110, 128, 146, 164):
        out += path(blade(x, 78, x + rng.uniform(-6, 6), 104, 12, 0.1), fill="#5a3e28")
    out += path(brush([(80, 96), (128, 88), (176, 96)], 12, rng, 0.05, 0.05, steps=3), fill=OCHRE, stroke=INK,
                stroke_width=2.5)
    out += path(brush([(178, 96), (200, 112), (206, 132)], 9, rng, 0.1, 0.6, steps=3) +
                brush([(178, 96), (204, 100), (220, 114)], 9, rng, 0.1, 0.6, steps=3), fill=OCHRE, stroke=INK,
                stroke_width=2)
    out += eyes(rng, "#6a4a2a", y=128, brow=8, tilt=0.3)
    out += path(brush([(112, 158), (128, 156), (144, 158)], 4.5, rng, steps=2), fill="#5a2e22")
    return out


def portrait_oldcen(rng):
    out = ""
    sh_body, sh = shoulders("#8a7a64", rng)
    out += sh_body
    out += path(poly_d([(92, 184), (128, 236), (164, 184)]), fill="#5a4e40", stroke=INK, stroke_width=4)
    out += path(poly_d(clip_convex([(0, 244), (256, 244), (256, 256), (0, 256)], sh)), fill="#3f8a80")
    out += neck()
    out += face(rng, "#e6c49c", jaw=1.04, wide=0.92)
    # white hair swept back into a topknot with a teal ring
    hair = [(88, 110), (90, 74), (128, 58), (166, 74), (168, 110), (156, 90), (128, 82), (100, 90)]
    out += path(smooth_closed(grow(hair, 4, rng, 0.3)), fill=INK) + path(smooth_closed(hair), fill="#eeeae0")
    out += circle(128, 46, 16, fill="#eeeae0", stroke=INK, stroke_width=3.5)
    out += path(ring_d(128, 58, 8, 12), fill="#3f8a80")
    for x in (104, 118, 138, 152):
        out += path(brush([(x, 64), (x + 2, 86)], 2.5, rng, steps=2), fill="#b8b2a4")
    # lines of age
    out += path(brush([(104, 110), (128, 107), (152, 110)], 2.5, rng, steps=2), fill="#9a7a5a")
    out += eyes(rng, INK, y=126, brow_col="#eeeae0", brow=9, tilt=-0.25, narrow=True)
    # moustache and a long white beard
    beard = [(98, 146), (128, 140), (158, 146), (154, 190), (138, 232), (128, 246), (118, 232), (102, 190)]
    out += path(smooth_closed(grow(beard, 4, rng, 0.3)), fill=INK) + path(smooth_closed(beard), fill="#f2efe6")
    out += path(brush([(104, 150), (128, 146), (152, 150)], 8, rng, 0.2, 0.2, steps=3), fill="#dcd6c8")
    for x in (116, 128, 140):
        out += path(brush([(x, 170), (x + rng.uniform(-3, 3), 220)], 2.5, rng, steps=2), fill="#c8c2b4")
    return out


CAST = {
    "01 tan": dict(body=body_weilan, face=portrait_weilan, main=INDIGO),
    "02 qi": dict(body=body_lanque, face=portrait_lanque, main="#6a3f7a"),
    "03 zhu": dict(body=body_shimang, face=portrait_shimang, main="#4a5a2c"),
    "04 dou": dict(body=body_oldcen, face=portrait_oldcen, main="#8a7a64"),
}
ORDER = ["01 tan", "02 qi", "03 zhu", "04 dou"]


def mini(n, rng):
    """A small badge of the n-th traveller (1 to 4) for the 128-px icons that unlock them."""
    key = ORDER[n - 1]
    c = CAST[key]["main"]
    out = circle(60, 60, 44, fill=INK) + circle(60, 60, 39, fill=c)
    if n == 1:
        out += circle(60, 52, 30, fill=INK) + circle(60, 52, 27, fill="#d9b36a")
        out += path(ring_d(60, 52, 17, 19), fill="#a8843e") + circle(60, 52, 5, fill="#8a6a2e")
    elif n == 2:
        out += path(brush([(54, 72), (40, 90), (24, 100)], 14, rng, 0.1, 0.4, steps=3), fill="#f4f1ea", stroke=INK,
                    stroke_width=2.5)
        out += path(smooth_closed(blob_pts(60, 70, 20, 8, rng, 0.05, 9)), fill="#f4f1ea", stroke=INK, stroke_width=2.5)
        out += circle(60, 50, 18, fill="#1a1620", stroke=INK, stroke_width=3)
        out += path(blade(68, 44, 82, 30, 3, 0), fill="#d8dce4", stroke=INK, stroke_width=1.5)
    elif n == 3:
        d = ""
        for i in range(7):
            x = 30 + i * 10
            d += blade(x, 70, x, 96, 9, 0.05)
        out += path(d, fill="#7f914a", stroke=INK, stroke_width=1.5)
        out += circle(60, 50, 19, fill="#5a3e28", stroke=INK, stroke_width=3)
        out += path(ring_d(60, 50, 15, 19), fill=OCHRE)
    else:
        out += circle(60, 52, 17, fill="#eeeae0", stroke=INK, stroke_width=3)
        out += circle(60, 34, 8, fill="#eeeae0", stroke=INK, stroke_width=2.5)
        out += path(brush([(60, 62), (60, 86), (60, 98)], 14, rng, 0.1, 0.7, steps=3), fill="#f2efe6", stroke=INK,
                    stroke_width=2.5)
    return out


def build(out):
    for i, key in enumerate(ORDER, 1):
        c = CAST[key]
        out("Character/body%d" % i, svg(256, 256, c["body"](random.Random(10 + i))))
        out("Portrait/" + key, svg(256, 256, c["face"](random.Random(20 + i))))
