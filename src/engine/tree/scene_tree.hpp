#pragma once
// The running scene: the root, the current screen and the layers that outlive it, the fixed
// 60 Hz step (processing, timers, tweens, deferred calls, frees), input stages, drawing only
// when the picture changed, screen changes by layout name and the service registry of the run.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "base/service_registry.hpp"
#include "engine/core/canvas_layer.hpp"
#include "engine/core/deferred_queue.hpp"
#include "engine/core/frame_clock.hpp"
#include "engine/core/layout_registry.hpp"
#include "engine/core/node.hpp"
#include "engine/core/node_host.hpp"
#include "engine/core/scene_change_result.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/tree_timers.hpp"
#include "engine/input/input_translator.hpp"
#include "engine/input/pointer_cursor.hpp"
#include "engine/tree/canvas_order.hpp"
#include "engine/tree/frame_drawing.hpp"
#include "engine/tree/input_router.hpp"
#include "engine/tree/tween.hpp"

namespace aq {

class Renderer;

class SceneTree final : public NodeHost {
public:
  static constexpr double STEP_SECONDS = 1.0 / 60.0;
  static constexpr int MAX_STEPS_PER_FRAME = 5;
  // The layer above everything that outlives screen changes (first-cycle page, fades).
  static constexpr int TOP_LAYER = 1200;

  SceneTree();
  ~SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  SceneTree& scene_tree() override { return *this; }
  Node& root() { return *root_; }
  // Emitted by the platform when the window changes size, with the new window size.
  Signal<Vector2> window_resized;
  // Emitted when a node of the tree is hidden (its own visibility turned off): a screen that
  // waits for its windows to close looks again then.
  Signal<Node&> node_hidden;
  // A window event from the platform: asks for a frame when the window shows again, was
  // uncovered or changed size (then also emits window_resized).
  void handle_window_event(const SDL_WindowEvent& event);

  // Resources and services of the run.
  void set_renderer(Renderer* renderer) {
    renderer_ = renderer;
    forget_screen();
  }
  Renderer* renderer() const override { return renderer_; }
  LayoutRegistry& layouts() { return layouts_; }
  // Installs the registry as the current one for the tree's lifetime (null removes it); it is
  // also made current again whenever the tree runs its nodes (steps, input, layout, drawing,
  // screen changes, shutdown), so two trees alive at once each find their own services.
  void set_services(ServiceRegistry* registry);
  ServiceRegistry* services() const { return services_; }

  // Screens: the change builds the layout now and swaps it in at the end of the frame.
  SceneChangeResult change_scene(std::string_view layout_name);
  // Swaps in a screen built by the caller (tests, start-up).
  SceneChangeResult set_scene(std::unique_ptr<Node> screen, std::string name);
  Node* current_scene() const { return current_.get(); }
  // The current screen as a capability it may offer (an interface), or null.
  template <typename T>
  T* current_scene_as() const {
    return dynamic_cast<T*>(current_.get());
  }
  const std::string& current_scene_name() const { return current_name_; }
  // The named canvas layer under the root at the given order, created on first use; it
  // survives screen changes.
  CanvasLayer& persistent_layer(int layer, std::string_view name);

  // Time: fixed steps run so far, and milliseconds of frame-clock time since the tree began.
  uint64_t frame_count() const { return frames_; }
  uint64_t ticks_msec() const override;
  void set_frame_clock(const FrameClock* clock);

  // One displayed frame: runs as many fixed steps as the clock has advanced (at most five).
  void frame();
  // One fixed step: processing, timers, tweens, deferred calls, frees and a pending screen swap.
  void step();
  // Lays out controls and draws every visible node in layer and z order (always, and whole: this
  // is the explicit draw; it also answers every redraw asked for before it).
  void draw();
  // The frame of a loop: clears to the colour and draws only when a redraw was asked for since
  // the last draw; true when it drew (and the frame should be presented). Where the renderer keeps
  // its screen, only the areas that differ from the last frame drawn are drawn (see FrameDrawing).
  bool draw_if_changed(Color background);
  // The areas the last frame drew, to present (none: the whole screen).
  const std::optional<std::vector<SDL_Rect>>& drawn_areas() const { return drawing_.drawn_areas(); }
  // Loop frames drawing only the changed areas (the default), or every frame whole.
  void set_changed_areas_enabled(bool enabled) { drawing_.set_areas_enabled(enabled); }
  // Pixels the last frame drew.
  uint64_t pixels_drawn() const { return drawing_.pixels_drawn(); }
  // Draws the last frame again, whole, as it was drawn (tests compare its areas with it); only
  // right after that frame, before the tree runs again.
  void draw_last_frame_whole() {
    if (renderer_ != nullptr) drawing_.draw_last_frame_whole(*renderer_, viewport_size());
  }
  // The screen no longer shows the last frame drawn: the next is drawn whole.
  void forget_screen() {
    drawing_.forget_screen();
    queue_redraw();
  }
  // Cached layers (Node::set_cached_layer) are drawn from their kept pictures while on (the
  // default); off draws every node directly, as a reference for the pictures.
  void set_cached_layers_enabled(bool enabled) {
    cached_layers_ = enabled;
    queue_redraw();
  }
  bool cached_layers_enabled() const { return cached_layers_; }
  // The renderer lost its textures' contents (a device or targets reset): every layer is drawn afresh.
  void forget_layer_pictures() {
    ++layer_generation_;
    forget_screen();
  }
  void queue_redraw() override {
    redraw_queued_ = true;
    ++changes_;
  }
  bool redraw_queued() const { return redraw_queued_; }

