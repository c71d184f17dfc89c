#pragma once
// The one way to a timer speed-up, shared by the events panel and the residents timer rows:
// a request opens the offer window for the current place, and the window's ad and coin
// buttons run through the rewarded ad or the coin payment to the speed-up rules. After an
// outcome the open window is refreshed, or closed once the timer can no longer be sped up; a
// halving refused after a successful ad leaves the window as it was.
//
// The aquarium screen connects its handlers to the signals: end a running hand tool, advance
// the aquarium and refresh its panels and views after an applied speed-up, show a notice.

#include <cstdint>
#include <optional>
#include <string>

#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "room/scoped_listener.hpp"

namespace aq {

class AdService;
class AquariumSpeedupOfferPopup;
class AquariumTimerSpeedupService;
class GameState;

class SpeedupOfferFlow {
public:
  struct Links {
    GameState& state;
    AquariumTimerSpeedupService& rules;
    AquariumSpeedupOfferPopup& popup;
    AdService* ads = nullptr;  // none: no rewarded ad can be shown
  };
  // The links must outlive the flow.
  explicit SpeedupOfferFlow(Links links);

  // Opens the offer window for the request (a TimerEventRecord or a SpeedupRequest) on the
  // current place; false, with a log line and no window, when the offer is refused.
  bool request_speedup(const Record& request);
  // Builds a fresh offer for the open window's request and shows it, or closes the window.
  void refresh_window();
  bool is_rewarded_pending() const { return pending_rewarded_.has_value(); }

  // Before an offer opens and before an ad or a coin payment: end a running hand tool.
  Signal<> tools_end_requested;
  // A speed-up took effect: the request and its SpeedupResult (price set on the coin path).
  Signal<const Record&, const Record&> speedup_applied;
  // The player's notice of an outcome: "Таймер ускорен." or "Ускорение не применилось.".
  Signal<const std::string&> notice_requested;
  // A rewarded ad is about to be asked for (the ad service stops gameplay for it), and the
  // close report of that ad was handled, whatever its outcome.
  Signal<> rewarded_requested;
  Signal<> rewarded_finished;

private:
  int64_t slot_id() const;
  bool rewarded_available() const;
  void on_ad_confirmed(const Record& request);
  void on_coin_confirmed(const Record& request);
  void on_rewarded_closed(bool success);
  void finish_applied(const Record& request, const Record& result);
  void notify_not_applied();

  Links links_;
  std::optional<Record> pending_rewarded_;
  ScopedListener ad_link_;
  ScopedListener coin_link_;
  ScopedListener rewarded_link_;
};

}  // namespace aq
