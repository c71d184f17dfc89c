/*
 * Checks the notice for a fry of special colour in two ways: through the texts and prices that the
 * static facts_for works out from a fish record, and through the live popup in a test host. The
 * facts tests open no window and need only a record and the host's clock. The others open the
 * popup, mostly let some time pass for its opening, then read labels and picture layers by node
 * path or send presses and Esc.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "notices/fish_birth_popup.hpp"
#include "notices/notice_test_host.hpp"
#include "notices/offline_report_popup.hpp"
#include "platform/fish_picture.hpp"
#include "rules/fish/fish_color_catalog.hpp"

namespace aq::notices_test {
namespace {

struct SpecialBirth : ::testing::Test {
  NoticeHost host;
  FishBirthPopup* notice = nullptr;
  int closed = 0;
  void SetUp() override {
    ASSERT_TRUE(host.h.ok());
    host.set_language("ru");
    notice = &host.add<FishBirthPopup>();
    notice->closed.connect([this] { ++closed; });
  }
  // The fish's age comes from created_unix, so a record stamped with the host's present time is a
  // newborn. A null sex leaves the key out altogether, which is how the missing-sex case is made.
  Record fry(const char* species, const char* color, double quality, const char* sex = "male") {
    Record fish{{"species_id", species}, {"color_id", color}, {"quality", quality}, {"created_unix", host.state->now_unix()}, {"born_from_breeding", true}};
    if (sex != nullptr) fish["sex"] = sex;
    return fish;
  }
};

TEST_F(SpecialBirth, rarity_multiplier_and_both_prices_follow_the_colour) {
  struct Case {
    Record fish;
    const char* title;
    const char* mult;
    int64_t now;
    int64_t adult;
  };
  const Case cases[] = {{fry("fish_02_spoon_tail", "kot_mint", 1.0), "Необычный малёк!", "x1.25", 5, 15},
                        {fry("kotfish", "kot_sleepy_gray", 0.9), "Странный малёк...", "x0.70", 1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The time is passed in rather than read inside, so the same record gives the same prices on
    // each run.
    const FishBirthPopup::Facts facts = FishBirthPopup::facts_for(c.fish, host.state->now_unix());
    EXPECT_EQ(facts.title, c.title);
    EXPECT_NE(facts.meta.find(std::string("Множитель окраса ") + c.mult), std::string::npos) << facts.meta;
    EXPECT_EQ(facts.price_now, c.now);
    EXPECT_EQ(facts.price_adult, c.adult);
    EXPECT_NE(facts.meta.find("Малёк сейчас: " + std::to_string(c.now) + " рыбкоинов"), std::string::npos);
  }
}

TEST_F(SpecialBirth, a_grown_fry_shows_the_adult_price_twice_and_no_sex_counts_as_female) {
  Record fish = fry("kotfish", "kot_mint", 1.0, nullptr);
  // An hour of age is enough for facts_for to treat the fish as grown, so its present price meets
  // the adult one.
  fish["created_unix"] = host.state->now_unix() - 3600;
  const FishBirthPopup::Facts facts = FishBirthPopup::facts_for(fish, host.state->now_unix());
  EXPECT_EQ(facts.price_now, facts.price_adult);
  // Searching backwards from position 0 can match only at the very start, so the sex has to be the
  // first line of meta.
  EXPECT_EQ(facts.meta.rfind("Самка\n", 0), 0u) << facts.meta;
}

TEST_F(SpecialBirth, an_unknown_species_or_colour_opens_with_the_defaults) {
  notice->open_for_fish({{"species_id", "nobody"}, {"color_id", "no_colour"}, {"sex", "male"}});
  host.wait(0.4);
  EXPECT_TRUE(notice->is_shown());
  const std::string title = notice->get_node_as<Label>("Window/Margin/Rows/Title")->text();
  // A failed text lookup would leave the raw key in the title, and that key contains fish_birth.
  EXPECT_EQ(title.find("fish_birth"), std::string::npos);
  EXPECT_TRUE(notice->preview()->has_picture());
  host.capture("fish_birth_bad_input", "ru");
}

TEST_F(SpecialBirth, the_fry_is_drawn_in_its_colour_and_the_button_closes_once) {
  notice->open_for_fish(fry("fish_02_spoon_tail", "kot_mint", 1.0));
  host.wait(0.4);
  Color tint = FishColorCatalog::get_tint("kot_mint");
  tint.a = 1.0;
  EXPECT_EQ(notice->preview()->colour_layer().modulate(), tint);
  EXPECT_EQ(notice->get_node_as<Label>("Window/Margin/Rows/Announcement")->text(),
            host.l10n->t("fish_birth.color.kot_mint.text"));
  // There is no wait between the three attempts, so the second and third reach a notice that is
  // already closing. The button can still be pressed then, yet closed must be emitted once.
  ASSERT_TRUE(host.press(*notice, "Window/Margin/Rows/CloseButton"));
  host.h.key(SDLK_ESCAPE);
  ASSERT_TRUE(host.press(*notice, "Window/Margin/Rows/CloseButton"));
  host.wait(0.2);
  EXPECT_EQ(closed, 1);
  host.set_language("en");
  EXPECT_EQ(notice->get_node_as<Label>("Window/Margin/Rows/Title")->text(), "An unusual fry!") << "refilled while hidden";
}

TEST_F(SpecialBirth, esc_closes_the_topmost_of_two_shown_notices_first) {
  auto& report = host.add<OfflineReportPopup>();
  auto& later = host.add<FishBirthPopup>();
  report.open_report({{"elapsed_seconds", 100}, {"new_plants", 1}});
  later.open_for_fish(fry("fish_02_spoon_tail", "kot_mint", 1.0));
  host.h.key(SDLK_ESCAPE);
  host.wait(0.2);
  EXPECT_FALSE(later.is_shown()) << "the birth notice draws above the report, though it was made after it";
  EXPECT_TRUE(report.is_shown());
  host.h.key(SDLK_ESCAPE);
  host.h.step();
  EXPECT_FALSE(report.is_shown());
}

}  // namespace
}  // namespace aq::notices_test
