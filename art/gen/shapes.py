"""Shared shape builders: smooth outlines through points, symmetric vessels, pebbles."""

import math
import random

from svg import fmt


def smooth(points, closed=False, tension=1.0):
    """A Catmull-Rom curve through the points, written as cubic Beziers."""
    pts = list(points)
    if closed:
        pts = [pts[-1]] + pts + [pts[0], pts[1]]
    else:
        pts = [pts[0]] + pts + [pts[-1]]
    d = f"M {fmt(pts[1][0])} {fmt(pts[1][1])}"
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += f" C {fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}"
    return d + (" Z" if closed else "")


def vessel(profile, bottom_ry, top_ry):
    """Closed outline of a round vessel seen from the front: profile is (y, half width) from the
    top down; the bottom is the front half of an ellipse, the top the back half of one."""
    right = [(hw, y) for y, hw in profile]
    left = [(-hw, y) for y, hw in reversed(profile)]
    yb, hb = profile[-1]
    yt, ht = profile[0]
    d = smooth(right)
    d += f" A {fmt(hb)} {fmt(bottom_ry)} 0 0 1 {fmt(-hb)} {fmt(yb)}"
    d += " L" + smooth(left)[1:]
    d += f" A {fmt(ht)} {fmt(top_ry)} 0 0 1 {fmt(ht)} {fmt(yt)} Z"
    return d


def side(profile, sign=1):
    """One side wall as an open curve, from the top down."""
    return smooth([(sign * hw, y) for y, hw in profile])


def half_width_at(profile, y):
    for (ya, a), (yb, b) in zip(profile, profile[1:]):
        if ya <= y <= yb:
            t = (y - ya) / (yb - ya) if yb != ya else 0
            return a + (b - a) * t
    return profile[-1][1] if y > profile[-1][0] else profile[0][1]


def blob(cx, cy, r, seed, wobble=0.16, n=9, squash=1.0):
    """A pebble-like closed blob."""
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-wobble, wobble)
        pts.append((cx + math.cos(a) * r * k, cy + math.sin(a) * r * k * squash))
    return smooth(pts, closed=True)
