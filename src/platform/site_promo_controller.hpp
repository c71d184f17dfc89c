#pragma once
// What the site promo window does, apart from drawing: each opening hides the speed-up offer
// windows, restarts the 6-s lock, reads the cards and looks its texts up; the continue button
// ends the opening once, with success; a card's button opens its link when it is a web address.

#include <functional>
#include <string>
#include <vector>

#include "base/record.hpp"
#include "platform/promo_countdown.hpp"
#include "platform/promo_window.hpp"

namespace aq {

class LinkOpener;
class TextLookup;

// The texts of one card as the window shows them.
struct PromoCardTexts {
  std::string badge;
  std::string title;
  std::string description;
  std::string button;
  std::string url;
};

class SitePromoController : public PromoWindow {
public:
  struct Links {
    std::string cards_path;                     // the card file
    LinkOpener* links = nullptr;
    std::function<void()> hide_speedup_offers;  // hides every speed-up offer window
    std::function<void()> rebuild;              // the window rebuilds its texts and cards
  };
  explicit SitePromoController(Links links) : links_(std::move(links)) {}

  void set_link_opener(LinkOpener* links) { links_.links = links; }
  void open_popup() override;
  // Ends the opening once; a second call before the next opening does nothing.
  void close_popup(bool success = true);
  // Called every frame while shown.
  void advance(double delta_seconds) { if (shown_) countdown_.advance(delta_seconds); }
  void press_continue();
  void press_card(size_t index);

  bool is_shown() const { return shown_; }
  bool is_continue_enabled() const { return !countdown_.is_locked(); }
  const PromoCountdown& countdown() const { return countdown_; }

  // Texts in the current language (the Russian ones without "Aqua_L10n").
  std::string title() const;
  std::string subtitle() const;
  std::string countdown_line() const;
  std::string continue_text() const;
  std::vector<PromoCardTexts> cards() const;

private:
  std::string text(const std::string& key, const std::string& fallback) const;

  Links links_;
  PromoCountdown countdown_;
  std::vector<Record> cards_;
  std::string warned_problem_;  // the card file's fault last warned about
  // The countdown's two lines, looked up at the opening: the window keeps the language it
  // opened in.
  std::string locked_line_;
  std::string free_line_;
  bool shown_ = false;
  bool closed_ = true;
};

}  // namespace aq
