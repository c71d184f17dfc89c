/*
 * Shows one timer of one fish without keeping a copy of the fish: each refresh and each press
 * looks it up again by slot and index in the game state. A press only sends a request through
 * speedup_requested and changes nothing in the game state here. The outcome returns through the
 * signal given to watch_applied_speedups, where the row recognises its own request by timer kind
 * and fish_uid and reports it, along with the price when coins were paid.
 */
#include "aquarium/timers/resident_timer_row.hpp"

#include "aquarium/timers/resident_timer_info.hpp"
#include "aquarium/timers/timer_kinds.hpp"
#include "aquarium/timers/timers_style.hpp"
#include "base/service_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "platform/button_click_sound.hpp"
#include "platform/popup_style.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

constexpr double TITLE_WIDTH = 118.0;
constexpr Vector2 BUTTON_SIZE{112, 34};
constexpr int FONT_SIZE = 15;

// The row a speed-up request of a fish kind belongs to.
const char* row_of_request_kind(const std::string& kind) {
  if (kind == TimerKinds::GROWTH) return ResidentTimerRules::GROWTH_ROW;
  if (kind == TimerKinds::PREGNANCY || kind == TimerKinds::FEMALE_COOLDOWN || kind == TimerKinds::MALE_COOLDOWN) {
    return ResidentTimerRules::BREED_ROW;
  }
  // The empty string equals none of the three row kinds, so such a request is claimed by no
  // growth, breeding or age row.
  return "";
}

}  // namespace

// The base class is initialised before setup_, so the default name is read from setup before that
// is moved away; later code must use setup_. The button starts hidden because the closing
// refresh() returns early when no fish is found, which leaves the value unset and the button
// hidden.
ResidentTimerRow::ResidentTimerRow(Setup setup, std::string name)
    : HBox(name.empty() ? "TimerRow_" + setup.timer_kind : std::move(name)), setup_(std::move(setup)) {
  timer_label_ = ResidentTimerRules::timer_label(setup_.timer_kind);
  set_separation(8);
  set_alignment(BoxAlign::Center);
  title_ = &popup_style::add_label(*this, "Title", FontFace::SemiBold, FONT_SIZE, timers_style::INK);
  title_->set_custom_minimum_size({TITLE_WIDTH, 0});
  title_->set_h_size_flags(SIZE_FILL);
  title_->set_text(ResidentTimerRules::row_title(setup_.timer_kind));
  value_ = &popup_style::add_label(*this, "Value", FontFace::Regular, FONT_SIZE, timers_style::MUTED_INK);
  value_->set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  boost_ = &add<Button>("SpeedupButton");
  boost_->set_custom_minimum_size(BUTTON_SIZE);
  boost_->set_v_size_flags(SIZE_SHRINK_CENTER);
  timers_style::style_speedup_button(*boost_, FontFace::SemiBold, FONT_SIZE);
  boost_->set_text(AquaL10nBridge::t("events.speedup", "Ускорить"));
  boost_->set_visible(false);
  boost_->pressed.connect(*this, [this] { on_speedup_pressed(); });
  connect_button_click_sound(*boost_);
  refresh();
}

GameState* ResidentTimerRow::state() const {
  return setup_.state != nullptr ? setup_.state : find_service<GameState>(GameState::SERVICE_NAME);
}

// The pointer leads into the game state's own record, so use it at once and do not keep it across
// changes to the fish list. Null covers a missing game state, slot or fish array, an index outside
// the array and an entry that is not an object.
const Record* ResidentTimerRow::live_fish() const {
  GameState* game = state();
  if (game == nullptr) return nullptr;
  const auto slot = game->slot_data.find(static_cast<int>(setup_.slot_id));
  if (slot == game->slot_data.end()) return nullptr;
  const Record* fish = rec::find(slot->second, "fish");
  if (fish == nullptr || !fish->is_array() || setup_.fish_index < 0 ||
      setup_.fish_index >= static_cast<int64_t>(fish->size())) {
    return nullptr;
  }
  const Record& entry = (*fish)[static_cast<size_t>(setup_.fish_index)];
  return entry.is_object() ? &entry : nullptr;
}

// state() needs no second null test, since a found fish proves that the game state exists. The
// default record stands for no fish, and callers detect it with is_object().
Record ResidentTimerRow::current_fish() const {
  const Record* entry = live_fish();
  return entry != nullptr ? FishFactory::normalize_fish_dict(*entry, state()->rule_context()) : Record();
}

bool ResidentTimerRow::is_speedup_shown() const { return boost_->is_visible(); }

void ResidentTimerRow::refresh() {
  const Record fish = current_fish();
  if (!fish.is_object()) return;
  const Record& species = FishFactory::species_row(rec::get_string(fish, "species_id"));
  const ResidentTimerInfo info =
      ResidentTimerRules::info_by_kind(setup_.timer_kind, fish, species, state()->now_unix());
  value_->set_text(info.value);
  boost_->set_visible(info.can_accelerate);
}

void ResidentTimerRow::on_speedup_pressed() {
  Record fish = current_fish();
  if (!fish.is_object()) return;
  const RuleContext context = state()->rule_context();
  // Works on the local copy, so this call does not write to the live fish. The request below takes
  // its time from the same context.
  AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, context);
  const Record request =
      ResidentTimerRules::build_speedup_request(fish, setup_.timer_kind, setup_.subject_title, context.now());
  // The timer may have run out since the last refresh while the button was still visible; nothing
  // is sent then.
  if (request.empty()) return;
  speedup_requested.emit(request);
}

void ResidentTimerRow::watch_applied_speedups(Signal<const Record&, const Record&>& applied) {
  applied.connect(*this, [this](const Record& request, const Record& result) { on_speedup_applied(request, result); });
}

// The list may have changed since the press, so position alone is not enough and the uid decides.
// An empty uid matches nothing; without that test, two missing ids would compare equal.
bool ResidentTimerRow::is_own_request(const Record& request) const {
  const Record* fish = live_fish();
  if (fish == nullptr || setup_.timer_kind != row_of_request_kind(rec::get_string(request, "kind"))) return false;
  const std::string uid = rec::get_string(*fish, "fish_uid");
  return !uid.empty() && uid == rec::get_string(request, "fish_uid");
}

void ResidentTimerRow::on_speedup_applied(const Record& request, const Record& result) {
  if (!is_own_request(request)) return;
  speedup_applied.emit(request, result);
  if (const int64_t price = rec::get_int(result, "price"); price > 0) coins_spent.emit(price);
}

}  // namespace aq
