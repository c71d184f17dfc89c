/*
 * Checks the window that shows a finished inspection report. The popup fills its labels from a
 * record and passes the report's action back through a signal; the tests read the labels by path
 * and press the footer buttons or the dimmer. Both open_info and update_info replace the texts,
 * but only open_info shows the window, scrolls to the top and replays the fade, which the tests
 * wait out with 0.2 s where it matters.
 */
#include <gtest/gtest.h>

#include "aquarium/panels/aquarium_inspect_popup.hpp"
#include "aquarium/panels/panel_test_host.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll.hpp"

namespace aq::panels_test {
namespace {

Record sample_info(const std::string& action_id = "open_care") {
  return Record{{"title", "Осмотр аквариума"}, {"summary", "Рыб: 2 / 6"}, {"advice", "Совет"},
                {"return_hint", "Возврат"},   {"economy_hint", "Деньги"},  {"action_id", action_id},
                {"button_text", "Открыть уход"}};
}

class InspectPopupTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(host.h.ok());
    popup = &host.add<AquariumInspectPopup>();
    popup->action_requested.connect([this](std::string id) {
      requests.push_back(id);
      visible_at_request = popup->is_visible();
    });
    host.h.step();
  }
  Button* button(const char* name) const { return popup->get_node_as<Button>(std::string("Window/Footer/") + name); }
  std::string block(const char* name) const {
    return popup->get_node_as<Label>(std::string(AquariumInspectPopup::BLOCKS_PATH) + "/" + name)->text();
  }
  bool press(const char* name) {
    host.h.draw();
    return host.h.press(std::string("UI/AquariumInspectPopup/Window/Footer/") + name);
  }
  PanelHost host;
  AquariumInspectPopup* popup = nullptr;
  std::vector<std::string> requests;
  // Starts true, so a check for false passes only if the signal fired and found the popup already
  // hidden.
  bool visible_at_request = true;
};

TEST_F(InspectPopupTest, the_action_button_closes_first_and_requests_its_action_once) {
  popup->open_info(sample_info());
  host.wait_seconds(0.2);
  EXPECT_EQ(button("ActionButton")->text(), "Открыть уход");
  ASSERT_TRUE(press("ActionButton"));
  host.h.step(2);
  EXPECT_EQ(requests, std::vector<std::string>{"open_care"});
  EXPECT_FALSE(visible_at_request);
  EXPECT_TRUE(popup->primary_action_id().empty());
}

TEST_F(InspectPopupTest, no_action_hides_the_action_button_and_missing_keys_take_their_defaults) {
  // A summary that is present but empty stays empty; only missing keys get their default texts,
  // and without an action id the button is hidden.
  popup->open_info(Record{{"summary", ""}});
  host.h.step();
  EXPECT_FALSE(button("ActionButton")->is_visible());
  EXPECT_TRUE(button("CloseButton")->is_visible());
  EXPECT_EQ(button("CloseButton")->text(), "Закрыть");
  EXPECT_EQ(popup->get_node_as<Label>("Window/Title")->text(), "Осмотр аквариума");
  EXPECT_EQ(block("Summary"), "Сейчас:\n");
  EXPECT_EQ(block("Advice"), "Следующий ход:\nПока можно ничего не делать.");
  EXPECT_EQ(block("Money"), "Цель по монетам:\nКопим, продаём, делаем вид, что это был план.");
  // A record that isn't an object is treated like one with no keys, so the popup still fills in
  // its defaults.
  popup->open_info(Record("not a report"));
  EXPECT_EQ(block("Return"), "Когда вернуться:\nМожно вернуться позже. Рыбы не требуют ночной смены.");
  ASSERT_TRUE(press("CloseButton"));
  EXPECT_FALSE(popup->is_visible());
  EXPECT_TRUE(requests.empty());
}

