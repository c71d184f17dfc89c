/*
 * Turns the state of the current place into one ButtonHint per button: an id, an enabled flag, a
 * translation key, a Russian fallback and placeholder values. Each builder returns at the first
 * condition that holds, so the order of its tests is the priority of the messages. The builders
 * only query the rules and keep nothing between calls. Translation waits until ButtonHint::text()
 * is called, so a hint carries keys rather than finished text.
 */
#include "aquarium/screen/panel_hints.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"

namespace aq {
namespace {

// The Russian texts the feed rules answer with, and their keys.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> FEED_HINTS{{
    {"Нет рыб", "status.hint.no_fish"},
    {"Докормить", "status.hint.feed_more"},
    {"Нет корма", "status.hint.no_feed"},
    {"Сыты", "status.hint.full"},
    {"Очень голодны", "status.hint.very_hungry"},
    {"Пора кормить", "status.hint.feed_time"},
    {"Можно", "status.hint.available"},
}};

// Leaving out the values gives an empty object, which text() takes to mean that there are no
// placeholders to fill.
ButtonHint hint(std::string id, bool enabled, std::string key, std::string fallback, Record values = Record::object()) {
  return {std::move(id), enabled, std::move(key), std::move(fallback), std::move(values)};
}

ButtonHint feed_hint(const PanelFacts& f) {
  // The flag and the text are asked with the same slot, stock and threshold, so both answers rest
  // on the same inputs. A text that FEED_HINTS does not list gets an empty key and is then shown
  // untranslated.
  const double stock = static_cast<double>(f.feed_stock);
  const bool enabled = f.rules.can_feed_slot_with(f.slot, stock, HUNGER_FEED_BLOCK_AT);
  const std::string text = f.rules.get_feed_action_hint_with(f.slot, stock, HUNGER_FEED_BLOCK_AT);
  return hint("feed", enabled, std::string(feed_hint_key(text)), text);
}

ButtonHint breed_hint(const PanelFacts& f) {
  // A missing pair is reported before missing space, and both come before readiness, so the later
  // tests run only with at least two fish and room for young.
  if (f.rules.get_current_fish_count(f.slot) < 2) return hint("breed", false, "status.hint.no_pair", "Нет пары");
  if (!f.rules.has_birth_space_for_new_pregnancy(f.slot, f.aquarium_type)) {
    return hint("breed", false, "status.hint.no_space", "Места нет");
  }
  if (AquariumFishRuntime::has_ready_breed_pair(f.slot, f.ctx)) {
    if (f.rules.get_breed_value(f.slot, f.aquarium_type) >= BREED_MIN_VALUE) {
      return hint("breed", true, "status.hint.start", "Запустить");
    }
    // The 65 shown to the player is written separately from BREED_MIN_VALUE, so the two must
    // change together. A ready pair at 64 gets "Нужно 65%+", and at 65 the button is enabled.
    return hint("breed", false, "status.hint.need_percent", "Нужно {value}%+", {{"value", 65}});
  }
  // Reached only when no pair is ready, so a ready pair takes precedence over a pregnancy already
  // running.
  if (AquariumFishRuntime::has_active_pregnancy(f.slot, f.ctx)) return hint("breed", false, "status.hint.in_progress", "Идёт");
  return hint("breed", false, "status.hint.not_now", "Не щас");
}

ButtonHint clean_hint(const PanelFacts& f) {
  // Dead fish come first and enable the button even when the water is clean. Without them the
  // water decides: 99.4 enables the button and 99.5 disables it.
  if (f.rules.get_dead_fish_count(f.slot) > 0) return hint("clean", true, "status.hint.remove", "Убрать");
  if (!is_water_clean_enough(f.rules.get_water_quality(f.slot))) return hint("clean", true, "status.hint.need", "Нужно");
  return hint("clean", false, "status.hint.clean", "Чисто");
}

Record count_of(int64_t count, int64_t max) { return {{"count", count}, {"max", max}}; }

ButtonHint fish_shop_hint(const PanelFacts& f) {
  const int64_t fish = f.rules.get_current_fish_count(f.slot);
  const int64_t limit = f.rules.get_current_fish_capacity(f.aquarium_type);
  if (fish < limit) return hint("fish", true, "actions.hint.fish_count", "Рыб: {count} / {max}", count_of(fish, limit));
  // At the purchase limit the maximum shown switches to the birth limit. With a capacity of 10 and
  // a birth limit of 14, 9 fish read "9 / 10" and 10 fish read "10 / 14". The hint stays enabled
  // in both cases.
  return hint("fish", true, "actions.hint.fish_buy_blocked_total", "Купить нельзя • всего {count} / {max}",
              count_of(fish, f.rules.get_current_birth_limit(f.aquarium_type)));
}

