#pragma once
// The one place that talks to the game portal's SDK, through the page's yg* functions and the
// five callbacks it installs on the page; registered as "YandexBridge", used only by the ad
// service on the portal build.

#include <functional>
#include <optional>

#include "base/record.hpp"
#include "base/service.hpp"
#include "platform/ads_bridge.hpp"

namespace aq {

class JsHost;

class YandexBridge final : public Service, public AdsBridge {
public:
  using LocaleSource = std::function<std::string()>;
  explicit YandexBridge(JsHost& page, LocaleSource locale = {});

  std::string name() const override { return "YandexBridge"; }
  void init_sdk() override;
  std::string get_platform_language() override;
  void game_ready() override;
  void gameplay_start() override;
  void gameplay_stop() override;
  bool can_show_rewarded() const override { return sdk_ready_ && !ad_showing_; }
  bool show_rewarded_speedup() override;
  bool is_ad_showing() const override { return ad_showing_; }
  std::optional<bool> is_platform_paused() const override { return platform_paused_; }
  bool focus_canvas_soon() override;
  AdsBridgeSignals* signals() override { return &signals_; }

  Signal<bool> sdk_initialized;
  Signal<> rewarded_rewarded;

private:
  void install_callbacks();
  void on_pause(const Record& args);
  void on_resume(const Record& args);
  void on_reward(const Record& args);
  void on_closed(const Record& args);
  void on_error(const Record& args);
  // Ends the showing state; a resume dropped during the ad is applied now.
  void end_ad();
  void apply_resume(const std::string& reason);
  std::string page_language();

  JsHost& page_;
  LocaleSource locale_;
  AdsBridgeSignals signals_;
  bool init_started_ = false;
  bool sdk_ready_ = false;
  bool game_ready_sent_ = false;
  bool platform_paused_ = false;
  bool ad_showing_ = false;
  bool reward_granted_for_current_ad_ = false;
  bool ad_ended_by_error_ = false;
  std::optional<std::string> resume_after_ad_;
};

}  // namespace aq
