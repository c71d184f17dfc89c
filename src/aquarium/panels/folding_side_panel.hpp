#pragma once
// A side panel of the aquarium screen that folds up to its header and unfolds again: a paper
// box holding the header button and a clipped content column, whose heights move over 0.36 s
// while the content fades over 0.22 s. The status and actions panels build on it.

#include <memory>
#include <string>

#include "engine/ui/panel.hpp"

namespace aq {

class Button;
class Tween;
class VBox;

class FoldingSidePanel : public Panel {
public:
  static constexpr double HEADER_HEIGHT = 38;
  static constexpr double INNER_PADDING_X = 12;
  static constexpr double INNER_PADDING_TOP = 10;
  static constexpr double INNER_PADDING_BOTTOM = 12;
  static constexpr double COLLAPSED_HEIGHT = 72;
  static constexpr double FOLD_SECONDS = 0.36;
  static constexpr double FADE_SECONDS = 0.22;

  struct Geometry {
    double width = 0;
    double header_gap = 0;
    double min_content_height = 0;
    double min_panel_height = 0;
    double content_spacing = 0;
  };

  FoldingSidePanel(std::string name, const Geometry& geometry);

  bool is_collapsed() const { return collapsed_; }
  bool is_toggling() const { return toggling_; }
  double get_panel_width() const { return geometry_.width; }
  double get_collapsed_height() const { return COLLAPSED_HEIGHT; }
  // The content area when unfolded: the content's own height, at least the geometry's minimum.
  double content_area_height() const;
  // The unfolded panel height for the current content, whether folded or not.
  double get_expanded_height() const;

  Button& header_button() const;
  VBox& content() const;
  Control& content_clip() const;

protected:
  // Starts folding or unfolding; false (nothing done) while an animation runs or when already there.
  bool start_fold(bool collapsed);
  virtual void fold_started(bool /*collapsed*/) {}
  virtual void fold_finished(bool /*collapsed*/) {}
  // Puts the unfolded heights and full opacity in place at once.
  void apply_unfolded_now();
  // Sets the content area and panel to their unfolded heights (nothing while folded).
  void refresh_height();

private:
  void set_panel_height(double height);
  void set_content_area_height(double height);

  Geometry geometry_;
  bool collapsed_ = false;
  bool toggling_ = false;
  std::shared_ptr<Tween> fold_tween_;
};

}  // namespace aq
