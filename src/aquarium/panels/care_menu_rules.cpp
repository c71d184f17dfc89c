/*
 * Turns the saved state of one tank into the contents of the care menu and removes dead fish from
 * it. Reading gathers coins, feed, fish and water into a plain snapshot, and the status line, the
 * checks and the cards are worked out from that snapshot alone. An action that cannot be used now
 * keeps its card, with a hint giving the reason. Only the removal writes to the state, so a
 * snapshot taken before it is stale and has to be read again.
 */
#include "aquarium/panels/care_menu_rules.hpp"

#include <algorithm>

#include "base/rounding.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

// Works on a normalized copy and the context's clock, and stores nothing. remove_dead_fish applies
// the same test, so the number shown and the number removed agree while state and time stay the
// same.
bool is_dead(const Record& fish, const RuleContext& ctx) {
  return FishEconomy::get_state(FishFactory::normalize_fish_dict(fish, ctx), ctx.now()) == "dead";
}

CareCardDefinition card(const char* id, const char* title_key, const char* title, int64_t price, const char* desc_key,
                        const char* desc, std::vector<std::string> icons) {
  // A card starts available and without a hint; block() changes both. The values are positional
  // and must follow the field order of CareCardDefinition.
  return {id, AquaL10nBridge::t(title_key, title), price, AquaL10nBridge::t(desc_key, desc), std::move(icons), true, {}};
}

void block(CareCardDefinition& card, std::string hint) {
  card.available = false;
  card.hint = std::move(hint);
}

}  // namespace

CareSnapshot CareMenuRules::read(const GameState* state, int64_t slot_id, const RuleContext& ctx) {
  CareSnapshot snapshot;
  if (state == nullptr) return snapshot;
  snapshot.coins = state->fish_coins;
  snapshot.feed = std::max<int64_t>(0, state->feed_stock);
  const Record slot = state->get_slot_data(slot_id);
  // A missing value reads as 100, so an incomplete slot looks fed and clean. Hunger may go up to
  // 110, water only to 100.
  snapshot.hunger = rec::get_real_clamped(slot, "hunger_value", 100.0, 0.0, 110.0);
  snapshot.water = rec::get_real_clamped(slot, "water_state", 100.0, 0.0, 100.0);
  const Record* fish = rec::find(slot, "fish");
  if (fish == nullptr || !fish->is_array()) return snapshot;
  // This counts every entry, dead ones included: five entries with two dead give fish 5 and dead
  // 2.
  snapshot.fish = static_cast<int64_t>(fish->size());
  snapshot.dead = std::count_if(fish->begin(), fish->end(),
                                [&ctx](const Record& entry) { return entry.is_object() && is_dead(entry, ctx); });
  return snapshot;
}

std::string CareMenuRules::status_line(const CareSnapshot& s) {
  // Rounding is for display only. The checks use the exact values, so water at 99.6 reads as 100%
  // whatever water_is_clean decides.
  Record values{{"coins", s.coins},          {"feed", s.feed},
                {"fish", s.fish},            {"dead", s.dead},
                {"hunger", round_to_int(s.hunger)}, {"water", round_to_int(s.water)}};
  if (s.dead > 0) {
    return AquaL10nBridge::tf("care.status.with_dead", values,
                              "Монеты: {coins}    Корм: {feed}    Рыбок: {fish}    Мёртвых: {dead}    Сытость: "
                              "{hunger}%    Вода: {water}%");
  }
  return AquaL10nBridge::tf("care.status.normal", values,
                            "Монеты: {coins}    Корм: {feed}    Рыбок: {fish}    Сытость: {hunger}%    Вода: {water}%");
}

// Repeats the three conditions that block the feed card in build_cards; change them together, or
// the card and this check will disagree.
bool CareMenuRules::can_feed(const CareSnapshot& s) { return s.fish > 0 && s.feed > 0 && s.hunger < FULL_HUNGER_AT; }

// The tolerance lets water count as clean slightly before it reaches exactly 100.
bool CareMenuRules::water_is_clean(const CareSnapshot& s) { return s.water >= 100.0 - CLEAN_WATER_DONE_EPSILON; }

