/*
 * Turns decor and rare guest records into cards with a status, a bottom line and buttons. For
 * decor, add_decor_sections groups the items and add_decor_card combines decor_texts with
 * decor_button; for a guest, add_rare_card combines rare_bottom_text with rare_buttons. These
 * functions keep no state of their own: they read the record and the GoalCardContext, which brings
 * the current slot, the time, the button factory and the callbacks. A press only calls apply_decor
 * or rare_action, so a card shows a new state only when it is built again from fresh records.
 */
#include "notices/collection_cards.hpp"

#include <algorithm>
#include <map>

#include "base/saturating.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "notices/duration_text.hpp"
#include "notices/goal_icon_box.hpp"
#include "notices/notice_style.hpp"
#include "notices/notice_text.hpp"
#include "room/room_services.hpp"
#include "state/decor_catalog.hpp"

namespace aq::collection_cards {

namespace {

enum class DecorKind { RoomStatic, Room, Aquarium, Other };

// target_scene wins as soon as the key is present, even with an empty value; category counts only
// when the key is absent. Texts and button both ask here, so they agree on the target.
std::string target_of(const Record& item) {
  if (item.contains("target_scene")) return rec::get_string(item, "target_scene");
  return rec::get_string(item, "category");
}

// Keys that are not strings or translate to nothing are skipped before the separator is added, so
// three keys with a blank second one give "A • C". A missing or non-array meta_keys gives an empty
// string.
std::string joined_meta(const Record& item) {
  std::string out;
  const Record* keys = item.contains("meta_keys") ? &item["meta_keys"] : nullptr;
  if (keys == nullptr || !keys->is_array()) return out;
  for (const Record& key : *keys) {
    if (!key.is_string()) continue;
    const std::string text = notice_text::t_or_blank(key.get<std::string>());
    if (text.empty()) continue;
    if (!out.empty()) out += " • ";
    out += text;
  }
  return out;
}

// Slot ids count from zero while the player sees them from one: id 0 is shown as slot 1.
std::string slot_text(const char* key, const char* fallback, int64_t slot_id) {
  return room::tf(key, {{"slot", sat_add(slot_id, 1)}}, fallback);
}

struct DecorTexts {
  std::string status;
  std::string bottom;
};

// For the aquarium target the status follows is_applied and the bottom line follows
// applied_slot_id, where -1 stands for no slot. With current slot 1, an item in slot 1 stands by
// the current aquarium, one in slot 0 is reported in slot 1 as the player counts, and one with -1
// can be placed.
DecorTexts decor_texts(const Record& item, const GoalCardContext& context) {
  const bool applied = rec::get_bool(item, "is_applied");
  const std::string target = target_of(item);
  if (target == "aquarium") {
    const int64_t slot = rec::get_int(item, "applied_slot_id", -1);
    DecorTexts texts{applied ? room::t("goals.decor.state.applied", "Установлено") : room::t("goals.decor.state.unlocked", "Получено"), ""};
    if (slot >= 0 && slot == context.current_slot_id) {
      texts.bottom = room::t("goals.decor.state.applied_current_slot", "Стоит рядом с текущим аквариумом.");
    } else if (slot >= 0) {
      texts.bottom = slot_text("goals.decor.state.applied_other_slot", "Уже стоит в слоте {slot}.", slot);
    } else {
      texts.bottom = room::t("goals.decor.state.can_place", "Можно поставить рядом с аквариумом.");
    }
    return texts;
  }
  const std::string collection = room::t("goals.status.collection", "В коллекции");
  if (rec::get_string(item, "placement_type") == "room_static") {
    const std::string status = applied ? room::t("goals.decor.state.room_static", "Стоит в комнате") : collection;
    return {status, status};
  }
  const std::string status = applied ? room::t("goals.status.applied", "Применено") : collection;
  if (target == "room") {
    return {status, room::tf("goals.target.place", {{"place", room::t("goals.target.room", "Комната")}}, "Место: {place}")};
  }
  return {status, joined_meta(item)};
}

struct DecorButton {
  std::string text;
  bool enabled;
};

DecorButton decor_button(const Record& item, const GoalCardContext& context) {
  const bool applied = rec::get_bool(item, "is_applied");
  // Placement is tested before the target, so a room_static item gets the place or remove button
  // whatever its target is.
  if (rec::get_string(item, "placement_type") == "room_static") {
    return applied ? DecorButton{room::t("goals.action.remove", "Убрать"), true}
                   : DecorButton{room::t("goals.action.place", "Поставить"), true};
  }
  const std::string target = target_of(item);
  if (target == "room") {
    return applied ? DecorButton{room::t("goals.action.hanged", "Повешено"), false}
                   : DecorButton{room::t("goals.action.hang", "Повесить"), true};
  }
  if (target != "aquarium") return {room::t("goals.action.later", "Позже"), false};
  const int64_t slot = rec::get_int(item, "applied_slot_id", -1);
  // This test must come before the slot comparison. With no current slot both ids can be -1, and
  // the equality below would offer to remove an item that stands nowhere.
  if (context.current_slot_id < 0 || !context.current_has_aquarium) {
    return {room::t("goals.action.need_aquarium", "Нужен аквариум в слоте"), false};
  }
  if (slot == context.current_slot_id) return {room::t("goals.action.remove", "Убрать"), true};
  if (slot >= 0) return {slot_text("goals.action.already_in_slot", "Уже стоит в слоте {slot}", slot), false};
  return {room::t("goals.action.place", "Поставить"), true};
}

void add_decor_card(Node& list, const Record& item, const GoalCardContext& context) {
  const DecorTexts texts = decor_texts(item, context);
  const BaseCard card = goal_cards::add_base_card(list, item, texts.status, texts.bottom, false,
                                                  GoalCardContext::COLLECTION_ICON_SIZE, context);
  const DecorButton look = decor_button(item, context);
  const std::string id = rec::get_string(item, "id");
  const std::string target = target_of(item);
  Button& button = context.make_button(goal_cards::add_button_column(card), "ActionButton", !look.enabled);
  button.set_text(look.text);
  button.set_custom_minimum_size({140, 44});
  button.set_disabled(!look.enabled);
  const bool emits = target == "room" || target == "aquarium";
  // The handler runs long after this function has returned, so it holds its own copies of the id
  // and the callback instead of references to item and context. An empty id or an unset callback
  // makes the press do nothing.
  button.pressed.connect(button, [id, emits, apply = context.apply_decor] {
    if (emits && !id.empty() && apply) apply(id);
  });
}

struct RareButton {
  const char* key;
  const char* fallback;
  const char* action;  // empty: disabled
};

// Only pending and active guests get buttons. An active guest in the current slot gets a disabled
// note and a remove button, one in another slot gets move, and one with slot -1 gets place, the
// same as a pending guest. The aquarium test comes first for the same reason as in decor_button.
std::vector<RareButton> rare_buttons(const Record& item, const GoalCardContext& context) {
  const std::string status = rec::get_string(item, "rare_status");
  if (status != "pending" && status != "active") return {};
  if (context.current_slot_id < 0 || !context.current_has_aquarium) {
    return {{"goals.rare.action.need_aquarium", "Нужен аквариум", ""}};
  }
  const RareButton place{"goals.rare.action.place_here", "Поселить здесь", "place"};
  if (status == "pending") return {place};
  const int64_t slot = rec::get_int(item, "active_slot_id", -1);
  if (slot == context.current_slot_id) {
    return {{"goals.rare.action.already_here", "Уже здесь", ""}, {"goals.rare.action.remove_here", "Убрать отсюда", "remove"}};
  }
  if (slot >= 0) return {{"goals.rare.action.move_here", "Переселить сюда", "move"}};
  return {place};
}

}  // namespace

bool add_decor_sections(Node& list, const std::vector<Record>& items, const GoalCardContext& context) {
  // The groups hold pointers into items, which stays unchanged during the call. Items keep their
  // order within a group.
  std::map<std::string, std::vector<const Record*>> groups;
  for (const Record& item : items) {
    std::string category = rec::get_string(item, "decor_category");
    groups[category.empty() ? "posters" : category].push_back(&item);
  }
  bool any = false;
  // The catalog decides the order of the sections, not the map. An item whose category the catalog
  // does not list gets no card, while an empty category was already counted as posters above.
  for (const Record& category : DecorCatalog::categories()) {
    const std::string id = rec::get_string(category, "id");
    auto group = groups.find(id);
    if (group == groups.end()) continue;
    any = true;
    Label& header = notice_style::add_label(list, "Section_" + id, FontFace::SemiBold, 20);
    const std::string title = rec::get_string(category, "title");
    header.set_text(room::t("goals.decor_category." + id + ".title", title.empty() ? id : title));
    for (const Record* item : group->second) add_decor_card(list, *item, context);
  }
  return any;
}

std::string rare_bottom_text(const Record& item, const GoalCardContext& context) {
  if (rec::get_string(item, "rare_status") != "active") return joined_meta(item);
  // With leaves_at 10000 and the time at 6340 the rest is 3660 seconds, shown as "1h 1m". A visit
  // past its end, or one without leaves_at, counts as 0 and shows "0s".
  const int64_t left = std::max<int64_t>(0, sat_sub(rec::get_int(item, "leaves_at", 0), context.now_unix));
  std::string text = room::tf("goals.rare.timer.active", {{"time", rare_countdown_text(left)}}, "Гостит ещё: {time}");
  const int64_t slot = rec::get_int(item, "active_slot_id", -1);
  // A guest in the current slot gets no second line; only one placed nowhere or in another slot
  // does.
  if (slot < 0) {
    text += "\n" + room::t("goals.rare.status.not_placed", "Сейчас не в аквариуме");
  } else if (slot != context.current_slot_id) {
    text += "\n" + room::t("goals.rare.status.other_slot", "Сейчас в другом аквариуме");
  }
  return text;
}

Label* add_rare_card(Node& list, const Record& item, const GoalCardContext& context) {
  const std::string opened = room::t("goals.status.opened", "Открыто");
  const std::string status_key = rec::get_string(item, "rare_status_key");
  const std::string status = status_key.empty() ? opened : notice_text::t_or_blank(status_key, opened);
  const BaseCard card = goal_cards::add_base_card(list, item, status, rare_bottom_text(item, context), false,
                                                  GoalCardContext::COLLECTION_ICON_SIZE, context);
  const std::vector<RareButton> buttons = rare_buttons(item, context);
  // Leaving before add_button_column keeps a card without actions free of an empty column. The
  // caller gets the bottom label either way, for example to renew the countdown.
  if (buttons.empty()) return card.bottom;
  Node& column = goal_cards::add_button_column(card);
  const std::string id = rec::get_string(item, "id");
  for (const RareButton& look : buttons) {
    const std::string action = look.action;
    Button& button = context.make_button(column, action.empty() ? "InfoButton" : "Action_" + action, action.empty());
    button.set_text(room::t(look.key, look.fallback));
    button.set_custom_minimum_size({150, 40});
    button.set_disabled(action.empty());
    button.pressed.connect(button, [id, action, act = context.rare_action] {
      if (!id.empty() && !action.empty() && act) act(id, action);
    });
  }
  return card.bottom;
}

}  // namespace aq::collection_cards
