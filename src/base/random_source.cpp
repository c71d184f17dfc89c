/*
 * Derives ranged draws from randf and randi, the two calls a generator must supply. Each draw from
 * a seeded generator advances its state, so the number and order of calls decide later results.
 */
#include "base/random_source.hpp"

#include <algorithm>
#include <cmath>

namespace aq {

double RandomSource::randf_range(double from, double to) {
  if (from > to) std::swap(from, to);
  return from + (to - from) * randf();
}

int64_t RandomSource::randi_range(int64_t from, int64_t to) {
  if (from > to) std::swap(from, to);
  // Unsigned arithmetic avoids signed overflow: -3 to 5 gives 9. The full 64-bit range wraps to 0,
  // which must not reach the modulo.
  const uint64_t span = static_cast<uint64_t>(to) - static_cast<uint64_t>(from) + 1;
  if (span == 0) return from + static_cast<int64_t>(randi());  // the whole 64-bit range
  const uint64_t wide = (static_cast<uint64_t>(randi()) << 32) | randi();
  return static_cast<int64_t>(static_cast<uint64_t>(from) + wide % span);
}

namespace {
uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

SeededRandom::SeededRandom(uint64_t seed_value) { seed(seed_value); }

void SeededRandom::seed(uint64_t seed_value) {
  uint64_t x = seed_value;
  // splitmix64 advances x by reference, so the four words differ and even seed 0 avoids the
  // all-zero state, which next could never leave.
  for (uint64_t& s : state_) s = splitmix64(x);
}

uint64_t SeededRandom::next() {
  const uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53.
double SeededRandom::randf() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

uint32_t SeededRandom::randi() { return static_cast<uint32_t>(next() >> 32); }

double ScriptedRandom::randf() {
  if (reals_.empty()) return 0.0;
  const double value = reals_[real_draws_ % reals_.size()];
  ++real_draws_;
  // A scripted 1.0 becomes the largest double below 1, keeping the promise of [0, 1).
  return std::clamp(value, 0.0, std::nextafter(1.0, 0.0));
}

uint32_t ScriptedRandom::randi() {
  if (ints_.empty()) return 0;
  const uint32_t value = ints_[int_draws_ % ints_.size()];
  ++int_draws_;
  return value;
}

}  // namespace aq
