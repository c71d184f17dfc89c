/*
 * Runs one opening of the promo window and supplies its texts. open_popup prepares the state and
 * calls the rebuild hook last, after which the window pulls title, cards and countdown line from
 * here. Pressing continue and closing directly both end in close_popup, which emits promo_closed.
 */
#include "platform/site_promo_controller.hpp"

#include "base/log.hpp"
#include "base/service_registry.hpp"
#include "base/text_lookup.hpp"
#include "platform/link_opener.hpp"
#include "platform/site_promo_cards.hpp"

namespace aq {

void SitePromoController::open_popup() {
  if (links_.hide_speedup_offers) links_.hide_speedup_offers();
  closed_ = false;
  shown_ = true;
  countdown_.restart();
  SitePromoCards::Reading reading = SitePromoCards::read_file(links_.cards_path);
  cards_ = std::move(reading.cards);
  // The file is read at every opening; the same fault is told once.
  if (!reading.problem.empty() && reading.problem != warned_problem_) {
    // An opening without a fault leaves warned_problem_ as it is, so the same fault coming back
    // later stays quiet.
    log::warn_line(reading.problem);
    warned_problem_ = reading.problem;
  }
  locked_line_ = text(PromoCountdown::key_for(true), PromoCountdown::fallback_for(true));
  free_line_ = text(PromoCountdown::key_for(false), PromoCountdown::fallback_for(false));
  // Comes last because the window reads cards_ and both countdown lines while it rebuilds.
  if (links_.rebuild) links_.rebuild();
}

void SitePromoController::close_popup(bool success) {
  if (closed_) return;
  closed_ = true;
  shown_ = false;
  // Both flags are set before the signal, so a handler may close again without effect or open the
  // window anew.
  promo_closed.emit(success);
}

void SitePromoController::press_continue() {
  if (countdown_.is_locked() || !shown_) return;
  close_popup(true);
}

void SitePromoController::press_card(size_t index) {
  if (index >= cards_.size() || links_.links == nullptr) return;
  const std::string url = SitePromoCards::openable_link(rec::get_string(cards_[index], "url"));
  if (url.empty()) return;
  links_.links->open_link(url);
}

std::string SitePromoController::text(const std::string& key, const std::string& fallback) const {
  const TextLookup* l10n = find_service<TextLookup>("Aqua_L10n");
  return l10n != nullptr ? l10n->t(key, fallback) : fallback;
}

std::string SitePromoController::title() const { return text("site_promo.title", "Поддержи Tirel Game"); }

std::string SitePromoController::subtitle() const { return text("site_promo.subtitle", "Пара ссылок вместо рекламы."); }

std::string SitePromoController::continue_text() const { return text("site_promo.continue", "Продолжить"); }

std::string SitePromoController::countdown_line() const {
  return fill_placeholders(countdown_.is_locked() ? locked_line_ : free_line_, countdown_.line_values());
}

std::vector<PromoCardTexts> SitePromoController::cards() const {
  std::vector<PromoCardTexts> out;
  const std::string button = text("site_promo.open_link", "Открыть");
  for (const Record& card : cards_) {
    const std::string description_key = rec::get_string(card, "description_key");
    // The url is passed as the file gives it; press_card does the checking. Order matches cards_,
    // so a position here is a valid index for press_card.
    out.push_back({SitePromoCards::badge(card), rec::get_string(card, "title"),
                   description_key.empty() ? "" : text(description_key, ""), button, rec::get_string(card, "url")});
  }
  return out;
}

}  // namespace aq
