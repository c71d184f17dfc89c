#pragma once
// How the aquarium screen's story pieces reach the story windows (their faces are in
// notices/story_window_faces.hpp). A window is made on first use under the screen's UI layer, by
// its name, as the layer's last child; a layout that is not registered, or a builder whose window
// lacks the face, counts as a window that cannot be shown.

#include <string>
#include <vector>

#include "engine/core/node.hpp"
#include "notices/story_window_faces.hpp"

namespace aq {

// The window named `name` under `ui`, built from `layout` when there is none yet (or the old one
// is on its way out); null when there is no layer or the layout is not registered.
Node* ensure_story_node(Node* ui, const char* layout, const char* name);

template <typename Face>
Face* ensure_story_window(Node* ui, const char* layout, const char* name) {
  return dynamic_cast<Face*>(ensure_story_node(ui, layout, name));
}

// The live (not departing) child named `name` of `ui`; null when there is none or no layer.
Node* find_story_node(Node* ui, const char* name);

template <typename Face>
Face* find_story_window(Node* ui, const char* name) {
  return dynamic_cast<Face*>(find_story_node(ui, name));
}

// Ids as one console text: "[a,b]".
std::string story_id_list(const std::vector<std::string>& ids);

// The window exists, is not being removed and is shown.
bool is_story_node_open(const Node* node);

template <typename Face>
bool is_story_window_open(const Face* window) {
  return is_story_node_open(dynamic_cast<const Node*>(window));
}

}  // namespace aq
