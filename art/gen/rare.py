"""The rare guest: a stout old fish with a little glowing bulb on a stalk and a moustache.
Drawn in full colour, since the game shows it untinted."""

from palette import INK, CREAM, GOLD, GOLD_LIGHT, GOLD_DARK, LAVENDER, PINK, LAMP
from fish import body_path, VIEW_W, VIEW_H, OUT_W, OUT_H, LINE
from svg import doc, path, circle, ellipse, group, clip_path, radial, fmt

BODY = "#7e8fd0"
BELLY = "#c9d2f2"
FIN = "#5a68a8"


def _drawing():
    cy = 120
    x0, x1 = 40, 226
    body = body_path(x0, x1, cy, 132, peak=0.34, nose=0.95, tail_w=34)
    defs = clip_path("guest_body", path(body, "#000")) + radial("glow", [(0, "#fff6c4", 0.95), (0.5, LAMP, 0.5), (1, LAMP, 0.0)])
    out = ""
    # tail and fins behind
    out += path(f"M {x1 - 10} {cy - 14} C {x1 + 30} {cy - 60} {x1 + 70} {cy - 64} {x1 + 76} {cy - 40} C {x1 + 60} {cy - 14} {x1 + 60} {cy + 14} {x1 + 76} {cy + 40} C {x1 + 70} {cy + 64} {x1 + 30} {cy + 60} {x1 - 10} {cy + 14} Z", FIN, INK, LINE)
    out += path(f"M 110 {cy - 62} C 120 {cy - 100} 180 {cy - 96} 200 {cy - 40} Z", FIN, INK, LINE)
    out += path(f"M 130 {cy + 60} C 134 {cy + 90} 170 {cy + 92} 178 {cy + 52} Z", FIN, INK, LINE)
    # the bulb on its stalk
    out += path(f"M 86 {cy - 56} C 80 {cy - 96} 50 {cy - 104} 30 {cy - 86}", "none", INK, 9) + path(f"M 86 {cy - 56} C 80 {cy - 96} 50 {cy - 104} 30 {cy - 86}", "none", FIN, 4)
    out += circle(26, cy - 76, 30, "url(#glow)")
    out += circle(26, cy - 78, 14, GOLD_LIGHT, INK, 5) + circle(22, cy - 82, 4, "#ffffff")
    # body with belly and shading
    shade = (ellipse(130, cy + 56, 120, 40, BELLY) + path(body, "none", "#000", 16, opacity=0.12)
             + ellipse(120, cy - 70, 130, 30, "#000", opacity=0.08))
    for sx, sy in ((140, cy - 20), (170, cy - 4), (150, cy + 14), (190, cy - 22)):
        shade += path(f"M {sx} {sy - 10} Q {sx + 11} {sy} {sx} {sy + 10}", "none", INK, 3, opacity=0.35)
    out += path(body, BODY) + group(shade, clip="guest_body") + path(body, "none", INK, LINE)
    # side fin
    out += path(f"M 120 {cy + 10} C 150 {cy - 6} 176 {cy + 4} 178 {cy + 22} C 160 {cy + 34} 134 {cy + 30} 120 {cy + 10} Z", FIN, INK, LINE * 0.8)
    # face: sleepy wise eye with a bushy brow, a grand moustache
    ex, ey = 78, cy - 18
    out += circle(ex, ey, 16, CREAM, INK, 4.5) + circle(ex - 4, ey + 2, 8, INK) + circle(ex - 7, ey - 1, 3, "#ffffff")
    out += path(f"M {ex - 20} {ey - 20} Q {ex} {ey - 32} {ex + 22} {ey - 18}", "none", "#f4f1ea", 9) + path(f"M {ex - 20} {ey - 20} Q {ex} {ey - 32} {ex + 22} {ey - 18}", "none", INK, 3)
    mx, my = 52, cy + 18
    mous = (f"M {mx} {my} C {mx - 10} {my + 4} {mx - 22} {my + 18} {mx - 30} {my + 10} C {mx - 22} {my + 26} {mx - 4} {my + 16} {mx + 4} {my + 6} "
            f"C {mx + 12} {my + 16} {mx + 30} {my + 26} {mx + 36} {my + 10} C {mx + 28} {my + 18} {mx + 16} {my + 4} {mx + 4} {my} Z")
    out += path(mous, "#f4f1ea", INK, 4)
    out += ellipse(96, cy + 12, 10, 6, PINK, opacity=0.6)
    return out, defs


def adult():
    out, defs = _drawing()
    return doc(OUT_W, OUT_H, out, (0, 0, VIEW_W, VIEW_H), defs)


def icon():
    out, defs = _drawing()
    ring = circle(160, 120, 150, "#f3e6c9", INK, 10)
    return doc(128, 128, ring + out, (0, -40, 320, 320), defs)
