/*
 * Runs the desktop main loop one pass at a time against a window and a tree with a single dot. The
 * tests move the dot to queue a redraw, call run_one_frame, and read from redraw_queued whether
 * the pass drew. The pass's return value tells whether the loop goes on.
 */
#include <memory>

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/draw/circle.hpp"
#include "engine/platform/desktop_window.hpp"
#include "engine/platform/main_loop.hpp"
#include "engine/tree/scene_tree.hpp"

namespace aq {
namespace {

const Color BACKGROUND{1, 1, 1, 1};

// The game's window (under the dummy video driver) and a tree with one dot, one pass run.
struct DesktopLoop : ::testing::Test {
  std::unique_ptr<DesktopWindow> window;
  SceneTree tree;
  Circle* dot = nullptr;
  void SetUp() override {
    window = DesktopWindow::open("test");
    ASSERT_NE(window, nullptr);
    tree.set_renderer(&window->renderer());
    auto screen = std::make_unique<Node>("Screen");
    dot = &screen->add<Circle>("Dot", 10.0, Color{0, 0, 0, 1});
    tree.set_scene(std::move(screen), "test");
    ASSERT_TRUE(run_one_frame(*window, tree, BACKGROUND));
  }
  void TearDown() override {
    // The tree was given a pointer to the window's renderer, so it is shut down before the window
    // goes.
    tree.shutdown();
    window.reset();
  }
};

TEST_F(DesktopLoop, a_pass_draws_what_changed_and_a_hidden_window_waits_to_be_shown) {
  EXPECT_FALSE(tree.redraw_queued()) << "the first pass drew the screen";
  dot->set_position({100, 100});
  ASSERT_TRUE(run_one_frame(*window, tree, BACKGROUND));
  EXPECT_FALSE(tree.redraw_queued());

  SDL_HideWindow(window->sdl_window());
  ASSERT_FALSE(window->is_shown());
  dot->set_position({200, 100});
  // The pass still succeeds while hidden, and the queued redraw is kept for the first pass after
  // showing.
  ASSERT_TRUE(run_one_frame(*window, tree, BACKGROUND));
  EXPECT_TRUE(tree.redraw_queued()) << "nothing is drawn into a hidden window";

  SDL_ShowWindow(window->sdl_window());
  ASSERT_TRUE(window->is_shown());
  ASSERT_TRUE(run_one_frame(*window, tree, BACKGROUND));
  EXPECT_FALSE(tree.redraw_queued()) << "shown again, the change is drawn";
}

TEST_F(DesktopLoop, a_quit_event_ends_the_loop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(run_one_frame(*window, tree, BACKGROUND));
}

}  // namespace
}  // namespace aq