  // Input: SDL events are translated (echoes of touches dropped) and routed through the stages.
  void handle_sdl_event(const SDL_Event& event);
  void dispatch_input(InputEvent& event);
  InputTranslator& input_translator() { return translator_; }
  InputRouter& input() { return router_; }
  PointerCursor& cursor() { return cursor_; }
  void add_input_watcher(const Node& owner, InputHandler fn) override { router_.add_watcher(owner.anchor(), std::move(fn)); }
  void cancel_pointer_press() override { router_.cancel_pointer_press(); }
  void add_unhandled_input(const Node& owner, InputRouter::Handler fn) {
    router_.add_unhandled(owner.anchor(), std::move(fn));
  }
  // Fits every control now (done before drawing and before routing pointer events); nothing to
  // do when nothing changed since the last layout.
  void layout();

  // Continuations, each guarded by its owner: nothing runs once the owner is gone.
  void call_deferred(const Node& owner, std::function<void()> fn) { deferred_.push(owner.anchor(), std::move(fn)); }
  void call_deferred(std::function<void()> fn) { deferred_.push(std::move(fn)); }
  TimerToken after(double seconds, const Node& owner, std::function<void()> fn) {
    return timers_.after_seconds(seconds, owner.anchor(), std::move(fn));
  }
  TimerToken after_frames(int frames, const Node& owner, std::function<void()> fn) {
    return timers_.after_frames(frames, owner.anchor(), std::move(fn));
  }
  // A tween that runs from the next step and dies with its owner.
  std::shared_ptr<Tween> create_tween(const Node& owner);

  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  // Frees every node and drops pending work; the tree stays usable.
  void shutdown();

private:
  void queue_free_node(Node& node) override;
  void node_was_hidden(Node& node) override { node_hidden.emit(node); }
  void process_nodes(double dt);
  void step_tweens(double dt);
  void free_queued();
  void swap_pending_scene();
  // Draws the frame, cleared to the background first when one is given (and something of the
  // clear could show).
  void draw_frame(const std::optional<Color>& background, bool only_changes);
  // Lets the items that will draw ask for what they need first (see Node::request_drawing).
  void request_drawing(const std::vector<CanvasItem>& items);

  std::unique_ptr<Node> root_;
  Handle<Node> current_;
  std::string current_name_;
  std::unique_ptr<Node> pending_scene_;
  std::string pending_name_;
  Renderer* renderer_ = nullptr;
  LayoutRegistry layouts_;
  ServiceRegistry* services_ = nullptr;
  std::unique_ptr<ScopedServiceRegistry> scoped_services_;
  DeferredQueue deferred_;
  TreeTimers timers_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<Handle<Node>> free_queue_;
  InputTranslator translator_;
  InputRouter router_;
  PointerCursor cursor_;
  SdlFrameClock default_clock_;
  const FrameClock* clock_ = nullptr;
  double clock_start_ = 0.0;
  double last_frame_time_ = -1.0;
  double accumulator_ = 0.0;
  uint64_t frames_ = 0;
  bool quit_requested_ = false;
  bool redraw_queued_ = true;
  bool cached_layers_ = true;
  uint64_t changes_ = 0;                // every asked-for redraw counts a change
  uint64_t laid_out_at_ = UINT64_MAX;   // the count the last layout ended at
  uint64_t layer_generation_ = 0;
  FrameDrawing drawing_;
};

}  // namespace aq
