/*
 * Turns page callbacks into signals and game requests into yg* calls, while tracking whether an ad
 * is showing and whether the platform has paused the game. init_sdk has to come first, since it
 * installs the callbacks and sets the flag without which no ad starts. An ad runs from
 * show_rewarded_speedup to a close, an error or a refused call, and each of these ends in
 * rewarded_closed and then end_ad. A resume that arrives during the ad is held until that point.
 */
#include "platform/yandex_bridge.hpp"

#include "base/log.hpp"
#include "platform/js_host.hpp"
#include "platform/language_id.hpp"
#include "state/language_sources.hpp"

namespace aq {

namespace {

constexpr const char* TAG = "YandexBridge";

const char* yes_no(bool value) { return value ? "true" : "false"; }

void say(const std::string& message) { log::info(TAG, message); }

// The first argument the page passed, as text; `fallback` when it is missing or empty.
std::string first_text(const Record& args, const char* fallback) {
  // Covers a call without arguments as well as a null first one, so the signals carry a usable
  // reason.
  if (!args.is_array() || args.empty() || args[0].is_null()) return fallback;
  std::string text = rec::to_text(args[0]);
  return text.empty() ? fallback : text;
}

// The truth value of the first argument; false when there is none.
bool first_truth(const Record& args) {
  if (!args.is_array() || args.empty()) return false;
  const Record& value = args[0];
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0.0;
  if (value.is_string()) return !value.get<std::string>().empty();
  return false;
}

}  // namespace

YandexBridge::YandexBridge(JsHost& page, LocaleSource locale)
    : page_(page), locale_(locale ? std::move(locale) : LocaleSource(system_locale_name)) {}

void YandexBridge::init_sdk() {
  say("init_sdk start");
  if (init_started_) {
    say("init_sdk skipped: already started");
    return;
  }
  // Set before the page is called, so a repeated or nested init_sdk cannot install the callbacks
  // twice.
  init_started_ = true;
  // The handlers must be in place before ygInit, because the page may call them from then on.
  install_callbacks();
  say("callbacks registered");
  sdk_ready_ = js_truthy(page_.call("ygInit"));
  say(std::string("init_sdk result=") + yes_no(sdk_ready_));
  sdk_initialized.emit(sdk_ready_);
}

void YandexBridge::install_callbacks() {
  page_.set_callback("yg_pause_cb", [this](const Record& args) { on_pause(args); });
  page_.set_callback("yg_resume_cb", [this](const Record& args) { on_resume(args); });
  page_.set_callback("yg_rewarded_reward_cb", [this](const Record& args) { on_reward(args); });
  page_.set_callback("yg_rewarded_closed_cb", [this](const Record& args) { on_closed(args); });
  page_.set_callback("yg_rewarded_error_cb", [this](const Record& args) { on_error(args); });
}

std::string YandexBridge::page_language() {
  // When the page has its own function its answer is final: an empty one leads to the locale, not
  // to the SDK global below.
  if (page_.has_function("ygGetLang")) {
    const std::optional<Record> answer = page_.call("ygGetLang");
    return answer && !answer->is_null() ? rec::to_text(*answer) : "";
  }
  const std::optional<Record> lang = page_.read_global("ysdk.environment.i18n.lang");
  return lang && lang->is_string() ? lang->get<std::string>() : "";
}

std::string YandexBridge::get_platform_language() {
  std::string language = page_language();
  if (language.empty()) language = locale_();
  return language_code(language);
}

void YandexBridge::game_ready() {
  if (game_ready_sent_) return;
  game_ready_sent_ = true;
  page_.call("ygGameReady");
}

void YandexBridge::gameplay_start() {
  // Gameplay must not be reported as running while the portal holds the game paused or an ad
  // covers it.
  if (platform_paused_ || ad_showing_) {
    say(std::string("gameplay_start blocked platform_paused=") + yes_no(platform_paused_) +
        " ad_showing=" + yes_no(ad_showing_));
    return;
  }
  say("gameplay_start");
  page_.call("ygGameplayStart");
}

void YandexBridge::gameplay_stop() {
  say("gameplay_stop");
  page_.call("ygGameplayStop");
}

bool YandexBridge::focus_canvas_soon() {
  page_.call("ygFocusGameCanvasSoon");
  return true;
}

bool YandexBridge::show_rewarded_speedup() {
  if (!can_show_rewarded()) {
    // A refused request still gets a close, so a caller waiting for the outcome is released.
    signals_.rewarded_closed.emit(false);
    return false;
  }
  // All three flags are reset before the page is called, since its callbacks may arrive inside
  // that call and read them.
  reward_granted_for_current_ad_ = false;
  ad_ended_by_error_ = false;
  ad_showing_ = true;
  say("rewarded_started");
  signals_.rewarded_started.emit();
  if (js_truthy(page_.call("ygShowRewardedAd"))) return true;
  // The page may already have ended the ad through a callback inside the call.
  if (!ad_showing_) return false;
  ad_showing_ = false;
  say("rewarded_unavailable");
  signals_.rewarded_error.emit("rewarded_unavailable");
  signals_.rewarded_closed.emit(false);
  end_ad();
  return false;
}

void YandexBridge::on_pause(const Record& args) {
  const std::string reason = first_text(args, "platform_pause");
  platform_paused_ = true;
  // A newer pause cancels a resume held back during the ad, so the game stays paused when the ad
  // ends.
  resume_after_ad_.reset();
  say("platform_pause reason=" + reason);
  signals_.platform_pause_requested.emit(reason);
}

void YandexBridge::on_resume(const Record& args) {
  const std::string reason = first_text(args, "platform_resume");
  if (ad_showing_) {
    say("platform_resume ignored during ad reason=" + reason);
    resume_after_ad_ = reason;
    return;
  }
  apply_resume(reason);
}

void YandexBridge::apply_resume(const std::string& reason) {
  platform_paused_ = false;
  say("platform_resume reason=" + reason);
  signals_.platform_resume_requested.emit(reason);
}

void YandexBridge::on_reward(const Record&) {
  reward_granted_for_current_ad_ = true;
  say("rewarded_rewarded");
  rewarded_rewarded.emit();
}

void YandexBridge::on_closed(const Record& args) {
  // A close that follows an error belongs to an ad already reported as closed. It is swallowed
  // once, so listeners do not get a second rewarded_closed.
  if (ad_ended_by_error_ && !ad_showing_) {
    say("rewarded_closed ignored: the ad already ended with an error");
    ad_ended_by_error_ = false;
    return;
  }
  ad_showing_ = false;
  const bool page_success = first_truth(args);
  // Both are required: a close with true but no earlier reward callback counts as false.
  const bool success = page_success && reward_granted_for_current_ad_;
  reward_granted_for_current_ad_ = false;
  say(std::string("rewarded_closed js_success=") + yes_no(page_success) + " success=" + yes_no(success));
  signals_.rewarded_closed.emit(success);
  end_ad();
}

void YandexBridge::on_error(const Record& args) {
  // Remembered because an error that arrives with no ad showing is passed on but must not produce
  // a close.
  const bool was_showing = ad_showing_;
  ad_showing_ = false;
  reward_granted_for_current_ad_ = false;
  say("rewarded_error");
  signals_.rewarded_error.emit(first_text(args, "rewarded_error"));
  if (!was_showing) return;
  // An error ends the ad: it counts as closed without success, so nobody waits for a close
  // callback that the page may never send.
  ad_ended_by_error_ = true;
  signals_.rewarded_closed.emit(false);
  end_ad();
}

void YandexBridge::end_ad() {
  // A listener of rewarded_closed may have started the next ad already; the held resume then waits
  // for that one.
  if (!resume_after_ad_ || ad_showing_) return;
  const std::string reason = *resume_after_ad_;
  resume_after_ad_.reset();
  // Without a pause in force there is nothing to resume, and the held reason is dropped.
  if (platform_paused_) apply_resume(reason);
}

}  // namespace aq
