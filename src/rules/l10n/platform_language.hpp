#pragma once
// Reaches the registered ad service for the platform's language.

#include <string>

namespace aq {

// Without the ad service the answer is empty: the system locale is not reachable below the
// platform layer, and callers read an empty language as their default.
class PlatformLanguage {
public:
  static constexpr const char* SERVICE_NAME = "AdService";
  static std::string get_platform_language();
};

}  // namespace aq
