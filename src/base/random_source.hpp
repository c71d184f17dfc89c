#pragma once
// The one source of randomness the rules draw from, injected so that tests can fix every draw.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace aq {

class RandomSource {
public:
  virtual ~RandomSource() = default;
  // Uniform real in [0, 1).
  virtual double randf() = 0;
  // Random non-negative 32-bit integer (0 .. 2^32 - 1).
  virtual uint32_t randi() = 0;

  // Uniform real in the closed range [from, to] (either order).
  double randf_range(double from, double to);
  // Uniform integer in the closed range [from, to] (either order).
  int64_t randi_range(int64_t from, int64_t to);

  // Uniform Fisher-Yates shuffle drawing from randi().
  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) {
      const size_t j = static_cast<size_t>(randi() % i);
      using std::swap;
      swap(items[i - 1], items[j]);
    }
  }
};

// A seedable generator (xoshiro256**, seeded through splitmix64): the same seed gives the same
// sequence on every platform and compiler.
class SeededRandom final : public RandomSource {
public:
  explicit SeededRandom(uint64_t seed = 0x5eed);
  void seed(uint64_t seed);
  double randf() override;
  uint32_t randi() override;

private:
  uint64_t next();
  uint64_t state_[4] = {};
};

// A source that answers from fixed lists, in order and cycling, so a test can state exactly
// which values each draw sees. An empty list answers 0.
class ScriptedRandom final : public RandomSource {
public:
  explicit ScriptedRandom(std::vector<double> reals = {}, std::vector<uint32_t> ints = {})
      : reals_(std::move(reals)), ints_(std::move(ints)) {}
  double randf() override;
  uint32_t randi() override;
  void push_real(double value) { reals_.push_back(value); }
  void push_int(uint32_t value) { ints_.push_back(value); }
  size_t reals_drawn() const { return real_draws_; }
  size_t ints_drawn() const { return int_draws_; }

private:
  std::vector<double> reals_;
  std::vector<uint32_t> ints_;
  size_t real_draws_ = 0;
  size_t int_draws_ = 0;
};

}  // namespace aq
