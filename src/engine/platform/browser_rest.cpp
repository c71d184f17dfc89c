/*
 * Counts passes in a row that drew nothing, stopping at the limit so the count cannot overflow.
 */
#include "engine/platform/browser_rest.hpp"

namespace aq {

int BrowserRest::after_pass(bool presented) {
  if (presented) {
    idle_passes_ = 0;
  } else if (idle_passes_ < PASSES_BEFORE_REST) {
    ++idle_passes_;
  }
  return frames_per_pass();
}

int BrowserRest::wake() {
  idle_passes_ = 0;
  return frames_per_pass();
}

}  // namespace aq
