#pragma once
// A button showing the selected item of a list of (id, text) items; pressing it opens a styled
// drop-down above everything (below the button, or above it when the screen has no room below),
// and choosing an item selects it and emits item_selected.

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"

namespace aq {

class OptionList : public Button {
public:
  static constexpr int POPUP_LAYER = 1100;
  static constexpr double POPUP_GAP = 4.0;

  explicit OptionList(std::string name = {});

  // Emitted with the index the player chose (not on select() from code).
  Signal<int> item_selected;

  void add_item(std::string text, int id);
  void clear_items();
  int item_count() const { return static_cast<int>(items_.size()); }
  int item_id(int index) const;
  const std::string& item_text(int index) const;
  // Shows an item as selected without emitting; -1 clears the selection.
  void select(int index);
  bool select_by_id(int id);
  int selected() const { return selected_; }
  int selected_id() const { return item_id(selected_); }

  void set_popup_style(const StyleBox& style) { assign_drawn(popup_style_, style); }
  void set_item_style(ButtonState state, const StyleBox& style) { assign_drawn(item_styles_[static_cast<int>(state)], style); }
  // The items' font; until set they use the button's own.
  void set_item_text_style(const TextStyle& style) { assign_drawn(item_text_style_, style); }
  void set_item_separation(double separation) { assign_drawn(item_separation_, separation); }
  bool is_open() const;
  void open_popup();
  void close_popup();
  // Chooses an item as the player would from the drop-down.
  void choose(int index);

private:
  // Where the drop-down of the given height starts: below the button when it fits the screen,
  // else above it, else as low as the screen allows.
  double popup_top(const Rect2& button, double height) const;

  struct Item {
    std::string text;
    int id;
  };
  std::vector<Item> items_;
  int selected_ = -1;
  StyleBox popup_style_;
  StyleBox item_styles_[4];
  std::optional<TextStyle> item_text_style_;
  double item_separation_ = 2.0;
  Handle<Node> popup_;
};

}  // namespace aq
