#pragma once
// The rules for shortening one running timer of a fish or plant by half: the offer the speed-up
// window shows, whether and at what price coins may pay for it, and the application of a
// speed-up paid by a rewarded ad or by coins, handed back through the game state.
//
// Records: a SpeedupRequest is what a speed-up button sends (kind, fish_uid or plant_uid,
// timer_key, finish_unix, plant_time_scale); a SpeedupOffer has can_speedup and either
// blocked_reason or the offer's fields; a CoinSpeedupState has available, price, timer_key
// and reason; a SpeedupResult has changed and message, plus offer_info, price and timer_key.

#include <cstdint>
#include <string>

#include "base/record.hpp"

namespace aq {

class GameState;

class AquariumTimerSpeedupService {
public:
  static constexpr double SPEEDUP_FACTOR = 0.5;
  static constexpr int64_t MIN_SECONDS_LEFT_TO_SHOW = 10;
  static constexpr int64_t MIN_SECONDS_LEFT_FOR_COIN_SPEEDUP = 30;
  static constexpr int64_t COIN_SPEEDUP_BASE_PRICE = 6;
  // Counts above this price as this many: the price stays positive and inside 64 bits whatever
  // a save holds (a real timer takes at most about 15 coin speed-ups).
  static constexpr int64_t MAX_PRICED_SPEEDUP_COUNT = 40;

  explicit AquariumTimerSpeedupService(GameState& state) : state_(state) {}

  // The offer for the request against the place's record; changes nothing.
  Record build_offer_info(const Record& slot_data, const Record& request) const;
  // Halves the timer at the moment of the call and saves the place; coins and counts untouched.
  Record apply_rewarded_speedup(int64_t slot_id, const Record& request);
  // Takes the price, halves the timer, raises the timer's count and saves once; a refusal at
  // any point leaves coins, record and count as they were.
  Record apply_coin_speedup(int64_t slot_id, const Record& request);

  // Whether coins can pay for the request's next speed-up now, and its price; changes nothing.
  Record get_coin_speedup_state(const Record& request, const Record& offer = Record::object()) const;
  // 6 coins doubled for every coin speed-up already bought for the key.
  int64_t get_coin_speedup_price(const std::string& timer_key) const;
  static int64_t coin_price_for_count(int64_t count);
  // The request's timer_key, else the plant or fish form built from its uid and kind, else "".
  static std::string get_timer_key(const Record& request);
  // A kind a speed-up shortens with more than 10 s left by the record's own finish_unix.
  bool is_event_speedup_available(const Record& event) const;

private:
  Record apply_to_place(int64_t slot_id, const Record& request, const Record& offer, bool save_after);
  int64_t now() const;

  GameState& state_;
};

}  // namespace aq
