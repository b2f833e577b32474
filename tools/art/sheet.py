#!/usr/bin/env python3
"""Renders SVG sprites to PNG contact sheets through librsvg + cairo (ctypes), for looking at the art.

usage: sheet.py OUT.png CELL_PX FILE.svg...
"""
import ctypes
import ctypes.util
import sys

rsvg = ctypes.CDLL("librsvg-2.so.2")
cairo = ctypes.CDLL("libcairo.so.2")
gobj = ctypes.CDLL(ctypes.util.find_library("gobject-2.0"))

rsvg.rsvg_handle_new_from_file.restype = ctypes.c_void_p
rsvg.rsvg_handle_new_from_file.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
cairo.cairo_image_surface_create.restype = ctypes.c_void_p
cairo.cairo_create.restype = ctypes.c_void_p
cairo.cairo_create.argtypes = [ctypes.c_void_p]
for f in ("cairo_set_source_rgb",):
    getattr(cairo, f).argtypes = [ctypes.c_void_p, ctypes.c_double, ctypes.c_double, ctypes.c_double]
cairo.cairo_rectangle.argtypes = [ctypes.c_void_p] + [ctypes.c_double] * 4
cairo.cairo_fill.argtypes = [ctypes.c_void_p]
cairo.cairo_save.argtypes = [ctypes.c_void_p]
cairo.cairo_restore.argtypes = [ctypes.c_void_p]
cairo.cairo_surface_write_to_png.argtypes = [ctypes.c_void_p, ctypes.c_char_p]


class Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_double), ("y", ctypes.c_double), ("w", ctypes.c_double), ("h", ctypes.c_double)]


rsvg.rsvg_handle_render_document.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.POINTER(Rect), ctypes.c_void_p]


def main():
    out, cell, files = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    cols = min(len(files), 8)
    rows = (len(files) + cols - 1) // cols
    pad = 6
    W, H = cols * (cell + pad) + pad, rows * (cell + pad) + pad
    surf = cairo.cairo_image_surface_create(0, W, H)
    cr = cairo.cairo_create(surf)
    cairo.cairo_set_source_rgb(cr, 0.45, 0.47, 0.42)
    cairo.cairo_rectangle(cr, 0, 0, W, H)
    cairo.cairo_fill(cr)
    for i, f in enumerate(files):
        x = pad + (i % cols) * (cell + pad)
        y = pad + (i // cols) * (cell + pad)
        cairo.cairo_set_source_rgb(cr, 0.55, 0.57, 0.5)
        cairo.cairo_rectangle(cr, x, y, cell, cell)
        cairo.cairo_fill(cr)
        h = rsvg.rsvg_handle_new_from_file(f.encode(), None)
        if not h:
            print("FAILED", f)
            continue
        r = Rect(x, y, cell, cell)
        rsvg.rsvg_handle_render_document(h, cr, ctypes.byref(r), None)
    cairo.cairo_surface_write_to_png(surf, out.encode())


main()
