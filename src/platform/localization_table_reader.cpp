#include "platform/localization_table_reader.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/log.hpp"

namespace aq {

Record read_localization_table(const std::string& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::exists(path, error)) return Record::object();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::warn_line("Aqua_L10n: cannot open localization file: " + path);
    return Record::object();
  }
  std::stringstream text;
  text << in.rdbuf();
  Record table = Record::parse(text.str(), nullptr, false);
  if (!table.is_object()) {
    log::warn_line("Aqua_L10n: localization file root is not Dictionary: " + path);
    return Record::object();
  }
  return table;
}

}  // namespace aq
