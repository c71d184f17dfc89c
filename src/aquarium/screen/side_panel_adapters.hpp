#pragma once
// The aquarium screen's status panel seen through the port of the side-panel coordination, by a
// weak handle: a freed panel reads as absent. The events panel is a port of its own.

#include "aquarium/screen/side_panel_ports.hpp"
#include "engine/core/node_handle.hpp"

namespace aq {

class AquariumEventTimersPanel;
class AquariumStatusPanel;

class StatusPanelAdapter final : public StatusPanelPort {
public:
  void bind(AquariumStatusPanel* panel);
  AquariumStatusPanel* panel() const { return panel_.get(); }

  bool is_collapsed() const override;
  bool is_toggling() const override;
  void set_collapsed(bool collapsed) override;
  Vector2 panel_position() const override;
  double get_panel_width() const override;
  double get_expanded_height() const override;
  double get_collapsed_height() const override;

private:
  Handle<AquariumStatusPanel> panel_;
};


// The status panel's adapter and the events panel (a port itself), each null while missing.
class SidePanelPorts {
public:
  StatusPanelAdapter status;
  Handle<AquariumEventTimersPanel> events;
  StatusPanelPort* status_port() { return status.panel() != nullptr ? &status : nullptr; }
  EventsPanelPort* events_port();
};

}  // namespace aq
