#pragma once
// Whether drawing the cached layers as pictures keeps the draw order of drawing every node
// directly: a layer's picture is put where its first node is drawn, so a node outside the layer
// that draws between two of its nodes would be drawn out of its place.

#include <string>

#include "engine/core/node.hpp"

namespace aq {

// The first node under root that draws something of its own between two nodes of a cached
// layer's picture when every node is drawn directly (a layer inside that layer's subtree keeps
// its own picture by design and does not count), described with those two nodes and the layer;
// empty when every layer's nodes are drawn together.
std::string node_drawn_between_layer_nodes(Node& root);

}  // namespace aq
