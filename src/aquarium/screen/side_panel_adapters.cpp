/*
 * Passes the side-panel coordination's questions and requests on to the status panel while its
 * weak handle is live; without a panel, requests do nothing, flags read false and geometry reads
 * as zero.
 */
#include "aquarium/screen/side_panel_adapters.hpp"

#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"

namespace aq {

void StatusPanelAdapter::bind(AquariumStatusPanel* panel) {
  panel_ = panel != nullptr ? panel->handle<AquariumStatusPanel>() : Handle<AquariumStatusPanel>();
}

bool StatusPanelAdapter::is_collapsed() const { return panel_ && panel_->is_collapsed(); }
bool StatusPanelAdapter::is_toggling() const { return panel_ && panel_->is_toggling(); }
void StatusPanelAdapter::set_collapsed(bool collapsed) {
  if (panel_) panel_->set_collapsed(collapsed);
}
Vector2 StatusPanelAdapter::panel_position() const { return panel_ ? panel_->position() : Vector2{}; }
double StatusPanelAdapter::get_panel_width() const { return panel_ ? panel_->get_panel_width() : 0.0; }
double StatusPanelAdapter::get_expanded_height() const { return panel_ ? panel_->get_expanded_height() : 0.0; }
double StatusPanelAdapter::get_collapsed_height() const { return panel_ ? panel_->get_collapsed_height() : 0.0; }

// Defined here because the header only forward-declares the panel class, and turning its pointer
// into an EventsPanelPort needs the full type.
EventsPanelPort* SidePanelPorts::events_port() { return events.get(); }

}  // namespace aq
