/*
 * Builds fish records for new and bred fish, brings existing records into the current shape, and
 * answers price and scale questions from the species rows. create_new_fish is the common path:
 * create_fish forwards to it, create_child_fish rolls a colour first and then overwrites the
 * lineage fields, and a record without species_id is rebuilt through it as an adult. The time and
 * the random source both come from the RuleContext, and the order of random draws decides which
 * fish a given sequence produces.
 */
#include "rules/fish/fish_factory.hpp"

#include <algorithm>
#include <cmath>

#include "base/rounding.hpp"
#include "base/saturating.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/record_fields.hpp"

namespace aq {

namespace {

constexpr const char* DEFAULT_ASSET_DIR = "assets/fish/test_fish/";
constexpr const char* LEGACY_QUALITY_NOTE = "Старая запись: порода восстановлена из сейва.";

// The colour a fish of this species and sex gets when it names none or one the catalog lacks.
std::string basic_color_or_fallback(std::string_view species_id, std::string_view sex, RandomSource* random) {
  std::string color = FishColorCatalog::get_basic_color_for_species(species_id, sex);
  if (FishColorCatalog::has_color(color)) return color;
  // Reached only when the catalog lacks the species' basic colour. normalize_fish_dict passes
  // null, so repairing a colour takes no random draw and goes straight to the default.
  if (random != nullptr) color = FishColorCatalog::roll_basic_color(*random);
  return FishColorCatalog::has_color(color) ? color : FishColorCatalog::DEFAULT_COLOR_ID;
}

// Keeps title, rarity and price multiplier in step with the id. The sale price uses the multiplier
// stored here, so changing color_id alone would leave the fish priced by its old colour.
void write_color_fields(Record& fish, const std::string& color_id) {
  fish["color_id"] = color_id;
  fish["color_title"] = FishColorCatalog::get_color_title(color_id);
  fish["color_rarity"] = FishColorCatalog::get_color_rarity(color_id);
  fish["color_price_mult"] = FishColorCatalog::get_price_mult(color_id);
}

// Seconds before now at which a fish of this species turns adult, cut to whole seconds.
int64_t adult_origin(const Record& row, int64_t now) {
  // With 24 hours this is now minus 86400. get_state compares with "less than", so a fish exactly
  // that old already counts as adult.
  return sat_sub(now, saturating_trunc(rec::get_real(row, "adult_age_hours", 24.0) * 3600.0));
}

// Takes only fish_id and asset_dir from the old record; the uid, sex and position are made anew by
// create_new_fish, and the colour is the catalog default.
Record create_legacy_replacement(const Record& raw, const RuleContext& ctx) {
  const std::string legacy_id = fields::text(raw, "fish_id", FishFactory::DEFAULT_SPECIES_ID);
  Record fish = FishFactory::create_new_fish(ctx, legacy_id, FishColorCatalog::DEFAULT_COLOR_ID, "");
  const Record& row = FishFactory::species_row(legacy_id);
  const std::string own_dir = fields::text(raw, "asset_dir", "");
  fish["asset_dir"] = rec::has(raw, "asset_dir") ? own_dir : rec::get_string(row, "asset_dir", DEFAULT_ASSET_DIR);
  const int64_t origin = adult_origin(row, ctx.now());
  fish["born_unix"] = origin;
  // get_age_hours counts from created_unix, so moving born_unix or the state alone would still
  // leave the fish a fry by age.
  fish["created_unix"] = origin;
  fish["state"] = "adult";
  fish["quality"] = 1.0;
  fish["born_from_breeding"] = false;
  fish["starter_fish"] = false;
  return fish;
}

}  // namespace

int64_t FishFactory::get_species_buy_price(std::string_view species_id) {
  return std::max<int64_t>(0, rec::get_int(species_row(species_id), "buy_price", 0));
}

int64_t FishFactory::get_species_sell_price_base(std::string_view species_id) {
  return std::max<int64_t>(0, rec::get_int(species_row(species_id), "sell_price_base", 0));
}

double FishFactory::get_species_shop_preview_scale(std::string_view species_id) {
  // A zero or negative scale in the row becomes 0.01, so callers get a positive number.
  return std::max(rec::get_real(species_row(species_id), "shop_preview_scale", 1.0), 0.01);
}

double FishFactory::get_species_world_scale(std::string_view species_id) {
  return std::max(rec::get_real(species_row(species_id), "world_scale", 1.0), 0.01);
}

int64_t FishFactory::get_shop_buy_price(std::string_view species_id, std::string_view color_id) {
  // The floor of 0 is applied after the colour multiplier and rounding: a row price of 50 with a
  // multiplier of 1.5 gives 75.
  const double price = static_cast<double>(rec::get_int(species_row(species_id), "buy_price", 0)) *
                       FishColorCatalog::get_price_mult(color_id);
  return std::max<int64_t>(0, round_to_int(price));
}

Record FishFactory::create_new_fish(const RuleContext& ctx, std::string_view species_id, std::string_view color_id,
                                    std::string_view sex) {
  const Record& row = species_row(species_id);
  // The id comes from the row found, not from the argument, so an unknown species is stored under
  // the id of the row that replaced it.
  const std::string id = rec::get_string(row, "id", DEFAULT_SPECIES_ID);
  // A given sex takes no random draw, so passing one shifts every later roll of the same sequence,
  // from the colour fallback to the direction.
  const std::string fish_sex = sex.empty() ? (ctx.random.randf() < 0.5 ? "male" : "female") : std::string(sex);
  std::string color;
  if (color_id.empty()) {
    color = basic_color_or_fallback(id, fish_sex, &ctx.random);
  } else {
    // A named colour the catalog lacks becomes the catalog default; the species' basic colour is
    // used only when no colour is named.
    color = FishColorCatalog::has_color(color_id) ? std::string(color_id) : FishColorCatalog::DEFAULT_COLOR_ID;
  }
  const Record quality = FishEconomy::roll_shop_quality(ctx.random, id);
  const int64_t now = ctx.now();

  Record fish = Record::object();
  fish["uid"] = std::to_string(now) + "_" + std::to_string(ctx.random.randi());
  fish["species_id"] = id;
  fish["fish_id"] = id;
  fish["asset_dir"] = rec::get_string(row, "asset_dir", DEFAULT_ASSET_DIR);
  fish["sex"] = fish_sex;
  fish["state"] = "fry";
  fish["born_unix"] = now;
  fish["created_unix"] = now;
  fish["breed_progress_hours"] = 0.0;
  fish["breed_cooldown_left_hours"] = 0.0;
  fish["quality"] = snap_cents(rec::get_real(quality, "quality", 1.0));
  fish["quality_origin"] = rec::get_string(quality, "quality_origin", "shop");
  fish["quality_note_key"] = rec::get_string(quality, "quality_note_key");
  fish["quality_note"] = rec::get_string(quality, "quality_note");
  fish["birth_breed_score"] = 0.0;
  fish["parent_condition_penalty"] = 0.0;
  write_color_fields(fish, color);
  fish["color_origin"] = "inherited";
  fish["color_quality_bias"] = FishColorCatalog::get_quality_bias(color);
  fish["generation"] = 1;
  fish["parent_color_a"] = "";
  fish["parent_color_b"] = "";
  // get_sell_price checks this field: a fry that is not bred sells only if the amount here is
  // above 0.
  fish["buy_price_paid"] = get_shop_buy_price(id, color);
  fish["born_from_breeding"] = false;
  fish["starter_fish"] = false;
  fish["bad_environment_hours"] = 0.0;
  fish["last_water_factor"] = 1.0;
  fish["last_hunger_factor"] = 1.0;
  const double x = ctx.random.randf_range(0.28, 0.72);
  const double y = ctx.random.randf_range(0.30, 0.78);
  rec::set_vector2(fish, "position_norm", {x, y});
  fish["direction_x"] = ctx.random.randf() < 0.5 ? -1.0 : 1.0;
  return fish;
}

Record FishFactory::create_fish(const RuleContext& ctx, std::string_view species_id, std::string_view sex,
                                std::string_view color_id) {
  return create_new_fish(ctx, species_id, color_id, sex);
}

Record FishFactory::create_child_fish(const RuleContext& ctx, const Record& parent_a, const Record& parent_b) {
  const std::string color_a = rec::get_string(parent_a, "color_id");
  const std::string color_b = rec::get_string(parent_b, "color_id");
  const ChildColorResult color = FishColorCatalog::roll_child_color_result(color_a, color_b, ctx.random);
  // Species follows parent_a alone, while the colour was rolled from both parents. The empty sex
  // makes the constructor draw one.
  Record child = create_new_fish(ctx, rec::get_string(parent_a, "species_id", DEFAULT_SPECIES_ID), color.color_id, "");
  // One more than the older line: parents of generation 2 and 5 give 6. A parent without the field
  // counts as 1.
  const int64_t generation =
      std::max(fields::integer(parent_a, "generation", 1), fields::integer(parent_b, "generation", 1));
  child["generation"] = sat_add(generation, 1);
  child["parent_color_a"] = color_a;
  child["parent_color_b"] = color_b;
  child["color_origin"] = color.color_origin;
  child["color_quality_bias"] = color.color_quality_bias;
  child["born_from_breeding"] = true;
  child["starter_fish"] = false;
  return child;
}

Record FishFactory::normalize_fish_dict(const Record& raw, const RuleContext& ctx) {
  if (!raw.is_object() || !rec::has(raw, "species_id")) return create_legacy_replacement(raw, ctx);
  // Starting from a copy keeps fields that are not named below, such as uid and stress_age_hours.
  Record fish = raw;
  const std::string species_id = fields::text(raw, "species_id", DEFAULT_SPECIES_ID);
  const Record& row = species_row(species_id);
  const std::string row_id = rec::get_string(row, "id", DEFAULT_SPECIES_ID);

  fish["fish_id"] = fields::text(raw, "fish_id", species_id);
  fish["asset_dir"] = fields::text(raw, "asset_dir", rec::get_string(row, "asset_dir", DEFAULT_ASSET_DIR));
  const std::string sex = fields::text(raw, "sex", "female");
  fish["sex"] = sex;
  std::string color = fields::text(raw, "color_id", FishColorCatalog::DEFAULT_COLOR_ID);
  if (!FishColorCatalog::has_color(color)) color = basic_color_or_fallback(species_id, sex, nullptr);

  fish["state"] = fields::text(raw, "state", "fry");
  fish["born_unix"] = fields::integer(raw, "born_unix", ctx.now());
  // Written only when present, and born_unix is no substitute: without a creation time
  // get_age_hours relies on the stored age_hours.
  if (rec::has(raw, "created_unix")) fish["created_unix"] = fields::integer(raw, "created_unix", 0);
  fish["breed_progress_hours"] = fields::real(raw, "breed_progress_hours", 0.0);
  fish["breed_cooldown_left_hours"] = fields::real(raw, "breed_cooldown_left_hours", 0.0);
  // Held to the range the quality rolls use, so a stored 1.4 becomes 1.25.
  fish["quality"] = snap_cents(
      std::clamp(fields::real(raw, "quality", 1.0), FishEconomy::QUALITY_MIN_VALUE, FishEconomy::QUALITY_MAX_VALUE));

  // Rewrites the stored title, rarity and multiplier from the catalog, so a catalog change also
  // reaches existing fish.
  write_color_fields(fish, color);
  fish["color_quality_bias"] = FishColorCatalog::get_quality_bias(color);
  fish["color_origin"] = fields::text(raw, "color_origin", "inherited");
  fish["generation"] = fields::integer(raw, "generation", 1);
  fish["parent_color_a"] = fields::text(raw, "parent_color_a", "");
  fish["parent_color_b"] = fields::text(raw, "parent_color_b", "");
  // Needs the repaired colour, so it must follow the colour check. A record without the field is
  // taken as bought at today's shop price, which keeps a fry from counting as free in
  // get_sell_price.
  fish["buy_price_paid"] = fields::integer(raw, "buy_price_paid", get_shop_buy_price(row_id, color));

  fish["born_from_breeding"] = fields::flag(raw, "born_from_breeding", false);
  fish["starter_fish"] = fields::flag(raw, "starter_fish", false);
  fish["last_water_factor"] = fields::real(raw, "last_water_factor", 1.0);
  fish["last_hunger_factor"] = fields::real(raw, "last_hunger_factor", 1.0);
  if (!rec::has(raw, "position_norm")) rec::set_vector2(fish, "position_norm", {0.5, 0.5});
  fish["direction_x"] = fields::real(raw, "direction_x", 1.0);

  // These defaults fill gaps only. A record without a note gets the legacy one, which
  // get_quality_source_text then shows ahead of any origin text.
  fields::set_if_missing(fish, "quality_origin", "legacy");
  fields::set_if_missing(fish, "quality_note_key", "");
  fields::set_if_missing(fish, "quality_note", LEGACY_QUALITY_NOTE);
  fields::set_if_missing(fish, "birth_breed_score", 0.0);
  fields::set_if_missing(fish, "parent_condition_penalty", 0.0);
  fields::set_if_missing(fish, "bad_environment_hours", 0.0);
  return fish;
}

}  // namespace aq
