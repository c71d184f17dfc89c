#include "base/clock.hpp"

#include <chrono>

namespace aq {

int64_t SystemClock::unix_now() const {
  using namespace std::chrono;
  // duration_cast truncates toward zero, which is the rule for unix seconds here.
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace aq
