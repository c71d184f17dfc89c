#pragma once
// The grounds a place's bottom can be laid with, and how a ground's card stands for a place:
// installed, does not fit the aquarium, short of coins, owned (put back for free) or to buy.

#include <memory>
#include <string>
#include <vector>

#include "base/record.hpp"

namespace aq {

class Texture;

struct GroundRecord {
  std::string id;
  std::string title;
  int64_t price = 0;
  std::string desc;
  std::string effect_desc;
  std::vector<std::string> compatible_aquariums;  // empty: every type
  std::shared_ptr<Texture> icon;
  std::string incompatible_reason;
};

enum class GroundCardState { Installed, Incompatible, Locked, Owned, Buy };

class GroundCatalog {
public:
  static const std::vector<std::string>& UNIVERSAL_GROUND_AQUARIUMS();
  // Both grounds in card order, texts in the current language, with the given pictures.
  static std::vector<GroundRecord> build(std::shared_ptr<Texture> sand_icon, std::shared_ptr<Texture> pebbles_icon);
};

// The grounds a place owns, read leniently: text items, empty ones and repeats skipped, the
// installed ground counted even when the list lacks it.
std::vector<std::string> owned_grounds_of(const Record& slot_data);

GroundCardState ground_card_state(const GroundRecord& ground, const Record& slot_data,
                                  const std::string& aquarium_type, int64_t coins);

}  // namespace aq
