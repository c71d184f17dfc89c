// A cached layer draws the same pixels as its nodes drawn directly, is drawn afresh only when
// something in it (or its placement) changes, and otherwise costs one copy.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/canvas_layer.hpp"
#include "engine/core/color_ops.hpp"
#include "engine/draw/cached_layer.hpp"
#include "engine/draw/circle.hpp"
#include "engine/draw/polygon.hpp"
#include "engine/empty_screen_fixture.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "support/layer_check.hpp"
#include "support/log_capture.hpp"

namespace aq {
namespace {

const Color SKY{0.55, 0.75, 0.9, 1};

// A backdrop, then a layer of overlapping see-through shapes, a panel and a text, then a live
// circle over it all.
struct LayerScene {
  Node2D* layer = nullptr;
  Circle* inside = nullptr;
  Circle* live = nullptr;
};

LayerScene build_layer_scene(Node& screen) {
  LayerScene scene;
  screen.add<ColorRect>("Backdrop", SKY).set_rect({{0, 0}, {1280, 720}});
  scene.layer = &screen.add<Node2D>("Layer");
  scene.layer->set_position({40, 30});
  auto& glass = scene.layer->add<Polygon>("Glass");
  glass.set_points({{0, 0}, {400, 20}, {380, 300}, {10, 280}});
  glass.set_color({0.2, 0.6, 0.8, 0.45});
  glass.set_outline({0.1, 0.2, 0.3, 0.8}, 3);
  auto& panel = scene.layer->add<Panel>("Card", StyleBox::flat({1, 0.95, 0.85, 0.7}, 18).set_border({0.4, 0.3, 0.2, 1}, 2));
  panel.set_rect({{150, 120}, {300, 160}});
  auto& text = panel.add<Label>("Text", "Рыбки плавают");
  text.set_font(FontFace::Bold, 28);
  text.set_outline(2, {1, 1, 1, 0.8});
  text.set_rect({{16, 16}, {260, 60}});
  scene.inside = &scene.layer->add<Circle>("Bubble", 50.0, Color{1, 1, 1, 0.35});
  scene.inside->set_position({300, 90});
  scene.live = &screen.add<Circle>("Live", 30.0, Color{0.9, 0.3, 0.1, 0.6});
  scene.live->set_position({200, 200});
  scene.layer->set_cached_layer(true);
  return scene;
}

struct CachedLayers : test::EmptyScreen {
  Node2D* layer = nullptr;
  Circle* inside = nullptr;
  Circle* live = nullptr;

  void SetUp() override {
    EmptyScreen::SetUp();
    const LayerScene scene = build_layer_scene(*screen);
    layer = scene.layer;
    inside = scene.inside;
    live = scene.live;
  }

  uint64_t renders() const { return cached_layer_of(*layer)->renders(); }

