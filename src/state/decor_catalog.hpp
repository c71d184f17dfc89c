#pragma once
// The decor the player can own: posters, shelves and a pot beside an aquarium, with the
// categories the goals window groups them by. Lookups hand out copies.

#include <string>
#include <vector>

#include "base/record.hpp"

namespace aq {

class DecorCatalog {
public:
  // Decor id -> item, in catalog order.
  static const Record& items();
  // Rows of id, title and hint, in display order.
  static const std::vector<Record>& categories();
  static bool has(const std::string& decor_id);
  // A copy of the item; an empty record for an id the catalog does not hold.
  static Record get_decor_item(const std::string& decor_id);
  // The row's title; the id itself when no row has one.
  static std::string get_decor_category_title(const std::string& category_id);
  // "target_scene", else "category".
  static std::string target_scene(const Record& item);
  static bool is_shop_item(const Record& item) { return rec::get_bool(item, "is_shop_item"); }
};

}  // namespace aq
