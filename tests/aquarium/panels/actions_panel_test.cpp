/*
 * Checks a panel of six action buttons by pressing nodes through their path in a test UI host and
 * collecting what its two signals report. The tests compare those records with the state the panel
 * itself gives. Folding and unfolding run over time, so the host has to be advanced between a
 * press and the check of the final height.
 */
#include <gtest/gtest.h>

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/panels/panel_action_button.hpp"
#include "aquarium/panels/panel_test_host.hpp"
#include "aquarium/panels/panel_ui.hpp"
#include "engine/ui/box_container.hpp"

namespace aq::panels_test {
namespace {

class ActionsPanelTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with the null
    // panel pointer.
    ASSERT_TRUE(host.h.ok());
    panel = &host.add<AquariumActionsPanel>();
    panel->action_pressed.connect([this](std::string id) { pressed.push_back(id); });
    panel->header_toggle_requested.connect([this] { ++header_requests; });
    host.h.step(3);
    host.h.draw();
  }
  // Draws before pressing, so that the press meets the panel as it is after the latest change. The
  // result is returned rather than asserted, because two tests press a locked button and care only
  // that nothing was reported.
  bool press(const std::string& id) {
    host.h.draw();
    return host.h.press("UI/AquariumActionsPanel/Root/ContentClip/Content/" + id);
  }
  void press_header() {
    host.h.draw();
    host.h.press("UI/AquariumActionsPanel/Root/HeaderButton");
  }
  PanelHost host;
  AquariumActionsPanel* panel = nullptr;
  std::vector<std::string> pressed;
  int header_requests = 0;
};

TEST_F(ActionsPanelTest, six_buttons_in_order_on_a_panel_530_high_at_the_top_right) {
  std::vector<std::string> ids;
  for (const auto& child : panel->content().children()) ids.push_back(child->name());
  EXPECT_EQ(ids, (std::vector<std::string>{"fish", "plants", "ground", "equipment", "care", "decor"}));
  EXPECT_DOUBLE_EQ(panel->size().y, 530);
  EXPECT_DOUBLE_EQ(panel->get_expanded_height(), 530);
  EXPECT_DOUBLE_EQ(panel->position().x + panel->size().x, 1280 - 18);
  EXPECT_DOUBLE_EQ(panel->position().y, 92);
  EXPECT_EQ(panel->action_button("care")->title_text(), "Уход");
  EXPECT_EQ(panel->action_button("care")->hint_text(), "Кормить и чистить");
  EXPECT_FALSE(panel->action_button("care")->shows_icon());
  ASSERT_TRUE(press("plants"));
  EXPECT_EQ(pressed, std::vector<std::string>{"plants"});
}

TEST_F(ActionsPanelTest, a_disabled_action_greys_only_its_hint_and_takes_no_press) {
  panel->set_action_enabled("fish", false);
  PanelActionButton* fish = panel->action_button("fish");
  EXPECT_TRUE(fish->is_disabled());
  EXPECT_EQ(fish->hint_text(), "Купить и поселить");
  EXPECT_EQ(fish->hint_color(), panel_ui::HINT_DISABLED);
  press("fish");
  EXPECT_TRUE(pressed.empty());
}

TEST_F(ActionsPanelTest, remembered_states_survive_a_rebuild_in_another_language) {
  panel->set_action_enabled("fish", true, "Рыб: 2 / 6");
  panel->set_action_enabled("care", false);
  // No button has this id, so the call only leaves a remembered state, which must neither create a
  // button nor get lost in the rebuild.
  panel->set_action_enabled("aquarium_sale", false, "No button for this");
  host.set_language("en");
  host.h.step(2);  // the panel follows the language itself
  // A hint passed by the owner is kept word for word, here still in Russian, while "care" was
  // given none and so takes its default from the new language.
  EXPECT_EQ(panel->action_button("fish")->hint_text(), "Рыб: 2 / 6");
  EXPECT_EQ(panel->action_button("care")->hint_text(), "Feed and clean");
  EXPECT_TRUE(panel->action_button("care")->is_disabled());
  EXPECT_EQ(panel->action_button("aquarium_sale"), nullptr);
  EXPECT_EQ(panel->remembered_states().at("aquarium_sale").hint, "No button for this");
  EXPECT_EQ(panel->header_button().text(), "Actions");
  panel->refresh_language();  // the owner's call after the panel's own gives the same result
  EXPECT_TRUE(panel->action_button("care")->is_disabled());
  EXPECT_EQ(panel->content().child_count(), 6u);
}

TEST_F(ActionsPanelTest, folding_locks_the_buttons_and_unfolding_restores_the_remembered_states) {
  panel->set_action_enabled("fish", false);
  press_header();
  EXPECT_EQ(header_requests, 1);
  // The fixture only counts header presses, so the panel must have folded itself. The flag and the
  // hidden content change at the press; the height is checked only after the wait.
  EXPECT_TRUE(panel->is_collapsed());
  EXPECT_FALSE(panel->content().is_visible());
  press_header();  // during the animation: reported, but neither reversed nor restarted
  EXPECT_EQ(header_requests, 2);
  EXPECT_TRUE(panel->is_collapsed());
  host.wait_seconds(0.4);
  EXPECT_DOUBLE_EQ(panel->size().y, 72);
  panel->set_collapsed(true);  // already folded: nothing
  EXPECT_FALSE(panel->is_toggling());

  panel->set_collapsed(false);
  EXPECT_TRUE(panel->content().is_visible());
  host.h.step(3);
  // Nothing disabled "plants" by name: it is locked because the unfold is still running. After the
  // wait it opens again, while "fish" stays disabled from its remembered state.
  EXPECT_TRUE(panel->action_button("plants")->is_disabled());
  press("plants");  // during the unfold: nothing
  EXPECT_TRUE(pressed.empty());
  host.wait_seconds(0.4);
  EXPECT_DOUBLE_EQ(panel->size().y, 530);
  EXPECT_TRUE(panel->action_button("fish")->is_disabled());
  for (const char* id : {"plants", "ground", "equipment", "care", "decor"}) {
    EXPECT_FALSE(panel->action_button(id)->is_disabled()) << id;
  }
  pressed.clear();
  ASSERT_TRUE(press("decor"));
  EXPECT_EQ(pressed, std::vector<std::string>{"decor"});
}

}  // namespace
}  // namespace aq::panels_test
