#include "aquarium/timers/timers_test_world.hpp"

#include "base/paths.hpp"
#include "engine/core/screen.hpp"

namespace aq::timers_test {

TimersWorld::TimersWorld(uint64_t seed) : random(seed) {
  h.tree().set_services(&services);
  l10n = std::make_shared<AquariumLocalization>(resource_root());
  services.add("Aqua_L10n", l10n);
  GameState::Setup setup;
  setup.clock = &clock;
  setup.random = &random;
  setup.data_folder = folder.path();
  setup.rules = &rules;
  state = std::make_shared<GameState>(setup);
  services.add(GameState::SERVICE_NAME, state);
  state->load_or_create();
}

TimersWorld::~TimersWorld() {
  h.tree().shutdown();
  h.tree().set_services(nullptr);
}

void TimersWorld::set_place(const std::vector<Record>& fish_list, const std::vector<Record>& plants) {
  SlotRecord slot = state->get_slot_data(SLOT);
  slot["aquarium_id"] = "jar3l";
  slot["fish"] = Record(fish_list);
  slot["plants"] = Record(plants);
  state->set_slot_data(SLOT, slot, false);
  state->current_slot_id = SLOT;
  state->current_aquarium_type = "jar3l";
}

CanvasLayer& TimersWorld::ui() {
  if (h.tree().current_scene() == nullptr) {
    h.tree().set_scene(std::make_unique<Screen>("TimersHost"), "timers_host");
    h.step();
  }
  return *static_cast<Screen*>(h.tree().current_scene())->ui_layer();
}

void TimersWorld::set_language(const std::string& language_id) { l10n->set_language(language_id); }

Record fish(const std::string& uid, const std::string& sex, int64_t age_seconds, const Record& extra) {
  Record out{{"fish_uid", uid},
             {"species_id", "kotfish"},
             {"sex", sex},
             {"color_id", "kot_green"},
             {"created_unix", TimersWorld::NOW - age_seconds},
             {"born_unix", TimersWorld::NOW - age_seconds}};
  for (auto it = extra.begin(); it != extra.end(); ++it) out[it.key()] = it.value();
  return out;
}

}  // namespace aq::timers_test
