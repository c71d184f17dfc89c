#pragma once
// One aquarium place of the room: a pressable picture that shows the place locked (faded),
// empty (a plus sign) or holding an aquarium (a still miniature of it). A press squashes the
// view and then reports the place id; the room decides what follows.

#include <string>

#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/texture_button.hpp"

namespace aq {

class Control;

class AquariumSlotView : public TextureButton {
public:
  static inline const Color LOCKED_MODULATE{1, 1, 1, 0.45};
  static constexpr int PREVIEW_Z_BACK = 0;
  static constexpr int PREVIEW_Z_GROUND = 10;
  static constexpr int PREVIEW_Z_PLANTS = 20;
  static constexpr int PREVIEW_Z_FISH = 30;
  static constexpr int PREVIEW_Z_WATER = 40;
  static constexpr int PREVIEW_Z_FRONT = 50;
  static constexpr double PRESS_SHRINK_SECONDS = 0.08;
  static constexpr double PRESS_RETURN_SECONDS = 0.18;

  explicit AquariumSlotView(std::string name = "AquariumSlotView", int slot_id = 0);

  Signal<int> slot_pressed;

  // Settings the room's layout gives each view.
  int slot_id = 0;
  double preview_margin = 18.0;
  double preview_scale = 0.82;
  double preview_offset_y = 48.0;
  std::string empty_slot_texture;
  std::string filled_slot_texture;

  void ready() override;

  void set_locked(bool locked);
  void set_empty();
  void set_aquarium_preview(const std::string& aquarium_id, const Record& slot_data = Record::object());
  void set_platform_visual_paused(bool paused);

  // The miniature frame and its layers, for tests and the miniature's drawing.
  Control* content_preview() const;

private:
  void on_press();
  // The picture at the path becomes the normal, pressed and hover image; a missing one changes nothing.
  void apply_button_texture(const std::string& path);
  void place_frame(Vector2 offset);
  void hide_miniature();
  // The frame's size before its scale; until it is laid out, the view's size, its minimum
  // size or its button image's size stand in.
  Vector2 frame_size() const;
};

}  // namespace aq
