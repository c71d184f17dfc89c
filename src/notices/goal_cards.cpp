/*
 * Builds goal cards as node trees from item records. add_goal_card and add_claimed_card choose the
 * status and bottom texts and leave the common layout to add_base_card, which returns pointers to
 * the parts a caller may extend. The context supplies the button maker, the claim callback, the
 * attention goal and the warnings collector, and its warnings pointer must be set because it is
 * dereferenced for the icons.
 */
#include "notices/goal_cards.hpp"

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "notices/goal_icon_box.hpp"
#include "notices/goal_item_texts.hpp"
#include "notices/notice_style.hpp"
#include "platform/fitted_panel.hpp"
#include "room/room_services.hpp"

namespace aq::goal_cards {

namespace {

constexpr double CARD_MIN_HEIGHT = 112.0;

// Locked is tested first, so it decides the fill even for an item whose status is "ready".
Color card_fill(const Record& item, bool locked) {
  if (locked) return notice_style::CARD_LOCKED;
  return rec::get_string(item, "status") == "ready" ? notice_style::CARD_READY : notice_style::CARD;
}

// The goal must be ready as well as named by the context. The check for an empty attention_id
// keeps items without an id from matching a context that names no goal.
bool is_attention(const Record& item, const GoalCardContext& context) {
  return !context.attention_id.empty() && rec::get_string(item, "id") == context.attention_id &&
         rec::get_string(item, "status") == "ready";
}

// The reward's picture and "Награда: {reward}".
Label& add_reward_row(Node& texts, const Record& item, const std::string& reward_text, const GoalCardContext& context) {
  auto& row = texts.add<HBox>("Reward");
  row.set_separation(6);
  // add_icon_box reads plain icon fields, so the item's reward_ fields are copied into a record
  // under those names. It gets no icon_kind and no status, so the icon is drawn as a plain picture
  // on the unlocked backing.
  Record reward = Record::object();
  reward["id"] = rec::get_string(item, "unlock_id");
  reward["icon_path"] = rec::get_string(item, "reward_icon_path");
  reward["icon_overlay_path"] = rec::get_string(item, "reward_icon_overlay_path");
  reward["icon_tint_color_id"] = rec::get_string(item, "reward_icon_tint_color_id");
  // An explicit icon_cover settles the stretch mode, whatever decor_category says below.
  reward["icon_cover"] = true;
  const std::string own = rec::get_string(item, "reward_placeholder_text");
  reward["placeholder_text"] = own.empty() ? room::t("goals.placeholder.art", "арт") : own;
  const std::string type = rec::get_string(item, "reward_type");
  if (type == "decor" || type == "decor_unlock") reward["decor_category"] = "";
  goal_icon::add_icon_box(row, reward, GoalCardContext::REWARD_ICON_SIZE, "", *context.warnings);
  Label& text = notice_style::add_label(row, "Text", FontFace::Regular, 15, notice_style::MUTED_INK);
  text.set_text(room::tf("goals.reward", {{"reward", reward_text}}, "Награда: {reward}"));
  text.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  return text;
}

}  // namespace

// Lays out icon, then texts, in one row. The nodes belong to the list's tree, and the returned
// struct merely points at them, so it must not be used after the card is removed. Its bottom
// pointer stays null when bottom_text is empty.
BaseCard add_base_card(Node& list, const Record& item, const std::string& status_text, const std::string& bottom_text,
                       bool locked, double icon_size, const GoalCardContext& context) {
  const bool attention = is_attention(item, context);
  auto& card = list.add<FittedPanel>("Card_" + rec::get_string(item, "id"),
                                     StyleBox::flat(card_fill(item, locked), 14)
                                         .set_border(attention ? notice_style::ATTENTION_BORDER : notice_style::BORDER,
                                                     attention ? notice_style::ATTENTION_BORDER_WIDTH : notice_style::BORDER_WIDTH));
  card.set_custom_minimum_size({0, CARD_MIN_HEIGHT});
  card.set_mouse_filter(MouseFilter::Pass);
  card.set_marker("attention", attention);
  auto& margin = card.add<Margin>("Margin", 12);
  auto& row = margin.add<HBox>("Row");
  row.set_separation(12);
  Control& icon = goal_icon::add_icon_box(row, item, icon_size, room::t("goals.placeholder.art_later", "арт позже"),
                                          *context.warnings);
  // Dims the icon alone; the texts of a locked card keep their full strength.
  if (locked) icon.set_alpha(0.55);
  auto& texts = row.add<VBox>("Texts");
  texts.set_separation(4);
  // The texts take all spare width, which pushes a column added later by add_button_column to the
  // right edge.
  texts.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  texts.set_v_size_flags(SIZE_SHRINK_CENTER);
  const std::string title = goal_texts::title(item);
  Label& title_label = notice_style::add_label(texts, "Title", FontFace::SemiBold, 18);
  title_label.set_text(title);
  // An empty title or description is hidden rather than left as a blank line.
  title_label.set_visible(!title.empty());
  const std::string description = goal_texts::description(item);
  Label& desc = notice_style::add_label(texts, "Description", FontFace::Regular, 15, notice_style::MUTED_INK);
  desc.set_text(description);
  desc.set_visible(!description.empty());
  // The status label is created inside this initializer, after the description, and that gives it
  // its place in the column.
  BaseCard out{&card, &row, &notice_style::add_label(texts, "Status", FontFace::SemiBold, 15), nullptr};
  out.status->set_text(status_text);
  if (!bottom_text.empty()) {
    // A reward title or picture path calls for the row with an icon and the "reward" wording;
    // without either, the text goes in as a plain line.
    if (item.contains("reward_title") || !rec::get_string(item, "reward_icon_path").empty()) {
      out.bottom = &add_reward_row(texts, item, bottom_text, context);
    } else {
      out.bottom = &notice_style::add_label(texts, "Bottom", FontFace::Regular, 14, notice_style::MUTED_INK);
      out.bottom->set_text(bottom_text);
    }
  }
  return out;
}

// Needs a BaseCard from add_base_card, since it adds to card.row without a null check. Each call
// adds another column.
Node& add_button_column(const BaseCard& card) {
  auto& column = card.row->add<VBox>("Buttons");
  column.set_separation(6);
  column.set_v_size_flags(SIZE_SHRINK_CENTER);
  return column;
}

void add_goal_card(Node& list, const Record& item, const GoalCardContext& context) {
  const std::string status = rec::get_string(item, "status");
  const bool ready = status == "ready";
  // Every status other than "ready" shows the unlock condition, and the card then ends without a
  // button.
  const std::string status_text =
      ready ? room::t("goals.status.ready", "Можно забрать")
            : room::tf("goals.card.unlock_hint", {{"hint", goal_texts::condition(item)}}, "Как открыть: {hint}");
  const BaseCard card = add_base_card(list, item, status_text, goal_texts::reward(item), status == "locked",
                                      GoalCardContext::CARD_ICON_SIZE, context);
  if (!ready) return;
  // The last argument skips the usual click sound for this button.
  Button& claim = context.make_button(add_button_column(card), "ClaimButton", true);
  claim.set_text(room::t("goals.action.claim", "Забрать"));
  claim.set_custom_minimum_size({120, 44});
  const std::string id = rec::get_string(item, "id");
  // The id and the callback are captured by copy, so the button keeps working after the item and
  // the context are gone. An empty id or an unset callback makes the press do nothing.
  claim.pressed.connect(claim, [id, claim_fn = context.claim] {
    if (!id.empty() && claim_fn) claim_fn(id);
  });
}

void add_claimed_card(Node& list, const Record& item, const GoalCardContext& context) {
  // A room_slot_milestone gets no bottom text, so add_base_card adds no reward line for it.
  const bool milestone = rec::get_string(item, "goal_kind") == "room_slot_milestone";
  add_base_card(list, item, room::t("goals.status.claimed", "Получено"), milestone ? "" : goal_texts::reward(item), false,
                GoalCardContext::CARD_ICON_SIZE, context);
}

}  // namespace aq::goal_cards
