#pragma once
// The left-hand panel of the aquarium screen: satiety, breeding readiness and water, each a
// bar with a percentage and a remark picked at random from the band the value lies in, and
// the feed, breed and clean quick actions. It holds no game data: the screen pushes values
// and quick-action states, and decides when the panel folds (it only reports header presses).

#include <map>
#include <memory>
#include <string>

#include "aquarium/panels/folding_side_panel.hpp"
#include "aquarium/panels/status_bands.hpp"
#include "base/random_source.hpp"
#include "engine/core/signal.hpp"

namespace aq {

class PanelActionButton;
class Texture;

class AquariumStatusPanel : public FoldingSidePanel {
public:
  static constexpr double PANEL_WIDTH = 370;
  static constexpr double PANEL_LEFT = 18;
  static constexpr double PANEL_TOP = 92;
  static constexpr double HEADER_HEIGHT = FoldingSidePanel::HEADER_HEIGHT;
  static constexpr double INNER_PADDING_X = FoldingSidePanel::INNER_PADDING_X;
  static constexpr double INNER_PADDING_TOP = FoldingSidePanel::INNER_PADDING_TOP;
  static constexpr double INNER_PADDING_BOTTOM = FoldingSidePanel::INNER_PADDING_BOTTOM;
  static constexpr double HEADER_GAP = 8;
  static constexpr double MIN_CONTENT_HEIGHT = 320;
  static constexpr double START_HEIGHT = 390;
  static constexpr double NEED_BREED_PERCENT = 65;
  static constexpr const char* QUICK_ACTION_IDS[] = {"feed", "breed", "clean"};

  explicit AquariumStatusPanel(std::string name = "AquariumStatusPanel");

  // An enabled quick action was pressed: "feed", "breed" or "clean".
  Signal<std::string> action_pressed;
  Signal<> header_toggle_requested;
  // A fold or unfold ended, or set_collapsed asked for the state the panel has: the folded state.
  Signal<bool> panel_toggle_finished;

  void ready() override;

  // Plain setters: the value on the bar, a fresh remark when its band changed, a height refresh.
  void set_hunger(double value) { set_row(StatusRow::Hunger, value, Setter::Plain); }
  void set_breed(double value) { set_row(StatusRow::Breed, value, Setter::Plain); }
  void set_water(double value) { set_row(StatusRow::Water, value, Setter::Plain); }
  // Quiet setters while the player feeds or cleans by hand: bar, percentage and colour only.
  void set_hunger_during_cleaning(double value) { set_row(StatusRow::Hunger, value, Setter::Quiet); }
  void set_breed_during_cleaning(double value) { set_row(StatusRow::Breed, value, Setter::Quiet); }
  void set_water_during_cleaning(double value) { set_row(StatusRow::Water, value, Setter::QuietWater); }
  void set_hunger_during_feeding(double value) { set_row(StatusRow::Hunger, value, Setter::Quiet); }
  void set_breed_during_feeding(double value) { set_row(StatusRow::Breed, value, Setter::Quiet); }
  void set_water_during_feeding(double value) { set_row(StatusRow::Water, value, Setter::Quiet); }

  // Forgets the remembered bands and shows the three values with freshly picked remarks.
  void force_refresh_phrases(double hunger_value, double breed_value, double water_value);
  void refresh_phrases_during_cleaning(double h, double b, double w) { force_refresh_phrases(h, b, w); }
  void refresh_phrases_after_feeding(double h, double b, double w) { force_refresh_phrases(h, b, w); }
  void sync_current_state_immediate(double h, double b, double w) { force_refresh_phrases(h, b, w); }

  // For "feed", "breed" or "clean" only; nothing is remembered across a rebuild.
  void set_action_enabled(const std::string& action_id, bool is_enabled, const std::string& hint_text = "");
  void set_collapsed(bool collapsed);
  void refresh_language();

  // Layout settings: the quick actions' icons, and the designers' preview of changing values.
  void set_action_icon(const std::string& action_id, std::shared_ptr<Texture> icon);
  void set_preview_cycle_texts(bool on) { preview_cycle_texts_ = on; }
  void set_preview_step_seconds(double seconds) { preview_step_seconds_ = seconds; }
  // The source the remarks are drawn from; without one the panel seeds its own from the clock.
  void set_random_source(RandomSource* random) { random_ = random; }

  // What a row shows, for the screen's checks and for tests.
  double row_value(StatusRow row) const;
  std::string percent_text(StatusRow row) const;
  std::string remark_text(StatusRow row) const;
  std::string remembered_band(StatusRow row) const { return bands_[index(row)]; }
  Color bar_color(StatusRow row) const;
  PanelActionButton* quick_action(const std::string& action_id) const;

private:
  enum class Setter { Plain, Quiet, QuietWater };
  static size_t index(StatusRow row) { return static_cast<size_t>(row); }

  void build_content();
  void add_row(StatusRow row);
  void add_quick_actions();
  void set_row(StatusRow row, double value, Setter setter);
  void pick_remark(StatusRow row, const std::string& band);
  void request_height_refresh();
  void start_values();
  void preview_step();
  void fold_finished(bool collapsed) override;
  std::string row_path(StatusRow row, const char* child) const;

  std::string bands_[3];
  Color colors_[3];
  std::map<std::string, std::shared_ptr<Texture>> icons_;
  SeededRandom own_random_;
  RandomSource* random_ = nullptr;
  bool height_refresh_pending_ = false;
  bool preview_cycle_texts_ = false;
  double preview_step_seconds_ = 1.2;
  size_t preview_index_ = 0;
};

}  // namespace aq
