#pragma once
// Whom a fish timer concerns, as the player reads it: the sex word and the colour title joined
// by " • ". The events list and the speed-up offer use their own sex words.

#include <string>

#include "base/record.hpp"

namespace aq {

class FishTimerSubject {
public:
  // "Самец", "Самка" or "Рыба" (events.sex.*) with the fish's colour title.
  static std::string event_subject(const Record& fish);
  // "Самец", "Самка" or "Рыбка" (speedup.subject.*) with the fish's colour title.
  static std::string speedup_subject(const Record& fish);
  static std::string speedup_sex_word(const std::string& sex);
  // The two joined by " • ", or the sex word alone when the colour title is empty.
  static std::string join(const std::string& sex_word, const std::string& color_title);
};

}  // namespace aq
