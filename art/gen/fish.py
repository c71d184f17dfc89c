"""Fish of the five species: a line layer (outlines, eyes, shading) and a colour layer (the
fill the game tints), for both sexes and the four stages. Every fish faces left."""

import math

from palette import (INK, INK_SOFT, OVERLAY_BODY, OVERLAY_FIN, CREAM, PINK, GOLD, GOLD_LIGHT,
                     GOLD_DARK, SKY, PAPER_DARK)
from svg import doc, path, circle, ellipse, group, clip_path, fmt

VIEW_W, VIEW_H = 320, 224
OUT_W, OUT_H = 240, 168
LINE = 7.0

# A species drawn smaller on its canvas: (scale, the fish's own centre in view units). The fish
# shop shows the spoon tail at twice the starter's zoom, and the card's box must still hold it
# whole, fins and spoon included.
SPECIES_FRAMING = {"fish_02_spoon_tail": (0.76, (163, 93))}

STAGES = {
    "adult": dict(len=1.0, ht=1.0, fin=1.0, eye=1.0, tail=1.0, droop=0.0),
    "fry": dict(len=0.74, ht=0.84, fin=0.6, eye=1.55, tail=0.72, droop=0.0),
    "weak": dict(len=0.98, ht=0.94, fin=0.72, eye=1.0, tail=0.92, droop=1.0),
    "dead": dict(len=0.98, ht=0.94, fin=0.75, eye=1.0, tail=0.9, droop=0.6),
}


def body_path(x0, x1, cy, h, peak=0.36, nose=0.8, tail_w=20.0, belly=1.0, top=1.0):
    """A fish body from the nose at x0 to the tail base at x1."""
    L = x1 - x0
    xp = x0 + L * peak
    ht, hb = h / 2 * top, h / 2 * belly
    tw = tail_w / 2
    return (f"M {fmt(x0)} {fmt(cy)} "
            f"C {fmt(x0)} {fmt(cy - ht * nose)} {fmt(xp - L * 0.22)} {fmt(cy - ht)} {fmt(xp)} {fmt(cy - ht)} "
            f"C {fmt(xp + L * 0.32)} {fmt(cy - ht)} {fmt(x1 - L * 0.14)} {fmt(cy - tw)} {fmt(x1)} {fmt(cy - tw)} "
            f"L {fmt(x1)} {fmt(cy + tw)} "
            f"C {fmt(x1 - L * 0.14)} {fmt(cy + tw)} {fmt(xp + L * 0.32)} {fmt(cy + hb)} {fmt(xp)} {fmt(cy + hb)} "
            f"C {fmt(xp - L * 0.22)} {fmt(cy + hb)} {fmt(x0)} {fmt(cy + hb * nose)} {fmt(x0)} {fmt(cy)} Z")


def pectoral(px, py, pf, droop):
    """A side fin sweeping back from (px, py), with its two rays."""
    d = (f"M {fmt(px)} {fmt(py)} C {fmt(px + pf * 0.5)} {fmt(py - pf * 0.55)} {fmt(px + pf * 1.5)} {fmt(py - pf * 0.35)} {fmt(px + pf * 1.7)} {fmt(py + pf * 0.15)} "
         f"C {fmt(px + pf * 1.4)} {fmt(py + pf * 0.55)} {fmt(px + pf * 0.5)} {fmt(py + pf * 0.5)} {fmt(px)} {fmt(py)} Z")
    rays = (f"M {fmt(px + pf * 0.3)} {fmt(py)} L {fmt(px + pf * 1.25)} {fmt(py - pf * 0.12)} "
            f"M {fmt(px + pf * 0.3)} {fmt(py + pf * 0.08)} L {fmt(px + pf * 1.1)} {fmt(py + pf * 0.3)}")
    tr = rot(22 * droop, px, py)
    return (d, tr), (rays, tr)


