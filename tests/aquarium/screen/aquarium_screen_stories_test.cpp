// The aquarium screen's story windows beside the first day: the side decor by a press on the
// drawing, the accountant at entry, notices due together, the offline report after a resume,
// and a waiting notice whose reason went away before its turn.

#include <gtest/gtest.h>

#include "aquarium/panels/care_popup.hpp"
#include "aquarium/screen/modal_event_queue.hpp"
#include "aquarium/screen/screen_test_world.hpp"
#include "aquarium/screen/settings_and_report.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/fish_news_notices.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "engine/core/node2d.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/control.hpp"
#include "notices/offline_report_popup.hpp"
#include "rules/rare/rare_fish_catalog.hpp"

namespace aq::screen_test {
namespace {

using timers_test::fish;

constexpr int64_t HOUR = 3600;
constexpr const char* SIDE_DECOR = "honest_moss_pot_01";

struct AquariumScreenStoryWindows : ::testing::Test {
  ScreenWorld world;

  // The first tutorials, tested on their own, are behind this player.
  AquariumScreenStoryWindows() {
    world.state->first_residents_tutorial_done = true;
    world.state->first_events_tutorial_done = true;
  }

  bool shown(const std::string& path) {
    auto* window = world.scene()->get_node_as<Control>(path);
    return window != nullptr && window->is_visible_in_tree();
  }
  Record adult_pair() { return Record::array({fish("m", "male", 2 * HOUR), fish("f", "female", 2 * HOUR)}); }
};

TEST_F(AquariumScreenStoryWindows, a_pressed_side_decor_pulses_under_its_window_and_is_removed_through_it) {
  world.state->unlocked_decor[SIDE_DECOR] = true;
  world.state->set_slot_aquarium(ScreenWorld::SLOT, "jar3l");
  ASSERT_TRUE(world.state->apply_aquarium_decor_to_slot(ScreenWorld::SLOT, SIDE_DECOR).changed());
  AquariumScene& scene = world.open("jar3l", {{"fish", adult_pair()}});
  world.dismiss_story_windows();
  Node2D* item = scene.visuals().side_decor_view(SIDE_DECOR);
  ASSERT_NE(item, nullptr);
  const double base = item->scale().x;

  world.h.click(item->global_position());
  world.wait(0.2);
  ASSERT_TRUE(shown("UI/AquariumDecorPopupLayer"));
  EXPECT_EQ(scene.visuals().selected_side_decor(), item);
  EXPECT_GT(item->scale().x, base);  // the pulse swells it
  EXPECT_TRUE(scene.has_any_modal_popup_open());

  ASSERT_TRUE(world.press("UI/AquariumDecorPopupLayer", "RemoveButton"));
  world.wait(0.5);
  EXPECT_FALSE(shown("UI/AquariumDecorPopupLayer"));
  EXPECT_EQ(scene.visuals().selected_side_decor(), nullptr);
  EXPECT_FALSE(world.state->is_aquarium_decor_applied_to_slot(ScreenWorld::SLOT, SIDE_DECOR));
  EXPECT_TRUE(rec::get_bool(rec::get_object(world.saved_game(), "unlocked_decor"), SIDE_DECOR));  // still owned
  const Record saved = world.saved_place();
  for (const Record& entry : rec::get_array(saved, "decor")) EXPECT_NE(rec::get_string(entry, "decor_id"), SIDE_DECOR);
}

TEST_F(AquariumScreenStoryWindows, the_accountant_greets_once_per_visit_and_its_jump_opens_the_care_menu) {
  const Record two_dead = Record::array({fish("old1", "male", 400 * HOUR), fish("old2", "female", 400 * HOUR), fish("m", "male", HOUR)});
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    world.open("cup", {{"fish", two_dead}});
    world.dismiss_story_windows();
    world.wait(1.0);
    ASSERT_TRUE(shown("UI/FishAccountantPopup"));
    ASSERT_TRUE(world.press("UI/FishAccountantPopup", "JumpButton"));
    world.wait(1.0);
    EXPECT_FALSE(shown("UI/FishAccountantPopup"));
    EXPECT_TRUE(shown("UI/CarePopup"));
    world.scene()->care_popup()->close_popup();
    world.wait(3.0);
    EXPECT_FALSE(shown("UI/FishAccountantPopup"));  // not again during this visit
  }
}

// A new species and a special fry offered in one step: the fry's notice ranks first although
// it was offered second, and the species follows once it is closed.
TEST_F(AquariumScreenStoryWindows, a_species_and_a_birth_due_together_come_one_after_the_other_birth_first) {
  AquariumScene& scene = world.open("jar3l", {{"fish", adult_pair()}});
  world.dismiss_story_windows();
  world.state->unlocked_fish_species["fish_02_spoon_tail"] = true;
  scene.queue_fish_unlock_popup("fish_02_spoon_tail");
  const Record fry = fish("mint", "female", 0, {{"color_id", "kot_mint"}});
  scene.stories().fish_news().queue_special_birth_popups({fry}, {fry});
  world.wait(0.5);
  ASSERT_TRUE(shown("UI/FishBirthPopup"));
  EXPECT_EQ(scene.story_queue().active_id(), "fish_birth");
  EXPECT_FALSE(shown("UI/FishUnlockPopup"));
  EXPECT_TRUE(scene.story_queue().is_key_queued("fish_unlock:fish_02_spoon_tail"));
  ASSERT_TRUE(world.press("UI/FishBirthPopup", "CloseButton"));
  world.wait(1.0);
  EXPECT_TRUE(shown("UI/FishUnlockPopup"));
  EXPECT_EQ(scene.story_queue().active_id(), "fish_unlock:fish_02_spoon_tail");
}

// Hours away bring a species notice and the offline report at the resume: the notice the
// catch-up found opens first, the report gives way and comes at the next resume.
TEST_F(AquariumScreenStoryWindows, a_species_notice_found_at_a_resume_opens_before_the_offline_report) {
  AquariumScene& scene = world.open("cup", {{"fish", adult_pair()}, {"hunger_value", 90.0}});
  world.dismiss_story_windows();
  scene.on_platform_pause("platform");
  world.clock.advance(6 * HOUR);
  world.state->unlocked_fish_species["fish_02_spoon_tail"] = true;
  world.state->pending_fish_species_unlocks = {"fish_02_spoon_tail"};
  scene.on_platform_resume("platform");
  world.wait(1.0);
  EXPECT_LT(world.saved_place()["hunger_value"].get<double>(), 90.0);
  ASSERT_TRUE(shown("UI/FishUnlockPopup"));
  EXPECT_FALSE(shown("UI/OfflineReportPopup"));
  ASSERT_TRUE(world.press("UI/FishUnlockPopup", "CloseButton"));
  world.wait(1.0);
  EXPECT_FALSE(shown("UI/OfflineReportPopup"));

  scene.on_platform_pause("platform");
  world.clock.advance(2 * HOUR);
  scene.on_platform_resume("platform");
  world.wait(1.0);
  ASSERT_TRUE(shown("UI/OfflineReportPopup"));
  EXPECT_TRUE(scene.has_any_modal_popup_open());
  ASSERT_TRUE(world.press("UI/OfflineReportPopup", "CloseButton"));
  world.wait(0.5);
  EXPECT_FALSE(scene.has_any_modal_popup_open());
}

// A player past the first day comes back to the game after hours: a fry was born meanwhile, the
// report opens and the reward for the first newborn waits behind it. Whether that reward is taken
// in the goals window decides what the next look at the queue (a later return to the page) opens:
// the reward notice, or what follows it, here the rare guest's offer that came due meanwhile.
TEST_F(AquariumScreenStoryWindows, a_waiting_reward_opens_at_the_next_look_only_while_a_goal_of_it_is_still_ready) {
  struct Case {
    const char* what;
    bool claim;
  };
  const Case cases[] = {
      {"claimed in the goals window: the notice drops itself and the offer opens", true},
      {"the goals window closed without a claim: the notice opens", false},
  };
  const std::string guest = RareFishCatalog::RARE_GUEST_UNCLE_BULB_ID;
  const std::string offer_key = "rare_fish_offer:" + guest;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.state->claimed_achievements = Record::object();
    world.state->achievement_notice_state = Record::object();
    world.state->rare_fish_state = Record::object();
    world.state->complete_first_day_guide(false);
    world.state->set_slot_aquarium(ScreenWorld::SLOT, "jar3l");
    world.place()["fish"] = Record::array(
        {fish("m", "male", 2 * HOUR),
         fish("f", "female", 2 * HOUR, {{"pregnancy_finish_unix", world.clock.unix_now() + HOUR}, {"pregnant_male_uid", "m"}})});
    world.claim_every_ready_goal();
    world.state->save_now();
    // The guest's offer clock started while the game was closed: the offer falls due a second
    // after the return, behind the report and the reward.
    const int64_t offer_delay = RareFishCatalog::get_offer_delay_seconds(guest);
    world.clock.advance(6 * HOUR + 1 - offer_delay);
    world.state->start_rare_fish_offer(guest, false);
    world.clock.advance(offer_delay - 1);
    world.state->apply_offline_progress_from_last_save();  // as the room's load on the return
    AquariumScene& scene = world.open("jar3l");
    world.wait(1.0);
    ASSERT_TRUE(shown("UI/OfflineReportPopup"));
    ASSERT_EQ(scene.story_queue().entries().size(), 2u);
    EXPECT_EQ(ModalEventQueue::ids_of(scene.story_queue().entries()[0]), std::vector<std::string>{"first_newborn"});
    EXPECT_EQ(ModalEventQueue::key_of(scene.story_queue().entries()[1]), offer_key);
    scene.settings_and_report().offline_report()->close_popup();
    world.wait(0.5);

    ASSERT_TRUE(world.click("UI/AchievementsButton"));
    world.wait(0.5);
    ASSERT_TRUE(shown("UI/AchievementsPopup"));
    if (c.claim) {
      ASSERT_TRUE(world.press("UI/AchievementsPopup", "ClaimButton"));
      world.wait(0.3);
      ASSERT_TRUE(rec::get_bool(world.state->claimed_achievements, "first_newborn"));
    }
    ASSERT_TRUE(world.press("UI/AchievementsPopup", "CloseButton"));
    world.wait(1.0);
    ASSERT_FALSE(scene.has_any_modal_popup_open()) << "closing the goals window does not look at the queue";
    ASSERT_TRUE(scene.story_queue().is_key_queued("achievement_ready"));

    scene.on_platform_pause("platform");
    world.clock.advance(1);
    scene.on_platform_resume("platform");
    world.wait(1.0);
    EXPECT_EQ(shown("UI/AchievementReadyPopup"), !c.claim);
    EXPECT_EQ(shown("UI/RareFishOfferPopup"), c.claim);
    EXPECT_EQ(scene.story_queue().active_id(), c.claim ? offer_key : "achievement_ready");
    EXPECT_EQ(scene.story_queue().is_key_queued(offer_key), !c.claim) << "the offer waits behind a notice on screen";
  }
}

}  // namespace
}  // namespace aq::screen_test
