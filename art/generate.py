#!/usr/bin/env python3
"""Writes every SVG source of the game's pictures into art/svg/ and the list of pictures to
render into art/manifest.txt ("<svg path> <png path>", both relative to the repository)."""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "gen"))

import aquariums  # noqa: E402
import decor  # noqa: E402
import equipment  # noqa: E402
import fish  # noqa: E402
import plants  # noqa: E402
import rare  # noqa: E402
import room  # noqa: E402
import ui  # noqa: E402
from svg import doc  # noqa: E402

FISH_DIRS = {
    "kotfish": "fish/test_fish",
    "fish_02_spoon_tail": "fish/fish_02_spoon_tail",
    "fish_03_mosquito_tail": "fish/fish_03_mosquito_tail",
    "fish_04_puddle_pancake": "fish/fish_04_puddle_pancake",
    "fish_05_bubble_loach": "fish/fish_05_bubble_loach",
}
STARTER_STAGE_ONLY_SEX = "male"


def fish_pictures():
    for species, folder in FISH_DIRS.items():
        for sex in ("male", "female"):
            for stage in fish.STAGES:
                line, colour = fish.build(species, sex, stage)
                yield f"{folder}/{sex}_{stage}", line
                yield f"{folder}/{sex}_{stage}_overlay", colour
                if species == "kotfish" and sex == STARTER_STAGE_ONLY_SEX:
                    yield f"{folder}/{stage}", line
                    yield f"{folder}/{stage}_overlay", colour
    yield "rare_fish/rare_guest_uncle_bulb/adult", rare.adult()
    yield "rare_fish/icons/rare_guest_uncle_bulb", rare.icon()


def aquarium_pictures():
    for tid in aquariums.TYPES:
        yield f"catalog/aquariums/{tid}", aquariums.mini(tid)
        yield f"catalog/aquariums_big/{tid}_back", aquariums.back(tid)
        yield f"catalog/aquariums_big/{tid}_water", aquariums.water(tid)
        yield f"catalog/aquariums_big/{tid}_front", aquariums.front(tid)
        for gid in ("cat_litter_sand", "pebbles_brown"):
            yield f"catalog/aquariums_big/ground/{tid}_{gid}", aquariums.ground(tid, gid)
    for gid in ("cat_litter_sand", "pebbles_brown"):
        yield f"catalog/ground_icons/{gid}", aquariums.ground_icon(gid)


def plant_pictures():
    for pid in plants.SPECIES:
        for stage, name in enumerate(plants.STAGE_FILES):
            yield f"plants/{pid}/{name}", plants.build(pid, stage)


def equipment_pictures():
    yield "equipment/filter_small/filter_small", equipment.filter_small()
    yield "equipment/filter_small_02/filter_small_02", equipment.filter_small_02()
    yield "equipment/lamp_basic/lamp_basic", equipment.lamp_basic()
    yield "equipment/aerator_basic/aerator_basic", equipment.aerator_basic()
    for n in (2, 3, 4):
        yield f"equipment/room_slot_unlock_0{n}/room_slot_unlock_0{n}", equipment.room_slot_unlock(n)
    yield "effects/bubbles/bubble_basic", equipment.bubble()
    yield "catalog/feed/basic_feed", equipment.basic_feed()


def decor_pictures():
    # posters whose card picture is also the picture on the wall
    for pid, name in (("poster_01", "poster_01_icon"), ("poster_02", "poster_02_icon"),
                      ("poster_04_pineapple_house_01", "poster_04_pineapple_house_01")):
        yield f"decor/room/icons/{name}", decor.poster(pid)
    for pid in ("poster_puddle_pancake_01", "poster_cactus_windowsill_01"):
        full = decor.poster(pid)
        folder = "decor/room/icons/" if pid == "poster_puddle_pancake_01" else "decor/room/"
        yield f"{folder}{pid}", full
        yield f"decor/room/icons/{pid}_icon", decor.icon_of(full, decor.PW, decor.PH, 8)
    shelf = decor.shelf_plant_pot()
    yield "decor/room/shelf_plant_pot_01", shelf
    yield "decor/room/icons/shelf_plant_pot_01_icon", decor.icon_of(shelf, 320, 200, 8)
    feed = decor.shelf_feed_note()
    yield "decor/room/shelf_feed_note_01", feed
    yield "decor/room/icons/shelf_feed_note_01_icon", decor.icon_of(feed, 400, 300, 8)
    yield "decor/room/honest_moss_pot_01", decor.honest_moss_pot()


def ui_pictures():
    yield "ui/coin", ui.coin()
    yield "ui/settings", ui.settings()
    yield "ui/topbar", ui.topbar()
    for kind in ui.ICONS:
        yield f"ui/{kind}", ui.icon(kind)
    yield "ui/branding/loading_logo", ui.loading_logo()
    yield "ui/branding/splash_logo", ui.splash_logo()
    yield "ui/branding/brand_label", ui.brand_label()
    yield "ui/window/panel_frame", ui.panel_frame()
    yield "ui/window/button", ui.button()
    yield "ui/window/button_pressed", ui.button(True)
    yield "ui/window/close_button", ui.close_button()
    yield "ui/window/divider", ui.divider()


def room_pictures():
    yield "room/room_background", room.room_background()
    for kind in ("empty", "filled", "locked"):
        yield f"room/slot_{kind}", room.slot(kind)
    yield "room/plus_icon", ui.plus_icon()
    yield "room/lock_icon", ui.lock_icon()
    empty = room.slot("empty").split(">", 1)[1].rsplit("</svg>", 1)[0]
    plus = ui.plus_icon().split(">", 1)[1].rsplit("</svg>", 1)[0]
    yield "main/slot", doc(256, 256, empty + f'<svg x="80" y="70" width="96" height="96" viewBox="0 0 96 96">{plus}</svg>')
    yield "aquarium/background", room.aquarium_background()
    yield "aquarium/feed_bottle", equipment.feed_bottle()
    yield "aquarium/sponge", equipment.sponge()
    yield "aquarium/heart", equipment.heart()


FAMILIES = (fish_pictures, aquarium_pictures, plant_pictures, equipment_pictures, decor_pictures,
            ui_pictures, room_pictures)


def main():
    root = os.path.dirname(HERE)
    lines = []
    for family in FAMILIES:
        for name, svg_text in family():
            svg_rel = f"art/svg/{name}.svg"
            png_rel = f"assets/{name}.png"
            out = os.path.join(root, svg_rel)
            os.makedirs(os.path.dirname(out), exist_ok=True)
            with open(out, "w", encoding="utf-8") as f:
                f.write(svg_text)
            lines.append(f"{svg_rel} {png_rel}")
    with open(os.path.join(HERE, "manifest.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{len(lines)} pictures written")


if __name__ == "__main__":
    main()
