/*
 * Shows the selected item as the button's text and builds a drop-down of item buttons on its own
 * canvas layer when pressed. The popup is a child of the button, and popup_ is the one record of
 * it: the list is open while that handle is alive. Pressing an item leads to choose(), which
 * closes, selects and emits; a press on the backdrop only closes.
 */
#include "engine/ui/option_list.hpp"

#include <algorithm>

#include "engine/core/canvas_layer.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"

namespace aq {

namespace {

// item_text() returns a reference, so the out-of-range case needs an object that outlives the
// call.
const std::string EMPTY_TEXT;

// The full-screen catcher behind the drop-down: a press outside the list closes it.
class PopupBackdrop : public Control {
public:
  explicit PopupBackdrop(OptionList& owner) : Control("Backdrop"), owner_(owner.handle<OptionList>()) {
    set_anchors_preset(AnchorPreset::FullRect);
  }
  void gui_input(InputEvent& event) override {
    // Marks motion and releases handled too, not just the press that closes the list.
    event.set_handled();
    if (event.is_pointer_press() && owner_.alive()) owner_->close_popup();
  }

private:
  Handle<OptionList> owner_;
};

}  // namespace

OptionList::OptionList(std::string name) : Button(std::move(name)) {
  popup_style_ = StyleBox::flat(Color::from_rgba8(255, 248, 236), 8).set_border(Color::from_rgba8(150, 110, 80), 2);
  popup_style_.set_shadow({0, 0, 0, 0.25}, 6, {0, 3});
  item_styles_[0] = StyleBox::flat({0, 0, 0, 0}, 6).set_margins(10, 4);
  item_styles_[1] = StyleBox::flat(Color::from_rgba8(240, 222, 196), 6).set_margins(10, 4);
  item_styles_[2] = StyleBox::flat(Color::from_rgba8(225, 200, 165), 6).set_margins(10, 4);
  item_styles_[3] = item_styles_[0];
  pressed.connect(*this, [this] { open_popup(); });
}

void OptionList::add_item(std::string text, int id) {
  items_.push_back({std::move(text), id});
  // With nothing selected, the item at index 0 is chosen, so the first item added shows at once.
  if (selected_ < 0) select(0);
}

void OptionList::clear_items() {
  items_.clear();
  // Runs after the items are gone and resets both the index and the shown text.
  select(-1);
}

int OptionList::item_id(int index) const {
  return index >= 0 && index < item_count() ? items_[static_cast<size_t>(index)].id : -1;
}

const std::string& OptionList::item_text(int index) const {
  return index >= 0 && index < item_count() ? items_[static_cast<size_t>(index)].text : EMPTY_TEXT;
}

// An index out of range counts as -1, so selected_ is either -1 or valid when set.
void OptionList::select(int index) {
  selected_ = index >= 0 && index < item_count() ? index : -1;
  set_text(item_text(selected_));
}

// The first match wins among duplicate ids; an unknown id leaves the selection as it was.
bool OptionList::select_by_id(int id) {
  for (int i = 0; i < item_count(); ++i) {
    if (items_[static_cast<size_t>(i)].id == id) {
      select(i);
      return true;
    }
  }
  return false;
}

bool OptionList::is_open() const { return popup_.alive(); }

void OptionList::open_popup() {
  if (is_open() || items_.empty()) return;
  auto& layer = add<CanvasLayer>("Popup", POPUP_LAYER);
  popup_ = layer.handle();
  // Added before the panel so that it lies behind it and presses on the items reach them first.
  layer.add<PopupBackdrop>(*this);
  auto& panel = layer.add<Panel>("List", popup_style_);
  auto& margin = panel.add<Margin>("Margin", 4.0);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& box = margin.add<VBox>("Items");
  box.set_separation(item_separation_);
  for (int i = 0; i < item_count(); ++i) {
    auto& item = box.add<Button>("Item" + std::to_string(i), items_[static_cast<size_t>(i)].text);
    for (int s = 0; s < 4; ++s) item.set_style(static_cast<ButtonState>(s), item_styles_[s]);
    item.set_text_style(item_text_style_.value_or(text_style()));
    // The index is captured by value; choose() checks it again, as the items may have changed
    // while the list was open.
    item.pressed.connect(*this, [this, i] { choose(i); });
  }
  const Rect2 at = global_rect();
  // Measured once the items are in, so the height covers them all; the width is the button's.
  const double height = margin.minimum_size().y;
  panel.set_custom_minimum_size({at.size.x, height});
  panel.set_position({at.left(), popup_top(at, height)});
  panel.set_size({at.size.x, height});
}

// On a screen 720 high, a button from 680 to 710 with a list of 200 would end at 914 below, so it
// starts at 680 - 4 - 200 = 476. A list of 700 fits neither side and starts at 20; one taller than
// the screen starts at 0.
double OptionList::popup_top(const Rect2& button, double height) const {
  const double screen_height = host() != nullptr ? host()->viewport_size().y : NodeHost::VIEWPORT_HEIGHT;
  const double below = button.bottom() + POPUP_GAP;
  if (below + height <= screen_height) return below;
  const double above = button.top() - POPUP_GAP - height;
  if (above >= 0.0) return above;
  return std::max(0.0, screen_height - height);
}

void OptionList::close_popup() {
  if (Node* popup = popup_.get()) popup->queue_free();
  // Cleared at once, so is_open() is false without waiting for the queued node to be freed.
  popup_ = {};
}

void OptionList::choose(int index) {
  if (index < 0 || index >= item_count()) return;
  close_popup();
  select(index);
  // Emitted last, so listeners find the popup closed and the new item selected.
  item_selected.emit(index);
}

}  // namespace aq
