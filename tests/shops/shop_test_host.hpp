#pragma once
// The shops' screen tests: a game state in a temporary folder on a fixed clock, the translation
// and sound services (sound players that count their starts), and a small host screen that
// holds the five shops on its window layer and records every signal they send.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/screen.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/sound_player.hpp"
#include "shops/decor_select_popup.hpp"
#include "shops/equipment_select_popup.hpp"
#include "shops/fish_select_popup.hpp"
#include "shops/ground_select_popup.hpp"
#include "shops/plants_select_popup.hpp"
#include "state/game_state.hpp"
#include "support/game_screen_host.hpp"
#include "support/screen_text_check.hpp"

namespace aq::shop_test {

// Sound players that only count how often each sound file started.
class CountingPlayers final : public SoundPlayerFactory {
public:
  std::unique_ptr<SoundPlayer> make_player(const std::string& name, const std::string& path) override;
  int starts(const std::string& file_part) const;
  std::map<std::string, std::shared_ptr<int>> counts;
};

// What the host screen received from the shops, in order.
struct Received {
  std::vector<Record> fish;
  std::vector<Record> grounds;
  std::vector<std::string> plants;
  std::vector<Record> equipment;
  std::vector<Record> room_slots;
  std::vector<std::string> upgrades;
  int sale_requests = 0;
  std::vector<Record> decor;
};

class ShopHost : public Screen {
public:
  ShopHost();
  FishSelectPopup* fish = nullptr;
  GroundSelectPopup* ground = nullptr;
  PlantsSelectPopup* plants = nullptr;
  EquipmentSelectPopup* equipment = nullptr;
  DecorSelectPopup* decor = nullptr;
  Received received;
};

struct ShopWorld : test::GameScreenHost {
  CountingPlayers players;
  std::shared_ptr<AquariumAudioService> audio;
  ShopHost* host = nullptr;

  // A new game with a cup on place 0, that place current, and the host screen shown.
  ShopWorld();
  ~ShopWorld();

  // Puts an aquarium type on a place (opening it) and makes it current.
  void put_aquarium(int64_t slot_id, const std::string& type);
  Record& slot(int64_t slot_id) { return state->get_slot_data(slot_id); }
  void wait_seconds(double seconds);
  int coin_sounds() const { return players.starts("coin_spend"); }
  int click_sounds() const { return players.starts("button_click"); }
  // Scrolls the shop's list to the control, clicks its centre and lets its squash finish.
  void press(ShopWindow& shop, Control& control, double wait = 0.3);
  // The named child of a shop's column of cards, or a control under it by a relative path.
  static Control* card(const ShopWindow& shop, const std::string& path);
};

// A kotfish record for a place's fish list.
Record kotfish(int64_t created_unix, const std::string& sex = "male");

// The label texts under a node, depth first.
std::vector<std::string> texts_under(const Node& node);
// Whether any label or button text under the node equals `text`.
bool shows_text(const Node& node, const std::string& text);

inline std::string capture_path(const std::string& file_name) {
  return test::capture_path("AQ_SHOP_CAPTURE_DIR", file_name);
}

}  // namespace aq::shop_test
