#pragma once
// The fish accountant's card: one piece of advice about the current aquarium, already written
// by the aquarium screen, with a close button and, when the advice leads somewhere, a jump
// button whose press closes the card and then asks the owner to go there.

#include <string>

#include "notices/story_window_faces.hpp"
#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "notices/notice_window.hpp"

namespace aq {

class Label;

class FishAccountantPopup final : public NoticeWindow, public AccountantWindow {
public:
  FishAccountantPopup();

  // `advice` is an AccountantAdviceRecord: title, body, button_text, action_id.
  void open_advice(const Record& advice) override;
  void close_popup();

  const std::string& action_id() const { return action_id_; }
  static Vector2 window_size_for(Vector2 viewport);

  Signal<const std::string&> primary_action_requested;

  // What the aquarium screen's story pieces use.
  Signal<const std::string&>& primary_action_requested_signal() override { return primary_action_requested; }

protected:
  void build() override;
  void on_dimmer_pressed() override { close_popup(); }
  void on_language_changed() override;

private:
  void on_jump();

  std::string action_id_;
  Label* title_ = nullptr;
  Label* body_ = nullptr;
  Button* close_ = nullptr;
  Button* jump_ = nullptr;
};

}  // namespace aq
