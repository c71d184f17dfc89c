// Fuzzes the save loader: any bytes in the save file must load without a crash or a hang, and
// whatever loads must save and load back to the same game, a save that a later load finds
// nothing to replace in.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/log.hpp"
#include "state/save_round_trip.hpp"
#include "state/state_test_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static aq::testing_support::TempFolder folder;
  static const bool quiet = (aq::log::set_sink([](aq::LogLevel, const std::string&) {}), true);
  (void)quiet;
  aq::testing_support::SaveRoundTrip round_trip(folder.path());
  const auto outcome = round_trip.run_in_memory(std::string(reinterpret_cast<const char*>(data), size));
  if (!outcome.stable() || !outcome.clean()) __builtin_trap();
  return 0;
}
