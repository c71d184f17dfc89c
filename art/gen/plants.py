"""The four plants, three growth stages each, standing on the bottom centre of the canvas."""

import math
import random

from palette import (INK, LEAF, LEAF_LIGHT, LEAF_DARK, MOSS, MOSS_LIGHT, WEED, WEED_LIGHT,
                     CREAM, PINK)
from shapes import blob, smooth
from svg import doc, path, circle, ellipse, group, fmt

W, H = 256, 320
BASE_X, BASE_Y = W / 2, H - 4
STAGE_FILES = ("stage_01_small", "stage_02_medium", "stage_03_large")


def leaf(x, y, ang, length, width, fill, vein=True):
    """A pointed oval leaf from (x, y) in direction ang (degrees, 0 = up)."""
    a = math.radians(ang)
    dx, dy = math.sin(a), -math.cos(a)
    nx, ny = -dy, dx
    tx, ty = x + dx * length, y + dy * length
    m1 = (x + dx * length * 0.35 + nx * width, y + dy * length * 0.35 + ny * width)
    m2 = (x + dx * length * 0.35 - nx * width, y + dy * length * 0.35 - ny * width)
    d = (f"M {fmt(x)} {fmt(y)} C {fmt(m1[0])} {fmt(m1[1])} {fmt(tx + nx * width * 0.4)} {fmt(ty + ny * width * 0.4)} {fmt(tx)} {fmt(ty)} "
         f"C {fmt(tx - nx * width * 0.4)} {fmt(ty - ny * width * 0.4)} {fmt(m2[0])} {fmt(m2[1])} {fmt(x)} {fmt(y)} Z")
    out = path(d, fill, INK, 5)
    if vein:
        out += path(f"M {fmt(x + dx * 6)} {fmt(y + dy * 6)} L {fmt(x + dx * length * 0.75)} {fmt(y + dy * length * 0.75)}", "none", LEAF_DARK, 3, opacity=0.8)
        out += path(f"M {fmt(m1[0] * 0.3 + x * 0.7)} {fmt(m1[1] * 0.3 + y * 0.7)} Q {fmt(x + dx * length * 0.4 + nx * width * 0.2)} {fmt(y + dy * length * 0.4 + ny * width * 0.2)} {fmt(tx - dx * length * 0.35 + nx * width * 0.35)} {fmt(ty - dy * length * 0.35 + ny * width * 0.35)}",
                    "none", "#ffffff", 3, opacity=0.45)
    return out


def stem(points, width=6, color=LEAF_DARK):
    d = smooth(points)
    return path(d, "none", INK, width + 5) + path(d, "none", color, width)


def basic_bush(stage):
    rnd = random.Random(11 + stage)
    n = (3, 6, 11)[stage]
    size = (0.5, 0.76, 1.0)[stage]
    out = ""
    stems = ""
    leaves_back, leaves_front = "", ""
    for i in range(n):
        t = (i + 0.5) / n
        ang = -50 + 100 * t + rnd.uniform(-6, 6)
        length = (118 + rnd.uniform(-12, 20)) * size * (1 - 0.45 * abs(t - 0.5))
        a = math.radians(ang)
        ex, ey = BASE_X + math.sin(a) * length * 0.7, BASE_Y - math.cos(a) * length
        stems += stem([(BASE_X, BASE_Y), (BASE_X + math.sin(a) * length * 0.25, BASE_Y - length * 0.5), (ex, ey)], 5)
        lf = leaf(ex, ey + 8, ang * 1.1, 62 * size + 10, 22 * size + 6, LEAF if i % 2 else LEAF_LIGHT)
        if i % 2:
            leaves_back += lf
        else:
            leaves_front += lf
        # side leaves on the stem
        if stage > 0:
            mx, my = BASE_X + math.sin(a) * length * 0.3, BASE_Y - length * 0.55
            leaves_back += leaf(mx, my, ang + (40 if ang > 0 else -40), 44 * size + 6, 15 * size + 4, LEAF)
    out += leaves_back + stems + leaves_front
    out += ellipse(BASE_X, BASE_Y - 2, 26 * size + 6, 7, LEAF_DARK, INK, 4)
    return out


def lazy_grass(stage):
    rnd = random.Random(23 + stage)
    n = (3, 6, 10)[stage]
    size = (0.48, 0.76, 1.0)[stage]
    out = ""
    for i in range(n):
        t = (i + 0.5) / n
        x0 = BASE_X + (t - 0.5) * 70 * size
        h = (230 + rnd.uniform(-40, 40)) * size
        lean = (t - 0.5) * 80 * size + rnd.uniform(-12, 12)
        flop = (1 if t < 0.5 else -1) * rnd.choice([-1, 1, 1]) * (30 + rnd.uniform(0, 20)) * size
        w = 14 * size + 5
        tip = (x0 + lean + flop, BASE_Y - h * 0.78)
        mid = (x0 + lean * 0.5, BASE_Y - h * 0.6)
        top = (x0 + lean * 0.9 + flop * 0.4, BASE_Y - h)
        d = (f"M {fmt(x0 - w / 2)} {fmt(BASE_Y)} C {fmt(x0 - w / 2)} {fmt(BASE_Y - h * 0.3)} {fmt(mid[0] - w / 2)} {fmt(mid[1])} {fmt(top[0] - w * 0.3)} {fmt(top[1])} "
             f"Q {fmt(top[0] + flop * 0.5)} {fmt(top[1] - 10)} {fmt(tip[0])} {fmt(tip[1])} "
             f"Q {fmt(top[0] + flop * 0.25)} {fmt(top[1] + 14)} {fmt(top[0] + w * 0.3)} {fmt(top[1] + w)} "
             f"C {fmt(mid[0] + w / 2)} {fmt(mid[1] + w)} {fmt(x0 + w / 2)} {fmt(BASE_Y - h * 0.3)} {fmt(x0 + w / 2)} {fmt(BASE_Y)} Z")
        fill = (LEAF, LEAF_LIGHT, "#9cc66f")[i % 3]
        out += path(d, fill, INK, 5)
        out += path(f"M {fmt(x0)} {fmt(BASE_Y - 10)} C {fmt(x0)} {fmt(BASE_Y - h * 0.3)} {fmt(mid[0])} {fmt(mid[1] + 6)} {fmt(top[0])} {fmt(top[1] + w * 0.6)}",
                    "none", "#ffffff", 3, opacity=0.4)
    return out


