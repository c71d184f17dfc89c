/*
 * Plays through the room's decor: pieces hung from applied_room_decor, the window a press on one
 * opens, and what is left in the save afterwards. The fixture unlocks three pieces, applies two of
 * them and saves before entering the room. The tests then click screen points or press the
 * window's buttons by path. Where a choice has to last, applied() reloads the game and reads the
 * map back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/log.hpp"

#include "engine/draw/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "room/room_decor_layer.hpp"
#include "room/room_decor_popup.hpp"
#include "room/room_scene.hpp"
#include "room/room_test_support.hpp"

namespace aq::room_test {
namespace {

// CACTUS hangs on the left place from the start, while PANCAKE is unlocked but hangs nowhere,
// which leaves the picker one poster to offer.
constexpr const char* CACTUS = "poster_cactus_windowsill_01";
constexpr const char* PANCAKE = "poster_puddle_pancake_01";
// Paths start at the current screen. The closing slash lets a child's name be appended directly.
constexpr const char* CONTENT = "RoomDecorPopupLayer/Panel/Margin/Content/";

struct RoomDecor : ::testing::Test {
  RoomWorld world;
  void SetUp() override {
    ASSERT_TRUE(world.h.ok());
    world.start_game();
    world.state->unlocked_decor = {{CACTUS, true}, {PANCAKE, true}, {"shelf_feed_note_01", true}};
    world.state->applied_room_decor = {{"room_poster_left", CACTUS}, {"room_shelf_feed_note", "shelf_feed_note_01"}};
    world.state->save_now();
    world.enter_room();
  }
  // Looked up afresh on each call, because enter_room can be run again within a test and a kept
  // reference would then point at the earlier screen. The current screen must be a RoomScene.
  RoomScene& room() { return *dynamic_cast<RoomScene*>(world.screen()); }
  RoomDecorPopup* popup() { return room().decor_layer()->popup(); }
  // Steps one frame after the press, so the window has dealt with it before the caller looks. The
  // result tells only whether the press found its node.
  bool press(const std::string& path) {
    const bool found = world.h.press(path);
    world.h.step();
    return found;
  }
  // Reads the map after a restart from the save, so a change that was made in memory but not saved
  // is caught. It replaces the running game, which is why the tests make it their last step.
  Record applied() {
    world.restart_from_save();
    return world.state->applied_room_decor;
  }
};

// The poster is a child of the decor layer, named after its decor id, while the shelf belongs to
// the screen itself and is shown or hidden. The position (300, 300) is also the point that the
// other tests click to reach this poster.
TEST_F(RoomDecor, builds_the_hanging_poster_and_shows_the_feed_shelf) {
  Node* poster = room().decor_layer()->find_child(std::string("RoomDecor_") + CACTUS);
  ASSERT_NE(poster, nullptr);
  EXPECT_EQ(dynamic_cast<Node2D*>(poster)->position(), (Vector2{300, 300}));
  EXPECT_TRUE(world.screen()->get_node("FeedShelfDecor")->is_visible());
  world.h.draw();
  EXPECT_TRUE(world.h.save_png(capture_path("room_decor.png")));
}

TEST_F(RoomDecor, the_debug_line_of_a_built_piece_tells_whether_its_image_file_exists) {
  if (!log::is_debug_build()) GTEST_SKIP() << "the decor lines are printed in debug builds only";
  std::vector<std::string> lines;
  log::set_sink([&lines](LogLevel, const std::string& line) { lines.push_back(line); });
  room().decor_layer()->refresh_room_decor();
  // The sink holds a reference to the local vector, so it has to be removed before the test
  // returns.
  log::set_sink({});
  const std::string wanted = std::string("placement=room_poster_left decor_id=") + CACTUS;
  bool found = false;
  for (const std::string& line : lines) {
    if (line.find(wanted) == std::string::npos) continue;
    found = true;
    EXPECT_NE(line.find(" exists=true texture=true"), std::string::npos) << line;
  }
  // Without this check the test would pass when no line about the poster was printed, since the
  // loop would then compare nothing.
  EXPECT_TRUE(found);
}

TEST_F(RoomDecor, a_press_on_a_poster_opens_its_manage_view) {
  world.h.click({300, 300});
  world.h.step();
  ASSERT_NE(popup(), nullptr);
  EXPECT_TRUE(popup()->is_open());
  EXPECT_EQ(popup()->mode(), "manage");
  EXPECT_EQ(popup()->placement_id(), "room_poster_left");
  EXPECT_EQ(world.screen()->get_node_as<Label>(std::string(CONTENT) + "Header")->text(), "Плакат на стене");
  EXPECT_NE(world.screen()->get_node(std::string(CONTENT) + "ChooseOther"), nullptr);
}

// The poster already hanging keeps its card, but with a disabled button. Pressing another card's
// button hangs that poster, closes the window and saves, with no further confirmation.
TEST_F(RoomDecor, another_poster_is_hung_through_the_picker) {
  world.h.click({300, 300});
  world.h.step();
  ASSERT_TRUE(press(std::string(CONTENT) + "ChooseOther"));
  EXPECT_EQ(popup()->mode(), "picker");
  const std::string rows = std::string(CONTENT) + "List/Rows/";
  auto* current = world.screen()->get_node_as<Button>(rows + "Card_" + CACTUS + "/Margin/Row/Action");
  ASSERT_NE(current, nullptr);
  EXPECT_TRUE(current->is_disabled());
  EXPECT_EQ(current->text(), "Выбран");
  ASSERT_TRUE(press(rows + "Card_" + PANCAKE + "/Margin/Row/Action"));
  EXPECT_FALSE(popup()->is_open());
  EXPECT_NE(room().decor_layer()->find_child(std::string("RoomDecor_") + PANCAKE), nullptr);
  EXPECT_EQ(rec::get_string(applied(), "room_poster_left"), PANCAKE);
}

TEST_F(RoomDecor, every_label_of_both_views_wraps_and_is_centred) {
  world.h.click({300, 300});
  world.h.step();
  ASSERT_TRUE(popup()->is_open());
  std::vector<const Label*> labels;
  const std::function<void(const Node&)> collect = [&](const Node& node) {
    for (const auto& child : node.children()) {
      // Changing from one view to the other can leave the old nodes in the tree until they are
      // deleted. Skipping a queued node also skips everything below it.
      if (child->is_queued_for_deletion()) continue;
      if (const auto* label = dynamic_cast<const Label*>(child.get())) labels.push_back(label);
      collect(*child);
    }
  };
  // The order matters: the picker is reached through the manage view's ChooseOther button.
  for (const char* view : {"manage", "picker"}) {
    SCOPED_TRACE(view);
    if (std::string(view) == "picker") {
      ASSERT_TRUE(press(std::string(CONTENT) + "ChooseOther"));
    }
    labels.clear();
    collect(*world.screen()->get_node(CONTENT));
    EXPECT_GT(labels.size(), 2u);
    for (const Label* label : labels) {
      SCOPED_TRACE(label->name());
      EXPECT_EQ(label->style().h_align, HAlign::Center);
      EXPECT_TRUE(label->style().wrap);
    }
  }
}

TEST_F(RoomDecor, a_poster_is_taken_down_through_its_window) {
  world.h.click({300, 300});
  world.h.step();
  ASSERT_TRUE(press(std::string(CONTENT) + "Remove"));
  EXPECT_FALSE(popup()->is_open());
  world.h.step();
  Node* poster = room().decor_layer()->find_child(std::string("RoomDecor_") + CACTUS);
  // Either outcome counts as taken down, because the node may still be waiting for its deletion.
  EXPECT_TRUE(poster == nullptr || poster->is_queued_for_deletion());
  EXPECT_FALSE(applied().contains("room_poster_left"));
}

TEST_F(RoomDecor, the_feed_shelf_offers_no_other_poster_and_disappears_when_removed) {
  world.h.click({690, 150});
  world.h.step();
  ASSERT_TRUE(popup()->is_open());
  EXPECT_EQ(world.screen()->get_node_as<Label>(std::string(CONTENT) + "Header")->text(), "Полка с кормом");
  EXPECT_EQ(world.screen()->get_node(std::string(CONTENT) + "ChooseOther"), nullptr);
  ASSERT_TRUE(press(std::string(CONTENT) + "Remove"));
  EXPECT_FALSE(world.screen()->get_node("FeedShelfDecor")->is_visible());
  // The same point opened the window while the shelf was shown. Once hidden, the shelf must not
  // take presses either.
  world.h.click({690, 150});
  world.h.step();
  EXPECT_FALSE(popup()->is_open());
}

TEST_F(RoomDecor, a_press_on_the_dimmer_closes_the_window_without_a_change) {
  world.h.click({300, 300});
  world.h.step();
  // This point lies outside the window's panel, so the dimmer receives the click.
  world.h.click({30, 700});
  world.h.step();
  EXPECT_FALSE(popup()->is_open());
  EXPECT_EQ(rec::get_string(applied(), "room_poster_left"), CACTUS);
}

// A poster can hang in one place at a time. PANCAKE is put on the right place and the room is
// entered again, so that the left place's picker finds it in use.
TEST_F(RoomDecor, a_poster_hanging_elsewhere_cannot_be_chosen) {
  world.state->applied_room_decor["room_poster_right"] = PANCAKE;
  world.state->save_now();
  world.enter_room();
  world.h.click({300, 300});
  world.h.step();
  press(std::string(CONTENT) + "ChooseOther");
  const std::string rows = std::string(CONTENT) + "List/Rows/";
  auto* other = world.screen()->get_node_as<Button>(rows + "Card_" + PANCAKE + "/Margin/Row/Action");
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->is_disabled());
  EXPECT_EQ(other->text(), "Уже висит");
  // The Empty row appears although two cards are listed, because neither can be chosen: CACTUS
  // hangs here and PANCAKE hangs on the right.
  EXPECT_NE(world.screen()->get_node(rows + "Empty"), nullptr);
}

TEST_F(RoomDecor, the_picker_list_scrolls_by_the_games_drag_attachment) {
  world.h.click({300, 300});
  world.h.step();
  ASSERT_TRUE(press(std::string(CONTENT) + "ChooseOther"));
  auto* list = world.screen()->get_node_as<Scroll>(std::string(CONTENT) + "List");
  ASSERT_NE(list, nullptr);
  auto* drag = dynamic_cast<TouchScrollNormalizer*>(DragToScroll::of(*list));
  // The cast fails if the list carries some other drag attachment than the game's own, so this
  // guards the type as well as the presence.
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->drag_threshold(), 12.0);
}

}  // namespace
}  // namespace aq::room_test