std::vector<CareCardDefinition> CareMenuRules::build_cards(const CareSnapshot& s) {
  std::vector<CareCardDefinition> cards;
  auto& buy = cards.emplace_back(card("buy_feed", "care.buy_feed.title", "Купить корм", FEED_PACK_PRICE,
                                      "care.buy_feed.desc", "+10 корма в запас.", {"assets/catalog/feed/basic_feed.png"}));
  // Having exactly the price is enough to buy.
  if (s.coins < FEED_PACK_PRICE) block(buy, AquaL10nBridge::t("common.not_enough_coins", "Не хватает монет."));

  auto& feed = cards.emplace_back(card("feed_fish", "care.feed_fish.title", "Покормить", 0, "care.feed_fish.desc",
                                       "Взять посыпушку и покормить вручную.",
                                       {"assets/ui/feed_icon.png", "assets/catalog/feed/basic_feed.png"}));
  // The first matching reason wins: a tank with neither fish nor feed tells the player to buy fish
  // first.
  if (s.fish == 0) {
    block(feed, AquaL10nBridge::t("care.block.no_fish", "Сначала купи рыбок."));
  } else if (s.feed <= 0) {
    block(feed, AquaL10nBridge::t("care.block.no_feed", "Нет корма."));
  } else if (s.hunger >= FULL_HUNGER_AT) {
    block(feed, AquaL10nBridge::t("care.block.full",
                                  "Рыбы уже сытые. Ещё чуть-чуть — и они начнут смотреть на корм с осуждением."));
  }

  // Both versions use the id "clean_water", so the listener gets the same action either way. Dead
  // fish come first: the card then stays usable even when the water is already clean.
  if (s.dead > 0) {
    auto& remove = cards.emplace_back(card("clean_water", "care.remove_dead.title", "Убрать", 0, "care.remove_dead.desc",
                                           "Выловить грустный поплавок и привести аквариум в порядок.",
                                           {"assets/ui/clean_icon.png"}));
    // The hint is set directly, not through block(), because here it is a reminder and the card
    // must remain available.
    remove.hint = AquaL10nBridge::tf("care.block.dead", {{"count", s.dead}}, "Нужно убрать мёртвых рыбок: {count}.");
  } else {
    auto& clean = cards.emplace_back(card("clean_water", "care.clean_water.title", "Почистить", 0,
                                          "care.clean_water.desc", "Взять губку и вручную оттереть мутную историю.",
                                          {"assets/ui/clean_icon.png"}));
    if (water_is_clean(s)) block(clean, AquaL10nBridge::t("care.block.clean", "Вода уже чистая."));
  }

  cards.emplace_back(card("inspect", "care.inspect.title", "Осмотр", 0, "care.inspect.desc",
                          "Короткий отчёт: что важно, когда вернуться и можно ли спокойно спать.",
                          {"assets/ui/inspect_icon.png"}));
  return cards;
}

int64_t CareMenuRules::remove_dead_fish(GameState& state, int64_t slot_id, const RuleContext& ctx) {
  // An invalid id is turned away before the slot is fetched for writing.
  if (!GameState::is_place_id(slot_id)) return 0;
  SlotRecord& slot = state.get_slot_data(slot_id);
  const Record* fish = rec::find(slot, "fish");
  if (fish == nullptr || !fish->is_array()) return 0;
  // Survivors go into a separate list because fish points into the slot; the slot's own array is
  // replaced only after the loop has finished reading it.
  Record kept = rec::array();
  int64_t removed = 0;
  for (const Record& entry : *fish) {
    if (!entry.is_object()) continue;
    Record normalized = FishFactory::normalize_fish_dict(entry, ctx);
    if (FishEconomy::get_state(normalized, ctx.now()) == "dead") {
      ++removed;
    } else {
      kept.push_back(std::move(normalized));
    }
  }
  // The slot is written only when something was removed. Five entries with two dead leave three
  // normalized ones and return 2; with none dead, the normalized copies are discarded and entries
  // that are not objects stay where they were.
  if (removed > 0) slot["fish"] = std::move(kept);
  return removed;
}

}  // namespace aq
