#!/usr/bin/env python3
"""Makes docs/art/contact_sheet.png: two game-like scenes put together from the pictures, then
every picture under assets/ that art/manifest.txt lists, each labelled with its path.
Run scripts/render_art.sh first. Needs python3 and rsvg-convert."""

import base64
import os
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "docs", "art", "contact_sheet.png")
SHEET_W = 1920
CELL_W, CELL_H = 160, 150
LABEL_H = 30
FISH_W, FISH_H = 240, 168
TINTS = {"male": (182, 227, 91), "female": (255, 138, 122)}
WATER_TINT = (0.86, 0.97, 1.0)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def href(rel):
    with open(os.path.join(ROOT, rel), "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


def image(rel, x, y, w=None, h=None, extra=""):
    iw, ih = png_size(os.path.join(ROOT, rel))
    w = iw if w is None else w
    h = ih if h is None else h
    return f'<image x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" href="{href(rel)}" {extra}/>'


def tint_filter(fid, rgb, scale=255.0):
    r, g, b = (c / scale for c in rgb)
    return (f'<filter id="{fid}"><feColorMatrix type="matrix" '
            f'values="{r} 0 0 0 0 0 {g} 0 0 0 0 0 {b} 0 0 0 0 0 1 0"/></filter>')


def fish(folder, sex, stage, x, y, scale, flip=False):
    """A tinted fish centred at (x, y), in the units of the enclosing group."""
    w, h = FISH_W * scale, FISH_H * scale
    f = "dead" if stage == "dead" else sex
    mirror = f' transform="translate({2 * x:.1f} 0) scale(-1 1)"' if flip else ""
    return (f"<g{mirror}>"
            + image(f"assets/{folder}/{sex}_{stage}_overlay.png", x - w / 2, y - h / 2, w, h, f'filter="url(#t_{f})"')
            + image(f"assets/{folder}/{sex}_{stage}.png", x - w / 2, y - h / 2, w, h,
                    'filter="url(#t_deadtop)"' if stage == "dead" else "")
            + "</g>")


def plant(pid, stage, x, y, s):
    names = ("stage_01_small", "stage_02_medium", "stage_03_large")
    w, h = 256 * s, 320 * s
    return image(f"assets/plants/{pid}/{names[stage]}.png", x - w / 2, y - h, w, h)


def centred(rel, x, y, s, flip=False):
    iw, ih = png_size(os.path.join(ROOT, rel))
    w, h = iw * s, ih * s
    mirror = f' transform="translate({2 * x:.1f} 0) scale(-1 1)"' if flip else ""
    return f"<g{mirror}>" + image(rel, x - w / 2, y - h / 2, w, h) + "</g>"


SWIM = {"cup": [(-132, -72), (132, -72), (96, 188), (-96, 188)],
        "jar3l": [(-108, -124), (108, -124), (132, -38), (118, 196), (92, 200), (-92, 200), (-118, 196), (-132, -38)]}
SCENE = {"cup": ((640, 400), 0.72, (340, 460)), "jar3l": ((640, 412), 1.36, (340, 480))}


def box_point(tid, nx, ny):
    xs = [p[0] for p in SWIM[tid]]
    ys = [p[1] for p in SWIM[tid]]
    return min(xs) + nx * (max(xs) - min(xs)), min(ys) + ny * (max(ys) - min(ys))


def aquarium_scene(tid, ground, fishes, plants_in, equip):
    (px, py), z, (w, h) = SCENE[tid]
    k = 0.72 / z
    inner = image(f"assets/catalog/aquariums_big/{tid}_back.png", -w / 2, -h / 2)
    inner += image(f"assets/catalog/aquariums_big/ground/{tid}_{ground}.png", -w / 2, -h / 2)
    if "filter" in equip:
        fx, fy = box_point(tid, 0.8, 0.45)
        inner += centred("assets/equipment/filter_small_02/filter_small_02.png", fx, fy, 0.62 / z, flip=True)
    if "aerator" in equip:
        ax, ay = box_point(tid, 0.28, 0.66)
        inner += centred("assets/equipment/aerator_basic/aerator_basic.png", ax, ay, 0.3 / z)
        for i, (dx, dy, s) in enumerate(((0, -30, 0.06), (6, -70, 0.09), (-4, -120, 0.12))):
            inner += centred("assets/effects/bubbles/bubble_basic.png", ax + dx, ay + dy, s / z)
    for pid, stage, nx, ny in plants_in:
        x, y = box_point(tid, nx, ny)
        inner += plant(pid, stage, x, y, (0.36, 0.48, 0.58)[stage] * k)
    for folder, sex, stage, nx, ny, world, flip in fishes:
        x, y = box_point(tid, nx, ny)
        base = 0.4 if stage == "fry" else 0.6
        inner += fish(folder, sex, stage, x, y, base * world * k, flip)
    inner += image(f"assets/catalog/aquariums_big/{tid}_water.png", -w / 2, -h / 2, extra='opacity="0.55" filter="url(#t_water)"')
    inner += image(f"assets/catalog/aquariums_big/{tid}_front.png", -w / 2, -h / 2)
    if "lamp" in equip:
        lx, ly = box_point(tid, 0.5, -0.44)
        inner += centred("assets/equipment/lamp_basic/lamp_basic.png", lx, ly, 0.86 / z)
    inner += centred("assets/decor/room/honest_moss_pot_01.png", 252 if tid == "jar3l" else 285, 85 if tid == "jar3l" else 105, (0.7 if tid == "jar3l" else 0.76) / z)
    body = image("assets/aquarium/background.png", 0, 0)
    body += f'<g transform="translate({px} {py}) scale({z})">{inner}</g>'
    body += image("assets/ui/topbar.png", 640 + 46 - 187, 8)
    body += image("assets/ui/coin.png", 640 + 46 - 187 + 30, 8 + 40, 22, 28, 'preserveAspectRatio="xMidYMid meet"')
    body += image("assets/ui/settings.png", 640 + 46 + 187 - 54, 8 + 36, 40, 34)
    return body


def room_scene():
    body = image("assets/room/room_background.png", 0, 0)
    for placement, pid, s in (((180, 120), "decor/room/icons/poster_04_pineapple_house_01.png", 0.36 * 0.68),
                              ((300, 300), "decor/room/icons/poster_01_icon.png", 0.42),
                              ((1060, 205), "decor/room/icons/poster_puddle_pancake_01.png", 0.42 * 0.7),
                              ((300, 190), "decor/room/shelf_plant_pot_01.png", 0.45),
                              ((690, 150), "decor/room/shelf_feed_note_01.png", 0.45)):
        body += centred(f"assets/{pid}", placement[0], placement[1], s)
    centres = [(250, 500), (510, 500), (770, 500), (1030, 500)]
    looks = ["cup", "jar3l", "empty", "locked"]
    for (cx, cy), look in zip(centres, looks):
        kind = "filled" if look in ("cup", "jar3l") else look
        body += image(f"assets/room/slot_{kind}.png", cx - 110, cy - 110, 220, 220)
        if look == "empty":
            body += image("assets/room/plus_icon.png", cx - 32, cy - 40, 64, 64)
        if look in ("cup", "jar3l"):
            (_, _), _, (w, h) = SCENE[look]
            s = 0.36 if look == "cup" else 0.42
            top = cy + 100 - h * s
            for layer in ("back", "water", "front"):
                extra = 'opacity="0.55" filter="url(#t_water)"' if layer == "water" else ""
                body += image(f"assets/catalog/aquariums_big/{look}_{layer}.png", cx - w * s / 2, top, w * s, h * s, extra)
    body += image("assets/ui/topbar.png", 640 + 46 - 187, 8)
    return body


def labelled_cells(rels):
    """Flow layout of every picture with its path under it."""
    out, x, y, row_h = [], 0, 0, 0
    for rel in rels:
        iw, ih = png_size(os.path.join(ROOT, rel))
        wide = iw >= 600
        cw = CELL_W * (3 if wide else 1)
        ch = CELL_H * (2 if wide else 1)
        if x + cw > SHEET_W or (row_h and ch != row_h):
            x, y = 0, y + row_h
            row_h = 0
        box_w, box_h = cw - 12, ch - LABEL_H - 8
        s = min(box_w / iw, box_h / ih, 1.0 if not wide else 1.0)
        w, h = iw * s, ih * s
        out.append(f'<rect x="{x + 4}" y="{y + 4}" width="{cw - 8}" height="{ch - 8}" rx="8" fill="#faf5ea" stroke="#e0d0b4" stroke-width="2"/>')
        out.append(f'<rect x="{x + 6}" y="{y + 6}" width="{cw - 12}" height="{box_h}" fill="url(#checker)"/>')
        out.append(image(rel, x + 6 + (box_w - w) / 2, y + 6 + (box_h - h) / 2, w, h))
        label = rel[len("assets/"):-len(".png")]
        parts = [label] if len(label) <= 14 or wide else [label[: label.rfind("/") + 1], label[label.rfind("/") + 1:]]
        for i, part in enumerate(parts):
            out.append(f'<text x="{x + cw / 2}" y="{y + ch - LABEL_H + 4 + i * 11}" font-family="sans-serif" font-size="10" '
                       f'text-anchor="middle" fill="#5e5145">{part} ({iw}x{ih})</text>' if i == len(parts) - 1 else
                       f'<text x="{x + cw / 2}" y="{y + ch - LABEL_H + 4 + i * 11}" font-family="sans-serif" font-size="10" '
                       f'text-anchor="middle" fill="#5e5145">{part}</text>')
        x += cw
        row_h = max(row_h, ch)
    return "".join(out), y + row_h


def main():
    with open(os.path.join(ROOT, "art", "manifest.txt"), encoding="utf-8") as f:
        rels = [line.split()[1] for line in f if line.strip()]
    missing = [r for r in rels if not os.path.exists(os.path.join(ROOT, r))]
    if missing:
        sys.exit(f"missing pictures, run scripts/render_art.sh: {missing[:3]}")
    defs = (tint_filter("t_male", TINTS["male"]) + tint_filter("t_female", TINTS["female"])
            + tint_filter("t_dead", (0.65, 0.65, 0.65), 1.0) + tint_filter("t_deadtop", (0.82, 0.82, 0.82), 1.0)
            + tint_filter("t_water", WATER_TINT, 1.0)
            + '<pattern id="checker" width="16" height="16" patternUnits="userSpaceOnUse">'
              '<rect width="16" height="16" fill="#f0e8d9"/><rect width="8" height="8" fill="#e6dccb"/>'
              '<rect x="8" y="8" width="8" height="8" fill="#e6dccb"/></pattern>')
    half = 0.5
    cup_fish = [("fish/test_fish", "male", "adult", 0.3, 0.3, 1.0, False),
                ("fish/test_fish", "female", "adult", 0.7, 0.55, 1.0, True),
                ("fish/test_fish", "female", "fry", 0.45, 0.75, 1.0, False)]
    jar_fish = [("fish/fish_02_spoon_tail", "male", "adult", 0.3, 0.2, 0.95, False),
                ("fish/fish_03_mosquito_tail", "female", "adult", 0.7, 0.35, 0.95, True),
                ("fish/fish_04_puddle_pancake", "male", "weak", 0.4, 0.55, 1.05, False),
                ("fish/fish_05_bubble_loach", "female", "adult", 0.62, 0.72, 1.05, True),
                ("fish/test_fish", "male", "dead", 0.5, 0.04, 1.0, False)]
    jar_plants = [("lazy_grass", 2, 0.28, 0.89), ("unsure_moss", 1, 0.43, 0.91), ("bubble_weed", 2, 0.58, 0.91),
                  ("basic_bush", 2, 0.72, 0.89)]
    scenes = [aquarium_scene("cup", "pebbles_brown", cup_fish, [("basic_bush", 1, 0.36, 0.88)], ()),
              aquarium_scene("jar3l", "cat_litter_sand", jar_fish, jar_plants, ("filter", "aerator", "lamp")),
              room_scene()]
    if len(sys.argv) > 2 and sys.argv[1] == "--scenes":
        # review aid: each scene at full screen size into the given folder
        for i, scene in enumerate(scenes):
            render(f'<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720"><defs>{defs}</defs>{scene}</svg>',
                   os.path.join(sys.argv[2], f"scene_{i}.png"))
        return
    body = ""
    y = 0
    for i, scene in enumerate(scenes):
        x = (i % 3) * 640
        body += f'<g transform="translate({x} {y}) scale({half})"><svg width="1280" height="720" viewBox="0 0 1280 720">{scene}</svg></g>'
    y += 360 + 10
    # tinted fish table: one row per species, stages across, both sexes
    species = ["test_fish", "fish_02_spoon_tail", "fish_03_mosquito_tail", "fish_04_puddle_pancake", "fish_05_bubble_loach"]
    stages = ["fry", "adult", "weak", "dead"]
    table = ""
    for r, sp in enumerate(species):
        for c, (sex, stage) in enumerate((s, st) for s in ("male", "female") for st in stages):
            cx, cy = 20 + c * 236 + 110, y + r * 124 + 62
            table += f'<rect x="{cx - 114}" y="{cy - 60}" width="228" height="120" rx="10" fill="#dff2f5"/>'
            table += fish(f"fish/{sp}", sex, stage, cx, cy - 6, 0.62)
            table += f'<text x="{cx}" y="{cy + 55}" font-family="sans-serif" font-size="11" text-anchor="middle" fill="#5e5145">{sp} {sex} {stage}</text>'
    body += table
    y += 5 * 124 + 10
    cells, h = labelled_cells(rels)
    body += f'<g transform="translate(0 {y})">{cells}</g>'
    total_h = y + h
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_W}" height="{total_h}">'
           f'<defs>{defs}</defs><rect width="100%" height="100%" fill="#f0e8d9"/>{body}</svg>')
    render(svg, OUT)
    print(f"wrote {os.path.relpath(OUT, ROOT)} ({len(rels)} pictures)")


def render(svg, out):
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as tmp:
        tmp.write(svg)
        name = tmp.name
    try:
        subprocess.run(["rsvg-convert", name, "-o", out], check=True)
    finally:
        os.unlink(name)


if __name__ == "__main__":
    main()
