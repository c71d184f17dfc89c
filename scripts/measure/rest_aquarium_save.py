"""The save of an aquarium left alone: place 0 of a test save with its fish cut or repeated to a
count, every time in it moved to a minute ago, every goal claimed and every species known (no
notice covers it).

Usage: rest_aquarium_save.py <test save> <save to write> <goal ids file> <fish count>
"""
import copy
import json
import sys
import time

SPECIES = ("kotfish", "fish_02_spoon_tail", "fish_03_mosquito_tail", "fish_04_puddle_pancake", "fish_05_bubble_loach")


def moved(value, shift, key=""):
    if isinstance(value, dict):
        return {k: moved(v, shift, k) for k, v in value.items()}
    if isinstance(value, list):
        return [moved(v, shift, key) for v in value]
    if key.endswith("_unix") and isinstance(value, int) and value > 0:
        return value + shift
    return value


def main(source, target, goals_file, fish_count):
    with open(source, encoding="utf-8") as f:
        save = json.load(f)
    save = moved(save, int(time.time()) - 60 - int(save["saved_unix"]))
    with open(goals_file, encoding="utf-8") as f:
        for goal in f.read().split():
            save["claimed_achievements"][goal] = True
    place = save["slot_data"]["0"]
    fish = place["fish"]
    repeated = [copy.deepcopy(fish[i % len(fish)]) for i in range(fish_count)]
    for i, one in enumerate(repeated):
        one["fish_uid"] = "%s_%d" % (one.get("fish_uid", "fish"), i)
    place["fish"] = repeated
    for flag in ("first_residents_tutorial_done", "first_events_tutorial_done", "first_cycle_complete_seen"):
        save[flag] = True
    # A species notice waiting or coming due would cover the room's place: every species is known.
    save["pending_fish_species_unlocks"] = []
    for species in SPECIES:
        save["unlocked_fish_species"][species] = True
    with open(target, "w", encoding="utf-8") as f:
        json.dump(save, f)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]))
