#pragma once
// The three rows of the status panel and what a value means in each: the remark band it lies
// in, the bar colour of good, middling and poor, and the built-in remarks of every band.

#include <string>
#include <vector>

#include "base/color.hpp"

namespace aq {

enum class StatusRow { Hunger, Breed, Water };

class StatusBands {
public:
  static constexpr StatusRow ROWS[] = {StatusRow::Hunger, StatusRow::Breed, StatusRow::Water};
  static constexpr double BAR_MAX = 110.0;
  static constexpr double GOOD_FROM = 80.0;
  static constexpr double MIDDLE_FROM = 45.0;

  // "hunger", "breed" or "water": the row's word in keys and node names.
  static const char* row_word(StatusRow row);
  static const char* title_key(StatusRow row);
  static const char* title_fallback(StatusRow row);
  // The band of the value ("critical", "low", ...), tested from the lowest band up.
  static std::string band(StatusRow row, double value);
  // "status.phrase.<row>.<band>".
  static std::string remark_key(StatusRow row, const std::string& band);
  static Color fill_color(StatusRow row, double value);
  // The ten built-in Russian remarks of a band key; empty for a key that is none.
  static const std::vector<std::string>& builtin_remarks(const std::string& remark_key);
  // Every band of a row, lowest first.
  static std::vector<std::string> bands(StatusRow row);
};

}  // namespace aq
