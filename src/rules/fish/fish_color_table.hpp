#pragma once
// The constant rows behind FishColorCatalog, shared by its lookups and its rolls.

#include <cstdint>
#include <string_view>

namespace aq::fish_colors {

struct ColorRow {
  const char* id;
  const char* title;
  const char* rarity;
  int rarity_rank;
  double price_mult;
  double quality_bias;
  uint32_t tint_rgb;
  const char* announcement_title;
  const char* announcement_text;
};

struct Pool {
  const char* name;
  int rank;
  const char* const* members;
  size_t size;
};

// The row of an id, or null when the table does not hold it.
const ColorRow* find(std::string_view color_id);
// The row of an id, the default colour's row for any id the table does not hold.
const ColorRow& row_or_default(std::string_view color_id);
const ColorRow* rows_begin();
const ColorRow* rows_end();

const Pool& pool(std::string_view name);
const Pool* pools_begin();
const Pool* pools_end();

}  // namespace aq::fish_colors
