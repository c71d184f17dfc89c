#pragma once
// A button showing the selected item of a list of (id, text) items; pressing it opens a styled
// drop-down above everything, and choosing an item selects it and emits item_selected.

#include <string>
#include <vector>

#include "engine/ui/button.hpp"

namespace aq {

class OptionList : public Button {
public:
  static constexpr int POPUP_LAYER = 1100;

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

  void set_popup_style(const StyleBox& style) { popup_style_ = style; }
  void set_item_style(ButtonState state, const StyleBox& style) { item_styles_[static_cast<int>(state)] = style; }
  bool is_open() const;
  void open_popup();
  void close_popup();
  // Chooses an item as the player would from the drop-down.
  void choose(int index);

private:
  struct Item {
    std::string text;
    int id;
  };
  std::vector<Item> items_;
  int selected_ = -1;
  StyleBox popup_style_;
  StyleBox item_styles_[4];
  Handle<Node> popup_;
};

}  // namespace aq
