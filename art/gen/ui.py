"""Interface pictures: coin, top bar, settings gear, action icons, branding and window parts."""

import math

from palette import (INK, PAPER, PAPER_LIGHT, PAPER_DARK, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT,
                     WOOD, WOOD_LIGHT, WOOD_DARK, LEAF, LEAF_LIGHT, LEAF_DARK, SKY, CORAL, PINK,
                     WATER, GLASS_EDGE, SAND, SAND_DARK, PEBBLE_A, PEBBLE_B, PEBBLE_C, TEXT, MUTED,
                     METAL, METAL_DARK, RED, WEED_LIGHT)
from shapes import blob
from svg import doc, path, circle, ellipse, rect, group, fmt, text, linear


def _fish_glyph(cx, cy, s, fill, stroke=INK, width=5):
    d = (f"M {cx - 30 * s} {cy} C {cx - 18 * s} {cy - 22 * s} {cx + 12 * s} {cy - 22 * s} {cx + 20 * s} {cy} "
         f"C {cx + 12 * s} {cy + 22 * s} {cx - 18 * s} {cy + 22 * s} {cx - 30 * s} {cy} Z "
         f"M {cx + 16 * s} {cy} L {cx + 34 * s} {cy - 16 * s} L {cx + 34 * s} {cy + 16 * s} Z")
    return path(d, fill, stroke, width) + circle(cx - 16 * s, cy - 4 * s, 3.5 * s, stroke)


def coin():
    b = circle(64, 68, 54, GOLD_DARK, INK, 7)
    b += circle(64, 62, 54, GOLD, INK, 7)
    b += circle(64, 62, 40, "none", GOLD_DARK, 5)
    b += _fish_glyph(62, 62, 0.95, GOLD_LIGHT, GOLD_DARK, 5)
    b += path("M 32 40 A 40 40 0 0 1 56 24", "none", "#ffffff", 7, opacity=0.8)
    return doc(128, 128, b)


def settings():
    """A gear, wider than tall to suit its button."""
    cx, cy, r = 48, 41, 28
    pts = []
    for i in range(16):
        a = math.pi * 2 * i / 16 - math.pi / 32
        rr = r + 9 if i % 2 == 0 else r
        for da in (-0.12, 0.12):
            pts.append((cx + math.cos(a + da) * rr, cy + math.sin(a + da) * rr))
    d = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + " Z"
    b = path(d, PAPER_LIGHT, INK, 6) + circle(cx, cy, 11, PAPER_DARK, INK, 5)
    b += path(f"M {cx - 20} {cy - 10} A 22 22 0 0 1 {cx - 6} {cy - 22}", "none", "#ffffff", 5, opacity=0.8)
    return doc(96, 82, b)


def topbar():
    """The hanging plate behind the coin count and the settings button."""
    w, h = 374, 130
    b = path("M 60 0 L 60 22 M 314 0 L 314 22", "none", INK, 6)
    b += circle(60, 22, 6, GOLD, INK, 3) + circle(314, 22, 6, GOLD, INK, 3)
    b += rect(10, 24, w - 20, 68, 24, "#000", opacity=0.12)
    b += rect(8, 18, w - 16, 72, 24, PAPER, INK, 6)
    b += rect(18, 26, w - 36, 56, 18, "none", PAPER_DARK, 3)
    # coin well on the left, button well on the right
    b += circle(41, 54, 22, PAPER_DARK, opacity=0.8)
    b += rect(312, 33, 48, 40, 12, PAPER_DARK, opacity=0.8)
    b += path("M 28 24 C 80 22 120 22 170 24", "none", "#ffffff", 5, opacity=0.7)
    # a strip of water along the plate's lower edge
    b += path("M 22 80 q 12 -6 24 0 t 24 0 t 24 0 t 24 0 t 24 0 t 24 0 t 24 0 t 24 0 t 24 0 t 24 0 t 24 0 t 24 0 t 24 0 t 24 0", "none", "#9ccfd9", 4, opacity=0.8)
    return doc(w, h, b)


def icon(kind):
    draw = ICONS[kind]
    return doc(128, 128, draw())


def _feed_icon():
    b = group(rect(38, 44, 52, 70, 14, "#f6e3b4", INK, 6) + rect(38, 64, 52, 30, 2, CORAL, INK, 4)
              + rect(34, 28, 60, 20, 7, "#e76f51", INK, 6), "rotate(-28 64 70)")
    for x, y in ((86, 96), (98, 108), (80, 114), (104, 92), (92, 122)):
        b += rect(x, y, 9, 7, 2, GOLD_DARK, INK, 2)
    return b


