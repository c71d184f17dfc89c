// Fuzzes the translation and phrase table reader and the lookups over what it read: any bytes
// in a table file must load without a crash or a hang, and every text the table holds must be
// what a lookup gives back.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "base/log.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/localization_table_reader.hpp"
#include "state/state_test_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static aq::testing_support::TempFolder folder;
  static const bool quiet = (aq::log::set_sink([](aq::LogLevel, const std::string&) {}), true);
  (void)quiet;
  const std::string path = aq::AquariumLocalization::table_path(folder.path(), "ru");
  static const bool made = (std::filesystem::create_directories(std::filesystem::path(path).parent_path()), true);
  (void)made;
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  const aq::Record table = aq::read_localization_table(path);
  aq::AquariumLocalization l10n(folder.path());
  l10n.set_language("en");
  for (auto it = table.begin(); it != table.end(); ++it) {
    if (it.value().is_string() && l10n.t(it.key(), "-") != it.value().get<std::string>()) __builtin_trap();
    l10n.ta(it.key(), {"-"});
    l10n.tf(it.key(), aq::Record{{"n", 1}}, "-");
  }
  return 0;
}
