#pragma once
// Draws a room place's still aquarium miniature into the place view's clipping frame: back,
// ground, a few plants, a few fish, tinted water and front glass, from normalized copies of
// the place's record, which is never changed.

#include <string>

#include "base/record.hpp"
#include "base/vector2.hpp"

namespace aq {

class Control;
class Node;

class SlotMiniature {
public:
  // The frame `ContentPreview` of the view with its six layers, made or repaired as needed.
  static Control& ensure_content_preview(Node& view);
  // Gives the six layers their draw levels and child positions.
  static void apply_layer_order(Control& frame);
  // Makes every image layer fill the frame.
  static void fill_frame(Control& frame);
  // The art layers hidden and emptied, every plant and fish drawing removed.
  static void clear(Control& frame);
  // True when one of the type's back, water and front pictures loads.
  static bool has_any_art(const Node& view, const Record& type);
  // The whole miniature for the type and the place's record; m is the type's scale multiplier
  // and frame_size the frame's size before its scale.
  static void render(Control& frame, const std::string& aquarium_id, const Record& type, const Record& slot_data,
                     double m, Vector2 frame_size);

  // The place's ground id: its `ground` map's id when it carries one, else its `ground_id`.
  static std::string ground_id_of(const Record& slot_data);

private:
  static void render_layer(Control& frame, const char* name, const std::string& path, Color tint);
  static void render_ground(Control& frame, const std::string& aquarium_id, const Record& slot_data);
  static void render_plants(Control& frame, const std::string& aquarium_id, const Record& slot_data, double m,
                            Vector2 frame_size);
  static void render_fish(Control& frame, const std::string& aquarium_id, const Record& slot_data, double m,
                          Vector2 frame_size);
};

}  // namespace aq
