#pragma once
// What the translation service offers to debug checks: whether one language's own table holds a
// key, without falling back to Russian.

#include <string>
#include <string_view>

#include "base/service.hpp"

namespace aq {

class LanguageKeyCheck : public virtual Service {
public:
  virtual bool has_key_for_language(std::string_view language_id, std::string_view key) const = 0;
};

}  // namespace aq
