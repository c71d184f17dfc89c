#pragma once
// The cards of the residents list: section titles, plain information cards, fish cards (picture,
// title, details, quality, sale row, hint and a box for the timer rows) and plant cards.

#include <cstdint>
#include <functional>
#include <string>

#include "aquarium/residents/resident_texts.hpp"
#include "base/record.hpp"

namespace aq {

class Control;
class Label;
class VBox;
struct ResidentFishEntry;

// What a fish card shows, taken at one moment from the place's record.
struct FishCardData {
  const ResidentFishEntry& entry;
  double water = 100.0;
  double satiety = 100.0;
  int64_t now = 0;
  std::string subject_title;
};

// What a plant card shows: the plant with its growth brought up to now, its position and price.
struct PlantCardData {
  const Record& plant;
  int plant_index = 0;
  std::string title;
  std::string info_text;
  int64_t sell_price = 0;
  bool sale_enabled = true;
};

class ResidentCards {
public:
  static constexpr Vector2 PREVIEW_SIZE{138, 94};
  static constexpr const char* TIMER_ROWS_PATH = "Margin/Body/TimerRows";
  static constexpr const char* ACTION_BUTTON_PATH = "Margin/Body/Top/Info/SaleRow/ActionButton";

  static Label& add_section_title(VBox& list, const std::string& name, const std::string& text);
  static Control& add_info_card(VBox& list, const std::string& name, const InfoCardText& text);
  // A living fish's card has the green sale button, a dead fish's the amber removal button.
  static Control& add_fish_card(VBox& list, const FishCardData& data, std::function<void()> on_action);
  static Control& add_plant_card(VBox& list, const PlantCardData& data, std::function<void()> on_sell);
};

}  // namespace aq
