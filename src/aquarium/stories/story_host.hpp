#pragma once
// What the aquarium screen's story pieces (notices, goal prompts, tutorials, the rare guest's
// polling) need of the screen. The screen implements it once; tests drive the pieces with a fake.
// The const reads have the screen's own signatures, so its existing operations answer them.

#include <string>

namespace aq {

class Button;
class GameState;
class GoalsWindow;
class ModalEventQueue;
class Node;

// Where a story window's button leads once it has closed:
// FishShop: the other windows close as for the settings window, then the fish shop opens;
// Residents: the events panel closes, the status panel expands, the residents list opens;
// EventsPanel: the events panel opens as its button does, without counting as a manual open;
// Care: the care menu opens for the current place.
enum class StoryJump { FishShop, Residents, EventsPanel, Care };
// The top buttons a tutorial makes blink.
enum class StoryTopButton { Residents, Events };
// The screen's refresh operations.
// EventsList rebuilds the events panel's list while that panel is open or moving; TopBarHotZone
// brings the coin bar's hot zone up to date.
enum class StoryRefresh { Full, NonVisual, OverlayPanels, EventsList, TopBarHotZone };

class StoryHost {
public:
  virtual ~StoryHost() = default;
  // The game being played; null when the service is missing.
  virtual GameState* game_state() const = 0;
  // The layer the code-built windows go under; null when the screen has none.
  virtual Node* ui_layer() const = 0;
  // The screen's story queue: producers offer entries, show steps are registered on it.
  virtual ModalEventQueue& story_queue() = 0;
  // True while any of the screen's windows is open (the events panel is none).
  virtual bool has_any_modal_popup_open() const = 0;
  // False once the screen is leaving or no longer in the tree: delayed checks then do nothing.
  virtual bool is_running() = 0;
  // False while the feeding or cleaning tool is on or a window is open: side decor takes no press.
  virtual bool can_handle_aquarium_side_decor_input() const = 0;
  // Clears the aquarium drawing's selection of a side decor item.
  virtual void clear_aquarium_side_decor_selection() = 0;
  // Cancels an active care tool, shows the pointer, hides the coin bar before a window opens.
  virtual void prepare_modal_ui_open(const std::string& reason) = 0;
  // The events panel is open or moving.
  virtual bool is_events_panel_busy() = 0;
  // Closes the events panel without bringing the status panel back.
  virtual void close_events_panel() = 0;
  // The goals window, made when missing with its signals connected; null without a UI layer.
  virtual GoalsWindow* goals_window() = 0;
  // Leads to the target, each as StoryJump describes.
  virtual void jump_to(StoryJump target) = 0;
  // Sets the saved blink flag (without saving) and the goals button's blinking to `enabled`.
  virtual void set_goals_button_attention(bool enabled) = 0;
  // The top button, or null while the screen has none.
  virtual Button* top_button(StoryTopButton which) = 0;
  // Gives the top button back its usual style and label.
  virtual void restyle_top_button(StoryTopButton which) = 0;
  // The plant growth time scale the live step uses (at least 0.01).
  virtual double plant_time_scale() const = 0;
  // Runs one of the screen's refreshes; Full and NonVisual also forget the rules signature.
  virtual void refresh(StoryRefresh kind) = 0;
};

}  // namespace aq
