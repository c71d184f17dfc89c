"""The room with its four places, the places' button pictures and the aquarium screen's
background."""

import random

from palette import (INK, WALL, WALL_STRIPE, FLOOR, WOOD, WOOD_LIGHT, WOOD_DARK, PAPER, PAPER_DARK,
                     PAPER_LIGHT, CREAM, SKY, LEAF, LEAF_LIGHT, GOLD_LIGHT, LAMP, CORAL, GOLD)
from svg import doc, path, circle, ellipse, rect, group, linear, radial, fmt

W, H = 1280, 720
# Centres of the four places on the sideboard, for the room layout.
PLACE_CENTRES = [(250, 500), (510, 500), (770, 500), (1030, 500)]
SIDEBOARD_TOP = 590


def _wall(defs_id):
    defs = radial(f"{defs_id}_light", [(0, "#fff4dc", 0.9), (1, "#fff4dc", 0.0)], 0.5, 0.3, 0.6)
    b = rect(0, 0, W, H, 0, WALL)
    for x in range(0, W, 64):
        b += rect(x, 0, 28, H, 0, WALL_STRIPE, opacity=0.55)
    for x in range(32, W, 64):
        for y in range(40, 560, 96):
            b += circle(x + 14 - 14, y + (x // 64 % 2) * 48, 4, "#e6c79b", opacity=0.6)
    b += rect(0, 0, W, H, 0, f"url(#{defs_id}_light)")
    return b, defs


def room_background():
    b, defs = _wall("room")
    # window on the right part of the wall
    wx, wy, ww, wh = 800, 170, 180, 210
    b += rect(wx - 10, wy - 10, ww + 20, wh + 20, 12, WOOD_LIGHT, INK, 6)
    b += rect(wx, wy, ww, wh, 6, "#cfeaf5", INK, 5)
    b += circle(wx + 130, wy + 60, 26, GOLD_LIGHT)
    b += path(f"M {wx} {wy + 150} C {wx + 40} {wy + 120} {wx + 90} {wy + 140} {wx + 120} {wy + 130} C {wx + 150} {wy + 120} {wx + 170} {wy + 140} {wx + ww} {wy + 136} L {wx + ww} {wy + wh} L {wx} {wy + wh} Z", "#b7dba0")
    b += path(f"M {wx + ww / 2} {wy} L {wx + ww / 2} {wy + wh} M {wx} {wy + wh / 2} L {wx + ww} {wy + wh / 2}", "none", WOOD_LIGHT, 10)
    b += rect(wx, wy, ww, wh, 6, "none", INK, 5)
    b += rect(wx - 22, wy + wh + 6, ww + 44, 18, 6, WOOD, INK, 6)
    b += path(f"M {wx + 20} {wy + 20} L {wx + 60} {wy + 20}", "none", "#ffffff", 6, opacity=0.7)
    # wainscot and skirting
    b += rect(0, 560, W, 160, 0, "#e7c79c")
    b += path("M 0 560 L 1280 560", "none", INK, 5)
    b += rect(0, 552, W, 12, 0, WOOD_LIGHT, INK, 5)
    # floor
    b += rect(0, 690, W, 30, 0, FLOOR, INK, 5)
    # the long sideboard on which the four places stand
    top = SIDEBOARD_TOP
    b += rect(60, top + 14, 1160, 110, 10, "#000", opacity=0.12)
    b += rect(70, top + 20, 1140, 100, 8, WOOD, INK, 6)
    for i in range(4):
        x = 90 + i * 282
        b += rect(x, top + 34, 256, 74, 8, WOOD_LIGHT, INK, 5)
        b += circle(x + 128, top + 70, 7, WOOD_DARK, INK, 4)
    b += rect(50, top - 4, 1180, 28, 10, WOOD_LIGHT, INK, 6)
    b += path(f"M 64 {top + 4} L 1216 {top + 4}", "none", "#ffffff", 4, opacity=0.45)
    b += rect(90, top + 118, 24, 14, 4, WOOD_DARK, INK, 4) + rect(1166, top + 118, 24, 14, 4, WOOD_DARK, INK, 4)
    return doc(W, H, b, defs=defs)


def _stand(cx, cy, rx, ry):
    b = ellipse(cx, cy + 10, rx + 8, ry + 4, "#000", opacity=0.14)
    b += path(f"M {cx - rx} {cy - 6} L {cx - rx} {cy + 8} A {rx} {ry} 0 0 0 {cx + rx} {cy + 8} L {cx + rx} {cy - 6} Z", WOOD_DARK, INK, 5)
    b += ellipse(cx, cy - 6, rx, ry, WOOD, INK, 5)
    b += ellipse(cx, cy - 7, rx * 0.78, ry * 0.7, "none", WOOD_LIGHT, 4)
    return b


def slot(kind):
    """Button picture of a room place: 'empty', 'filled' or 'locked'."""
    b = ""
    if kind == "empty":
        b += rect(34, 26, 188, 188, 30, "#ffffff", "#b99a72", 5, fill_opacity=0.35,
                  extra='stroke-dasharray="16 12"')
    b += _stand(128, 218, 100, 22)
    if kind == "locked":
        b += path("M 40 212 C 40 120 60 60 128 56 C 196 60 216 120 216 212 C 180 226 76 226 40 212 Z", "#d9c3a0", INK, 6)
        b += path("M 84 90 C 80 130 80 180 86 214 M 170 90 C 176 130 176 180 170 214", "none", "#b99a72", 4)
        b += path("M 104 132 L 104 118 A 24 24 0 0 1 152 118 L 152 132", "none", INK, 13) + path("M 104 132 L 104 118 A 24 24 0 0 1 152 118 L 152 132", "none", "#b9c3c7", 6)
        b += rect(94, 130, 68, 52, 12, GOLD, INK, 6) + circle(128, 152, 7, INK) + rect(125, 154, 6, 16, 2, INK)
    return doc(256, 256, b)


def aquarium_background():
    b, defs = _wall("aq")
    # a lamp-lit window edge on the left and a plant pot on the right shelf give the table depth;
    # the window starts below the side panel's top edge, so an unfolded panel hides all of it
    b += rect(40, 112, 220, 300, 10, WOOD_LIGHT, INK, 6) + rect(54, 126, 192, 272, 6, "#cfeaf5", INK, 4)
    b += path("M 150 126 L 150 398 M 54 262 L 246 262", "none", WOOD_LIGHT, 10) + rect(54, 126, 192, 272, 6, "none", INK, 4)
    b += path("M 70 152 L 110 152", "none", "#ffffff", 6, opacity=0.7)
    b += rect(1030, 330, 220, 20, 6, WOOD, INK, 5)
    b += path("M 1080 330 L 1090 286 L 1150 286 L 1160 330 Z", "#d27b52", INK, 5)
    for a, c in ((-30, LEAF), (0, LEAF_LIGHT), (30, LEAF)):
        b += group(path("M 1120 288 C 1100 250 1110 220 1120 206 C 1130 220 1140 250 1120 288 Z", c, INK, 4), f"rotate({a} 1120 288)")
    # the table the aquarium stands on
    defs += linear("table", [(0, WOOD_LIGHT, 1), (1, WOOD, 1)])
    b += path("M 0 520 L 1280 520 L 1280 720 L 0 720 Z", "url(#table)", INK, 6)
    rnd = random.Random(5)
    for i in range(9):
        y = 540 + i * 20
        x = rnd.uniform(0, 400)
        b += path(f"M {fmt(x)} {y} C {fmt(x + 200)} {y - 6} {fmt(x + 500)} {y + 6} {fmt(x + 800)} {y}", "none", WOOD_DARK, 3, opacity=0.35)
    b += path("M 0 526 L 1280 526", "none", "#ffffff", 4, opacity=0.5)
    return doc(W, H, b, defs=defs)
