/*
 * Produces the texts of the residents list from a place's record. Numbers are read through one
 * clamping helper, ids are turned into readable titles, and the card methods pair a title with a
 * description. Missing or malformed fields lead to defaults or to a "nothing here" text, so a card
 * can be built from an incomplete record.
 */
#include "aquarium/residents/resident_texts.hpp"

#include <algorithm>
#include <cctype>

#include "base/number_format.hpp"
#include "base/rounding.hpp"
#include "room/room_services.hpp"
#include "rules/equipment/equipment_catalog.hpp"
#include "rules/equipment/equipment_effects_service.hpp"
#include "rules/fish/fish_factory.hpp"

namespace aq {

namespace {

constexpr double DEFAULT_CONDITION = 100.0;

// A missing or non-numeric value counts as 100, and the rest is clamped: with top 110, a stored
// 115 gives 110 and -5 gives 0.
double clamped_value(const Record& slot, std::string_view key, double top) {
  const Record* value = rec::find(slot, key);
  const std::optional<double> number = value != nullptr ? rec::as_real(*value) : std::nullopt;
  return std::clamp(number.value_or(DEFAULT_CONDITION), 0.0, top);
}

std::string percent(double value) { return format_int(round_to_int(value)); }

// The first letter of an ASCII text in upper case; other scripts are left as they are.
std::string capitalized(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes of non-ASCII text can be where char is signed.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text must leave here: substr with npos as its start would throw.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

double ResidentTexts::water_of(const Record& slot) { return clamped_value(slot, "water_state", 100.0); }
double ResidentTexts::satiety_of(const Record& slot) { return clamped_value(slot, "hunger_value", 110.0); }

std::string ResidentTexts::species_display_title(const Record& species) {
  const std::string fallback = rec::get_string(species, "title", room::t("events.sex.unknown", "Рыба"));
  std::string key = rec::get_string(species, "title_key");
  // Only a default species without its own title_key gets the starter's key; a stored key wins.
  // Any other species without a key shows its stored title.
  if (key.empty() && rec::get_string(species, "id") == FishFactory::DEFAULT_SPECIES_ID) {
    key = "shop.fish.starter.title";
  }
  return key.empty() ? fallback : room::t(key, fallback);
}

std::string ResidentTexts::sell_hint(std::string_view state, const Record& fish, int64_t sell_price) {
  // The order of the checks decides which text wins. A dead starter fish gets the dead text, a
  // starter fish gets its own text whatever the price, and a fry priced at 0 gets the zero text,
  // not the fry one.
  if (state == "dead") {
    return room::t("residents.sell_hint.dead",
                   "Мёртвая рыбка больше не продаётся. Её можно только убрать, чтобы освободить место и не смотреть на "
                   "грустный поплавок.");
  }
  if (rec::get_bool(fish, "starter_fish")) {
    return room::t("residents.sell_hint.starter",
                   "Стартовая рыбка продаётся за 0 рыбкоинов. Это аварийный выход, если игрок накосячил с составом "
                   "аквариума.");
  }
  if (sell_price <= 0) {
    return room::t("residents.sell_hint.zero",
                   "Цена 0. Можно продать, если нужно освободить место, но рыбный рынок делает вид, что ничего не "
                   "заметил.");
  }
  if (state == "fry") return room::t("residents.sell_hint.fry", "Малька уже можно продать, но взрослым он будет дороже.");
  return room::t("residents.sell_hint.default", "Можно продать и получить рыбкоины.");
}

std::string ResidentTexts::ground_id_of(const Record& slot) {
  // A `ground` that is not a record is passed over, and so is one whose ids are both empty; the
  // place's own `ground_id` is then used.
  if (const Record* ground = rec::find(slot, "ground"); ground != nullptr && ground->is_object()) {
    for (const char* key : {"ground_id", "id"}) {
      const std::string id = rec::get_string(*ground, key);
      if (!id.empty()) return id;
    }
  }
  return rec::get_string(slot, "ground_id");
}

std::string ResidentTexts::humanize_id(std::string_view id) {
  std::string text(id);
  std::replace(text.begin(), text.end(), '_', ' ');
  // Underscores are already spaces here, so trimming removes those at the ends too: "_sand_"
  // becomes "Sand".
  text = capitalized(trimmed(text));
  return text.empty() ? room::t("common.untitled", "Без названия") : text;
}

InfoCardText ResidentTexts::ground_card(const Record& slot) {
  const std::string id = ground_id_of(slot);
  if (id.empty()) {
    return {room::t("residents.no_ground.title", "Грунта нет"),
            room::t("residents.no_ground.desc", "Растения пока не посадить. Сначала выбери грунт.")};
  }
  return {room::tf("residents.ground.title", {{"title", humanize_id(id)}}, "Грунт: {title}"),
          room::t("residents.ground.desc", "Текущий грунт уже лежит в аквариуме.")};
}

InfoCardText ResidentTexts::water_card(const Record& slot) {
  // The clamped value is rounded for display only: 87.6 shows as 88%.
  return {room::tf("residents.water", {{"value", percent(water_of(slot))}}, "Вода: {value}%"),
          room::t("residents.water.desc", "Показатель воды уже влияет на состояние и цену рыб.")};
}

InfoCardText ResidentTexts::equipment_card(const Record& slot) {
  const Record* stored = rec::find(slot, "equipment");
  std::string lines;
  // A place without equipment passes an empty Record, so normalize_equipment decides what such a
  // place has.
  for (const std::string& id : EquipmentEffectsService::normalize_equipment(stored != nullptr ? *stored : Record())) {
    // Ids unknown to the catalogue get no line.
    if (!EquipmentCatalog::has(id)) continue;
    const Record item = EquipmentCatalog::get_data(id);
    // The id itself is the fallback title. The effect is added after a dash only when it has a key
    // and a non-empty text.
    std::string line = room::t(rec::get_string(item, "title_key"), id);
    const std::string effect_key = rec::get_string(item, "effect_key");
    const std::string effect = effect_key.empty() ? std::string() : room::t(effect_key, "");
    if (!effect.empty()) line += " — " + effect;
    lines += (lines.empty() ? "" : "\n") + line;
  }
  // Also reached when every stored id was unknown, not just when there was no equipment.
  if (lines.empty()) lines = room::t("residents.equipment.none", "Нет оборудования");
  return {room::t("residents.equipment.title", "Оборудование"), lines};
}

InfoCardText ResidentTexts::satiety_card(const Record& slot) {
  // The satiety scale ends at 110, so this line can show more than 100%.
  return {room::tf("residents.hunger", {{"value", percent(satiety_of(slot))}}, "Сытость аквариума: {value}%"),
          room::t("residents.hunger.desc", "Позже это будет сильнее влиять на рост, размножение и цену.")};
}

}  // namespace aq
