#pragma once
// The screens' only door to ads and the portal, registered as "AdService": it picks the bridge
// for the build, relays the portal's pause and resume, gates the gameplay markers, and runs a
// rewarded speed-up as a portal ad, the site promo window, or an immediate refusal.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "platform/ads_bridge.hpp"
#include "state/language_sources.hpp"

namespace aq {

class AppConfig;
class PromoWindow;
class PromoWindowHost;
class SettingsPort;
class YandexBridge;

class AdService final : public PlatformLanguageSource {
public:
  struct Links {
    const AppConfig* config = nullptr;
    YandexBridge* portal = nullptr;            // the portal bridge, used on the portal build
    SettingsPort* game = nullptr;              // saving before an ad
    PromoWindowHost* promo_host = nullptr;     // the site promo window
    std::unique_ptr<AdsBridge> other_bridge;   // the bridge of other builds (a NullAdsBridge when empty)
  };
  explicit AdService(Links links);
  ~AdService() override;

  void init_ads();
  void game_ready();
  void gameplay_start();
  void gameplay_stop();
  bool is_rewarded_speedup_available();
  bool can_show_rewarded() { return is_rewarded_speedup_available(); }
  bool can_show_rewarded_speedup() { return is_rewarded_speedup_available(); }
  bool show_rewarded_speedup();
  bool is_ad_showing() const;
  bool is_platform_paused() const { return platform_paused_; }
  std::string get_platform_language() override;
  void focus_canvas_soon();

  Signal<> ad_started;
  Signal<> ad_finished;
  Signal<bool> rewarded_closed;
  Signal<const std::string&> platform_pause_requested;
  Signal<const std::string&> platform_resume_requested;

private:
  void choose_bridge();
  void connect_bridge_signals();
  bool show_site_promo();
  bool promo_failed();
  void on_bridge_pause(const std::string& reason);
  void on_bridge_resume(const std::string& reason);
  void on_bridge_closed(bool success);
  void on_promo_closed(bool success);

  Links links_;
  AdsBridge* bridge_ = nullptr;
  bool initialized_ = false;
  bool gameplay_active_ = false;
  bool platform_paused_ = false;
  bool site_promo_showing_ = false;
  PromoWindow* connected_promo_ = nullptr;
  Connection promo_connection_;
  std::vector<Connection> bridge_connections_;
};

}  // namespace aq
