/*
 * Covers the window that opens when a decor item beside the aquarium is pressed, and the ways it
 * closes. Each test starts with the moss pot unlocked and applied to slot 0. A press goes to the
 * story, which checks that the window may open and shows a layer. The layer's buttons and shade
 * then lead back to the story and the game state. StoryTestHost records the calls that the story
 * makes to the screen, such as window preparations, refreshes and selection clears.
 */
#include "aquarium/stories/aquarium_side_decor_story.hpp"

#include <gtest/gtest.h>

#include "aquarium/stories/aquarium_decor_popup_layer.hpp"
#include "aquarium/stories/story_test_host.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"

namespace aq::stories_test {
namespace {

constexpr const char* MOSS = "honest_moss_pot_01";
constexpr const char* CONTENT = "UI/AquariumDecorPopupLayer/Panel/Margin/Content/";

struct SideDecorTest : testing::Test {
  StoryTestHost host;
  AquariumSideDecorStory* decor = nullptr;

  void SetUp() override {
    decor = &host.screen->add<AquariumSideDecorStory>(host);
    host.place();
    host.state->unlocked_decor[MOSS] = true;
    ASSERT_TRUE(host.state->apply_aquarium_decor_to_slot(0, MOSS, "", true).changed());
    host.h.step();
  }
  bool open() { return decor->layer() != nullptr && decor->layer()->is_visible(); }
  bool moss_stands() { return host.state->is_aquarium_decor_applied_to_slot(0, MOSS); }
};

TEST_F(SideDecorTest, APressOpensTheWindowAndRemoveClosesItFirstThenTakesTheItemAwayWithASave) {
  decor->on_aquarium_side_decor_clicked(MOSS);
  host.h.step();
  ASSERT_TRUE(open());
  EXPECT_EQ(host.prepares, (std::vector<std::string>{"aquarium_decor_popup"}));
  EXPECT_EQ(decor->layer()->get_node_as<Label>("Panel/Margin/Content/Title")->text(), "Горшок терпеливого мха");
  const Rect2 panel = decor->layer()->panel()->global_rect();
  EXPECT_EQ(panel.size, (Vector2{AquariumDecorPopupLayer::PANEL_WIDTH, AquariumDecorPopupLayer::PANEL_HEIGHT}));
  ASSERT_TRUE(host.h.press(std::string(CONTENT) + "RemoveButton"));
  host.h.step();
  EXPECT_FALSE(open());
  EXPECT_FALSE(moss_stands());
  EXPECT_TRUE(rec::get_array(host.saved()["slot_data"]["0"], "aquarium_decor").empty());
  EXPECT_EQ(host.refreshes.back(), StoryRefresh::Full);
  // Removal takes the item out of this place only. It stays unlocked and can be put up again.
  EXPECT_TRUE(host.state->has_decor(MOSS));
  // -1 means that the window belongs to no place.
  EXPECT_EQ(decor->slot_id(), -1);
}

TEST_F(SideDecorTest, ThePressIsRefusedWithATool_AnOpenWindow_OrAnItemThatStandsElsewhere) {
  host.tool_active = true;
  decor->on_aquarium_side_decor_clicked(MOSS);
  host.tool_active = false;
  host.goals_window()->open_with_data(Record::object());
  decor->on_aquarium_side_decor_clicked(MOSS);
  // The goals window is hidden first, so that the next press is refused because of its item and
  // not because of an open window.
  dynamic_cast<StandInGoals*>(host.goals_window())->set_visible(false);
  decor->on_aquarium_side_decor_clicked("poster_01");
  decor->on_aquarium_side_decor_clicked("");
  EXPECT_FALSE(open());
  // All four presses clear the selection, even though each is refused before any window is
  // prepared.
  EXPECT_EQ(host.selection_clears, 4);
  EXPECT_TRUE(host.prepares.empty());
}

TEST_F(SideDecorTest, TheShadeClosesWithoutRemovingAndAnotherPlacesWindowClosesAtTheFullRefresh) {
  decor->on_aquarium_side_decor_clicked(MOSS);
  host.h.step();
  // This point lies outside the panel, so the click lands on the shade.
  host.h.click({20, 20});
  host.h.step();
  EXPECT_FALSE(open());
  EXPECT_TRUE(moss_stands());
  decor->on_aquarium_side_decor_clicked(MOSS);
  // The window was opened for slot 0 and that is still the current slot, so it stays. After the
  // switch to slot 1 the same call closes it.
  decor->close_if_for_other_place();
  EXPECT_TRUE(open());
  host.state->current_slot_id = 1;
  decor->close_if_for_other_place();
  EXPECT_FALSE(open());
}

TEST(SideDecorTitles, TheItemsOwnTitleThenItsGoalsTitleThenTheCategory) {
  StoryTestHost host;
  EXPECT_EQ(AquariumDecorPopupLayer::title_for(MOSS), "Горшок терпеливого мха");
  // An id with no title of its own and no goal falls through to the general category title.
  EXPECT_EQ(AquariumDecorPopupLayer::title_for("no_such_decor"), "Декор аквариума");
  host.set_language("en");
  EXPECT_NE(AquariumDecorPopupLayer::hint_for(MOSS).find("another aquarium"), std::string::npos);
}

}  // namespace
}  // namespace aq::stories_test
