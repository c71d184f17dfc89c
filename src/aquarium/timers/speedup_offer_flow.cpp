/*
 * Carries a speed-up from request to outcome. An allowed offer opens the popup, whose
 * confirmations come back here: a coin payment is applied at once, while an ad request waits in
 * pending_rewarded_ until the ad service reports the close. Both paths meet in finish_applied().
 * Each opening and refresh builds the offer anew from the current slot data, so the popup does not
 * go on showing an outdated one.
 */
#include "aquarium/timers/speedup_offer_flow.hpp"

#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"
#include "aquarium/timers/aquarium_timer_speedup_service.hpp"
#include "aquarium/timers/speedup_texts.hpp"
#include "base/log.hpp"
#include "base/service_registry.hpp"
#include "platform/ad_service.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "state/game_state.hpp"

namespace aq {

SpeedupOfferFlow::SpeedupOfferFlow(Links links) : links_(links) {
  ad_link_ = ScopedListener(links_.popup.ad_speedup_confirmed, [this](const Record& r) { on_ad_confirmed(r); });
  coin_link_ = ScopedListener(links_.popup.coin_speedup_confirmed, [this](const Record& r) { on_coin_confirmed(r); });
  // Without an ad service there is no close report to hear, and rewarded_available() stays false,
  // so no request ever becomes pending.
  if (links_.ads != nullptr) {
    rewarded_link_ = ScopedListener(links_.ads->rewarded_closed, [this](bool success) { on_rewarded_closed(success); });
  }
}

int64_t SpeedupOfferFlow::slot_id() const { return links_.state.current_slot_id; }

bool SpeedupOfferFlow::rewarded_available() const {
  return links_.ads != nullptr && links_.ads->is_rewarded_speedup_available();
}

bool SpeedupOfferFlow::request_speedup(const Record& request) {
  tools_end_requested.emit();
  const Record offer = links_.rules.build_offer_info(links_.state.get_slot_data(slot_id()), request);
  if (!rec::get_bool(offer, "can_speedup")) {
    log::info("SPEEDUP", "Недоступно: " + rec::get_string(offer, "blocked_reason"));
    return false;
  }
  links_.popup.open_offer(request, offer, links_.rules.get_coin_speedup_state(request, offer), rewarded_available());
  return true;
}

void SpeedupOfferFlow::refresh_window() {
  if (!links_.popup.is_open()) return;
  // A separate copy, so the calls below do not depend on what the popup holds while it is
  // reopened.
  const Record request = links_.popup.request();
  const Record offer = links_.rules.build_offer_info(links_.state.get_slot_data(slot_id()), request);
  if (!rec::get_bool(offer, "can_speedup")) {
    links_.popup.close_popup();
    return;
  }
  links_.popup.open_offer(request, offer, links_.rules.get_coin_speedup_state(request, offer), rewarded_available());
}

void SpeedupOfferFlow::notify_not_applied() {
  notice_requested.emit(SpeedupTexts::text(SpeedupTexts::NOT_APPLIED));
}

void SpeedupOfferFlow::on_ad_confirmed(const Record& request) {
  if (pending_rewarded_) return;  // one rewarded speed-up waits at a time
  tools_end_requested.emit();
  links_.state.save_now();
  if (!rewarded_available()) {
    notify_not_applied();
    refresh_window();
    return;
  }
  // Set before the ad is shown: a close report arriving while show_rewarded_speedup() still runs
  // would be ignored if nothing were pending.
  pending_rewarded_ = request;
  rewarded_requested.emit();
  links_.ads->show_rewarded_speedup();
}

void SpeedupOfferFlow::on_rewarded_closed(bool success) {
  if (!pending_rewarded_) return;
  // Taken out and cleared before the outcome is handled, so a repeated close report finds nothing
  // pending and cannot apply the speed-up twice.
  const Record request = *pending_rewarded_;
  pending_rewarded_.reset();
  if (!success) {
    notify_not_applied();
    refresh_window();
  } else if (const Record result = links_.rules.apply_rewarded_speedup(slot_id(), request);
             !rec::get_bool(result, "changed")) {
    // The window keeps what it showed.
    log::info("SPEEDUP", "Не применилось: " + rec::get_string(result, "message"));
    notify_not_applied();
  } else {
    finish_applied(request, result);
  }
  rewarded_finished.emit();
}

void SpeedupOfferFlow::on_coin_confirmed(const Record& request) {
  tools_end_requested.emit();
  const Record result = links_.rules.apply_coin_speedup(slot_id(), request);
  // A refusal returns before the sound, the save and the window refresh, so the popup keeps the
  // offer it showed.
  if (!rec::get_bool(result, "changed")) {
    log::info("SPEEDUP", "Не применилось за монеты: " + rec::get_string(result, "message"));
    notify_not_applied();
    return;
  }
  if (rec::get_int(result, "price") > 0) {
    if (auto* audio = find_service<AquariumAudioService>("Aqua_Audio")) audio->play_coin_spend();
  }
  finish_applied(request, result);
}

// Listeners run before the save, so their changes to the game state are included in it, and before
// the refresh, so the next offer is built from the state they leave behind.
void SpeedupOfferFlow::finish_applied(const Record& request, const Record& result) {
  speedup_applied.emit(request, result);
  links_.state.save_now();
  refresh_window();
  notice_requested.emit(SpeedupTexts::text(SpeedupTexts::APPLIED));
}

}  // namespace aq
