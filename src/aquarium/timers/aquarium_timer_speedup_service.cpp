/*
 * Works out what halving one timer would give and carries it out for either kind of payment. Both
 * apply methods build the offer anew from the stored place at the moment of the press, so the
 * figures shown earlier in a window are never the ones applied. They meet in apply_to_place, which
 * writes the changed fish or plant back. The coin path wraps that step in taking the price,
 * returning it on refusal, raising the timer's count and one save at the end.
 */
#include "aquarium/timers/aquarium_timer_speedup_service.hpp"

#include <algorithm>

#include "aquarium/timers/fish_timer_subject.hpp"
#include "aquarium/timers/speedup_texts.hpp"
#include "aquarium/timers/timer_kinds.hpp"
#include "aquarium/timers/timer_subject_lookup.hpp"
#include "base/saturating.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_display_text_service.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

struct OfferTitle {
  const char* kind;
  const char* key;
};

constexpr OfferTitle OFFER_TITLES[] = {
    {TimerKinds::GROWTH, "speedup.offer.growth.title"},
    {TimerKinds::PREGNANCY, "speedup.offer.pregnancy.title"},
    {TimerKinds::FEMALE_COOLDOWN, "speedup.offer.female_cooldown.title"},
    {TimerKinds::MALE_COOLDOWN, "speedup.offer.male_cooldown.title"},
    {TimerKinds::PLANT_GROWTH, "speedup.offer.plant_growth.title"},
    {TimerKinds::PLANT_SPREAD, "speedup.offer.plant_spread.title"},
};

// A kind that is not in the table gets the generic title key, so a newly added kind still has a
// title.
std::string offer_title_key(const std::string& kind) {
  for (const OfferTitle& entry : OFFER_TITLES) {
    if (kind == entry.kind) return entry.key;
  }
  return SpeedupTexts::GENERIC_TITLE.key;
}

// The reason is stored as finished text in the current language, not as a key, so it does not
// follow a later language change.
Record refused(const SpeedupTexts::Text& reason) {
  return Record{{"can_speedup", false}, {"blocked_reason", SpeedupTexts::text(reason)}};
}

Record not_changed(const std::string& message) { return Record{{"changed", false}, {"message", message}}; }

std::string offer_refusal(const Record& offer) {
  const std::string reason = rec::get_string(offer, "blocked_reason");
  return reason.empty() ? SpeedupTexts::text(SpeedupTexts::UNAVAILABLE) : reason;
}

// Time left after halving, rounded up and at least 1 s.
int64_t halved(int64_t left) { return std::max<int64_t>(left / 2 + left % 2, 1); }

// Fills the same target fields for both sorts of subject and blanks those that do not apply, so a
// reader need not check which are present. A record without a plant or colour id counts as the
// basic bush or the default colour.
void describe_subject(Record& offer, const Record& subject, bool is_plant) {
  if (is_plant) {
    const std::string plant_id = rec::get_string(subject, "plant_id", PlantCatalog::BASIC_BUSH_ID);
    offer["target"] = PlantCatalog::get_title(plant_id);
    offer["target_type"] = "plant";
    offer["target_sex"] = "";
    offer["target_color_id"] = "";
    offer["target_color_title"] = "";
    offer["target_plant_id"] = plant_id;
    return;
  }
  offer["target"] = FishTimerSubject::speedup_subject(subject);
  offer["target_type"] = "fish";
  offer["target_sex"] = rec::get_string(subject, "sex");
  offer["target_color_id"] = rec::get_string(subject, "color_id", FishColorCatalog::DEFAULT_COLOR_ID);
  offer["target_color_title"] = FishDisplayTextService::get_color_title(subject);
  offer["target_plant_id"] = "";
}

}  // namespace

// The game state's clock is the only time source here, so offers, availability and the applied
// change are measured alike.
int64_t AquariumTimerSpeedupService::now() const { return state_.now_unix(); }

std::string AquariumTimerSpeedupService::get_timer_key(const Record& request) {
  if (std::string key = rec::get_string(request, "timer_key"); !key.empty()) return key;
  const std::string kind = rec::get_string(request, "kind");
  // The plant uid is tested first, just as build_offer_info treats a request with both uids as a
  // plant; the key and the offer must speak of the same timer, because the count and price hang on
  // that key.
  if (std::string plant = rec::get_string(request, "plant_uid"); !plant.empty()) {
    return TimerKinds::plant_timer_key(plant, kind);
  }
  if (std::string fish = rec::get_string(request, "fish_uid"); !fish.empty()) {
    return TimerKinds::fish_timer_key(fish, kind);
  }
  return "";
}

