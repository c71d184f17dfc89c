/*
 * Draws the side panels, the care menu and the inspect window in four languages and passes each
 * view to a shared text check along with a capture path. One host serves all the views of a
 * language in turn, so the place record and the panels added for an early view are still there for
 * the later ones. The language is set before the first panel is added, and the panels get their
 * texts through the translation service or from the advisor.
 */
#include <gtest/gtest.h>

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/panels/aquarium_inspect_advisor.hpp"
#include "aquarium/panels/aquarium_inspect_popup.hpp"
#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/panels/care_popup.hpp"
#include "aquarium/panels/panel_test_host.hpp"
#include "engine/ui/scroll.hpp"
#include "room/room_services.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"

namespace aq::panels_test {
namespace {

const Color BACKGROUND{0.55, 0.75, 0.82, 1};

// Ignores the record it is given and reports one pregnancy due 5400 seconds, or 90 minutes, after
// the start time, so the inspect window has the same event to show in each run.
class NextTimers : public InspectEventSource {
public:
  std::vector<InspectTimer> collect_events(const Record&, const std::string&, double) const override {
    return {{"pregnancy", "Котофиш", PanelHost::START_UNIX + 5400}};
  }
};

class PanelsInEveryLanguage : public ::testing::TestWithParam<const char*> {
protected:
  // View and language both go into the file name, for example panels_inspect_tr.png, so the
  // parameterised runs do not overwrite each other's captures.
  void look(const std::string& view) {
    SCOPED_TRACE(view);
    test::step_draw_and_check(host.h, 2, BACKGROUND, language, capture_path("panels_" + view + "_" + language + ".png"));
  }
  const std::string language = GetParam();
  PanelHost host;
};

TEST_P(PanelsInEveryLanguage, show_translated_texts_that_fit_their_boxes) {
  ASSERT_TRUE(host.h.ok());
  host.set_language(language);
  // By the kotfish stage limits, 1 h and 2 h are adults and 200 h is past the 168 h limit, so the
  // place holds living and dead fish together.
  host.place()["fish"] = Record::array({fish_aged(1, "male"), fish_aged(2), fish_aged(200)});
  host.place()["hunger_value"] = 58.0;
  host.place()["water_state"] = 41.0;
  host.state->fish_coins = 12345;

  auto& status = host.add<AquariumStatusPanel>();
  auto& actions = host.add<AquariumActionsPanel>();
  host.h.step(3);
  for (const char* id : AquariumStatusPanel::QUICK_ACTION_IDS) {
    status.set_action_icon(id, room::texture(status, std::string("assets/ui/") + id + "_icon.png"));
  }
  actions.set_action_icon("plants", room::texture(actions, "assets/ui/plants_icon.png"));
  actions.set_action_icon("ground", room::texture(actions, "assets/ui/ground_icon.png"));
  status.sync_current_state_immediate(58, 100, 41);
  status.set_action_enabled("feed", true, room::t("status.hint.feed_time", "Пора кормить"));
  // The one quick action left disabled here, so the capture shows the disabled hint beside the
  // enabled ones.
  status.set_action_enabled("breed", false, room::tf("status.hint.need_percent", {{"value", 65}}, "Нужно {value}%+"));
  status.set_action_enabled("clean", true, room::t("status.hint.remove", "Убрать"));
  actions.set_action_enabled("fish", true, room::tf("actions.hint.fish_buy_blocked_total", {{"count", 3}, {"max", 6}}, ""));
  actions.set_action_enabled("plants", true, room::t("actions.hint.plants_full", ""));
  actions.set_action_enabled("care", true, room::tf("actions.hint.overcrowded", {{"value", 85}}, ""));
  look("side_panels");

  auto& care = host.add<CarePopup>();
  care.open_for_aquarium(0);
  look("care_menu");
  host.h.tree().layout();
  care.get_node_as<Scroll>("Window/Margin/Box/List")->set_scroll_offset(1000);
  look("care_menu_scrolled");
  care.close_popup();

  FakeClock clock{PanelHost::START_UNIX};
  SeededRandom random{1};
  RuleContext ctx{clock, random};
  AquariumSceneRules rules{ctx};
  NextTimers timers;
  const AquariumInspectAdvisor advisor{ctx, LocalClockText([](int64_t) { return int64_t{0}; })};
  Record slot = host.place();
  slot["feed_stock"] = host.state->get_feed_stock();
  auto& inspect = host.add<AquariumInspectPopup>();
  inspect.open_info(advisor.build_info(slot, "cup", 30, rules, &timers));
  host.wait_seconds(0.2);
  look("inspect");
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelsInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::panels_test
