/*
 * Answers questions about fish colours and rolls the colour of a newborn, working on the constant
 * rows and pools of fish_colors. Nothing here keeps state between calls; what varies comes from
 * the RandomSource the caller passes in. A birth turns both parent ids into known ones, draws an
 * outcome from one of two tables, takes a parent's colour or a pool member, and looks up the
 * quality bias of the result. Lookups differ on an unknown id: some answer with the default
 * colour's row, others with zero, false or an empty text. The debug methods check the tables and
 * the translation keys against each other.
 */
#include "rules/fish/fish_color_catalog.hpp"

#include <algorithm>
#include <cstdlib>

#include "base/log.hpp"
#include "base/number_format.hpp"
#include "base/service_registry.hpp"
#include "rules/fish/fish_color_table.hpp"
#include "rules/l10n/language_key_check.hpp"

namespace aq {

using fish_colors::ColorRow;
using fish_colors::Pool;

namespace {

// A fixed male and female colour for one species; a species without an entry gets its colour from
// a hash instead.
struct SpeciesBasicColors {
  const char* species_id;
  const char* male;
  const char* female;
};

// Each id has to be a member of the basic pool, or get_basic_color_for_species passes over it and
// uses the hash. Species may share a pair, as the last two do.
constexpr SpeciesBasicColors SPECIES_BASIC_COLORS[] = {
    {"kotfish", "kot_lime_soft", "kot_coral_soft"},
    {"fish_02_spoon_tail", "kot_sky_soft", "kot_lavender_soft"},
    {"fish_03_mosquito_tail", "kot_olive_soft", "kot_berry_soft"},
    {"fish_04_puddle_pancake", "kot_sand_soft", "kot_clay_soft"},
    {"fish_05_bubble_loach", "kot_sand_soft", "kot_clay_soft"},
};

// One outcome of the child roll: below `bound` the colour comes from `source`.
enum class ChildSource { ParentA, ParentB, Pool };

// `bound` is cumulative, so an outcome's chance is its bound minus the one before it. `pool` is
// read only when the source is Pool, and `origin` is copied into the result as it stands.
struct ChildOutcome {
  double bound;
  ChildSource source;
  const char* pool;
  const char* origin;
};

// For a uniform draw from 0 to 1 the chances are 82% parent, 8% uncommon, 4% bad, 4% rare, 1.5%
// epic and 0.5% legendary. Bounds must rise from row to row, since the first match wins.
constexpr ChildOutcome SAME_COLOR_OUTCOMES[] = {
    {0.82, ChildSource::ParentA, "", "inherited"},
    {0.90, ChildSource::Pool, "uncommon", "uncommon_mutation"},
    {0.94, ChildSource::Pool, "bad", "bad_mutation"},
    {0.98, ChildSource::Pool, "rare", "rare_mutation"},
    {0.995, ChildSource::Pool, "epic", "epic_mutation"},
    {2.0, ChildSource::Pool, "legendary", "legendary_mutation"},
};

// Here each parent has 34%, then come 13% uncommon, 7% bad, 8% rare, 2.5% epic and 1.5% legendary.
// Changing one bound also changes the share of the row after it.
constexpr ChildOutcome DIFFERENT_COLOR_OUTCOMES[] = {
    {0.34, ChildSource::ParentA, "", "inherited"},
    {0.68, ChildSource::ParentB, "", "inherited"},
    {0.81, ChildSource::Pool, "uncommon", "uncommon_mutation"},
    {0.88, ChildSource::Pool, "bad", "bad_mutation"},
    {0.96, ChildSource::Pool, "rare", "rare_mutation"},
    {0.985, ChildSource::Pool, "epic", "epic_mutation"},
    {2.0, ChildSource::Pool, "legendary", "legendary_mutation"},
};

// The first outcome whose bound lies above the draw; the last one catches the rest.
template <size_t N>
const ChildOutcome* first_below(const ChildOutcome (&outcomes)[N], double draw) {
  for (const ChildOutcome& outcome : outcomes) {
    // The comparison is strict, so with equal parents a draw of 0.81 inherits while exactly 0.82
    // moves on to the uncommon pool.
    if (draw < outcome.bound) return &outcome;
  }
  return &outcomes[N - 1];
}

// Has to list the same keys that record_of writes, because debug_validate_colors tests each record
// against it.
constexpr const char* RECORD_KEYS[] = {"id",           "title", "rarity",     "rarity_rank", "price_mult", "quality_bias",
                                       "tint",         "announcement_title", "announcement_text"};
// Every format needs one "%s", which replace_id swaps for the colour id.
constexpr const char* COLOR_KEY_FORMATS[] = {"fish.color.%s.title", "fish.color.%s.rarity", "fish_birth.color.%s.text"};
constexpr const char* LANGUAGES[] = {"ru", "en", "es", "tr"};

Color tint_of(const ColorRow& row) {
  // Each cast keeps the lowest eight bits after the shift: 0x63C74D splits into 0x63, 0xC7 and
  // 0x4D, that is red 99, green 199 and blue 77.
  return Color::from_rgba8(static_cast<uint8_t>(row.tint_rgb >> 16), static_cast<uint8_t>(row.tint_rgb >> 8),
                           static_cast<uint8_t>(row.tint_rgb));
}

Record record_of(const ColorRow& row) {
  Record out = Record::object();
  out["id"] = row.id;
  out["title"] = row.title;
  out["rarity"] = row.rarity;
  out["rarity_rank"] = row.rarity_rank;
  out["price_mult"] = row.price_mult;
  out["quality_bias"] = row.quality_bias;
  rec::set_color(out, "tint", tint_of(row));
  out["announcement_title"] = row.announcement_title;
  out["announcement_text"] = row.announcement_text;
  return out;
}

std::string pick(const Pool& pool, RandomSource& random) {
  // Without this check an empty pool would make the remainder below divide by zero; no random
  // number is used up in this case.
  if (pool.size == 0) return FishColorCatalog::DEFAULT_COLOR_ID;
  // The remainder maps the draw to a valid index: 23 with the ten basic colours gives 3,
  // kot_coral_soft.
  return pool.members[random.randi() % pool.size];
}

bool pool_holds(const Pool& pool, std::string_view color_id) {
  // The search value is a string_view, so the C strings are compared by their text and not by
  // address.
  return std::find(pool.members, pool.members + pool.size, color_id) != pool.members + pool.size;
}

// An empty id stays empty, a known id stays, any other id becomes the default colour.
std::string normalize_parent(std::string_view color_id) {
  // The empty id has to survive, as roll_child_color_result reads it as an absent parent. An
  // unknown id, by contrast, takes part in the roll as a real kot_green.
  if (color_id.empty() || fish_colors::find(color_id) != nullptr) return std::string(color_id);
  return FishColorCatalog::DEFAULT_COLOR_ID;
}

// A stable FNV-1a hash of a text, read as a signed 32-bit value.
int32_t text_hash(std::string_view text) {
  uint32_t hash = 2166136261u;
  // Reading bytes as unsigned keeps non-ASCII characters from being sign-extended, which would
  // alter the upper bits of the hash.
  for (unsigned char c : text) {
    hash ^= c;
    // Unsigned multiplication wraps modulo 2^32, which the algorithm relies on.
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

std::string replace_id(const char* format, std::string_view id) {
  std::string out(format);
  // Expects the placeholder to be present: find would otherwise return npos and replace would
  // throw.
  out.replace(out.find("%s"), 2, id);
  return out;
}

}  // namespace

Record FishColorCatalog::get_color_data(std::string_view color_id) {
  return record_of(fish_colors::row_or_default(color_id));
}

bool FishColorCatalog::has_color(std::string_view color_id) { return fish_colors::find(color_id) != nullptr; }

std::string FishColorCatalog::get_color_title(std::string_view color_id) {
  return fish_colors::row_or_default(color_id).title;
}

std::string FishColorCatalog::get_color_rarity(std::string_view color_id) {
  return fish_colors::row_or_default(color_id).rarity;
}

int FishColorCatalog::get_rarity_rank(std::string_view color_id) {
  const ColorRow* row = fish_colors::find(color_id);
  // An unknown id ranks 0, the same as a basic colour, so the rank alone can't tell the two apart.
  return row != nullptr ? row->rarity_rank : 0;
}

double FishColorCatalog::get_price_mult(std::string_view color_id) {
  return fish_colors::row_or_default(color_id).price_mult;
}

double FishColorCatalog::get_quality_bias(std::string_view color_id) {
  return fish_colors::row_or_default(color_id).quality_bias;
}

Color FishColorCatalog::get_tint(std::string_view color_id) { return tint_of(fish_colors::row_or_default(color_id)); }

bool FishColorCatalog::should_announce_birth(std::string_view color_id) {
  const ColorRow* row = fish_colors::find(color_id);
  if (row == nullptr) return false;
  // A title or any rank other than 0 is enough. Bad colours with rank -1 are therefore announced,
  // while basic ones, with rank 0 and no title, are not.
  return *row->announcement_title != '\0' || row->rarity_rank != 0;
}

std::string FishColorCatalog::get_birth_announcement_title(std::string_view color_id) {
  const ColorRow* row = fish_colors::find(color_id);
  // Unknown ids give an empty title here, not the default colour's.
  return row != nullptr ? row->announcement_title : "";
}

std::string FishColorCatalog::get_birth_announcement_text(std::string_view color_id) {
  const ColorRow* row = fish_colors::find(color_id);
  return row != nullptr ? row->announcement_text : "";
}

size_t FishColorCatalog::basic_index_for_hash(int32_t hash) {
  const int64_t wide = hash;
  const Pool& basic = fish_colors::pool("basic");
  // For the hash -2147483648 the widened absolute value is 2147483648, and its remainder by 10 is
  // 8, kot_clay_soft. The basic pool must not be empty, as its size is the divisor.
  return static_cast<size_t>(std::llabs(wide) % static_cast<int64_t>(basic.size));
}

std::string FishColorCatalog::get_basic_color_for_species(std::string_view species_id, std::string_view sex) {
  // Any sex other than exactly "female" counts as male, the empty one included.
  const bool female = sex == "female";
  const Pool& basic = fish_colors::pool("basic");
  for (const SpeciesBasicColors& entry : SPECIES_BASIC_COLORS) {
    if (species_id != entry.species_id) continue;
    const char* id = female ? entry.female : entry.male;
    if (pool_holds(basic, id)) return id;
  }
  // The hashed text uses the reduced sex, so "" and "male" give the same colour. The same species
  // and sex get the same colour on every call, as long as the basic pool keeps its order and size.
  const std::string text = std::string(species_id) + ":" + (female ? "female" : "male");
  return basic.members[basic_index_for_hash(text_hash(text))];
}

bool FishColorCatalog::is_basic_color(std::string_view color_id) {
  return pool_holds(fish_colors::pool("basic"), color_id);
}

bool FishColorCatalog::is_premium_or_mutation_color(std::string_view color_id) {
  for (const Pool* p = fish_colors::pools_begin(); p != fish_colors::pools_end(); ++p) {
    // Bad colours count here too, since every pool but the basic one qualifies. An id in no pool
    // is neither basic nor premium.
    if (std::string_view(p->name) != "basic" && pool_holds(*p, color_id)) return true;
  }
  return false;
}

std::vector<std::string> FishColorCatalog::get_basic_color_ids() {
  const Pool& basic = fish_colors::pool("basic");
  return {basic.members, basic.members + basic.size};
}

std::vector<std::string> FishColorCatalog::get_all_color_ids() {
  std::vector<std::string> ids;
  for (const ColorRow* row = fish_colors::rows_begin(); row != fish_colors::rows_end(); ++row) ids.emplace_back(row->id);
  // Sorting by id makes the result independent of the row order in the table.
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::string FishColorCatalog::roll_basic_color(RandomSource& random) { return pick(fish_colors::pool("basic"), random); }

// The shop draws from the basic pool alone, each member being as likely as the next.
std::string FishColorCatalog::roll_random_shop_color(RandomSource& random) { return roll_basic_color(random); }

ChildColorResult FishColorCatalog::roll_child_color_result(std::string_view parent_color_a,
                                                           std::string_view parent_color_b, RandomSource& random) {
  std::string a = normalize_parent(parent_color_a);
  std::string b = normalize_parent(parent_color_b);
  ChildColorResult result;
  // With no parent known only a pool draw is made, and the origin still reads "inherited".
  if (a.empty() && b.empty()) {
    result.color_id = roll_basic_color(random);
    result.color_origin = "inherited";
  } else {
    // One known parent stands in for both, so the child is rolled with the same-colour table and
    // keeps that colour in 82% of cases.
    if (a.empty()) a = b;
    if (b.empty()) b = a;
    const ChildOutcome* chosen = a == b ? first_below(SAME_COLOR_OUTCOMES, random.randf())
                                        : first_below(DIFFERENT_COLOR_OUTCOMES, random.randf());
    switch (chosen->source) {
      case ChildSource::ParentA: result.color_id = a; break;
      case ChildSource::ParentB: result.color_id = b; break;
      // A second draw picks the member. The parents are not excluded, so two kot_mint parents can
      // get kot_mint back with the origin "uncommon_mutation".
      case ChildSource::Pool: result.color_id = pick(fish_colors::pool(chosen->pool), random); break;
    }
    result.color_origin = chosen->origin;
  }
  if (result.color_id.empty()) result.color_id = DEFAULT_COLOR_ID;
  // Must follow the final choice of the id, as the bias belongs to the child's colour and not to a
  // parent's.
  result.color_quality_bias = get_quality_bias(result.color_id);
  return result;
}

std::string FishColorCatalog::roll_child_color(std::string_view parent_color_a, std::string_view parent_color_b,
                                               RandomSource& random) {
  return roll_child_color_result(parent_color_a, parent_color_b, random).color_id;
}

std::string FishColorCatalog::debug_get_pool_name(std::string_view color_id) {
  // Pools are searched in table order and the first holder wins. This lookup has no debug-build
  // check and answers in every build.
  for (const Pool* p = fish_colors::pools_begin(); p != fish_colors::pools_end(); ++p) {
    if (pool_holds(*p, color_id)) return p->name;
  }
  return "unknown";
}

void FishColorCatalog::debug_validate_colors() {
  if (!log::is_debug_build()) return;
  constexpr const char* TAG = "FishColorCatalog";
  if (!has_color(DEFAULT_COLOR_ID)) log::warn(TAG, std::string("DEFAULT_COLOR_ID is missing: ") + DEFAULT_COLOR_ID);
  for (const Pool* p = fish_colors::pools_begin(); p != fish_colors::pools_end(); ++p) {
    for (size_t i = 0; i < p->size; ++i) {
      // A pool member without a row could still be rolled, and row_or_default would then show it
      // with the default colour's data.
      if (!has_color(p->members[i])) log::warn(TAG, std::string("pool color is not described: ") + p->members[i]);
    }
  }
  for (const ColorRow* row = fish_colors::rows_begin(); row != fish_colors::rows_end(); ++row) {
    const Record data = record_of(*row);
    for (const char* key : RECORD_KEYS) {
      if (!rec::has(data, key)) log::warn(TAG, std::string(row->id) + " misses field " + key);
    }
    // Both limits are allowed values; a row outside them is only logged, and the check goes on.
    if (row->price_mult < 0.6 || row->price_mult > 3.2) {
      log::warn(TAG, std::string(row->id) + " price_mult is out of range: " + format_fixed(row->price_mult, 2));
    }
    if (row->quality_bias < -0.1 || row->quality_bias > 0.2) {
      log::warn(TAG, std::string(row->id) + " quality_bias is out of range: " + format_fixed(row->quality_bias, 2));
    }
  }
}

void FishColorCatalog::debug_validate_color_localization() {
  if (!log::is_debug_build()) return;
  constexpr const char* TAG = "ColorLocalization";
  const auto* check = find_service<LanguageKeyCheck>("Aqua_L10n");
  if (check == nullptr) {
    log::warn(TAG, "Cannot validate: Aqua_L10n.has_key_for_language is unavailable.");
    return;
  }
  std::vector<std::string> missing;
  int color_count = 0;
  for (const ColorRow* row = fish_colors::rows_begin(); row != fish_colors::rows_end(); ++row, ++color_count) {
    for (const char* language : LANGUAGES) {
      for (const char* format : COLOR_KEY_FORMATS) {
        // One key per format, such as fish.color.kot_mint.title, is looked up in each language.
        const std::string key = replace_id(format, row->id);
        if (!check->has_key_for_language(language, key)) missing.push_back(std::string(language) + ":" + key);
      }
    }
  }
  if (missing.empty()) {
    log::info(TAG, "OK: " + format_int(color_count) + " colors x " + format_int(std::size(COLOR_KEY_FORMATS)) +
                       " keys x " + format_int(std::size(LANGUAGES)) + " languages");
    return;
  }
  // Missing keys are gathered into one warning, one per line with the language in front.
  std::string text = "Missing keys:";
  for (const std::string& line : missing) text += "\n" + line;
  log::warn(TAG, text);
}

Record FishColorCatalog::debug_roll_child_color_stats(std::string_view parent_color_a, std::string_view parent_color_b,
                                                      int roll_count, RandomSource& random) {
  if (!log::is_debug_build()) return Record::object();
  // A negative count is treated as zero and gives empty tallies.
  const int rolls = std::max(0, roll_count);
  Record colors = Record::object(), origins = Record::object(), pools = Record::object();
  for (int i = 0; i < rolls; ++i) {
    // Each roll uses up numbers from the caller's source, so running the statistics shifts
    // whatever that source yields afterwards.
    const ChildColorResult roll = roll_child_color_result(parent_color_a, parent_color_b, random);
    colors[roll.color_id] = rec::get_int(colors, roll.color_id) + 1;
    origins[roll.color_origin] = rec::get_int(origins, roll.color_origin) + 1;
    const std::string pool_name = debug_get_pool_name(roll.color_id);
    pools[pool_name] = rec::get_int(pools, pool_name) + 1;
  }
  Record out = Record::object();
  // The ids are reported as passed in, before unknown ones are replaced for the roll.
  out["parent_color_a"] = std::string(parent_color_a);
  out["parent_color_b"] = std::string(parent_color_b);
  out["roll_count"] = rolls;
  out["color_counts"] = colors;
  out["origin_counts"] = origins;
  out["pool_counts"] = pools;
  return out;
}

}  // namespace aq
