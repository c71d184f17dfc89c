#pragma once
// The modal window in which the player chooses how to pay for halving one running timer: a
// rewarded ad, coins, or not at all. It shows what is sped up and reports the choice through
// its two signals; it computes nothing, and neither paying press closes it.

#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"
#include "room/scoped_listener.hpp"

namespace aq {

class Button;
class Label;

class AquariumSpeedupOfferPopup : public Control {
public:
  static constexpr int DRAW_ORDER = 500;
  static constexpr Vector2 WINDOW_SIZE{660, 420};

  explicit AquariumSpeedupOfferPopup(std::string name = "AquariumSpeedupOfferPopup");

  // Each carries a copy of the stored SpeedupRequest.
  Signal<const Record&> ad_speedup_confirmed;
  Signal<const Record&> coin_speedup_confirmed;

  // Stores copies of the request, the SpeedupOffer and the CoinSpeedupState, fills every text
  // and button and shows the window; while shown it refreshes in place.
  void open_offer(const Record& request_data, const Record& offer_info,
                  const Record& coin_state = Record::object(), bool rewarded_available = false);
  void close_popup();
  // Fills every text again in the current language while shown.
  void refresh_language();

  bool is_open() const { return is_visible(); }
  const Record& request() const { return request_; }

  // The target line: the event title and the subject joined by " — ".
  static std::string target_line(const Record& offer);

private:
  void build();
  void fill_texts();
  void fill_coin_button();

  Record request_ = Record::object();
  Record offer_ = Record::object();
  Record coin_state_ = Record::object();
  bool rewarded_available_ = false;
  Label* title_ = nullptr;
  Label* body_ = nullptr;
  Button* ad_button_ = nullptr;
  Button* coin_button_ = nullptr;
  Button* cancel_button_ = nullptr;
  ScopedListener language_link_;
};

}  // namespace aq