def gill(x, cy, h):
    return path(f"M {fmt(x)} {fmt(cy - h * 0.3)} Q {fmt(x + h * 0.16)} {fmt(cy)} {fmt(x)} {fmt(cy + h * 0.3)}", "none", INK, 4, opacity=0.45)


def rot(deg, x, y):
    return f"rotate({fmt(deg)} {fmt(x)} {fmt(y)})" if deg else None


class Fish:
    """Parts of one fish drawing in view units."""

    def __init__(self):
        self.body = ""
        self.back = []      # (d, transform) drawn behind the body
        self.front = []     # (d, transform) drawn over the body
        self.rays = []      # (d, transform) fin ray lines in the line layer
        self.frays = []     # ray lines of the fins over the body
        self.eye = (0, 0, 10)
        self.mouth = (0, 0)
        self.extra = ""     # fixed-colour details of the line layer, over the body
        self.pattern = ""   # markings clipped to the body, in the line layer
        self.cy = VIEW_H / 2
        self.gill = None   # (x, body height) of the gill line


# --- species -----------------------------------------------------------------

def kotfish(p, male):
    f = Fish()
    cy = 108
    L, H = 186 * p["len"], 132 * p["ht"] * (0.97 if male else 1.03)
    x0 = 150 - L * 0.62
    x1 = x0 + L
    f.body = body_path(x0, x1, cy, H, peak=0.38, nose=0.92, tail_w=30 * p["ht"])
    t = 62 * p["tail"] * (1.1 if male else 1.0)
    droop = rot(16 * p["droop"], x1, cy)
    # fan tail with a bite taken out of its upper lobe
    bx, by = x1 + t * 0.78, cy - t * 0.62
    tail = (f"M {fmt(x1 - 8)} {fmt(cy - 12)} C {fmt(x1 + t * 0.3)} {fmt(cy - t * 0.3)} {fmt(x1 + t * 0.6)} {fmt(cy - t * 0.9)} {fmt(x1 + t)} {fmt(cy - t * 0.86)} "
            f"C {fmt(x1 + t * 1.02)} {fmt(cy - t * 0.7)} {fmt(bx + 8)} {fmt(by + 2)} {fmt(bx + 6)} {fmt(by + 6)} "
            f"A {fmt(t * 0.17)} {fmt(t * 0.17)} 0 1 0 {fmt(x1 + t * 0.7)} {fmt(cy - t * 0.28)} "
            f"C {fmt(x1 + t * 0.62)} {fmt(cy - t * 0.12)} {fmt(x1 + t * 0.62)} {fmt(cy + t * 0.12)} {fmt(x1 + t * 0.72)} {fmt(cy + t * 0.3)} "
            f"C {fmt(x1 + t * 0.85)} {fmt(cy + t * 0.55)} {fmt(x1 + t * 1.02)} {fmt(cy + t * 0.7)} {fmt(x1 + t)} {fmt(cy + t * 0.86)} "
            f"C {fmt(x1 + t * 0.6)} {fmt(cy + t * 0.9)} {fmt(x1 + t * 0.3)} {fmt(cy + t * 0.3)} {fmt(x1 - 8)} {fmt(cy + 12)} Z")
    f.back.append((tail, droop))
    f.rays += [(f"M {fmt(x1 + 6)} {fmt(cy - 6)} L {fmt(x1 + t * 0.55)} {fmt(cy - t * 0.5)}", droop),
               (f"M {fmt(x1 + 6)} {fmt(cy + 6)} L {fmt(x1 + t * 0.7)} {fmt(cy + t * 0.6)}", droop)]
    # round dorsal hump
    d = 40 * p["fin"] * (1.2 if male else 1.0)
    dx = x0 + L * 0.42
    top = cy - H / 2
    f.back.append((f"M {fmt(dx - 34)} {fmt(top + 10)} C {fmt(dx - 30)} {fmt(top - d)} {fmt(dx + 30)} {fmt(top - d * 1.1)} {fmt(dx + 52)} {fmt(top + 16)} Z",
                   rot(8 * p["droop"], dx, top)))
    # ventral fin
    bot = cy + H / 2
    v = 30 * p["fin"]
    f.back.append((f"M {fmt(dx - 6)} {fmt(bot - 10)} C {fmt(dx)} {fmt(bot + v)} {fmt(dx + 34)} {fmt(bot + v * 0.9)} {fmt(dx + 40)} {fmt(bot - 12)} Z", None))
    # pectoral fin
    px, py = x0 + L * 0.4, cy + H * 0.12
    pf = 30 * p["fin"]
    fin, ray = pectoral(px, py, pf, p["droop"])
    f.front.append(fin)
    f.frays.append(ray)
    f.eye = (x0 + L * 0.2, cy - H * 0.12, 14 * p["eye"])
    f.gill = (f.eye[0] + f.eye[2] + 18 * p["len"], H)
    f.mouth = (x0 + 3, cy + H * 0.08)
    # a few scales
    sc = ""
    for i, (sx, sy) in enumerate([(0.5, -0.15), (0.62, 0.05), (0.74, -0.12), (0.58, 0.25), (0.72, 0.2)]):
        xx, yy = x0 + L * sx, cy + H * sy
        sc += path(f"M {fmt(xx)} {fmt(yy - 10)} Q {fmt(xx + 11)} {fmt(yy)} {fmt(xx)} {fmt(yy + 10)}", "none", INK, 3, opacity=0.35)
    f.pattern = sc
    # cheek blush
    f.extra = ellipse(x0 + L * 0.25, cy + H * 0.14, 12 * p["eye"] ** 0.5, 7 * p["eye"] ** 0.5, PINK, opacity=0.55)
    f.cy = cy
    return f