def _clean_icon():
    b = group(path("M 22 58 C 20 40 40 36 64 36 C 88 36 108 40 106 58 L 108 92 C 108 106 94 108 64 108 C 34 108 20 106 20 92 Z", "#f5d76e", INK, 6)
              + path("M 21 56 C 20 40 40 36 64 36 C 88 36 108 40 106 56 L 106 66 C 90 72 38 72 21 66 Z", "#7bbf73", INK, 6)
              + ellipse(48, 88, 6, 5, GOLD_DARK, opacity=0.6) + ellipse(80, 94, 5, 4, GOLD_DARK, opacity=0.6),
              "rotate(-10 64 72)")
    for x, y, r in ((100, 28, 12), (80, 16, 7), (116, 52, 6)):
        b += circle(x, y, r, "#e9f8fb", "#5f97a6", 4) + circle(x - r * 0.35, y - r * 0.35, r * 0.25, "#ffffff")
    return b


def _inspect_icon():
    b = path("M 78 80 L 110 112", "none", INK, 20) + path("M 78 80 L 110 112", "none", WOOD, 11)
    b += circle(56, 56, 34, "#e9f8fb", INK, 8)
    b += _fish_glyph(56, 58, 0.6, CORAL, INK, 4)
    b += path("M 36 42 A 24 24 0 0 1 52 32", "none", "#ffffff", 6)
    return b


def _breed_icon():
    # two fish nose to nose under a heart
    b = group(_fish_glyph(36, 88, 0.7, SKY), "translate(72 0) scale(-1 1)") + _fish_glyph(92, 88, 0.7, PINK)
    d = "M 64 56 C 40 40 40 20 52 16 C 58 14 63 18 64 24 C 65 18 70 14 76 16 C 88 20 88 40 64 56 Z"
    b += path(d, "#f06e7e", INK, 5)
    return b


def _ground_icon():
    b = path("M 12 108 C 24 70 104 70 116 108 Z", SAND, INK, 6)
    for i, (x, y, r, c) in enumerate(((40, 96, 12, PEBBLE_A), (66, 86, 14, PEBBLE_C), (92, 98, 11, PEBBLE_B), (56, 106, 9, PEBBLE_B), (80, 108, 8, PEBBLE_A))):
        b += path(blob(x, y, r, seed=i, squash=0.75), c, INK, 4)
    b += path("M 12 108 L 116 108", "none", INK, 6)
    return b


def _plants_icon():
    b = path("M 64 112 C 62 90 64 70 66 52", "none", INK, 12) + path("M 64 112 C 62 90 64 70 66 52", "none", LEAF_DARK, 6)
    b += path("M 65 70 C 40 70 22 56 18 34 C 44 32 62 46 65 70 Z", LEAF_LIGHT, INK, 6)
    b += path("M 66 56 C 72 32 92 18 114 20 C 112 44 92 58 66 56 Z", LEAF, INK, 6)
    b += path("M 30 112 C 40 100 88 100 98 112 Z", WOOD_DARK, INK, 6)
    return b


ICONS = {
    "feed_icon": _feed_icon,
    "clean_icon": _clean_icon,
    "inspect_icon": _inspect_icon,
    "breed_icon": _breed_icon,
    "ground_icon": _ground_icon,
    "plants_icon": _plants_icon,
}


# --- branding ---------------------------------------------------------------------


def splash_logo():
    """The start logo: a round jar with a fish, a sprig and bubbles."""
    from aquariums import TYPES, back, water, front, ground
    from fish import build
    parts = ""
    for svg_text in (back("jar3l"), water("jar3l").replace("<g clip-path", '<g opacity="0.6" clip-path', 1), ground("jar3l", "cat_litter_sand")):
        parts += "<g>" + svg_text.split(">", 1)[1].rsplit("</svg>", 1)[0] + "</g>"
    line, colour = build("kotfish", "male", "adult")
    lc = line.split(">", 1)[1].rsplit("</svg>", 1)[0]
    cc = colour.split(">", 1)[1].rsplit("</svg>", 1)[0]
    fish = (f'<filter id="logo_tint"><feColorMatrix type="matrix" values="1 0 0 0 0 0 0.6 0 0 0 0 0 0.45 0 0 0 0 0 1 0"/></filter>'
            f'<svg x="-120" y="-60" width="240" height="168" viewBox="0 0 320 224"><g filter="url(#logo_tint)">{cc}</g>{lc}</svg>')
    from plants import basic_bush
    plant = f'<svg x="40" y="60" width="96" height="120" viewBox="0 0 256 320">{basic_bush(1)}</svg>'
    bubbles = "".join(circle(x, y, r, "#e9f8fb", "#5f97a6", 4, fill_opacity=0.7) for x, y, r in ((-40, -100, 12), (-20, -130, 8), (-50, -150, 6)))
    fr = "<g>" + front("jar3l").split(">", 1)[1].rsplit("</svg>", 1)[0] + "</g>"
    body = circle(0, 10, 250, PAPER_LIGHT, PAPER_DARK, 8) + parts + plant + fish + bubbles + fr
    return doc(512, 512, body, (-260, -250, 520, 520))


