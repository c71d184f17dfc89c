#include "aquarium/panels/panel_test_host.hpp"

#include <cmath>

#include "base/paths.hpp"

namespace aq::panels_test {

PanelHost::PanelHost() {
  h.tree().set_services(&services);
  l10n = std::make_shared<AquariumLocalization>(resource_root());
  services.add("Aqua_L10n", l10n);
  GameState::Setup setup;
  setup.clock = &clock;
  setup.data_folder = folder.path();
  state = std::make_shared<GameState>(setup);
  services.add(GameState::SERVICE_NAME, state);
  state->load_or_create();
  auto host = std::make_unique<Screen>("PanelHost");
  screen = host.get();
  h.tree().set_scene(std::move(host), "panel_host");
  h.step();
}

PanelHost::~PanelHost() {
  h.tree().shutdown();
  h.tree().set_services(nullptr);
}

void PanelHost::set_language(const std::string& language_id) { l10n->set_language(language_id); }

void PanelHost::wait_seconds(double seconds) {
  h.step(static_cast<int>(std::ceil(seconds / SceneTree::STEP_SECONDS)));
}

SlotRecord& PanelHost::place() {
  SlotRecord& slot = state->get_slot_data(0);
  if (rec::get_string(slot, "aquarium_id").empty()) slot["aquarium_id"] = "cup";
  return slot;
}

Record fish_aged(double hours, const std::string& sex, int64_t now) {
  static int serial = 0;
  return Record{{"fish_uid", "fish_test_" + std::to_string(++serial)},
                {"species_id", "kotfish"},
                {"sex", sex},
                {"color_id", "kot_green"},
                {"created_unix", now - static_cast<int64_t>(std::llround(hours * 3600.0))},
                {"buy_price_paid", 10}};
}

}  // namespace aq::panels_test
