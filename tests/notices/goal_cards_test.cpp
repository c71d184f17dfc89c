/*
 * Checks the cards the goals window builds from plain records: pictures, texts, sections, buttons
 * and the countdown of rare guests. Most tests hand-write records, open the window with them,
 * switch to a tab and look up cards by the id in their node name; a few take the data from the
 * goal service instead. The cards depend on the records and also on the game state, above all the
 * current slot and whether it holds an aquarium. After a change of state the tests therefore feed
 * the data again with update_data before they look.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "base/paths.hpp"
#include "state/operation_result.hpp"
#include "engine/ui/texture_rect.hpp"
#include "notices/duration_text.hpp"
#include "notices/goals_window_fixture.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "state/state_test_support.hpp"

namespace aq::notices_test {
namespace {

// Starting from an explicit empty array and appending keeps a single record as a list of one, the
// shape the window expects under each tab key.
Record list_of(std::initializer_list<Record> items) {
  Record out = Record::array();
  for (const Record& item : items) out.push_back(item);
  return out;
}

Color tint(const char* id) {
  // The catalogue's alpha is replaced by 1 because the layers are compared with the opaque colour.
  Color c = FishColorCatalog::get_tint(id);
  c.a = 1.0;
  return c;
}

struct GoalCards : GoalsWindow {
  // The card must exist, as its pointer is used without a check. A missing node inside an existing
  // card is fine: layer then gives null, which several tests expect.
  Control* icon(const std::string& id) const { return card(id)->get_node_as<Control>("Margin/Row/Icon"); }
  TextureRect* layer(const std::string& id, const char* name) const {
    return card(id)->get_node_as<TextureRect>(std::string("Margin/Row/Icon/") + name);
  }
  std::string placeholder(const std::string& id) const {
    auto* label = card(id)->get_node_as<Label>("Margin/Row/Icon/Placeholder");
    // A card with no placeholder node and one with an empty placeholder both read as an empty
    // string here.
    return label != nullptr ? label->text() : "";
  }
};

TEST_F(GoalCards, a_fish_goal_is_drawn_from_its_stage_layers_with_the_colour_beneath) {
  AchievementService service(*host.state);
  Record weird = service.get_achievement_ui_data("first_two_fish");
  weird["id"] = "weird_stage";
  // No picture belongs to the stage "swimming", so the card is expected to fall back to the adult
  // pictures, just like the untouched goal beside it.
  weird["icon_state"] = "swimming";
  Record outside = service.get_achievement_ui_data("first_two_fish");
  outside["id"] = "outside";
  // With a picture path outside the fish folders the card shows one plain Image and builds no line
  // or colour layer.
  outside["icon_path"] = "assets/ui/coin.png";
  open({{"available", list_of({service.get_achievement_ui_data("first_two_fish"), weird, outside})}});
  for (const char* id : {"first_two_fish", "weird_stage"}) {
    SCOPED_TRACE(id);
    ASSERT_NE(layer(id, "ColourLayer"), nullptr);
    EXPECT_EQ(layer(id, "ColourLayer")->texture(), host.h.renderer().textures().get("assets/fish/test_fish/adult_overlay.png"));
    EXPECT_EQ(layer(id, "LineLayer")->texture(), host.h.renderer().textures().get("assets/fish/test_fish/adult.png"));
    EXPECT_EQ(layer(id, "ColourLayer")->self_modulate(), tint("kot_green"));
    EXPECT_EQ(icon(id)->child(0)->name(), "ColourLayer") << "the colour layer lies beneath";
    const Vector2 size = layer(id, "LineLayer")->size();
    // Only the longer side is compared, because the shorter one depends on the picture's
    // proportions.
    EXPECT_NEAR(std::max(size.x, size.y), GoalCardContext::CARD_ICON_SIZE - 16, 1e-6);
  }
  EXPECT_EQ(layer("outside", "Image")->texture(), host.h.renderer().textures().get("assets/ui/coin.png"));
  EXPECT_EQ(layer("outside", "LineLayer"), nullptr);
}

TEST_F(GoalCards, a_fish_with_one_layer_shows_it_and_warns_once_for_the_other) {
  testing_support::LogCapture log;
  const std::string folder = host.folder.path() + "/fish/";
  std::filesystem::create_directories(folder);
  // Only the line picture is copied, so adult_overlay.png is missing from a folder that does
  // exist. The trailing slash in folder matters, since file names are simply appended to it.
  std::filesystem::copy_file(resource_path("assets/fish/test_fish/adult.png"), folder + "adult.png");
  const Record fish{{"id", "lonely"}, {"status", "locked"}, {"icon_kind", "fish"}, {"icon_path", ""},
                    {"icon_asset_dir", folder}, {"icon_state", "adult"}};
  open({{"available", list_of({fish})}});
  goals->show_tab("available");
  // The same goal is opened, shown and fed again, giving the card several chances to ask for the
  // missing picture; the warning must still come once.
  goals->update_data({{"available", list_of({fish})}});
  EXPECT_NE(layer("lonely", "LineLayer"), nullptr);
  EXPECT_EQ(layer("lonely", "ColourLayer"), nullptr);
  int warnings = 0;
  // The comparison counts as 1 or 0, so the sum is the number of log lines that name this very
  // file.
  for (const std::string& line : log.warnings) warnings += line.find("is set but missing: " + folder + "adult_overlay.png") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_NEAR(icon("lonely")->modulate().a, 0.55, 1e-9) << "a locked goal's picture is faded";
}

TEST_F(GoalCards, a_goal_without_a_picture_shows_its_reward_picture_or_its_placeholder) {
  testing_support::LogCapture log;
  // The goal has no picture of its own, so its reward picture takes the place and is tinted with
  // the reward's colour. The missing overlay costs a warning but does not stop the main picture
  // from being shown.
  const Record coin_goal{{"id", "coin_goal"}, {"status", "ready"}, {"icon_path", ""}, {"reward_type", "coins"},
                         {"reward_title", "5 монет"}, {"reward_icon_path", "assets/ui/coin.png"},
                         {"reward_icon_overlay_path", "assets/nowhere/overlay.png"}, {"reward_icon_tint_color_id", "kot_blue"}};
  // Here the reward picture is missing too, so two placeholders appear: the longer text in the
  // card's icon and the shorter one in the reward row.
  const Record bare{{"id", "bare_goal"}, {"status", "locked"}, {"reward_type", "coins"}, {"reward_title", "5"},
                    {"reward_icon_path", "assets/nowhere/coin.png"}};
  // The type "none" decides against a reward row even though a reward title is given.
  const Record none{{"id", "no_reward"}, {"status", "locked"}, {"reward_type", "none"}, {"reward_title", "что-то"}};
  open({{"available", list_of({coin_goal, bare, none})}});
  EXPECT_EQ(layer("coin_goal", "Image")->texture(), host.h.renderer().textures().get("assets/ui/coin.png"));
  EXPECT_EQ(layer("coin_goal", "Image")->self_modulate(), tint("kot_blue"));
  EXPECT_TRUE(log.warned("assets/nowhere/overlay.png"));
  EXPECT_EQ(placeholder("bare_goal"), "арт позже");
  auto* reward_placeholder = card("bare_goal")->get_node_as<Label>("Margin/Row/Texts/Reward/Icon/Placeholder");
  ASSERT_NE(reward_placeholder, nullptr);
  EXPECT_EQ(reward_placeholder->text(), "арт");
  EXPECT_EQ(card("no_reward")->find_descendant("Reward"), nullptr);
  // The record carries no hint, so the status ends right after its lead-in text.
  EXPECT_EQ(card_label("no_reward", "Status")->text(), "Как открыть: ");
  EXPECT_EQ(card_button("no_reward", "ClaimButton"), nullptr);
  EXPECT_EQ(card_label("coin_goal", "Status")->text(), "Можно забрать");
  EXPECT_EQ(card_label("coin_goal", "Reward/Text")->text(), "Награда: 5 монет");
}

TEST_F(GoalCards, claimed_goals_and_room_milestones_use_their_own_texts) {
  AchievementService service(*host.state);
  host.state->claimed_achievements["first_cup_placed"] = true;
  // Two open room slots give the claimed tab a milestone card besides the claimed goal. State has
  // to be set before bundle(), which reads it at the moment of the call.
  host.state->unlocked_room_slot_count = 2;
  open(bundle());
  goals->show_tab("claimed");
  ASSERT_NE(card("first_cup_placed"), nullptr);
  EXPECT_EQ(card_label("first_cup_placed", "Title")->text(), host.l10n->t("goals.achievement.first_cup_placed.title"));
  EXPECT_NE(card("first_cup_placed")->find_descendant("Reward"), nullptr);
  Node* milestone = nullptr;
  // The milestone's id is not known to the test, so it is found by elimination. Cards already
  // queued for removal are skipped, as they can still be children after a rebuild.
  for (const auto& child : goals->cards()->children()) {
    if (child->name() != "Card_first_cup_placed" && !child->is_queued_self()) milestone = child.get();
  }
  ASSERT_NE(milestone, nullptr);
  EXPECT_EQ(milestone->get_node_as<Label>("Margin/Row/Texts/Status")->text(), "Получено");
  EXPECT_EQ(milestone->get_node_as<Label>("Margin/Row/Texts/Title")->text(), "Открыто второе место");
  EXPECT_EQ(milestone->find_descendant("Reward"), nullptr);
  EXPECT_EQ(milestone->find_descendant("Bottom"), nullptr);
}

TEST_F(GoalCards, unknown_ids_and_missing_fields_build_cards_without_raw_keys) {
  // Each tab gets one record without an id and one with an id the rules do not know, so the
  // fallbacks for missing and for unknown data are both reached.
  open({{"available", list_of({Record{{"status", "ready"}}, Record{{"id", "ghost"}, {"status", "locked"}}})},
        {"decor", list_of({Record{{"decor_category", "posters"}}, Record{{"id", "mystery"}, {"decor_category", "lighting"}}})},
        {"rare", list_of({Record::object(), Record{{"id", "nobody"}, {"rare_status", "active"}, {"leaves_at", "soon"}}})}});
  EXPECT_EQ(card_label("ghost", "Title")->text(), "ghost");
  EXPECT_EQ(placeholder("ghost"), "арт позже");
  // An empty id gives the node name "Card_", which is how the button of the card without an id is
  // reached. The press works, but no claim may follow.
  ASSERT_TRUE(press_card_button("", "ClaimButton"));
  EXPECT_TRUE(claims.empty()) << "no claim without an id";
  goals->show_tab("decor");
  EXPECT_EQ(card_label("mystery", "Title")->text(), "mystery");
  EXPECT_EQ(card_button("mystery", "ActionButton")->text(), "Позже");
  EXPECT_TRUE(card_button("mystery", "ActionButton")->is_disabled());
  goals->show_tab("rare");
  EXPECT_EQ(card_label("nobody", "Status")->text(), "Открыто");
  // The text "soon" is no valid time and counts as a visit already over, hence 0s. With no
  // active_slot_id the guest is reported as being in no aquarium.
  EXPECT_EQ(card_label("nobody", "Bottom")->text(), "Гостит ещё: 0s\nСейчас не в аквариуме");
  host.capture("goals_bad_input", "ru");
}

TEST_F(GoalCards, decor_falls_into_sections_in_category_order) {
  const Record shelf{{"id", "shelf"}, {"decor_category", "room_plants"}, {"target_scene", "room"}};
  // The empty category is expected to land in the posters section.
  const Record poster{{"id", "poster"}, {"decor_category", ""}, {"target_scene", "room"}};
  const Record pot{{"id", "pot"}, {"decor_category", "aquarium_decor"}, {"target_scene", "aquarium"}};
  // This record says where it belongs through category instead of target_scene, and still gets its
  // card.
  const Record figure{{"id", "figure"}, {"decor_category", "figurines"}, {"category", "room"}};
  const Record alien{{"id", "alien"}, {"decor_category", "space"}, {"target_scene", "room"}};
  // The records go in out of order, so the sections can come out right only if the window sorts
  // them by its own category list. The category "space" is not on that list, and its card is
  // dropped.
  open({{"decor", list_of({shelf, poster, pot, figure, alien})}});
  goals->show_tab("decor");
  EXPECT_EQ(shown_card_names(), (std::vector<std::string>{"Section_posters", "Card_poster", "Section_room_plants", "Card_shelf",
                                                         "Section_figurines", "Card_figure", "Section_aquarium_decor", "Card_pot"}));
  EXPECT_EQ(goals->cards()->get_node_as<Label>("Section_figurines")->text(), "Фигурки");
  goals->update_data({{"decor", list_of({alien})}});
  EXPECT_TRUE(shown_card_names().empty()) << "no listed category: neither cards nor the empty text";
}

TEST_F(GoalCards, each_kind_of_decor_shows_its_state_and_button) {
  host.state->unlocked_room_slot_count = 4;
  // Slots 0 and 2 hold an aquarium and slot 1 stays empty, which lets the pot be seen from another
  // aquarium, from its own and from a slot without one.
  host.state->set_slot_aquarium(0, "cup");
  host.state->set_slot_aquarium(2, "cup");
  host.state->current_slot_id = 0;
  const Record shelf_out{{"id", "shelf_out"}, {"decor_category", "room_plants"}, {"target_scene", "room"},
                         {"placement_type", "room_static"}, {"is_applied", false}};
  Record shelf_in = shelf_out;
  shelf_in["id"] = "shelf_in";
  shelf_in["is_applied"] = true;
  const Record hung{{"id", "hung"}, {"decor_category", "posters"}, {"target_scene", "room"}, {"is_applied", true}};
  const Record pot{{"id", "pot"}, {"decor_category", "aquarium_decor"}, {"target_scene", "aquarium"}, {"is_applied", true},
                   {"applied_slot_id", 2}};
  const Record data{{"decor", list_of({shelf_out, shelf_in, hung, pot})}};
  open(data);
  goals->show_tab("decor");
  EXPECT_EQ(card_label("shelf_out", "Status")->text(), "В коллекции");
  EXPECT_EQ(card_label("shelf_out", "Bottom")->text(), "В коллекции");
  EXPECT_EQ(card_button("shelf_out", "ActionButton")->text(), "Поставить");
  EXPECT_EQ(card_label("shelf_in", "Bottom")->text(), "Стоит в комнате");
  EXPECT_EQ(card_button("shelf_in", "ActionButton")->text(), "Убрать");
  EXPECT_EQ(card_label("hung", "Status")->text(), "Применено");
  EXPECT_EQ(card_label("hung", "Bottom")->text(), "Место: Комната");
  EXPECT_TRUE(card_button("hung", "ActionButton")->is_disabled());
  EXPECT_EQ(card_button("hung", "ActionButton")->text(), "Повешено");
  // Slots count from 0 in the state but from 1 on screen, so applied_slot_id 2 reads as slot 3.
  EXPECT_EQ(card_label("pot", "Bottom")->text(), "Уже стоит в слоте 3.");
  EXPECT_EQ(card_button("pot", "ActionButton")->text(), "Уже стоит в слоте 3");
  EXPECT_TRUE(card_button("pot", "ActionButton")->is_disabled());
  // Sounds made while opening and switching tabs are dropped, so that only the two presses below
  // are counted.
  host.clear_sounds();
  // The press itself succeeds on a disabled button, so the proof lies in the lists below: one
  // request and one sound, both from shelf_in.
  ASSERT_TRUE(press_card_button("hung", "ActionButton"));
  ASSERT_TRUE(press_card_button("shelf_in", "ActionButton"));
  EXPECT_EQ(decor_requests, std::vector<std::string>{"shelf_in"});
  EXPECT_EQ(host.sounds(), std::vector<std::string>{"button"}) << "a disabled button makes no sound";
  // Now the current slot is the one the pot stands in, so the button turns from a disabled note
  // into an offer to remove it.
  host.state->current_slot_id = 2;
  goals->update_data(data);
  EXPECT_EQ(card_label("pot", "Bottom")->text(), "Стоит рядом с текущим аквариумом.");
  EXPECT_EQ(card_button("pot", "ActionButton")->text(), "Убрать");
  // Slot 1 has no aquarium, which outweighs the pot's own state. The poster's button keeps its
  // text, since it hangs in the room.
  host.state->current_slot_id = 1;
  goals->update_data(data);
  EXPECT_EQ(card_button("pot", "ActionButton")->text(), "Нужен аквариум в слоте");
  EXPECT_EQ(card_button("hung", "ActionButton")->text(), "Повешено") << "room decor does not need an aquarium";
}

TEST_F(GoalCards, real_decor_is_placed_hung_and_taken_away_through_the_owner) {
  host.state->unlocked_decor["shelf_feed_note_01"] = true;
  host.state->unlocked_decor["poster_cactus_windowsill_01"] = true;
  open(bundle());
  goals->show_tab("decor");
  // This handler runs besides the fixture's own, which only records the id. It applies the item
  // through the service and refreshes the window from inside the window's own signal, so the popup
  // has to bear having its cards renewed while a press is being handled.
  goals->decor_apply_requested.connect([this](const std::string& id) {
    const OperationResult result = AchievementService(*host.state).apply_decor_item(id);
    goals->update_data(bundle());
    goals->show_tab("decor");
    if (!result.changed()) goals->show_refusal_toast(result.message());
  });
  EXPECT_EQ(card_button("shelf_feed_note_01", "ActionButton")->text(), "Поставить");
  ASSERT_TRUE(press_card_button("shelf_feed_note_01", "ActionButton"));
  host.h.step();
  EXPECT_EQ(card_button("shelf_feed_note_01", "ActionButton")->text(), "Убрать");
  // The same request toggles: the first press places the shelf and the second takes it away again.
  // The poster below has no way back from here, as its button is disabled once it hangs.
  ASSERT_TRUE(press_card_button("shelf_feed_note_01", "ActionButton"));
  host.h.step();
  EXPECT_EQ(card_button("shelf_feed_note_01", "ActionButton")->text(), "Поставить");
  EXPECT_EQ(card_button("poster_cactus_windowsill_01", "ActionButton")->text(), "Повесить");
  ASSERT_TRUE(press_card_button("poster_cactus_windowsill_01", "ActionButton"));
  host.h.step();
  EXPECT_EQ(card_button("poster_cactus_windowsill_01", "ActionButton")->text(), "Повешено");
  EXPECT_TRUE(card_button("poster_cactus_windowsill_01", "ActionButton")->is_disabled());
  EXPECT_EQ(card_label("poster_cactus_windowsill_01", "Status")->text(), "Применено");
}

TEST(RareCountdown, writes_the_two_largest_units) {
  // 604800 seconds are exactly 7 days, and the zero hours are still written. 3661 is 1 hour, 1
  // minute and 1 second, and the second is dropped as the third unit. Below a minute one unit
  // remains, and a negative rest reads as zero.
  const std::pair<int64_t, const char*> cases[] = {{604800, "7d 0h"}, {3661, "1h 1m"}, {60, "1m 0s"}, {59, "59s"}, {-5, "0s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(rare_countdown_text(seconds), text) << seconds;
}

TEST_F(GoalCards, rare_guests_show_their_visit_and_the_buttons_for_this_place) {
  host.state->set_slot_aquarium(0, "cup");
  host.state->current_slot_id = 0;
  const int64_t now = host.state->now_unix();
  const Record meta = Record::array({"goals.rare.meta.one_time", "goals.rare.meta.no_repeat"});
  // A guest that is present shows its countdown at the bottom and not the meta texts it also
  // carries; the guest that is gone, with the same meta_keys, shows them joined by a dot.
  const Record here{{"id", "here"}, {"rare_status", "active"}, {"rare_status_key", "goals.rare.status.active"},
                    {"active_slot_id", 0}, {"leaves_at", now + 3661}, {"meta_keys", meta}};
  // The guest lives in slot 3 while slot 0 is current, so the offer is to move it here. Its 60
  // seconds read as 1m 0s.
  const Record elsewhere{{"id", "elsewhere"}, {"rare_status", "active"}, {"active_slot_id", 3}, {"leaves_at", now + 60}};
  const Record pending{{"id", "pending"}, {"rare_status", "pending"}, {"meta_keys", meta}};
  const Record gone{{"id", "gone"}, {"rare_status", "gone"}, {"rare_status_key", "goals.rare.status.gone"}, {"meta_keys", meta}};
  const Record data{{"rare", list_of({here, elsewhere, pending, gone})}};
  open(data);
  goals->show_tab("rare");
  EXPECT_EQ(card_label("here", "Bottom")->text(), "Гостит ещё: 1h 1m");
  EXPECT_EQ(card_label("here", "Status")->text(), "Гостит");
  EXPECT_TRUE(card_button("here", "InfoButton")->is_disabled());
  EXPECT_EQ(card_button("here", "InfoButton")->text(), "Уже здесь");
  EXPECT_EQ(card_button("here", "Action_remove")->text(), "Убрать отсюда");
  EXPECT_EQ(card_label("elsewhere", "Bottom")->text(), "Гостит ещё: 1m 0s\nСейчас в другом аквариуме");
  EXPECT_EQ(card_button("elsewhere", "Action_move")->text(), "Переселить сюда");
  EXPECT_EQ(card_button("pending", "Action_place")->text(), "Поселить здесь");
  EXPECT_EQ(card_label("gone", "Bottom")->text(), "Одноразовый гость • Больше не вернётся");
  EXPECT_EQ(card(std::string("gone"))->find_descendant("Buttons"), nullptr);
  ASSERT_TRUE(press_card_button("here", "Action_remove"));
  ASSERT_TRUE(press_card_button("pending", "Action_place"));
  EXPECT_EQ(rare_requests, (std::vector<std::string>{"here:remove", "pending:place"}));
  // Slot 1 is empty, so the pending guest loses its place button and gets a note that an aquarium
  // is needed.
  host.state->current_slot_id = 1;
  goals->update_data(data);
  // Four records must give four cards after the refresh as well; cards left from the earlier build
  // would show up as extra names.
  EXPECT_EQ(shown_card_names().size(), 4u);
  EXPECT_EQ(card_button("pending", "InfoButton")->text(), "Нужен аквариум");
  EXPECT_EQ(card(std::string("pending"))->find_child("Margin")->find_descendant("Action_place"), nullptr);
}

TEST_F(GoalCards, the_countdown_moves_once_a_second_in_place_under_a_held_button) {
  host.state->set_slot_aquarium(0, "cup");
  host.state->current_slot_id = 0;
  const Record data{{"rare", list_of({Record{{"id", "guest"}, {"rare_status", "active"}, {"active_slot_id", 0},
                                             {"leaves_at", host.state->now_unix() + 100}}})}};
  open(data);
  goals->show_tab("rare");
  // Both pointers are kept across the refreshes below, which works only while the window rewrites
  // the label in place and does not rebuild the card.
  Label* countdown = card_label("guest", "Bottom");
  Button* remove = card_button("guest", "Action_remove");
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->text(), "Гостит ещё: 1m 40s");
  host.h.tree().layout();
  // The button goes down here and comes up only after a refresh. Had the card been rebuilt in
  // between, the release would meet another button and the request would be lost.
  host.h.mouse_down(remove->global_rect().center());
  // Waiting runs the window's timer and does not move this clock: 100 seconds less 5 are 95, or 1m
  // 35s. The wait is a little over a second so that one refresh surely falls inside it.
  host.clock.advance(5);
  host.wait(1.05);
  EXPECT_EQ(countdown->text(), "Гостит ещё: 1m 35s") << "the same label, rewritten";
  EXPECT_EQ(card_button("guest", "Action_remove"), remove);
  host.h.mouse_up(remove->global_rect().center());
  EXPECT_EQ(rare_requests, std::vector<std::string>{"guest:remove"}) << "the press held across the refresh still counts";
  // By now 205 seconds have gone by for a visit of 100, so the rest is negative and must be shown
  // as zero.
  host.clock.advance(200);
  host.wait(1.05);
  EXPECT_EQ(countdown->text(), "Гостит ещё: 0s") << "a visit past its end reads zero";
}

}  // namespace
}  // namespace aq::notices_test
