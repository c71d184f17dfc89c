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
  std::string line_key() const { return key_for(is_locked()); }
  std::string line_fallback() const { return fallback_for(is_locked()); }
  Record line_values() const;
  // The line's key and Russian fallback while locked (true) or free (false).
  static std::string key_for(bool locked);
  static std::string fallback_for(bool locked);

private:
  double remaining_seconds_ = 0.0;
};

}  // namespace aq
