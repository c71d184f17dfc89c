// The engine's example: `engine_demo` opens a window with the demo screen; `engine_demo
// --headless [--frames N] [--png FILE] [--window-png FILE]` plays a scripted session under the software renderer,
// checks what each step should have done and exits 1 when one check fails.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>

#include "base/log.hpp"
#include "base/service.hpp"
#include "base/service_registry.hpp"
#include "demo_screen.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/headless/headless.hpp"
#include "engine/platform/desktop_window.hpp"
#include "engine/platform/main_loop.hpp"
#include "engine/platform/os_queries.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tooltip_host.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_list.hpp"
#include "engine/ui/scroll.hpp"
#include "engine/ui/slider.hpp"

namespace aq {
namespace {

// Runs the demo screen either in a desktop window or as a scripted headless session, as the
// command line asks. Both ways attach the services, the layout and the tooltips to a scene tree
// before changing to the demo scene. The scripted checks share one screen and run in a fixed
// order, each relying on the state the one before left behind. Failures are counted along the way,
// and the count decides the exit code.
const Color BACKGROUND = Color::from_rgba8(246, 226, 196);

// The example's one service: the mixer and a click player, reached through the registry.
struct DemoSound : Service {
  AudioMixer mixer;
  // Declared after mixer because it is constructed with it, and so also destroyed before it.
  AudioPlayer click{mixer, AudioBus::Effects};
  DemoSound() { click.load("assets/sounds/button.mp3"); }
};

struct Options {
  bool headless = false;
  int frames = 120;
  std::string png;
  std::string window_png;
};

// Unknown arguments are ignored, and so is an option that lacks its value at the end of the line.
// The value is taken as it comes: in "--png --headless" the second word becomes the file name. A
// --frames value that isn't a number gives 0.
Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--headless") o.headless = true;
    if (arg == "--frames" && i + 1 < argc) o.frames = std::atoi(argv[++i]);
    if (arg == "--png" && i + 1 < argc) o.png = argv[++i];
    if (arg == "--window-png" && i + 1 < argc) o.window_png = argv[++i];
  }
  return o;
}

// Counts failed expectations of the scripted session and says which.
struct Checks {
  int failed = 0;
  // A failure is only counted, so one run reports every expectation it reaches.
  void expect(bool ok, const char* what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    if (!ok) ++failed;
  }
};

// Null means either that the path leads nowhere or that the node there has another type. Callers
// use the result unchecked, so the paths must follow the names given in DemoScreen.
template <typename T>
T* node_at(Headless& h, const char* path) {
  return dynamic_cast<T*>(h.find(path));
}

// Opens the window three times and closes it by button, by dimmer and by Esc. It ends with the
// window closed, so the dimmer does not cover the list and controls that the next checks press.
void check_window(Headless& h, DemoScreen& demo, Checks& checks, const std::string& png) {
  checks.expect(h.press("UI/Card/Margin/Box/Buttons/Open"), "the open button is found and pressed");
  checks.expect(demo.window_open(), "the button opens the dimmer window");
  // Lets the 0.2 fade-in advance before the picture is taken.
  h.step(15);
  if (!png.empty()) {
    h.draw(BACKGROUND);
    checks.expect(h.save_png(png), "the frame with the window is saved as PNG");
  }
  checks.expect(h.press("UI/WindowDimmer/Window/Margin/Box/Close"), "the close button is found");
  h.step();
  checks.expect(!demo.window_open(), "the close button closes the window");
  demo.open_window();
  h.step(15);
  // This point is left of the card, which starts at x = 40, and far from the centred window, so
  // the press meets only the dimmer.
  h.click({20, 700});
  h.step();
  checks.expect(!demo.window_open(), "a press on the dimmer closes the window");
  demo.open_window();
  h.key(SDLK_ESCAPE);
  h.step();
  checks.expect(!demo.window_open(), "Esc reaches the unhandled stage and closes the window");
  h.press("UI/Card/Margin/Box/Buttons/Disabled");
  checks.expect(!demo.window_open(), "the disabled button does nothing");
}

void check_list(Headless& h, DemoScreen& demo, Checks& checks) {
  auto* list = node_at<Scroll>(h, "UI/ListCard/List");
  const Vector2 at = list->global_rect().center();
  h.touch_down(0, at);
  // Twelve moves of 10 add up to 120. The check below asks for more than 100, which leaves some
  // room for distance spent before the drag is recognised.
  for (int dy = 10; dy <= 120; dy += 10) h.touch_move(0, {at.x, at.y - dy});
  h.touch_up(0, {at.x, at.y - 120});
  checks.expect(list->scroll_offset() > 100.0, "a drag scrolls the list");
  // The counter is never reset, so this needs to run before anything else presses a row: 0 after
  // the drag, 1 after the tap, and still 1 after the mouse echo.
  checks.expect(demo.row_presses() == 0, "the drag presses no row");
  h.tap(at);
  checks.expect(demo.row_presses() == 1, "a tap presses the row under the finger");
  h.synthetic_mouse_click(at);
  checks.expect(demo.row_presses() == 1, "the mouse echo of the tap is ignored");
}

