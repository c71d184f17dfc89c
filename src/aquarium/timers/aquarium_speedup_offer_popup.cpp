/*
 * Builds one modal window in the constructor and reuses it for each offer. open_offer stores the
 * records, fill_texts turns them into labels and button states, and only then is the window shown;
 * close_popup hides it and empties the stored records. Since the wording is worked out from the
 * stored records on every fill, a language change while the window is open can redo it without
 * asking the caller again. Prices, refusals and the ad flag arrive ready-made; here they only
 * decide which texts appear and which buttons can be pressed.
 */
#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"

#include "aquarium/timers/fish_timer_subject.hpp"
#include "aquarium/timers/speedup_texts.hpp"
#include "base/service_registry.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dimmer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/button_click_sound.hpp"
#include "platform/popup_style.hpp"
#include "rules/fish/fish_display_text_service.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"
#include "rules/plants/plant_catalog.hpp"

namespace aq {

namespace {

const Color DIMMER_COLOR{0, 0, 0, 0.45};
// Shared by the body paragraph and the ad button's tooltip in fill_texts, so both show the same
// wording.
constexpr const char* REWARDED_WARNING_KEY = "speedup.popup.rewarded_warning";
constexpr const char* REWARDED_WARNING = "Rewarded speedup is applied after confirmation.";

std::string t(const char* key, const char* fallback) { return AquaL10nBridge::t(key, fallback); }

// The title key wins over the ready title, which then serves only as the fallback for a missing
// translation. With neither present the generic title is used, so the line never starts with an
// empty name.
std::string event_title(const Record& offer) {
  const std::string title = rec::get_string(offer, "title");
  const std::string key = rec::get_string(offer, "title_key");
  if (!key.empty()) return AquaL10nBridge::t(key, title.empty() ? SpeedupTexts::GENERIC_TITLE.fallback : title);
  return title.empty() ? SpeedupTexts::text(SpeedupTexts::GENERIC_TITLE) : title;
}

// Names the target from its ids where it can, not from the ready "target" text, so each fill looks
// the words up again instead of repeating those stored when the offer was built.
std::string subject(const Record& offer) {
  const std::string type = rec::get_string(offer, "target_type");
  if (type == "fish") {
    const std::string color_id = rec::get_string(offer, "target_color_id");
    // Without a colour id there is nothing to look up, so the colour title stored in the offer is
    // used as it stands.
    const std::string color = color_id.empty() ? rec::get_string(offer, "target_color_title")
                                               : FishDisplayTextService::get_color_title_from_id(color_id);
    return FishTimerSubject::join(FishTimerSubject::speedup_sex_word(rec::get_string(offer, "target_sex")), color);
  }
  const std::string plant_id = rec::get_string(offer, "target_plant_id");
  // A plant without an id drops through to the "target" text below, as does an offer with no known
  // type; an empty target ends in the generic title.
  if (type == "plant" && !plant_id.empty()) return PlantCatalog::get_title(plant_id);
  const std::string target = rec::get_string(offer, "target");
  return target.empty() ? SpeedupTexts::text(SpeedupTexts::GENERIC_TITLE) : target;
}

Button& add_button(Node& parent, const char* name, Vector2 minimum) {
  auto& button = parent.add<Button>(name);
  popup_style::style_button(button, FontFace::SemiBold, 17);
  button.set_custom_minimum_size(minimum);
  button.set_v_size_flags(SIZE_SHRINK_CENTER);
  return button;
}

}  // namespace

AquariumSpeedupOfferPopup::AquariumSpeedupOfferPopup(std::string name) : Control(std::move(name)) {
  set_z_index(DRAW_ORDER);
  set_anchors_preset(AnchorPreset::FullRect);
  set_size({SceneTree::VIEWPORT_WIDTH, SceneTree::VIEWPORT_HEIGHT});
  set_mouse_filter(MouseFilter::Stop);
  set_visible(false);
  build();
  // The listener is attached after build, because refreshing writes through the label and button
  // pointers that build sets. If the service is not registered, the window still works, but its
  // texts change only through open_offer or a direct refresh_language call.
  if (auto* l10n = find_service<AquariumLocalization>("Aqua_L10n")) {
    language_link_ = ScopedListener(l10n->language_changed, [this](const std::string&) { refresh_language(); });
  }
}

void AquariumSpeedupOfferPopup::build() {
  add<Dimmer>("Dimmer", DIMMER_COLOR);  // swallows every press outside the window
  const Vector2 viewport{SceneTree::VIEWPORT_WIDTH, SceneTree::VIEWPORT_HEIGHT};
  auto& window = add<Panel>("Window", popup_style::paper(popup_style::PAPER, 22, 4));
  // Centres the window: a viewport of 1280 by 720, for example, would put its top left corner at
  // (1280 - 660) / 2 = 310 and (720 - 420) / 2 = 150.
  window.set_rect({(viewport - WINDOW_SIZE) * 0.5, WINDOW_SIZE});
  window.set_clip_contents(true);
  auto& margin = window.add<Margin>("Margin");
  margin.set_margins(26, 22, 26, 22);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& rows = margin.add<VBox>("Rows");
  rows.set_separation(12);
  title_ = &popup_style::add_label(rows, "Title", FontFace::SemiBold, 25);
  title_->set_align(HAlign::Center);
  body_ = &popup_style::add_label(rows, "Body", FontFace::Regular, 17);
  // The body takes the height left over by the title and the button row, which keeps the buttons
  // at the bottom however short the text is.
  body_->set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  auto& buttons = rows.add<HBox>("Buttons");
  buttons.set_separation(12);
  buttons.set_alignment(BoxAlign::Center);
  ad_button_ = &add_button(buttons, "AdButton", {205, 48});
  coin_button_ = &add_button(buttons, "CoinButton", {160, 48});
  cancel_button_ = &add_button(buttons, "CancelButton", {150, 48});
  // The paying buttons play nothing themselves; the screen plays the coin sound on success.
  ad_button_->set_marker(SKIP_BUTTON_CLICK_SOUND, true);
  coin_button_->set_marker(SKIP_BUTTON_CLICK_SOUND, true);
  // Emitting a copy matters because a listener may call close_popup, which replaces request_ while
  // the signal is still being delivered by reference.
  ad_button_->pressed.connect(*this, [this] { ad_speedup_confirmed.emit(Record(request_)); });
  coin_button_->pressed.connect(*this, [this] { coin_speedup_confirmed.emit(Record(request_)); });
  cancel_button_->pressed.connect(*this, [this] { close_popup(); });
  connect_button_click_sound(*cancel_button_);
}

void AquariumSpeedupOfferPopup::open_offer(const Record& request_data, const Record& offer_info,
                                           const Record& coin_state, bool rewarded_available) {
  // Anything that is not an object is stored as an empty one, so the later field reads always work
  // on an object.
  request_ = request_data.is_object() ? request_data : Record::object();
  offer_ = offer_info.is_object() ? offer_info : Record::object();
  coin_state_ = coin_state.is_object() ? coin_state : Record::object();
  rewarded_available_ = rewarded_available;
  fill_texts();
  set_visible(true);
}

// Emits nothing, so cancelling is silent towards the owner. After this call request() gives an
// empty object; whoever still needs the request has to take it before closing.
void AquariumSpeedupOfferPopup::close_popup() {
  set_visible(false);
  request_ = Record::object();
  offer_ = Record::object();
  coin_state_ = Record::object();
  rewarded_available_ = false;
}

void AquariumSpeedupOfferPopup::refresh_language() {
  // A hidden window can keep old wording, since open_offer fills everything again before showing
  // it.
  if (is_visible()) fill_texts();
}

std::string AquariumSpeedupOfferPopup::target_line(const Record& offer) {
  return event_title(offer) + " — " + subject(offer);
}

// Needs the nodes made by build. The body quotes no seconds: its last fixed paragraph says that
// the exact figure is worked out on confirmation.
void AquariumSpeedupOfferPopup::fill_texts() {
  title_->set_text(t("speedup.popup.title", "Ускорить событие"));
  std::string body =
      AquaL10nBridge::tf("speedup.popup.target", Record{{"target", target_line(offer_)}}, "Что ускоряем:\n{target}");
  // Three fixed paragraphs in this order, each set off by a blank line.
  for (const auto& [key, fallback] : {std::pair{"speedup.popup.reward_header", "Что даст ускорение:"},
                                      std::pair{"speedup.popup.coin_description", "Сократить оставшееся время в 2 раза"},
                                      std::pair{"speedup.popup.dynamic_note",
                                                "Точный расчёт будет сделан в момент подтверждения."}}) {
    body += "\n\n" + t(key, fallback);
  }
  if (rewarded_available_) body += "\n\n" + t(REWARDED_WARNING_KEY, REWARDED_WARNING);
  body_->set_text(body);
  ad_button_->set_visible(rewarded_available_);
  ad_button_->set_disabled(!rewarded_available_);
  ad_button_->set_text(t("speedup.popup.ad_button", "Rewarded speedup"));
  ad_button_->set_tooltip(t(REWARDED_WARNING_KEY, REWARDED_WARNING));
  fill_coin_button();
  cancel_button_->set_text(t("speedup.popup.cancel", "Отмена"));
}

void AquariumSpeedupOfferPopup::fill_coin_button() {
  // The price stays 0 when the speed-up was refused before it was priced; the button then shows
  // the reason itself, or the generic "unavailable" text if there is none.
  const int64_t price = rec::get_int(coin_state_, "price");
  const bool available = rec::get_bool(coin_state_, "available");
  const std::string reason = rec::get_string(coin_state_, "reason");
  if (price > 0) {
    coin_button_->set_text(available ? t("speedup.popup.coin_button", "Ускорить за монеты")
                                     : SpeedupTexts::need_coins(price));
  } else {
    coin_button_->set_text(reason.empty() ? SpeedupTexts::text(SpeedupTexts::UNAVAILABLE) : reason);
  }
  coin_button_->set_disabled(!available);
  // Set on every fill, so that a reason from an earlier offer does not linger on a button that can
  // now be pressed.
  coin_button_->set_tooltip(available ? "" : reason);
}

}  // namespace aq