TEST_F(InspectPopupTest, the_window_fits_the_screen_within_its_bounds) {
  // The window is the screen less 56 each way, held between 320 x 260 and 1160 x 660. 1280 x 720
  // would give 1224 x 664 and is cut to the maximum; 300 x 200 would give 244 x 144 and is raised
  // to the minimum, which is larger than that screen.
  EXPECT_EQ(AquariumInspectPopup::window_size_for({1280, 720}), (Vector2{1160, 660}));
  EXPECT_EQ(AquariumInspectPopup::window_size_for({1000, 600}), (Vector2{944, 544}));
  EXPECT_EQ(AquariumInspectPopup::window_size_for({300, 200}), (Vector2{320, 260}));
  popup->open_info(sample_info());
  const auto* window = popup->get_node_as<Control>("Window");
  // Centred on 1280 x 720: half of the 120 left free across and half of the 60 left free down.
  EXPECT_EQ(window->position(), (Vector2{60, 30}));
  EXPECT_EQ(window->size(), (Vector2{1160, 660}));
}

TEST_F(InspectPopupTest, update_keeps_visibility_and_scroll_while_open_returns_to_the_top) {
  Record long_info = sample_info();
  std::string many;
  // Sixty lines make the text taller than its view, since an offset of 100 can only be kept if
  // there is that much to scroll.
  for (int i = 0; i < 60; ++i) many += "Строка совета номер " + std::to_string(i) + ".\n";
  long_info["advice"] = many;
  popup->update_info(long_info);
  EXPECT_FALSE(popup->is_visible());
  popup->open_info(long_info);
  host.wait_seconds(0.2);
  host.h.draw();
  auto* scroll = popup->get_node_as<Scroll>("Window/Scroll");
  ASSERT_GT(scroll->max_scroll(), 100);
  scroll->set_scroll_offset(100);
  long_info["summary"] = "Новые цифры";
  popup->update_info(long_info);
  host.h.draw();
  EXPECT_DOUBLE_EQ(scroll->scroll_offset(), 100);
  EXPECT_EQ(block("Summary"), "Сейчас:\nНовые цифры");
  popup->open_info(long_info);
  EXPECT_DOUBLE_EQ(scroll->scroll_offset(), 0);
  EXPECT_LT(popup->get_node_as<Control>("Window")->modulate().a, 1.0);  // the opening fade replays
  host.wait_seconds(0.2);
  EXPECT_DOUBLE_EQ(popup->get_node_as<Control>("Window")->modulate().a, 1.0);
}

TEST_F(InspectPopupTest, a_language_change_relabels_but_keeps_the_report_texts) {
  popup->update_info(sample_info());
  host.set_language("en");
  // While the popup is hidden the block headings keep the old language; once it is open they
  // change. The report's own texts arrive ready-made and are not translated.
  popup->refresh_language();  // hidden: only the close button
  EXPECT_EQ(button("CloseButton")->text(), "Close");
  EXPECT_EQ(block("Summary"), "Сейчас:\nРыб: 2 / 6");
  popup->open_info(sample_info());
  popup->refresh_language();
  EXPECT_EQ(block("Summary"), "Right now:\nРыб: 2 / 6");
}

TEST_F(InspectPopupTest, a_left_press_on_the_dimmer_closes_and_a_right_press_does_not) {
  popup->open_info(sample_info());
  host.wait_seconds(0.2);
  host.h.draw();
  // (20, 20) lies outside the window, whose corner is at (60, 30), so the event lands on the
  // dimmer. The click at the same point further down does close the popup, which leaves the button
  // as the difference.
  InputEvent right;
  right.kind = InputKind::MouseButton;
  right.button = MOUSE_RIGHT;
  right.pressed = true;
  right.position = {20, 20};
  host.h.tree().dispatch_input(right);
  EXPECT_TRUE(popup->is_visible());
  host.h.click({640, 300});  // inside the window
  EXPECT_TRUE(popup->is_visible());
  host.h.click({20, 20});
  EXPECT_FALSE(popup->is_visible());
  EXPECT_TRUE(requests.empty());
}

}  // namespace
}  // namespace aq::panels_test
