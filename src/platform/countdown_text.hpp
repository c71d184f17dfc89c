#pragma once
// The short countdown a player reads on a running timer ("1д 1ч", "5м 0с", "59с"): the largest
// non-zero unit of days, hours and minutes with the next smaller one, every part cut down.

#include <cstdint>
#include <string>

namespace aq {

class CountdownText {
public:
  // A negative number of seconds reads as 0с.
  static std::string format_seconds(int64_t seconds);
  // Real hours, taken to the nearest whole second (halves away from zero), at least 0.
  static std::string format_hours(double hours);
  // Real hours as whole seconds the way the countdown takes them.
  static int64_t seconds_of_hours(double hours);
};

}  // namespace aq
