/*
 * Looks up the texts of a goals window item by the kind read from the fields of its record.
 * kind_of settles the kind, keys_of gives the key formats for it, and with_id puts the item's id
 * into the chosen format. The finished key goes to notice_text::t_or_blank with a text from the
 * record as fallback. condition and reward skip the kind and use goal_text's achievement keys
 * directly.
 */
#include "notices/goal_item_texts.hpp"

#include "notices/notice_text.hpp"

namespace aq::goal_texts {

namespace {

struct KindKeys {
  const char* title;
  const char* description;
  const char* placeholder;
};

// "%s" stands for the item's id.
KindKeys keys_of(ItemKind kind) {
  // A room milestone has no title or description format here, because title() and description()
  // read its keys from the record. Its placeholder key is shared and has no "%s", so with_id
  // returns it unchanged.
  switch (kind) {
    case ItemKind::Goal: return {"goals.achievement.%s.title", "goals.achievement.%s.desc", "goals.achievement.%s.placeholder"};
    case ItemKind::Decor: return {"goals.decor.%s.title", "goals.decor.%s.desc", "goals.decor.%s.placeholder"};
    case ItemKind::Rare: return {"goals.rare.%s.title", "goals.rare.%s.desc", "goals.rare.%s.placeholder"};
    case ItemKind::RoomMilestone: break;
  }
  return {"", "", "goals.placeholder.art"};
}

std::string with_id(const char* format, const Record& item) {
  std::string key = format;
  // Only the first "%s" is replaced: "goals.decor.%s.title" with the id "lamp" becomes
  // "goals.decor.lamp.title".
  const size_t at = key.find("%s");
  if (at != std::string::npos) key.replace(at, 2, rec::get_string(item, "id"));
  return key;
}

}  // namespace

ItemKind kind_of(const Record& item) {
  // "status" is tested first, so a record that also has "decor_category" still counts as a goal. A
  // goal_kind of "room_slot_2" makes it a milestone, since only the prefix matters.
  if (item.contains("status")) {
    return rec::get_string(item, "goal_kind").rfind("room_slot_", 0) == 0 ? ItemKind::RoomMilestone : ItemKind::Goal;
  }
  return item.contains("decor_category") ? ItemKind::Decor : ItemKind::Rare;
}

std::string title(const Record& item) {
  const ItemKind kind = kind_of(item);
  const std::string key = kind == ItemKind::RoomMilestone ? rec::get_string(item, "title_key") : with_id(keys_of(kind).title, item);
  const std::string fallback = item.contains("title") ? rec::get_string(item, "title") : rec::get_string(item, "id");
  return notice_text::t_or_blank(key, fallback);
}

std::string description(const Record& item) {
  const ItemKind kind = kind_of(item);
  std::string key = with_id(keys_of(kind).description, item);
  if (kind == ItemKind::RoomMilestone) key = rec::get_string(item, "desc_key");
  // A rare guest's own key replaces the one built from its id only when it is not empty.
  if (kind == ItemKind::Rare && !rec::get_string(item, "rare_desc_key").empty()) key = rec::get_string(item, "rare_desc_key");
  return notice_text::t_or_blank(key, rec::get_string(item, "description"));
}

std::string placeholder(const Record& item, const std::string& fallback) {
  const std::string own = item.contains("placeholder_text") ? rec::get_string(item, "placeholder_text") : fallback;
  return notice_text::t_or_blank(with_id(keys_of(kind_of(item)).placeholder, item), own);
}

std::string goal_text(const Record& item, const std::string& part, const std::string& fallback) {
  return notice_text::t_or_blank("goals.achievement." + rec::get_string(item, "id") + "." + part, fallback);
}

std::string condition(const Record& item) { return goal_text(item, "condition", rec::get_string(item, "condition_hint")); }

std::string reward(const Record& item) {
  if (rec::get_string(item, "reward_type") == "none") return "";
  const std::string fallback =
      item.contains("reward_title") ? rec::get_string(item, "reward_title") : rec::get_string(item, "reward_text");
  return goal_text(item, "reward", fallback);
}

}  // namespace aq::goal_texts