bool AquariumTimerSpeedupService::is_event_speedup_available(const Record& event) const {
  if (!TimerKinds::is_actionable(rec::get_string(event, "kind"))) return false;
  // The comparison is strict: 10 seconds left is too few, 11 is enough. The saturating subtraction
  // keeps an extreme finish time from overflowing.
  return sat_sub(rec::get_int(event, "finish_unix"), now()) > MIN_SECONDS_LEFT_TO_SHOW;
}

// A count of 0 costs 6, 1 costs 12 and 3 costs 6 * 8 = 48. Negative counts are priced as 0, and
// from 40 upwards the price stays at 6 * 2^40.
int64_t AquariumTimerSpeedupService::coin_price_for_count(int64_t count) {
  const int64_t doublings = std::clamp<int64_t>(count, 0, MAX_PRICED_SPEEDUP_COUNT);
  return COIN_SPEEDUP_BASE_PRICE * (int64_t{1} << doublings);
}

int64_t AquariumTimerSpeedupService::get_coin_speedup_price(const std::string& timer_key) const {
  return coin_price_for_count(state_.get_timer_speedup_count(timer_key));
}

// The order of the checks decides which reason the player reads when several apply.
Record AquariumTimerSpeedupService::build_offer_info(const Record& slot_data, const Record& request) const {
  const std::string kind = rec::get_string(request, "kind");
  const std::string fish_uid = rec::get_string(request, "fish_uid");
  const std::string plant_uid = rec::get_string(request, "plant_uid");
  // Tested before the uids, so an end-of-life timer is called unsupported even when the request
  // names no fish.
  if (TimerKinds::is_life_end(kind)) return refused(SpeedupTexts::UNSUPPORTED);
  if (fish_uid.empty() && plant_uid.empty()) return refused(SpeedupTexts::NO_FISH_UID);
  if (!TimerKinds::is_actionable(kind)) return refused(SpeedupTexts::UNSUPPORTED);
  const bool is_plant = !plant_uid.empty();
  const TimerSubjectLookup lookup(state_.rule_context(), slot_data, request);
  const std::optional<Record> subject = lookup.find_subject();
  if (!subject) return refused(is_plant ? SpeedupTexts::UNAVAILABLE : SpeedupTexts::FISH_MISSING);
  const int64_t at = now();
  // One clock reading serves both the finish and the difference. A finish already in the past
  // gives 0 and is refused below as almost done.
  const int64_t left = std::max<int64_t>(sat_sub(lookup.finish_unix(*subject, kind, at), at), 0);
  if (left <= MIN_SECONDS_LEFT_TO_SHOW) return refused(SpeedupTexts::ALMOST_DONE);

  // Rounding goes against the player by at most a second: 11 seconds left become 5 + 1 = 6, saving
  // 5.
  const int64_t new_left = halved(left);
  const std::string title_key = offer_title_key(kind);
  const std::string description = SpeedupTexts::text(SpeedupTexts::HALF_TIME);
  Record offer = Record::object();
  offer["can_speedup"] = true;
  offer["kind"] = kind;
  offer["timer_key"] = get_timer_key(request);
  offer["fish_uid"] = is_plant ? "" : fish_uid;
  offer["plant_uid"] = plant_uid;
  // title_key is a named local because the text entry holds a bare pointer into it during this
  // call. The key also goes into the offer, so the title can be looked up again later.
  offer["title"] = SpeedupTexts::text({title_key.c_str(), SpeedupTexts::GENERIC_TITLE.fallback});
  offer["title_key"] = title_key;
  offer["description"] = description;
  describe_subject(offer, *subject, is_plant);
  offer["current_left"] = left;
  offer["new_left"] = new_left;
  offer["saved_seconds"] = std::max<int64_t>(left - new_left, 0);
  offer["reward_text"] = description;
  offer["reward_key"] = SpeedupTexts::HALF_TIME.key;
  offer["warning_text"] = "";
  offer["warning_key"] = "";
  return offer;
}