ButtonHint plant_shop_hint(const PanelFacts& f) {
  if (f.rules.requires_ground_for_plants(f.aquarium_type) && !f.rules.has_ground(f.slot)) {
    return hint("plants", true, "actions.hint.buy_ground_first", "Сначала купи грунт");
  }
  const int64_t plants = f.rules.get_current_plant_count(f.slot);
  const int64_t limit = f.rules.get_current_plant_capacity(f.aquarium_type);
  if (plants < limit) {
    return hint("plants", true, "actions.hint.plants_count", "Растений: {count} / {max}", count_of(plants, limit));
  }
  const int64_t spread_limit = f.rules.get_current_plant_birth_limit(f.aquarium_type);
  // Covers the stretch where the purchase limit is reached but self-spreading still has room. With
  // limits of 10 and 15, 12 plants read "12 / 15", while 15 plants fall through to the full
  // message. A spread limit of zero skips this step.
  if (spread_limit > 0 && plants < spread_limit) {
    return hint("plants", true, "actions.hint.plants_self_spread", "Только самосев: {count} / {max}",
                count_of(plants, spread_limit));
  }
  return hint("plants", true, "actions.hint.plants_full", "Кустовая маршрутка заполнена");
}

ButtonHint ground_shop_hint(const PanelFacts& f) {
  if (f.rules.has_ground(f.slot)) return hint("ground", true, "actions.hint.ground_installed", "Грунт уже уложен");
  return hint("ground", true, "actions.hint.ground_needed_for_plants", "Нужен для растений");
}

ButtonHint care_hint(const PanelFacts& f) {
  const int64_t dead = f.rules.get_dead_fish_count(f.slot);
  if (dead > 0) return hint("care", true, "actions.hint.remove_dead_count", "Убрать мёртвых: {count}", {{"count", dead}});
  // Blocked births are tested before crowding, so a place where both hold shows the advice to sell
  // and not the percentage.
  if (f.rules.is_birth_blocked(f.slot, f.aquarium_type)) {
    return hint("care", true, "actions.hint.birth_blocked_sell", "Пора продавать лишних");
  }
  if (f.rules.is_overcrowded(f.slot, f.aquarium_type)) {
    const double mult = f.rules.get_crowding_breed_mult(f.slot, f.aquarium_type);
    // The multiplier becomes a whole percentage, rounded to nearest: 0.756 gives 76 and the hint
    // reads "x76%".
    return hint("care", true, "actions.hint.overcrowded", "Рыбам тесно • x{value}%",
                {{"value", static_cast<int64_t>(std::lround(mult * 100.0))}});
  }
  return hint("care", true, "actions.hint.water_always_exists", "Вода есть всегда");
}

}  // namespace

std::string ButtonHint::text() const {
  // An empty key means there is nothing to look up, as with an unlisted feed text, so the fallback
  // is returned as it stands.
  if (key.empty()) return fallback;
  return values.empty() ? AquaL10nBridge::t(key, fallback) : AquaL10nBridge::tf(key, values, fallback);
}

bool is_water_clean_enough(double water_value) { return water_value >= 100.0 - CLEAN_WATER_DONE_EPSILON; }

std::string_view feed_hint_key(std::string_view russian_hint) {
  // The match is exact, so a changed letter or space in the rules' text loses its translation. The
  // returned view points at a string literal and stays valid after the call.
  for (const auto& [text, key] : FEED_HINTS) {
    if (text == russian_hint) return key;
  }
  return "";
}

std::vector<ButtonHint> status_button_hints(const PanelFacts& facts) {
  return {feed_hint(facts), breed_hint(facts), clean_hint(facts)};
}

std::vector<ButtonHint> action_button_hints(const PanelFacts& facts) {
  return {fish_shop_hint(facts), plant_shop_hint(facts), ground_shop_hint(facts),
          hint("equipment", true, "actions.hint.equipment_stub", "Пока заглушка"), care_hint(facts)};
}

}  // namespace aq
