#pragma once
// The answer to a screen change: done, or refused with a reason.

#include <string>

namespace aq {

struct SceneChangeResult {
  bool ok = true;
  std::string error;

  static SceneChangeResult done() { return {}; }
  static SceneChangeResult failed(std::string why) { return {false, std::move(why)}; }
};

}  // namespace aq
