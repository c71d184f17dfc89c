/*
 * Routes ads, gameplay markers and platform pauses through one bridge that is chosen at
 * construction and kept. Public calls that need the SDK go through init_ads, which starts it once.
 * A rewarded request saves the game and stops gameplay before the ad, then runs either the
 * bridge's ad or the site promo window. The outcome arrives later through rewarded_closed, and the
 * flags for pause, promo and gameplay decide whether gameplay_start may reach the bridge.
 */
#include "platform/ad_service.hpp"

#include "base/log.hpp"
#include "platform/app_config.hpp"
#include "platform/null_ads_bridge.hpp"
#include "platform/promo_window.hpp"
#include "platform/settings_port.hpp"
#include "platform/yandex_bridge.hpp"

namespace aq {

namespace {

constexpr const char* TAG = "AdService";

const char* yes_no(bool value) { return value ? "true" : "false"; }

void say(const std::string& message) { log::info(TAG, message); }

// Changes ASCII letters only, independent of the locale: "RU" becomes "ru", and other bytes stay
// as they are.
std::string lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

AdService::AdService(Links links) : links_(std::move(links)) { choose_bridge(); }

// The connected lambdas capture this, and the portal bridge and promo window are not owned here,
// so the connections must not outlast the service.
AdService::~AdService() {
  promo_connection_.disconnect();
  for (Connection& connection : bridge_connections_) connection.disconnect();
}

// Leaves bridge_ non-null, which the other methods rely on. A portal build without a portal link
// falls back to the other bridge.
void AdService::choose_bridge() {
  if (bridge_ != nullptr) return;
  const bool portal = links_.config != nullptr && links_.config->is_yandex_games_build() && links_.portal != nullptr;
  if (portal) {
    bridge_ = links_.portal;
  } else {
    if (!links_.other_bridge) links_.other_bridge = std::make_unique<NullAdsBridge>();
    bridge_ = links_.other_bridge.get();
  }
  say("selected bridge=" + bridge_->name());
  connect_bridge_signals();
  // A pause that began before the signals were connected would otherwise be missed.
  if (std::optional<bool> paused = bridge_->is_platform_paused()) platform_paused_ = *paused;
}

void AdService::connect_bridge_signals() {
  AdsBridgeSignals* signals = bridge_->signals();
  if (signals == nullptr) return;
  bridge_connections_ = {
      signals->platform_pause_requested.connect([this](const std::string& reason) { on_bridge_pause(reason); }),
      signals->platform_resume_requested.connect([this](const std::string& reason) { on_bridge_resume(reason); }),
      signals->rewarded_started.connect([this] {
        say("ad_started");
        ad_started.emit();
      }),
      signals->rewarded_closed.connect([this](bool success) { on_bridge_closed(success); }),
      signals->rewarded_error.connect([this](const std::string&) {
        say("rewarded_error");
        ad_finished.emit();
      }),
  };
}

void AdService::init_ads() {
  choose_bridge();
  if (initialized_) return;
  // Set before init_sdk, so a call that comes back here during the start does not start the SDK
  // twice.
  initialized_ = true;
  say("init_ads");
  bridge_->init_sdk();
}

void AdService::game_ready() {
  init_ads();
  bridge_->game_ready();
}

void AdService::gameplay_start() {
  init_ads();
  // A blocked start is dropped, not queued; the caller has to ask again after the pause or ad.
  if (platform_paused_ || is_ad_showing()) {
    say(std::string("gameplay_start blocked platform_paused=") + yes_no(platform_paused_) +
        " ad_showing=" + yes_no(is_ad_showing()));
    return;
  }
  if (gameplay_active_) return;
  gameplay_active_ = true;
  say("gameplay_start");
  bridge_->gameplay_start();
}

// Unlike the start, a stop is passed on even when gameplay is already inactive.
void AdService::gameplay_stop() {
  init_ads();
  gameplay_active_ = false;
  say("gameplay_stop");
  bridge_->gameplay_stop();
}

bool AdService::is_rewarded_speedup_available() {
  init_ads();
  const AppConfig* config = links_.config;
  // The site promo is decided first and never asks the bridge; the only obstacle is a promo
  // already showing.
  if (config != nullptr && config->should_use_site_promo()) return !site_promo_showing_;
  if (config == nullptr || !config->is_yandex_games_build()) return false;
  return bridge_->can_show_rewarded();
}

// The return value says whether an ad began, not whether a reward was earned. A refusal emits
// rewarded_closed(false) before returning, with no ad_started or ad_finished around it.
bool AdService::show_rewarded_speedup() {
  init_ads();
  if (!is_rewarded_speedup_available()) {
    rewarded_closed.emit(false);
    return false;
  }
  if (links_.game != nullptr) links_.game->save_now();
  gameplay_stop();
  if (links_.config != nullptr && links_.config->should_use_site_promo()) return show_site_promo();
  return bridge_->show_rewarded_speedup();
}

bool AdService::show_site_promo() {
  // Raised before ad_started, so listeners already see is_ad_showing() as true.
  site_promo_showing_ = true;
  gameplay_active_ = false;
  say("site_promo_started");
  ad_started.emit();
  PromoWindow* window = links_.promo_host != nullptr ? links_.promo_host->obtain_promo_window() : nullptr;
  if (window == nullptr) return promo_failed();
  // Keeps one connection per window. Connecting again at each showing would make the second close
  // report its reward twice.
  if (window != connected_promo_ || !promo_connection_.connected()) {
    promo_connection_.disconnect();
    connected_promo_ = window;
    promo_connection_ = window->promo_closed.connect([this](bool success) { on_promo_closed(success); });
  }
  window->open_popup();
  return true;
}

// ad_started has already gone out, so ad_finished must balance it before the failure is reported.
bool AdService::promo_failed() {
  site_promo_showing_ = false;
  ad_finished.emit();
  rewarded_closed.emit(false);
  return false;
}

bool AdService::is_ad_showing() const { return site_promo_showing_ || (bridge_ != nullptr && bridge_->is_ad_showing()); }

std::string AdService::get_platform_language() {
  init_ads();
  return lower(bridge_->get_platform_language());
}

void AdService::focus_canvas_soon() {
  if (bridge_ != nullptr) bridge_->focus_canvas_soon();
}

// Clears the gameplay flag so that the next gameplay_start after the resume reaches the bridge;
// the resume itself does not restart gameplay.
void AdService::on_bridge_pause(const std::string& reason) {
  platform_paused_ = true;
  gameplay_active_ = false;
  say("platform_pause_requested reason=" + reason);
  platform_pause_requested.emit(reason);
}

void AdService::on_bridge_resume(const std::string& reason) {
  platform_paused_ = false;
  say("platform_resume_requested reason=" + reason);
  platform_resume_requested.emit(reason);
}

void AdService::on_bridge_closed(bool success) {
  say(std::string("rewarded_closed success=") + yes_no(success));
  ad_finished.emit();
  rewarded_closed.emit(success);
}

void AdService::on_promo_closed(bool success) {
  // Cleared before the signals, so a listener can call gameplay_start without being blocked by the
  // finished promo.
  site_promo_showing_ = false;
  say(std::string("site_promo_closed success=") + yes_no(success));
  ad_finished.emit();
  rewarded_closed.emit(success);
}

}  // namespace aq
