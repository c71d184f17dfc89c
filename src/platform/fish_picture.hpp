#pragma once
// A fish shown in a card or a window: the colour layer tinted by the fish's colour, with the line
// layer drawn over it, both fitted into the control's rectangle. Dead fish are shown greyed.

#include <string>

#include "base/record.hpp"
#include "engine/ui/control.hpp"
#include "rules/fish/fish_factory.hpp"

namespace aq {

class TextureRect;

class FishPicture : public Control {
public:
  explicit FishPicture(std::string name = "FishPicture");

  // Shows `fish` (a fish record) at `stage` ("fry", "young", "adult", "dead"; empty: the stage
  // stored in the record, else adult). Pictures load once the control is in a drawn tree.
  void set_fish(const Record& fish, const std::string& stage = "");
  // Shows a species in a colour at a stage, as a shop card does before any fish exists.
  void set_species(const std::string& species_id, const std::string& color_id, const std::string& stage = "adult");
  // Mirrors both layers (a fish facing right).
  void set_facing_right(bool right);

  // Whether the line layer was found: false when the species has no picture at all.
  bool has_picture() const { return has_picture_; }
  // The picture files last looked up for the two layers.
  const FishTexturePair& picture_files() const { return files_; }
  TextureRect& colour_layer() { return *colour_; }
  TextureRect& line_layer() { return *line_; }

  void on_enter_tree() override;
  void layout_children() override;

private:
  void load_pictures();

  Record fish_;
  std::string stage_;
  TextureRect* colour_ = nullptr;
  TextureRect* line_ = nullptr;
  FishTexturePair files_;
  bool has_picture_ = false;
};

}  // namespace aq
