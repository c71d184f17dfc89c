"""Aquarium equipment, the room-place purchases, the bubble and the care tools."""

from palette import (INK, PLASTIC, PLASTIC_DARK, METAL, METAL_DARK, LAMP, GOLD, GOLD_DARK,
                     GOLD_LIGHT, CREAM, PAPER, PAPER_DARK, WOOD, WOOD_LIGHT, WOOD_DARK, LEAF,
                     SKY, CORAL, RED, GLASS, GLASS_EDGE, PINK, SAND, PEBBLE_A, PEBBLE_C, TEXT)
from svg import doc, path, circle, ellipse, rect, group, linear, radial, fmt, text
from shapes import blob


def filter_small():
    """A slim hang-on canister with a sponge window; its spout points right."""
    b = rect(30, 40, 60, 200, 18, PLASTIC, INK, 6)
    b += rect(38, 84, 44, 110, 10, "#f2d27a", INK, 4)
    for y in range(92, 190, 14):
        b += path(f"M 44 {y} q 8 -5 16 0 t 16 0", "none", GOLD_DARK, 3, opacity=0.8)
    b += rect(24, 26, 72, 28, 10, PLASTIC_DARK, INK, 6)
    b += path("M 90 36 L 108 36 L 108 58", "none", INK, 14) + path("M 90 36 L 108 36 L 108 58", "none", METAL, 7)
    b += rect(40, 236, 40, 20, 6, PLASTIC_DARK, INK, 5)
    for y in (250, 262):
        b += circle(60, y + 6, 9, "#e8f4f6", INK, 4, opacity=0.9)
    b += path("M 40 56 L 40 230", "none", "#ffffff", 6, opacity=0.35)
    return doc(120, 280, b)


def filter_small_02():
    """The better filter: a taller two-chamber canister with a dial."""
    b = rect(28, 44, 84, 214, 22, "#5f9fb3", INK, 6)
    b += rect(38, 80, 64, 76, 12, "#f2d27a", INK, 4)
    b += rect(38, 164, 64, 64, 12, "#9bd1a9", INK, 4)
    for y in range(90, 150, 14):
        b += path(f"M 46 {y} q 12 -6 24 0 t 24 0", "none", GOLD_DARK, 3, opacity=0.8)
    for x, y in ((52, 180), (72, 192), (86, 178), (58, 206), (82, 212)):
        b += circle(x, y, 5, "#6fb184", INK, 2.5)
    b += rect(20, 24, 100, 32, 12, PLASTIC_DARK, INK, 6)
    b += circle(70, 40, 10, GOLD, INK, 4) + path("M 70 33 L 70 40", "none", INK, 3)
    b += path("M 112 38 L 130 38 L 130 64", "none", INK, 14) + path("M 112 38 L 130 38 L 130 64", "none", METAL, 7)
    b += rect(44, 254, 52, 22, 7, PLASTIC_DARK, INK, 5)
    b += path("M 38 60 L 38 246", "none", "#ffffff", 6, opacity=0.35)
    return doc(140, 300, b)


def lamp_basic():
    """A pendant lamp: cord from above, a warm shade and a soft light cone below."""
    defs = linear("cone", [(0, LAMP, 0.55), (1, LAMP, 0.0)])
    b = path("M 70 166 L 290 166 L 340 240 L 20 240 Z", "url(#cone)")
    b += path("M 180 0 L 180 100", "none", INK, 6)
    b += rect(164, 92, 32, 20, 6, METAL_DARK, INK, 5)
    b += path("M 98 160 C 100 118 140 108 180 108 C 220 108 260 118 262 160 Z", "#e8845e", INK, 6)
    b += path("M 90 160 L 270 160 L 266 174 L 94 174 Z", "#c4623f", INK, 6)
    b += path("M 128 142 C 132 126 150 120 168 118", "none", "#ffffff", 6, opacity=0.5)
    b += ellipse(180, 176, 26, 10, GOLD_LIGHT, INK, 4)
    return doc(360, 240, b, defs=defs)


def aerator_basic():
    """An air stone: a porous bar on two suction feet, its air tube rising at the right."""
    tube = "M 168 60 C 190 52 188 26 194 4"
    b = path(tube, "none", INK, 12) + path(tube, "none", "#e6f2f2", 6)
    b += rect(44, 84, 18, 14, 5, PLASTIC_DARK, INK, 4) + rect(138, 84, 18, 14, 5, PLASTIC_DARK, INK, 4)
    b += rect(150, 52, 26, 18, 6, PLASTIC, INK, 5)
    b += rect(24, 40, 136, 48, 22, "#b7aee0", INK, 6)
    for x, y in ((44, 56), (62, 68), (80, 54), (98, 70), (116, 56), (134, 68), (52, 74), (90, 62), (126, 76), (146, 56)):
        b += circle(x, y, 3.6, "#7f76b4")
    b += path("M 40 50 L 130 50", "none", "#ffffff", 5, opacity=0.6)
    for x, y, r in ((70, 24, 9), (96, 12, 6), (112, 28, 5)):
        b += circle(x, y, r, "#e9f8fb", "#5f97a6", 3, fill_opacity=0.6)
    return doc(200, 120, b)