PIXEL_LOGO = [
    "........................",
    "......############......",
    "......#cccccccccc#......",
    "......############......",
    "...#wwwwwwwwwwwwwwww#...",
    "...#wwwwwwwwwwwwwwww#...",
    "...#wwbwwwwwwwwwwwww#...",
    "...#wwwwwwwwwwwwbwww#...",
    "...#wbwwwwwwwwwwwwww#...",
    "...#wwwwooooowwwwwww#...",
    "...#wwoooooooowwwoow#...",
    "...#woeoooooooooooww#...",
    "...#wooooooooddoooww#...",
    "...#wwoooooooowwwoow#...",
    "...#wwwwooooowwwwwww#...",
    "...#wwwwwwwwwwwwwgww#...",
    "...#wgwwwwwwwwwwgwgw#...",
    "...#wgwgwwwwwwwwwgww#...",
    "...#ssgssssssssssgss#...",
    "...#ssssssssssssssss#...",
    "....################....",
    "........................",
    "........................",
    "........................",
]
PIXEL_COLOURS = {"#": INK, "c": "#c9e6ec", "w": "#d8f1f4", "b": "#ffffff", "o": CORAL,
                 "d": "#c95f4c", "e": INK, "g": LEAF, "s": SAND}


def loading_logo():
    """A pixel-art jar with a fish; the game draws it without smoothing."""
    cell = 8
    b = ""
    for y, row in enumerate(PIXEL_LOGO):
        for x, ch in enumerate(row):
            if ch in PIXEL_COLOURS:
                b += f'<rect x="{x * cell}" y="{y * cell}" width="{cell}" height="{cell}" fill="{PIXEL_COLOURS[ch]}"/>'
    return doc(192, 192, f'<g shape-rendering="crispEdges">{b}</g>')


def brand_label():
    """A paper ribbon the maker's name is written on."""
    w, h = 480, 112
    b = path(f"M 8 40 L 60 40 L 60 96 L 8 96 L 28 68 Z M {w - 8} 40 L {w - 60} 40 L {w - 60} 96 L {w - 8} 96 L {w - 28} 68 Z", PAPER_DARK, INK, 6)
    b += rect(44, 18, w - 88, 70, 16, PAPER, INK, 6)
    b += rect(56, 28, w - 112, 50, 10, "none", GOLD_DARK, 3, opacity=0.6)
    return doc(w, h, b)


# --- window and button parts (nine-slice: keep the corners, stretch the middle) -------


def panel_frame():
    b = rect(4, 4, 88, 88, 22, PAPER, INK, 5)
    b += rect(12, 12, 72, 72, 14, "none", PAPER_DARK, 3)
    return doc(96, 96, b)


def button(pressed=False):
    top = GOLD_DARK if pressed else GOLD
    b = rect(4, 8, 88, 36, 14, GOLD_DARK, INK, 4)
    b += rect(4, 4 if not pressed else 8, 88, 34 if not pressed else 32, 14, top, INK, 4)
    if not pressed:
        b += path("M 16 12 L 80 12", "none", "#ffffff", 4, opacity=0.55)
    return doc(96, 48, b)


def close_button():
    b = circle(32, 32, 26, CORAL, INK, 5)
    b += path("M 22 22 L 42 42 M 42 22 L 22 42", "none", INK, 6)
    return doc(64, 64, b)


def divider():
    b = path("M 8 8 q 20 -8 40 0 t 40 0 t 40 0 t 40 0 t 40 0 t 40 0 t 40 0 t 40 0 t 40 0 t 40 0 t 40 0 t 40 0", "none", PAPER_DARK, 4)
    return doc(496, 16, b)


def lock_icon():
    b = path("M 34 54 L 34 38 A 30 30 0 0 1 94 38 L 94 54", "none", INK, 16) + path("M 34 54 L 34 38 A 30 30 0 0 1 94 38 L 94 54", "none", METAL, 8)
    b += rect(22, 52, 84, 64, 14, GOLD, INK, 7)
    b += circle(64, 78, 9, INK) + rect(60, 80, 8, 20, 3, INK)
    return doc(128, 128, b)


def plus_icon():
    b = circle(48, 48, 40, "#ffffff", INK, 5, fill_opacity=0.75)
    b += path("M 48 26 L 48 70 M 26 48 L 70 48", "none", INK, 14) + path("M 48 26 L 48 70 M 26 48 L 70 48", "none", LEAF, 7)
    return doc(96, 96, b)