def spoon_tail(p, male):
    f = Fish()
    cy = 104
    L, H = 168 * p["len"], 84 * p["ht"] * (0.96 if male else 1.06)
    x0 = 150 - L * 0.72
    x1 = x0 + L
    f.body = body_path(x0, x1, cy, H, peak=0.34, nose=0.85, tail_w=16 * p["ht"])
    s = p["tail"] * (1.08 if male else 1.0)
    stalk = 30 * s
    r = 34 * s
    ang = 26 * p["droop"]
    tr = rot(ang, x1, cy)
    sx = x1 + stalk
    spoon = (f"M {fmt(x1 - 6)} {fmt(cy - 6)} L {fmt(sx)} {fmt(cy - 5)} "
             f"A {fmt(r)} {fmt(r * 0.86)} 0 1 1 {fmt(sx)} {fmt(cy + 5)} L {fmt(x1 - 6)} {fmt(cy + 6)} Z")
    f.back.append((spoon, tr))
    # shine on the spoon
    f.extra += group(ellipse(sx + r * 0.95, cy - r * 0.3, r * 0.42, r * 0.22, "#ffffff", opacity=0.55), tr)
    f.rays.append((f"M {fmt(sx + r * 0.45)} {fmt(cy + r * 0.3)} Q {fmt(sx + r)} {fmt(cy + r * 0.62)} {fmt(sx + r * 1.5)} {fmt(cy + r * 0.3)}", tr))
    # small pointed dorsal
    d = 30 * p["fin"] * (1.35 if male else 1.0)
    dx = x0 + L * 0.5
    top = cy - H / 2
    f.back.append((f"M {fmt(dx - 26)} {fmt(top + 8)} C {fmt(dx - 10)} {fmt(top - d * 0.6)} {fmt(dx + 10)} {fmt(top - d)} {fmt(dx + 30)} {fmt(top - d * 0.9)} C {fmt(dx + 26)} {fmt(top - d * 0.4)} {fmt(dx + 30)} {fmt(top)} {fmt(dx + 34)} {fmt(top + 10)} Z",
                   rot(14 * p["droop"], dx, top)))
    bot = cy + H / 2
    a = 22 * p["fin"]
    f.back.append((f"M {fmt(dx + 2)} {fmt(bot - 8)} C {fmt(dx + 10)} {fmt(bot + a)} {fmt(dx + 36)} {fmt(bot + a)} {fmt(dx + 40)} {fmt(bot - 10)} Z", None))
    px, py = x0 + L * 0.34, cy + H * 0.1
    pf = 24 * p["fin"]
    fin, ray = pectoral(px, py, pf, p["droop"])
    f.front.append(fin)
    f.frays.append(ray)
    f.eye = (x0 + L * 0.19, cy - H * 0.1, 13 * p["eye"])
    f.gill = (f.eye[0] + f.eye[2] + 18 * p["len"], H)
    f.mouth = (x0 + 2, cy + H * 0.1)
    # a lateral stripe
    f.pattern = path(f"M {fmt(x0 + L * 0.32)} {fmt(cy + 2)} C {fmt(x0 + L * 0.55)} {fmt(cy - 8)} {fmt(x0 + L * 0.8)} {fmt(cy + 4)} {fmt(x1 + 4)} {fmt(cy)}",
                     "none", INK, 6, opacity=0.16)
    f.cy = cy
    return f


