"""Room decor (posters, shelves) and the moss pot that stands beside an aquarium."""

from palette import (INK, PAPER, PAPER_LIGHT, PAPER_DARK, CREAM, WOOD, WOOD_LIGHT, WOOD_DARK,
                     LEAF, LEAF_LIGHT, LEAF_DARK, MOSS, MOSS_LIGHT, TERRACOTTA, CLAY, GOLD,
                     GOLD_DARK, GOLD_LIGHT, SKY, CORAL, PINK, WATER, GLASS_EDGE, RED, SAND, TEXT,
                     LAVENDER)
from shapes import blob
from svg import doc, path, circle, ellipse, rect, group, fmt, text

PW, PH = 300, 400


def _poster(art, bg, frame=CREAM):
    """A paper poster with a printed picture, a caption band and tape at the top corners."""
    b = rect(10, 14, PW - 20, PH - 24, 10, "#000", opacity=0.12)
    b += rect(6, 6, PW - 18, PH - 22, 10, frame, INK, 6)
    b += rect(24, 24, PW - 54, PH - 120, 6, bg, INK, 4)
    b += f'<svg x="24" y="24" width="{PW - 54}" height="{PH - 120}" viewBox="0 0 246 280">{art}</svg>'
    # caption band: decorative lines rather than words
    b += rect(40, PH - 84, PW - 86, 14, 7, INK, opacity=0.7)
    b += rect(70, PH - 60, PW - 146, 10, 5, INK, opacity=0.35)
    for x, a in ((30, -14), (PW - 42, 14)):
        b += group(rect(x - 26, 0, 52, 20, 3, "#f6efc8", INK, 3, opacity=0.9), f"rotate({a} {x} 10)")
    return doc(PW, PH, b)


def _bush_art():
    from plants import basic_bush
    b = circle(123, 120, 96, "#fff3c7")
    for i in range(10):
        b += path(f"M 123 120 L {123 + 130 * __import__('math').cos(i * 0.628)} {120 + 130 * __import__('math').sin(i * 0.628)}", "none", GOLD_LIGHT, 10, opacity=0.5)
    b += ellipse(123, 262, 100, 18, SAND, INK, 4)
    b += f'<g transform="translate(-5 -50) scale(1.0)">{basic_bush(2)}</g>'
    return b


def _four_places_art():
    b = rect(0, 190, 246, 90, 0, WOOD, INK, 4)
    b += rect(0, 190, 246, 14, 0, WOOD_LIGHT, INK, 4)
    for i in range(4):
        x = 16 + i * 58
        b += rect(x, 120, 44, 70, 8, WATER, INK, 4)
        b += rect(x + 4, 170, 36, 16, 4, SAND)
        b += path(f"M {x + 10} {150} q 8 -10 16 0 q -8 10 -16 0 Z M {x + 26} 150 l 8 -6 l 0 12 Z", CORAL, INK, 2.5)
    b += path("M 60 60 L 100 100 L 180 20", "none", LEAF_DARK, 18)
    b += path("M 60 60 L 100 100 L 180 20", "none", LEAF_LIGHT, 8)
    return b


def _pancake_art():
    from fish import build
    line, colour = build("fish_04_puddle_pancake", "male", "adult")
    inner_l = line.split(">", 1)[1].rsplit("</svg>", 1)[0]
    inner_c = colour.split(">", 1)[1].rsplit("</svg>", 1)[0]
    b = circle(123, 130, 100, "#fde7b0")
    # star burst
    import math
    pts = []
    for i in range(16):
        r = 118 if i % 2 == 0 else 96
        a = math.pi * i / 8
        pts.append(f"{123 + r * math.cos(a):.1f},{130 + r * math.sin(a):.1f}")
    b += f'<polygon points="{" ".join(pts)}" fill="{GOLD}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
    b += circle(123, 130, 84, "#fff3d1", INK, 4)
    tint = f'<g filter="url(#pan_tint)">{inner_c}</g>'
    defs = f'<filter id="pan_tint"><feColorMatrix type="matrix" values="0.85 0 0 0 0 0 0.75 0 0 0 0 0 0.48 0 0 0 0 0 1 0"/></filter>'
    b += f'<defs>{defs}</defs><svg x="8" y="56" width="230" height="161" viewBox="0 0 320 224">{tint}{inner_l}</svg>'
    b += rect(70, 238, 106, 26, 6, RED, INK, 4)
    b += path("M 70 251 L 56 244 L 62 251 L 56 258 Z M 176 251 L 190 244 L 184 251 L 190 258 Z", RED, INK, 3)
    return b


