#pragma once
// The notice of a fish species that has just become available in the fish shop: a title and
// subtitle, the species' adult male in its default colour, its name and description, a close
// button and, where a shop is at hand, a button that leads to the fish shop.

#include <string>

#include "notices/story_window_faces.hpp"
#include "engine/core/signal.hpp"
#include "notices/notice_window.hpp"
#include "room/room_windows.hpp"

namespace aq {

class Control;
class FishPicture;
class Label;

class FishUnlockPopup final : public NoticeWindow, public FishUnlockNotice, public ShopButtonWindow {
public:
  static constexpr const char* DEFAULT_COLOR_ID = "kot_green";

  FishUnlockPopup();

  void open_for_species(const std::string& species_id, bool can_open_shop = true) override;
  void close_popup();

  // The shop button was pressed; sent before the close starts.
  Signal<> shop_requested;

  FishPicture* preview() const { return preview_; }

  // What the aquarium screen's story pieces use.
  Signal<>& shop_requested_signal() override { return shop_requested; }

protected:
  void build() override;
  void on_cancel_key() override { close_popup(); }

private:
  void fill(const std::string& species_id);
  void rebuild_preview(const std::string& species_id, const Record& species);
  void play_preview_pop();

  Label* title_ = nullptr;
  Label* subtitle_ = nullptr;
  Control* preview_box_ = nullptr;
  FishPicture* preview_ = nullptr;
  Label* placeholder_ = nullptr;
  Label* name_ = nullptr;
  Label* description_ = nullptr;
  Button* close_ = nullptr;
  Button* shop_ = nullptr;
};

}  // namespace aq
