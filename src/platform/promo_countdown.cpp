/*
 * Counts the promo's lock down to zero and picks the text for each state.
 */
#include "platform/promo_countdown.hpp"

#include <algorithm>
#include <cmath>

namespace aq {

void PromoCountdown::advance(double delta_seconds) {
  // Both clamps matter: a negative delta adds no time, and a step of 0.5 from 0.2 stops at 0.
  remaining_seconds_ = std::max(0.0, remaining_seconds_ - std::max(0.0, delta_seconds));
}

// Rounding up shows 1 at 0.2 s left, so 0 appears only once unlocked.
int PromoCountdown::shown_seconds() const { return static_cast<int>(std::ceil(remaining_seconds_)); }

std::string PromoCountdown::key_for(bool locked) { return locked ? "site_promo.timer" : "site_promo.ready"; }

std::string PromoCountdown::fallback_for(bool locked) {
  return locked ? "Продолжить можно через {seconds} сек." : "Можно продолжить.";
}

Record PromoCountdown::line_values() const { return Record{{"seconds", shown_seconds()}}; }

}  // namespace aq
