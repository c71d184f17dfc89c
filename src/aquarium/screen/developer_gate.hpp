#pragma once
// When the aquarium screen's developer tools may act: the developer-tools switch of the build
// and whether this is a debug build. Shipped builds have the switch off, so nothing acts; tests
// pass other values to reach both paths without a second build.

#include "base/log.hpp"
#include "platform/app_config.hpp"

namespace aq {

struct DeveloperGate {
  bool show_debug_tools = AppConfig::SHOW_DEBUG_TOOLS;
  bool debug_build = log::is_debug_build();

  // The events panel's developer card and the debug-only pollers.
  bool debug_tools_on() const { return show_debug_tools && debug_build; }
};

}  // namespace aq
