#include "room/aquarium_slot_view.hpp"

#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/texture_rect.hpp"
#include "room/room_services.hpp"
#include "room/slot_miniature.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"

namespace aq {

AquariumSlotView::AquariumSlotView(std::string name, int slot) : TextureButton(std::move(name)), slot_id(slot) {
  auto& plus = add<TextureRect>("PlusIcon");
  plus.set_mouse_filter(MouseFilter::Ignore);
  auto& preview = add<TextureRect>("AquariumPreview");
  preview.set_visible(false);
}

Control* AquariumSlotView::content_preview() const { return get_node_as<Control>("ContentPreview"); }

void AquariumSlotView::ready() {
  pressed.connect(*this, [this] { on_press(); });
  if (auto* preview = get_node_as<Control>("AquariumPreview")) {
    preview->set_z_index(5);
    preview->set_mouse_filter(MouseFilter::Ignore);
  }
  if (auto* plus = get_node_as<TextureRect>("PlusIcon")) {
    plus->set_mouse_filter(MouseFilter::Ignore);
    if (!plus->texture()) plus->set_texture(room::texture(*this, "assets/room/plus_icon.png"));
  }
  SlotMiniature::ensure_content_preview(*this);
  place_frame({});
  set_empty();
}

void AquariumSlotView::apply_button_texture(const std::string& path) {
  auto picture = path.empty() ? nullptr : room::texture(*this, path);
  if (!picture) return;
  for (ButtonState state : {ButtonState::Normal, ButtonState::Pressed, ButtonState::Hover}) set_texture(state, picture);
}

void AquariumSlotView::hide_miniature() {
  if (auto* preview = get_node_as<TextureRect>("AquariumPreview")) {
    preview->set_visible(false);
    preview->set_texture(nullptr);
    preview->set_scale({1, 1});
    preview->set_modulate({});
  }
  if (Control* frame = content_preview()) {
    frame->set_visible(false);
    frame->set_scale({1, 1});
    SlotMiniature::clear(*frame);
  }
}

void AquariumSlotView::set_empty() {
  set_modulate({});
  apply_button_texture(empty_slot_texture);
  if (Node* plus = get_node("PlusIcon")) plus->set_visible(true);
  SlotMiniature::ensure_content_preview(*this);
  hide_miniature();
  place_frame({});
}

void AquariumSlotView::set_locked(bool locked) {
  if (!locked) {
    set_modulate({});
    return;
  }
  set_empty();
  set_modulate(LOCKED_MODULATE);
  for (const char* name : {"PlusIcon", "AquariumPreview", "ContentPreview"}) {
    if (Node* child = get_node(name)) child->set_visible(false);
  }
}

void AquariumSlotView::set_aquarium_preview(const std::string& aquarium_id, const Record& slot_data) {
  set_modulate({});
  const Record type = AquariumCatalog::get_data(aquarium_id);
  if (type.empty() || !SlotMiniature::has_any_art(*this, type)) {
    set_empty();
    return;
  }
  const double m = rec::get_real(type, "slot_scale_mult", 1.0);
  const Vector2 offset = rec::get_vector2(type, "slot_offset", {0, 0});
  apply_button_texture(filled_slot_texture);
  if (Node* plus = get_node("PlusIcon")) plus->set_visible(false);
  if (auto* preview = get_node_as<TextureRect>("AquariumPreview")) {
    preview->set_visible(false);
    preview->set_texture(nullptr);
    preview->set_modulate({});
    preview->set_scale({preview_scale * m, preview_scale * m});
  }
  place_frame(offset);
  Control& frame = SlotMiniature::ensure_content_preview(*this);
  if (Node* tint = frame.find_child("WaterTint")) tint->set_visible(false);
  frame.set_visible(true);
  frame.set_pivot({0, 0});
  frame.set_scale({preview_scale * m, preview_scale * m});
  SlotMiniature::render(frame, aquarium_id, type, slot_data, m, frame_size());
}

void AquariumSlotView::set_platform_visual_paused(bool paused) {
  Control* frame = content_preview();
  if (frame == nullptr) return;
  for (const char* layer : {"PlantsPreview", "FishPreview"}) {
    if (Node* node = frame->find_child(layer)) node->set_process(!paused);
  }
}

void AquariumSlotView::place_frame(Vector2 o) {
  const Rect2 rect{{preview_margin + o.x, preview_margin + preview_offset_y + o.y},
                   {size().x - 2 * preview_margin, size().y - 2 * preview_margin}};
  if (auto* preview = get_node_as<Control>("AquariumPreview")) preview->set_rect(rect);
  if (Control* frame = content_preview()) {
    frame->set_rect(rect);
    SlotMiniature::fill_frame(*frame);
  }
}

Vector2 AquariumSlotView::frame_size() const {
  const Control* frame = content_preview();
  Vector2 s = frame != nullptr ? frame->size() : Vector2{};
  if (s.x > 1 && s.y > 1) return s;
  if (size().x > 1 && size().y > 1) return size();
  if (minimum_size().x > 1 && minimum_size().y > 1) return minimum_size();
  if (const auto& image = texture(ButtonState::Normal)) {
    return {static_cast<double>(image->width()), static_cast<double>(image->height())};
  }
  return {256, 256};
}

void AquariumSlotView::on_press() {
  if (is_disabled() || tree() == nullptr) return;
  set_disabled(true);
  auto squash = tree()->create_tween(*this);
  squash->tween_property(*this, TweenProperty::Scale, Vector2{0.9, 0.9}, PRESS_SHRINK_SECONDS);
  squash->tween_property(*this, TweenProperty::Scale, Vector2{1.0, 1.0}, PRESS_RETURN_SECONDS);
  squash->finished.connect([this] {
    set_disabled(false);
    slot_pressed.emit(slot_id);
  });
}

}  // namespace aq