def bubble():
    b = circle(80, 80, 70, "#e9f8fb", "#5f97a6", 7, fill_opacity=0.35)
    b += path("M 36 66 A 46 46 0 0 1 70 32", "none", "#ffffff", 10)
    b += circle(112, 112, 8, "#ffffff", opacity=0.8)
    return doc(160, 160, b)


def heart():
    d = "M 48 82 C 8 56 4 30 14 18 C 26 4 44 10 48 26 C 52 10 70 4 82 18 C 92 30 88 56 48 82 Z"
    b = path(d, "#f06e7e", INK, 6) + path("M 24 24 C 28 18 34 18 38 22", "none", "#ffffff", 6, opacity=0.8)
    return doc(96, 88, b)


def feed_bottle():
    """A feed shaker, mouth up; the game turns it upside down to pour."""
    b = rect(40, 92, 120, 220, 26, "#f6e3b4", INK, 7)
    b += rect(40, 150, 120, 110, 4, CORAL, INK, 5)
    b += circle(100, 205, 34, CREAM, INK, 4)
    # a little fish on the label
    b += path("M 76 205 C 84 186 110 186 118 205 C 110 224 84 224 76 205 Z", SKY, INK, 4)
    b += path("M 118 205 L 132 193 L 132 217 Z", SKY, INK, 4) + circle(88, 201, 3, INK)
    for x, y in ((60, 110), (90, 124), (128, 112), (70, 282), (118, 290), (140, 270)):
        b += rect(x, y, 10, 7, 2, GOLD_DARK, opacity=0.8)
    b += rect(56, 52, 88, 46, 10, "#e76f51", INK, 7)
    b += rect(70, 20, 60, 38, 10, "#c65a3e", INK, 7)
    for x in (84, 100, 116):
        b += circle(x, 30, 4, INK)
    b += path("M 54 110 L 54 290", "none", "#ffffff", 8, opacity=0.45)
    return doc(200, 340, b)


def sponge():
    b = path("M 24 70 C 20 40 50 30 128 32 C 206 30 236 40 232 70 L 236 138 C 236 162 210 166 128 166 C 46 166 20 162 20 138 Z", "#f5d76e", INK, 7)
    b += path("M 22 66 C 20 40 50 30 128 32 C 206 30 236 40 232 66 L 232 84 C 200 92 56 92 22 84 Z", "#7bbf73", INK, 7)
    for x, y, r in ((60, 120, 8), (96, 138, 6), (140, 118, 9), (184, 140, 7), (206, 112, 5), (118, 148, 4), (40, 146, 5)):
        b += ellipse(x, y, r, r * 0.8, GOLD_DARK, opacity=0.55)
    b += circle(210, 30, 14, "#e9f8fb", "#5f97a6", 4, fill_opacity=0.6)
    b += circle(232, 12, 8, "#e9f8fb", "#5f97a6", 3, fill_opacity=0.6)
    return doc(256, 192, b)


def room_slot_unlock(number):
    """Card picture of a room-place purchase: an empty wooden stand with a key and its number."""
    b = ellipse(128, 206, 104, 28, "#000000", opacity=0.12)
    b += path("M 28 170 L 28 190 C 28 210 228 210 228 190 L 228 170 Z", WOOD_DARK, INK, 6)
    b += ellipse(128, 170, 100, 26, WOOD, INK, 6)
    b += ellipse(128, 168, 80, 17, "none", WOOD_DARK, 4, opacity=0.5)
    b += ellipse(128, 168, 70, 13, "none", "#ffffff", 4, opacity=0.0)
    # key
    key = (circle(96, 96, 34, GOLD, INK, 7) + circle(96, 96, 13, PAPER, INK, 5)
           + path("M 124 104 L 204 132 L 198 148 L 186 144 L 182 156 L 170 152 L 172 140 L 120 122 Z", GOLD, INK, 7)
           + path("M 76 80 A 24 24 0 0 1 100 70", "none", "#ffffff", 6, opacity=0.7))
    b += group(key, "rotate(-12 128 120)")
    b += circle(204, 60, 36, CREAM, INK, 6)
    b += text(204, 76, str(number), 46, TEXT, "bold")
    return doc(256, 256, b)


def basic_feed():
    """Card picture of the feed: a round jar of flakes."""
    b = ellipse(128, 228, 80, 14, "#000000", opacity=0.12)
    b += rect(56, 82, 144, 146, 30, "#f6e3b4", INK, 7)
    b += rect(56, 120, 144, 76, 4, CORAL, INK, 5)
    b += path("M 82 158 C 92 136 122 136 132 158 C 122 180 92 180 82 158 Z", SKY, INK, 5)
    b += path("M 132 158 L 150 144 L 150 172 Z", SKY, INK, 5) + circle(96, 154, 4, INK)
    b += rect(48, 52, 160, 40, 14, "#e76f51", INK, 7)
    for x, y in ((70, 100), (104, 108), (150, 98), (176, 110), (80, 208), (130, 214), (170, 204)):
        b += rect(x, y, 12, 8, 2, GOLD_DARK, opacity=0.85)
    b += path("M 72 96 L 72 216", "none", "#ffffff", 8, opacity=0.45)
    for x, y, a in ((200, 40, 20), (222, 70, -15), (40, 40, 35)):
        b += group(rect(x - 7, y - 5, 14, 10, 2, GOLD, INK, 3), f"rotate({a} {x} {y})")
    return doc(256, 256, b)
