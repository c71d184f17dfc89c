/*
 * Evaluates tween curves as plain functions of progress, picked from a table by the enumerator's
 * value. Progress is clamped first, so the curves are never asked about values outside 0 to 1.
 */
#include "engine/core/easing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace aq {

namespace {

constexpr double BACK_OVERSHOOT = 1.70158;

double linear(double t) { return t; }
double sine_in(double t) { return 1.0 - std::cos(t * std::numbers::pi / 2.0); }
double sine_out(double t) { return std::sin(t * std::numbers::pi / 2.0); }
double sine_in_out(double t) { return -(std::cos(std::numbers::pi * t) - 1.0) / 2.0; }
double cubic_out(double t) { return 1.0 - std::pow(1.0 - t, 3.0); }
// Stays below 0 until t reaches about 0.63; t = 0.5 gives about -0.088.
double back_in(double t) { return t * t * ((BACK_OVERSHOOT + 1.0) * t - BACK_OVERSHOOT); }
// The same curve turned round: back_out(t) equals 1 - back_in(1 - t).
double back_out(double t) {
  const double u = t - 1.0;
  return u * u * ((BACK_OVERSHOOT + 1.0) * u + BACK_OVERSHOOT) + 1.0;
}

using Curve = double (*)(double);
// Indexed by the Ease enumerators in order.
constexpr Curve CURVES[] = {linear, sine_in, sine_out, sine_in_out, cubic_out, back_in, back_out};

}  // namespace

double apply_ease(Ease ease, double t) {
  t = std::clamp(t, 0.0, 1.0);
  if (t >= 1.0) return 1.0;  // every curve lands exactly on its end value
  // A new enumerator needs its curve at the same position in CURVES.
  return CURVES[static_cast<int>(ease)](t);
}

}  // namespace aq
