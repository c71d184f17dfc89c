#pragma once
// The shapes of the system pointer a control asks for while hovered.

namespace aq {

enum class CursorShape { Arrow, Hand };

}  // namespace aq