Record AquariumTimerSpeedupService::get_coin_speedup_state(const Record& request, const Record& offer) const {
  Record coin_state{{"available", false}, {"price", 0}, {"timer_key", get_timer_key(request)}, {"reason", ""}};
  const bool takeable = rec::get_bool(offer, "can_speedup");
  // Either a takeable offer or the request's own finish time is enough to go on, which lets
  // callers ask without building an offer. If both fail, the price stays 0.
  if (!takeable && !is_event_speedup_available(request)) {
    coin_state["reason"] = SpeedupTexts::text(SpeedupTexts::UNAVAILABLE);
    return coin_state;
  }
  const int64_t price = get_coin_speedup_price(rec::get_string(coin_state, "timer_key"));
  coin_state["price"] = price;
  int64_t left = rec::get_int(offer, "current_left");
  // Without a usable figure in the offer, the time left comes from the request's finish time,
  // never below 0.
  if (left <= 0) left = std::max<int64_t>(sat_sub(rec::get_int(request, "finish_unix"), now()), 0);
  // Coins need more than 30 seconds left while an offer needs only more than 10, so at 25 seconds
  // an ad can still shorten the timer but coins cannot. The price is already filled in by now,
  // also for a refusal.
  if (left <= MIN_SECONDS_LEFT_FOR_COIN_SPEEDUP) {
    coin_state["reason"] = SpeedupTexts::text(SpeedupTexts::ALMOST_DONE);
  } else if (state_.fish_coins < price) {
    coin_state["reason"] = SpeedupTexts::need_coins(price);
  } else {
    coin_state["available"] = true;
  }
  return coin_state;
}

Record AquariumTimerSpeedupService::apply_rewarded_speedup(int64_t slot_id, const Record& request) {
  if (TimerKinds::is_life_end(rec::get_string(request, "kind"))) {
    return not_changed(SpeedupTexts::text(SpeedupTexts::UNSUPPORTED));
  }
  const Record offer = build_offer_info(state_.get_slot_data(slot_id), request);
  if (!rec::get_bool(offer, "can_speedup")) return not_changed(offer_refusal(offer));
  // Saves within the write, as no coins or count have to go out with it.
  return apply_to_place(slot_id, request, offer, true);
}

Record AquariumTimerSpeedupService::apply_coin_speedup(int64_t slot_id, const Record& request) {
  const Record offer = build_offer_info(state_.get_slot_data(slot_id), request);
  if (!rec::get_bool(offer, "can_speedup")) return not_changed(offer_refusal(offer));
  if (rec::get_int(offer, "current_left") <= MIN_SECONDS_LEFT_FOR_COIN_SPEEDUP) {
    return not_changed(SpeedupTexts::text(SpeedupTexts::ALMOST_DONE));
  }
  const std::string timer_key = get_timer_key(request);
  // Read before the count is raised, so this purchase pays the current step: with a count of 2 it
  // costs 24, and the next one 48.
  const int64_t price = get_coin_speedup_price(timer_key);
  if (state_.fish_coins < price) {
    Record result = not_changed(SpeedupTexts::need_coins(price));
    result["price"] = price;
    return result;
  }
  state_.fish_coins -= price;
  // Saving is held back here, because a save at this point would record the coins as spent without
  // the raised count.
  Record result = apply_to_place(slot_id, request, offer, false);
  if (!rec::get_bool(result, "changed")) {
    // The same local price is returned, so the balance ends where it began; the count has not been
    // touched yet.
    state_.fish_coins += price;
    return result;
  }
  result["price"] = price;
  result["timer_key"] = timer_key;
  state_.increment_timer_speedup_count(timer_key, false);
  state_.save_now();
  return result;
}

Record AquariumTimerSpeedupService::apply_to_place(int64_t slot_id, const Record& request, const Record& offer,
                                                   bool save_after) {
  // Reads the place again and changes one record in it; set_slot_data then hands the whole place
  // back.
  SlotRecord slot = state_.get_slot_data(slot_id);
  const TimerSubjectLookup lookup(state_.rule_context(), slot, request);
  const TimerSubjectLookup::Change change = lookup.apply_change(offer, now());
  // The lookup has its own say at a fresh clock reading, so a change can still be refused after a
  // good offer; nothing has been written by then.
  if (!change.applied) return not_changed(SpeedupTexts::text(change.refusal));
  // The index belongs to the list in this very slot record, so nothing may add or remove entries
  // between the lookup and this line.
  slot[change.list_key][change.index] = change.record;
  state_.set_slot_data(slot_id, slot, save_after);
  return Record{{"changed", true}, {"message", SpeedupTexts::text(SpeedupTexts::APPLIED)}, {"offer_info", offer}};
}

}  // namespace aq
