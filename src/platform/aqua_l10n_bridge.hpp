#pragma once
// Lookups for catalogs and services that hold no reference to "Aqua_L10n" and must work when
// it is absent: they find it among the registered services at every call.

#include <string>
#include <string_view>

#include "base/record.hpp"

namespace aq {

class AquaL10nBridge {
public:
  // The service's text; without it the fallback when not empty, else the key.
  static std::string t(std::string_view key, std::string_view fallback = "");
  // The service's filled text; without it the fallback filled (empty stays empty).
  static std::string tf(std::string_view key, const Record& values, std::string_view fallback = "");
  // A copy of a catalog record with title, desc and short looked up from their *_key fields.
  static Record localize_catalog_data(const Record& data);
};

}  // namespace aq
