#pragma once
// The easing curves tweens use, each mapping progress 0..1 to an eased 0..1 (back curves overshoot).

namespace aq {

enum class Ease { Linear, SineIn, SineOut, SineInOut, CubicOut, BackIn, BackOut };

double apply_ease(Ease ease, double t);

}  // namespace aq
