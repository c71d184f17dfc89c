"""The two aquarium types: back wall, water, front glass and grounds, each drawn on one canvas
centred on the aquarium's pivot so that the layers stack exactly; plus the small card pictures."""

import random

from palette import (INK, GLASS, GLASS_EDGE, WATER, WATER_DEEP, SAND, SAND_DARK, PEBBLE_A,
                     PEBBLE_B, PEBBLE_C, CREAM, PAPER, PAPER_DARK)
from shapes import vessel, side, half_width_at, blob, smooth
from svg import doc, path, ellipse, group, clip_path, linear, rect, fmt, circle

# Each type: canvas (pivot at the centre), outer and inner wall profiles (y, half width), the
# water surface, the ground top and the ellipse depths of the rims.
TYPES = {
    "cup": dict(
        w=340, h=460,
        outer=[(-124, 152), (-40, 143), (60, 131), (150, 120), (214, 112)],
        inner=[(-124, 143), (-40, 135), (60, 124), (150, 113), (194, 104)],
        surface=-80, ground_top=148, rim_ry=15, bottom_ry=11),
    "jar3l": dict(
        w=340, h=480,
        outer=[(-176, 122), (-150, 120), (-132, 124), (-100, 138), (-62, 150), (60, 151), (170, 150), (188, 146), (198, 140)],
        inner=[(-176, 114), (-150, 112), (-132, 116), (-100, 130), (-62, 142), (60, 143), (170, 142), (184, 139), (192, 134)],
        surface=-130, ground_top=156, rim_ry=14, bottom_ry=14),
}


def _canvas(t, body, defs=""):
    w, h = t["w"], t["h"]
    return doc(w, h, body, (-w / 2, -h / 2, w, h), defs)


def inner_path(t):
    return vessel(t["inner"], t["bottom_ry"] - 2, t["rim_ry"] - 2)


def outer_path(t):
    return vessel(t["outer"], t["bottom_ry"], t["rim_ry"])


def back(tid):
    t = TYPES[tid]
    yb = t["outer"][-1][0]
    hb = t["outer"][-1][1]
    yt, ht = t["inner"][0]
    defs = linear(f"{tid}_backglass", [(0, "#ffffff", 0.55), (0.5, GLASS, 0.45), (1, "#b9dfe6", 0.6)], 0, 0, 1, 0)
    body = ellipse(0, yb + 4, hb * 1.08, t["bottom_ry"] + 8, "#5a3b22", opacity=0.16)
    body += path(inner_path(t), f"url(#{tid}_backglass)")
    body += path(inner_path(t), "none", GLASS_EDGE, 3, opacity=0.6)
    # far half of the rim
    body += path(f"M {-ht} {yt} A {ht} {t['rim_ry'] - 2} 0 0 1 {ht} {yt}", "none", INK, 4.5, opacity=0.55)
    # inner bottom seen through the glass
    ib, ihb = t["inner"][-1]
    body += ellipse(0, ib - 2, ihb, t["bottom_ry"] - 2, "#c7e6ec", GLASS_EDGE, 3, opacity=0.8)
    return _canvas(t, body, defs)


def water(tid):
    t = TYPES[tid]
    s = t["surface"]
    hw = half_width_at(t["inner"], s) - 1
    h = t["h"]
    clip = clip_path(f"{tid}_inner", path(inner_path(t), "#000"))
    defs = clip + linear(f"{tid}_water", [(0, "#ffffff", 0.85), (0.12, WATER, 0.4), (1, WATER_DEEP, 0.65)])
    body = rect(-t["w"] / 2, s, t["w"], h, 0, f"url(#{tid}_water)")
    body += ellipse(0, s, hw, t["rim_ry"] - 3, "#ffffff", opacity=0.9)
    # soft light ripples
    for i, (x, y, w) in enumerate([(-40, s + 60, 70), (50, s + 120, 60), (-20, s + 190, 80)]):
        body += path(f"M {x - w / 2} {y} q {w / 4} -8 {w / 2} 0 t {w / 2} 0", "none", "#ffffff", 5, opacity=0.8)
    water_body = group(body, clip=f"{tid}_inner")
    surface = path(f"M {-hw} {s} A {hw} {t['rim_ry'] - 3} 0 0 0 {hw} {s}", "none", "#9ccfd9", 4)
    return _canvas(t, water_body + surface, defs)


