#pragma once
// What the ad service registered as "AdService" offers to the settings: the platform's language.

#include <string>

#include "base/service.hpp"

namespace aq {

class PlatformLanguageSource : public virtual Service {
public:
  // A language code in lower case ("ru", "en", ...); the portal's or the system's.
  virtual std::string get_platform_language() = 0;
};

}  // namespace aq
