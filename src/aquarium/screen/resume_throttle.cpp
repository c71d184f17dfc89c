/*
 * Refuses a catch-up at 101 when the last ran at 100 and allows one at 102; a refusal leaves the
 * remembered time as it was.
 */
#include "aquarium/screen/resume_throttle.hpp"

namespace aq {

bool ResumeThrottle::allow(int64_t now_unix) {
  if (last_unix_ > 0 && now_unix - last_unix_ < RESUME_CATCHUP_MIN_INTERVAL_SECONDS) return false;
  last_unix_ = now_unix;
  return true;
}

}  // namespace aq
