/*
 * Prepares a game state, opens the aquarium screen on it and drives that screen through frames and
 * clicks. The constructor registers the services and layouts, `open` writes the place into the
 * state and changes the scene, and the other helpers then work on whatever scene is current. Time
 * has two parts, the frames stepped through the tree and the fake clock, and `wait` moves both
 * together. `saved_game` and `saved_place` read the file on disk, so they show what was written
 * and not what the state holds now.
 */
#include "aquarium/screen/screen_test_world.hpp"

#include <cmath>
#include <functional>
#include <fstream>
#include <sstream>

#include "aquarium/timers/timers_test_world.hpp"
#include "base/paths.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/control.hpp"
#include "notices/achievement_ready_popup.hpp"
#include "notices/first_day_goal_popup.hpp"
#include "notices/fish_unlock_popup.hpp"
#include "notices/notice_layouts.hpp"
#include "platform/app_config.hpp"
#include "room/game_state_room_progress.hpp"
#include "room/room_scene.hpp"
#include "state/achievement_service.hpp"
#include "state/save_codec.hpp"

namespace aq::screen_test {

ScreenWorld::ScreenWorld(HeadlessRenderer renderer) : TimersWorld(11, renderer) {
  services.add(RoomProgress::SERVICE_NAME, std::make_shared<GameStateRoomProgress>(*state));
  register_room_layout(h.tree().layouts());
  register_aquarium_scene_layout(h.tree().layouts());
  register_notice_layouts(h.tree().layouts());
}

// The ad service gets a plain pointer to the config, so the config is also put into the services,
// which keep it alive. A config already set in `links` is replaced.
void ScreenWorld::install_ads(const BuildFlags& build, AdService::Links links) {
  auto config = std::make_shared<AppConfig>(build);
  links.config = config.get();
  services.add("AppConfig", config);
  services.add("AdService", std::make_shared<AdService>(std::move(links)));
}

AquariumScene& ScreenWorld::open(const std::string& type, const Record& fields) {
  state->set_slot_aquarium(SLOT, type);
  SlotRecord slot = state->get_slot_data(SLOT);
  // Each field replaces the whole value under its key, so a given "fish" array becomes the full
  // list of fish. The record is a local copy, and the edits count only once `set_slot_data` puts
  // it back.
  for (auto it = fields.begin(); it != fields.end(); ++it) slot[it.key()] = it.value();
  state->set_slot_data(SLOT, slot, false);
  state->current_slot_id = SLOT;
  state->current_aquarium_type = type;
  state->save_now();
  h.tree().change_scene(AQUARIUM_LAYOUT);
  h.step(2);
  return *scene();
}

Record ScreenWorld::saved_game() const {
  std::ifstream in(folder.file("aquarium_save_v1.json"));
  std::stringstream text;
  text << in.rdbuf();
  return SaveCodec::decode(text.str()).value;
}

Record ScreenWorld::saved_place() const {
  const Record save = saved_game();
  const Record* slots = rec::find(save, "slot_data");
  if (slots == nullptr) return Record::object();
  // Places are keyed by their number written as text. A save without slot data or without this
  // place gives an empty object.
  const Record* place = rec::find(*slots, std::to_string(SLOT));
  return place != nullptr ? *place : Record::object();
}

// Runs 60 frames a second and moves the clock just before the last frame of each full second. The
// count starts anew on each call: `wait(1.0)` is 60 frames and one clock second, while two calls
// of `wait(0.5)` are 60 frames and none.
void ScreenWorld::wait(double seconds) {
  const int frames = static_cast<int>(std::ceil(seconds * 60.0));
  for (int i = 0; i < frames; ++i) {
    if (i % 60 == 59) clock.advance(1);
    h.step();
  }
}

void ScreenWorld::dismiss_story_windows() {
  // Closing one notice can let the next one come, so each round waits a second before it looks and
  // the first quiet round ends the work. This costs one to six clock seconds. Windows other than
  // the three below are left open.
  for (int round = 0; round < 6; ++round) {
    wait(1.0);
    AquariumScene* screen = scene();
    if (screen == nullptr || !screen->has_any_modal_popup_open()) return;
    if (auto* ready = screen->get_node_as<AchievementReadyPopup>("UI/AchievementReadyPopup"); ready && ready->is_visible()) {
      ready->close_popup();
    }
    if (auto* goal = screen->get_node_as<FirstDayGoalPopup>("UI/FirstDayGoalPopup"); goal && goal->is_visible()) {
      goal->close_popup();
    }
    if (auto* unlock = screen->get_node_as<FishUnlockPopup>("UI/FishUnlockPopup"); unlock && unlock->is_visible()) {
      unlock->close_popup();
    }
  }
}

bool ScreenWorld::click(const std::string& path) {
  // Lays the tree out first so that the rectangle used for the click is current.
  h.tree().layout();
  auto* control = scene() != nullptr ? scene()->get_node_as<Control>(path) : nullptr;
  if (control == nullptr || !control->is_visible_in_tree()) return false;
  h.click(control->global_rect().center());
  return true;
}

void ScreenWorld::claim_every_ready_goal() {
  AchievementService goals(*state);
  // Repeats until a pass claims nothing, since a claim may make another goal ready. A claim that
  // changes nothing does not count, so it cannot keep the loop running.
  for (bool claimed = true; claimed;) {
    claimed = false;
    for (const Record& goal : goals.get_available_achievements()) {
      if (rec::get_string(goal, "status") != AchievementService::STATUS_READY) continue;
      // The claim stands left of `||` so that it runs for each ready goal; the other way round,
      // the first success would skip the rest of the pass.
      claimed = rec::get_bool(goals.claim_achievement(rec::get_string(goal, "id")), "changed") || claimed;
    }
  }
}

void ScreenWorld::finish_first_cycle_but_the_page() {
  GameState& game = *state;
  const int64_t now = clock.unix_now();
  game.unlocked_room_slot_count = 4;
  for (int id = 0; id < 4; ++id) {
    // An aquarium that is already there keeps its type; only empty places get a new one.
    if (!game.has_aquarium(id)) game.set_slot_aquarium(id, id == 0 ? "jar3l" : "cup");
    SlotRecord slot = game.get_slot_data(id);
    slot["fish"] = Record::array({timers_test::fish("p" + std::to_string(id), "male", 0, {{"created_unix", now}, {"born_unix", now}})});
    slot["plants"] = Record::array({Record{{"plant_id", "basic_bush"}, {"plant_uid", "b" + std::to_string(id)}, {"stage", 2}}});
    slot["ground_id"] = "sand";
    if (id == 0) slot["equipment"] = Record::array({"lamp_basic"});
    game.set_slot_data(id, slot, false);
  }
  for (const char* species : {"fish_02_spoon_tail", "fish_03_mosquito_tail", "fish_04_puddle_pancake", "fish_05_bubble_loach"}) {
    game.unlocked_fish_species[species] = true;
  }
  game.unlocked_decor["poster_01"] = true;
  game.unlocked_decor["poster_04_pineapple_house_01"] = true;
}

bool ScreenWorld::press(const std::string& window, const std::string& button) {
  h.tree().layout();
  Node* root = scene() != nullptr ? scene()->get_node(window) : nullptr;
  Control* found = nullptr;
  // Searches depth first, parents before their children, and keeps the first visible control with
  // the name. The check at the top of the loop stops later siblings from replacing it.
  std::function<void(Node&)> look = [&](Node& node) {
    for (const auto& child : node.children()) {
      if (found != nullptr) return;
      auto* control = dynamic_cast<Control*>(child.get());
      if (control != nullptr && child->name() == button && control->is_visible_in_tree()) found = control;
      look(*child);
    }
  };
  if (root != nullptr) look(*root);
  if (found == nullptr) return false;
  h.click(found->global_rect().center());
  return true;
}

}  // namespace aq::screen_test
