// The draw order check of cached layers: a node outside a layer that draws between two of its
// nodes is named; nodes drawn together, nodes that draw nothing and layers kept apart inside a
// layer pass.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/draw/circle.hpp"
#include "engine/draw/polygon.hpp"
#include "engine/headless/headless.hpp"
#include "engine/tree/cached_layer_order.hpp"
#include "engine/ui/color_rect.hpp"

namespace aq {
namespace {

// A backdrop, a layer of a glass and a bubble, then a live circle over it.
struct LayerScene {
  Headless h;
  Node* screen = nullptr;
  Node2D* layer = nullptr;
  Polygon* glass = nullptr;
  Circle* bubble = nullptr;
  Circle* live = nullptr;

  LayerScene() {
    auto s = std::make_unique<Node>("Screen");
    screen = s.get();
    h.tree().set_scene(std::move(s), "test");
    screen->add<ColorRect>("Backdrop", Color{0.55, 0.75, 0.9, 1}).set_rect({{0, 0}, {1280, 720}});
    layer = &screen->add<Node2D>("Layer");
    glass = &layer->add<Polygon>("Glass");
    glass->set_points({{0, 0}, {400, 20}, {380, 300}});
    glass->set_color({0.2, 0.6, 0.8, 0.45});
    bubble = &layer->add<Circle>("Bubble", 50.0, Color{1, 1, 1, 0.35});
    live = &screen->add<Circle>("Live", 30.0, Color{0.9, 0.3, 0.1, 0.6});
    layer->set_cached_layer(true);
  }
  // The layer's bubble at z 2 and the live circle above it, leaving z 1 free between the glass
  // and the bubble.
  void open_a_gap() {
    bubble->set_z_index(2);
    live->set_z_index(3);
  }
  // The check after a frame drawn directly, which tells the nodes that draw nothing.
  std::string checked() {
    h.tree().set_cached_layers_enabled(false);
    h.draw();
    h.tree().set_cached_layers_enabled(true);
    return node_drawn_between_layer_nodes(h.tree().root());
  }
};

TEST(CachedLayerOrder, a_node_drawing_between_two_nodes_of_a_layer_is_named_with_them) {
  for (const bool live_is_a_layer : {false, true}) {
    SCOPED_TRACE(live_is_a_layer ? "the live circle a layer of its own" : "the live circle drawn directly");
    LayerScene t;
    ASSERT_TRUE(t.h.ok());
    t.open_a_gap();
    t.live->set_z_index(1);
    t.live->set_cached_layer(live_is_a_layer);
    EXPECT_EQ(t.checked(), t.live->path() + " (z 1) draws between " + t.glass->path() + " and " + t.bubble->path() +
                               " of the cached layer at " + t.layer->path());
  }
}

TEST(CachedLayerOrder, a_node_drawing_between_two_nodes_that_share_a_layer_is_named) {
  LayerScene t;
  ASSERT_TRUE(t.h.ok());
  auto& beside = t.screen->add<Node2D>("Beside");
  beside.add<Circle>("Shape", 70.0, Color{0.2, 0.8, 0.3, 0.5});
  beside.share_cached_layer(*t.layer);
  EXPECT_EQ(t.checked(), t.live->path() + " (z 0) draws between " + t.bubble->path() + " and " + beside.path() +
                             " of the cached layer at " + t.layer->path());
}

TEST(CachedLayerOrder, a_layer_whose_nodes_are_drawn_together_passes) {
  const std::pair<const char*, std::function<void(LayerScene&)>> cases[] = {
      {"as built", [](LayerScene&) {}},
      {"the live circle above every z of the layer", [](LayerScene& t) { t.open_a_gap(); }},
      {"the live circle under the layer by its z", [](LayerScene& t) { t.live->set_z_index(-1); }},
      {"a node that draws nothing between",
       [](LayerScene& t) {
         t.open_a_gap();
         t.screen->add<Node2D>("Marker").set_z_index(1);
       }},
      {"a layer of its own inside the layer between",
       [](LayerScene& t) {
         t.open_a_gap();
         auto& inner = t.layer->add<Circle>("Inner", 20.0, Color{0.9, 0.9, 0.2, 1});
         inner.set_z_index(1);
         inner.set_cached_layer(true);
       }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    LayerScene t;
    ASSERT_TRUE(t.h.ok());
    change(t);
    EXPECT_EQ(t.checked(), "");
  }
}

}  // namespace
}  // namespace aq