  int largest_difference_from_direct() { return test::largest_layer_difference(h); }
};

TEST_F(CachedLayers, a_layer_draws_the_pixels_of_its_nodes_drawn_directly) {
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
  // Its kept picture too, and after a change inside it and a move of the whole layer.
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
  inside->set_position({120, 220});
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
  layer->set_position({600, 300});
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
  EXPECT_GE(renders(), 3u);
}

TEST_F(CachedLayers, only_a_change_inside_or_of_its_placement_draws_it_afresh) {
  // Each change is followed by a frame at rest, as a player's changes are.
  auto drawn_after = [&](auto change) {
    change();
    h.draw();
    h.draw();
    return renders();
  };
  EXPECT_EQ(drawn_after([] {}), 1u);
  EXPECT_EQ(drawn_after([&] { live->set_position({260, 240}); }), 1u) << "a change outside the layer";
  EXPECT_EQ(drawn_after([&] { inside->set_radius(40); }), 2u);
  EXPECT_EQ(drawn_after([&] { screen->get_node_as<Label>("Layer/Card/Text")->set_text("Корм"); }), 3u);
  EXPECT_EQ(drawn_after([&] { layer->set_modulate({1, 1, 1, 0.5}); }), 4u);
  EXPECT_EQ(drawn_after([&] { h.tree().forget_layer_pictures(); }), 5u);
}

TEST_F(CachedLayers, an_unchanged_layer_is_one_copy) {
  h.draw();
  DrawRecording frame;
  h.renderer().set_recording(&frame);
  h.draw();
  h.renderer().set_recording(nullptr);
  int copies = 0, others = 0;
  for (const auto& op : frame.ops) {
    if (op.kind == DrawRecording::Kind::Copy) ++copies;
    if (op.kind == DrawRecording::Kind::Geometry || op.kind == DrawRecording::Kind::FillRect) ++others;
  }
  EXPECT_EQ(copies, 1);  // the layer; the backdrop is a filled rectangle and the live circle a shape
  EXPECT_EQ(others, 2);
}

TEST_F(CachedLayers, a_layer_changing_at_every_frame_is_drawn_directly_until_it_rests) {
  for (int i = 0; i < 10; ++i) {
    inside->set_position({300.0 + i, 90});
    h.draw();
  }
  EXPECT_EQ(renders(), static_cast<uint64_t>(CachedLayer::CHANGED_FRAMES_TO_DRAW_DIRECTLY - 1));
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);  // rests: drawn afresh once, and kept
  const uint64_t rested = renders();
  h.draw();
  EXPECT_EQ(renders(), rested);
}

TEST_F(CachedLayers, nodes_sharing_a_layer_are_one_picture_and_a_change_in_any_draws_it_afresh) {
  auto& beside = screen->add<Node2D>("Beside");
  beside.set_position({700, 200});
  auto& shape = beside.add<Circle>("Shape", 70.0, Color{0.2, 0.8, 0.3, 0.5});
  beside.set_z_index(1);
  live->set_z_index(2);
  beside.share_cached_layer(*layer);
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
  const uint64_t before = renders();
  shape.set_radius(50);
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
  EXPECT_EQ(renders(), before + 1);
  DrawRecording frame;
  h.renderer().set_recording(&frame);
  h.draw();
  h.renderer().set_recording(nullptr);
  EXPECT_EQ(std::count_if(frame.ops.begin(), frame.ops.end(), [](const auto& op) { return op.kind == DrawRecording::Kind::Copy; }), 1);
}

TEST_F(CachedLayers, a_canvas_layer_inside_a_layer_is_drawn_on_its_own_and_moves_without_drawing_it_afresh) {
  // A pointer on a canvas layer above the live circle, though it sits in the layer's subtree.
  const Color red{1, 0, 0, 1};
  auto& pointer = layer->add<CanvasLayer>("PointerLayer", 5).add<Circle>("Pointer", 12.0, red);
  pointer.set_position({200, 200});
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
  const SDL_Color at = h.pixel(200, 200);
  EXPECT_EQ(at.r, 255);
  EXPECT_EQ(at.g, 0);
  const uint64_t before = renders();
  pointer.set_position({210, 205});
  h.draw();
  EXPECT_EQ(renders(), before) << "the layer's picture does not hold the pointer";
  EXPECT_EQ(h.pixel(210, 205).r, 255);
}

TEST_F(CachedLayers, a_layer_inside_a_layer_keeps_its_own_picture_and_each_is_drawn_afresh_for_its_own_changes) {
  h.draw();
  const uint64_t outer_before = renders();
  inside->set_cached_layer(true);  // the bubble, drawn last in the layer, over the card's edge
  CachedLayer& bubble = *cached_layer_of(*inside);
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
  EXPECT_EQ(renders(), outer_before + 1) << "the outer picture held the bubble until now";
  auto drawn_after = [&](auto change) {
    change();
    h.draw();
    h.draw();
    return std::make_pair(renders(), bubble.renders());
  };
  const auto rested = drawn_after([] {});
  EXPECT_EQ(drawn_after([&] { inside->set_radius(40); }), std::make_pair(rested.first, rested.second + 1));
  EXPECT_EQ(drawn_after([&] { screen->get_node_as<Label>("Layer/Card/Text")->set_text("Корм"); }),
            std::make_pair(rested.first + 1, rested.second + 1));
  EXPECT_EQ(drawn_after([&] { layer->set_position({300, 200}); }), std::make_pair(rested.first + 2, rested.second + 2))
      << "a move of the outer layer moves the inner one";
  // Hidden, the bubble leaves no trace in the outer picture.
  inside->set_visible(false);
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
  EXPECT_EQ(renders(), rested.first + 2);
}


// The backdrop as a layer too, with faint pictures stacked over its fill (each takes a step off
// the alpha the software blender keeps).
struct BackdropLayer : CachedLayers {
  ColorRect* backdrop = nullptr;
  void SetUp() override {
    CachedLayers::SetUp();
    backdrop = screen->get_node_as<ColorRect>("Backdrop");
    for (int i = 0; i < 3; ++i) backdrop->add<Circle>("Haze", 200.0 - 40 * i, Color{1, 1, 1, 0.08}).set_position({640, 360});
    backdrop->set_cached_layer(true);
  }
  // The blending of each kept picture copied in a frame, by the width it is copied to.
  std::vector<std::pair<float, SDL_BlendMode>> blending_of_copies() {
    DrawRecording frame;
    h.renderer().set_recording(&frame);
    h.draw();
    h.renderer().set_recording(nullptr);
    std::vector<std::pair<float, SDL_BlendMode>> copies;
    for (const auto& op : frame.ops) {
      SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
      if (op.kind == DrawRecording::Kind::Copy) SDL_GetTextureBlendMode(op.texture, &mode);
      if (op.kind == DrawRecording::Kind::Copy) copies.emplace_back(op.rect.w, mode);
    }
    return copies;
  }
};

TEST_F(BackdropLayer, a_picture_under_an_opaque_fill_is_copied_without_blending_and_others_are_blended) {
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
  const auto copies = blending_of_copies();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0], std::make_pair(1280.0f, SDL_BLENDMODE_NONE)) << "the backdrop";
  EXPECT_EQ(copies[1].second, SDL_BLENDMODE_BLEND) << "the see-through layer";
}

