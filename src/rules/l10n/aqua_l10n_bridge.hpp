#pragma once
// Text lookups for catalogs and rules that have no object of their own: the translation service
// registered as "Aqua_L10n" answers when present, the built-in Russian text otherwise.

#include <string>
#include <string_view>

#include "base/record.hpp"

namespace aq {

class AquaL10nBridge {
public:
  static constexpr const char* SERVICE_NAME = "Aqua_L10n";

  // The service's text; without the service the fallback when not empty, else the key.
  static std::string t(std::string_view key, std::string_view fallback = "");
  // The service's text with placeholders filled; without the service the fallback with its
  // placeholders filled, so an empty fallback gives an empty text.
  static std::string tf(std::string_view key, const Record& values, std::string_view fallback = "");
  // A copy whose title, desc and short are looked up under title_key, desc_key and short_key
  // (each only when that key is present and not empty), their own texts as the fallbacks.
  static Record localize_catalog_data(const Record& data);
};

}  // namespace aq
