/*
 * Checks the promo's card reader, its link filter and its countdown without building a screen. The
 * card tests write small JSON files into a temporary folder and read them back, while the link and
 * countdown tests call the code directly. The countdown case is one sequence in which the steps
 * depend on the time already advanced.
 */
#include <gtest/gtest.h>

#include "base/text_lookup.hpp"
#include "platform/promo_countdown.hpp"
#include "platform/site_promo_cards.hpp"
#include "support/temp_folder.hpp"

namespace aq {
namespace {

TEST(SitePromoCards, fewer_than_two_objects_give_the_built_in_cards) {
  test::TempFolder folder;
  // The last case has three elements but only one object, so it still falls back to the two
  // built-in cards. What counts is the number of objects, not the array length.
  const std::vector<std::pair<std::string, size_t>> cases{
      {R"([{"id": "x"}])", 2}, {R"({"id": "x"})", 2}, {"not json", 2}, {R"([1, "a", {"id": "a"}])", 2}};
  for (const auto& [text, count] : cases) {
    const std::vector<Record> cards = SitePromoCards::read(folder.write("cards.json", text));
    ASSERT_EQ(cards.size(), count) << text;
    EXPECT_EQ(cards[0]["id"], "youtube") << text;
  }
  EXPECT_EQ(SitePromoCards::read(folder.path() + "/missing.json")[1]["id"], "vk");
}

TEST(SitePromoCards, objects_are_kept_in_file_order_with_their_extra_keys) {
  test::TempFolder folder;
  const std::vector<Record> cards = SitePromoCards::read(
      folder.write("cards.json", R"([{"id": "a", "extra": 1}, 5, {"id": "b"}, "x", {"id": "c"}])"));
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0]["extra"], 1);
  EXPECT_EQ(cards[2]["id"], "c");
}

TEST(SitePromoCards, badges_by_id) {
  EXPECT_EQ(SitePromoCards::badge(Record{{"id", "youtube"}}), "YouTube");
  EXPECT_EQ(SitePromoCards::badge(Record{{"id", "vk"}}), "VK");
  EXPECT_EQ(SitePromoCards::badge(Record{{"id", "boosty"}}), "Tirel");
  EXPECT_EQ(SitePromoCards::badge(Record::object()), "Tirel");
}

TEST(SitePromoCards, only_web_addresses_are_opened) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"https://vk.com/tirelgame", true}, {"  HTTP://example.org/a?b=1 ", true}, {"", false}, {"   ", false},
      {"javascript:alert(1)", false},     {"file:///etc/passwd", false},        {"https://", false},
      {"https:///path", false},           {"https://a b.org", false},           {"ftp://host", false},
      {"mailto:me@x.org", false},         {"vk.com/tirelgame", false}};
  for (const auto& [url, openable] : cases) EXPECT_EQ(SitePromoCards::is_openable_link(url), openable) << url;
}

TEST(SitePromoCards, an_openable_link_is_given_without_the_blanks_around_it) {
  EXPECT_EQ(SitePromoCards::openable_link("  HTTP://example.org/a?b=1 \n"), "HTTP://example.org/a?b=1");
  EXPECT_EQ(SitePromoCards::openable_link(" https:///path "), "");
  // A control character inside the host refuses the whole link; it isn't stripped out.
  EXPECT_EQ(SitePromoCards::openable_link("https://exa\x01mple.org"), "");
}

TEST(PromoCountdown, locks_for_six_seconds_and_shows_whole_seconds_rounded_up) {
  PromoCountdown countdown;
  countdown.restart();
  EXPECT_TRUE(countdown.is_locked());
  EXPECT_EQ(fill_placeholders(countdown.line_fallback(), countdown.line_values()), "Продолжить можно через 6 сек.");
  // 57 steps of 0.1 take 5.7 s off the 6, and the remaining 0.3 s is shown as 1. A further 0.29
  // leaves about 0.01 s, still locked, and 0.02 more passes zero.
  for (int frame = 0; frame < 57; ++frame) countdown.advance(0.1);
  EXPECT_EQ(countdown.shown_seconds(), 1);
  countdown.advance(0.29);
  EXPECT_TRUE(countdown.is_locked());
  countdown.advance(0.02);
  EXPECT_FALSE(countdown.is_locked());
  EXPECT_EQ(countdown.line_key(), "site_promo.ready");
  EXPECT_EQ(countdown.line_fallback(), "Можно продолжить.");
  countdown.restart();
  EXPECT_EQ(countdown.shown_seconds(), 6);
}

}  // namespace
}  // namespace aq
