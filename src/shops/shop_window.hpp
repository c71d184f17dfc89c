#pragma once
// The frame the five shops share: a full-screen window over a dimmer with a title, a coins
// line, a scrolling column of cards and a close button, and one flow for a press on a card
// (selection lock, squash animation, action, coins line, rebuild). Each shop adds its cards.

#include <functional>
#include <memory>
#include <string>

#include "base/record.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class Button;
class GameState;
class Label;
class Scroll;
class Texture;
class VBox;

// How a shop's frame differs from the others'.
struct ShopFrameConfig {
  const char* title_key;
  const char* title_fallback;
  int z_index;
  double column_width;     // 0: the full width of the list
  double card_separation;
  double scroll_bar_gap;   // room kept between the cards and the scroll bar
};

// The squash a pressed control plays before its purchase runs: down to `scale`, then back.
struct PressAnimation {
  double scale;
  double down_seconds;
  double up_seconds;
  double total() const { return down_seconds + up_seconds; }
};

class ShopWindow : public Control {
public:
  static constexpr const char* COIN_ICON_PATH = "assets/ui/coin.png";
  static constexpr Vector2 WINDOW_HALF_SIZE{560, 315};
  static constexpr PressAnimation CARD_PRESS{0.98, 0.08, 0.14};

  ShopWindow(std::string name, ShopFrameConfig config);

  // Hides the window; a press already under way still completes.
  virtual void close_popup();
  // While shown: the whole window built anew, then the coins line and the cards.
  virtual void refresh_language();
  bool is_selection_locked() const { return selection_locked_; }
  bool is_open() const { return is_visible(); }

  // The coins line and the cards' column, for the shops and their tests.
  Label* coins_label() const { return coins_label_; }
  Label* title_label() const { return title_label_; }
  VBox* cards() const { return cards_; }
  Scroll* card_list() const { return list_; }

protected:
  // The shop's cards, added to `column` from the current state.
  virtual void build_cards(VBox& column) = 0;
  virtual std::string coins_text() const;
  // At every opening: texts set only when the window is built, in the language of the moment.
  virtual void after_open_texts() {}

  // Opening: the lock cleared, the title set, the coins line updated, the cards rebuilt, shown.
  void open_window();
  void set_title_text(const std::string& text);
  void reset_title();
  void update_coins_label();
  void rebuild_cards();
  // The end of a press: coins line (when asked), lock cleared, cards rebuilt.
  void finish_press(bool update_coins = true);
  void release_lock() { selection_locked_ = false; }

  // The press flow's start: ignored while locked; otherwise takes the lock, stops the control's
  // pointer input, squashes it and runs `action` when the squash has ended, also on a window
  // closed meanwhile. False when the press was ignored.
  bool begin_press(Control& control, const PressAnimation& animation, std::function<void()> action);
  // A part of the shop's own over the frame (the management shop's sale confirmation), given by
  // the shop's constructor: built at once, and again at the end of every rebuild of the window.
  void attach_frame_part(std::function<void()> build_part);

  std::shared_ptr<Texture> load_texture(const std::string& path) const;
  static GameState* game_state();
  static int64_t coins();

private:
  void build_ui();
  void place_window();
  void discard_children_of(Node& node);

  ShopFrameConfig config_;
  std::function<void()> frame_part_;
  bool selection_locked_ = false;
  Label* title_label_ = nullptr;
  Label* coins_label_ = nullptr;
  Scroll* list_ = nullptr;
  VBox* cards_ = nullptr;
};

}  // namespace aq
