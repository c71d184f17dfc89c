/*
 * Scores the conditions of a pairing, rolls a child's quality from them and its parents, and puts
 * a fish's quality into words. build_breeding_quality_context reduces water, hunger and crowding
 * to one breed_score with a note, and roll_child_quality works from that record, not from live
 * tank values. The quality, origin and note it returns use the same field names that
 * get_quality_title and get_quality_source_text read from a fish.
 */
#include <algorithm>
#include <iterator>

#include "base/rounding.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/record_fields.hpp"

namespace aq {

namespace {

constexpr const char* BRED_NOTE_KEY = "fish.quality.bred_default";
constexpr const char* DEFAULT_BRED_NOTE = "Условия рождения обычные.";
constexpr double DEFAULT_BREED_SCORE = 75.0;
constexpr const char* PARENTS_NOTE = " Родители долго жили не идеально, порода малька немного просела.";

struct ScoreNote {
  double min_score;
  const char* note;
};

constexpr ScoreNote SCORE_NOTES[] = {
    {95.0, "Идеальные условия рождения. Мальку повезло с роддомом."},
    {85.0, "Хорошие условия рождения. Рыбная семья старалась."},
    {75.0, "Нормальные условия рождения. Без роскоши, но жить можно."},
    {65.0, "Пара запустилась на минимальном комфорте. Мальку могло быть уютнее."},
};

struct DeltaBand {
  double min_score;
  double low;
  double high;
};

// Highest minimum first, as the first match wins; the -1.0 row takes every clamped score under 65.
// A score of 72 reaches the 65 row and draws between -0.035 and 0.005.
constexpr DeltaBand ENVIRONMENT_DELTAS[] = {
    {95.0, 0.025, 0.055},
    {85.0, 0.01, 0.035},
    {75.0, -0.01, 0.015},
    {65.0, -0.035, 0.005},
    {-1.0, -0.08, -0.03},
};

struct QualityWord {
  double min_quality;
  const char* word;
};

constexpr QualityWord QUALITY_WORDS[] = {
    {1.15, "сильная порода"},
    {1.05, "хорошая порода"},
    {0.95, "обычная порода"},
    {0.85, "слабоватая порода"},
    {-1.0, "сомнительная порода"},
};

std::string breeding_context_note(double score, double water, double hunger, double crowd) {
  for (const ScoreNote& entry : SCORE_NOTES) {
    if (score >= entry.min_score) return entry.note;
  }
  // Below 65 a single cause is named, water before hunger before crowding. Water 80, hunger 85 and
  // crowd 0.75 score 60, yet none of the tests holds, so the general note is used.
  if (water < 35.0) return "Вода была мутная. Рыбная генетика кашлянула.";
  if (hunger < 35.0) return "Родители были голодные. Мальку досталась тревожная анкета.";
  if (crowd < 0.75) return "В аквариуме было тесно. Порода получила локтем.";
  return "Условия рождения были спорные.";
}

double environment_delta(double score, RandomSource& random) {
  const double s = std::clamp(score, 0.0, 100.0);
  for (const DeltaBand& band : ENVIRONMENT_DELTAS) {
    if (s >= band.min_score) return random.randf_range(band.low, band.high);
  }
  return 0.0;
}

// Averages both parents' hours in bad conditions and takes 0.08 of quality per 48 hours, up to
// 0.12, which is reached at 72. Hours of 24 and 48 average 36 and cost 0.06. A father without the
// field counts with the mother's hours.
double parent_condition_penalty(const Record& mother, const Record& father) {
  const double m = fields::real(mother, "bad_environment_hours", 0.0);
  const double f = fields::real(father, "bad_environment_hours", m);
  const double average = std::max(0.0, (m + f) * 0.5);
  return std::clamp(average / 48.0 * 0.08, 0.0, 0.12);
}

double clamp_quality(double value) {
  return std::clamp(value, FishEconomy::QUALITY_MIN_VALUE, FishEconomy::QUALITY_MAX_VALUE);
}

std::string percent_line(const char* format_tail, int64_t percent, const std::string& note = "") {
  std::string out = "Порода " + std::to_string(percent) + "%: ";
  return note.empty() ? out + format_tail : out + note;
}

}  // namespace

Record FishEconomy::build_breeding_quality_context(double water_quality, double hunger_value, double crowd_mult) {
  const double water = std::clamp(water_quality, 0.0, 100.0);
  const double hunger = std::clamp(hunger_value, 0.0, 110.0);
  const double crowd = std::clamp(crowd_mult, 0.0, 1.0);
  // The worse of water and hunger sets the score, so one cannot make up for the other, and
  // crowding scales it down: water 90, hunger 80 and crowd 0.9 give 72.
  const double score = std::clamp(std::min(water, hunger) * crowd, 0.0, 100.0);
  Record out = Record::object();
  out["water_quality"] = water;
  out["hunger_value"] = hunger;
  out["crowd_mult"] = crowd;
  out["breed_score"] = score;
  out["quality_note_key"] = BRED_NOTE_KEY;
  out["quality_note"] = breeding_context_note(score, water, hunger, crowd);
  return out;
}

Record FishEconomy::roll_child_quality(const Record& mother, const Record& father, const Record& breeding_context,
                                       RandomSource& random) {
  const double m = fields::real(mother, "quality", 1.0);
  // The mother's value stands in when the father has none, which leaves base equal to her quality.
  const double f = fields::real(father, "quality", m);
  const double base = (m + f) * 0.5;
  const double score = fields::real(breeding_context, "breed_score", DEFAULT_BREED_SCORE);
  // The environment is drawn before the random spread below; swapping the two changes which child
  // a given random sequence yields.
  const double env_delta = environment_delta(score, random);
  const double penalty = parent_condition_penalty(mother, father);
  const double random_delta = random.randf_range(-0.025, 0.025);
  std::string note = fields::text(breeding_context, "quality_note", DEFAULT_BRED_NOTE);
  // 0.001 matches an average of 0.6 bad hours, so a shorter spell still lowers quality but adds no
  // remark.
  if (penalty > 0.001) note += PARENTS_NOTE;
  Record out = Record::object();
  // Parents at 1.1 and 1.0 with a score of 80 and no penalty start from 1.05 and end between 1.015
  // and 1.09 before snapping.
  out["quality"] = snap_cents(clamp_quality(base + env_delta + random_delta - penalty));
  out["quality_origin"] = "born";
  out["quality_note_key"] = fields::text(breeding_context, "quality_note_key", BRED_NOTE_KEY);
  out["quality_note"] = note;
  out["birth_breed_score"] = score;
  out["parent_condition_penalty"] = penalty;
  return out;
}

std::string FishEconomy::get_quality_title(const Record& fish) {
  const double quality = fields::real(fish, "quality", 1.0);
  for (const QualityWord& entry : QUALITY_WORDS) {
    if (quality >= entry.min_quality) return entry.word;
  }
  return QUALITY_WORDS[std::size(QUALITY_WORDS) - 1].word;
}

std::string FishEconomy::get_quality_source_text(const Record& fish) {
  const int64_t percent = round_to_int(fields::real(fish, "quality", 1.0) * 100.0);
  const std::string note = fields::text(fish, "quality_note", "");
  // A stored note takes the place of the origin sentence, so the origin matters only for fish
  // without a note.
  if (!note.empty()) return percent_line("", percent, note);
  const std::string origin = fields::text(fish, "quality_origin", "");
  if (origin == "shop") return percent_line("магазинная рыба с обычным разбросом.", percent);
  if (origin == "born") return percent_line("унаследована от родителей.", percent);
  return percent_line("базовая ценность рыбы.", percent);
}

}  // namespace aq