TEST_F(BackdropLayer, the_loops_frame_over_a_kept_opaque_backdrop_is_not_cleared_first) {
  auto loop_frame = [&] {
    DrawRecording frame;
    h.renderer().set_recording(&frame);
    live->set_position(live->position() + Vector2{7, 3});  // something changed: the loop draws
    h.run_frames(1, {1, 0, 1, 1});
    h.renderer().set_recording(nullptr);
    return std::count_if(frame.ops.begin(), frame.ops.end(), [](const auto& op) { return op.kind == DrawRecording::Kind::Clear; });
  };
  EXPECT_EQ(loop_frame(), 1) << "the backdrop is drawn afresh: the frame is cleared";
  EXPECT_EQ(loop_frame(), 0);
  EXPECT_TRUE(h.presented_picture_is_current({1, 0, 1, 1}));
  backdrop->set_size({1280, 700});  // no longer the whole screen
  EXPECT_EQ(loop_frame(), 1);
  EXPECT_EQ(loop_frame(), 1);
  EXPECT_TRUE(h.presented_picture_is_current({1, 0, 1, 1}));
}

TEST_F(CachedLayers, a_layer_drawn_afresh_holds_nothing_of_another_drawn_before_it) {
  // A see-through layer over the first, away from it: both are drawn, then only the first
  // changes, moving over the other, and is drawn afresh.
  auto& over = screen->add<Node2D>("Over");
  over.add<Circle>("Ring", 60.0, Color{0.1, 0.9, 0.2, 0.5}).set_position({700, 420});
  over.set_cached_layer(true);
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
  layer->set_position({500, 300});
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
  EXPECT_EQ(cached_layer_of(over)->renders(), 1u);
}

// A node that draws one thing given to it.
class OneDrawing : public Node2D {
public:
  using Drawing = std::function<void(Renderer&, const DrawState&)>;
  OneDrawing(std::string name, Drawing drawing) : Node2D(std::move(name)), drawing_(std::move(drawing)) {}
  void draw(Renderer& renderer, const DrawState& state) override { drawing_(renderer, state); }

private:
  Drawing drawing_;
};

// Something of no area (none wide, or of a negative height) drawn by each way of the renderer.
struct EmptyDrawingCase {
  const char* what;
  OneDrawing::Drawing drawing;
};

const Color INK{0.1, 0.1, 0.4, 1};

