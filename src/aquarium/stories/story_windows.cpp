/*
 * Keeps one usable window per name under a UI layer: lookups pass over a child queued for
 * deletion, and a request for such a name builds a fresh child in its place.
 */
#include "aquarium/stories/story_windows.hpp"

#include <memory>

#include "engine/core/layout_registry.hpp"
#include "engine/tree/scene_tree.hpp"

namespace aq {

Node* ensure_story_node(Node* ui, const char* layout, const char* name) {
  if (ui == nullptr) return nullptr;
  Node* existing = ui->find_child(name);
  if (existing != nullptr && !existing->is_queued_for_deletion()) return existing;
  // The departing window stays a child until it is freed, so it gives up its name here; otherwise
  // a later find_child could return it instead of the replacement.
  if (existing != nullptr) existing->set_name(std::string(name) + "_closing");
  SceneTree* tree = ui->tree();
  if (tree == nullptr || !tree->layouts().has(layout)) return nullptr;
  std::unique_ptr<Node> built = tree->layouts().build(layout);
  if (!built) return nullptr;
  built->set_name(name);
  return &ui->add_child(std::move(built));
}

Node* find_story_node(Node* ui, const char* name) {
  Node* node = ui != nullptr ? ui->find_child(name) : nullptr;
  return node != nullptr && !node->is_queued_for_deletion() ? node : nullptr;
}

std::string story_id_list(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
  return "[" + text + "]";
}

bool is_story_node_open(const Node* node) {
  return node != nullptr && !node->is_queued_for_deletion() && node->is_visible_in_tree();
}

}  // namespace aq