def mosquito_tail(p, male):
    f = Fish()
    cy = 112
    L, H = 150 * p["len"], 92 * p["ht"] * (0.95 if male else 1.05)
    x0 = 150 - L * 0.82
    x1 = x0 + L
    f.body = body_path(x0, x1, cy, H, peak=0.28, nose=0.95, tail_w=12 * p["ht"], belly=1.05)
    t = 92 * p["tail"] * (1.12 if male else 1.0)
    tr = rot(18 * p["droop"], x1, cy)
    # two needle streamers and a tiny fan between them
    f.back.append((f"M {fmt(x1 - 6)} {fmt(cy - 5)} C {fmt(x1 + t * 0.4)} {fmt(cy - 12)} {fmt(x1 + t * 0.8)} {fmt(cy - t * 0.42)} {fmt(x1 + t)} {fmt(cy - t * 0.6)} "
                   f"C {fmt(x1 + t * 0.7)} {fmt(cy - t * 0.3)} {fmt(x1 + t * 0.36)} {fmt(cy - 2)} {fmt(x1 + t * 0.3)} {fmt(cy)} "
                   f"C {fmt(x1 + t * 0.36)} {fmt(cy + 2)} {fmt(x1 + t * 0.7)} {fmt(cy + t * 0.3)} {fmt(x1 + t)} {fmt(cy + t * 0.6)} "
                   f"C {fmt(x1 + t * 0.8)} {fmt(cy + t * 0.42)} {fmt(x1 + t * 0.4)} {fmt(cy + 12)} {fmt(x1 - 6)} {fmt(cy + 5)} Z", tr))
    # spiky dorsal crest
    d = 44 * p["fin"] * (1.2 if male else 1.0)
    top = cy - H / 2
    xs = x0 + L * 0.16
    span = L * 0.62
    pts = [f"M {fmt(xs)} {fmt(top + 14)}"]
    n = 4
    for i in range(n):
        a = xs + span * (i + 0.55) / n
        b = xs + span * (i + 1) / n
        hgt = d * (1.0 - 0.16 * i)
        pts.append(f"L {fmt(a + 4)} {fmt(top - hgt)} L {fmt(b)} {fmt(top + 4 - (0 if i < n - 1 else -8))}")
    crest = " ".join(pts) + " Z"
    f.back.append((crest, rot(10 * p["droop"], xs + span / 2, top)))
    # spiky belly fin
    bot = cy + H / 2
    a = 26 * p["fin"]
    bx = x0 + L * 0.5
    f.back.append((f"M {fmt(bx - 12)} {fmt(bot - 10)} L {fmt(bx)} {fmt(bot + a)} L {fmt(bx + 12)} {fmt(bot - 2)} L {fmt(bx + 26)} {fmt(bot + a * 0.8)} L {fmt(bx + 34)} {fmt(bot - 12)} Z", None))
    px, py = x0 + L * 0.4, cy + H * 0.1
    pf = 26 * p["fin"]
    f.front.append((f"M {fmt(px)} {fmt(py - 8)} L {fmt(px + pf * 1.5)} {fmt(py - 4)} L {fmt(px + pf * 0.9)} {fmt(py + pf * 0.4)} L {fmt(px + pf * 1.2)} {fmt(py + pf * 0.8)} L {fmt(px)} {fmt(py + 8)} Z",
                    rot(18 * p["droop"], px, py)))
    f.eye = (x0 + L * 0.22, cy - H * 0.14, 16 * p["eye"])
    f.gill = (f.eye[0] + f.eye[2] + 18 * p["len"], H)
    f.mouth = (x0 + 2, cy + H * 0.12)
    stripes = ""
    for sx in (0.48, 0.64, 0.8):
        xx = x0 + L * sx
        stripes += path(f"M {fmt(xx)} {fmt(cy - H)} Q {fmt(xx - 10)} {fmt(cy)} {fmt(xx)} {fmt(cy + H)}", "none", INK, 9, opacity=0.2)
    f.pattern = stripes
    f.cy = cy
    return f


