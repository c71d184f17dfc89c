#pragma once
// The bridge of every build that is not the portal build: no ads, no markers, no signals; the
// platform language is the system locale's.

#include <functional>

#include "platform/ads_bridge.hpp"

namespace aq {

class NullAdsBridge final : public AdsBridge {
public:
  using LocaleSource = std::function<std::string()>;
  explicit NullAdsBridge(LocaleSource locale = {});

  std::string name() const override { return "NullAdsBridge"; }
  void init_sdk() override {}
  std::string get_platform_language() override;
  void game_ready() override {}
  void gameplay_start() override {}
  void gameplay_stop() override {}
  bool can_show_rewarded() const override { return false; }
  bool show_rewarded_speedup() override { return false; }
  bool is_ad_showing() const override { return false; }

private:
  LocaleSource locale_;
};

}  // namespace aq
