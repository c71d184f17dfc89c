/*
 * Counts the frames a headless screen presents, to show that a frame is drawn when the picture
 * changes and none while it rests. ShownScreen builds a small scene and shows it once. The tests
 * then make a change, run a number of frames through presented_over() and compare the growth of
 * the presented count with an exact figure. Three small node classes stand for a node that
 * animates itself, one that asks for its redraws, and one that only processes.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/timer.hpp"
#include "engine/draw/circle.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"

namespace aq {
namespace {

const Color CREAM{1.0, 0.95, 0.85, 1.0};
const Color INK{0.2, 0.15, 0.1, 1.0};
// The constructor places the dot here and the "moved to where it is" case sets the same value
// again, so the two must stay equal for that case to expect no frame.
const Vector2 DOT_AT{800, 400};
// Inside the button, which spans x 500 to 660 and y 100 to 148; the offset {10, 5} used below
// gives {570, 125}, still inside.
const Vector2 ON_BUTTON{560, 120};
const Vector2 EMPTY_SPOT{1100, 650};

// A fish that swims by its own process() and draws itself: the tree cannot see it move.
class Swimmer : public Node2D {
public:
  using Node2D::Node2D;
  // Moves the circle inside the node's own space while the node's position stays put. At 60 steps
  // a second each step adds 100 / 60, about 1.67 units.
  void process(double dt) override { phase_ += dt * 100.0; }
  void draw(Renderer& renderer, const DrawState& state) override {
    renderer.fill_circle(state.transform, {phase_, 0.0}, 10.0, INK);
  }

private:
  double phase_ = 0.0;
};

// A gauge that draws itself from a level it is told: it asks for its frames itself.
class Gauge : public Node2D {
public:
  using Node2D::Node2D;
  void set_level(double level) {
    level_ = level;
    // Asked for on each call, even when the level is the one already held; there is no comparison
    // with the old value.
    queue_redraw();
  }
  void draw(Renderer& renderer, const DrawState& state) override {
    renderer.fill_rect(state.transform, {{0, 0}, {level_, 10}}, INK);
  }

private:
  double level_ = 10.0;
};

// Counts its own steps and draws nothing of its own.
class Counter : public Node2D {
public:
  using Node2D::Node2D;
  int steps = 0;
  void process(double) override { ++steps; }
};

// A screen of a panel with a title, a button and a dot, shown in one frame.
struct ShownScreen {
  Headless h;
  // These pointers do not own their nodes, which belong to the tree inside h. One that is freed,
  // as the title is in a case below, must not be used afterwards.
  Node* screen = nullptr;
  Panel* panel = nullptr;
  Label* title = nullptr;
  Button* buy = nullptr;
  Circle* dot = nullptr;

  ShownScreen() {
    auto s = std::make_unique<Node>("Screen");
    screen = s.get();
    panel = &screen->add<Panel>("Panel", StyleBox::flat(CREAM, 12).set_border(INK, 2));
    panel->set_rect({{100, 100}, {300, 200}});
    title = &panel->add<Label>("Title", "Рыбы");
    title->set_rect({{20, 20}, {200, 30}});
    buy = &screen->add<Button>("Buy", "Купить");
    buy->set_rect({{500, 100}, {160, 48}});
    dot = &screen->add<Circle>("Dot", 20.0, INK);
    dot->set_position(DOT_AT);
    // Moving the unique_ptr hands over ownership without moving the nodes, so the pointers taken
    // above stay good.
    h.tree().set_scene(std::move(s), "test");
    h.run_frames(1);
  }
  // Frames presented over the next `frames` frames.
  int presented_over(int frames) {
    // The count runs from the start of h, so only the difference belongs to these frames. Tests
    // also call this with 1 to use up a redraw that is already due before they measure.
    const int before = h.presented_frames();
    h.run_frames(frames);
    return h.presented_frames() - before;
  }
};

struct Redraw : ::testing::Test, ShownScreen {
  void SetUp() override {
    ASSERT_TRUE(h.ok());
    // The starting point of the tests: the first picture has been presented and no redraw is left
    // over from building the scene.
    ASSERT_EQ(h.presented_frames(), 1);
  }
};

TEST_F(Redraw, a_screen_at_rest_presents_nothing_while_its_fixed_steps_timers_and_processing_go_on) {
  auto& counter = screen->add<Counter>("Counter");
  auto& ticker = screen->add<Timer>("Ticker", 0.5, false);
  int ticks = 0;
  ticker.timeout.connect(*screen, [&ticks] { ++ticks; });
  ticker.start();
  int late_calls = 0;
  h.tree().after(2.0, *screen, [&late_calls] { ++late_calls; });
  presented_over(1);  // the nodes just added
  // Cleared after the settling frame, so it covers exactly the 600 frames below. The ticks are not
  // cleared and span 601 frames: at 30 steps per half second that is still 20 whole periods, as a
  // 21st would need 630 steps.
  counter.steps = 0;
  const uint64_t steps = h.tree().frame_count();

  EXPECT_EQ(presented_over(10 * 60), 0);
  EXPECT_EQ(h.tree().frame_count(), steps + 600);
  EXPECT_EQ(counter.steps, 600);
  EXPECT_EQ(ticks, 20);
  EXPECT_EQ(late_calls, 1);
  EXPECT_TRUE(h.presented_picture_is_current());
}

TEST_F(Redraw, each_change_to_what_is_drawn_presents_one_frame_and_a_value_set_again_none) {
  struct Case {
    const char* what;
    std::function<void(ShownScreen&)> change;
    int frames;
  };
  // The rows expecting 0 set a value equal to the one the constructor gave. The "same style" row
  // builds a new StyleBox with equal contents, so it needs a comparison by value to pass.
  const Case cases[] = {
      {"moved", [](ShownScreen& t) { t.dot->set_position({820, 400}); }, 1},
      {"moved to where it is", [](ShownScreen& t) { t.dot->set_position(DOT_AT); }, 0},
      {"scaled", [](ShownScreen& t) { t.dot->set_scale({2, 2}); }, 1},
      {"hidden", [](ShownScreen& t) { t.dot->set_visible(false); }, 1},
      {"shown while shown", [](ShownScreen& t) { t.dot->set_visible(true); }, 0},
      {"faded", [](ShownScreen& t) { t.panel->set_alpha(0.5); }, 1},
      {"tinted", [](ShownScreen& t) { t.panel->set_modulate({1, 0.5, 0.5, 1}); }, 1},
      {"raised in z", [](ShownScreen& t) { t.panel->set_z_index(3); }, 1},
      {"recoloured", [](ShownScreen& t) { t.dot->set_color(CREAM); }, 1},
      {"new text", [](ShownScreen& t) { t.title->set_text("Корм"); }, 1},
      {"the same text", [](ShownScreen& t) { t.title->set_text("Рыбы"); }, 0},
      {"new font colour", [](ShownScreen& t) { t.title->set_color({0.8, 0.1, 0.1, 1}); }, 1},
      {"new style", [](ShownScreen& t) { t.panel->set_style(StyleBox::flat(INK, 4)); }, 1},
      {"the same style", [](ShownScreen& t) { t.panel->set_style(StyleBox::flat(CREAM, 12).set_border(INK, 2)); }, 0},
      {"resized", [](ShownScreen& t) { t.panel->set_size({320, 220}); }, 1},
      {"anchored", [](ShownScreen& t) { t.buy->set_anchors_preset(AnchorPreset::Center); }, 1},
      {"a child added", [](ShownScreen& t) { t.panel->add<ColorRect>("Swatch", INK).set_rect({{40, 80}, {50, 50}}); }, 1},
      {"a child freed", [](ShownScreen& t) { t.title->queue_free(); }, 1},
      {"brought to the front", [](ShownScreen& t) { t.screen->raise_to_front(*t.panel); }, 1},
      {"a button disabled", [](ShownScreen& t) { t.buy->set_disabled(true); }, 1},
      {"a layer opened", [](ShownScreen& t) { t.h.tree().persistent_layer(300, "Overlay"); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new screen per case keeps one change from showing up in the next count. Thirty frames are
    // run, rather than one, to catch a change that would go on redrawing.
    ShownScreen t;
    c.change(t);
    EXPECT_EQ(t.presented_over(30), c.frames);
    EXPECT_TRUE(t.h.presented_picture_is_current());
  }
}

TEST_F(Redraw, a_tween_presents_one_frame_per_step_it_moves_and_an_endless_one_keeps_drawing) {
  // Half a second is 30 steps at 60 a second, so 30 of the next 60 frames present and the tween is
  // silent from then on.
  h.tree().create_tween(*dot)->tween_property(*dot, TweenProperty::Position, Vector2{900, 400}, 0.5);
  EXPECT_EQ(presented_over(60), 30);
  EXPECT_TRUE(h.presented_picture_is_current());
  EXPECT_EQ(presented_over(60), 0);

  auto pulse = h.tree().create_tween(*panel);
  pulse->tween_property(*panel, TweenProperty::Scale, Vector2{1.1, 1.1}, 0.25);
  pulse->tween_property(*panel, TweenProperty::Scale, Vector2{1, 1}, 0.25);
  // Zero loops means endless here. One round is 0.25 s up and 0.25 s down, 30 steps, so the 120
  // frames below cover four rounds, with the turning points presenting too.
  pulse->set_loops(0);
  EXPECT_EQ(presented_over(120), 120);
  EXPECT_TRUE(h.presented_picture_is_current());
}

TEST_F(Redraw, a_timer_presents_the_frame_of_what_it_changed_and_nothing_when_it_changed_nothing) {
  bool idle_call_ran = false;
  h.tree().after(0.5, *screen, [&idle_call_ran] { idle_call_ran = true; });
  EXPECT_EQ(presented_over(60), 0);
  EXPECT_TRUE(idle_call_ran);

  h.tree().after(0.5, *screen, [this] { title->set_text("Корм"); });
  // 29 frames are about 0.483 s, short of the 0.5 s delay, and two more reach about 0.517 s.
  // Counting over two frames leaves room for rounding in the step that reaches the delay.
  EXPECT_EQ(presented_over(29), 0);
  EXPECT_EQ(presented_over(2), 1);
  EXPECT_TRUE(h.presented_picture_is_current());
  EXPECT_EQ(presented_over(60), 0);
}

TEST_F(Redraw, input_presents_a_frame_when_it_can_change_the_screen_and_a_bare_motion_does_not) {
  struct Move {
    const char* what;
    std::function<void(Headless&)> input;
    int frames;
  };
  // The order matters, because the moves run on one screen and each starts from the pointer state
  // left by the one before: the press needs the pointer already over the button, and "off the
  // button" needs the hover to end. The key, the wheel turn and the tap on an empty spot expect a
  // frame although they alter nothing visible here.
  const Move moves[] = {
      {"onto the button (hover)", [](Headless& h) { h.mouse_move(ON_BUTTON); }, 1},
      {"within the button", [](Headless& h) { h.mouse_move(ON_BUTTON + Vector2{10, 5}); }, 0},
      {"press", [](Headless& h) { h.mouse_down(ON_BUTTON + Vector2{10, 5}); }, 1},
      {"release", [](Headless& h) { h.mouse_up(ON_BUTTON + Vector2{10, 5}); }, 1},
      {"off the button", [](Headless& h) { h.mouse_move(EMPTY_SPOT); }, 1},
      {"over nothing", [](Headless& h) { h.mouse_move(EMPTY_SPOT + Vector2{20, 0}); }, 0},
      {"a key", [](Headless& h) { h.key(SDLK_a); }, 1},
      {"a wheel turn", [](Headless& h) { h.wheel(EMPTY_SPOT, 1); }, 1},
      {"a tap", [](Headless& h) { h.tap(EMPTY_SPOT); }, 1},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    m.input(h);
    EXPECT_EQ(presented_over(10), m.frames);
    EXPECT_TRUE(h.presented_picture_is_current());
  }
}

TEST_F(Redraw, window_events_that_uncover_or_resize_the_window_present_a_frame) {
  Vector2 resized_to;
  h.tree().window_resized.connect(*screen, [&resized_to](Vector2 size) { resized_to = size; });
  struct Event {
    Uint8 id;
    int frames;
  };
  const Event events[] = {
      {SDL_WINDOWEVENT_EXPOSED, 1},  {SDL_WINDOWEVENT_SHOWN, 1},        {SDL_WINDOWEVENT_RESTORED, 1},
      {SDL_WINDOWEVENT_MAXIMIZED, 1}, {SDL_WINDOWEVENT_SIZE_CHANGED, 1}, {SDL_WINDOWEVENT_RESIZED, 1},
      {SDL_WINDOWEVENT_FOCUS_GAINED, 0}, {SDL_WINDOWEVENT_MOVED, 0},     {SDL_WINDOWEVENT_ENTER, 0},
  };
  for (const Event& e : events) {
    // The cast makes the trace show a number; a Uint8 would be streamed as a character.
    SCOPED_TRACE(int(e.id));
    h.window_event(e.id, 1600, 900);
    EXPECT_EQ(presented_over(10), e.frames);
  }
  // The size must also have reached the listener, not just caused a redraw.
  EXPECT_EQ(resized_to, (Vector2{1600, 900}));
}

TEST_F(Redraw, a_node_that_draws_and_processes_itself_keeps_drawing_while_it_is_seen_and_processed) {
  auto& fish = screen->add<Swimmer>("Fish");
  fish.set_position({200, 500});
  EXPECT_EQ(presented_over(60), 60);
  EXPECT_TRUE(h.presented_picture_is_current());
  fish.set_visible(false);
  // Uses up the frame that shows the change itself, here the fish vanishing, so the next count
  // sees only what the fish causes while hidden.
  presented_over(1);
  EXPECT_EQ(presented_over(60), 0);
  fish.set_visible(true);
  // The other half of the condition: the fish is visible again but no longer stepped, so its
  // picture cannot change by itself.
  fish.set_process(false);
  presented_over(1);
  EXPECT_EQ(presented_over(60), 0);
}

TEST_F(Redraw, a_node_drawn_from_its_own_state_asks_for_its_frame_with_queue_redraw) {
  auto& gauge = screen->add<Gauge>("Gauge");
  gauge.set_position({200, 500});
  presented_over(1);
  // Gauge overrides no process(), so after the frame for adding it the only cause for a new one is
  // the queue_redraw() made in here.
  gauge.set_level(140);
  EXPECT_EQ(presented_over(30), 1);
  EXPECT_TRUE(h.presented_picture_is_current());
}

TEST_F(Redraw, an_explicit_draw_always_draws_and_answers_the_redraw_asked_for) {
  const SDL_Color before = h.pixel(int(DOT_AT.x), int(DOT_AT.y));
  h.draw();
  EXPECT_EQ(h.pixel(int(DOT_AT.x), int(DOT_AT.y)).r, before.r) << "nothing changed, yet it drew";
  dot->set_color(CREAM);
  h.draw();
  // CREAM has a green of 0.95, and 0.95 * 255 = 242.25 is stored as 242, so the pixel shows the
  // new colour.
  EXPECT_EQ(h.pixel(int(DOT_AT.x), int(DOT_AT.y)).g, 242);
  // The recolouring had asked for a redraw; the explicit draw has met it, so the frames that
  // follow owe nothing.
  EXPECT_EQ(presented_over(10), 0);
}

}  // namespace
}  // namespace aq