def scallop(xa, xb, y, n, depth, up=True):
    """A frilly edge from xa to xb: n round bumps."""
    s = ""
    step = (xb - xa) / n
    sign = -1 if up else 1
    for i in range(n):
        a = xa + step * i
        s += f" Q {fmt(a + step / 2)} {fmt(y + sign * depth * 2)} {fmt(a + step)} {fmt(y)}"
    return s


def puddle_pancake(p, male):
    f = Fish()
    cy = 112
    L, H = 236 * p["len"], 70 * p["ht"] * (0.94 if male else 1.06)
    x0 = 156 - L * 0.56
    x1 = x0 + L
    f.body = body_path(x0, x1, cy, H, peak=0.42, nose=0.72, tail_w=24 * p["ht"])
    top, bot = cy - H / 2, cy + H / 2
    fr = 12 * p["fin"] * (1.25 if male else 1.0)
    fa, fb = x0 + L * 0.2, x0 + L * 0.9
    droop = 1 - 0.5 * p["droop"]
    f.back.append((f"M {fmt(fa)} {fmt(top + 10)}" + scallop(fa, fb, top + 4, 6, fr * droop) + f" L {fmt(fb)} {fmt(top + 18)} Z", None))
    f.back.append((f"M {fmt(fa + 10)} {fmt(bot - 10)}" + scallop(fa + 10, fb, bot - 4, 6, fr * 0.9, up=False) + f" L {fmt(fb)} {fmt(bot - 16)} Z", None))
    t = 40 * p["tail"]
    tr = rot(14 * p["droop"], x1, cy)
    f.back.append((f"M {fmt(x1 - 8)} {fmt(cy - 10)} C {fmt(x1 + t * 0.5)} {fmt(cy - t * 0.9)} {fmt(x1 + t * 1.1)} {fmt(cy - t * 0.6)} {fmt(x1 + t)} {fmt(cy)} "
                   f"C {fmt(x1 + t * 1.1)} {fmt(cy + t * 0.6)} {fmt(x1 + t * 0.5)} {fmt(cy + t * 0.9)} {fmt(x1 - 8)} {fmt(cy + 10)} Z", tr))
    f.rays.append((f"M {fmt(x1 + 4)} {fmt(cy)} L {fmt(x1 + t * 0.8)} {fmt(cy)}", tr))
    px, py = x0 + L * 0.3, cy + H * 0.12
    pf = 22 * p["fin"]
    fin, ray = pectoral(px, py, pf, p["droop"])
    f.front.append(fin)
    f.frays.append(ray)
    f.eye = (x0 + L * 0.15, cy - H * 0.12, 12 * p["eye"])
    f.gill = (f.eye[0] + f.eye[2] + 18 * p["len"], H)
    f.mouth = (x0 + 3, cy + H * 0.14)
    # toasted spots
    spots = ""
    for sx, sy, r in [(0.4, -0.05, 9), (0.55, 0.2, 6), (0.66, -0.12, 8), (0.8, 0.1, 6), (0.48, 0.28, 4)]:
        spots += ellipse(x0 + L * sx, cy + H * sy, r * p["len"], r * 0.7 * p["len"], "#7a4a22", opacity=0.22)
    f.pattern = spots
    # a pat of butter on its back
    bx, by = x0 + L * 0.52, top - 4 * p["ht"]
    w = 26 * p["len"]
    f.extra = (path(f"M {fmt(bx - w / 2)} {fmt(by)} L {fmt(bx)} {fmt(by - w * 0.32)} L {fmt(bx + w / 2)} {fmt(by)} L {fmt(bx)} {fmt(by + w * 0.32)} Z", GOLD_LIGHT, INK, 4)
               + path(f"M {fmt(bx - w / 2)} {fmt(by)} L {fmt(bx)} {fmt(by + w * 0.32)} L {fmt(bx)} {fmt(by + w * 0.62)} L {fmt(bx - w / 2)} {fmt(by + w * 0.3)} Z", GOLD, INK, 4)
               + path(f"M {fmt(bx + w / 2)} {fmt(by)} L {fmt(bx)} {fmt(by + w * 0.32)} L {fmt(bx)} {fmt(by + w * 0.62)} L {fmt(bx + w / 2)} {fmt(by + w * 0.3)} Z", GOLD_DARK, INK, 4))
    f.cy = cy
    return f


