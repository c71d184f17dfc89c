/*
 * Builds the demo screen as a tree of named nodes and then brings it to life. The constructor adds
 * the drawing, the card, the list and a timer; ready() needs the scene tree, so the textures, the
 * timer's handler, the tween and the key hook wait until then. Later steps find nodes by path, so
 * a name given in a build method must match the paths used in ready(), in the window methods and
 * in the scripted session. No member records whether the window is open: that is read from the
 * tree itself.
 */
#include "demo_screen.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include <SDL.h>

#include "engine/core/canvas_layer.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/node2d.hpp"
#include "engine/core/timer.hpp"
#include "engine/draw/circle.hpp"
#include "engine/draw/line.hpp"
#include "engine/draw/polygon.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/center.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/dimmer.hpp"
#include "engine/ui/drag_to_scroll.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/option_list.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/progress_bar.hpp"
#include "engine/ui/scroll.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/texture_button.hpp"
#include "engine/ui/texture_rect.hpp"

namespace aq {

namespace {

const Color INK = Color::from_rgba8(92, 58, 38);
const Color CREAM = Color::from_rgba8(255, 248, 236);
const Color SAND = Color::from_rgba8(246, 226, 196);
const Color WATER = Color::from_rgba8(120, 190, 220, 200);

constexpr const char* BODY_TEXT =
    "Рыбки плавают в тёплой воде аквариума. Покормите их, почистите воду — и они подрастут, "
    "принесут мальков и «монетки» × 2. Перетащите список справа пальцем или мышью.";

StyleBox button_style(Color fill) {
  StyleBox box = StyleBox::flat(fill, 10).set_margins(14, 8);
  box.set_border(Color::from_rgba8(150, 110, 80), 2);
  return box;
}

// The tooltip takes the button's text as it is at this call, so the text has to be set first;
// changing it later does not update the tooltip here.
void style_button(Button& button) {
  button.set_style(ButtonState::Normal, button_style(Color::from_rgba8(250, 220, 170)));
  button.set_style(ButtonState::Hover, button_style(Color::from_rgba8(255, 232, 190)));
  button.set_style(ButtonState::Pressed, button_style(Color::from_rgba8(230, 196, 140)));
  button.set_style(ButtonState::Disabled, button_style(Color::from_rgba8(220, 214, 206)));
  button.set_font_color(ButtonState::Normal, INK);
  button.set_font_color(ButtonState::Disabled, Color::from_rgba8(150, 140, 130));
  TextStyle text = button.text_style();
  text.face = FontFace::SemiBold;
  text.size = 18;
  button.set_text_style(text);
  button.set_tooltip(button.text());
}

Label& add_label(Node& parent, const char* name, std::string text, FontFace face, int size) {
  auto& label = parent.add<Label>(name, std::move(text));
  label.set_font(face, size);
  label.set_color(INK);
  return label;
}

// A small fish picture drawn into a surface, so the example needs no image file.
std::shared_ptr<Texture> make_fish_texture(Renderer& renderer) {
  constexpr int W = 64, H = 40;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return nullptr;
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      // The body is an ellipse around (26, 20) with half-axes 24 and 14, so it spans x 2 to 50.
      // The tail is a wedge that starts at x = 47, inside the body, so no gap shows; its
      // half-height grows from 2.7 there to 17.1 at x = 63.
      const double bx = (x - 26.0) / 24.0, by = (y - 20.0) / 14.0;
      const bool body = bx * bx + by * by <= 1.0;
      const bool tail = x > 46 && std::abs(y - 20) < (x - 44) * 0.9;
      const bool eye = (x - 14) * (x - 14) + (y - 16) * (y - 16) <= 6;
      uint8_t r = 0, g = 0, b = 0, a = 0;
      if (body || tail) r = 250, g = 150, b = 60, a = 255;
      // The eye lies wholly inside the body, so it changes only the colour and keeps the alpha of
      // 255 set just above.
      if (eye) r = g = b = 30;
      // The pitch counts bytes and may include padding, so the row offset is pitch / 4 four-byte
      // pixels and not W.
      px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, r, g, b, a);
    }
  }
  auto texture = renderer.textures().from_surface(s);
  // The surface belongs to this function and is released once the texture has been made from it.
  SDL_FreeSurface(s);
  return texture;
}

}  // namespace

