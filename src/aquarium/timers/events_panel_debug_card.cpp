/*
 * Adds a card with a colour list and a column of test buttons to a parent node. A table pairs each
 * button text with a signal, held as a pointer to member, and a press emits that signal on the
 * object passed in. The chosen colour lives in the caller's integer, so it outlasts the card and
 * is restored when the card is built again.
 */
#include "aquarium/timers/events_panel_debug_card.hpp"

#include <memory>
#include <vector>

#include "aquarium/timers/timers_style.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/option_list.hpp"
#include "platform/button_click_sound.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_display_text_service.hpp"

namespace aq {

namespace {

const Color DEBUG_FILL = Color::from_rgba8(246, 222, 120);

// The fourteen buttons, top to bottom; a colour action stands at its place among them.
struct Action {
  const char* text;
  // Each row sets exactly one of the two pointers; the press handler tries this one first and
  // otherwise uses the coloured one without a further check.
  Signal<> EventsPanelDebugSignals::*plain;
  Signal<const std::string&> EventsPanelDebugSignals::*colored;
};

// The position in this table also gives the node name, Debug_0 to Debug_13, so inserting a row
// renames the buttons after it.
const Action ACTIONS[] = {
    {"Пара + беременность 3с", nullptr, &EventsPanelDebugSignals::debug_fast_pregnancy_requested},
    {"Родить сейчас", &EventsPanelDebugSignals::debug_finish_all_pregnancies_requested, nullptr},
    {"Тестовый малёк сейчас", nullptr, &EventsPanelDebugSignals::debug_spawn_test_newborn_requested},
    {"Spawn basic pair", &EventsPanelDebugSignals::debug_spawn_basic_pair_requested, nullptr},
    {"Spawn same rare pair", &EventsPanelDebugSignals::debug_spawn_same_rare_pair_requested, nullptr},
    {"Roll 100 births", &EventsPanelDebugSignals::debug_roll_100_births_requested, nullptr},
    {"Spawn next color", &EventsPanelDebugSignals::debug_spawn_next_color_requested, nullptr},
    {"Мушкохвост: открыть сейчас", &EventsPanelDebugSignals::debug_finish_fish_03_unlock_requested, nullptr},
    {"Мушкохвост: сбросить unlock", &EventsPanelDebugSignals::debug_reset_fish_03_unlock_requested, nullptr},
    {"Лужеблин: открыть сейчас", &EventsPanelDebugSignals::debug_finish_fish_04_unlock_requested, nullptr},
    {"Лужеблин: сбросить unlock", &EventsPanelDebugSignals::debug_reset_fish_04_unlock_requested, nullptr},
    {"Пузыревьюн: открыть сейчас", &EventsPanelDebugSignals::debug_finish_fish_05_unlock_requested, nullptr},
    {"Пузыревьюн: сбросить unlock", &EventsPanelDebugSignals::debug_reset_fish_05_unlock_requested, nullptr},
    {"Debug: финал", &EventsPanelDebugSignals::debug_show_first_cycle_complete_requested, nullptr},
};

}  // namespace

// The handlers keep references to signals and chosen_color, so both must outlive the card; the
// enabled function is copied.
void EventsPanelDebugCard::add(Node& parent, EventsPanelDebugSignals& signals, std::function<bool()> enabled,
                               int& chosen_color) {
  auto& box = timers_style::add_card(parent, "DebugCard", DEBUG_FILL).add<VBox>("Box");
  box.set_separation(5);
  auto& title = box.add<Label>("Title", "DEBUG: тест рождения");
  title.set_font(FontFace::SemiBold, 15);
  title.set_color(timers_style::INK);

  // Entry 0 is an empty id and stands for "random". The handlers share ownership of the list,
  // since they run after this function has returned.
  auto color_ids = std::make_shared<std::vector<std::string>>(1, "");
  auto& colors = box.add<OptionList>("ColorList");
  colors.add_item("random", 0);
  for (const std::string& id : FishColorCatalog::get_all_color_ids()) {
    color_ids->push_back(id);
    // The id is pushed first, so size minus one is its own index: the first catalogue colour makes
    // the size 2 and gets item 1.
    colors.add_item(id + " — " + FishDisplayTextService::get_color_title_from_id(id), static_cast<int>(color_ids->size()) - 1);
  }
  timers_style::style_speedup_button(colors, FontFace::Regular, 13);
  colors.set_custom_minimum_size({0, 30});
  // A remembered index that no longer fits the list shows "random". The listener is connected only
  // afterwards, so restoring the choice does not write to chosen_color.
  colors.select(chosen_color >= 0 && chosen_color < colors.item_count() ? chosen_color : 0);
  colors.item_selected.connect(colors, [&chosen_color](int index) { chosen_color = index; });
  connect_button_click_sound(colors);

  for (const Action& action : ACTIONS) {
    auto& button = box.add<Button>(std::string("Debug_") + std::to_string(&action - ACTIONS), action.text);
    timers_style::style_speedup_button(button, FontFace::Regular, 13);
    button.set_custom_minimum_size({0, 30});
    button.pressed.connect(button, [&signals, enabled, &chosen_color, color_ids, action] {
      // Asked at every press, so a card that is already built stops acting as soon as this turns
      // false.
      if (!enabled()) return;
      if (action.plain != nullptr) {
        (signals.*action.plain).emit();
        return;
      }
      // The colour is read at press time. A negative choice becomes 0 and one past the end sends
      // an empty id, the same as "random".
      const size_t index = chosen_color > 0 ? static_cast<size_t>(chosen_color) : 0;
      (signals.*action.colored).emit(index < color_ids->size() ? (*color_ids)[index] : std::string());
    });
    connect_button_click_sound(button);
  }
}

}  // namespace aq