def _pineapple_art():
    b = rect(0, 220, 246, 60, 0, SAND)
    b += path("M 0 222 q 30 -8 60 0 t 60 0 t 60 0 t 66 0", "none", "#d3b27a", 5)
    # leaves on top
    for a, c in ((-40, LEAF_DARK), (-15, LEAF), (10, LEAF_LIGHT), (35, LEAF)):
        b += group(path("M 123 70 C 110 40 116 10 123 0 C 130 10 136 40 123 70 Z", c, INK, 4), f"rotate({a} 123 74)")
    b += ellipse(123, 150, 70, 86, GOLD, INK, 6)
    hatch = ""
    for i in range(-3, 4):
        hatch += path(f"M {123 + i * 22 - 60} 90 L {123 + i * 22 + 60} 220", "none", GOLD_DARK, 3, opacity=0.6)
        hatch += path(f"M {123 + i * 22 + 60} 90 L {123 + i * 22 - 60} 220", "none", GOLD_DARK, 3, opacity=0.6)
    b += '<clipPath id="pineapple_skin">' + ellipse(123, 150, 70, 86, "#000") + "</clipPath>"
    b += group(hatch, clip="pineapple_skin")
    b += group(ellipse(123, 150, 70, 86, "none", INK, 6))
    b += path("M 104 236 L 104 190 A 19 19 0 0 1 142 190 L 142 236 Z", WOOD_DARK, INK, 5)
    b += circle(136, 214, 3, GOLD_LIGHT)
    b += circle(90, 140, 14, SKY, INK, 4) + circle(156, 140, 14, SKY, INK, 4)
    b += path("M 90 126 L 90 154 M 76 140 L 104 140 M 156 126 L 156 154 M 142 140 L 170 140", "none", INK, 3)
    return b


def _cactus_art():
    b = rect(0, 0, 246, 280, 0, "#cfe8f2")
    b += rect(20, 20, 206, 190, 4, "#e8f6fb", INK, 5)
    b += path("M 123 20 L 123 210 M 20 115 L 226 115", "none", INK, 5)
    b += circle(190, 60, 24, GOLD_LIGHT)
    b += rect(0, 210, 246, 24, 0, WOOD_LIGHT, INK, 5)
    b += rect(0, 234, 246, 46, 0, PAPER_DARK)
    b += path("M 88 210 L 96 170 L 150 170 L 158 210 Z", TERRACOTTA, INK, 5)
    b += rect(86, 160, 74, 16, 4, CLAY, INK, 5)
    b += path("M 110 162 L 110 80 C 110 60 136 60 136 80 L 136 162 Z", LEAF, INK, 5)
    b += path("M 110 120 L 96 120 C 84 120 82 110 82 100 L 82 88 C 82 80 94 80 94 88 L 94 106 L 110 106", LEAF, INK, 5)
    b += path("M 136 110 L 152 110 C 162 110 164 100 164 92 L 164 78 C 164 70 152 70 152 78 L 152 96 L 136 96", LEAF, INK, 5)
    for x, y in ((118, 90), (128, 110), (118, 134), (128, 150), (88, 96), (158, 86)):
        b += path(f"M {x} {y} l 4 -3 M {x} {y} l -4 -3", "none", INK, 2)
    b += circle(123, 66, 8, PINK, INK, 3)
    return b


def poster(kind):
    arts = {
        "poster_01": (_bush_art, "#fff8e1"),
        "poster_02": (_four_places_art, "#fbe7d0"),
        "poster_puddle_pancake_01": (_pancake_art, "#eaf4f7"),
        "poster_04_pineapple_house_01": (_pineapple_art, "#bfe4ef"),
        "poster_cactus_windowsill_01": (_cactus_art, "#cfe8f2"),
    }
    art, bg = arts[kind]
    return _poster(art(), bg)


