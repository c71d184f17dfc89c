/*
 * Builds the cards of the residents list as node trees under the caller's VBox. Fish and plant
 * cards share one skeleton: a frame with margin and body, a top row with the preview and an info
 * column, and a sale row with one button. The small helpers each add one part and return the node
 * that the next part goes into. The caller supplies the texts, prices and the action; the card
 * only wires that action to its button and marks itself with the fish index or plant uid it stands
 * for.
 */
#include "aquarium/residents/resident_cards.hpp"

#include "aquarium/residents/coin_balance_feedback.hpp"
#include "aquarium/residents/resident_fish_entries.hpp"
#include "aquarium/residents/residents_style.hpp"
#include "base/number_format.hpp"
#include "base/rounding.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/spacer.hpp"
#include "engine/ui/texture_rect.hpp"
#include "platform/button_click_sound.hpp"
#include "platform/fish_picture.hpp"
#include "platform/fitted_panel.hpp"
#include "room/room_services.hpp"
#include "rules/fish/fish_display_text_service.hpp"
#include "rules/plants/plant_catalog.hpp"

namespace aq {

namespace {

namespace style = residents_style;

constexpr Vector2 COIN_SIZE{26, 26};
constexpr Vector2 ACTION_BUTTON_SIZE{170, 44};
constexpr int ACTION_FONT_SIZE = 19;

// The shade follows the stored index, not the place in the list: fish 0 and 2 both get
// CARD_BG_ALT, even as neighbours after sorting. A resident thus keeps its shade when the order
// changes.
Color card_background(int stored_index) { return stored_index % 2 == 0 ? style::CARD_BG_ALT : style::CARD_BG; }

Label& add_wrapped(Node& parent, const char* name, FontFace face, int size, Color color, const std::string& text) {
  Label& label = style::add_label(parent, name, face, size, color);
  // Wrapping goes with fill and expand, so the label takes the width left in its row and long
  // translations break into lines.
  label.set_wrap(true);
  label.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  label.set_text(text);
  return label;
}

// The card's frame with its margin and column; the card lets the pointer through to the list.
VBox& add_card_frame(VBox& list, const std::string& name, Color background, Control*& card_out) {
  auto& card = list.add<FittedPanel>(name, style::outlined(background, 16, 2));
  card.set_mouse_filter(MouseFilter::Pass);
  card.set_h_size_flags(SIZE_FILL);
  auto& margin = card.add<Margin>("Margin", 14);
  auto& body = margin.add<VBox>("Body");
  body.set_separation(8);
  // The caller gets two nodes: the body to fill as the return value, and the outer card through
  // card_out, which it needs for markers and for its own return value.
  card_out = &card;
  return body;
}

// The picture box on the left of a card, holding one picture inset 10 at the sides and 8 above and below.
Control& add_preview_frame(HBox& row) {
  auto& frame = row.add<Panel>("Preview", StyleBox::flat(style::PREVIEW_BG, 12));
  frame.set_custom_minimum_size(ResidentCards::PREVIEW_SIZE);
  frame.set_v_size_flags(SIZE_SHRINK_CENTER);
  frame.set_mouse_filter(MouseFilter::Ignore);
  return frame;
}

// Anchored to all four edges, the picture follows its frame: at PREVIEW_SIZE, 138 by 94, it gets
// 118 by 78.
void inset_picture(Control& picture) { picture.set_anchors_and_offsets({0, 0, 1, 1}, 10, 8, -10, -8); }

VBox& add_info_column(HBox& row, const std::string& title) {
  auto& info = row.add<VBox>("Info");
  info.set_separation(4);
  info.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  add_wrapped(info, "Title", FontFace::SemiBold, 22, style::TEXT_COLOR, title);
  return info;
}

// The coin, the price line and the card's one button.
Button& add_sale_row(VBox& info, bool show_coin, const std::string& price_text, const std::string& button_text,
                     const style::ButtonLook& look) {
  // The names "SaleRow" and "ActionButton", like "Margin", "Body", "Top" and "Info" above them,
  // are spelled out in ACTION_BUTTON_PATH. Renaming one of these nodes breaks look-ups by that
  // path.
  auto& row = info.add<HBox>("SaleRow");
  row.set_separation(8);
  auto& coin = row.add<TextureRect>("Coin");
  coin.set_custom_minimum_size(COIN_SIZE);
  coin.set_v_size_flags(SIZE_SHRINK_CENTER);
  coin.set_texture(room::texture(info, CoinBalanceFeedback::COIN_ICON_PATH));
  // The coin is added even when it is not shown, so both kinds of sale row have the same children.
  coin.set_visible(show_coin);
  Label& price = add_wrapped(row, "Price", FontFace::SemiBold, 19, style::TEXT_COLOR, price_text);
  price.set_v_size_flags(SIZE_SHRINK_CENTER);
  auto& button = row.add<Button>("ActionButton", button_text);
  button.set_custom_minimum_size(ACTION_BUTTON_SIZE);
  button.set_v_size_flags(SIZE_SHRINK_CENTER);
  style::style_button(button, look, ACTION_FONT_SIZE);
  return button;
}

std::string fish_detail_line(const ResidentFishEntry& entry, int64_t now) {
  const Record& fish = entry.fish_data;
  // Quality is stored as a factor and shown as a whole percentage: 0.87 gives 87, and a fish
  // without the field counts as 1.0 and shows 100.
  const std::string quality = room::tf(
      "residents.quality", {{"value", format_int(round_to_int(rec::get_real(fish, "quality", 1.0) * 100.0))}},
      "Порода {value}%");
  const std::string separator = "  •  ";
  return FishDisplayTextService::get_sex_label(rec::get_string(fish, "sex")) + separator +
         FishDisplayTextService::get_state_label(entry.state_name, fish, now) + separator +
         FishDisplayTextService::get_color_title(fish) + separator + quality;
}

std::string sale_line(int64_t price) {
  return room::tf("residents.sale", {{"price", format_int(price)}}, "Продажа: {price} рыбкоинов");
}

}  // namespace

// Returns the label, not the panel around it, so a caller can change the title's text later.
Label& ResidentCards::add_section_title(VBox& list, const std::string& name, const std::string& text) {
  // A frame without fill, so the title is boxed like every card's text.
  auto& section = list.add<FittedPanel>(name, StyleBox::flat({0, 0, 0, 0}));
  section.set_mouse_filter(MouseFilter::Ignore);
  Label& title = style::add_label(section, "Title", FontFace::Bold, 24, style::TITLE_COLOR);
  title.set_text(text);
  return title;
}

Control& ResidentCards::add_info_card(VBox& list, const std::string& name, const InfoCardText& text) {
  Control* card = nullptr;
  VBox& body = add_card_frame(list, name, style::CARD_BG, card);
  // Overrides the Pass filter set by add_card_frame, since an information card has nothing to
  // press; the tighter separation below replaces the frame's 8 in the same way.
  card->set_mouse_filter(MouseFilter::Ignore);
  body.set_separation(4);
  add_wrapped(body, "Title", FontFace::SemiBold, 20, style::TEXT_COLOR, text.title);
  add_wrapped(body, "Description", FontFace::Regular, 17, style::MUTED_TEXT_COLOR, text.description);
  return *card;
}

// data.entry is a reference, so the entry must outlive this call. The action is moved into exactly
// one of the two button handlers.
Control& ResidentCards::add_fish_card(VBox& list, const FishCardData& data, std::function<void()> on_action) {
  const ResidentFishEntry& entry = data.entry;
  const Record& fish = entry.fish_data;
  Control* card = nullptr;
  // The name and the marker both carry the index in the stored fish list, which stays right
  // whatever order the cards are shown in.
  VBox& body = add_card_frame(list, "FishCard_" + std::to_string(entry.fish_index), card_background(entry.fish_index),
                              card);
  card->set_marker("fish_index", entry.fish_index);
  auto& top = body.add<HBox>("Top");
  top.set_separation(16);
  Control& frame = add_preview_frame(top);
  auto& picture = frame.add<FishPicture>("FishPicture");
  inset_picture(picture);
  // The stored state may lag behind the one worked out for the entry, so the picture gets a copy
  // with the current state written over it. The entry itself is const and is read again below for
  // the hint.
  Record shown = fish;
  shown["state"] = entry.state_name;
  picture.set_fish(shown, entry.state_name);

  VBox& info = add_info_column(top, data.subject_title);
  add_wrapped(info, "Details", FontFace::Regular, 17, style::MUTED_TEXT_COLOR, fish_detail_line(entry, data.now));
  add_wrapped(info, "QualityNote", FontFace::Regular, 16, style::MUTED_TEXT_COLOR,
              FishDisplayTextService::get_quality_note(fish));
  // A dead fish gets the same row without the coin, with a cleanup text in place of the price and
  // the removal look on the button.
  Button& action =
      entry.is_sellable
          ? add_sale_row(info, true, sale_line(entry.sell_price), room::t("residents.sell", "Продать"), style::SALE)
          : add_sale_row(info, false, room::t("residents.dead_cleanup", "Уборка: мёртвая рыбка"),
                         room::t("residents.remove_dead", "Убрать мёртвую"), style::REMOVAL);
  if (entry.is_sellable) {
    // The marker is set while the card is being built, so it is already there when a later pass
    // over the buttons hooks up click sounds.
    action.set_marker(SKIP_BUTTON_CLICK_SOUND, true);
    action.pressed.connect(action, std::move(on_action));
  } else {
    // The removal rebuilds the list and so frees this button; a click hooked on the button would
    // be cut by that, so the press plays it itself, after the action as every click.
    action.set_marker(BUTTON_CLICK_SOUND_CONNECTED, true);
    // The handler touches neither the button nor its captures once on_action returns, because the
    // action may have discarded the card by then. Keep it that way when adding steps here.
    action.pressed.connect(action, [on_action = std::move(on_action)] {
      on_action();
      room::play_button_click();
    });
  }

  // Two lines in one label: what selling means for this fish, then the text on its present
  // condition.
  const std::string hint = ResidentTexts::sell_hint(entry.state_name, fish, entry.sell_price) + "\n" +
                           FishDisplayTextService::get_sale_condition_text(fish, data.water, data.satiety, data.now);
  add_wrapped(body, "Hint", FontFace::Regular, 16, style::MUTED_TEXT_COLOR, hint);
  // Left empty here and reached through TIMER_ROWS_PATH; with no rows added, the card ends with
  // its hint.
  auto& rows = body.add<VBox>("TimerRows");
  rows.set_separation(6);
  return *card;
}

Control& ResidentCards::add_plant_card(VBox& list, const PlantCardData& data, std::function<void()> on_sell) {
  const Record& plant = data.plant;
  // The fallback id serves both the picture and the stage title, so a plant stored without an id
  // still shows a matching pair.
  const std::string plant_id = rec::get_string(plant, "plant_id", PlantCatalog::BASIC_BUSH_ID);
  const int64_t stage = rec::get_int(plant, "stage_index", 0);
  Control* card = nullptr;
  VBox& body = add_card_frame(list, "PlantCard_" + std::to_string(data.plant_index), card_background(data.plant_index),
                              card);
  // Plants are marked by uid, unlike fish, which are marked by index; plant_index here only names
  // and shades the card.
  card->set_marker("plant_uid", rec::get_string(plant, "plant_uid"));
  auto& top = body.add<HBox>("Top");
  top.set_separation(16);
  Control& frame = add_preview_frame(top);
  auto& picture = frame.add<TextureRect>("PlantPicture");
  inset_picture(picture);
  picture.set_texture(room::texture(list, PlantCatalog::get_stage_texture_path(plant_id, stage)));
  picture.set_flip_h(rec::get_bool(plant, "flip_h"));

  VBox& info = add_info_column(top, data.title);
  add_wrapped(info, "Stage", FontFace::Regular, 17, style::MUTED_TEXT_COLOR,
              room::tf("residents.stage", {{"stage", PlantCatalog::get_stage_title_for_plant(plant_id, stage)}},
                       "Стадия: {stage}"));
  add_wrapped(info, "InfoText", FontFace::Regular, 16, style::MUTED_TEXT_COLOR, data.info_text);
  Button& sell =
      add_sale_row(info, true, sale_line(data.sell_price), room::t("residents.sell", "Продать"), style::SALE);
  sell.set_marker(SKIP_BUTTON_CLICK_SOUND, true);
  // When selling is not allowed the price stays visible and only the button is disabled.
  sell.set_disabled(!data.sale_enabled);
  sell.pressed.connect(sell, std::move(on_sell));
  return *card;
}

}  // namespace aq
