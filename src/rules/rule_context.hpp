#pragma once
// The clock and the random source a rule reads, handed in by its caller so that every rule can
// be run to the exact value in tests.

#include <cstdint>

#include "base/clock.hpp"
#include "base/random_source.hpp"

namespace aq {

struct RuleContext {
  const Clock& clock;
  RandomSource& random;

  // The given time when it is not negative, else the clock.
  int64_t now(int64_t override_unix = -1) const { return override_unix >= 0 ? override_unix : clock.unix_now(); }
};

}  // namespace aq
