#pragma once
// What a screen offers when it handles the platform's pause and resume itself.

#include <string>

namespace aq {

class PlatformPauseHooks {
public:
  virtual ~PlatformPauseHooks() = default;
  virtual void on_platform_pause(const std::string& reason) = 0;
  virtual void on_platform_resume(const std::string& reason) = 0;
};

}  // namespace aq
