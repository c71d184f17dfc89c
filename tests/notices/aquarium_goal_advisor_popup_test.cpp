/*
 * Checks the hint that tells how many coins are still missing for a jar. Its text and size come
 * from static functions and are tested without opening anything. The popup itself is off by
 * default, so the last test forces it on through the second argument of the factory and follows it
 * from opening to closing.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "notices/aquarium_goal_advisor_popup.hpp"
#include "notices/notice_test_host.hpp"

namespace aq::notices_test {
namespace {

TEST(SaveUpHint, stays_off_behind_its_switch) {
  NoticeHost host;
  ASSERT_FALSE(AquariumGoalAdvisorPopup::GOAL_ADVISOR_ENABLED);
  EXPECT_EQ(AquariumGoalAdvisorPopup::create_if_enabled(*host.ui), nullptr);
  EXPECT_NE(AquariumGoalAdvisorPopup::create_if_enabled(*host.ui, true), nullptr);
}

TEST(SaveUpHint, writes_what_is_still_missing_or_that_it_is_enough) {
  NoticeHost host;
  // Without translations the texts built into the code are used, so the expected strings are
  // fixed.
  host.without_translations();
  // The known title is shortened to "Банка 3л", and the rest is 120 - 45 = 75. With 130 coins
  // nothing is missing, and the second line changes.
  EXPECT_EQ(AquariumGoalAdvisorPopup::body_text({{"title", "Трёхлитровая банка"}, {"price", 120}, {"coins", 45}}),
            "Банка 3л: 120 монет\nУ тебя: 45 • осталось: 75\nКопи через взрослых рыб и большие кусты.");
  EXPECT_EQ(AquariumGoalAdvisorPopup::body_text({{"title", "Трёхлитровая банка"}, {"price", 120}, {"coins", 130}}),
            "Банка 3л: 120 монет\nНа банку уже хватает.");
  // An empty record falls back to a general name, price 0 and 0 coins, which already counts as
  // enough.
  EXPECT_EQ(AquariumGoalAdvisorPopup::body_text(Record::object()), "банка: 0 монет\nНа банку уже хватает.");
  // The short name replaces the exact title alone; with a small first letter the title stays as
  // given.
  EXPECT_EQ(AquariumGoalAdvisorPopup::body_text({{"title", "трёхлитровая банка"}, {"price", 1}}).rfind("трёхлитровая банка:", 0), 0u);
}

TEST(SaveUpHint, fits_small_viewports_below_its_floor) {
  EXPECT_EQ(AquariumGoalAdvisorPopup::window_size_for({320, 480}), (Vector2{256, 220}));
  // Both sides shrink with the viewport, here to 80% of the width and 70% of the height. At 480
  // high that share would be 336, but the height is 220.
  EXPECT_EQ(AquariumGoalAdvisorPopup::window_size_for({150, 150}), (Vector2{120, 105}));
}

TEST(SaveUpHint, switched_on_it_opens_closes_once_and_lets_presses_outside_through) {
  NoticeHost host;
  ASSERT_TRUE(host.h.ok());
  host.set_language("ru");
  auto* hint = AquariumGoalAdvisorPopup::create_if_enabled(*host.ui, true);
  host.h.step();
  int closed = 0;
  hint->closed.connect([&] { ++closed; });
  auto& beneath = host.ui->add<Button>("Beneath");
  beneath.set_rect({{0, 0}, {100, 100}});
  // The button lies under the hint, so its press count shows whether a click outside the window
  // passes through.
  beneath.set_z_index(0);
  int beneath_presses = 0;
  beneath.pressed.connect([&] { ++beneath_presses; });
  hint->open_goal({{"title", "Трёхлитровая банка"}, {"price", 120}, {"coins", 45}});
  host.wait(0.2);
  host.h.tree().layout();
  host.h.click({50, 50});
  EXPECT_EQ(beneath_presses, 1);
  EXPECT_TRUE(hint->is_shown());
  host.set_language("en");
  EXPECT_TRUE(hint->get_node_as<Label>("Window/Body")->text().find("3 l jar") != std::string::npos);
  ASSERT_TRUE(host.press(*hint, "Window/OkButton"));
  // The window is already closing after the OK press; this second close must not send the signal
  // again.
  hint->close_popup();
  EXPECT_EQ(closed, 1);
  host.set_language("ru");
  EXPECT_FALSE(hint->is_shown()) << "a language change leaves a hidden hint hidden";
  EXPECT_EQ(hint->get_node_as<Button>("Window/OkButton")->text(), "Понятно");
}

}  // namespace
}  // namespace aq::notices_test
