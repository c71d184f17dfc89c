#pragma once
// A plain screen for the aquarium layout while the real aquarium screen is not in the game:
// the current aquarium's miniature and title, and a back button that saves and returns to
// the room.

#include "engine/core/layout_registry.hpp"
#include "engine/core/node.hpp"

namespace aq {

class AquariumStandInScreen : public Node {
public:
  static constexpr Vector2 PREVIEW_BOX{520, 520};

  AquariumStandInScreen();

  void ready() override;
  void go_back();
};

// Registers the stand-in under the aquarium screen's layout name.
void register_aquarium_stand_in_layout(LayoutRegistry& layouts);

}  // namespace aq