def unsure_moss(stage):
    rnd = random.Random(37 + stage)
    size = (0.42, 0.7, 1.0)[stage]
    w, h = 190 * size, 120 * size
    bumps = []
    for i in range(int(10 + 12 * size)):
        a = math.pi * (0.05 + 0.9 * rnd.random())
        r = rnd.uniform(0.2, 0.3) * w * 0.6
        x = BASE_X - math.cos(a) * w * 0.42
        y = BASE_Y - math.sin(a) * h * 0.7
        bumps.append((x, y, r))
    core = (f"M {fmt(BASE_X - w / 2)} {fmt(BASE_Y + 6)} C {fmt(BASE_X - w / 2)} {fmt(BASE_Y - h)} {fmt(BASE_X + w / 2)} {fmt(BASE_Y - h)} {fmt(BASE_X + w / 2)} {fmt(BASE_Y + 6)} Z")
    shapes = [blob(x, y, r, seed=i, wobble=0.1) for i, (x, y, r) in enumerate(bumps)] + [core]
    # outline pass first, then the fills, so only the outer edge of the clump stays inked
    out = "".join(path(d, MOSS, INK, 10) for d in shapes)
    out += "".join(path(d, MOSS) for d in shapes)
    for i, (x, y, r) in enumerate(bumps):
        out += path(f"M {fmt(x - r * 0.6)} {fmt(y - r * 0.2)} q {fmt(r * 0.6)} {fmt(-r * 0.7)} {fmt(r * 1.2)} 0", "none", "#6f8d3f", 3, opacity=0.7)
    for i, (x, y, r) in enumerate(bumps[:8]):
        out += circle(x * 0.8 + BASE_X * 0.2, y * 0.8 + (BASE_Y - h * 0.3) * 0.2, r * 0.35, MOSS_LIGHT, opacity=0.8)
    # fluffy texture dots
    for i in range(int(30 * size)):
        x = BASE_X + rnd.uniform(-0.4, 0.4) * w
        y = BASE_Y - rnd.uniform(0.05, 0.6) * h
        out += circle(x, y, 2.5, "#6f8d3f", opacity=0.6)
    # a shy face peeking to the side
    ex, ey = BASE_X + w * 0.08, BASE_Y - h * 0.42
    s = 0.6 + 0.5 * size
    for dx in (-14 * s, 14 * s):
        out += ellipse(ex + dx, ey, 5 * s, 7 * s, INK)
        out += circle(ex + dx + 1.5 * s, ey - 2.5 * s, 1.8 * s, "#ffffff")
    out += path(f"M {fmt(ex - 6 * s)} {fmt(ey + 14 * s)} q {fmt(6 * s)} {fmt(-4 * s)} {fmt(12 * s)} 0", "none", INK, 3)
    out += ellipse(ex - 24 * s, ey + 9 * s, 6 * s, 3.5 * s, PINK, opacity=0.7)
    out += ellipse(ex + 24 * s, ey + 9 * s, 6 * s, 3.5 * s, PINK, opacity=0.7)
    return out


def bubble_weed(stage):
    rnd = random.Random(51 + stage)
    n = (2, 4, 6)[stage]
    size = (0.48, 0.76, 1.0)[stage]
    out_stems, pods = "", ""
    for i in range(n):
        t = (i + 0.5) / n
        x0 = BASE_X + (t - 0.5) * 60 * size
        h = (250 - 60 * abs(t - 0.5) + rnd.uniform(-20, 20)) * size
        sway = rnd.uniform(18, 30) * size * (1 if i % 2 else -1)
        pts = [(x0, BASE_Y)]
        for k in range(1, 6):
            pts.append((x0 + (t - 0.5) * 90 * size * k / 5 + sway * math.sin(k * 1.3), BASE_Y - h * k / 5))
        out_stems += stem(pts, 7, WEED)
        for k in range(1, 6):
            px, py = pts[k]
            for side in (-1, 1):
                if (k + i + side) % 2:
                    r = (10 + 4 * rnd.random()) * (0.7 + 0.3 * size)
                    cx, cy = px + side * (r + 3), py + rnd.uniform(-6, 6)
                    pods += circle(cx, cy, r, WEED_LIGHT, INK, 4)
                    pods += circle(cx - r * 0.35, cy - r * 0.35, r * 0.3, "#ffffff", opacity=0.85)
        tx, ty = pts[-1]
        r = 15 * (0.7 + 0.3 * size)
        pods += circle(tx, ty - r * 0.6, r, WEED_LIGHT, INK, 4.5)
        pods += circle(tx - r * 0.35, ty - r * 0.95, r * 0.3, "#ffffff", opacity=0.9)
    return out_stems + pods


SPECIES = {
    "basic_bush": basic_bush,
    "lazy_grass": lazy_grass,
    "unsure_moss": unsure_moss,
    "bubble_weed": bubble_weed,
}


def build(plant_id, stage):
    return doc(W, H, SPECIES[plant_id](stage))
