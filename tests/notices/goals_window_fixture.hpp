/*
 * Supplies the goal tests with an open-ready popup, lists of the requests it sends, and helpers
 * that find cards, labels and buttons by node name. A test usually calls open with hand-made
 * records or with bundle(), then presses through press_card_button and reads the request lists.
 * Claims are carried out on the spot, while decor and rare-guest requests are only noted down
 * here, so a test that needs their effect connects its own handler.
 */
#pragma once
// The goals window in the test host, with an owner that answers its signals as the aquarium
// screen does: a claim through the goal service with its sound and toast, a decor toggle, a
// rare-guest move, each followed by fresh data.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll.hpp"
#include "notices/achievements_popup.hpp"
#include "notices/notice_test_host.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "state/achievement_service.hpp"

namespace aq::notices_test {

struct GoalsWindow : ::testing::Test {
  NoticeHost host;
  AchievementsPopup* goals = nullptr;
  std::vector<std::string> claims;
  std::vector<std::string> decor_requests;
  std::vector<std::string> rare_requests;
  int closed = 0;

  void SetUp() override {
    // A fatal failure here keeps the test body from running, so the bodies can use goals without a
    // null check.
    ASSERT_TRUE(host.h.ok());
    host.set_language("ru");
    goals = &host.add<AchievementsPopup>();
    goals->achievement_claim_requested.connect([this](const std::string& id) { on_claim(id); });
    goals->decor_apply_requested.connect([this](const std::string& id) { decor_requests.push_back(id); });
    // Id and action are joined as "guest:remove", so one string comparison covers both.
    goals->rare_fish_action_requested.connect(
        [this](const std::string& id, const std::string& action) { rare_requests.push_back(id + ":" + action); });
    goals->popup_closed.connect([this] { ++closed; });
  }

  // Takes a snapshot of the state under the four tab names. A later change of state reaches the
  // window only through a fresh bundle.
  Record bundle() {
    AchievementService service(*host.state);
    auto list = [](const std::vector<Record>& items) {
      Record out = Record::array();
      for (const Record& item : items) out.push_back(item);
      return out;
    };
    return {{"available", list(service.get_available_achievements())},
            {"claimed", list(service.get_claimed_achievements())},
            {"decor", list(service.get_unlocked_decor_items())},
            {"rare", list(service.get_discovered_rare_fish_items())}};
  }

  // What the aquarium screen does with a claim request.
  void on_claim(const std::string& id) {
    claims.push_back(id);
    AchievementService service(*host.state);
    const Record result = service.claim_achievement(id);
    // A claim that changes nothing stays in the list but brings no sound, new data or toast.
    if (!rec::get_bool(result, "changed")) return;
    if (auto* audio = find_service<AquariumAudioService>("Aqua_Audio")) {
      rec::get_string(result, "reward_type") == "coins" ? audio->play_coin_gain() : audio->play_reward();
    }
    goals->update_data(bundle());
    bool ready = false;
    // One remaining goal that is ready is enough to keep the attention mark on; after the last one
    // is claimed it goes off.
    for (const Record& goal : service.get_available_achievements()) ready = ready || rec::get_string(goal, "status") == "ready";
    goals->set_attention_enabled(ready);
    goals->show_reward_received_toast();
    const std::string tab = rec::get_string(result, "target_tab_after_claim");
    // The switch comes after update_data, so the target tab opens with the new lists. An empty
    // name keeps the current tab.
    if (!tab.empty()) goals->show_tab(tab);
  }

  void open(const Record& data) {
    goals->open_with_data(data);
    host.wait(0.2);
    // Positions and sizes are read by the tests, so the layout is brought up to date before
    // returning.
    host.h.tree().layout();
  }

  Node* card(const std::string& id) const { return goals->cards()->find_child("Card_" + id); }
  Label* card_label(const std::string& id, const std::string& path) const {
    // A missing card gives null instead of a crash, which lets tests assert that a label or button
    // is absent.
    Node* c = card(id);
    return c != nullptr ? c->get_node_as<Label>("Margin/Row/Texts/" + path) : nullptr;
  }
  Button* card_button(const std::string& id, const std::string& name) const {
    Node* c = card(id);
    return c != nullptr ? c->get_node_as<Button>("Margin/Row/Buttons/" + name) : nullptr;
  }
  Button* tab(const char* name) const { return goals->get_node_as<Button>(std::string("Window/Margin/Rows/Tabs/") + name); }
  // Scrolls the card into view, then presses its button.
  bool press_card_button(const std::string& id, const std::string& name) {
    if (auto* c = dynamic_cast<Control*>(card(id))) {
      host.h.tree().layout();
      // The card's top edge becomes the scroll offset, so its position has to come from a fresh
      // layout.
      goals->card_list()->set_scroll_offset(c->position().y);
    }
    return host.h.press("UI/AchievementsPopup/Window/Margin/Rows/List/Cards/Card_" + id + "/Margin/Row/Buttons/" + name);
  }
  std::vector<std::string> shown_card_names() const {
    std::vector<std::string> names;
    for (const auto& child : goals->cards()->children()) {
      // Replaced cards can remain children until they are removed, and counting them would double
      // the names. Section headings are included, in display order.
      if (!child->is_queued_self()) names.push_back(child->name());
    }
    return names;
  }
};

}  // namespace aq::notices_test
