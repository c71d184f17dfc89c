#include "notices/notice_test_host.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "base/paths.hpp"
#include "support/screen_text_check.hpp"

namespace aq::notices_test {

NoticeHost::NoticeHost() {
  for (const char* name : {"tirelApplyAudioSettings", "tirelPlaySound", "tirelAudioUnlock", "tirelStartMusic"}) {
    page.define_result(name, Record());
  }
  l10n = std::make_shared<AquariumLocalization>(resource_root());
  services.add("Aqua_L10n", l10n);
  services.add("Aqua_Audio", std::make_shared<AquariumAudioService>(AquariumAudioService::Links{true, &page, nullptr, nullptr, ""}));
  GameState::Setup setup;
  setup.clock = &clock;
  setup.data_folder = folder.path();
  setup.rules = &rules;
  state = std::make_shared<GameState>(setup);
  services.add(GameState::SERVICE_NAME, state);
  state->load_or_create();
  h.tree().set_services(&services);
  auto screen = std::make_unique<Node>("Screen");
  ui = &screen->add<CanvasLayer>("UI", 10);
  h.tree().set_scene(std::move(screen), "notices");
  h.step();
}

NoticeHost::~NoticeHost() {
  h.tree().shutdown();
  h.tree().set_services(nullptr);
}

std::vector<std::string> NoticeHost::sounds() const {
  std::vector<std::string> names;
  for (const auto& call : page.calls()) {
    if (call.name == "tirelPlaySound" && call.args.is_array() && !call.args.empty()) names.push_back(call.args[0].get<std::string>());
  }
  return names;
}

void NoticeHost::wait(double seconds) { h.step(static_cast<int>(std::ceil(seconds / SceneTree::STEP_SECONDS)) + 1); }

void NoticeHost::capture(const std::string& name, const std::string& language) {
  h.step();
  h.tree().layout();
  h.draw({0.82, 0.9, 0.93, 1});
  SCOPED_TRACE(name + " " + language);
  test::check_texts(h.tree().root(), language);
  test::check_controls_inside(h.tree().root(), {{0, 0}, h.tree().viewport_size()});
  EXPECT_TRUE(h.save_png(test::capture_path("AQ_NOTICES_CAPTURE_DIR", name + "_" + language + ".png")));
}

bool NoticeHost::press(const Node& window, const std::string& path) { return h.press("UI/" + window.name() + "/" + path); }

}  // namespace aq::notices_test
