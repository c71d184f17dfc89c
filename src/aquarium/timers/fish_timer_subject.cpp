/*
 * Builds the player-facing name of a fish from its record: the sex picks a localized word, the
 * display text service supplies the colour title, and one join puts them together. Both subjects
 * take this same path and differ only in the word table handed to the shared picker.
 */
#include "aquarium/timers/fish_timer_subject.hpp"

#include "rules/fish/fish_display_text_service.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"

namespace aq {

namespace {

struct SexWords {
  const char* male_key;
  const char* male;
  const char* female_key;
  const char* female;
  const char* other_key;
  const char* other;
};

constexpr SexWords EVENT_WORDS{"events.sex.male", "Самец", "events.sex.female", "Самка", "events.sex.unknown", "Рыба"};
constexpr SexWords SPEEDUP_WORDS{"speedup.subject.male", "Самец", "speedup.subject.female", "Самка",
                                 "speedup.subject.fish", "Рыбка"};

// Only the exact strings "male" and "female" match; an empty or differently cased sex falls
// through to the neutral word, so the result does not depend on the record holding a valid sex.
std::string sex_word(const SexWords& words, const std::string& sex) {
  if (sex == "male") return AquaL10nBridge::t(words.male_key, words.male);
  if (sex == "female") return AquaL10nBridge::t(words.female_key, words.female);
  return AquaL10nBridge::t(words.other_key, words.other);
}

}  // namespace

std::string FishTimerSubject::join(const std::string& sex_word, const std::string& color_title) {
  return color_title.empty() ? sex_word : sex_word + " • " + color_title;
}

std::string FishTimerSubject::event_subject(const Record& fish) {
  return join(sex_word(EVENT_WORDS, rec::get_string(fish, "sex")), FishDisplayTextService::get_color_title(fish));
}

std::string FishTimerSubject::speedup_sex_word(const std::string& sex) { return sex_word(SPEEDUP_WORDS, sex); }

std::string FishTimerSubject::speedup_subject(const Record& fish) {
  return join(speedup_sex_word(rec::get_string(fish, "sex")), FishDisplayTextService::get_color_title(fish));
}

}  // namespace aq
