#pragma once
// The windows of the aquarium screen: every window counts in one list that answers whether any
// is open, which of them hide the events panel, and which a care tool closes; plus the windows
// the screen builds in code itself (the events button with its panel, the inspection window)
// and the inspection window's jump to a remedy.

#include <functional>
#include <string>
#include <vector>

#include "base/record.hpp"
#include "engine/core/node_handle.hpp"

namespace aq {

class AquariumEventTimersPanel;
class AquariumInspectPopup;
class AquariumScene;
class Button;
class Node;

class SceneWindows {
public:
  struct Entry {
    Handle<Node> window;
    // While it is visible the events panel is hidden (its state stays).
    bool hides_events_panel = false;
    // How a starting care tool closes it; none leaves it open.
    std::function<void()> close_for_tool_mode;
  };

  explicit SceneWindows(AquariumScene& scene) : scene_(scene) {}

  void register_window(Node& window, bool hides_events_panel, std::function<void()> close_for_tool_mode = {});
  // A window that its owner builds (and may free) when needed, looked up by its path under the
  // screen each time the question is asked.
  // A care tool hides it when `hide_for_tool_mode`.
  void register_window_path(std::string path, bool hides_events_panel, bool hide_for_tool_mode = false);
  bool any_open() const;
  bool any_hiding_events_panel_open() const;
  void close_windows_for_tool_mode();

  // Builds the events button and the events panel once and connects them.
  void ensure_events_ui();
  AquariumEventTimersPanel* events_panel() const;
  Button* events_button() const;

  void ensure_inspect_popup();
  AquariumInspectPopup* inspect_popup() const;
  void open_inspect_popup();
  Record build_inspect_info();
  void on_inspect_popup_action_requested(const std::string& action_id);

private:
  AquariumScene& scene_;
  struct NamedEntry {
    std::string path;
    bool hides_events_panel = false;
    bool hide_for_tool_mode = false;
  };

  std::vector<Entry> entries_;
  std::vector<NamedEntry> named_;
  Handle<Button> events_button_;
  Handle<AquariumEventTimersPanel> events_panel_;
  Handle<AquariumInspectPopup> inspect_popup_;
};

}  // namespace aq
