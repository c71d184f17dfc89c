/*
 * Turns a fish record, its species row and the present time into the title, sentence and button
 * flag of one timer row, and into the request that the row's button sends. Two constant tables
 * hold the wording and tie each breeding timer to its request kind, so the breeding sentence and
 * the breeding request both come from the same lookup of the running timer. Nothing about a fish
 * is kept between calls, so sentence and request match only when computed from the same fish and
 * moment.
 */
#include "aquarium/timers/resident_timer_info.hpp"

#include "platform/countdown_text.hpp"
#include "aquarium/timers/timer_kinds.hpp"
#include "base/saturating.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"

namespace aq {

namespace {

struct RowKind {
  const char* kind;
  const char* title_key;
  const char* title;
  const char* label_key;
  const char* label;
};

constexpr RowKind ROW_KINDS[] = {
    {ResidentTimerRules::GROWTH_ROW, "residents.timer.growth", "Рост", "residents.timer_label.growth", "роста"},
    {ResidentTimerRules::BREED_ROW, "residents.timer.breed", "Размножение", "residents.timer_label.breed",
     "размножения"},
    {ResidentTimerRules::AGE_ROW, "residents.timer.age", "Старение", "residents.timer_label.age", "старения"},
};

// A running breeding timer as its row shows it and as its request names it; the first that
// runs for the fish's sex counts.
struct BreedTimer {
  const char* sex;
  const char* field;
  const char* value_key;
  const char* value;
  const char* request_kind;
  const char* request_title_key;
  const char* request_title;
};

// The order is the priority: a female whose pregnancy end and ready time both lie ahead shows the
// pregnancy, because the search stops at the first match.
constexpr BreedTimer BREED_TIMERS[] = {
    {"female", "pregnancy_finish_unix", "residents.timer.fry_left", "Малёк появится через {time}",
     TimerKinds::PREGNANCY, "events.title.pregnancy", "Беременность"},
    {"female", "female_ready_unix", "residents.timer.recovery_left", "Восстановление: {time}",
     TimerKinds::FEMALE_COOLDOWN, "events.title.female_cooldown", "Восстановление самки"},
    {"male", "male_ready_unix", "residents.timer.male_left", "Самец восстановится через {time}",
     TimerKinds::MALE_COOLDOWN, "events.title.male_cooldown", "Готовность самца"},
};

// The result points into the constant table and so stays valid. Null for an unlisted kind makes
// the title and label functions fall back to the raw kind string.
const RowKind* row_kind(const std::string& kind) {
  for (const RowKind& entry : ROW_KINDS) {
    if (kind == entry.kind) return &entry;
  }
  return nullptr;
}

// A timer runs only while its field is strictly later than now: with now at 1000, an end of 1001
// runs and an end of 1000 does not. Entries for the other sex are skipped, so a fish that is
// neither "female" nor "male" gets null.
const BreedTimer* running_breed_timer(const Record& fish, int64_t now) {
  const std::string sex = rec::get_string(fish, "sex");
  for (const BreedTimer& timer : BREED_TIMERS) {
    if (sex == timer.sex && rec::get_int(fish, timer.field) > now) return &timer;
  }
  return nullptr;
}

std::string text(const char* key, const char* fallback) { return AquaL10nBridge::t(key, fallback); }

std::string with_time(const char* key, const char* fallback, const std::string& time) {
  return AquaL10nBridge::tf(key, Record{{"time", time}}, fallback);
}

ResidentTimerInfo info(const char* kind, std::string value, bool can_accelerate) {
  return {ResidentTimerRules::row_title(kind), std::move(value), can_accelerate};
}

}  // namespace

// Built on the first call and kept for the life of the program, so callers may hold the reference.
const std::vector<std::string>& ResidentTimerRules::row_kinds() {
  static const std::vector<std::string> kinds{GROWTH_ROW, BREED_ROW, AGE_ROW};
  return kinds;
}

std::string ResidentTimerRules::row_title(const std::string& timer_kind) {
  const RowKind* kind = row_kind(timer_kind);
  return kind != nullptr ? text(kind->title_key, kind->title) : timer_kind;
}

std::string ResidentTimerRules::timer_label(const std::string& timer_kind) {
  const RowKind* kind = row_kind(timer_kind);
  return kind != nullptr ? text(kind->label_key, kind->label) : timer_kind;
}

ResidentTimerInfo ResidentTimerRules::growth_info(const Record& fish, const Record& species, int64_t now) {
  // A species row without adult_age_hours counts as adult at 24 hours. At age 18 that leaves 6
  // hours to format; an age equal to the threshold is already grown, so the time shown below is
  // above zero.
  const double adult = rec::get_real(species, "adult_age_hours", 24.0);
  const double age = FishEconomy::get_age_hours(fish, now);
  if (age >= adult) return info(GROWTH_ROW, text("residents.timer.growth_done", "Рыба уже взрослая."), false);
  // The button stays to the end; in the last seconds the speed-up rules refuse the request.
  return info(GROWTH_ROW,
              with_time("residents.timer.growth_left", "Взрослеет через {time}",
                        CountdownText::format_seconds(CountdownText::seconds_of_hours(adult - age))),
              true);
}

ResidentTimerInfo ResidentTimerRules::breed_info(const Record& fish, const Record&, int64_t now) {
  // Tested before the timers, so a breeding time stored in a fish of another state is not shown as
  // running.
  if (FishEconomy::get_state(fish, now) != "adult") {
    return info(BREED_ROW, text("residents.timer.breed_need_adult", "Сначала рыба должна стать взрослой."), false);
  }
  if (const BreedTimer* timer = running_breed_timer(fish, now)) {
    // Above zero, because the lookup returns only fields later than now. The saturating
    // subtraction keeps an extreme stored time from overflowing.
    const int64_t left = sat_sub(rec::get_int(fish, timer->field), now);
    return info(BREED_ROW, with_time(timer->value_key, timer->value, CountdownText::format_seconds(left)), true);
  }
  const std::string sex = rec::get_string(fish, "sex");
  if (sex == "female") return info(BREED_ROW, text("residents.timer.female_ready", "Самка готова к размножению."), false);
  if (sex == "male") return info(BREED_ROW, text("residents.timer.male_ready", "Самец готов к размножению."), false);
  return info(BREED_ROW, text("residents.timer.sex_unknown", "Пол не определён."), false);
}

// No branch sets the button flag, in step with build_speedup_request, which returns an empty
// record for this row. Death is tested before age, as a dead fish would otherwise get one of the
// ageing sentences.
ResidentTimerInfo ResidentTimerRules::age_info(const Record& fish, const Record& species, int64_t now) {
  if (FishEconomy::get_state(fish, now) == "dead") {
    return info(AGE_ROW, text("residents.timer.dead", "Рыба уже погибла."), false);
  }
  // With the fallback of 144 hours, a fish aged 100 reads 44 hours left; at exactly 144 it is
  // already in the old stage.
  const double weak = rec::get_real(species, "weak_age_hours", 144.0);
  const double age = FishEconomy::get_age_hours(fish, now);
  if (age < weak) {
    return info(AGE_ROW,
                with_time("residents.timer.aging_left", "До старения: {time}", CountdownText::format_hours(weak - age)),
                false);
  }
  return info(AGE_ROW, text("residents.timer.weak", "Старая стадия. Цена уже снижается."), false);
}

// A kind that is neither growth nor breed gets the age sentence, so a misspelt kind shows up as an
// age row and not as an error.
ResidentTimerInfo ResidentTimerRules::info_by_kind(const std::string& timer_kind, const Record& fish,
                                                   const Record& species, int64_t now) {
  if (timer_kind == GROWTH_ROW) return growth_info(fish, species, now);
  if (timer_kind == BREED_ROW) return breed_info(fish, species, now);
  return age_info(fish, species, now);
}

Record ResidentTimerRules::build_speedup_request(const Record& fish, const std::string& timer_kind,
                                                 const std::string& subject_title, int64_t now) {
  const std::string uid = rec::get_string(fish, "fish_uid");
  if (uid.empty()) return Record::object();
  std::string kind;
  std::string title;
  if (timer_kind == GROWTH_ROW) {
    kind = TimerKinds::GROWTH;
    title = row_title(GROWTH_ROW);
  } else if (timer_kind == BREED_ROW) {
    // The request names the timer that is running, not the row: for a pregnant female, kind and
    // title are those of the pregnancy, while timer_label below still carries the breeding row's
    // wording.
    const BreedTimer* timer = running_breed_timer(fish, now);
    if (timer == nullptr) return Record::object();
    kind = timer->request_kind;
    title = text(timer->request_title_key, timer->request_title);
  } else {
    return Record::object();
  }
  return Record{{"kind", kind},
                {"timer_key", TimerKinds::fish_timer_key(uid, kind)},
                {"fish_uid", uid},
                {"title", title},
                {"subject", subject_title},
                {"source", "residents_popup"},
                {"timer_label", timer_label(timer_kind)}};
}

}  // namespace aq