def bubble_loach(p, male):
    f = Fish()
    cy = 116
    L, H = 252 * p["len"], 60 * p["ht"] * (0.95 if male else 1.06)
    x0 = 160 - L * 0.55
    x1 = x0 + L
    f.body = body_path(x0, x1, cy, H, peak=0.24, nose=1.0, tail_w=20 * p["ht"], belly=1.08)
    t = 34 * p["tail"]
    tr = rot(12 * p["droop"], x1, cy)
    f.back.append((f"M {fmt(x1 - 10)} {fmt(cy - 9)} C {fmt(x1 + t * 0.5)} {fmt(cy - t * 1.1)} {fmt(x1 + t * 1.3)} {fmt(cy - t * 0.7)} {fmt(x1 + t * 1.1)} {fmt(cy)} "
                   f"C {fmt(x1 + t * 1.3)} {fmt(cy + t * 0.7)} {fmt(x1 + t * 0.5)} {fmt(cy + t * 1.1)} {fmt(x1 - 10)} {fmt(cy + 9)} Z", tr))
    f.rays.append((f"M {fmt(x1 + 4)} {fmt(cy - 4)} L {fmt(x1 + t * 0.8)} {fmt(cy - t * 0.4)} M {fmt(x1 + 4)} {fmt(cy + 4)} L {fmt(x1 + t * 0.8)} {fmt(cy + t * 0.4)}", tr))
    # small rounded dorsal and anal fins, as loaches have
    top = cy - H / 2
    bot = cy + H / 2
    d = 20 * p["fin"] * (1.3 if male else 1.0)
    da = x0 + L * 0.5
    f.back.append((f"M {fmt(da)} {fmt(top + 8)} C {fmt(da + 4)} {fmt(top - d)} {fmt(da + 34)} {fmt(top - d)} {fmt(da + 44)} {fmt(top + 10)} Z",
                   rot(10 * p["droop"], da, top)))
    aa = x0 + L * 0.7
    f.back.append((f"M {fmt(aa)} {fmt(bot - 8)} C {fmt(aa + 4)} {fmt(bot + d * 0.8)} {fmt(aa + 28)} {fmt(bot + d * 0.8)} {fmt(aa + 36)} {fmt(bot - 8)} Z", None))
    px, py = x0 + L * 0.26, cy + H * 0.28
    pf = 18 * p["fin"]
    fin, ray = pectoral(px, py, pf, p["droop"])
    f.front.append(fin)
    f.frays.append(ray)
    f.eye = (x0 + L * 0.1, cy - H * 0.16, 11 * p["eye"])
    f.gill = (f.eye[0] + f.eye[2] + 18 * p["len"], H)
    f.mouth = (x0 + 2, cy + H * 0.16)
    spots = ""
    for sx, sy, r in [(0.3, -0.12, 8), (0.42, 0.15, 6), (0.52, -0.18, 7), (0.63, 0.1, 8), (0.75, -0.1, 6), (0.86, 0.08, 5)]:
        spots += circle(x0 + L * sx, cy + H * sy, r * p["len"] ** 0.5, "#ffffff", INK, 2.5, opacity=0.55)
    f.pattern = spots
    # barbels (whiskers)
    wx, wy = x0 + 4, cy + H * 0.18
    w = 26 * max(p["fin"], 0.7)
    droop = 1 + p["droop"]
    f.extra = (path(f"M {fmt(wx)} {fmt(wy)} Q {fmt(wx - w * 0.6)} {fmt(wy + 2 * droop)} {fmt(wx - w * 0.8)} {fmt(wy + w * 0.5 * droop)}", "none", INK, 3.5)
               + path(f"M {fmt(wx + 4)} {fmt(wy + 4)} Q {fmt(wx - w * 0.2)} {fmt(wy + w * 0.6)} {fmt(wx - w * 0.3)} {fmt(wy + w * 0.9 * droop)}", "none", INK, 3.5)
               + path(f"M {fmt(wx)} {fmt(wy - 6)} Q {fmt(wx - w * 0.7)} {fmt(wy - 12)} {fmt(wx - w * 0.9)} {fmt(wy - 4 + 8 * p['droop'])}", "none", INK, 3.5))
    f.cy = cy
    return f


