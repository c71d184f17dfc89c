#pragma once
// When the developer tools may act: the build's developer-tools switch and whether this is a
// debug build. The game state holds the one gate that the state's tools, the screens and their
// stories ask; shipped builds have the switch off, and tests set other values to reach every path
// in any build type.

#include "base/log.hpp"

namespace aq {

struct DeveloperGate {
  // The developer-tools switch of the build: off in every shipped build.
  static constexpr bool SHOW_DEBUG_TOOLS = false;

  bool show_debug_tools = SHOW_DEBUG_TOOLS;
  bool debug_build = log::is_debug_build();

  // Tools that need both: the events panel's developer card, the debug-only pollers, the room's knobs.
  bool debug_tools_on() const { return show_debug_tools && debug_build; }
};

}  // namespace aq