def front(tid):
    t = TYPES[tid]
    yt, ht = t["outer"][0]
    yb, hb = t["outer"][-1]
    ib, ihb = t["inner"][-1]
    defs = clip_path(f"{tid}_outer", path(outer_path(t), "#000"))
    body = path(outer_path(t), "#ffffff", opacity=0.08)
    # the glass wall thickness along both sides
    for sign in (1, -1):
        body += path(side(t["outer"], sign), "none", GLASS_EDGE, 12, opacity=0.35)
    # thick glass base
    base = (f"M {-ihb} {ib} A {ihb} {t['bottom_ry'] - 2} 0 0 0 {ihb} {ib} "
            f"L {hb} {yb} A {hb} {t['bottom_ry']} 0 0 1 {-hb} {yb} Z")
    body += path(base, GLASS_EDGE, opacity=0.45)
    body += path(f"M {-ihb + 6} {ib + 2} A {ihb} {t['bottom_ry'] - 2} 0 0 0 {ihb - 6} {ib + 2}", "none", "#ffffff", 4, opacity=0.7)
    # shine streaks
    sx = -ht * 0.62
    top = yt + 40
    bottom = yb - 50
    shine = (path(f"M {fmt(sx)} {top} C {fmt(sx - 8)} {top + 120} {fmt(sx - 6)} {bottom - 90} {fmt(sx + 6)} {bottom}", "none", "#ffffff", 16, opacity=0.55)
             + path(f"M {fmt(sx + 26)} {top + 10} C {fmt(sx + 22)} {top + 80} {fmt(sx + 22)} {top + 120} {fmt(sx + 26)} {top + 160}", "none", "#ffffff", 6, opacity=0.5)
             + path(f"M {fmt(ht * 0.7)} {top + 30} C {fmt(ht * 0.74)} {top + 120} {fmt(ht * 0.72)} {bottom - 120} {fmt(ht * 0.66)} {bottom - 40}", "none", "#ffffff", 7, opacity=0.35))
    body += group(shine, clip=f"{tid}_outer")
    # rim: near half of the top ellipse and the lip
    body += path(f"M {-ht} {yt} A {ht} {t['rim_ry']} 0 0 0 {ht} {yt}", "none", INK, 6)
    body += path(f"M {-ht + 10} {yt + 6} A {ht - 10} {t['rim_ry'] - 4} 0 0 0 {ht - 10} {yt + 6}", "none", "#ffffff", 4, opacity=0.7)
    if tid == "jar3l":
        # the screw-neck rings of the jar
        for dy, a in ((14, 0.8), (28, 0.5)):
            hw = half_width_at(t["outer"], yt + dy)
            body += path(f"M {-hw} {yt + dy} A {hw} {t['rim_ry']} 0 0 0 {hw} {yt + dy}", "none", GLASS_EDGE, 5, opacity=a)
    body += path(outer_path(t), "none", INK, 7)
    return _canvas(t, body, defs)


def ground_surface(t, wobble, seed):
    """Top line of a ground layer across the inner width."""
    y0 = t["ground_top"]
    hw = half_width_at(t["inner"], y0) + 4
    rnd = random.Random(seed)
    pts = [(-hw, y0 + 6)]
    n = 9
    for i in range(1, n):
        x = -hw + 2 * hw * i / n
        pts.append((x, y0 + rnd.uniform(-wobble, wobble)))
    pts.append((hw, y0 + 6))
    return pts


def ground(tid, gid):
    t = TYPES[tid]
    clip = clip_path(f"{tid}_{gid}_in", path(inner_path(t), "#000"))
    pts = ground_surface(t, 5 if gid == "cat_litter_sand" else 8, len(tid) * 7 + len(gid))
    bottom = t["inner"][-1][0] + 20
    top_curve = smooth(pts)
    hw = pts[-1][0]
    shape = top_curve + f" L {fmt(hw)} {bottom} L {fmt(-hw)} {bottom} Z"
    rnd = random.Random(tid + gid)
    if gid == "cat_litter_sand":
        fill = SAND
        detail = path(shape, "none", SAND_DARK, 10, opacity=0.5)
        for i in range(150):
            x = rnd.uniform(-hw, hw)
            y = rnd.uniform(t["ground_top"] + 6, bottom)
            s = rnd.uniform(3, 6)
            c = rnd.choice([CREAM, "#f7e7c4", SAND_DARK, "#d9c9a8"])
            detail += rect(x, y, s, s * 0.8, 1.2, c, opacity=0.9)
        detail += path(top_curve, "none", "#fff4d8", 5, opacity=0.9)
    else:
        fill = "#b8916c"
        detail = ""
        stones = []
        for row in range(5):
            y = t["ground_top"] + 4 + row * 13
            x = -hw - 6 + rnd.uniform(0, 10)
            while x < hw + 10:
                r = rnd.uniform(8, 13)
                stones.append((x + r, y + rnd.uniform(-3, 3), r))
                x += r * 1.7
        for i, (x, y, r) in enumerate(sorted(stones, key=lambda s: s[1])):
            c = rnd.choice([PEBBLE_A, PEBBLE_B, PEBBLE_C, "#9b7457"])
            d = blob(x, y, r, seed=i, squash=0.72)
            detail += path(d, c, INK, 3.5)
            detail += ellipse(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.18, "#ffffff", opacity=0.35)
    body = group(path(shape, fill) + detail, clip=f"{tid}_{gid}_in")
    body += group(path(top_curve, "none", INK, 4, opacity=0.55), clip=f"{tid}_{gid}_in")
    return _canvas(t, body, clip)


def ground_icon(gid):
    """The ground shop's card picture: the jar's layer of that ground, cropped to the layer."""
    svg_text = ground("jar3l", gid)
    t = TYPES["jar3l"]
    top = t["ground_top"] - 14
    return svg_text.replace(f'width="{t["w"]}" height="{t["h"]}" viewBox="{-t["w"] / 2} {-t["h"] / 2} {t["w"]} {t["h"]}"',
                            f'width="240" height="120" viewBox="-140 {top} 280 70"', 1)


def mini(tid):
    """The small card picture: the whole aquarium with water and sand."""
    t = TYPES[tid]
    parts = []
    for svg_text in (back(tid), water_tinted(tid), ground(tid, "cat_litter_sand"), front(tid)):
        inner = svg_text.split(">", 1)[1].rsplit("</svg>", 1)[0]
        parts.append(inner.replace("<defs>", "<defs>").strip())
    body = "".join(f"<g>{p}</g>" for p in parts)
    s = 256 / max(t["w"], t["h"]) * 1.0
    w, h = t["w"], t["h"]
    return doc(256, 256, body, (-h / 2, -h / 2, h, h))


def water_tinted(tid):
    svg_text = water(tid)
    return svg_text.replace("<g clip-path", '<g opacity="0.55" clip-path', 1)
