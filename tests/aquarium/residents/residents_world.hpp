#pragma once
// The residents window's test host: a game state in a temporary folder on a fixed clock, the
// translation service, a sound service whose plays are recorded, and a screen holding the
// window, with every signal of the window written down in the order it came.

#include <memory>
#include <string>
#include <vector>

#include "aquarium/residents/residents_popup.hpp"
#include "base/random_source.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/fake_js_host.hpp"
#include "state/game_state.hpp"
#include "support/game_screen_host.hpp"

namespace aq::residents_test {

struct ResidentsWorld : test::GameScreenHost {
  static constexpr int SLOT = 0;

  SeededRandom random{7};
  FakeJsHost page;
  std::shared_ptr<AquariumAudioService> audio;
  ResidentsPopup* popup = nullptr;
  // "sale_completed:<amount>", "data_changed", "speedup_requested:<timer_key>", with the coins
  // and the fish count the game state held at that moment.
  std::vector<std::string> signals;

  ResidentsWorld();
  ~ResidentsWorld();

  // Stores the place record (normalized, unsaved) with its aquarium type as the current one.
  void put_slot(const Record& slot, const std::string& aquarium_id = "jar3l");
  SlotRecord& slot() { return state->get_slot_data(SLOT); }
  void open();
  // How many times the page was asked to play the sound.
  int plays(const std::string& sound_id) const;
  // The list's live cards and titles (not those on their way out), in order.
  std::vector<Node*> list_items() const;
  std::vector<std::string> list_item_names() const;
  Node* item(const std::string& name) const;
  // Scrolls the list to the card and clicks the control at the path under it; false when none.
  bool press_in_card(const std::string& card, const std::string& path);

  // A fish of the species born `age_hours` ago, with fields to merge over it.
  Record fish(const std::string& species_id, const std::string& sex, double age_hours,
              const Record& extra = Record::object());
  RuleContext rules() { return {clock, random}; }
};

}  // namespace aq::residents_test