SPECIES = {
    "kotfish": kotfish,
    "fish_02_spoon_tail": spoon_tail,
    "fish_03_mosquito_tail": mosquito_tail,
    "fish_04_puddle_pancake": puddle_pancake,
    "fish_05_bubble_loach": bubble_loach,
}

# --- eyes and faces ------------------------------------------------------------


def eye_svg(f, stage, male):
    x, y, r = f.eye
    out = ""
    if stage == "dead":
        k = r * 0.75
        out += path(f"M {fmt(x - k)} {fmt(y - k)} L {fmt(x + k)} {fmt(y + k)} M {fmt(x + k)} {fmt(y - k)} L {fmt(x - k)} {fmt(y + k)}", "none", INK, 5.5)
        return out
    out += circle(x, y, r, CREAM, INK, 4.5)
    look = -r * 0.28
    out += circle(x + look, y + r * 0.05, r * 0.55, INK)
    out += circle(x + look - r * 0.2, y - r * 0.2, r * 0.2, "#ffffff")
    if stage == "weak":
        # heavy, half-closed lid
        out += path(f"M {fmt(x - r - 1)} {fmt(y + 1)} A {fmt(r + 1)} {fmt(r + 1)} 0 0 1 {fmt(x + r + 1)} {fmt(y + 1)} Z", PAPER_DARK, INK, 4.5)
    if not male and stage != "weak":
        for a in (-150, -122, -95):
            rad = math.radians(a)
            sx, sy = x + math.cos(rad) * r, y + math.sin(rad) * r
            ex, ey = x + math.cos(rad) * (r + 8), y + math.sin(rad) * (r + 8)
            out += path(f"M {fmt(sx)} {fmt(sy)} L {fmt(ex)} {fmt(ey)}", "none", INK, 3.5)
    return out


