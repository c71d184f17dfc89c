/*
 * Turns the fish factory's shop species into the cards the fish shop draws, keeping the factory's
 * order. For each species lock_line picks the lock text, make_variant fills the male and the
 * female fish, and name_card sets the texts. Species with a timed unlock go through a table of
 * GameState member functions, so building cards is not a pure read: it can start and advance
 * timers. The timers_changed flag gathers this over the whole build, and saving is left to the
 * caller.
 */
#include "shops/fish_shop_cards.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "room/room_services.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_factory.hpp"
#include "platform/countdown_text.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

constexpr const char* GENERIC_REQUIREMENT = "Откроется после первого малька и 4 занятых рыбных мест.";
constexpr double MOSQUITO_TAIL_SHOP_ZOOM = 0.85;

// A species whose unlock runs on a timer, and how the shop advances and reads that timer.
struct TimedSpecies {
  const char* species_id;
  bool (GameState::*start)(bool);  // none: the shop never starts this timer
  bool (GameState::*update)(bool);
  Record (GameState::*status)();
  const char* ready_key;
  const char* ready_fallback;
  const char* countdown_key;
  const char* countdown_fallback;
};

// A species with a timed unlock needs a row here. Without one lock_line never touches its timer
// and shows the plain requirement text.
const TimedSpecies TIMED_SPECIES[] = {
    {"fish_03_mosquito_tail", nullptr, &GameState::update_fish_03_mosquito_tail_unlock_timer,
     &GameState::get_fish_03_mosquito_tail_unlock_status, "catalog.fish.fish_03_mosquito_tail.ready",
     "Мушкохвост готов к открытию!", "catalog.fish.fish_03_mosquito_tail.unlock_timer", "Мушкохвост через: {time}"},
    {"fish_04_puddle_pancake", &GameState::start_fish_04_puddle_pancake_unlock_timer,
     &GameState::update_fish_04_puddle_pancake_unlock_timer, &GameState::get_fish_04_puddle_pancake_unlock_status,
     "catalog.fish.fish_04_puddle_pancake.ready", "Лужеблин готов к открытию!",
     "catalog.fish.fish_04_puddle_pancake.unlock_timer", "Лужеблин через: {time}"},
    {"fish_05_bubble_loach", &GameState::start_fish_05_bubble_loach_unlock_timer,
     &GameState::update_fish_05_bubble_loach_unlock_timer, &GameState::get_fish_05_bubble_loach_unlock_status,
     "catalog.fish.fish_05_bubble_loach.ready", "Пузыревьюн готов к открытию!",
     "catalog.fish.fish_05_bubble_loach.unlock_timer", "Пузыревьюн приплывёт через: {time}"},
};

// Null means that the species has no timed unlock. The pointer leads into the static table, so it
// stays valid.
const TimedSpecies* timed_species(const std::string& species_id) {
  for (const TimedSpecies& timed : TIMED_SPECIES) {
    if (species_id == timed.species_id) return &timed;
  }
  return nullptr;
}

bool is_pending(const GameState& state, const std::string& species_id) {
  const auto& pending = state.pending_fish_species_unlocks;
  return std::find(pending.begin(), pending.end(), species_id) != pending.end();
}

// The key given by the game state wins over the one in the species record. The record's
// locked_reason, or the generic sentence when it has none, serves as the fallback text for the key
// and is shown as it is when there is no key.
std::string requirement_text(GameState* state, const Record& species) {
  const std::string id = rec::get_string(species, "id");
  std::string key = state != nullptr ? state->get_fish_species_locked_reason_key(id) : "";
  if (key.empty()) key = rec::get_string(species, "locked_reason_key");
  const std::string fallback = rec::get_string(species, "locked_reason", GENERIC_REQUIREMENT);
  return key.empty() ? fallback : room::t(key, fallback);
}

// Rule 4 of the lock rules: advances the timer and reads it; empty when it has not started.
std::string timer_text(GameState& state, const TimedSpecies& timed, bool& changed) {
  // Start, update and status run in this order so that the status already reflects a timer started
  // or finished just now. The flag is only ever raised here, because it is shared by all species
  // of one build.
  if (timed.start != nullptr && (state.*timed.start)(false)) changed = true;
  if ((state.*timed.update)(false)) changed = true;
  const Record status = (state.*timed.status)();
  if (rec::get_bool(status, "ready") || rec::get_bool(status, "unlocked")) {
    return room::t(timed.ready_key, timed.ready_fallback);
  }
  if (rec::get_bool(status, "started")) {
    const Record values{{"time", CountdownText::format_seconds(rec::get_int(status, "seconds_left"))}};
    return room::tf(timed.countdown_key, values, timed.countdown_fallback);
  }
  // An empty text sends lock_line on to the requirement text.
  return "";
}

