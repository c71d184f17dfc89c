#include "aquarium/stories/story_test_host.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/layout_registry.hpp"
#include "engine/ui/button.hpp"

namespace aq::stories_test {

StoryTestHost::StoryTestHost(bool with_stand_ins) {
  start_game();
  show_empty_screen("StoryHost", "story_host");
  // The queue is made after the screen because its first hook ties deferred calls to that screen.
  // Both hooks capture this, so the host must outlive the queue's use of them.
  queue = std::make_unique<ModalEventQueue>(ModalEventQueue::Hooks{
      [this](std::function<void()> fn) { h.tree().call_deferred(*screen, std::move(fn)); },
      [this] { return has_any_modal_popup_open(); }});
  // Tests of the real windows pass false and register the real layouts under these same names.
  if (with_stand_ins) {
    LayoutRegistry& layouts = h.tree().layouts();
    layouts.add(FISH_UNLOCK_POPUP_LAYOUT, [] { return std::make_unique<StandInUnlock>(); });
    layouts.add(FISH_BIRTH_POPUP_LAYOUT, [] { return std::make_unique<StandInBirth>(); });
    layouts.add(ACHIEVEMENT_READY_POPUP_LAYOUT, [] { return std::make_unique<StandInReady>(); });
    layouts.add(FIRST_DAY_GOAL_POPUP_LAYOUT, [] { return std::make_unique<StandInFirstDay>(); });
    layouts.add(RARE_FISH_OFFER_POPUP_LAYOUT, [] { return std::make_unique<StandInRare>(); });
    layouts.add(FISH_ACCOUNTANT_POPUP_LAYOUT, [] { return std::make_unique<StandInAccountant>(); });
    layouts.add(GOAL_ADVISOR_POPUP_LAYOUT, [] { return std::make_unique<StandInAdvisor>(); });
    layouts.add(FIRST_CYCLE_COMPLETE_POPUP_LAYOUT, [] { return std::make_unique<StandInPage>(); });
  }
  h.step();
}

// The windows under test reach the queue and this host while the tree shuts down.
StoryTestHost::~StoryTestHost() { close(); }

Node* StoryTestHost::ui_layer() const { return no_ui_layer ? nullptr : screen->ui_layer(); }

GoalsWindow* StoryTestHost::goals_window() {
  if (no_goals_window || no_ui_layer) return nullptr;
  if (auto* goals = screen->ui_layer()->get_node_as<StandInGoals>("AchievementsPopup")) return goals;
  return &screen->ui_layer()->add<StandInGoals>();
}

Button* StoryTestHost::top_button(StoryTopButton which) {
  if (no_top_buttons) return nullptr;
  const char* name = which == StoryTopButton::Residents ? "ResidentsButton" : "EventsButton";
  if (auto* button = screen->ui_layer()->get_node_as<Button>(name)) return button;
  return &screen->ui_layer()->add<Button>(name, name);
}

// Goes to the screen's layer directly rather than through ui_layer(), so it still works when
// no_ui_layer is set. A shop opened by jump_to has no node here and counts through
// other_window_open.
bool StoryTestHost::has_any_modal_popup_open() const {
  if (other_window_open) return true;
  for (const auto& child : screen->ui_layer()->children()) {
    // The top buttons are no windows.
    if (dynamic_cast<const Button*>(child.get()) == nullptr && is_story_node_open(child.get())) return true;
  }
  return false;
}

// Can be called repeatedly: an aquarium_id already present is kept, while the opened flag, the
// type and the current place are set again. The record is returned by reference, so edits reach
// the game state.
SlotRecord& StoryTestHost::place() {
  SlotRecord& slot = state->get_slot_data(0);
  if (rec::get_string(slot, "aquarium_id").empty()) slot["aquarium_id"] = "cup";
  slot["opened"] = true;
  state->slot_states[0] = true;
  state->slot_aquarium_types[0] = "cup";
  state->current_slot_id = 0;
  state->current_aquarium_type = "cup";
  return slot;
}

// Reads the file anew on every call. Parsing runs with exceptions off, so a missing or broken file
// gives a discarded value instead of throwing here.
Record StoryTestHost::saved() {
  std::ifstream file(folder.file(AquariumSaveService::SAVE_FILE_NAME));
  std::stringstream text;
  text << file.rdbuf();
  return Record::parse(text.str(), nullptr, false);
}

}  // namespace aq::stories_test
