#pragma once
// The rare guests: fish that visit once, for a fixed time, outside an aquarium's own fish.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"

namespace aq {

class RareFishCatalog {
public:
  static constexpr const char* RARE_GUEST_UNCLE_BULB_ID = "rare_guest_uncle_bulb";
  static constexpr const char* UNCLE_BULB_TEXTURE_PATH = "assets/rare_fish/rare_guest_uncle_bulb/adult.png";
  static constexpr int64_t RELEASE_OFFER_DELAY_SECONDS = 7200;
  static constexpr int64_t DEBUG_OFFER_DELAY_SECONDS = 30;
  static constexpr int64_t RELEASE_LIFE_SECONDS = 604800;
  static constexpr int64_t DEBUG_LIFE_SECONDS = 604800;

  static std::vector<std::string> get_all_ids();
  // A new record on every call; an empty record for any other id.
  static Record get_data(std::string_view rare_id);
  // The same row for readers that only look (the screen asks at every frame): no copy.
  static const Record& row(std::string_view rare_id);
  static int64_t get_offer_delay_seconds(std::string_view rare_id);
  static int64_t get_life_seconds(std::string_view rare_id);
};

}  // namespace aq