// The first rule that matches wins, and any text returned makes the card locked; an empty one
// opens it. A species available on start is open even without a game state.
std::string lock_line(GameState* state, const Record& species, bool& changed) {
  if (rec::get_bool(species, "available_on_start", true)) return "";
  const std::string id = rec::get_string(species, "id");
  const TimedSpecies* timed = timed_species(id);
  if (state == nullptr) return requirement_text(state, species);
  // This comes before the unlocked test, so a timed species still waiting in the pending list
  // shows its ready line and stays locked in the shop, even if it already counts as unlocked.
  if (timed != nullptr && is_pending(*state, id)) return room::t(timed->ready_key, timed->ready_fallback);
  if (state->is_fish_species_unlocked(id)) return "";
  if (timed != nullptr) {
    std::string text = timer_text(*state, *timed, changed);
    if (!text.empty()) return text;
  }
  return requirement_text(state, species);
}

// A missing colour and one the catalog does not know both end as the default colour, so the
// variant always carries a usable id.
std::string variant_color(const Record& species, const char* field) {
  const std::string color = rec::get_string(species, field);
  return !color.empty() && FishColorCatalog::has_color(color) ? color : FishColorCatalog::DEFAULT_COLOR_ID;
}

FishShopVariant make_variant(const std::string& species_id, const Record& species, bool male) {
  FishShopVariant v;
  v.sex = male ? "male" : "female";
  v.title = male ? room::t("shop.fish.variant.male", "Самец") : room::t("shop.fish.variant.female", "Самка");
  v.color_id = variant_color(species, male ? "default_male_color_id" : "default_female_color_id");
  // The price is looked up by species and colour together, so the male and the female of one
  // species can cost different amounts. A negative price becomes 0.
  v.price = std::max<int64_t>(0, FishFactory::get_shop_buy_price(species_id, v.color_id));
  return v;
}

// The default species has texts of its own in the shop. For others a missing key is built from the
// id: fish_05_bubble_loach gives catalog.fish.fish_05_bubble_loach.title.
void name_card(FishShopCard& card, const Record& species) {
  if (card.species_id == FishFactory::DEFAULT_SPECIES_ID) {
    card.title = room::t("shop.fish.starter.title", rec::get_string(species, "title"));
    card.desc = room::t("shop.fish.starter.desc", "Базовая рыбка. С неё всё начинается.");
    return;
  }
  const std::string title_key = rec::get_string(species, "title_key", "catalog.fish." + card.species_id + ".title");
  const std::string desc_key = rec::get_string(species, "desc_key", "catalog.fish." + card.species_id + ".desc");
  card.title = room::t(title_key, rec::get_string(species, "title", "Рыбка"));
  card.desc = room::t(desc_key, rec::get_string(species, "desc"));
}

}  // namespace

FishShopCards build_fish_shop_cards(GameState* state) {
  FishShopCards out;
  for (const Record& species : FishFactory::get_all_shop_species()) {
    FishShopCard card;
    card.species_id = rec::get_string(species, "id", FishFactory::DEFAULT_SPECIES_ID);
    card.locked_reason = lock_line(state, species, out.timers_changed);
    // Index 0 is the male and index 1 the female; the popup adds its buttons in this order.
    card.variants[0] = make_variant(card.species_id, species, true);
    card.variants[1] = make_variant(card.species_id, species, false);
    // The mosquito tail's zoom is fixed here and its catalog scale is not consulted. Other species
    // use theirs, held at 0.01 or more.
    card.shop_preview_scale = card.species_id == FishFactory::MOSQUITO_TAIL_SPECIES_ID
                                  ? MOSQUITO_TAIL_SHOP_ZOOM
                                  : std::max(0.01, FishFactory::get_species_shop_preview_scale(card.species_id));
    name_card(card, species);
    card.asset_dir = rec::get_string(species, "asset_dir", "assets/fish/test_fish/");
    // This follows the species' availability on start and not its id, so it can be true for
    // species other than the default one. A record without the field counts as a starter.
    card.is_starter_species = rec::get_bool(species, "available_on_start", true);
    log::debug("FISH SHOP DEBUG", card.species_id + " male=" + card.variants[0].color_id + ":" +
                                      std::to_string(card.variants[0].price) + " female=" + card.variants[1].color_id +
                                      ":" + std::to_string(card.variants[1].price));
    // The card is moved away last, since the log line above still reads it.
    out.cards.push_back(std::move(card));
  }
  return out;
}

}  // namespace aq
