#pragma once
// What the translation service offers to code below the platform layer: text by dotted key.
// The service registered as "Aqua_L10n" implements it; catalogs reach it through a bridge that
// falls back to their built-in Russian texts when it is absent.

#include <string>
#include <string_view>

#include "base/record.hpp"
#include "base/service.hpp"

namespace aq {

class TextLookup : public virtual Service {
public:
  // The key's text in the current language, else in Russian, else the fallback when not
  // empty, else the key itself.
  virtual std::string t(std::string_view key, std::string_view fallback = "") const = 0;
  // t() of the key, then every {name} of `values` replaced by the text form of its value.
  virtual std::string tf(std::string_view key, const Record& values, std::string_view fallback = "") const = 0;
};

// Replaces each {name} of `values` in `text` by the text form of its value, name by name.
std::string fill_placeholders(std::string text, const Record& values);

}  // namespace aq
