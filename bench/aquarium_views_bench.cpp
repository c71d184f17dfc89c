// Frame time of a full jar: ten fish of every species, five plants, the filter, lamp and
// aerator with its bubbles, the side pot, the dirt at its most (water 0) and the feed bottle
// pouring while it is shaken. The views process one fixed step and draw under the software
// renderer; plain SDL draws the same content, prepared from the same frame (the floor the views
// add to); the ratio of the two is reported.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "aquarium/screen/feed_points.hpp"
#include "aquarium/views/aquarium_cleaning_overlay.hpp"
#include "aquarium/views/aquarium_feeding_overlay.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "aquarium/views/fish_view.hpp"
#include "bench_support.hpp"
#include "engine/core/canvas_layer.hpp"
#include "engine/core/screen.hpp"
#include "engine/draw/line.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/draw/texture.hpp"
#include "engine/headless/headless.hpp"
#include "engine/tree/canvas_order.hpp"
#include "engine/tree/scene_tree.hpp"
#include "state/game_state.hpp"
#include "support/game_screen_host.hpp"

namespace {

using namespace aq;

// Builds one warmed-up jar per benchmark and times it in three ways: through the views, through
// bare SDL calls, and both in turn. FullJar's constructor does the set-up in order, and process()
// then advances input, tree, bubbles, food targets and plants before draw(). For the bare side,
// snapshot() walks the canvas items after a frame and turns sprites, dirt spots and food particles
// into a PlainFrame, which draw_plain() issues without touching the tree. A PlainFrame borrows its
// textures from the jar, so the jar must outlive it.
constexpr int64_t SLOT = 0;
// Counted in fixed steps, so 15 frames make 0.25 s only at 60 steps a second; it must change along
// with the step length.
constexpr int PLANT_TICK_FRAMES = 15;  // the screen's 0.25 s rules tick

// The full jar in a headless tree with the game state and the views wired as the screen does.
class FullJar : public test::GameScreenHost {
public:
  FullJar() : GameScreenHost(Translations::Off) {
    // Called from the body because random_ is a member of this class: it is not yet constructed
    // while the base constructor runs.
    start_game(&random_);
    build_screen();
    // The record must be complete before enter(), which reads the slot to build every view.
    fill_place();
    enter();
  }
  // The random source and the views' wiring serve the tree until it is shut down.
  ~FullJar() { close(); }

  // One frame of the screen's per-frame work for the views.
  void process() {
    ++frame_;
    const Vector2 shake = bottle_at_ + Vector2{frame_ % 2 == 0 ? 9.0 : -9.0, 0.0};
    h.mouse_move(shake, true);
    // The step comes before food_ is read, so points the overlay reports during it reach the fish
    // in this same frame.
    h.step();
    visuals_.update_bubbles(SceneTree::STEP_SECONDS);
    std::vector<Vector2> local;
    // food_ is in global coordinates, while the fish take targets in the space of their own layer.
    for (const Vector2& p : food_) local.push_back(fish_layer_->to_local(p));
    const auto fish = visuals_.all_fish_views();
    for (size_t i = 0; i < fish.size(); ++i) {
      if (local.empty()) {
        // Without this a fish would keep the targets of food that is already gone.
        fish[i]->clear_feed_targets();
      } else {
        // The fish's place in the list picks its share of the points, so the order of
        // all_fish_views() matters here.
        fish[i]->set_feed_targets(personal_feed_points(local, static_cast<int>(i)));
      }
    }
    if (frame_ % PLANT_TICK_FRAMES == 0) visuals_.refresh_plant_views(state->get_slot_data(SLOT), SLOT, "jar3l");
  }