std::vector<EmptyDrawingCase> empty_drawings(Texture& picture) {
  const StyleBox bordered = StyleBox::flat(INK, 6).set_border({0.9, 0.1, 0.1, 1}, 3).set_shadow({0, 0, 0, 0.5}, 4);
  return {
      {"an opaque fill none wide", [](Renderer& r, const DrawState& s) { r.fill_rect(s.transform, {{0, 0}, {0, 40}}, INK); }},
      {"a see-through fill of negative height",
       [](Renderer& r, const DrawState& s) { r.fill_rect(s.transform, {{0, 0}, {40, -6}}, with_alpha(INK, 0.5)); }},
      {"a turned fill none wide",
       [](Renderer& r, const DrawState& s) { r.fill_rect(s.transform * Transform2D::rotation(0.3), {{0, 0}, {0, 40}}, INK); }},
      {"a bordered box with a shadow, none wide",
       [bordered](Renderer& r, const DrawState& s) { r.draw_style_box(bordered, s.transform, {{0, 0}, {0, 40}}, {1, 1, 1, 1}); }},
      {"a box of negative height",
       [](Renderer& r, const DrawState& s) { r.draw_style_box(StyleBox::flat(INK, 0), s.transform, {{0, 0}, {40, -6}}, {1, 1, 1, 1}); }},
      {"a picture drawn none wide",
       [&picture](Renderer& r, const DrawState& s) { r.draw_texture(picture, s.transform, {{0, 0}, {0, 40}}, std::nullopt, {1, 1, 1, 1}); }},
      {"a picture's part of no width",
       [&picture](Renderer& r, const DrawState& s) {
         r.draw_texture(picture, s.transform, {{0, 0}, {40, 40}}, Rect2{{4, 4}, {0, 8}}, {1, 1, 1, 1});
       }},
  };
}

TEST_F(CachedLayers, a_drawing_of_no_area_leaves_nothing_on_the_screen_or_in_a_layer) {
  SDL_Surface* ink = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(ink, nullptr, SDL_MapRGBA(ink->format, 25, 25, 100, 255));
  const std::shared_ptr<Texture> picture = h.renderer().textures().from_surface(ink);
  SDL_FreeSurface(ink);
  // A neighbouring layer, away at first, then drawn afresh over the spot once the first is kept.
  auto& beside = screen->add<Node2D>("Beside");
  beside.add<Circle>("Ring", 60.0, Color{0.1, 0.9, 0.2, 0.5}).set_position({1100, 300});
  beside.set_cached_layer(true);
  const Vector2 spot{860, 470};  // on the screen, away from the first layer's other nodes
  auto rgb_at = [&](Vector2 at) {
    const SDL_Color c = h.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    return std::array<int, 3>{c.r, c.g, c.b};
  };
  for (const EmptyDrawingCase& c : empty_drawings(*picture)) {
    SCOPED_TRACE(c.what);
    auto& empty = layer->add<OneDrawing>("Empty", c.drawing);
    empty.set_position(spot - layer->position());
    beside.set_position({0, 0});
    EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
    h.tree().set_cached_layers_enabled(false);
    h.draw();
    EXPECT_EQ(rgb_at(spot), rgb_at(spot + Vector2{0, 60})) << "drawn directly, the spot is as the screen around it";
    h.tree().set_cached_layers_enabled(true);
    beside.set_position(spot - Vector2{1100, 300});
    EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE) << "the neighbour drawn afresh over the spot";
    layer->remove_child(empty);
  }
}

// A renderer that fails the layers, in each way it can: a see-through layer and a second one
// beside it, both at rest while the circle outside them moves, as the fish of a still jar do.
struct LayerFaultCase {
  LayerFault fault;
  uint64_t most_faults;  // met in 100 frames: once for the renderer, or once for each layer
};

struct FailingLayers : CachedLayers, ::testing::WithParamInterface<LayerFaultCase> {
  CachedLayer* beside = nullptr;
  test::LogCapture log;

  void SetUp() override {
    CachedLayers::SetUp();
    auto& over = screen->add<Node2D>("Over");
    over.add<Circle>("Ring", 60.0, Color{0.1, 0.9, 0.2, 0.5}).set_position({700, 420});
    over.set_cached_layer(true);
    beside = cached_layer_of(over);
    target().inject_fault(GetParam().fault);
  }

  LayerTarget& target() { return h.renderer().layer_scratch(); }
  void draw_frames(int count) {
    for (int i = 0; i < count; ++i) {
      live->set_position({200.0 + i % 7, 200});
      h.draw();
    }
  }
  uint64_t pictures_kept() const { return renders() + beside->renders(); }
  long layer_warnings() const {
    return std::count_if(log.warnings.begin(), log.warnings.end(),
                         [](const std::string& line) { return line.find("[CachedLayer]") != std::string::npos; });
  }
};