void check_controls(Headless& h, Checks& checks) {
  auto* slider = node_at<Slider>(h, "UI/Card/Margin/Box/VolumeRow/Volume");
  auto* volume_text = node_at<Label>(h, "UI/Card/Margin/Box/VolumeRow/VolumeLabel");
  slider->set_value(0.5);
  checks.expect(volume_text->text() == "Громкость: 50%", "a slider set from code reports its change");
  const Rect2 track = slider->global_rect();
  h.click({track.left() + 10, track.center().y});
  // The press lands 10 units inside the left edge, so the value is expected near 0 and not exactly
  // 0.
  checks.expect(slider->value() < 0.05, "a press at the track's start moves the slider there");
  auto* language = node_at<OptionList>(h, "UI/Card/Margin/Box/Language");
  // No item has index -1, so it stands for "no selection reported yet".
  int chosen = -1;
  language->item_selected.connect([&chosen](int index) { chosen = index; });
  h.press("UI/Card/Margin/Box/Language");
  checks.expect(language->is_open(), "the option list opens its drop-down");
  // Gives the opened drop-down a frame before an item in it is looked up. Item names count from 0,
  // so Item2 is the third language.
  h.step();
  checks.expect(h.press("UI/Card/Margin/Box/Language/Popup/List/Margin/Items/Item2"), "the third item is pressed");
  h.step();
  checks.expect(chosen == 2 && language->text() == "Español" && !language->is_open(), "the chosen item is selected");
}

int run_headless(const Options& options) {
  Headless h;
  if (!h.ok()) return 1;
  Checks checks;
  ServiceRegistry services;
  services.add("DemoSound", std::make_shared<DemoSound>());
  h.tree().set_services(&services);
  register_demo_layout(h.tree().layouts());
  TooltipHost& tips = TooltipHost::install(h.tree());
  // Tried before the real scene, which also shows that a refused change leaves the tree able to
  // load another one.
  checks.expect(!h.tree().change_scene("scenes/demo/missing").ok, "an unknown layout is refused");
  checks.expect(h.tree().change_scene(DEMO_LAYOUT).ok, "the demo layout is built");
  auto* demo = dynamic_cast<DemoScreen*>(h.tree().current_scene());
  checks.expect(demo != nullptr, "the demo screen is current");
  if (demo == nullptr) return 1;
  h.step(5);
  h.draw(BACKGROUND);
  check_window(h, *demo, checks, options.window_png);
  check_list(h, *demo, checks);
  check_controls(h, checks);
  // Brings the layout up to date so that the pointer moves to the button's current centre.
  h.tree().layout();
  h.mouse_move(node_at<Control>(h, "UI/Card/Margin/Box/Buttons/Open")->global_rect().center());
  // These frames have to cover both the tooltip's appearance and what is left of the timer's wait,
  // so a small --frames value can make the next two checks fail.
  h.step(options.frames);
  checks.expect(tips.is_showing(), "hovering a button shows its tooltip");
  checks.expect(node_at<Label>(h, "UI/Card/Margin/Box/TimerText")->text() != "Ждём таймер…", "the timer fired");
  checks.expect(find_service<DemoSound>("DemoSound") != nullptr, "the service is reached through the registry");
  h.draw(BACKGROUND);
  if (!options.png.empty()) checks.expect(h.save_png(options.png), "the frame is saved as PNG");
  std::printf("system language \"%s\", debug build %s\n", os::system_language().c_str(),
              os::is_debug_build() ? "yes" : "no");
  // The registry was declared after h and is destroyed before it, so the tree has to drop its
  // pointer first.
  h.tree().set_services(nullptr);
  return checks.failed == 0 ? 0 : 1;
}

int run_desktop() {
  auto window = DesktopWindow::open("Engine demo");
  if (!window) return 1;
  ServiceRegistry services;
  services.add("DemoSound", std::make_shared<DemoSound>());
  SceneTree tree;
  tree.set_renderer(&window->renderer());
  tree.set_services(&services);
  register_demo_layout(tree.layouts());
  TooltipHost::install(tree);
  // The handler holds a reference to window, which is declared before the tree and so outlives it.
  // Ignoring key repeats makes a held F11 switch only once.
  tree.add_unhandled_input(tree.root(), [&window](InputEvent& event) {
    if (event.is_key_press(SDLK_F11) && !event.echo) window->set_fullscreen(!window->is_fullscreen());
  });
  window->focus_changed.connect([](bool focused) { log::info("Demo", focused ? "focus gained" : "focus lost"); });
  if (!tree.change_scene(DEMO_LAYOUT).ok) return 1;
  run_main_loop(*window, tree, BACKGROUND);
  tree.set_services(nullptr);
  return 0;
}

}  // namespace
}  // namespace aq

int main(int argc, char** argv) {
  const aq::Options options = aq::parse(argc, argv);
  // The window, tree and registry are locals of the chosen function, so they are destroyed before
  // SDL_Quit shuts SDL down.
  const int result = options.headless ? aq::run_headless(options) : aq::run_desktop();
  SDL_Quit();
  return result;
}