  void draw() { bench::draw_and_flush(h); }

private:
  void build_screen() {
    auto shown = std::make_unique<Screen>("AquariumBench");
    auto& background = shown->add<Sprite>("RoomBackground");
    background.set_texture(h.renderer().textures().get("assets/aquarium/background.png"));
    background.set_centered(false);
    auto& pivot = shown->add<Node2D>("AquariumPivot");
    auto& back = pivot.add<Sprite>("Back");
    auto& ground = pivot.add<Sprite>("Ground");
    auto& plants = pivot.add<Node2D>("PlantsContainer");
    // The tree owns the node; this pointer and the two overlay pointers only borrow it. They stay
    // valid when the screen is moved into show_screen(), since moving the unique_ptr does not move
    // the nodes.
    fish_layer_ = &pivot.add<Node2D>("FishContainer");
    auto& effects = pivot.add<Node2D>("EffectsContainer");
    auto& water = pivot.add<Sprite>("Water");
    auto& front = pivot.add<Sprite>("Front");
    auto& outline = pivot.add<Line>("SwimDebug");
    cleaning_ = &pivot.add<AquariumCleaningOverlay>("CleaningOverlay");
    feeding_ = &shown->add<CanvasLayer>("Tools", 50).add<AquariumFeedingOverlay>("FeedingOverlay");
    feeding_->set_touch_device(false);
    feeding_->feed_bottle_texture = h.renderer().textures().get("assets/aquarium/feed_bottle.png");
    // Each report replaces the whole list, so food_ holds the last reported set until the next one
    // comes.
    feeding_->food_points_changed.connect(*feeding_, [this](std::vector<Vector2> p) { food_ = std::move(p); });
    show_screen(std::move(shown), "aquarium_bench");
    h.step();
    visuals_.heart_texture = h.renderer().textures().get("assets/aquarium/heart.png");
    visuals_.setup(&pivot, &back, &ground, &plants, fish_layer_, &effects, &water, &front, &outline, cleaning_);
  }

  void fill_place() {
    const RuleContext ctx = state->rule_context();
    Record fish = bench::full_jar_fish(ctx, clock.unix_now());
    Record plants = bench::full_jar_plants(ctx);
    // The changes are made in a local record and count only once set_slot_data() has stored it.
    Record record = state->get_slot_data(SLOT);
    record["opened"] = true;
    record["aquarium_id"] = "jar3l";
    record["fish"] = fish;
    record["plants"] = plants;
    record["water_state"] = 0.0;
    // Needs no topping up between frames: enter() starts the overlay directly and process() never
    // writes to the slot.
    record["hunger_value"] = 60.0;
    record["equipment"] = bench::full_jar_equipment();
    record["decor"] = bench::full_jar_decor();
    state->set_slot_data(SLOT, record, false);
    state->current_slot_id = SLOT;
    state->current_aquarium_type = "jar3l";
  }

  void enter() {
    const SlotRecord& slot = state->get_slot_data(SLOT);
    visuals_.apply_current_aquarium("jar3l");
    visuals_.refresh_ground_view(slot, "jar3l");
    visuals_.refresh_equipment_view(state->get_slot_data(SLOT), "jar3l");
    visuals_.refresh_aquarium_side_decor_view(state->get_slot_data(SLOT), "jar3l");
    visuals_.apply_water_visual_state(state->get_slot_data(SLOT));
    visuals_.sync_cleaning_overlay(state->get_slot_data(SLOT), true);
    visuals_.refresh_plant_views(state->get_slot_data(SLOT), SLOT, "jar3l");
    visuals_.refresh_fish_views(state->get_slot_data(SLOT), SLOT, "jar3l");
    // The point is given in the pivot's space and turned into global coordinates, which the mouse
    // calls use.
    bottle_at_ = h.tree().current_scene()->get_node_as<Node2D>("AquariumPivot")->to_global({40, -190});
    h.mouse_move(bottle_at_);
    std::vector<Vector2> mapped;
    // The swim polygon is in the fish layer's space, but the feeding overlay sits on its own
    // canvas layer outside the pivot, so the outline is passed to it in global coordinates.
    for (const Vector2& p : visuals_.get_current_swim_polygon()) mapped.push_back(fish_layer_->to_global(p));
    feeding_->start_feeding(expand_polygon_from_center(mapped, FEED_BOTTLE_POLYGON_GROWTH));
    h.step();
    // Pressed only after feeding has started and one step has run with the pointer already over
    // the water.
    h.mouse_down(bottle_at_);
    // 240 steps also pass 16 plant ticks (240 / 15), and all of it happens in the constructor,
    // outside the timed loops.
    for (int i = 0; i < 240; ++i) process();  // bubbles rising, the pour at its steady state
  }

