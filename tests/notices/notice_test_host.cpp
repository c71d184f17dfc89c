/*
 * Prepares the headless game that the notice window tests run in and drives it for them. The
 * constructor answers the page's sound functions, registers the web sound service, starts the game
 * and finds the UI layer that windows are added to. After that the helpers advance frames, press
 * buttons and read played sounds back from the page's recorded calls.
 */
#include "notices/notice_test_host.hpp"

#include <gtest/gtest.h>

#include "support/screen_text_check.hpp"

namespace aq::notices_test {

NoticeHost::NoticeHost() {
  for (const char* name : {"tirelApplyAudioSettings", "tirelPlaySound", "tirelAudioUnlock", "tirelStartMusic"}) {
    page.define_result(name, Record());
  }
  services.add("Aqua_Audio", std::make_shared<AquariumAudioService>(AquariumAudioService::Links{true, &page, nullptr, nullptr, ""}));
  start_game(nullptr, &rules);
  ui = show_empty_screen("Screen", "notices").ui_layer();
  h.step();
}

// The rules and the page behind the sound service serve the windows until the tree is shut down.
NoticeHost::~NoticeHost() { close(); }

std::vector<std::string> NoticeHost::sounds() const {
  std::vector<std::string> names;
  // Other page functions, such as the music start, are passed over; args[0] is read only after the
  // list is known to hold something.
  for (const auto& call : page.calls()) {
    if (call.name == "tirelPlaySound" && call.args.is_array() && !call.args.empty()) names.push_back(call.args[0].get<std::string>());
  }
  return names;
}

void NoticeHost::wait(double seconds) {
  wait_seconds(seconds);
  h.step();
}

void NoticeHost::capture(const std::string& name, const std::string& language) {
  h.step();
  h.tree().layout();
  h.draw({0.82, 0.9, 0.93, 1});
  SCOPED_TRACE(name + " " + language);
  test::check_frame(h, h.tree().root(), language, test::capture_path("AQ_NOTICES_CAPTURE_DIR", name + "_" + language + ".png"));
}

bool NoticeHost::press(const Node& window, const std::string& path) { return h.press("UI/" + window.name() + "/" + path); }

}  // namespace aq::notices_test