DemoScreen::DemoScreen() : Screen("Demo") {
  auto& background = add<ColorRect>("Background", SAND);
  background.set_anchors_preset(AnchorPreset::FullRect);
  // The background spans the whole screen, so it is kept out of mouse handling.
  background.set_mouse_filter(MouseFilter::Ignore);
  build_aquarium();
  build_card();
  build_list();
  // The timer starts by itself, but its handler is attached in ready(), which looks it up by this
  // name.
  auto& hint = add<Timer>("Hint", 1.0);
  hint.set_autostart(true);
}

void DemoScreen::build_aquarium() {
  auto& pivot = add<Node2D>("AquariumPivot");
  // All shapes below are placed relative to this point: the water's corner (-140, -110) lands at
  // (940, 480) and (120, 110) at (1200, 700).
  pivot.set_position({1080, 590});
  auto& water = pivot.add<Polygon>("Water");
  water.set_points({{-140, -110}, {140, -110}, {120, 110}, {-120, 110}});
  water.set_color(WATER);
  water.set_outline(Color::from_rgba8(80, 130, 160), 3);
  auto& rim = pivot.add<Line>("Rim");
  // A half circle of radius 140 around the middle of the water's top edge, so its ends meet the
  // two upper corners at x = -140 and x = 140.
  rim.set_points(geometry::arc_points({0, -110}, 140, std::numbers::pi, 2 * std::numbers::pi, 24));
  rim.set_width(2.5);
  rim.set_color(Color::from_rgba8(255, 255, 255, 160));
  rim.set_z_index(2);
  for (int i = 0; i < 6; ++i) {
    auto& bubble = pivot.add<Circle>("Bubble" + std::to_string(i), 4.0 + i, Color{1, 1, 1, 0.45});
    // The bubbles grow as they go up and to the right: the first has size 4 at (-90, 80), the
    // sixth size 9 at (80, -45). The z indices put bubbles at 1, the rim at 2 and the fish at 3.
    bubble.set_position({-90.0 + i * 34.0, 80.0 - i * 25.0});
    bubble.set_z_index(1);
  }
  auto& fish = pivot.add<Sprite>("Fish");
  fish.set_z_index(3);
  fish.set_marker("base_scale", rec::from_vector2({1.0, 1.0}));
}

