/*
 * Loads a JSON table from disk and turns each failure into an empty object, so callers get an
 * object in every case. The checks go from path to file to root type, each with its own warning,
 * and only a table that passed them has its values inspected.
 */
#include "platform/localization_table_reader.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/log.hpp"

namespace aq {

namespace {

constexpr const char* BUILT_IN = "; the built-in texts are used";

// An empty array passes too, as no item in it breaks the rule.
bool is_text_or_text_list(const Record& value) {
  if (value.is_string()) return true;
  return value.is_array() && std::all_of(value.begin(), value.end(), [](const Record& item) { return item.is_string(); });
}

void warn_about_values(const Record& table, const std::string& path) {
  size_t odd = 0;
  std::string first;
  for (auto it = table.begin(); it != table.end(); ++it) {
    if (is_text_or_text_list(it.value())) continue;
    if (odd++ == 0) first = it.key();
  }
  if (odd == 0) return;
  log::warn_line("Aqua_L10n: localization file holds " + std::to_string(odd) +
                 " values that are not texts (the first under \"" + first + "\"): " + path);
}

}  // namespace

Record read_localization_table(const std::string& path) {
  // An empty path gives an empty table without a warning.
  if (path.empty()) return Record::object();
  std::error_code error;
  // The error_code form reports trouble as false instead of throwing, so a path that cannot be
  // examined is treated as missing.
  if (!std::filesystem::exists(path, error)) {
    log::warn_line("Aqua_L10n: localization file is missing: " + path + BUILT_IN);
    return Record::object();
  }
  // Some systems let a folder open as a stream, so the open check below would not catch it.
  if (std::filesystem::is_directory(path, error)) {
    log::warn_line("Aqua_L10n: a folder stands where the localization file should be: " + path + BUILT_IN);
    return Record::object();
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::warn_line("Aqua_L10n: cannot open localization file: " + path);
    return Record::object();
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, malformed text gives a discarded value, which is no object and ends in
  // the same warning as a wrong root.
  Record table = Record::parse(text.str(), nullptr, false);
  if (!table.is_object()) {
    log::warn_line("Aqua_L10n: localization file root is not Dictionary: " + path);
    return Record::object();
  }
  warn_about_values(table, path);
  return table;
}

}  // namespace aq
