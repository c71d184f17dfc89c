/*
 * Passes the translated title to the show callback on construction and at each language change,
 * until the destructor cuts the link that captures this.
 */
#include "platform/window_title.hpp"

#include "platform/aquarium_localization.hpp"

namespace aq {

WindowTitle::WindowTitle(AquariumLocalization& l10n, Show show) : l10n_(l10n), show_(std::move(show)) {
  language_link_ = l10n_.language_changed.connect([this](const std::string&) { show_current(); });
  show_current();
}

WindowTitle::~WindowTitle() { language_link_.disconnect(); }

void WindowTitle::show_current() const {
  if (show_) show_(l10n_.t(KEY, FALLBACK));
}

}  // namespace aq
