#pragma once
// A press on a decor item standing beside the aquarium opens a small window that names it and
// offers to take it away; the item stays owned and can be put beside another aquarium from
// the goals window.

#include <string>

#include "engine/core/node.hpp"

namespace aq {

class AquariumDecorPopupLayer;
class StoryHost;

class AquariumSideDecorStory : public Node {
public:
  explicit AquariumSideDecorStory(StoryHost& host);

  // The aquarium drawing's `aquarium_side_decor_clicked`.
  void on_aquarium_side_decor_clicked(const std::string& decor_id);
  void open_aquarium_decor_popup(const std::string& decor_id);
  void close_aquarium_decor_popup();
  bool remove_aquarium_side_decor_from_current_slot(const std::string& decor_id);
  // The full refresh: a window opened for another place than the current one closes.
  void close_if_for_other_place();
  // A language change rebuilds the window while it is shown.
  void refresh_language();

  AquariumDecorPopupLayer* layer() const;
  const std::string& decor_id() const { return decor_id_; }
  int64_t slot_id() const { return slot_id_; }

private:
  void ensure_aquarium_decor_popup();
  void on_aquarium_decor_popup_remove_pressed();

  StoryHost& host_;
  std::string decor_id_;
  int64_t slot_id_ = -1;
};

}  // namespace aq
