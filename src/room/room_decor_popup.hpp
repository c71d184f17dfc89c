#pragma once
// The room decor window, on a layer of its own at order 50: the manage view of one piece of
// decor (take it down, or for a poster choose another) and the picker of unlocked posters.
// It changes the decor through the room's progress service and reports what it did.

#include <string>

#include "base/record.hpp"
#include "engine/core/canvas_layer.hpp"
#include "engine/core/signal.hpp"

namespace aq {

class Button;
class Control;
class Label;

class RoomDecorPopup : public CanvasLayer {
public:
  static constexpr int LAYER_ORDER = 50;
  static constexpr Vector2 PANEL_SIZE{520, 430};
  static constexpr double MANAGE_PREVIEW_SIZE = 122;
  static constexpr double CARD_PREVIEW_SIZE = 74;

  RoomDecorPopup();

  // The decor changed: the room builds its decor again.
  Signal<> decor_changed;
  // The window closed (by any way): the room clears its selection.
  Signal<> closed;

  void open_manage(const std::string& placement_id, const std::string& decor_id);
  void show_manage_view(const std::string& placement_id, const std::string& decor_id);
  void show_picker(const std::string& placement_id, const std::string& current_decor_id);
  void close();
  // Builds the current view again in the current language.
  void refresh_language();

  bool is_open() const { return is_visible(); }
  const std::string& mode() const { return mode_; }
  const std::string& placement_id() const { return placement_id_; }
  const std::string& decor_id() const { return decor_id_; }

  // Item texts: the translated title and description, with the catalog's as fallbacks.
  static std::string item_title(const Record& item);
  static std::string item_description(const Record& item);

private:
  Control& content() const;
  void clear_content();
  Label& add_text(Control& parent, const std::string& name, const std::string& text, int size, bool semibold,
                  bool muted);
  Button& add_button(Control& parent, const std::string& name, const std::string& text);
  Control& add_preview(Control& parent, const std::string& name, const Record& item, double side, double alpha);
  void add_candidate(Control& list, const Record& item);
  void remove_here();
  void hang_here(const std::string& decor_id);

  std::string mode_;
  std::string placement_id_;
  std::string decor_id_;
};

}  // namespace aq
