#pragma once
// The two notices of good fish news on the aquarium screen: a species that has just become
// available, and a newborn with a special colour. Both wait in lists of their own and offer the
// story queue only the head of each list, so each notice enters the queue when its turn comes.
// Unseen species stay pending in the game state; waiting fry are forgotten with the screen.

#include <string>
#include <vector>

#include "base/record.hpp"
#include "engine/core/node.hpp"

namespace aq {

class FishBirthWindow;
class FishUnlockNotice;
class StoryHost;
struct RuntimeStepResult;

class FishNewsNotices : public Node {
public:
  static constexpr const char* UNLOCK_WINDOW_NAME = "FishUnlockPopup";
  static constexpr const char* BIRTH_WINDOW_NAME = "FishBirthPopup";

  explicit FishNewsNotices(StoryHost& host);

  // At set-up: registers the two show steps on the story queue and makes both windows.
  void install();
  void ensure_birth_popup();
  void ensure_fish_unlock_popup();

  // Species the game state lists as unlocked but not yet announced; then a look at the queue.
  void check_pending_fish_unlocks();
  void queue_new_fish_unlock_popups(const std::vector<std::string>& new_unlocks);
  // Takes the list `evaluate_fish_species_unlocks` answers.
  void queue_new_fish_unlock_popups(const Record& new_unlocks);
  void queue_fish_unlock_popup(const std::string& species_id);
  void show_next_fish_unlock_popup();
  bool show_queued_fish_unlock_popup(const std::string& species_id);

  // The special fry of a live step (or of the developer tool that ends all pregnancies).
  void queue_special_birth_popups(const std::vector<Record>& special_newborns, const std::vector<Record>& newborns);
  void queue_special_birth_popups(const RuntimeStepResult& result);
  bool queue_birth_popup_for_fish(const Record& fish_data);
  static bool is_special_newborn_for_popup(const Record& fish_data);
  void show_next_birth_popup();
  bool show_queued_birth_popup();

  // Prints each special fry's colour facts with the birth debug tag.
  bool debug_breeding_tools_enabled = false;

  const std::vector<std::string>& fish_unlock_queue() const { return fish_unlock_queue_; }
  const std::string& active_fish_unlock_species_id() const { return active_fish_unlock_species_id_; }
  const std::vector<Record>& birth_popup_queue() const { return birth_popup_queue_; }

private:
  void on_fish_unlock_shop_requested() { open_fish_shop_after_unlock_close_ = true; }
  void on_fish_unlock_popup_closed();
  void on_birth_popup_closed();
  void look_at_queue_deferred();
  void print_birth_debug(const std::vector<Record>& special_newborns, size_t newborn_count) const;

  StoryHost& host_;
  std::vector<std::string> fish_unlock_queue_;
  std::string active_fish_unlock_species_id_;
  bool open_fish_shop_after_unlock_close_ = false;
  std::vector<Record> birth_popup_queue_;
};

}  // namespace aq
