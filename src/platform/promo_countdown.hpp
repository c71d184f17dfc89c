#pragma once
// The lock of the site promo's continue button: 6 s from each opening, counted down by the
// frame time.

#include <string>

#include "base/record.hpp"

namespace aq {

class PromoCountdown {
public:
  static constexpr double DURATION_SECONDS = 6.0;

  void restart() { remaining_seconds_ = DURATION_SECONDS; }
  void advance(double delta_seconds);
  bool is_locked() const { return remaining_seconds_ > 0.0; }
  double remaining_seconds() const { return remaining_seconds_; }
  // The remaining time rounded up to whole seconds, as the countdown line shows it.
  int shown_seconds() const;
  // The countdown line's key, fallback and placeholder values for the present state.
  std::string line_key() const;
  std::string line_fallback() const;
  Record line_values() const;

private:
  double remaining_seconds_ = 0.0;
};

}  // namespace aq
