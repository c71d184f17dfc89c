/*
 * Turns a status value into a remark band, a translation key and a bar colour, from one fixed
 * table per row. Each lookup goes through spec(), so a row's words, limits and colours are changed
 * in one place. Bands and colours use separate thresholds: a hunger of 75 lies in the band "good"
 * but takes the middle colour, since that colour starts being good at 80.
 */
#include "aquarium/panels/status_bands.hpp"

namespace aq {

namespace {

// A band holds the values up to its limit (the limit itself too when `inclusive`).
struct Band {
  double limit;
  bool inclusive;
  const char* name;
};

struct RowSpec {
  const char* word;
  const char* title_key;
  const char* title_fallback;
  std::vector<Band> bands;  // lowest first; the last one takes everything above
  Color good;
  Color middle;
  Color poor;
};

// The tables are function statics, built at the first call and kept to the end of the program, so
// the returned reference and the strings in it stay valid.
const RowSpec& spec(StatusRow row) {
  // The limit of the last band is a filler that band() does not read. Hunger 100 is still "good"
  // and 100.5 is "overfed", while breed excludes its 100, so exactly 100 is already "max".
  static const RowSpec HUNGER{"hunger", "status.hunger", "Сытость",
                              {{10, true, "critical"}, {35, true, "low"}, {70, true, "medium"}, {100, true, "good"}, {0, true, "overfed"}},
                              Color::from_rgba8(0x67, 0xB2, 0x6F), Color::from_rgba8(0xD8, 0xB3, 0x5E),
                              Color::from_rgba8(0xC9, 0x6B, 0x5C)};
  static const RowSpec BREED{"breed", "status.breed", "Размножение",
                             {{10, true, "none"}, {35, true, "low"}, {70, true, "medium"}, {100, false, "high"}, {0, true, "max"}},
                             Color::from_rgba8(0xE5, 0x8A, 0xAE), Color::from_rgba8(0xD9, 0xAE, 0x73),
                             Color::from_rgba8(0xBF, 0xA8, 0xA8)};
  static const RowSpec WATER{"water", "status.water", "Вода",
                             {{10, true, "dirty"}, {35, true, "low"}, {70, true, "medium"}, {0, true, "clean"}},
                             Color::from_rgba8(0x63, 0xB3, 0xED), Color::from_rgba8(0x9C, 0xC8, 0xCF),
                             Color::from_rgba8(0x8F, 0xA7, 0x89)};
  switch (row) {
    case StatusRow::Hunger: return HUNGER;
    case StatusRow::Breed: return BREED;
    case StatusRow::Water: break;
  }
  return WATER;
}

}  // namespace

const char* StatusBands::row_word(StatusRow row) { return spec(row).word; }
const char* StatusBands::title_key(StatusRow row) { return spec(row).title_key; }
const char* StatusBands::title_fallback(StatusRow row) { return spec(row).title_fallback; }

// The first band that fits wins, so the limits must rise along the table. For hunger 35: 35 <= 10
// fails, 35 <= 35 holds, giving "low"; 35.5 goes on to "medium". A negative value falls in the
// lowest band.
std::string StatusBands::band(StatusRow row, double value) {
  const auto& bands = spec(row).bands;
  // Stops one short of the end, leaving the last band as the fallback; each row therefore needs at
  // least one band.
  for (size_t i = 0; i + 1 < bands.size(); ++i) {
    const Band& b = bands[i];
    if (b.inclusive ? value <= b.limit : value < b.limit) return b.name;
  }
  return bands.back().name;
}

std::vector<std::string> StatusBands::bands(StatusRow row) {
  std::vector<std::string> names;
  for (const Band& b : spec(row).bands) names.emplace_back(b.name);
  return names;
}

// Joins the parts without checking that the band belongs to the row: Hunger with "low" gives
// "status.phrase.hunger.low".
std::string StatusBands::remark_key(StatusRow row, const std::string& band) {
  return std::string("status.phrase.") + row_word(row) + "." + band;
}

Color StatusBands::fill_color(StatusRow row, double value) {
  const RowSpec& s = spec(row);
  // Both thresholds count as inside the better colour: 80 is good, 79.9 middle, 45 middle, 44.9
  // poor.
  if (value >= GOOD_FROM) return s.good;
  if (value >= MIDDLE_FROM) return s.middle;
  return s.poor;
}

}  // namespace aq
