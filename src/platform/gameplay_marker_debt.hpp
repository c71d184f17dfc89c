#pragma once
// The gameplay start a screen owes the portal after each gameplay stop it sent or relayed: paid
// once, at the first moment the game is neither paused nor showing an ad and none of the
// screen's windows that hold the marker back is open. While it is owed, every node the tree
// hides makes it look again at the end of that step, so the close of the last window pays it.

#include <functional>

#include "engine/core/connection.hpp"

namespace aq {

class AdService;
class Node;

class GameplayMarkerDebt {
public:
  struct Links {
    Node& screen;                     // the owner: the tree it is in is watched, its calls die with it
    std::function<AdService*()> ads;  // null: nothing can be paid
    std::function<bool()> held_back;  // a window of the screen is open, or the screen is paused
  };
  explicit GameplayMarkerDebt(Links links);
  ~GameplayMarkerDebt();
  GameplayMarkerDebt(const GameplayMarkerDebt&) = delete;
  GameplayMarkerDebt& operator=(const GameplayMarkerDebt&) = delete;

  // A gameplay stop went out: one gameplay start is owed.
  void owe();
  // Sends the owed start now unless the portal's pause, an ad or the screen holds it back.
  void pay_if_free();
  bool is_owed() const { return owed_; }

private:
  void watch_hidden_nodes();
  void look_again_after_step();

  Links links_;
  bool owed_ = false;
  bool look_queued_ = false;
  Connection hidden_link_;
};

}  // namespace aq
