/*
 * Runs the scene on a fixed step fed by a frame clock, and lays out, draws and routes input for
 * the nodes under one root. frame() turns elapsed time into step() calls; each processes nodes,
 * timers and tweens, then deferred calls, frees and a waiting screen change. Asking for a redraw
 * sets a flag that drawing clears and raises a counter that layout() compares, so idle frames cost
 * neither. Entry points that run nodes first make the tree's own service registry current.
 */
#include "engine/tree/scene_tree.hpp"

#include <algorithm>
#include <optional>

#include "base/log.hpp"
#include "engine/core/node2d.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/tree/canvas_order.hpp"
#include "engine/ui/layout_pass.hpp"

namespace aq {

namespace {
constexpr double MAX_FRAME_GAP_SECONDS = 0.25;  // a stall does not turn into a burst of steps
constexpr int MAX_LAYOUT_PASSES = 3;

// Makes the tree's registry current while the tree runs its nodes, so that a tree finds its own
// services even while another tree (another test world) installed its registry later.
class ServicesInUse {
public:
  // With a null registry nothing is installed, and whichever one is current stays so.
  explicit ServicesInUse(ServiceRegistry* registry) {
    if (registry != nullptr) scope_.emplace(*registry);
  }

private:
  std::optional<ScopedServiceRegistry> scope_;
};

// A visible Node2D with a process() and a draw() of its own moves every step it is processed.
bool draws_as_it_processes(const Node& node) {
  return node.redraws_when_processed() && dynamic_cast<const Node2D*>(&node) != nullptr && node.is_visible_in_tree();
}
}

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
  root_->set_tree(this);
  set_frame_clock(nullptr);
}

// root_ is declared first and would be destroyed last, so the nodes are removed here while timers,
// queues and router still exist.
SceneTree::~SceneTree() { shutdown(); }

void SceneTree::set_services(ServiceRegistry* registry) {
  // The old scope must end before the new one starts; the assignment below alone would construct
  // the new one first.
  scoped_services_.reset();
  services_ = registry;
  if (registry != nullptr) scoped_services_ = std::make_unique<ScopedServiceRegistry>(*registry);
}

// On failure the current screen, and one already waiting, stay as they are.
SceneChangeResult SceneTree::change_scene(std::string_view layout_name) {
  const ServicesInUse in_use(services_);
  if (!layouts_.has(layout_name)) {
    log::warn("SceneTree", "no layout named " + std::string(layout_name));
    return SceneChangeResult::failed("unknown layout: " + std::string(layout_name));
  }
  std::unique_ptr<Node> screen = layouts_.build(layout_name);
  if (!screen) return SceneChangeResult::failed("layout built nothing: " + std::string(layout_name));
  return set_scene(std::move(screen), std::string(layout_name));
}

SceneChangeResult SceneTree::set_scene(std::unique_ptr<Node> screen, std::string name) {
  const ServicesInUse in_use(services_);
  if (!screen) return SceneChangeResult::failed("no screen given");
  // A second change before the swap replaces the waiting screen, which is destroyed without
  // entering the tree.
  pending_scene_ = std::move(screen);
  pending_name_ = std::move(name);
  if (!current_.get()) swap_pending_scene();  // the first screen needs no frame to wait for
  return SceneChangeResult::done();
}

void SceneTree::swap_pending_scene() {
  if (!pending_scene_) return;
  if (Node* old = current_.get()) root_->remove_child(*old);
  Node& added = root_->add_child(std::move(pending_scene_));
  // Index 0 puts the screen ahead of the persistent layers among the root's children, so it is
  // also processed before them.
  root_->move_child(added, 0);
  current_ = added.handle();
  current_name_ = std::move(pending_name_);
}

CanvasLayer& SceneTree::persistent_layer(int layer, std::string_view name) {
  // An existing layer is returned as it is: the order passed in counts only when the layer is
  // created.
  if (auto* existing = dynamic_cast<CanvasLayer*>(root_->find_child(name))) return *existing;
  return root_->add<CanvasLayer>(std::string(name), layer);
}