  SeededRandom random_{17};
  AquariumSceneVisuals visuals_;
  Node2D* fish_layer_ = nullptr;
  AquariumCleaningOverlay* cleaning_ = nullptr;
  AquariumFeedingOverlay* feeding_ = nullptr;
  std::vector<Vector2> food_;
  Vector2 bottle_at_;
  int frame_ = 0;
};

// The frame's content as SDL calls prepared in advance: textured rectangles, filled rectangles
// and triangle fans, in draw order.
struct PlainFrame {
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect dest;
    SDL_Color tint;
    // In degrees, as SDL_RenderCopyExF expects.
    double angle;
    SDL_RendererFlip flip;
  };
  struct Fill {
    SDL_FRect rect;
    SDL_Color color;
  };
  struct Fan {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  enum class Kind { Copy, Fill, Fan };
  // Each entry names a list and an index into it, which keeps the draw order across the three
  // lists: sprite, spot, sprite gives (Copy, 0), (Fill, 0), (Copy, 1). Indices stay good when the
  // vectors grow, where pointers would not.
  std::vector<std::pair<Kind, size_t>> order;
  std::vector<Copy> copies;
  std::vector<Fill> fills;
  std::vector<Fan> fans;
};

SDL_Color sdl(Color c) {
  // The clamp keeps the cast in range: 1.2 would otherwise become 306 and wrap to 50. Halves round
  // away from zero, so 0.5 gives 128.
  auto byte = [](double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Splits the transform into centre, size, angle and flip, the only terms SDL_RenderCopyExF takes;
// a shear could not be carried over.
void add_sprite(PlainFrame& out, const Sprite& sprite, const DrawState& state) {
  if (!sprite.texture() || state.modulate.a <= 0.0) return;
  const Transform2D& t = state.transform;
  const Rect2 r = sprite.local_rect();
  const Vector2 center = t.xform({r.left() + r.size.x / 2, r.top() + r.size.y / 2});
  // Lengths of the two transformed axes. They are never negative, so mirroring has to be read from
  // the determinant below.
  const double sx = std::hypot(t.a, t.b), sy = std::hypot(t.c, t.d);
  const bool mirrored = t.a * t.d - t.b * t.c < 0;
  // A mirrored transform has its x axis negated first, since the flip already accounts for that.
  // With a = -1, d = 1 and no rotation this gives 0 degrees plus a horizontal flip; without the
  // negation it would be 180 degrees plus the flip, an upside-down sprite.
  const double angle = std::atan2(mirrored ? -t.b : t.b, mirrored ? -t.a : t.a) * 180.0 / std::numbers::pi;
  const float w = static_cast<float>(r.size.x * sx), h = static_cast<float>(r.size.y * sy);
  // The sprite's own flip and a mirrored transform cancel each other out.
  const int flip = ((mirrored != sprite.flip_h()) ? SDL_FLIP_HORIZONTAL : 0);
  out.order.emplace_back(PlainFrame::Kind::Copy, out.copies.size());
  // The destination is the rectangle before rotation, placed round the transformed centre, because
  // SDL turns it about its middle.
  out.copies.push_back({sprite.texture()->sdl(),
                        {0, 0, sprite.texture()->width(), sprite.texture()->height()},
                        {static_cast<float>(center.x) - w / 2, static_cast<float>(center.y) - h / 2, w, h},
                        sdl(state.modulate), angle, static_cast<SDL_RendererFlip>(flip)});
}

void add_spots(PlainFrame& out, const AquariumCleaningOverlay& tool, const DrawState& state) {
  const Color kinds[] = {{0.06, 0.18, 0.06, 1.0}, {0.02, 0.11, 0.05, 1.0}, {0.12, 0.25, 0.08, 1.0}};
  for (const auto& spot : tool.spots()) {
    // The table has three entries, so color_kind must be 0, 1 or 2.
    Color c = kinds[spot.color_kind];
    c.a = spot.alpha;
    // A spot is a square whose side equals its radius, centred on its position: at (100, 100) with
    // radius 8 and an identity transform it covers 96 to 104 both ways.
    const Vector2 p = state.transform.xform(spot.position - Vector2{spot.radius / 2, spot.radius / 2});
    const float side = static_cast<float>(spot.radius * state.transform.a);
    out.order.emplace_back(PlainFrame::Kind::Fill, out.fills.size());
    out.fills.push_back({{static_cast<float>(p.x), static_cast<float>(p.y), side, side}, sdl(c)});
  }
}

void add_particles(PlainFrame& out, const AquariumFeedingOverlay& tool, const DrawState& state) {
  for (const auto& p : tool.particles()) {
    Color c = tool.particle_color;
    c.a = std::clamp(p.alpha, 0.0, 1.0);
    const SDL_Color colour = sdl(c);
    PlainFrame::Fan fan;
    const Vector2 centre = state.transform.xform(p.position);
    // Vertex 0 is the hub and 1 to 12 are the rim. Texture coordinates stay zero because fans are
    // drawn without a texture.
    fan.vertices.push_back({{static_cast<float>(centre.x), static_cast<float>(centre.y)}, colour, {0, 0}});
    constexpr int SEGMENTS = 12;
    for (int k = 0; k < SEGMENTS; ++k) {
      const double a = 2 * std::numbers::pi * k / SEGMENTS;
      fan.vertices.push_back({{static_cast<float>(centre.x + std::cos(a) * p.radius),
                               static_cast<float>(centre.y + std::sin(a) * p.radius)},
                              colour,
                              {0, 0}});
      // The modulo closes the circle: k = 0 gives 0, 1, 2 and the last, k = 11, gives 0, 12, 1.
      fan.indices.insert(fan.indices.end(), {0, 1 + k, 1 + (k + 1) % SEGMENTS});
    }
    out.order.emplace_back(PlainFrame::Kind::Fan, out.fans.size());
    out.fans.push_back(std::move(fan));
  }
}

// Walks the frame once, untimed, into plain SDL calls.
PlainFrame snapshot(Headless& h) {
  PlainFrame out;
  // Items are taken in the order collected, and nodes of other types add nothing to the frame.
  for (const CanvasItem& item : collect_canvas_items(h.tree().root())) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(item.node)) add_sprite(out, *sprite, item.state);
    if (const auto* tool = dynamic_cast<const AquariumCleaningOverlay*>(item.node)) add_spots(out, *tool, item.state);
    if (const auto* tool = dynamic_cast<const AquariumFeedingOverlay*>(item.node)) add_particles(out, *tool, item.state);
  }
  return out;
}

void draw_plain(const PlainFrame& frame, SDL_Renderer* r) {
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  for (const auto& [kind, index] : frame.order) {
    switch (kind) {
      case PlainFrame::Kind::Copy: {
        const auto& c = frame.copies[index];
        // Tint and alpha are stored on the texture, which several sprites may share, so both are
        // set before each copy.
        SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(c.texture, c.tint.a);
        SDL_RenderCopyExF(r, c.texture, &c.source, &c.dest, c.angle, nullptr, c.flip);
        break;
      }
      case PlainFrame::Kind::Fill: {
        const auto& f = frame.fills[index];
        SDL_SetRenderDrawColor(r, f.color.r, f.color.g, f.color.b, f.color.a);
        SDL_RenderFillRectF(r, &f.rect);
        break;
      }
      case PlainFrame::Kind::Fan: {
        const auto& f = frame.fans[index];
        SDL_RenderGeometry(r, nullptr, f.vertices.data(), static_cast<int>(f.vertices.size()), f.indices.data(),
                           static_cast<int>(f.indices.size()));
        break;
      }
    }
  }
  // SDL may only queue the calls until now; without the flush the timing could miss the actual
  // drawing.
  SDL_RenderFlush(r);
}

void BM_aquarium_views_full_jar_frame(benchmark::State& state) {
  FullJar jar;
  for (auto _ : state) {
    jar.process();
    jar.draw();
  }
}
BENCHMARK(BM_aquarium_views_full_jar_frame)->Unit(benchmark::kMillisecond);

void BM_plain_sdl_full_jar_frame(benchmark::State& state) {
  FullJar jar;
  // Taken once, after the constructor's warm-up, so every iteration draws the same still frame.
  const PlainFrame frame = snapshot(jar.h);
  for (auto _ : state) draw_plain(frame, jar.h.renderer().sdl());
}
BENCHMARK(BM_plain_sdl_full_jar_frame)->Unit(benchmark::kMillisecond);

// Both alternately in one run: the views' process and draw, then plain SDL drawing that same
// frame; per-frame figures and their ratio.
void BM_aquarium_views_over_plain_sdl_ratio(benchmark::State& state) {
  FullJar jar;
  using clock = std::chrono::steady_clock;
  double views_s = 0.0, plain_s = 0.0;
  for (auto _ : state) {
    const auto t0 = clock::now();
    jar.process();
    jar.draw();
    const auto t1 = clock::now();
    // Keeps the snapshot out of the benchmark's own time; the sums below leave it out anyway, as
    // it lies between t1 and t2.
    state.PauseTiming();
    // Taken anew each iteration, so the plain side draws the fish and food where the views have
    // just drawn them.
    const PlainFrame frame = snapshot(jar.h);
    state.ResumeTiming();
    const auto t2 = clock::now();
    draw_plain(frame, jar.h.renderer().sdl());
    const auto t3 = clock::now();
    views_s += std::chrono::duration<double>(t1 - t0).count();
    plain_s += std::chrono::duration<double>(t3 - t2).count();
  }
  // Both figures are totals in seconds over all iterations, not averages.
  bench::report_against_plain_sdl(state, "views_ms", views_s, plain_s);
}
BENCHMARK(BM_aquarium_views_over_plain_sdl_ratio)->Unit(benchmark::kMillisecond);

}  // namespace
