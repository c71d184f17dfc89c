#pragma once
// The build questions the ad service and the portal bridge ask ("is this the portal build?"),
// answered from the build flags; registered as "AppConfig". It also holds the developer-tools
// switch.

#include "base/developer_gate.hpp"
#include "base/service.hpp"
#include "platform/build_flags.hpp"

namespace aq {

class AppConfig final : public Service {
public:
  static constexpr bool SHOW_DEBUG_TOOLS = DeveloperGate::SHOW_DEBUG_TOOLS;
  static constexpr bool FALLBACK_YANDEX_BUILD = false;

  explicit AppConfig(BuildFlags flags = BuildFlags::of_this_build(), bool fallback_yandex_build = FALLBACK_YANDEX_BUILD)
      : flags_(flags), fallback_yandex_build_(fallback_yandex_build) {}

  bool is_web_build() const { return flags_.web; }
  bool is_yandex_games_build() const { return is_web_build() && (flags_.yandex_games || fallback_yandex_build_); }
  bool is_site_web_build() const { return is_web_build() && flags_.site_web && !is_yandex_games_build(); }
  bool has_site_promo_feature() const { return flags_.site_promo; }
  bool should_use_site_promo() const {
    return !is_yandex_games_build() && is_site_web_build() && has_site_promo_feature();
  }
  bool show_debug_tools() const { return SHOW_DEBUG_TOOLS; }

private:
  BuildFlags flags_;
  bool fallback_yandex_build_;
};

}  // namespace aq
