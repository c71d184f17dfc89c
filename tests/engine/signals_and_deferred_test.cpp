#include <gtest/gtest.h>

#include "engine/core/signal.hpp"
#include "engine/core/timer.hpp"
#include "engine/empty_screen_fixture.hpp"
#include "engine/headless/headless.hpp"

namespace aq {
namespace {

struct TreeFixture : test::EmptyScreen {};

TEST_F(TreeFixture, deferred_calls_run_in_call_order_including_those_deferred_during_the_flush) {
  std::vector<int> order;
  auto& tree = h.tree();
  tree.call_deferred(*screen, [&] {
    order.push_back(1);
    tree.call_deferred(*screen, [&] { order.push_back(4); });
  });
  tree.call_deferred(*screen, [&] { order.push_back(2); });
  tree.call_deferred([&] { order.push_back(3); });
  EXPECT_TRUE(order.empty());
  h.step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(h.tree().frame_count(), 1u);
}

TEST_F(TreeFixture, a_deferred_call_of_a_freed_owner_does_nothing) {
  auto& child = screen->add<Node>("Child");
  bool ran = false;
  h.tree().call_deferred(child, [&] { ran = true; });
  child.queue_free();
  h.step();
  EXPECT_FALSE(ran);
}

TEST_F(TreeFixture, waits_by_frames_and_by_seconds_come_due_on_time) {
  std::vector<std::string> seen;
  h.tree().after_frames(2, *screen, [&] { seen.push_back("two frames"); });
  h.tree().after(0.25, *screen, [&] { seen.push_back("quarter second"); });
  h.step();
  EXPECT_TRUE(seen.empty());
  h.step();
  EXPECT_EQ(seen, (std::vector<std::string>{"two frames"}));
  h.step(12);
  EXPECT_EQ(seen.size(), 1u);
  h.step(1);  // 15 steps = 0.25 s
  EXPECT_EQ(seen.back(), "quarter second");
}

TEST_F(TreeFixture, a_wait_whose_owner_was_freed_does_nothing) {
  auto& splash = screen->add<Node>("Splash");
  std::vector<std::string> ran;
  h.tree().after(0.15, splash, [&] { ran.push_back("seconds"); });
  h.tree().after_frames(1, splash, [&] { ran.push_back("one frame"); });
  h.tree().after_frames(2, splash, [&] { ran.push_back("two frames"); });
  h.tree().after(0.15, *screen, [&] { ran.push_back("screen"); });
  splash.queue_free();
  h.step(30);
  EXPECT_EQ(ran, (std::vector<std::string>{"screen"}));
}

// Starts a one-frame wait from its first processing step and notes the frame it ran in.
class Waiter : public Node {
public:
  uint64_t started_in = 0;
  uint64_t ran_in = 0;
  void process(double) override {
    if (started_in != 0 || ran_in != 0) return;
    started_in = tree()->frame_count() + 1;
    tree()->after_frames(1, *this, [this] { ran_in = tree()->frame_count() + 1; });
  }
};

TEST_F(TreeFixture, a_frame_wait_started_while_processing_runs_in_the_next_frame) {
  auto& waiter = screen->add<Waiter>();
  h.step();
  EXPECT_EQ(waiter.started_in, 1u);
  EXPECT_EQ(waiter.ran_in, 0u);
  h.step();
  EXPECT_EQ(waiter.ran_in, 2u);
}

TEST_F(TreeFixture, a_restartable_timer_node_times_out_after_its_wait) {
  auto& timer = screen->add<Timer>("Blink", 0.5);
  int timeouts = 0;
  timer.timeout.connect(*screen, [&] { ++timeouts; });
  timer.start();
  h.step(20);
  timer.start();  // restart
  h.step(29);
  EXPECT_EQ(timeouts, 0);
  h.step(1);
  EXPECT_EQ(timeouts, 1);
  h.step(60);
  EXPECT_EQ(timeouts, 1);
}

TEST_F(TreeFixture, connect_once_holds_and_is_connected_answers) {
  Signal<int> changed;
  int total = 0;
  EXPECT_FALSE(changed.is_connected(*screen, "sum"));
  EXPECT_TRUE(changed.connect_unique(*screen, "sum", [&](int v) { total += v; }));
  EXPECT_FALSE(changed.connect_unique(*screen, "sum", [&](int v) { total += 100 * v; }));
  EXPECT_TRUE(changed.is_connected(*screen, "sum"));
  changed.emit(2);
  EXPECT_EQ(total, 2);
}

TEST_F(TreeFixture, a_connection_dies_with_its_receiver_and_with_the_signal) {
  auto& receiver = screen->add<Node>("Receiver");
  int calls = 0;
  auto signal = std::make_unique<Signal<>>();
  signal->connect(receiver, [&] { ++calls; });
  Connection kept = signal->connect([&] { ++calls; });
  signal->emit();
  EXPECT_EQ(calls, 2);
  receiver.queue_free();
  h.step();
  signal->emit();
  EXPECT_EQ(calls, 3);
  signal.reset();
  EXPECT_FALSE(kept.connected());
}

TEST_F(TreeFixture, a_signal_emitted_reentrantly_reaches_each_receiver_every_time) {
  Signal<int> ping;
  std::vector<std::string> log;
  ping.connect(*screen, [&](int depth) {
    log.push_back("a" + std::to_string(depth));
    if (depth == 0) ping.emit(1);
  });
  ping.connect(*screen, [&](int depth) { log.push_back("b" + std::to_string(depth)); });
  ping.emit(0);
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b1", "b0"}));
}

TEST(Signal, a_plain_connection_is_broken_through_its_handle) {
  Signal<int> changed;
  std::vector<int> seen;
  Connection kept = changed.connect([&](int v) { seen.push_back(v); });
  Connection dropped = changed.connect([&](int v) { seen.push_back(-v); });
  changed.emit(1);
  dropped.disconnect();
  changed.emit(2);
  EXPECT_EQ(seen, (std::vector<int>{1, -1, 2}));
  EXPECT_TRUE(kept.connected());
  EXPECT_FALSE(dropped.connected());
}

TEST(Signal, a_moved_signal_keeps_its_connections_and_the_old_one_has_none) {
  Signal<int> first;
  int sum = 0;
  Connection connection = first.connect([&](int v) { sum += v; });
  Signal<int> second(std::move(first));
  second.emit(5);
  first.emit(100);  // NOLINT(bugprone-use-after-move): a moved-from signal stays usable and empty
  EXPECT_EQ(sum, 5);
  EXPECT_EQ(first.receiver_count(), 0u);
  EXPECT_TRUE(connection.connected());
  Signal<int> third;
  third = std::move(second);
  third.emit(1);
  EXPECT_EQ(sum, 6);
}

TEST_F(TreeFixture, a_one_shot_connection_runs_once) {
  Signal<> done;
  int calls = 0;
  done.connect_one_shot(*screen, [&] { ++calls; });
  done.emit();
  done.emit();
  EXPECT_EQ(calls, 1);
}

TEST_F(TreeFixture, a_screen_change_by_an_unknown_layout_name_is_refused) {
  const auto result = h.tree().change_scene("scenes/missing/nowhere");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("nowhere"), std::string::npos);
  EXPECT_EQ(h.tree().current_scene(), screen);
}

TEST_F(TreeFixture, a_screen_change_swaps_at_the_end_of_the_frame_and_the_top_layer_stays) {
  auto& top = h.tree().persistent_layer(SceneTree::TOP_LAYER, "TopLayer");
  Handle<Node> fade = top.add<Node>("Fade").handle();
  Handle<Node> old_screen = screen->handle();
  h.tree().layouts().add("scenes/rooms/room_scene_01", [] { return std::make_unique<Node>("Room"); });
  EXPECT_TRUE(h.tree().change_scene("scenes/rooms/room_scene_01").ok);
  EXPECT_EQ(h.tree().current_scene(), screen);
  h.step();
  ASSERT_NE(h.tree().current_scene(), nullptr);
  EXPECT_EQ(h.tree().current_scene()->name(), "Room");
  EXPECT_EQ(h.tree().current_scene_name(), "scenes/rooms/room_scene_01");
  EXPECT_EQ(&h.tree().persistent_layer(SceneTree::TOP_LAYER, "TopLayer"), &top);
  EXPECT_EQ(top.layer(), SceneTree::TOP_LAYER);
  EXPECT_TRUE(fade.alive());
  EXPECT_EQ(old_screen.get(), nullptr);
}

}  // namespace
}  // namespace aq
