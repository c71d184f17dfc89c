#pragma once
// The answers of the aquarium screen to the events panel's developer card and its "DEBUG finish"
// buttons: test pregnancies, births and pairs, colour rolls, the species-unlock timers, the
// first-cycle page and finishing one timer. Each handler acts only in a debug build with the
// developer tools on (and, but for the first-cycle page, the breeding tools switched on), changes
// the open aquarium at once and reports back into the panel.

#include <string>

#include "base/record.hpp"

namespace aq {

class AquariumEventTimersPanel;
class AquariumScene;
struct DeveloperSpeciesUnlock;

class EventsPanelDeveloperTools {
public:
  explicit EventsPanelDeveloperTools(AquariumScene& scene) : scene_(scene) {}

  // Connects the panel's developer requests once.
  void connect(AquariumEventTimersPanel& panel);
  // Whether the panel shows its developer card and finish buttons.
  bool panel_tools_shown() const;
  // Adds a completed "DEBUG" card with the text to the panel when it exists; no gate of its own.
  void show_message(const std::string& text);

  void fast_pregnancy(const std::string& forced_color_id);
  void finish_all_pregnancies();
  void spawn_test_newborn(const std::string& forced_color_id);
  void spawn_basic_pair();
  void spawn_same_rare_pair();
  void roll_100_births();
  void spawn_next_color();
  void finish_species_unlock(const std::string& species_id);
  void reset_species_unlock(const std::string& species_id);
  void show_first_cycle_page();
  void finish_event(const Record& event_data);

  // Ends every pregnancy of the open aquarium with its births and notices; true when anything
  // changed. Shared with the screen's developer switch, which has gates of its own.
  bool finish_all_pregnancies_now();
  int next_color_index() const { return next_color_index_; }

private:
  bool breeding_tools_allowed() const;
  // The fry of a found pair with the colour when known; `texts` are the no-room and no-pair texts.
  void spawn_newborn(const std::string& color_id, const char* no_room_text, const char* no_pair_text,
                     const std::string& done_prefix);
  void spawn_pair(const std::string& male_color, const std::string& female_color, const char* no_room_text,
                  const std::string& done_text);
  // The open place's fish with their runtime fields.
  Record current_fish() const;
  // Writes the changed fish list into the open place, with saving.
  void write_fish(const Record& fish_list);
  // Writes the fish list and redraws everything.
  void store_fish(const Record& fish_list);
  // The species' developer row; null, and a message in the panel, for a species no row holds.
  const DeveloperSpeciesUnlock* unlock_row(const std::string& species_id);
  // Finishes the species' unlock timer and queues its notice; its row, or null as above.
  const DeveloperSpeciesUnlock* finish_unlock(const std::string& species_id);
  Record breeding_quality_context() const;
  Record make_adult(const std::string& species_id, const std::string& sex, const std::string& color_id) const;

  AquariumScene& scene_;
  int next_color_index_ = 0;
};

}  // namespace aq
