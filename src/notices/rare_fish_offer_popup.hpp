#pragma once
// The rare guest's window in two modes: the offer (take the guest into the current aquarium,
// put it off, or close) and the farewell once its visit has ended. Picture and texts come
// from the rare-guest catalog; its buttons make no click.

#include <string>

#include "notices/story_window_faces.hpp"
#include "engine/core/signal.hpp"
#include "notices/notice_window.hpp"

namespace aq {

class Label;
class TextureRect;

class RareFishOfferPopup final : public NoticeWindow, public RareGuestWindow {
public:
  enum class Mode { Offer, Farewell };

  RareFishOfferPopup();

  void open_offer(const std::string& rare_id, bool can_accept) override;
  void open_left_notice(const std::string& rare_id) override;
  void close_popup();
  void refresh_language();

  Mode mode() const { return mode_; }
  const std::string& rare_id() const { return rare_id_; }

  Signal<const std::string&> accepted;
  // The guest was put off for this visit: by the later button, or by closing the offer.
  Signal<const std::string&> postponed;
  Signal<> closed;

protected:
  void build() override;
  void on_language_changed() override {
    if (is_shown()) refresh_language();
  }

private:
  void open_in(Mode mode, const std::string& rare_id, bool can_accept);
  void fill_texts();
  void rebuild_picture();
  void on_accept();
  void on_later();
  void on_close();

  std::string rare_id_;
  Mode mode_ = Mode::Offer;
  bool can_accept_ = true;
  Label* title_ = nullptr;
  TextureRect* picture_ = nullptr;
  Label* description_ = nullptr;
  Label* meta_ = nullptr;
  Button* accept_ = nullptr;
  Button* later_ = nullptr;
  Button* close_ = nullptr;
};

}  // namespace aq
