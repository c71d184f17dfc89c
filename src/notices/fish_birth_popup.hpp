#pragma once
// The notice of a newborn fry of an out-of-the-ordinary colour: a title by the colour's rarity,
// its sex, colour, rarity and price multiplier, what it sells for now and as an adult, the
// colour's own announcement and a picture of the fry in its colour.

#include <cstdint>
#include <string>

#include "notices/story_window_faces.hpp"
#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "notices/notice_window.hpp"

namespace aq {

class FishPicture;
class Label;

class FishBirthPopup final : public NoticeWindow, public FishBirthWindow {
public:
  FishBirthPopup();

  void open_for_fish(const Record& fish_data) override;
  void close_popup();
  void refresh_language();

  // The values the notice shows for a fish record at a time (the record is normalized first).
  struct Facts {
    std::string title;
    std::string meta;
    std::string announcement;
    int64_t price_now = 0;
    int64_t price_adult = 0;
  };
  static Facts facts_for(const Record& fish, int64_t now_unix);

  FishPicture* preview() const { return preview_; }

  Signal<> closed;

  // What the aquarium screen's story pieces use.
  Signal<>& closed_signal() override { return closed; }

protected:
  void build() override;
  void on_cancel_key() override { close_popup(); }
  void on_language_changed() override { refresh_language(); }

private:
  void fill();

  Record fish_ = Record::object();
  bool opened_once_ = false;
  Label* title_ = nullptr;
  Label* meta_ = nullptr;
  Label* announcement_ = nullptr;
  FishPicture* preview_ = nullptr;
  Button* close_ = nullptr;
};

}  // namespace aq