// The clock is kept as a plain pointer and must outlive its use here. A change restarts
// ticks_msec() from zero, and the negative last time marks that no frame has run on this clock.
void SceneTree::set_frame_clock(const FrameClock* clock) {
  clock_ = clock != nullptr ? clock : &default_clock_;
  clock_start_ = clock_->now_seconds();
  last_frame_time_ = -1.0;
}

uint64_t SceneTree::ticks_msec() const {
  // A clock that runs backwards gives 0, since converting a negative double to unsigned is
  // undefined.
  return static_cast<uint64_t>(std::max(0.0, clock_->now_seconds() - clock_start_) * 1000.0);
}

void SceneTree::frame() {
  const double now = clock_->now_seconds();
  // The first frame pretends one step has passed, so it runs a step at once.
  if (last_frame_time_ < 0) last_frame_time_ = now - STEP_SECONDS;
  accumulator_ += std::clamp(now - last_frame_time_, 0.0, MAX_FRAME_GAP_SECONDS);
  last_frame_time_ = now;
  int steps = 0;
  // The small tolerance lets a sum that rounding left just short count as a full step: a gap of
  // 0.05 s gives 3 steps.
  while (accumulator_ + 1e-9 >= STEP_SECONDS && steps < MAX_STEPS_PER_FRAME) {
    step();
    accumulator_ -= STEP_SECONDS;
    ++steps;
  }
  // Drops time that could not be caught up. After a gap of 0.25 s, worth 15 steps, 5 run and the
  // 10 left are cut to one, so the scene slows down instead of racing.
  if (steps == MAX_STEPS_PER_FRAME) accumulator_ = std::min(accumulator_, STEP_SECONDS);
}

void SceneTree::step() {
  const ServicesInUse in_use(services_);
  timers_.begin_step();
  process_nodes(STEP_SECONDS);
  timers_.step(STEP_SECONDS);
  step_tweens(STEP_SECONDS);
  // Deferred calls run before frees, so nodes queued for freeing earlier in the step still exist
  // for them. The second flush and free handle what the screen swap itself deferred or queued,
  // within the same step.
  deferred_.flush();
  free_queued();
  swap_pending_scene();
  deferred_.flush();
  free_queued();
  timers_.end_step();
  ++frames_;
}

// Collects the order first and runs it afterwards, because process() may add or remove nodes.
// Handles let a node destroyed meanwhile be skipped, and nodes added wait for the next step.
void SceneTree::process_nodes(double dt) {
  std::vector<Handle<Node>> order;
  std::vector<Node*> stack{root_.get()};
  while (!stack.empty()) {
    Node* node = stack.back();
    stack.pop_back();
    // Skips the whole subtree, as its children are never pushed.
    if (node->is_queued_self()) continue;
    if (node->is_processing() && node->has_own_process()) order.push_back(node->handle());
    // Pushed in reverse so that the first child is popped first: parents come before children, and
    // siblings go in order.
    for (size_t i = node->child_count(); i-- > 0;) stack.push_back(node->child(i));
  }
  for (const auto& handle : order) {
    Node* node = handle.alive() ? handle.get() : nullptr;
    if (node == nullptr) continue;
    node->process(dt);
    if (draws_as_it_processes(*node)) node->queue_redraw();  // also tells a layer holding it
  }
}

// The tree shares ownership, so the tween keeps running even if the caller drops the result.
std::shared_ptr<Tween> SceneTree::create_tween(const Node& owner) {
  auto tween = std::make_shared<Tween>(owner.anchor());
  tweens_.push_back(tween);
  return tween;
}

void SceneTree::step_tweens(double dt) {
  const auto running = tweens_;  // tweens created during the step start at the next one
  for (const auto& tween : running) tween->step(dt);
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->is_running(); }),
                tweens_.end());
}

void SceneTree::queue_free_node(Node& node) { free_queue_.push_back(node.handle()); }

