/*
 * Holds the constant colour rows and the rarity pools that group their ids, with lookups by exact
 * name and begin/end pairs for walking them. Rows and pools are tied together only by the id text:
 * a roll picks an id from a pool, and the id then leads to its row through find. Everything is
 * constexpr data, so the returned pointers and references stay valid for the whole run and callers
 * own nothing. A new colour needs both a row and a place in one pool, or it can't be rolled or
 * can't be described.
 */
#include "rules/fish/fish_color_table.hpp"

#include <iterator>

namespace aq::fish_colors {

namespace {
// These labels are stored in the rows and serve as the built-in rarity text when no translation is
// available.
constexpr const char* BASIC = "Базовый";
constexpr const char* BAD = "Плохой";
constexpr const char* UNCOMMON = "Необычный";
constexpr const char* RARE = "Редкий";
constexpr const char* EPIC = "Эпический";
constexpr const char* LEGENDARY = "Легендарный";

// The first row has to stay kot_green, FishColorCatalog::DEFAULT_COLOR_ID, because row_or_default
// answers unknown ids with ROWS[0]. Ids must be unique, as find stops at the first match. The rank
// in each row equals the rank of the pool that lists it, from -1 for bad to 4 for legendary. Basic
// rows leave both announcement texts empty, which together with rank 0 keeps their births
// unannounced. Multipliers below 1.0 and negative biases belong to the bad rows.
constexpr ColorRow ROWS[] = {
    {"kot_green", "Зелёный", BASIC, 0, 1.0, 0.0, 0x63C74D, "", ""},
    {"kot_pink", "Розовый", BASIC, 0, 1.0, 0.0, 0xF2A3C7, "", ""},
    {"kot_lime_soft", "Лаймовый тихоня", BASIC, 0, 1.0, 0.0, 0xB6E35B, "", ""},
    {"kot_coral_soft", "Коралловая соседка", BASIC, 0, 1.0, 0.0, 0xFF8A7A, "", ""},
    {"kot_sky_soft", "Небесный болтун", BASIC, 0, 1.0, 0.0, 0x7FB6FF, "", ""},
    {"kot_sand_soft", "Песочный квартирант", BASIC, 0, 1.0, 0.0, 0xD8BE7A, "", ""},
    {"kot_olive_soft", "Оливковый сосед", BASIC, 0, 1.0, 0.0, 0x8BA95B, "", ""},
    {"kot_lavender_soft", "Лавандовый тихушник", BASIC, 0, 1.0, 0.0, 0xB38BE6, "", ""},
    {"kot_clay_soft", "Глиняный делец", BASIC, 0, 1.0, 0.0, 0xC77E55, "", ""},
    {"kot_berry_soft", "Ягодный пассажир", BASIC, 0, 1.0, 0.0, 0xD86ECF, "", ""},
    {"kot_sleepy_gray", "Серый недосып", BAD, -1, 0.7, -0.07, 0xB9AFA1, "Родился серый недосып",
     "Не провал, а характер. Стоит дешевле, зато выглядит так, будто уже платит ипотеку."},
    {"kot_dust_gray", "Пыльный серяк", BAD, -1, 0.75, -0.05, 0x9E9A91, "Странный малёк...",
     "Не провал, а аквариумная усталость. Цена тоже немного устала."},
    {"kot_old_sock", "Носочный бледняк", BAD, -1, 0.65, -0.08, 0xAFA694, "Странный малёк...",
     "Носочный бледняк выглядит сомнительно. Рыбный рынок уже делает вид, что занят."},
    {"kot_pale_soup", "Суповой призрак", BAD, -1, 0.8, -0.04, 0xC9C1A8, "Странный малёк...",
     "Суповой призрак появился тихо. Бухгалтерия тоже говорит тихо."},
    {"kot_mint", "Мятный шалун", UNCOMMON, 1, 1.25, 0.03, 0x8BE6C1, "Необычный малёк!",
     "Мятный шалун выпал из рыбной бухгалтерии. Стоит чуть дороже обычных."},
    {"kot_peach", "Персиковый подозревака", UNCOMMON, 1, 1.25, 0.03, 0xF4B28E, "Необычный малёк!",
     "Персиковый подозревака делает вид, что так и было задумано."},
    {"kot_lime", "Лаймовый прораб", UNCOMMON, 1, 1.18, 0.02, 0xB6E35B, "Необычный малёк!",
     "Лаймовый прораб родился и уже проверяет пузырьки по списку."},
    {"kot_coral", "Коралловая начальница", UNCOMMON, 1, 1.2, 0.02, 0xFF7F7F, "Необычный малёк!",
     "Коралловая начальница появилась и сразу заняла лучший угол."},
    {"kot_sky", "Небесный курьер", UNCOMMON, 1, 1.22, 0.03, 0x62B8FF, "Необычный малёк!",
     "Небесный курьер доставил себя прямо в аквариум."},
    {"kot_lavender", "Лавандовый сосед", UNCOMMON, 1, 1.25, 0.03, 0xB38BE6, "Необычный малёк!",
     "Лавандовый сосед родился спокойно, но явно знает себе цену."},
    {"kot_tea", "Чайная хитрюга", UNCOMMON, 1, 1.15, 0.02, 0xB07A5B, "Необычный малёк!",
     "Чайная хитрюга появилась с видом, будто всё уже обсудила."},
    {"kot_blue", "Синий бухгалтер", RARE, 2, 1.8, 0.07, 0x5298E8, "Редкий окрас!",
     "Синий бухгалтер родился и сразу начал считать свою будущую цену."},
    {"kot_gold", "Золотой кормоед", RARE, 2, 2.2, 0.1, 0xE7B94C, "Редкий окрас!",
     "Золотой кормоед выглядит так, будто кормил сам себя инвестициями."},
    {"kot_ruby", "Рубиновый кассир", RARE, 2, 1.7, 0.06, 0xD94C5C, "Редкий окрас!",
     "Рубиновый кассир родился и уже ищет кассовый аппарат."},
    {"kot_emerald", "Изумрудный арендатор", RARE, 2, 1.85, 0.07, 0x35C982, "Редкий окрас!",
     "Изумрудный арендатор заселился. Бухгалтерия оживилась."},
    {"kot_moon_silver", "Лунный серебряк", RARE, 2, 1.95, 0.08, 0xC9D6E8, "Редкий окрас!",
     "Лунный серебряк блеснул так, что касса проснулась."},
    {"kot_deep_sea", "Глубинный делец", RARE, 2, 2.05, 0.09, 0x276FBF, "Редкий окрас!",
     "Глубинный делец всплыл, и бухгалтерия начала считать быстрее."},
    {"kot_amethyst", "Аметистовый важняк", EPIC, 3, 2.5, 0.12, 0x9D68D7, "Эпический малёк!",
     "Аметистовый важняк родился и уже ждёт отдельный диван."},
    {"kot_neon_violet", "Неоновый фиолетыч", EPIC, 3, 2.35, 0.11, 0xC45BFF, "Эпический малёк!",
     "Неоновый фиолетыч появился, и бухгалтерия включила второй калькулятор."},
    {"kot_fire_orange", "Огненный кормилец", EPIC, 3, 2.45, 0.12, 0xFF8A2A, "Эпический малёк!",
     "Огненный кормилец родился горячо. Ценник не отстаёт."},
    {"kot_midnight", "Полуночный важняк", EPIC, 3, 2.6, 0.13, 0x39406E, "Эпический малёк!",
     "Полуночный важняк появился поздно, зато бухгалтерия не спит."},
    {"kot_sun_gold", "Солнечный миллионер", LEGENDARY, 4, 3.0, 0.18, 0xFFD35A, "Легендарный малёк!",
     "Солнечный миллионер родился. Банк в стакане временно аплодирует."},
    {"kot_cosmic", "Космический арендодатель", LEGENDARY, 4, 2.9, 0.16, 0x6F5CFF, "Легендарный малёк!",
     "Космический арендодатель появился так, будто ему уже должны за воду."},
    {"kot_black_pearl", "Чёрная жемчужина", LEGENDARY, 4, 3.1, 0.18, 0x34303D, "Легендарный малёк!",
     "Чёрная жемчужина родилась, и касса стала выглядеть серьёзнее."},
};

// The order matters: a species without fixed colours gets its colour by index into this list, so
// inserting, removing or moving an id recolours such species. The colours named in
// SPECIES_BASIC_COLORS must stay in it.
constexpr const char* BASIC_COLORS[] = {"kot_green",      "kot_pink",          "kot_lime_soft", "kot_coral_soft",
                                        "kot_sky_soft",   "kot_sand_soft",     "kot_olive_soft", "kot_lavender_soft",
                                        "kot_clay_soft",  "kot_berry_soft"};
// Reached only through a child roll. With equal parents the 4% chance is shared by four members,
// 1% each; with different parents it is 7% over four, or 1.75% each.
constexpr const char* BAD_COLORS[] = {"kot_sleepy_gray", "kot_dust_gray", "kot_old_sock", "kot_pale_soup"};
// More members make each one scarcer without changing the pool's share: with equal parents 8% over
// seven is about 1.14% each.
constexpr const char* UNCOMMON_COLORS[] = {"kot_mint", "kot_peach",    "kot_lime", "kot_coral",
                                           "kot_sky",  "kot_lavender", "kot_tea"};
// Six members share 4% or 8%, so one rare colour comes up in about 0.67% of births with equal
// parents and 1.33% with different ones.
constexpr const char* RARE_COLORS[] = {"kot_blue",    "kot_gold",        "kot_ruby",
                                       "kot_emerald", "kot_moon_silver", "kot_deep_sea"};
// Four members share 1.5% with equal parents, 0.375% each, or 2.5% with different ones, 0.625%
// each.
constexpr const char* EPIC_COLORS[] = {"kot_amethyst", "kot_neon_violet", "kot_fire_orange", "kot_midnight"};
// With equal parents one given legendary has about 0.17%, a third of 0.5%; with different parents
// it has 0.5%.
constexpr const char* LEGENDARY_COLORS[] = {"kot_sun_gold", "kot_cosmic", "kot_black_pearl"};

// The names are the link to the rolls: the child outcome tables ask for these strings, and a name
// that doesn't match leads to EMPTY_POOL and so to the default colour. std::size keeps each count
// in step with its list.
constexpr Pool POOLS[] = {
    {"basic", 0, BASIC_COLORS, std::size(BASIC_COLORS)},
    {"bad", -1, BAD_COLORS, std::size(BAD_COLORS)},
    {"uncommon", 1, UNCOMMON_COLORS, std::size(UNCOMMON_COLORS)},
    {"rare", 2, RARE_COLORS, std::size(RARE_COLORS)},
    {"epic", 3, EPIC_COLORS, std::size(EPIC_COLORS)},
    {"legendary", 4, LEGENDARY_COLORS, std::size(LEGENDARY_COLORS)},
};
// Stands for a pool name that isn't known. Size 0 goes with the null member list, so callers have
// to check the size before indexing.
constexpr Pool EMPTY_POOL = {"unknown", 0, nullptr, 0};
}  // namespace

const ColorRow* find(std::string_view color_id) {
  for (const ColorRow& row : ROWS) {
    // Compares whole texts with case, so "Kot_green" is not found, nor is an empty id, as no row
    // has one.
    if (color_id == row.id) return &row;
  }
  return nullptr;
}

const ColorRow& row_or_default(std::string_view color_id) {
  const ColorRow* row = find(color_id);
  // Never fails, but hides a mistyped id; callers that must notice one use find instead.
  return row != nullptr ? *row : ROWS[0];
}

const ColorRow* rows_begin() { return std::begin(ROWS); }
// One past the last row, a stopping mark that must not be dereferenced.
const ColorRow* rows_end() { return std::end(ROWS); }

const Pool& pool(std::string_view name) {
  for (const Pool& p : POOLS) {
    if (name == p.name) return p;
  }
  // Returning a real object lets callers use the reference without a null check.
  return EMPTY_POOL;
}

// Walking from here visits "basic" first and "legendary" last, the order in which a pool search
// looks for a holder.
const Pool* pools_begin() { return std::begin(POOLS); }
const Pool* pools_end() { return std::end(POOLS); }

}  // namespace aq::fish_colors
