#pragma once
// One action button of a side panel: an icon box (or its placeholder text), a title and a
// hint line, with the press-down bounce; disabled, only its hint line turns grey (and its
// face, when the look asks for a greyer one).

#include <memory>
#include <string>

#include "engine/ui/button.hpp"

namespace aq {

class Label;
class Panel;
class Texture;
class Tween;

struct ActionButtonLook {
  bool column = false;  // icon above the texts, else beside them
  double height = 64;
  double icon_box = 50;
  double icon_size = 40;
  Vector2 margins{8, 4};
  double spacing = 8;
  int title_size = 15;
  int hint_size = 11;
  bool greyer_when_disabled = false;
  // The second, shorter bounce on release (0.96 over 0.05 s and back over 0.09 s).
  bool release_bounce = false;
};

class PanelActionButton final : public Button {
public:
  PanelActionButton(std::string action_id, const ActionButtonLook& look, const std::string& title,
                    const std::string& hint, const std::string& placeholder, std::shared_ptr<Texture> icon);

  const std::string& action_id() const { return action_id_; }
  // Pressable or not; a non-empty hint replaces the hint line, and the line takes the colour of the state.
  void set_available(bool enabled, const std::string& hint = "");
  void set_icon(std::shared_ptr<Texture> icon);
  std::string title_text() const;
  std::string hint_text() const;
  Color hint_color() const;
  bool shows_icon() const;

private:
  void build(const std::string& title, const std::string& hint, const std::string& placeholder);
  void press_feedback();

  std::string action_id_;
  ActionButtonLook look_;
  std::shared_ptr<Texture> icon_;
  std::shared_ptr<Tween> feedback_;
};

}  // namespace aq
