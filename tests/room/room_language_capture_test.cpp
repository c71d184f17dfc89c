#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "room/room_test_support.hpp"

namespace aq::room_test {
namespace {

const Color BACKGROUND{0.98, 0.94, 0.87, 1};

std::string capture_path(const std::string& name) {
  const char* dir = std::getenv("AQ_ROOM_CAPTURE_DIR");
  return (dir != nullptr && *dir != '\0' ? std::string(dir) + "/" : ::testing::TempDir()) + name;
}

bool looks_like_a_key(const std::string& text) {
  static const std::regex KEY(R"([a-z0-9_]+(\.[a-z0-9_]+)+)");
  return std::regex_match(text, KEY);
}

// The nearest ancestor that draws a box around the control: a panel or a button.
const Control* box_of(const Node& node) {
  for (const Node* up = node.parent(); up != nullptr; up = up->parent()) {
    if (dynamic_cast<const Panel*>(up) != nullptr || dynamic_cast<const BaseButton*>(up) != nullptr) {
      return dynamic_cast<const Control*>(up);
    }
  }
  return nullptr;
}

bool inside(const Rect2& inner, const Rect2& outer) {
  constexpr double SLACK = 1.0;
  return inner.left() >= outer.left() - SLACK && inner.top() >= outer.top() - SLACK &&
         inner.right() <= outer.right() + SLACK && inner.bottom() <= outer.bottom() + SLACK;
}

// Every shown text of the screen: no raw key, no text wider or taller than its control, and
// no control outside the box drawn around it.
void check_texts(Node& root, const std::string& language) {
  root.for_each_descendant_of_kind<Control>([&language](Control& control) {
    if (!control.is_visible_in_tree() || control.is_queued_for_deletion()) return;
    std::string text;
    if (auto* label = dynamic_cast<Label*>(&control)) text = label->text();
    if (auto* button = dynamic_cast<Button*>(&control)) text = button->text();
    if (text.empty()) return;
    SCOPED_TRACE(language + " " + control.path() + " \"" + text + "\"");
    EXPECT_FALSE(looks_like_a_key(text));
    const Vector2 needed = control.content_minimum_size();
    EXPECT_LE(needed.x, control.size().x + 1.0);
    EXPECT_LE(needed.y, control.size().y + 1.0);
    if (const Control* box = box_of(control)) EXPECT_TRUE(inside(control.global_rect(), box->global_rect()));
  });
}

class RoomInEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(RoomInEveryLanguage, shows_translated_texts_that_fit_their_boxes) {
  const std::string language = GetParam();
  RoomWorld world;
  ASSERT_TRUE(world.h.ok());
  world.start_game();
  Record settings = world.state->get_app_settings();
  settings["language_id"] = language;
  world.state->set_app_settings(settings, false);
  world.state->fish_coins = 12345;
  world.state->save_now();
  world.enter_room();
  ASSERT_EQ(world.l10n->current_language_id(), language);
  world.h.press("Slots/Slot1");
  world.wait_seconds(0.4);
  world.h.draw(BACKGROUND);
  check_texts(world.h.tree().root(), language);
  EXPECT_TRUE(world.h.save_png(capture_path("room_" + language + ".png")));

  world.h.press("Slots/Slot0");
  world.wait_seconds(0.6);
  world.h.draw(BACKGROUND);
  check_texts(world.h.tree().root(), language);
  EXPECT_TRUE(world.h.save_png(capture_path("room_choice_" + language + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, RoomInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::room_test