void DemoScreen::build_card() {
  auto& ui = *ui_layer();
  auto& card = ui.add<Panel>("Card", StyleBox::flat(CREAM, 18).set_border(Color::from_rgba8(200, 160, 120), 3));
  // The shadow is added to a copy of the panel's style, so it takes effect only when set_style
  // hands the copy back.
  StyleBox card_style = card.style();
  card_style.set_shadow({0, 0, 0, 0.25}, 10, {0, 4});
  card.set_style(card_style);
  card.set_rect({{40, 40}, {540, 640}});
  auto& margin = card.add<Margin>("Margin", 22);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& box = margin.add<VBox>("Box");
  box.set_separation(12);
  auto& title = add_label(box, "Title", "Аквариум: витрина движка", FontFace::Bold, 28);
  title.set_outline(2, {1, 1, 1, 1});
  auto& body = add_label(box, "Body", BODY_TEXT, FontFace::Regular, 18);
  body.set_wrap(true);
  body.set_max_lines(4);

  auto& buttons = box.add<HBox>("Buttons");
  buttons.set_separation(10);
  auto& open = buttons.add<Button>("Open", "Открыть окно");
  style_button(open);
  open.pressed.connect(*this, [this] { open_window(); });
  auto& disabled = buttons.add<Button>("Disabled", "Недоступно");
  style_button(disabled);
  disabled.set_disabled(true);
  auto& icon = buttons.add<TextureButton>("Icon");
  icon.set_custom_minimum_size({56, 40});

  auto& volume_row = box.add<HBox>("VolumeRow");
  auto& volume_text = add_label(volume_row, "VolumeLabel", "Громкость: 80%", FontFace::SemiBold, 16);
  // A fixed minimum width keeps the slider from shifting as the percentage gains or loses a digit.
  volume_text.set_custom_minimum_size({170, 0});
  auto& slider = volume_row.add<Slider>("Volume");
  slider.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  // Connected before set_value(0.8) below, so the first value already passes through this handler.
  // Rounding matters because a product can fall just under a whole number: 0.29 * 100 is slightly
  // less than 29 and a plain cast would show 28.
  slider.value_changed.connect(volume_text, [&volume_text](double v) {
    volume_text.set_text("Громкость: " + std::to_string(static_cast<int>(std::lround(v * 100))) + "%");
  });
  slider.set_value(0.8);

  auto& language = box.add<OptionList>("Language");
  // item_count() is read before the item is added, so the second arguments run 0, 1, 2, 3 and
  // match the items' positions.
  for (const char* name : {"Русский", "English", "Español", "Türkçe"}) language.add_item(name, language.item_count());
  style_button(language);

  auto& satiety = box.add<ProgressBar>("Satiety");
  // The range ends at 110, not 100, so a value of 72 fills about 65% of the bar.
  satiety.set_range(0, 110);
  satiety.set_value(72);
  satiety.set_custom_minimum_size({0, 14});

  auto& center = box.add<Center>("Swatches");
  auto& grid = center.add<Grid>("Grid", 6);
  for (int i = 0; i < 12; ++i) {
    // All channels stay within 0 to 1: at i = 11 red reaches 0.85 and blue falls to 0.24.
    auto& swatch = grid.add<ColorRect>("Swatch" + std::to_string(i), Color{0.3 + 0.05 * i, 0.6, 0.9 - 0.06 * i, 1});
    swatch.set_custom_minimum_size({28, 18});
  }
  // ready() connects the timer to replace this text. The scripted session compares against the
  // exact wording to tell whether the timer fired, so change both together.
  add_label(box, "TimerText", "Ждём таймер…", FontFace::Regular, 14);
  auto& picture = box.add<TextureRect>("Picture");
  picture.set_custom_minimum_size({0, 60});
  picture.set_stretch_mode(StretchMode::Contain);
}

void DemoScreen::build_list() {
  auto& ui = *ui_layer();
  auto& frame = ui.add<Panel>("ListCard", StyleBox::flat(CREAM, 14).set_border(Color::from_rgba8(200, 160, 120), 2));
  frame.set_rect({{620, 40}, {300, 400}});
  auto& scroll = frame.add<Scroll>("List");
  scroll.set_anchors_preset(AnchorPreset::FullRect, 12);
  scroll.set_grabber_width(14);
  auto& rows = scroll.add<VBox>("Rows");
  rows.set_separation(6);
  // The rows have to overflow the frame, since the scripted drag expects to scroll by more than
  // 100. Names count from 0 and captions from 1, so Row0 shows number 1.
  for (int i = 0; i < 20; ++i) {
    auto& row = rows.add<Button>("Row" + std::to_string(i), "Рыбка №" + std::to_string(i + 1));
    style_button(row);
    row.pressed.connect(*this, [this] { ++row_presses_; });
  }
  DragToScroll::attach(scroll);
}

void DemoScreen::ready() {
  Renderer* renderer = tree()->renderer();
  // Without a renderer the texture is null and the rest of the setup still runs. One texture is
  // shared by the sprite, the picture and the icon button.
  auto fish_texture = renderer != nullptr ? make_fish_texture(*renderer) : nullptr;
  get_node_as<Sprite>("AquariumPivot/Fish")->set_texture(fish_texture);
  get_node_as<TextureRect>("UI/Card/Margin/Box/Picture")->set_texture(fish_texture);
  get_node_as<TextureButton>("UI/Card/Margin/Box/Buttons/Icon")->set_texture(ButtonState::Normal, fish_texture);
  auto* timer_text = get_node_as<Label>("UI/Card/Margin/Box/TimerText");
  get_node_as<Timer>("Hint")->timeout.connect(*timer_text, [timer_text] { timer_text->set_text("Таймер сработал ✅"); });
  start_animations();
  hook_keys();
}

