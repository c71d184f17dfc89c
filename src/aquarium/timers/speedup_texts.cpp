/*
 * Resolves a text's key to the string to show, with the price passed as a named value.
 */
#include "aquarium/timers/speedup_texts.hpp"

#include "rules/l10n/aqua_l10n_bridge.hpp"

namespace aq {

std::string SpeedupTexts::text(const Text& text) { return AquaL10nBridge::t(text.key, text.fallback); }

std::string SpeedupTexts::need_coins(int64_t price) {
  return AquaL10nBridge::tf(NEED_COINS.key, Record{{"price", price}}, NEED_COINS.fallback);
}

}  // namespace aq