def _plant_pot(x, y, s):
    b = path(f"M {x - 34 * s} {y} L {x - 26 * s} {y + 56 * s} L {x + 26 * s} {y + 56 * s} L {x + 34 * s} {y} Z", TERRACOTTA, INK, 5)
    b += rect(x - 40 * s, y - 12 * s, 80 * s, 18 * s, 5, CLAY, INK, 5)
    for a, c in ((-40, LEAF), (-12, LEAF_LIGHT), (16, LEAF), (42, LEAF_LIGHT), (0, LEAF_DARK)):
        b += group(path(f"M {x} {y - 8} C {x - 22 * s} {y - 50 * s} {x - 10 * s} {y - 90 * s} {x} {y - 100 * s} C {x + 10 * s} {y - 90 * s} {x + 22 * s} {y - 50 * s} {x} {y - 8} Z", c, INK, 4.5),
                   f"rotate({a} {x} {y})")
    return b


def _shelf(w, y):
    b = path(f"M 40 {y + 18} L 56 {y + 60} L 72 {y + 18} Z M {w - 72} {y + 18} L {w - 56} {y + 60} L {w - 40} {y + 18} Z", WOOD_DARK, INK, 5)
    b += rect(10, y, w - 20, 22, 6, WOOD, INK, 6)
    b += path(f"M 20 {y + 7} L {w - 24} {y + 7}", "none", WOOD_LIGHT, 4, opacity=0.8)
    return b


def shelf_plant_pot(size=(320, 200)):
    w, h = size
    b = _shelf(w, 140) + _plant_pot(w / 2, 80, 1.0)
    b += path("M 230 140 L 230 118 L 262 118 L 262 140 Z", SKY, INK, 4) + rect(226, 110, 40, 10, 3, CREAM, INK, 4)
    b += rect(60, 104, 22, 36, 4, CORAL, INK, 4) + rect(84, 110, 18, 30, 4, GOLD, INK, 4)
    return doc(w, h, b)


def shelf_feed_note():
    w, h = 400, 300
    b = _shelf(w, 220)
    # feed jar
    b += rect(70, 110, 100, 110, 22, "#f6e3b4", INK, 6) + rect(70, 140, 100, 50, 3, CORAL, INK, 4)
    b += rect(62, 90, 116, 28, 10, "#e76f51", INK, 6)
    b += path("M 96 165 C 104 150 126 150 134 165 C 126 180 104 180 96 165 Z", SKY, INK, 4)
    b += path("M 134 165 L 148 154 L 148 176 Z", SKY, INK, 4) + circle(106, 162, 3, INK)
    # a smaller tin
    b += rect(190, 160, 64, 60, 10, GOLD, INK, 5) + ellipse(222, 160, 32, 8, GOLD_LIGHT, INK, 5)
    # the note, pinned to the wall above
    b += group(rect(262, 40, 112, 120, 4, "#fff8c9", INK, 5) + path("M 280 76 L 354 76 M 280 98 L 346 98 M 280 120 L 334 120", "none", INK, 5, opacity=0.45)
               + circle(318, 48, 8, RED, INK, 3), "rotate(6 318 100)")
    return doc(w, h, b)


def honest_moss_pot():
    """A clay pot of patient moss: the moss swells out of the pot, a heart on the pot's front."""
    from plants import unsure_moss
    w, h = 224, 256
    b = ellipse(112, 242, 80, 10, "#000", opacity=0.14)
    b += ellipse(112, 142, 78, 14, "#8a4f2e", INK, 6)
    b += f'<svg x="0" y="-132" width="224" height="280" viewBox="0 0 256 320">{unsure_moss(2)}</svg>'
    b += path("M 40 140 L 58 238 L 166 238 L 184 140 Z", TERRACOTTA, INK, 7)
    b += path("M 62 162 L 72 228", "none", "#ffffff", 8, opacity=0.3)
    b += rect(28, 128, 168, 30, 10, CLAY, INK, 7)
    b += path("M 40 136 L 120 136", "none", "#ffffff", 5, opacity=0.35)
    b += path("M 112 222 C 88 206 88 184 102 182 C 108 181 112 186 112 191 C 112 186 116 181 122 182 C 136 184 136 206 112 222 Z", PINK, INK, 4)
    return doc(176, 201, b, (0, 0, w, h))


def icon_of(svg_text, w, h, pad=0):
    """Re-frames a larger picture into a 128 x 128 icon, keeping its aspect."""
    inner = svg_text.split(">", 1)[1].rsplit("</svg>", 1)[0]
    side = max(w, h) + pad * 2
    return doc(128, 128, f'<svg x="0" y="0" width="128" height="128" viewBox="{-(side - w) / 2} {-(side - h) / 2} {side} {side}">{inner}</svg>')
