// The screen's answer to a change of language: the top buttons, the coin bar, the side panels and
// the events list, then every open window that shows texts of its own.

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/panels/aquarium_inspect_popup.hpp"
#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/panels/care_popup.hpp"
#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/top_bar_hot_zone.hpp"
#include "aquarium/screen/top_buttons.hpp"
#include "aquarium/stories/aquarium_side_decor_story.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/first_tutorials.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "platform/aquarium_localization.hpp"
#include "room/room_services.hpp"
#include "shops/decor_select_popup.hpp"
#include "shops/equipment_select_popup.hpp"
#include "shops/fish_select_popup.hpp"
#include "shops/ground_select_popup.hpp"
#include "shops/plants_select_popup.hpp"

namespace aq {

// Hooks the screen to the localization's language signal and, on each change, pushes new texts
// through the parts already built. The subscription is held in a member link, and without a
// localization service none is made. The parts that stay on screen are restyled or refreshed
// first, then the windows that are open.
void AquariumScene::connect_language() {
  AquariumLocalization* l10n = room::l10n();
  if (l10n == nullptr) return;
  language_link_ = ScopedListener(l10n->language_changed, [this](const std::string&) { on_language_changed(); });
}

void AquariumScene::on_language_changed() {
  top_buttons_->style_all();
  top_buttons_->sync_goals_button_attention_from_state();
  hot_zone_->refresh_top_bar_balance();
  if (AquariumStatusPanel* status = status_panel()) status->refresh_language();
  if (AquariumActionsPanel* actions = actions_panel()) actions->refresh_language();
  if (AquariumEventTimersPanel* events = windows_->events_panel()) events->refresh_language();
  // The presenter runs after both panels have switched their own texts, so the status and action
  // states it writes come last.
  panels_->refresh_status_panel();
  panels_->refresh_action_availability();
  refresh_event_timers_panel();
  // A generic lambda, because the windows have different types and it needs only is_visible and
  // refresh_language from each. A window that is null or hidden is passed over.
  const auto relabel = [](auto* window) {
    if (window != nullptr && window->is_visible()) window->refresh_language();
  };
  relabel(residents_popup());
  relabel(care_popup());
  relabel(fish_shop());
  relabel(ground_shop());
  relabel(plants_shop());
  relabel(equipment_shop());
  relabel(decor_shop());
  stories_->tutorials().refresh_first_tutorial_popup_language();
  stories_->side_decor().refresh_language();
  // This window gets its whole info built again instead of a relabel, since its texts arrive as
  // data from build_inspect_info.
  if (AquariumInspectPopup* inspect = windows_->inspect_popup(); inspect != nullptr && inspect->is_visible()) {
    inspect->update_info(windows_->build_inspect_info());
  }
}

}  // namespace aq