TEST_P(FailingLayers, a_layer_that_cannot_keep_its_picture_is_drawn_directly_and_not_tried_at_every_frame) {
  draw_frames(100);
  EXPECT_GE(target().faults_met(), 1u);
  EXPECT_LE(target().faults_met(), GetParam().most_faults);
  EXPECT_EQ(pictures_kept(), 0u);
  EXPECT_EQ(test::largest_layer_difference(h), 0);
  EXPECT_EQ(layer_warnings(), 1);
}

TEST_P(FailingLayers, a_failed_layer_is_tried_again_once_the_renderers_textures_are_reset) {
  draw_frames(10);
  target().inject_fault(LayerFault::None);
  draw_frames(10);
  EXPECT_EQ(pictures_kept(), 0u) << "nothing it is drawn with has changed";
  h.tree().forget_layer_pictures();
  draw_frames(2);
  EXPECT_EQ(renders(), 1u);
  EXPECT_EQ(beside->renders(), 1u);
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
}

TEST_P(FailingLayers, a_failed_layer_is_tried_again_after_a_bounded_wait) {
  draw_frames(1);
  target().inject_fault(LayerFault::None);
  constexpr int MOST_FRAMES = 2000;
  int frames = 0;
  for (; frames < MOST_FRAMES && pictures_kept() < 2; ++frames) h.draw();
  EXPECT_GT(frames, 100);
  EXPECT_LT(frames, MOST_FRAMES);
  EXPECT_LE(largest_difference_from_direct(), test::LAYER_TOLERANCE);
}

const char* fault_name(LayerFault fault) {
  const char* names[] = {"none", "no_target_textures", "target_refused", "read_back_fails"};
  return names[static_cast<int>(fault)];
}

std::string case_name(const ::testing::TestParamInfo<LayerFaultCase>& info) { return fault_name(info.param.fault); }

void PrintTo(const LayerFaultCase& c, std::ostream* out) { *out << fault_name(c.fault); }

INSTANTIATE_TEST_SUITE_P(EachFault, FailingLayers,
                         ::testing::Values(LayerFaultCase{LayerFault::NoTargetTextures, 1},
                                           LayerFaultCase{LayerFault::TargetRefused, 2},
                                           LayerFaultCase{LayerFault::ReadBackFails, 2}),
                         case_name);

// The same scene drawn by OpenGL, where the machine has it without a display: there a layer
// keeps its picture premultiplied, copied on the renderer from the target it was drawn in.
struct CachedLayersOnOpenGl : ::testing::Test {
  Headless h{HeadlessRenderer::OpenGL};
  LayerScene scene;

  void SetUp() override {
    if (!h.ok()) GTEST_SKIP() << "no OpenGL renderer without a display on this machine";
    auto screen = std::make_unique<Node>("Screen");
    scene = build_layer_scene(*screen);
    h.tree().set_scene(std::move(screen), "test");
  }
};

TEST_F(CachedLayersOnOpenGl, a_layer_draws_the_pixels_of_its_nodes_and_keeps_only_the_area_it_drew) {
  EXPECT_LE(test::largest_layer_difference(h), test::LAYER_TOLERANCE);
  scene.inside->set_position({120, 220});
  EXPECT_LE(test::largest_layer_difference(h), test::LAYER_TOLERANCE);
  scene.layer->set_position({600, 300});
  EXPECT_LE(test::largest_layer_difference(h), test::LAYER_TOLERANCE);
  // A layer inside it keeps a picture of its own (drawn after the outer one, so the bubble,
  // drawn after the card, is moved off it first).
  scene.inside->set_position({60, 60});
  auto& card = *h.find("Layer/Card");
  card.set_cached_layer(true);
  EXPECT_LE(test::largest_layer_difference(h), test::LAYER_TOLERANCE);
  EXPECT_GE(cached_layer_of(*scene.layer)->renders(), 3u);
  // The glass with its outline, not the screen.
  const SDL_Point kept = cached_layer_of(*scene.layer)->picture_size();
  EXPECT_GE(kept.x, 400);
  EXPECT_LE(kept.x, 420);
  EXPECT_GE(kept.y, 300);
  EXPECT_LE(kept.y, 320);
  const SDL_Point card_kept = cached_layer_of(card)->picture_size();
  EXPECT_GE(card_kept.x, 300);
  EXPECT_LE(card_kept.x, 310);
}

}  // namespace
}  // namespace aq
