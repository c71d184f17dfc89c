/*
 * Checks which notice the room opens on entry: pending fish species one by one, the report of time
 * away, or the page for the first complete cycle. The first fixture registers fakes that record
 * what they are asked to show, and the second uses the game's own windows. In both, the layouts,
 * the pending list and the stored summary have to be in place before the room is entered, since
 * the room picks its notices as it starts. The tests then close the windows and read the game
 * state to see what was marked as seen.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/canvas_layer.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"
#include "notices/first_cycle_complete_popup.hpp"
#include "notices/fish_unlock_popup.hpp"
#include "notices/notice_layouts.hpp"
#include "notices/offline_report_popup.hpp"
#include "room/room_scene.hpp"
#include "room/room_startup_notices.hpp"
#include "room/room_test_support.hpp"
#include "room/room_windows.hpp"

namespace aq::room_test {
namespace {

// Stand-ins for the notice windows of the goals and notices part: they remember what they
// were asked to show.
struct FakeFishNotice final : Control, FishUnlockNotice {
  // Species in the order they were opened. The list is never cleared, so a second opening of the
  // same species would show up as a second entry.
  std::vector<std::string> shown;
  // Starts hidden, so a visible notice proves that the room opened it and did not merely create
  // it.
  FakeFishNotice() { set_visible(false); }
  void open_for_species(const std::string& species_id, bool show_shop_button) override {
    EXPECT_FALSE(show_shop_button);
    shown.push_back(species_id);
    set_visible(true);
  }
  // Hides before it emits, so a listener that opens the next species straight from the signal is
  // not undone by a late hide.
  void close() {
    set_visible(false);
    closed.emit();
  }
};

struct FakeReport final : Control, OfflineReport {
  std::vector<Record> reports;
  FakeReport() { set_visible(false); }
  void open_report(const Record& summary) override {
    reports.push_back(summary);
    set_visible(true);
  }
  void refresh_language() override {}
};

struct RoomNotices : ::testing::Test {
  RoomWorld world;
  void SetUp() override {
    ASSERT_TRUE(world.h.ok());
    // Registered before the room exists, under the names the room asks for, so the room receives
    // these fakes without knowing it.
    world.h.tree().layouts().add(FISH_UNLOCK_POPUP_LAYOUT, [] { return std::make_unique<FakeFishNotice>(); });
    world.h.tree().layouts().add(OFFLINE_REPORT_POPUP_LAYOUT, [] { return std::make_unique<FakeReport>(); });
    world.start_game();
  }
  // Usable once the room is the current scene; before that the cast gives null and the dereference
  // is invalid.
  RoomStartupNotices& notices() { return *dynamic_cast<RoomScene*>(world.screen())->startup_notices(); }
  // Null when the room has created no such window or one of another type, so a test asserts on it
  // before reading further.
  FakeFishNotice* fish_notice() { return dynamic_cast<FakeFishNotice*>(notices().fish_unlock_node()); }
  FakeReport* report() { return dynamic_cast<FakeReport*>(notices().offline_report_node()); }
  // Writes the list to the save as well as to the live state.
  void set_pending(std::vector<std::string> ids) {
    world.state->pending_fish_species_unlocks = std::move(ids);
    world.state->save_now();
  }
  // Changes the live state and writes no save, which is enough for a room entered in the same run.
  void keep_summary() { world.state->last_offline_summary = {{"changed", true}, {"elapsed_seconds", 7200}}; }
};

TEST_F(RoomNotices, two_pending_species_give_two_notices_one_after_the_other) {
  set_pending({"fish_02_spoon_tail", "fish_03_mosquito_tail"});
  world.enter_room();
  ASSERT_NE(fish_notice(), nullptr);
  EXPECT_EQ(fish_notice()->shown, std::vector<std::string>{"fish_02_spoon_tail"});
  fish_notice()->close();
  world.h.step();
  EXPECT_EQ(fish_notice()->shown, (std::vector<std::string>{"fish_02_spoon_tail", "fish_03_mosquito_tail"}));
  // The first species left the list when its notice closed. The second is still open and so still
  // pending, and it has to survive the save and the new start.
  world.restart_from_save();
  EXPECT_EQ(world.state->pending_fish_species_unlocks, std::vector<std::string>{"fish_03_mosquito_tail"});
}

TEST_F(RoomNotices, a_species_notice_holds_back_the_offline_report_for_this_visit) {
  set_pending({"fish_02_spoon_tail"});
  keep_summary();
  // Five frames instead of the default three give a report that wrongly follows the notice time to
  // appear.
  world.enter_room(5);
  EXPECT_TRUE(fish_notice()->is_visible());
  EXPECT_EQ(report(), nullptr);
  // The summary is left in the state, not thrown away, so it is still there for a later visit.
  EXPECT_FALSE(world.state->last_offline_summary.empty());
}

TEST_F(RoomNotices, without_species_the_offline_report_takes_the_stored_summary) {
  keep_summary();
  world.enter_room();
  ASSERT_NE(report(), nullptr);
  ASSERT_EQ(report()->reports.size(), 1u);
  EXPECT_EQ(rec::get_int(report()->reports[0], "elapsed_seconds"), 7200);
  // Consuming hands the summary out once. An empty answer here shows that the room has already
  // taken it, so the same report cannot open twice.
  EXPECT_TRUE(world.state->consume_last_offline_summary().empty());
}

TEST_F(RoomNotices, a_missing_notice_window_shows_nothing_and_keeps_the_pending_list) {
  // A world of its own, because the fixture's world already has the fake windows registered and
  // this case needs a tree without them.
  RoomWorld bare;
  bare.start_game();
  bare.state->pending_fish_species_unlocks = {"fish_02_spoon_tail"};
  bare.state->save_now();
  bare.enter_room();
  auto& room_notices = *dynamic_cast<RoomScene*>(bare.screen())->startup_notices();
  EXPECT_EQ(room_notices.fish_unlock_node(), nullptr);
  // A species counts as seen when its notice is closed, not when the room tries to open it, so
  // without a window the list stays whole.
  EXPECT_EQ(bare.state->pending_fish_species_unlocks, std::vector<std::string>{"fish_02_spoon_tail"});
}

// The game's own progress answers, except that the first cycle counts as complete until seen.
class CycleCompleteProgress final : public RoomProgress {
public:
  // Keeps a reference to the state, so the state has to outlive this object. A test that starts
  // the game again would need a new one.
  explicit CycleCompleteProgress(GameState& state) : state_(state), inner_(state) {}
  bool is_room_slot_unlocked(int slot_id) const override { return inner_.is_room_slot_unlocked(slot_id); }
  void set_slot_aquarium(int slot_id, const std::string& id) override { inner_.set_slot_aquarium(slot_id, id); }
  Record get_applied_room_decor_map() const override { return inner_.get_applied_room_decor_map(); }
  bool has_decor(const std::string& id) const override { return inner_.has_decor(id); }
  bool is_decor_unlocked(const std::string& id) const override { return inner_.is_decor_unlocked(id); }
  bool is_room_decor_applied(const std::string& id) const override { return inner_.is_room_decor_applied(id); }
  std::string get_room_decor_placement_for_item(const std::string& id) const override {
    return inner_.get_room_decor_placement_for_item(id);
  }
  RoomDecorResult remove_room_decor_from_placement(const std::string& placement, bool save) override {
    return inner_.remove_room_decor_from_placement(placement, save);
  }
  RoomDecorResult replace_room_decor_at(const std::string& placement, const std::string& id, bool save) override {
    return inner_.replace_room_decor_at(placement, id, save);
  }
  Record get_decor_item(const std::string& id) const override { return inner_.get_decor_item(id); }
  std::vector<Record> get_unlocked_decor_items_for_group(const std::string& group) const override {
    return inner_.get_unlocked_decor_items_for_group(group);
  }
  std::vector<std::string> peek_pending_fish_species_unlocks() const override { return inner_.peek_pending_fish_species_unlocks(); }
  void mark_fish_species_unlock_popup_seen(const std::string& id, bool save) override {
    inner_.mark_fish_species_unlock_popup_seen(id, save);
  }
  // Reads the flag on each call, so the answer turns false as soon as the page has been marked as
  // seen.
  bool is_first_cycle_complete_ready() const override { return !state_.first_cycle_complete_seen; }
  void mark_first_cycle_complete_seen(bool save) override {
    // Counts calls, not changes of the flag: a second mark would leave the flag as it is but raise
    // this to 2.
    ++marks;
    inner_.mark_first_cycle_complete_seen(save);
  }
  int marks = 0;

private:
  GameState& state_;
  GameStateRoomProgress inner_;
};

// The room with the game's own notice windows.
struct RoomRealNotices : ::testing::Test {
  RoomWorld world;
  void SetUp() override {
    ASSERT_TRUE(world.h.ok());
    register_notice_layouts(world.h.tree().layouts());
    world.start_game();
  }
  RoomStartupNotices& notices() { return *dynamic_cast<RoomScene*>(world.screen())->startup_notices(); }
};

TEST_F(RoomRealNotices, pending_species_open_in_order_and_each_leaves_the_list_when_closed) {
  world.state->pending_fish_species_unlocks = {"fish_02_spoon_tail", "fish_03_mosquito_tail"};
  world.state->last_offline_summary = {{"changed", true}, {"elapsed_seconds", 7200}, {"new_plants", 1}};
  world.state->save_now();
  world.enter_room();
  auto* notice = dynamic_cast<FishUnlockPopup*>(notices().fish_unlock_node());
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->is_shown());
  EXPECT_EQ(notice->get_node_as<Label>("Window/Margin/Rows/Name")->text(), "Ложкохвост");
  // The room opens the notice without its shop button, the same request the fake checks in its
  // open call.
  EXPECT_FALSE(notice->get_node_as<Control>("Window/Margin/Rows/Buttons/ShopButton")->is_visible());
  world.h.press("UI/FishUnlockPopup/Window/Margin/Rows/Buttons/CloseButton");
  // Gives the window time to close and open again. The same window object serves both species,
  // which is why the pointer taken above stays in use.
  world.wait_seconds(0.3);
  EXPECT_EQ(world.state->pending_fish_species_unlocks, std::vector<std::string>{"fish_03_mosquito_tail"});
  ASSERT_TRUE(notice->is_shown());
  EXPECT_EQ(notice->get_node_as<Label>("Window/Margin/Rows/Name")->text(), "Мушкохвост");
  // Escape has to count as closing just as the button does, so the second species leaves the list
  // too.
  world.h.key(SDLK_ESCAPE);
  world.wait_seconds(0.3);
  EXPECT_FALSE(notice->is_shown());
  EXPECT_TRUE(world.state->pending_fish_species_unlocks.empty());
  world.restart_from_save();
  EXPECT_TRUE(world.state->pending_fish_species_unlocks.empty());
}

TEST_F(RoomRealNotices, the_stored_summary_opens_the_real_offline_report_and_esc_closes_it) {
  world.state->last_offline_summary = {{"changed", true}, {"elapsed_seconds", 7200}, {"new_plants", 1}};
  world.enter_room();
  auto* report = dynamic_cast<OfflineReportPopup*>(notices().offline_report_node());
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->is_shown());
  // Two hours away and one new plant give three lines.
  EXPECT_EQ(report->shown_lines().size(), 3u);
  world.h.key(SDLK_ESCAPE);
  world.h.step();
  EXPECT_FALSE(report->is_shown());
}

TEST_F(RoomRealNotices, the_first_cycle_page_opens_on_its_own_layer_and_is_marked_seen_once) {
  auto progress = std::make_shared<CycleCompleteProgress>(*world.state);
  // Takes the place of the answers that start_game registered under the same name. It comes before
  // the room is entered, so that the room finds the first cycle complete.
  world.services.add(RoomProgress::SERVICE_NAME, progress);
  world.enter_room();
  auto* page = dynamic_cast<FirstCycleCompletePopup*>(notices().first_cycle_node());
  ASSERT_NE(page, nullptr);
  // The page hangs under a canvas layer of its own, not directly in the room, and layer 200 puts
  // it above content on lower layers.
  auto* layer = dynamic_cast<CanvasLayer*>(page->parent());
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->name(), "FirstCycleCompleteLayer");
  EXPECT_EQ(layer->layer(), 200);
  // Lets the opening finish before the page is tested and pressed.
  world.wait_seconds(0.4);
  ASSERT_TRUE(page->is_shown());
  world.h.press("FirstCycleCompleteLayer/FirstCycleCompletePopup/Window/Margin/Column/ContinueButton");
  // The second press comes while the page is still closing and must not mark the cycle again, so
  // the count below stays at 1.
  world.h.press("FirstCycleCompleteLayer/FirstCycleCompletePopup/Window/Margin/Column/ContinueButton");
  world.wait_seconds(0.4);
  EXPECT_FALSE(page->is_shown());
  EXPECT_EQ(progress->marks, 1);
  EXPECT_TRUE(world.state->first_cycle_complete_seen);
}

}  // namespace
}  // namespace aq::room_test
