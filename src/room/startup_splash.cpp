/*
 * Builds the splash node tree and plays its timed sequence. The registered builder makes the
 * nodes, ready() loads the logo and sets everything transparent, and then each wait or fade starts
 * the next one from its completion callback. The last link fades the content out and changes the
 * scene. Nodes are looked up by path at each step, so the names given in the builder must match
 * the paths used later.
 */
#include "room/startup_splash.hpp"

#include "engine/draw/renderer.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "platform/ad_service.hpp"
#include "room/room_services.hpp"
#include "room/scene_transition.hpp"

namespace aq {

namespace {

const Color SPLASH_BACKGROUND = Color::from_rgba8(250, 240, 222);
const Color BRAND_INK = Color::from_rgba8(92, 58, 38);
constexpr const char* LOGO_PATH = "assets/ui/branding/splash_logo.png";

std::unique_ptr<Node> build_layout() {
  auto splash = std::make_unique<StartupSplash>();
  auto& content = splash->add<VBox>("Content");
  content.set_separation(6);
  auto& logo = content.add<TextureRect>("Logo");
  logo.set_custom_minimum_size({300, 300});
  logo.set_stretch_mode(StretchMode::Contain);
  // Only the path is stored here; ready() reads the marker and loads the picture, because
  // room::texture is given the splash node.
  logo.set_marker("texture_path", LOGO_PATH);
  auto& brand = content.add<Label>("TirelGameLabel");
  brand.set_font(FontFace::Bold, 46);
  brand.set_color(BRAND_INK);
  brand.set_align(HAlign::Center);
  auto& name = content.add<Label>("AquariumLabel", "Аквариум");
  name.set_font(FontFace::SemiBold, 24);
  name.set_align(HAlign::Center);
  return splash;
}

}  // namespace

StartupSplash::StartupSplash() : Center("StartupSplash") {
  set_anchors_preset(AnchorPreset::FullRect);
  set_mouse_filter(MouseFilter::Ignore);
}

void StartupSplash::ready() {
  if (auto* ads = room::ads()) ads->init_ads();
  auto* logo = get_node_as<TextureRect>("Content/Logo");
  auto* brand = get_node_as<Label>("Content/TirelGameLabel");
  if (logo != nullptr) {
    if (const Record* path = logo->marker("texture_path"); path != nullptr && path->is_string()) {
      logo->set_texture(room::texture(*this, path->get<std::string>()));
    }
    logo->set_alpha(0.0);
  }
  if (brand != nullptr) {
    brand->set_text(BRAND_TEXT);
    brand->set_alpha(0.0);
  }
  if (Node* content = get_node("Content")) content->set_alpha(1.0);
  if (Node* name = get_node("Content/AquariumLabel")) {
    name->set_visible(false);
    name->set_alpha(0.0);
  }
  // The steps are nested, not scheduled side by side, so changing one duration shifts all later
  // ones. With both fade targets present the content is gone after 0.25 + 0.8 + 0.15 + 0.65 + 1.05
  // + 0.65 = 3.55 s.
  wait(LOGO_DELAY, [this] {
    fade_in("Content/Logo", LOGO_FADE, [this] {
      wait(BRAND_DELAY, [this] {
        fade_in("Content/TirelGameLabel", BRAND_FADE, [this] { wait(HOLD_TIME, [this] { fade_out_content(); }); });
      });
    });
  });
}

void StartupSplash::draw(Renderer& renderer, const DrawState& state) {
  // The splash paints the background itself, outside Content, so it stays when the content fades
  // out.
  renderer.fill_rect(state.transform, {{0, 0}, size()}, SPLASH_BACKGROUND);
}

void StartupSplash::wait(double seconds, std::function<void()> then) { tree()->after(seconds, *this, std::move(then)); }

// A missing node skips its fade but still calls then at once, so the sequence does not stop there.
void StartupSplash::fade_in(const char* path, double seconds, std::function<void()> then) {
  Node* target = get_node(path);
  if (target == nullptr) {
    then();
    return;
  }
  auto fade = tree()->create_tween(*this);
  fade->tween_property(*target, TweenProperty::Alpha, 1.0, seconds);
  fade->finished.connect(std::move(then));
}

void StartupSplash::fade_out_content() {
  Node* content = get_node("Content");
  if (content == nullptr) return;
  auto fade = tree()->create_tween(*this);
  fade->tween_property(*content, TweenProperty::Alpha, 0.0, CONTENT_FADE_OUT);
  fade->finished.connect([this] { change_to_room(); });
}

// Without a transition service the scene changes directly, with no white fade.
void StartupSplash::change_to_room() {
  if (auto* transition = room::scene_transition()) {
    transition->change_scene_with_white_fade(NEXT_SCENE_PATH, SCENE_REVEAL_FADE);
  } else {
    tree()->change_scene(NEXT_SCENE_PATH);
  }
}

// Passes the builder function, not a built tree.
void register_startup_splash_layout(LayoutRegistry& layouts) { layouts.add(STARTUP_SPLASH_LAYOUT, build_layout); }

}  // namespace aq
