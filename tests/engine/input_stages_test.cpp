/*
 * Feeds presses and keys into a headless tree and checks which stages see them, and in what order.
 * The fixture builds one scene whose stages append to one shared list, and each test adds its own
 * watchers, sends input and compares the whole list, so a stage that should stay silent is checked
 * too. The list only grows, so a test that sends input in two parts clears it in between.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/headless/headless.hpp"
#include "engine/ui/label.hpp"

namespace aq {
namespace {

// A window (stops the pointer) holding a zone that passes it on, under a caption that ignores it;
// every stage notes the pointer presses and keys it sees.
struct InputStages : ::testing::Test {
  Headless h;
  Node* screen = nullptr;
  std::vector<std::string> seen;

  void SetUp() override {
    auto s = std::make_unique<Node>("Screen");
    screen = s.get();
    auto& window = s->add<Control>("Window");
    window.set_rect({{0, 0}, {400, 400}});
    auto& zone = window.add<Control>("Zone");
    // The window sits at the origin, so the zone covers 100 to 200 on both axes of the screen and
    // a press at 150, 150 lands in its middle.
    zone.set_rect({{100, 100}, {100, 100}});
    zone.set_mouse_filter(MouseFilter::Pass);
    window.add<Label>("Caption", "Аквариум").set_rect({{100, 100}, {100, 100}});
    note_presses(window, "window");
    note_presses(zone, "zone");
    h.tree().set_scene(std::move(s), "test");
    h.tree().add_unhandled_input(*screen, [this](InputEvent& e) { note(e, "unhandled"); });
  }
  // Releases add nothing, which is why a mouse_up leaves the list as it was. A press adds the bare
  // stage name, a key adds a suffix.
  void note(const InputEvent& e, const std::string& stage) {
    if (e.is_pointer_press()) seen.push_back(stage);
    if (e.kind == InputKind::Key && e.pressed) seen.push_back(stage + (e.echo ? " echo" : " key"));
  }
  void note_presses(Control& c, const std::string& stage) {
    // The stage is captured by value: callers pass literals, so the string behind the reference is
    // gone once this returns.
    c.gui_event.connect(*screen, [this, stage](InputEvent& e) { note(e, stage); });
  }
};

TEST_F(InputStages, watchers_come_first_then_the_controls_up_to_a_stop_then_the_unhandled_stage) {
  h.tree().add_input_watcher(*screen, [this](InputEvent& e) { note(e, "watcher"); });
  h.mouse_down({150, 150});  // on the zone, through the caption that ignores the mouse
  h.mouse_up({150, 150});
  EXPECT_EQ(seen, (std::vector<std::string>{"watcher", "zone", "window"}));
  seen.clear();
  h.mouse_down({600, 600});  // over no control
  EXPECT_EQ(seen, (std::vector<std::string>{"watcher", "unhandled"}));
}

TEST_F(InputStages, a_watcher_that_sets_the_event_handled_stops_it) {
  h.tree().add_input_watcher(*screen, [this](InputEvent& e) {
    note(e, "tool");
    e.set_handled();
  });
  h.mouse_down({150, 150});
  h.key(SDLK_ESCAPE);
  EXPECT_EQ(seen, (std::vector<std::string>{"tool", "tool key"}));
}

TEST_F(InputStages, keys_reach_the_unhandled_stage_with_their_echo_flag_and_a_freed_watcher_is_gone) {
  auto& tool = screen->add<Node>("Tool");
  h.tree().add_input_watcher(tool, [this](InputEvent& e) { note(e, "tool"); });
  h.key(SDLK_F11);
  h.key(SDLK_F11, true, true);
  EXPECT_EQ(seen, (std::vector<std::string>{"tool key", "unhandled key", "tool echo", "unhandled echo"}));
  seen.clear();
  tool.queue_free();
  // The test takes no step after queue_free, yet the queued tool already notes nothing.
  h.key(SDLK_ESCAPE);
  EXPECT_EQ(seen, (std::vector<std::string>{"unhandled key"}));
}

}  // namespace
}  // namespace aq
