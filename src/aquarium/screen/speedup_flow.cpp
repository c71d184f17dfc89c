/*
 * Ties the shared speed-up offer flow to the aquarium scene. A request prepares the screen for a
 * modal window, builds the popup and the flow if needed, and hands its record to the flow. The
 * flow's signals come back through scoped listeners that cancel care tools, refresh and save the
 * scene, show a toast or settle the gameplay marker debt around an ad.
 */
#include "aquarium/screen/speedup_flow.hpp"

#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/platform_pause_flow.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"
#include "aquarium/timers/speedup_offer_flow.hpp"
#include "base/log.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/label.hpp"
#include "platform/ad_service.hpp"
#include "room/room_services.hpp"
#include "state/game_state.hpp"

namespace aq {
namespace {

const Color TEXT_COLOR{0.1686, 0.1686, 0.1686, 1};
const Color TOAST_OUTLINE{1, 0.98, 0.94, 1};

}  // namespace

SpeedupFlow::SpeedupFlow(AquariumScene& scene) : scene_(scene) {}
SpeedupFlow::~SpeedupFlow() = default;

AquariumSpeedupOfferPopup* SpeedupFlow::popup() const { return popup_.get(); }

void SpeedupFlow::build() {
  Node* ui = scene_.ui_layer();
  GameState* state = scene_.game_state();
  // A call made before the layer, state and rules exist leaves nothing behind and can be repeated;
  // a live popup prevents a second build.
  if (ui == nullptr || state == nullptr || scene_.speedup_rules() == nullptr || popup_) return;
  auto& window = ui->add<AquariumSpeedupOfferPopup>("SpeedupOfferPopup");
  window.set_z_index(AquariumSpeedupOfferPopup::DRAW_ORDER);
  popup_ = window.handle<AquariumSpeedupOfferPopup>();
  scene_.windows().register_window(window, false);
  AdService* ads = room::ads();
  flow_ = std::make_unique<SpeedupOfferFlow>(SpeedupOfferFlow::Links{*state, *scene_.speedup_rules(), window, ads});
  tools_link_ = ScopedListener(flow_->tools_end_requested, [this] { scene_.care_tools().cancel_active_tool_modes(); });
  applied_link_ = ScopedListener(flow_->speedup_applied, [this](const Record&, const Record& result) { on_applied(result); });
  GameplayMarkerDebt& debt = scene_.pause_flow().marker_debt();
  // Both ad listeners hold the debt by reference, so the scene's pause flow must outlive these
  // links.
  ad_request_link_ = ScopedListener(flow_->rewarded_requested, [&debt] { debt.owe(); });
  ad_end_link_ = ScopedListener(flow_->rewarded_finished, [&debt] { debt.pay_if_free(); });
  notice_link_ = ScopedListener(flow_->notice_requested, [this](const std::string& text) {
    show_speedup_toast(text);
    scene_.refresh_non_visual_ui();
  });
}

void SpeedupFlow::on_speedup_requested(const Record& request) {
  scene_.prepare_modal_ui_open("speedup_popup");
  // Covers a request that comes before an earlier build could succeed; flow_ stays null if
  // something is still lacking, and the request is then dropped.
  build();
  if (flow_) flow_->request_speedup(request);
}

void SpeedupFlow::on_applied(const Record& result) {
  const std::string message = rec::get_string(result, "message", "Таймер ускорен.");
  log::info("SPEEDUP", (rec::get_int(result, "price") > 0 ? "За монеты: " : "") + message);
  // The runtime is brought up to date before the redraw and the save, so both work from the state
  // after the speed-up.
  scene_.update_active_runtime();
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  scene_.save_now();
  scene_.rebuild_residents_if_visible();
}

void SpeedupFlow::show_speedup_toast(const std::string& text) {
  Node* ui = scene_.ui_layer();
  if (text.empty() || ui == nullptr) return;
  Label* toast = toast_.get();
  if (toast == nullptr) {
    toast = &ui->add<Label>("SpeedupToast");
    toast->set_z_index(SPEEDUP_TOAST_Z_INDEX);
    toast->set_font(FontFace::SemiBold, 18);
    toast->set_color(TEXT_COLOR);
    toast->set_outline(4, TOAST_OUTLINE);
    toast->set_align(HAlign::Center, VAlign::Center);
    toast->set_mouse_filter(MouseFilter::Ignore);
    // Anchored to the middle of the top edge: 360 wide gives offsets of -180 to 180, and the
    // height runs from 86 to 134.
    toast->set_anchors_and_offsets({0.5, 0, 0.5, 0}, -TOAST_WIDTH / 2, TOAST_TOP, TOAST_WIDTH / 2,
                                   TOAST_TOP + TOAST_HEIGHT);
    toast_ = toast->handle<Label>();
  }
  toast->set_text(text);
  // A reused label may have been left transparent and hidden by its last fade, so both are
  // restored.
  toast->set_alpha(1.0);
  toast->set_visible(true);
  // An earlier fade still running would dim and hide the new text too soon. The new one holds for
  // 1.6 seconds and fades for 0.35, so the toast is gone after 1.95.
  if (toast_fade_) toast_fade_->kill();
  toast_fade_ = scene_.tree()->create_tween(*toast);
  toast_fade_->tween_interval(TOAST_HOLD_SECONDS);
  toast_fade_->tween_property(*toast, TweenProperty::Alpha, 0.0, TOAST_FADE_SECONDS);
  // The callback keeps a weak handle instead of the raw pointer, as the label may be freed before
  // the fade ends.
  Handle<Label> held = toast_;
  toast_fade_->tween_callback([held] {
    if (Label* label = held.get()) label->set_visible(false);
  });
}

}  // namespace aq
