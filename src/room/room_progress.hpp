#pragma once
// What the room asks of the game's progress beyond the game state's places and coins: which
// places are open, putting an aquarium on a place, the room decor and its catalog, the pending
// species notices and the first-cycle mark. The room reaches it as the service "RoomProgress";
// main registers the game state's answers, tests a fake.

#include <string>
#include <vector>

#include "base/record.hpp"
#include "base/service.hpp"

namespace aq {

// The answer of a refusable decor operation: whether it changed anything and the player's text.
struct RoomDecorResult {
  bool changed = false;
  std::string message;
};

class RoomProgress : public virtual Service {
public:
  static constexpr const char* SERVICE_NAME = "RoomProgress";

  // Places.
  virtual bool is_room_slot_unlocked(int slot_id) const = 0;
  // Puts the aquarium on an open place, makes it current and saves; takes no coins.
  virtual void set_slot_aquarium(int slot_id, const std::string& aquarium_id) = 0;

  // Room decor: placement id -> decor id of what hangs, and the operations on it.
  virtual Record get_applied_room_decor_map() const = 0;
  virtual bool has_decor(const std::string& decor_id) const = 0;
  virtual bool is_decor_unlocked(const std::string& decor_id) const = 0;
  virtual bool is_room_decor_applied(const std::string& decor_id) const = 0;
  virtual std::string get_room_decor_placement_for_item(const std::string& decor_id) const = 0;
  virtual RoomDecorResult remove_room_decor_from_placement(const std::string& placement_id, bool save_after_set) = 0;
  virtual RoomDecorResult replace_room_decor_at(const std::string& placement_id, const std::string& decor_id,
                                                bool save_after_set) = 0;

  // The decor catalog: a copy of an item (empty when the catalog lacks it), and the unlocked
  // items of a group in the order the game keeps its unlocked decor.
  virtual Record get_decor_item(const std::string& decor_id) const = 0;
  virtual std::vector<Record> get_unlocked_decor_items_for_group(const std::string& placement_group) const = 0;

  // Start-up notices.
  virtual std::vector<std::string> peek_pending_fish_species_unlocks() const = 0;
  virtual void mark_fish_species_unlock_popup_seen(const std::string& species_id, bool save_after_mark) = 0;
  virtual bool is_first_cycle_complete_ready() const = 0;
  virtual void mark_first_cycle_complete_seen(bool save_after_set) = 0;
};

}  // namespace aq
