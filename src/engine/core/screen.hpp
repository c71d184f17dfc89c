#pragma once
// The root node of a screen built by a layout: it comes with its UI layer, the canvas layer
// above the screen's scene where its panels and the windows it builds in code live.

#include <string>

#include "engine/core/canvas_layer.hpp"
#include "engine/core/node.hpp"

namespace aq {

class Screen : public Node {
public:
  static constexpr const char* UI_LAYER_NAME = "UI";
  static constexpr int DEFAULT_UI_LAYER = 10;

  explicit Screen(std::string name, int ui_layer = DEFAULT_UI_LAYER) : Node(std::move(name)) {
    add<CanvasLayer>(UI_LAYER_NAME, ui_layer);
  }

  // The UI layer, or null when a layout removed it (callers then show no code-built window).
  CanvasLayer* ui_layer() const { return dynamic_cast<CanvasLayer*>(find_child(UI_LAYER_NAME)); }
};

}  // namespace aq
