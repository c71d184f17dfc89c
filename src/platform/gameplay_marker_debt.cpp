#include "platform/gameplay_marker_debt.hpp"

#include "engine/tree/scene_tree.hpp"
#include "platform/ad_service.hpp"

namespace aq {

GameplayMarkerDebt::GameplayMarkerDebt(Links links) : links_(std::move(links)) {}

GameplayMarkerDebt::~GameplayMarkerDebt() { hidden_link_.disconnect(); }

void GameplayMarkerDebt::owe() {
  owed_ = true;
  watch_hidden_nodes();
}

void GameplayMarkerDebt::pay_if_free() {
  if (!owed_) return;
  AdService* ads = links_.ads ? links_.ads() : nullptr;
  if (ads == nullptr || ads->is_platform_paused() || ads->is_ad_showing()) return;
  if (links_.held_back && links_.held_back()) return;
  owed_ = false;
  hidden_link_.disconnect();
  ads->gameplay_start();
}

void GameplayMarkerDebt::watch_hidden_nodes() {
  SceneTree* tree = links_.screen.tree();
  if (tree == nullptr || hidden_link_.connected()) return;
  hidden_link_ = tree->node_hidden.connect(links_.screen, [this](Node&) { look_again_after_step(); });
}

// A window's close hides several nodes, and its close handler may open the next window at once:
// the question waits for the step's deferred calls, once however many nodes were hidden.
void GameplayMarkerDebt::look_again_after_step() {
  SceneTree* tree = links_.screen.tree();
  if (tree == nullptr || look_queued_) return;
  look_queued_ = true;
  tree->call_deferred(links_.screen, [this] {
    look_queued_ = false;
    pay_if_free();
  });
}

}  // namespace aq
