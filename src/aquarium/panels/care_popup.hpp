#pragma once
// The care menu of the open aquarium: a modal window with four cards (buy feed, feed, clean or
// remove dead fish, inspect) under a status line of the place. It buys feed and removes dead
// fish itself, straight in the game state; feeding, cleaning and the inspection it hands to
// the aquarium screen through `care_action_applied`.

#include <map>
#include <memory>
#include <string>

#include "aquarium/panels/care_menu_rules.hpp"
#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class Button;
class Texture;

class CarePopup : public Control {
public:
  static constexpr int POPUP_Z_INDEX = 24;
  static constexpr Vector2 WINDOW_HALF_SIZE{560, 315};
  static constexpr double CARD_MIN_HEIGHT = 165;
  static constexpr const char* COIN_ICON_PATH = "assets/ui/coin.png";
  static constexpr const char* CARDS_PATH = "Window/Margin/Box/List/Cards";

  explicit CarePopup(std::string name = "CarePopup");

  // (action_id, payload): buy_feed {feed_added, price}, feed_fish {manual_feeding},
  // clean_water {manual_cleaning}, remove_dead_fish {removed_count}, inspect {}.
  Signal<std::string, Record> care_action_applied;

  void ready() override;

  void open_for_aquarium(int64_t slot_id);
  void close_popup();
  void refresh_language();
  int64_t current_slot_id() const { return current_slot_id_; }
  bool is_selection_locked() const { return selection_locked_; }
  // The picture of a card ("buy_feed", "feed_fish", "clean_water", "inspect") set by the
  // screen's layout; without one the card shows its asset file.
  void set_card_icon(const std::string& card_id, std::shared_ptr<Texture> icon);

private:
  void build_widgets();
  void rebuild();
  void add_card(const CareCardDefinition& card);
  void press_card(Button& card, const std::string& card_id);
  void run_action(const std::string& card_id);
  void buy_feed(const CareSnapshot& snapshot);
  void clean_or_remove(const CareSnapshot& snapshot);
  void release_and_rebuild();
  void fit_to_screen();
  CareSnapshot snapshot() const;

  int64_t current_slot_id_ = -1;
  bool selection_locked_ = false;
  std::map<std::string, std::shared_ptr<Texture>> icons_;
};

}  // namespace aq