def mouth_svg(f, stage, flipped):
    x, y = f.mouth
    if stage == "dead":
        # tongue out of a slack mouth
        return (path(f"M {fmt(x + 2)} {fmt(y - 4)} Q {fmt(x - 8)} {fmt(y + 6)} {fmt(x - 2)} {fmt(y + 14)} Q {fmt(x + 6)} {fmt(y + 12)} {fmt(x + 6)} {fmt(y - 2)}", PINK, INK, 3.5)
                + path(f"M {fmt(x - 2)} {fmt(y - 6)} Q {fmt(x + 6)} {fmt(y)} {fmt(x + 12)} {fmt(y - 6)}", "none", INK, 4))
    if stage == "weak":
        return path(f"M {fmt(x + 2)} {fmt(y + 4)} Q {fmt(x + 9)} {fmt(y - 3)} {fmt(x + 16)} {fmt(y + 4)}", "none", INK, 4)
    return path(f"M {fmt(x + 1)} {fmt(y - 3)} Q {fmt(x + 8)} {fmt(y + 6)} {fmt(x + 16)} {fmt(y)}", "none", INK, 4)


# --- assembling the two layers ---------------------------------------------------


def _parts(items, fill, stroke=None, width=None):
    return "".join(group(path(d, fill, stroke, width), tr) for d, tr in items)


def build(species, sex, stage):
    """Returns (line layer svg, colour layer svg) of one fish."""
    p = STAGES[stage]
    male = sex == "male"
    f = SPECIES[species](p, male)
    uid = f"{species}_{sex}_{stage}"
    defs = (clip_path(f"body_{uid}", path(f.body, "#000"))
            + f'<mask id="nobody_{uid}"><rect x="-50" y="-50" width="420" height="330" fill="#fff"/>'
            + path(f.body, "#000", "#000", LINE * 0.5) + "</mask>")
    flipped = stage == "dead"
    tilt = "rotate(-7 160 112)" if stage == "weak" else None
    flip = f"translate(0 {fmt(2 * f.cy)}) scale(1 -1)" if flipped else None

    # colour layer: the fill the game tints
    colour = _parts(f.back, OVERLAY_FIN) + path(f.body, OVERLAY_BODY) + _parts(f.front, OVERLAY_FIN)
    colour = group(group(colour, flip), tilt)

    # line layer: outlines, shading, markings, face
    back = group(_parts(f.back, "none", INK, LINE) + _parts(f.rays, "none", INK, 3), None)
    back = f'<g mask="url(#nobody_{uid})">{back}</g>'
    shade = (path(f.body, "none", "#000000", 16, opacity=0.10)
             + ellipse(150, f.cy + 62, 130, 40, "#ffffff", opacity=0.35)
             + ellipse(130, f.cy - 70, 140, 34, "#000000", opacity=0.07)
             + f.pattern
             + (gill(f.gill[0], f.cy, f.gill[1]) if f.gill else ""))
    if stage == "weak":
        shade += path(f.body, "#ffffff", opacity=0.38)
    body = group(shade, clip=f"body_{uid}") + path(f.body, "none", INK, LINE)
    front = _parts(f.front, "none", INK, LINE * 0.65) + group(_parts(f.frays, "none", INK, 2.5), opacity=0.6)
    fish = group(back + body + front + f.extra, flip)
    if flipped:
        ex, ey, er = f.eye
        mx, my = f.mouth
        f.eye = (ex, 2 * f.cy - ey, er)
        f.mouth = (mx, 2 * f.cy - my)
    face = eye_svg(f, stage, male) + mouth_svg(f, stage, flipped)
    if stage == "weak":
        ex, ey, er = f.eye
        face += path(f"M {fmt(ex + er + 10)} {fmt(ey - er - 14)} q 6 10 0 14 q -6 -4 0 -14 Z", SKY, INK, 3)
    line = group(fish + face, tilt)
    if species in SPECIES_FRAMING:
        k, (cx, cy) = SPECIES_FRAMING[species]
        frame = f"translate({fmt(VIEW_W / 2)} {fmt(VIEW_H / 2)}) scale({fmt(k)}) translate({fmt(-cx)} {fmt(-cy)})"
        line, colour = group(line, frame), group(colour, frame)
    return doc(OUT_W, OUT_H, line, (0, 0, VIEW_W, VIEW_H), defs), doc(OUT_W, OUT_H, colour, (0, 0, VIEW_W, VIEW_H), defs)
