/*
 * Checks where an option list's drop-down lands when its button sits high, low or halfway down the
 * screen. The fixture builds one list per case, opens its drop-down and lays the tree out, so the
 * test body only reads two finished rectangles. It first requires the popup to stay on the screen,
 * then compares one edge exactly with the place the case expects.
 */
#include <gtest/gtest.h>

#include "engine/headless/headless.hpp"
#include "engine/ui/option_list.hpp"
#include "engine/ui/panel.hpp"

namespace aq {
namespace {

enum class Opens { Below, Above, WithinTheScreen };

struct PopupCase {
  const char* name;
  double button_top;
  int items;
  Opens opens;
};

// A 300 x 40 option list at the case's height on a 1280 x 720 screen, its drop-down open.
class OptionListPopup : public ::testing::TestWithParam<PopupCase> {
protected:
  void SetUp() override {
    ASSERT_TRUE(h.ok());
    auto screen = std::make_unique<Node>("Screen");
    list = &screen->add<OptionList>("List");
    list->set_rect({{400, GetParam().button_top}, {300, 40}});
    for (int i = 0; i < GetParam().items; ++i) list->add_item("Item " + std::to_string(i), i);
    h.tree().set_scene(std::move(screen), "test");
    h.step();
    list->open_popup();
    h.step();
    // Lays out once more after opening, so that popup_rect() reads a settled rectangle.
    h.tree().layout();
  }
  Rect2 popup_rect() const { return list->get_node_as<Panel>("Popup/List")->global_rect(); }

  Headless h;
  OptionList* list = nullptr;
};

TEST_P(OptionListPopup, opens_where_the_screen_has_room_for_every_item) {
  const Rect2 button = list->global_rect();
  const Rect2 popup = popup_rect();
  const double screen_height = SceneTree::VIEWPORT_HEIGHT;
  EXPECT_GE(popup.top(), 0.0);
  EXPECT_LE(popup.bottom(), screen_height);
  switch (GetParam().opens) {
    case Opens::Below:
      EXPECT_DOUBLE_EQ(popup.top(), button.bottom() + OptionList::POPUP_GAP);
      break;
    case Opens::Above:
      EXPECT_DOUBLE_EQ(popup.bottom(), button.top() - OptionList::POPUP_GAP);
      break;
    case Opens::WithinTheScreen:
      // Both asserts prove the case is a real squeeze: a button from 340 to 380 leaves 340 above
      // it and 720 - 380 = 340 below, and the popup must be taller than either.
      ASSERT_GT(popup.size.y, screen_height - button.bottom());
      ASSERT_GT(popup.size.y, button.top());
      EXPECT_DOUBLE_EQ(popup.bottom(), screen_height);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Placements, OptionListPopup,
                         ::testing::Values(PopupCase{"near_the_top", 100, 5, Opens::Below},
                                           PopupCase{"near_the_bottom", 620, 5, Opens::Above},
                                           PopupCase{"too_long_for_either_side", 340, 14, Opens::WithinTheScreen}),
                         [](const ::testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aq