// Two legs of 1.2 each, with a flip after each. The last callback restores the scale that the
// first leg began with, so the sequence can start over; a repeat sets out from (-60, 20) instead
// of the pivot's origin.
void DemoScreen::start_animations() {
  auto* fish = get_node_as<Sprite>("AquariumPivot/Fish");
  auto swim = tree()->create_tween(*fish);
  swim->tween_property(*fish, TweenProperty::Position, Vector2{60, -30}, 1.2, Ease::SineInOut);
  swim->tween_callback([fish] { fish->set_scale({-1, 1}); });  // a negative scale mirrors it
  swim->tween_property(*fish, TweenProperty::Position, Vector2{-60, 20}, 1.2, Ease::SineInOut);
  swim->tween_callback([fish] { fish->set_scale({1, 1}); });
  swim->set_loops(0);
}

void DemoScreen::hook_keys() {
  tree()->add_unhandled_input(*this, [this](InputEvent& event) {
    // Esc is marked as handled only when it closes the window; otherwise the event is left for
    // other handlers. Repeats from a held key are skipped.
    if (event.is_key_press(SDLK_ESCAPE) && !event.echo && window_open()) {
      close_window();
      event.set_handled();
    }
  });
}

bool DemoScreen::window_open() const {
  const Node* dimmer = get_node("UI/WindowDimmer");
  // A dimmer that is queued for deletion can still be found by path, so it has to be counted as
  // closed already.
  return dimmer != nullptr && !dimmer->is_queued_for_deletion();
}

void DemoScreen::open_window() {
  CanvasLayer* ui = ui_layer();
  if (ui == nullptr || window_open()) return;
  auto& dimmer = ui->add<Dimmer>("WindowDimmer");
  dimmer.pressed.connect(*this, [this] { close_window(); });
  // The window is a child of the dimmer, so freeing the dimmer removes both.
  auto& window = dimmer.add<Panel>("Window", StyleBox::flat(CREAM, 16).set_border(INK, 2));
  window.set_size({440, 220});
  window.set_anchors_preset(AnchorPreset::Center);
  auto& margin = window.add<Margin>("Margin", 20);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& box = margin.add<VBox>("Box");
  box.set_separation(16);
  auto& text = add_label(box, "Text", "Окно поверх затемнения. Нажмите «Закрыть» или на тень.", FontFace::Regular, 18);
  text.set_wrap(true);
  text.set_align(HAlign::Center);
  auto& close = box.add<Button>("Close", "Закрыть");
  style_button(close);
  close.set_h_size_flags(SIZE_SHRINK_CENTER);
  close.pressed.connect(*this, [this] { close_window(); });
  // Start values are set before the first frame of the tween: alpha runs from 0 to 1 and scale
  // from 0.9 to 1. The pivot is half of 440 by 220, so the window grows from its centre, and
  // parallel() runs the scaling beside the fade instead of after it.
  dimmer.set_alpha(0.0);
  auto fade = tree()->create_tween(dimmer);
  fade->tween_property(dimmer, TweenProperty::Alpha, 1.0, 0.2, Ease::CubicOut);
  window.set_scale({0.9, 0.9});
  window.set_pivot({220, 110});
  fade->parallel().tween_property(window, TweenProperty::Scale, Vector2{1, 1}, 0.2, Ease::BackOut);
}

void DemoScreen::close_window() {
  // Does nothing when no window exists. Deletion is queued because this runs from signals of the
  // dimmer and of its own close button, which must outlive their handlers.
  if (Node* dimmer = get_node("UI/WindowDimmer")) dimmer->queue_free();
}

void register_demo_layout(LayoutRegistry& layouts) {
  // Registers a factory, not a screen, so every build of the layout gets a new DemoScreen.
  layouts.add(DEMO_LAYOUT, [] { return std::make_unique<DemoScreen>(); });
}

}  // namespace aq
