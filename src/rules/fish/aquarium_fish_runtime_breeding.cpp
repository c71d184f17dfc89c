/*
 * Decides which fish can breed and builds the record of a newborn. Readiness combines sex, the
 * adult stage and stored ready times, each compared with one moment taken at the start of a check.
 * The checks over a whole place work on normalized copies, so asking never changes the place's
 * record. The newborn draws its quality first and its color second, because the color's bias is
 * added to the rolled quality. Adding the newborn to a place and updating the parents are left to
 * the caller.
 */
#include <algorithm>

#include "base/rounding.hpp"
#include "base/saturating.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/record_fields.hpp"

namespace aq {

namespace {

constexpr const char* DEFAULT_ASSET_DIR = "assets/fish/test_fish/";
// Copied unchanged from the quality roll into the newborn.
constexpr const char* QUALITY_RESULT_KEYS[] = {"quality_origin", "quality_note_key", "quality_note",
                                               "birth_breed_score", "parent_condition_penalty"};

bool is_adult(const Record& fish, int64_t now_unix) { return FishEconomy::get_state(fish, now_unix) == "adult"; }

}  // namespace

// The same limit makes the crowding multiplier in BreedingCrowding drop to 0.
int64_t AquariumFishRuntime::get_birth_limit(std::string_view aquarium_type) {
  return AquariumCatalog::get_birth_fish_limit(aquarium_type);
}

// A ready time equal to now counts as ready, and a missing one reads as 0, which leaves the adult
// stage as the remaining gate.
bool AquariumFishRuntime::can_male_breed_now(const Record& fish, int64_t now_unix) {
  return fields::text(fish, "sex", "") == "male" && is_adult(fish, now_unix) &&
         fields::integer(fish, "male_ready_unix", 0) <= now_unix;
}

// A pregnancy whose finish time equals now no longer blocks the female. has_active_pregnancy draws
// the line at the same moment, so the two never both hold for one fish.
bool AquariumFishRuntime::can_female_breed_now(const Record& fish, int64_t now_unix) {
  return fields::text(fish, "sex", "") == "female" && is_adult(fish, now_unix) &&
         fields::integer(fish, "pregnancy_finish_unix", 0) <= now_unix &&
         fields::integer(fish, "female_ready_unix", 0) <= now_unix;
}

bool AquariumFishRuntime::has_active_pregnancy(const Record& slot_data, const RuleContext& ctx) {
  const int64_t now = ctx.now();
  const Record* list = rec::find(slot_data, "fish");
  if (list == nullptr || !list->is_array()) return false;
  for (const Record& entry : *list) {
    if (!entry.is_object()) continue;
    // Each entry is normalized as a copy before its fields are read, and the stored record stays
    // as it was.
    const Record fish = FishFactory::normalize_fish_dict(entry, ctx);
    if (fields::text(fish, "sex", "") == "female" && fields::integer(fish, "pregnancy_finish_unix", 0) > now) {
      return true;
    }
  }
  return false;
}

bool AquariumFishRuntime::has_ready_breed_pair(const Record& slot_data, const RuleContext& ctx) {
  const int64_t now = ctx.now();
  // Filling runtime fields in the copy gives fish without stored times an inferred age, so they
  // can take part in the check.
  const Record fish_list = normalize_runtime_fish_list(rec::get_array(slot_data, "fish"), ctx);
  for (const Record& female : fish_list) {
    if (!can_female_breed_now(female, now)) continue;
    const std::string species = rec::get_string(female, "species_id");
    for (const Record& male : fish_list) {
      // A fish cannot pair with itself, since the two checks demand different sexes. The first
      // pair of one species ends the search.
      if (rec::get_string(male, "species_id") == species && can_male_breed_now(male, now)) return true;
    }
  }
  return false;
}

// Does not check that the parents are ready or of one species; the caller must have chosen a
// suitable pair.
Record AquariumFishRuntime::create_fry_from_parents(const Record& mother, const Record& father,
                                                    const Record& breeding_quality_context,
                                                    std::string_view forced_color_id, const RuleContext& ctx) {
  const Record context = breeding_quality_context.is_object() ? breeding_quality_context : Record::object();
  // Random draws follow a set order from here on, so moving one changes what the later ones
  // receive from the same random sequence.
  const Record quality = FishEconomy::roll_child_quality(mother, father, context, ctx.random);
  const int64_t now = ctx.now();
  const std::string mother_color = fields::text(mother, "color_id", FishColorCatalog::DEFAULT_COLOR_ID);
  // A father without a color takes the mother's, and a mother without one takes the default.
  const std::string father_color = fields::text(father, "color_id", mother_color);

  Record fry = Record::object();
  fry["fish_uid"] = generate_fish_uid(ctx);
  fry["created_unix"] = now;
  fry["born_unix"] = now;
  // Species and pictures come from the mother alone.
  fry["species_id"] = fields::text(mother, "species_id", FishFactory::DEFAULT_SPECIES_ID);
  fry["asset_dir"] = fields::text(mother, "asset_dir", DEFAULT_ASSET_DIR);
  fry["sex"] = ctx.random.randf() < 0.5 ? "male" : "female";
  fry["quality"] = quality["quality"];
  // The quality roll must supply these keys, as they are read without a default.
  for (const char* key : QUALITY_RESULT_KEYS) fry[key] = quality[key];
  fry["bad_environment_hours"] = 0.0;

  // A forced color that the catalog does not know is ignored, and the color is rolled from the
  // parents as usual.
  const bool forced = !forced_color_id.empty() && FishColorCatalog::has_color(forced_color_id);
  ChildColorResult color;
  if (forced) {
    color = {std::string(forced_color_id), "debug_forced", FishColorCatalog::get_quality_bias(forced_color_id)};
  } else {
    color = FishColorCatalog::roll_child_color_result(mother_color, father_color, ctx.random);
  }
  fry["color_id"] = color.color_id;
  fry["color_origin"] = color.color_origin;
  fry["color_quality_bias"] = color.color_quality_bias;
  const double rolled = rec::get_real(quality, "quality", 1.0);
  // Clamping comes after the bias is added, so a strong bias cannot push quality out of range. A
  // roll of 1.0 with a bias of 0.05 ends at 1.05 if the range allows it.
  fry["quality"] = snap_cents(std::clamp(rolled + color.color_quality_bias, FishEconomy::QUALITY_MIN_VALUE,
                                         FishEconomy::QUALITY_MAX_VALUE));
  const int64_t mother_generation = fields::integer(mother, "generation", 1);
  const int64_t father_generation = fields::integer(father, "generation", 1);
  // One above the older line: parents of generations 2 and 5 give 6. A missing generation counts
  // as 1, so the young of such parents are generation 2.
  fry["generation"] = sat_add(std::max(mother_generation, father_generation), 1);
  fry["parent_color_a"] = mother_color;
  fry["parent_color_b"] = father_color;
  fry["born_from_breeding"] = true;
  fry["starter_fish"] = false;
  fry["buy_price_paid"] = 0;
  // The ranges keep the newborn's starting place away from the edges.
  const double x = ctx.random.randf_range(0.28, 0.72);
  const double y = ctx.random.randf_range(0.30, 0.78);
  rec::set_vector2(fry, "position_norm", {x, y});
  fry["direction_x"] = ctx.random.randf() < 0.5 ? -1.0 : 1.0;
  // Zero times never hold the fish back, so it can breed as soon as it is adult.
  fry["male_ready_unix"] = 0;
  fry["female_ready_unix"] = 0;
  fry["pregnancy_finish_unix"] = 0;
  fry["pregnant_male_uid"] = "";
  fry["pregnancy_quality_context"] = Record::object();
  // The finished record passes through the same normalization as the fish read from a place.
  return FishFactory::normalize_fish_dict(fry, ctx);
}

}  // namespace aq
