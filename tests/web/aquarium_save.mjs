// A prepared save for the browser tests: the first place holds a jar with a pregnant female
// and a male, well fed and clean, no coins (so a speed-up can only come from an ad), the
// language Russian, and nothing left for the room to show at the start.
export const SAVE_FILE = "aquarium_save_v1.json";
export const SAVE_PATH = `/save/${SAVE_FILE}`;
export const MOTHER_UID = "web_mum";

export function jarWithPregnantFish({ now, pregnancyLeft }) {
  const adult = now - 3 * 24 * 3600;
  const fish = (uid, sex, extra) => ({
    fish_uid: uid, species_id: "kotfish", sex, color_id: "kot_green", created_unix: adult, born_unix: adult, ...extra,
  });
  const jar = {
    aquarium_id: "jar3l", opened: true, water_state: 95, hunger_value: 95, equipment: [], decor: [], plants: [],
    fish: [
      fish(MOTHER_UID, "female", { pregnancy_finish_unix: now + pregnancyLeft, pregnant_male_uid: "web_dad" }),
      fish("web_dad", "male", {}),
    ],
  };
  return JSON.stringify({
    schema_version: 1,
    app_settings: { effects_volume: 0.5, fullscreen_enabled: false, language_id: "ru", music_volume: 0.25,
      sound_muted: true },
    current_aquarium_type: "jar3l",
    current_slot_id: 0,
    first_cycle_complete_seen: true,
    first_events_tutorial_done: true,
    first_residents_tutorial_done: true,
    fish_coins: 0,
    feed_stock: 10,
    last_progress_unix: now,
    saved_unix: now,
    slot_aquarium_types: { 0: "jar3l", 1: "", 2: "", 3: "" },
    slot_data: { 0: jar },
    slot_states: { 0: true, 1: false, 2: false, 3: false },
    unlocked_fish_species: { kotfish: true },
    unlocked_room_slot_count: 1,
  });
}

// The mother's pregnancy end in a save file's text.
export function pregnancyEnd(saveText) {
  return JSON.parse(saveText).slot_data["0"].fish.find((fish) => fish.fish_uid === MOTHER_UID).pregnancy_finish_unix;
}

// The mother's pregnancy end as the save file in the page holds it now.
export async function savedPregnancyEnd(game) {
  return pregnancyEnd(await game.evaluate((path) => window.Module.FS.readFile(path, { encoding: "utf8" }), SAVE_PATH));
}
