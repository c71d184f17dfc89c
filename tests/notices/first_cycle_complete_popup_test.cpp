/*
 * Follows the page shown at the end of the first cycle from fade-in to fade-out, with a counter on
 * its closed signal. The continue button is the one control that ends it for the player: Esc and
 * clicks elsewhere leave it open. Texts are taken over at opening, so a test that changes the
 * language has to close and open the page to see them change.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "notices/first_cycle_complete_popup.hpp"
#include "notices/notice_test_host.hpp"

namespace aq::notices_test {
namespace {

constexpr const char* COLUMN = "Window/Margin/Column/";

struct FirstCyclePageTest : ::testing::Test {
  NoticeHost host;
  FirstCycleCompletePopup* page = nullptr;
  int closed = 0;
  void SetUp() override {
    ASSERT_TRUE(host.h.ok());
    host.set_language("ru");
    page = &host.add<FirstCycleCompletePopup>();
    page->closed.connect([this] { ++closed; });
  }
  Label* label(const char* name) { return page->get_node_as<Label>(std::string(COLUMN) + name); }
  Button* button() { return page->get_node_as<Button>(std::string(COLUMN) + "ContinueButton"); }
};

TEST_F(FirstCyclePageTest, fades_in_and_a_double_press_gives_one_closed) {
  EXPECT_FALSE(page->is_shown());
  // Hidden also means fully transparent, so the fade-in starts from zero.
  EXPECT_EQ(page->modulate().a, 0.0);
  page->open_popup();
  host.wait(0.4);
  EXPECT_DOUBLE_EQ(page->modulate().a, 1.0);
  host.clear_sounds();
  ASSERT_TRUE(host.press(*page, std::string(COLUMN) + "ContinueButton"));
  EXPECT_TRUE(button()->is_disabled());
  host.h.tree().layout();
  // A raw click at the button's centre reaches it as a player's second click would, during the
  // fade-out. The disabled button must swallow it, leaving the count at 1.
  host.h.click(button()->global_rect().center());
  host.wait(0.3);
  EXPECT_FALSE(page->is_shown());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(host.sounds().empty()) << "the page makes no click";
  page->open_popup();
  EXPECT_FALSE(button()->is_disabled()) << "each opening enables the button again";
  EXPECT_EQ(button()->cursor_shape(), CursorShape::Arrow);
}

TEST_F(FirstCyclePageTest, esc_and_presses_beside_the_button_do_nothing) {
  page->open_popup();
  // The fade-in is over before the input, so the page is not ignoring it merely because it is
  // still opening.
  host.wait(0.4);
  host.h.key(SDLK_ESCAPE);
  host.h.click({20, 20});
  host.wait(0.3);
  EXPECT_TRUE(page->is_shown());
  EXPECT_EQ(closed, 0);
}

TEST_F(FirstCyclePageTest, texts_are_read_at_each_opening_not_on_a_language_change) {
  page->open_popup();
  EXPECT_EQ(label("Title")->text(), "Первый цикл завершён");
  EXPECT_FALSE(label("Body/Text")->text().empty());
  host.set_language("en");
  EXPECT_EQ(label("Title")->text(), "Первый цикл завершён");
  page->close_popup();
  // The fade-out has to finish before the page is opened anew.
  host.wait(0.3);
  page->open_popup();
  EXPECT_EQ(label("Title")->text(), "First cycle complete");
  EXPECT_EQ(button()->text(), "Keep playing");
}

TEST_F(FirstCyclePageTest, without_translations_the_body_is_empty) {
  host.without_translations();
  page->open_popup();
  // The body has no built-in text and stays empty, while the signature and the hint line fall back
  // to theirs.
  EXPECT_EQ(label("Body/Text")->text(), "");
  EXPECT_EQ(label("Signature")->text(), "— Jorvan Tirel / TirelGame");
  EXPECT_EQ(label("Hint")->text(), "Буду ждать обновления");
}

TEST_F(FirstCyclePageTest, the_hint_line_needs_a_viewport_680_high) {
  // The limit is inclusive: 680 shows the line, 679 hides it.
  EXPECT_TRUE(FirstCycleCompletePopup::hint_shown_for(680));
  EXPECT_FALSE(FirstCycleCompletePopup::hint_shown_for(679));
  page->open_popup();
  EXPECT_TRUE(label("Hint")->is_visible());
  page->set_size({1280, 600});
  EXPECT_FALSE(label("Hint")->is_visible()) << "a shrinking window hides it at once";
}

TEST_F(FirstCyclePageTest, a_debug_preview_clears_the_mark_for_its_owner) {
  // The page just carries this flag, true by default; acting on it when the page closes is left to
  // the owner.
  EXPECT_TRUE(page->mark_seen_on_close);
  page->setup_debug_preview();
  EXPECT_FALSE(page->mark_seen_on_close);
}

}  // namespace
}  // namespace aq::notices_test
