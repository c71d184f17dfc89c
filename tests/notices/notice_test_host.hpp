#pragma once
// The notice windows' test host: the headless tree with a screen and its UI layer, the real
// translation tables, a web sound service over a recording page, and a game state in a
// temporary folder on a fixed clock. Windows are added to the UI layer and driven by frames.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/canvas_layer.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/fake_js_host.hpp"
#include "state/state_rules.hpp"
#include "support/game_screen_host.hpp"

namespace aq::notices_test {

struct NoticeHost : test::GameScreenHost {
  KeepingStateRules rules;
  FakeJsHost page;
  CanvasLayer* ui = nullptr;

  NoticeHost();
  ~NoticeHost();

  template <typename Window, typename... A>
  Window& add(A&&... args) {
    auto& window = ui->add<Window>(std::forward<A>(args)...);
    h.step();
    return window;
  }
  // The one-shot sounds asked of the page, in order, since the last clear.
  std::vector<std::string> sounds() const;
  void clear_sounds() { page.clear_calls(); }
  void without_translations() { services.remove("Aqua_L10n"); }
  void without_sound() { services.remove("Aqua_Audio"); }
  void wait(double seconds);
  // Draws, runs the shared screen check and saves the frame under the capture folder.
  void capture(const std::string& name, const std::string& language);
  bool press(const Node& window, const std::string& path);
};

}  // namespace aq::notices_test