void SceneTree::free_queued() {
  // Destroying a subtree may queue more nodes, so this repeats until none are left. The batch is
  // moved out first to keep those additions away from the loop. A node without a parent, such as
  // the root, is skipped.
  while (!free_queue_.empty()) {
    auto batch = std::move(free_queue_);
    free_queue_.clear();
    for (const auto& handle : batch) {
      Node* node = handle.get();
      if (node == nullptr || node->parent() == nullptr) continue;
      node->parent()->remove_child(*node);  // the returned owner destroys the subtree here
    }
  }
}

void SceneTree::layout() {
  const ServicesInUse in_use(services_);
  if (changes_ == laid_out_at_) return;
  if (renderer_ != nullptr) request_text_measures(*root_, renderer_->fonts(), viewport_size());
  // A second pass settles wrapped labels that learnt their width in the first; a third is a margin.
  for (int pass = 0; pass < MAX_LAYOUT_PASSES && run_layout(*root_, viewport_size()); ++pass) {
  }
  // Reads the counter after the passes, so changes made by layout itself do not cause another one.
  // The starting value of UINT64_MAX makes the first call always run.
  laid_out_at_ = changes_;
}

void SceneTree::draw() { draw_frame(std::nullopt, false); }

void SceneTree::draw_frame(const std::optional<Color>& background, bool only_changes) {
  const ServicesInUse in_use(services_);
  if (renderer_ == nullptr) return;
  layout();
  redraw_queued_ = false;  // what the layout changed is drawn now; what drawing asks for, next time
  const LayerCollection layers{cached_layers_, renderer_->output_scale(), layer_generation_};
  std::vector<CanvasItem> items = collect_canvas_items(*root_, layers);
  // The order matters: items ask for their text, the requested lines are rendered, and only then
  // does drawing use them.
  request_drawing(items);
  renderer_->text_lines().render_requested();
  drawing_.draw(*renderer_, std::move(items), viewport_size(), background, only_changes);
}

void SceneTree::request_drawing(const std::vector<CanvasItem>& items) {
  for (const CanvasItem& item : items) {
    if (item.cached == nullptr) {
      item.node->request_drawing(*renderer_, item.state, item.clip);
    } else if (!item.cached->is_current(item.placements)) {
      request_drawing(item.contents);  // a kept picture up to date draws none of them
    }
  }
}

bool SceneTree::draw_if_changed(Color background) {
  // Without a renderer the request stays queued.
  if (!redraw_queued_ || renderer_ == nullptr) return false;
  draw_frame(background, true);
  return true;
}

void SceneTree::handle_window_event(const SDL_WindowEvent& event) {
  const ServicesInUse in_use(services_);
  switch (event.event) {
    // SDL sends SIZE_CHANGED for every change of size and adds RESIZED when the change came from
    // outside, so only this case emits the signal and listeners hear once.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      forget_screen();
      window_resized.emit({double(event.data1), double(event.data2)});
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      forget_screen();
      break;
    default: break;
  }
}

void SceneTree::handle_sdl_event(const SDL_Event& event) {
  if (auto translated = translator_.translate(event)) dispatch_input(*translated);
}

void SceneTree::dispatch_input(InputEvent& event) {
  const ServicesInUse in_use(services_);
  // Presses, releases, wheel and keys may change anything; a bare motion redraws only through
  // what it changes (hover, drags).
  if (!event.is_pointer_motion()) queue_redraw();
  // Controls must have their current rectangles before the router tests the pointer against them.
  layout();
  router_.dispatch(event, *root_);
  Control* hovered = router_.hovered();
  cursor_.set_shape(hovered != nullptr && hovered->is_visible_in_tree() ? hovered->cursor_shape() : CursorShape::Arrow);
  // Calls deferred by input handlers run now instead of waiting for the next step; queued frees
  // still wait for it.
  deferred_.flush();
}

// Pending work goes before the nodes, so no timer, tween or deferred call is left pointing into a
// half-removed tree. Children are removed from the last to the first.
void SceneTree::shutdown() {
  const ServicesInUse in_use(services_);
  pending_scene_.reset();
  tweens_.clear();
  timers_.clear();
  deferred_.clear();
  free_queue_.clear();
  while (root_->child_count() > 0) root_->remove_child(*root_->child(root_->child_count() - 1));
  current_ = {};
  current_name_.clear();
}

}  // namespace aq
