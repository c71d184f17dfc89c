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

// The decor window's three views in one language: a poster's manage view, its picker, and the feed shelf.
class DecorWindowInEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(DecorWindowInEveryLanguage, shows_texts_and_cards_that_fit_the_window) {
  const std::string language = GetParam();
  constexpr const char* CONTENT = "RoomDecorPopupLayer/Panel/Margin/Content/";
  RoomWorld world;
  ASSERT_TRUE(world.h.ok());
  world.start_game();
  Record settings = world.state->get_app_settings();
  settings["language_id"] = language;
  world.state->set_app_settings(settings, false);
  world.state->unlocked_decor = {
      {"poster_cactus_windowsill_01", true}, {"poster_puddle_pancake_01", true}, {"shelf_feed_note_01", true}};
  world.state->applied_room_decor = {{"room_poster_left", "poster_cactus_windowsill_01"},
                                     {"room_shelf_feed_note", "shelf_feed_note_01"}};
  world.state->save_now();
  world.enter_room();
  auto look = [&](const std::string& view) {
    world.h.step(2);
    world.h.draw(BACKGROUND);
    SCOPED_TRACE(view);
    check_texts(world.h.tree().root(), language);
    EXPECT_TRUE(world.h.save_png(capture_path("room_decor_" + view + "_" + language + ".png")));
  };
  world.h.click({300, 300});
  look("manage");
  ASSERT_TRUE(world.h.press(std::string(CONTENT) + "ChooseOther"));
  look("picker");
  const Node* rows = world.screen()->get_node(std::string(CONTENT) + "List/Rows");
  ASSERT_NE(rows, nullptr);
  double bottom = -1e9;
  for (const auto& child : rows->children()) {
    const auto* card = dynamic_cast<const Control*>(child.get());
    if (card == nullptr || child->name().rfind("Card_", 0) != 0) continue;
    SCOPED_TRACE(language + " " + child->name());
    const auto* row = card->get_node_as<Control>("Margin/Row");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(inside(row->global_rect(), card->global_rect()));
    EXPECT_GE(card->global_rect().top(), bottom - 1.0);
    bottom = card->global_rect().bottom();
  }
  ASSERT_TRUE(world.h.press(std::string(CONTENT) + "Buttons/Close"));
  world.h.step();
  world.h.click({690, 150});
  look("feed_shelf");
}

INSTANTIATE_TEST_SUITE_P(Languages, DecorWindowInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::room_test
