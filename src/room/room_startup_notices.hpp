#pragma once
// What the room shows after its set-up: the notices of newly available fish species one after
// another, or the offline report, or the first-cycle page; one kind per visit. The windows come
// from other parts of the game through their layouts; a missing one shows nothing.

#include <string>
#include <vector>

#include "engine/core/node.hpp"
#include "engine/core/node_handle.hpp"

namespace aq {

class FishUnlockNotice;
class FirstCyclePage;
class OfflineReport;
class RoomScene;

class RoomStartupNotices : public Node {
public:
  static constexpr int FIRST_CYCLE_LAYER_ORDER = 200;

  explicit RoomStartupNotices(RoomScene& room);

  // Makes the fish-unlock notice on the UI layer (during the room's set-up).
  void create_fish_unlock_notice();
  // The three checks the room queues after its set-up frame, in this order.
  void check_fish_unlocks();
  void show_offline_report_when_free();
  void show_first_cycle_page_when_free();

  void refresh_language();
  const std::vector<std::string>& fish_unlock_queue() const { return fish_unlock_queue_; }
  const std::string& active_fish_unlock_species_id() const { return active_fish_unlock_species_id_; }

  Node* fish_unlock_node() const { return fish_unlock_.get(); }
  Node* offline_report_node() const { return offline_report_.get(); }
  Node* first_cycle_node() const { return first_cycle_.get(); }

private:
  void show_next_fish_unlock();
  void on_fish_unlock_closed();
  void open_offline_report();
  void open_first_cycle_page();
  // Runs `then` now when no room window is open, else once more a frame later, then gives up.
  void when_free_within_one_frame(void (RoomStartupNotices::*then)());
  bool window_open(const Handle<Node>& window) const;

  RoomScene& room_;
  std::vector<std::string> fish_unlock_queue_;
  std::string active_fish_unlock_species_id_;
  Handle<Node> fish_unlock_;
  Handle<Node> offline_report_;
  Handle<Node> first_cycle_;
};

}  // namespace aq
