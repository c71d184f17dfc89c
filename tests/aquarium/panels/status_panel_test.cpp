/*
 * Checks the status panel from its value rules up to its behaviour on screen. The StatusBands
 * tests cover how a number becomes a band, a percentage, a bar colour and a set of remarks; the
 * fixture tests then drive a live panel through its setters, buttons, folding and language
 * refresh. A plain setter updates the whole row, while the setters used during feeding and
 * cleaning have narrower rules of their own. Signals are gathered in vectors, so a test can check
 * their number and order as well as their values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/panels/panel_action_button.hpp"
#include "aquarium/panels/panel_test_host.hpp"
#include "aquarium/panels/panel_ui.hpp"

namespace aq::panels_test {
namespace {

// One row, the value set on it, and the band and percentage text expected in return.
struct BandCase {
  StatusRow row;
  double value;
  const char* band;
  const char* percent;
};

TEST(StatusBands, bands_and_percentages_at_their_edges) {
  // The band is judged on the exact value and the text on the rounded one: hunger 10.2 is already
  // low yet reads 10%, and 100.4 is overfed yet reads 100%. An upper edge belongs to the lower
  // band, so 35 is low and 70 medium, while breed has a band of its own for exactly 100. Hunger is
  // cut at 110, so 130 reads 110%.
  const BandCase cases[] = {
      {StatusRow::Hunger, -5, "critical", "0%"},    {StatusRow::Hunger, 10, "critical", "10%"},
      {StatusRow::Hunger, 10.2, "low", "10%"},      {StatusRow::Hunger, 35, "low", "35%"},
      {StatusRow::Hunger, 70, "medium", "70%"},     {StatusRow::Hunger, 72.5, "good", "73%"},
      {StatusRow::Hunger, 100, "good", "100%"},     {StatusRow::Hunger, 100.4, "overfed", "100%"},
      {StatusRow::Hunger, 130, "overfed", "110%"},  {StatusRow::Breed, 10, "none", "10%"},
      {StatusRow::Breed, 99.6, "high", "100%"},     {StatusRow::Breed, 100, "max", "100%"},
      {StatusRow::Water, 10, "dirty", "10%"},       {StatusRow::Water, 70, "medium", "70%"},
      {StatusRow::Water, 70.4, "clean", "70%"},     {StatusRow::Water, 104, "clean", "104%"},
  };
  PanelHost host;
  ASSERT_TRUE(host.h.ok());
  auto& panel = host.add<AquariumStatusPanel>();
  host.h.step(3);
  for (const BandCase& c : cases) {
    SCOPED_TRACE(std::string(StatusBands::row_word(c.row)) + " " + std::to_string(c.value));
    // Passes zero for all three rows before each case, so that a case does not build on the value
    // the one before it left.
    panel.force_refresh_phrases(0, 0, 0);
    if (c.row == StatusRow::Hunger) panel.set_hunger(c.value);
    if (c.row == StatusRow::Breed) panel.set_breed(c.value);
    if (c.row == StatusRow::Water) panel.set_water(c.value);
    EXPECT_EQ(panel.remembered_band(c.row), c.band);
    EXPECT_EQ(panel.percent_text(c.row), c.percent);
    // Which remark is picked is not fixed here, so the test asks only that it belong to the
    // built-in list of the expected band.
    const auto& remarks = StatusBands::builtin_remarks(StatusBands::remark_key(c.row, c.band));
    EXPECT_NE(std::find(remarks.begin(), remarks.end(), panel.remark_text(c.row)), remarks.end());
  }
}

TEST(StatusBands, every_band_has_ten_remarks_of_a_sensible_length_and_every_table_replaces_them) {
  PanelHost host;
  for (StatusRow row : StatusBands::ROWS) {
    for (const std::string& band : StatusBands::bands(row)) {
      const std::string key = StatusBands::remark_key(row, band);
      SCOPED_TRACE(key);
      const auto& builtin = StatusBands::builtin_remarks(key);
      ASSERT_EQ(builtin.size(), 10u);
      for (const std::string& remark : builtin) EXPECT_FALSE(remark.empty());
      // The size check catches a table that lacks lines for the key, and the inequality one that
      // merely repeats the built-in remarks.
      for (const char* language : {"en", "es", "tr"}) {
        host.set_language(language);
        const auto translated = host.l10n->ta(key, {});
        EXPECT_EQ(translated.size(), 10u) << language;
        EXPECT_NE(translated, builtin) << language;
      }
      // The inner loop ends on tr, so the language is put back before the next key.
      host.set_language("ru");
    }
  }
}

// The limits belong to the upper side: 45 already has the middle colour and 80 the top one, while
// 44.9 and 79.9 still have the colour below. Water is tried on both sides of each limit, hunger
// only at its two ends and breed once in the middle.
TEST(StatusBands, bar_colours_change_at_45_and_80) {
  const Color teal = Color::from_rgba8(0x9C, 0xC8, 0xCF);
  EXPECT_EQ(StatusBands::fill_color(StatusRow::Water, 79.9), teal);
  EXPECT_EQ(StatusBands::fill_color(StatusRow::Water, 80), Color::from_rgba8(0x63, 0xB3, 0xED));
  EXPECT_EQ(StatusBands::fill_color(StatusRow::Water, 45), teal);
  EXPECT_EQ(StatusBands::fill_color(StatusRow::Water, 44.9), Color::from_rgba8(0x8F, 0xA7, 0x89));
  EXPECT_EQ(StatusBands::fill_color(StatusRow::Hunger, 0), Color::from_rgba8(0xC9, 0x6B, 0x5C));
  EXPECT_EQ(StatusBands::fill_color(StatusRow::Hunger, 110), Color::from_rgba8(0x67, 0xB2, 0x6F));
  EXPECT_EQ(StatusBands::fill_color(StatusRow::Breed, 50), Color::from_rgba8(0xD9, 0xAE, 0x73));
}

// Gives each test a fresh panel with a seeded random source and records its two signals in order
// of arrival. The panel is added to the host's UI layer, so the pointer is only good while the
// host lives.
class StatusPanelTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can use the panel
    // pointer without checking it.
    ASSERT_TRUE(host.h.ok());
    panel = &host.add<AquariumStatusPanel>();
    panel->set_random_source(&random);
    panel->panel_toggle_finished.connect([this](bool folded) { finished.push_back(folded); });
    panel->action_pressed.connect([this](std::string id) { pressed.push_back(id); });
    host.h.step(3);
  }
  PanelHost host;
  SeededRandom random{7};
  AquariumStatusPanel* panel = nullptr;
  std::vector<bool> finished;
  std::vector<std::string> pressed;
};

TEST_F(StatusPanelTest, starts_at_zero_with_the_quick_actions_disabled) {
  // These are the bands that the value 0 gives in each row, so the panel has a valid state before
  // the screen has set anything.
  EXPECT_EQ(panel->remembered_band(StatusRow::Hunger), "critical");
  EXPECT_EQ(panel->remembered_band(StatusRow::Breed), "none");
  EXPECT_EQ(panel->remembered_band(StatusRow::Water), "dirty");
  for (const char* id : AquariumStatusPanel::QUICK_ACTION_IDS) {
    EXPECT_TRUE(panel->quick_action(id)->is_disabled()) << id;
    EXPECT_EQ(panel->quick_action(id)->hint_text(), "—");
  }
  EXPECT_EQ(panel->position(), (Vector2{18, 92}));
  EXPECT_EQ(panel->size().x, 370);
  EXPECT_EQ(panel->size().y, panel->get_expanded_height());
}

TEST_F(StatusPanelTest, a_remark_is_picked_again_only_when_the_band_changes) {
  panel->set_hunger(50);
  const std::string first = panel->remark_text(StatusRow::Hunger);
  // All three values lie above 35 and at most at 70, the same medium band as the 50 set first, so
  // none of them may change the remark.
  for (double v : {40.0, 55.0, 69.9}) {
    panel->set_hunger(v);
    EXPECT_EQ(panel->remark_text(StatusRow::Hunger), first);
  }
  // A quiet setter crosses into another band and leaves the remark and the remembered band.
  panel->set_hunger_during_feeding(90);
  EXPECT_EQ(panel->percent_text(StatusRow::Hunger), "90%");
  EXPECT_EQ(panel->bar_color(StatusRow::Hunger), StatusBands::fill_color(StatusRow::Hunger, 90));
  EXPECT_EQ(panel->remark_text(StatusRow::Hunger), first);
  EXPECT_EQ(panel->remembered_band(StatusRow::Hunger), "medium");
  // The next plain call in the new band picks afresh, since the remembered band is still the old one.
  panel->set_hunger(90);
  EXPECT_EQ(panel->remembered_band(StatusRow::Hunger), "good");
  const auto& good = StatusBands::builtin_remarks("status.phrase.hunger.good");
  EXPECT_NE(std::find(good.begin(), good.end(), panel->remark_text(StatusRow::Hunger)), good.end());
}

TEST_F(StatusPanelTest, values_out_of_range_are_clamped_and_a_value_that_is_no_number_shows_as_0) {
  // NaN compares false with both limits, so an ordinary clamp would let it through; the panel has
  // to turn it into 0 itself.
  panel->set_breed(std::nan(""));
  EXPECT_EQ(panel->percent_text(StatusRow::Breed), "0%");
  EXPECT_EQ(panel->remembered_band(StatusRow::Breed), "none");
  panel->set_water(-1e300);
  EXPECT_EQ(panel->percent_text(StatusRow::Water), "0%");
  panel->set_hunger(std::numeric_limits<double>::infinity());
  EXPECT_EQ(panel->percent_text(StatusRow::Hunger), "110%");
  // The stored value is clamped as well, not just its text, so infinity does not stay behind in
  // the row.
  EXPECT_DOUBLE_EQ(panel->row_value(StatusRow::Hunger), 110);
}

TEST_F(StatusPanelTest, water_shown_while_cleaning_stops_at_100) {
  // The same 104 is cut to 100 by the cleaning setter and kept by the plain one, so the cap
  // belongs to the cleaning display and not to the row.
  panel->set_water_during_cleaning(104);
  EXPECT_EQ(panel->percent_text(StatusRow::Water), "100%");
  panel->set_water(104);
  EXPECT_EQ(panel->percent_text(StatusRow::Water), "104%");
}

TEST_F(StatusPanelTest, the_quick_actions_show_what_the_screen_sets_and_report_presses) {
  // Called without a hint, the button falls back to the dash it also shows at the start.
  panel->set_action_enabled("feed", false);
  EXPECT_TRUE(panel->quick_action("feed")->is_disabled());
  EXPECT_EQ(panel->quick_action("feed")->hint_text(), "—");
  EXPECT_EQ(panel->quick_action("feed")->hint_color(), panel_ui::HINT_DISABLED);
  panel->set_action_enabled("clean", true, "Нужно");
  // An id that matches no button is accepted and must leave the real buttons as they were.
  panel->set_action_enabled("no_such_action", true, "Ignored");
  EXPECT_EQ(panel->quick_action("clean")->hint_text(), "Нужно");
  EXPECT_EQ(panel->quick_action("clean")->hint_color(), panel_ui::MUTED_BROWN);
  host.h.draw();
  EXPECT_TRUE(host.h.press("UI/AquariumStatusPanel/Root/ContentClip/Content/QuickActions/clean"));
  // The press reaches the disabled button and so returns true, but no signal may follow; that is
  // why the recorded list holds clean alone.
  EXPECT_TRUE(host.h.press("UI/AquariumStatusPanel/Root/ContentClip/Content/QuickActions/feed"));
  EXPECT_EQ(pressed, std::vector<std::string>{"clean"});
}

TEST_F(StatusPanelTest, folds_and_unfolds_reporting_the_end_and_ignoring_calls_meanwhile) {
  const double expanded = panel->get_expanded_height();
  // The panel is already unfolded, so there is nothing to animate and the finished signal comes
  // within the call itself. The screen can therefore wait for the signal without asking first
  // whether a change is needed.
  panel->set_collapsed(false);
  EXPECT_EQ(finished, std::vector<bool>{false});

  panel->set_collapsed(true);
  // is_collapsed() tells the target and turns true as soon as folding starts; is_toggling() is
  // what shows that the movement is still going on.
  EXPECT_TRUE(panel->is_collapsed());
  EXPECT_TRUE(panel->is_toggling());
  panel->set_collapsed(false);  // ignored while folding
  host.wait_seconds(0.4);
  EXPECT_EQ(finished, (std::vector<bool>{false, true}));
  EXPECT_TRUE(panel->is_collapsed());
  EXPECT_DOUBLE_EQ(panel->size().y, 72);
  EXPECT_DOUBLE_EQ(panel->get_collapsed_height(), 72);

  panel->set_collapsed(false);
  // Two steps put the unfolding under way without finishing it, so the next call arrives in the
  // middle.
  host.h.step(2);
  panel->set_collapsed(true);  // ignored while unfolding: no signal, the unfold completes
  EXPECT_FALSE(panel->is_collapsed());
  host.wait_seconds(0.4);
  EXPECT_EQ(finished, (std::vector<bool>{false, true, false}));
  EXPECT_DOUBLE_EQ(panel->size().y, expanded);
  // The content must end fully opaque, or an unfolded panel would have its full height with faded
  // rows.
  EXPECT_DOUBLE_EQ(panel->content_clip().modulate().a, 1.0);
}

TEST_F(StatusPanelTest, the_header_only_reports_the_press) {
  int requests = 0;
  panel->header_toggle_requested.connect([&requests] { ++requests; });
  host.h.draw();
  ASSERT_TRUE(host.h.press("UI/AquariumStatusPanel/Root/HeaderButton"));
  // The other tests see a fold finish within 0.4 s, so after 0.5 s a fold wrongly started by the
  // header would have left an entry in finished.
  host.wait_seconds(0.5);
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(panel->is_collapsed());
  EXPECT_TRUE(finished.empty());
}

TEST_F(StatusPanelTest, a_language_refresh_rebuilds_in_the_new_language_keeping_values_and_fold) {
  panel->set_hunger(85);
  panel->set_action_enabled("feed", false, "Сыты");
  panel->set_collapsed(true);
  host.wait_seconds(0.4);
  host.set_language("en");
  // The language is switched first, since the refresh takes its texts from the translation service
  // as it stands at the call.
  panel->refresh_language();
  host.h.step(2);
  EXPECT_TRUE(panel->is_collapsed());
  EXPECT_DOUBLE_EQ(panel->size().y, 72);
  EXPECT_GE(panel->get_expanded_height(), 10 + 38 + 8 + 320 + 12);
  EXPECT_EQ(panel->header_button().text(), "Status");
  EXPECT_EQ(panel->percent_text(StatusRow::Hunger), "85%");
  // 85 lies in the good band, above 70 and not over 100, so the remark must now come from the
  // English list for that band.
  const auto english = host.l10n->ta("status.phrase.hunger.good");
  EXPECT_NE(std::find(english.begin(), english.end(), panel->remark_text(StatusRow::Hunger)), english.end());
  // Quick actions are not carried over the way the values are: feed was set disabled with its own
  // hint, and after the refresh it is enabled with another one. A screen that wants its own
  // setting has to apply it again.
  EXPECT_FALSE(panel->quick_action("feed")->is_disabled());
  EXPECT_EQ(panel->quick_action("feed")->hint_text(), "No food");
}

}  // namespace
}  // namespace aq::panels_test
