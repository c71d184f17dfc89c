/*
 * Turns fish data into the texts shown for sex, state, colour, quality and sale. Most methods
 * first reduce the fish to a short case name, find the matching entry in a constant table, and
 * hand its key and Russian fallback to the translation service. Colour texts build their key from
 * the colour id, and the quality line fills its values into a template. The service is looked up
 * afresh for each text, so the built-in wording works whenever it is absent.
 */
#include "rules/fish/fish_display_text_service.hpp"

#include "base/rounding.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_economy.hpp"
#include "base/service_registry.hpp"
#include "base/text_lookup.hpp"
#include "rules/record_fields.hpp"

namespace aq {

namespace {

// `match` is what pick compares. Entries that stand alone leave it empty, since lookup reads only
// the key and the fallback.
struct KeyedText {
  const char* match;
  const char* key;
  const char* fallback;
};

constexpr KeyedText SEX_LABELS[] = {
    {"male", "events.sex.male", "Самец"},
    {"female", "events.sex.female", "Самка"},
};
// Used for every sex text other than "male" and "female", the empty one included.
constexpr KeyedText UNKNOWN_SEX = {"", "residents.sex.unknown", "Без пола"};

constexpr KeyedText STATE_LABELS[] = {
    {"fry", "fish.state.fry", "Малёк"},
    {"adult", "fish.state.adult", "Взрослая"},
    {"weak", "fish.state.weak", "Старая"},
    {"dead", "fish.state.dead", "Мёртвая"},
};
constexpr KeyedText UNKNOWN_STATE = {"", "fish.state.unknown", "Неизвестно"};

constexpr KeyedText STARTER_HINT = {"", "residents.sell_hint.starter",
                                    "Стартовая рыбка продаётся за 0 рыбкоинов. Это аварийный выход, если игрок "
                                    "накосячил с составом аквариума."};
// Only these two stages have a hint of their own; adult and weak fish get DEFAULT_HINT.
constexpr KeyedText STAGE_HINTS[] = {
    {"dead", "residents.sell_hint.dead",
     "Мёртвая рыбка больше не продаётся. Её можно только убрать, чтобы освободить место."},
    {"fry", "residents.sell_hint.fry", "Малька уже можно продать, но взрослым он будет дороже."},
};
constexpr KeyedText DEFAULT_HINT = {"", "residents.sell_hint.default", "Можно продать и получить рыбкоины."};

// The match texts are the names condition_case returns. "ok" has to stay at index 6, because
// get_sale_condition_text refers to it by position.
constexpr KeyedText SALE_CONDITIONS[] = {
    {"dead", "fish.sale_condition.dead", "Уже не товар. Тут не продажа, тут уборка."},
    {"weak", "fish.sale_condition.weak", "Возраст снижает цену."},
    {"good", "fish.sale_condition.good", "Цена хорошая: рыба сытая и вода приличная."},
    {"bad_both", "fish.sale_condition.bad_both", "Цена ниже: рыба голодная и сидит в мутной воде."},
    {"bad_water", "fish.sale_condition.bad_water", "Цена ниже: вода портит товарный вид."},
    {"bad_hunger", "fish.sale_condition.bad_hunger", "Цена ниже: рыба голодная."},
    {"ok", "fish.sale_condition.ok", "Цена немного снижена из-за условий содержания."},
};

constexpr const char* UNKNOWN_NOTE_KEY = "fish.quality.unknown";
constexpr const char* UNKNOWN_NOTE = "Происхождение туманное, как вода после перекорма.";

// Returns a reference into the table or to `otherwise`, so both must outlive the use; the callers
// pass constants of this file.
template <size_t N>
const KeyedText& pick(const KeyedText (&table)[N], std::string_view match, const KeyedText& otherwise) {
  for (const KeyedText& entry : table) {
    if (match == entry.match) return entry;
  }
  return otherwise;
}

// Without the translation service a lookup gives its built-in text, an empty one included.
const TextLookup* l10n() { return find_service<TextLookup>("Aqua_L10n"); }

std::string t(std::string_view key, std::string_view fallback) {
  const TextLookup* service = l10n();
  return service != nullptr ? service->t(key, fallback) : std::string(fallback);
}

std::string tf(std::string_view key, const Record& values, std::string_view fallback) {
  const TextLookup* service = l10n();
  // Without the service the placeholders are filled here, so the values appear in the built-in
  // text too.
  return service != nullptr ? service->tf(key, values, fallback) : fill_placeholders(std::string(fallback), values);
}

std::string lookup(const KeyedText& text) { return t(text.key, text.fallback); }

std::string known_color(std::string_view color_id) {
  // Replacing an unknown id before the key is built keeps the key and the fallback title on the
  // same colour.
  return FishColorCatalog::has_color(color_id) ? std::string(color_id) : FishColorCatalog::DEFAULT_COLOR_ID;
}

std::string note_key_for(const Record& fish, double quality) {
  const std::string stored = fields::text(fish, "quality_note_key", "");
  // A key stored with the fish wins over anything worked out from its origin.
  if (!stored.empty()) return stored;
  const std::string origin = fields::text(fish, "quality_origin", "unknown");
  // Only shop fish are split by quality: exactly 1.0 already counts as good, 0.99 as normal.
  if (origin == "shop") return quality >= 1.0 ? "fish.quality.shop_good" : "fish.quality.shop_normal";
  if (origin == "born") return "fish.quality.bred_default";
  return UNKNOWN_NOTE_KEY;
}

std::string condition_case(const std::string& state, double water_quality, double hunger_value) {
  // Checked first, so water and hunger have no say for a dead or weak fish.
  if (state == "dead" || state == "weak") return state;
  const double water = FishEconomy::get_water_sale_factor(water_quality);
  const double hunger = FishEconomy::get_hunger_sale_factor(hunger_value);
  if (water >= 0.99 && hunger >= 0.99) return "good";
  // Has to come before the single checks, or the water case would catch fish that suffer from
  // both. Factors of 0.7 and 0.9 give "bad_water", 0.7 and 0.7 "bad_both".
  if (water < 0.8 && hunger < 0.8) return "bad_both";
  if (water < 0.8) return "bad_water";
  if (hunger < 0.8) return "bad_hunger";
  // Left for factors that are both at least 0.8 but not both 0.99, such as 0.85 and 1.0.
  return "ok";
}

}  // namespace

std::string FishDisplayTextService::get_sex_label(std::string_view sex) {
  return lookup(pick(SEX_LABELS, sex, UNKNOWN_SEX));
}

std::string FishDisplayTextService::get_state_label(std::string_view state, const Record& fish, int64_t now_unix) {
  // A given state is trusted as it stands; the fish and the time matter only when it is empty.
  const std::string stage = state.empty() ? FishEconomy::get_state(fish, now_unix) : std::string(state);
  return lookup(pick(STATE_LABELS, stage, UNKNOWN_STATE));
}

std::string FishDisplayTextService::get_state_label(std::string_view state, const Record& fish, const Clock& clock) {
  // The clock is read only for an empty state. Otherwise the 0 is passed on but never used.
  return get_state_label(state, fish, state.empty() ? clock.unix_now() : 0);
}

std::string FishDisplayTextService::get_color_title(const Record& fish) {
  // A fish without a stored colour is shown as the default one.
  return get_color_title_from_id(fields::text(fish, "color_id", FishColorCatalog::DEFAULT_COLOR_ID));
}

std::string FishDisplayTextService::get_color_rarity(const Record& fish) {
  return get_color_rarity_from_id(fields::text(fish, "color_id", FishColorCatalog::DEFAULT_COLOR_ID));
}

// The suffix is added after translation; without the service kot_blue gives "Редкий окрас".
std::string FishDisplayTextService::get_rarity_text(const Record& fish) { return get_color_rarity(fish) + " окрас"; }

std::string FishDisplayTextService::get_color_title_from_id(std::string_view color_id) {
  const std::string id = known_color(color_id);
  return t("fish.color." + id + ".title", FishColorCatalog::get_color_title(id));
}

std::string FishDisplayTextService::get_color_rarity_from_id(std::string_view color_id) {
  const std::string id = known_color(color_id);
  return t("fish.color." + id + ".rarity", FishColorCatalog::get_color_rarity(id));
}

std::string FishDisplayTextService::get_quality_note(const Record& fish) {
  const double quality = fields::real(fish, "quality", 1.0);
  // Rounding gives a whole percentage, so 1.07 shows as 107; a fish without a stored quality
  // counts as 100.
  const int64_t percent = round_to_int(quality * 100.0);
  // The fish's own note is the fallback for the key. If the outcome is still empty, the
  // unknown-origin note below keeps the line from ending after the colon.
  std::string note = t(note_key_for(fish, quality), fields::text(fish, "quality_note", ""));
  if (note.empty()) note = t(UNKNOWN_NOTE_KEY, UNKNOWN_NOTE);
  Record values = Record::object();
  values["quality"] = percent;
  values["note"] = note;
  return tf("fish.quality.line", values, "Порода {quality}%: {note}");
}

std::string FishDisplayTextService::get_sell_hint(const Record& fish, int64_t now_unix) {
  // Tested before the stage, so a starter fish keeps this hint even when it is dead.
  if (fields::flag(fish, "starter_fish", false)) return lookup(STARTER_HINT);
  return lookup(pick(STAGE_HINTS, FishEconomy::get_state(fish, now_unix), DEFAULT_HINT));
}

std::string FishDisplayTextService::get_sale_condition_text(const Record& fish, double water_quality,
                                                            double hunger_value, int64_t now_unix) {
  const std::string state = FishEconomy::get_state(fish, now_unix);
  // The fallback entry is the mildest one, though each case condition_case returns has its own
  // row.
  return lookup(pick(SALE_CONDITIONS, condition_case(state, water_quality, hunger_value), SALE_CONDITIONS[6]));
}

}  // namespace aq
