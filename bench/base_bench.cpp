// Cost of the typed record reads that every rule goes through.

#include <benchmark/benchmark.h>

#include "base/record.hpp"
#include "base/rounding.hpp"

namespace {

void BM_record_typed_reads(benchmark::State& state) {
  aq::Record fish = aq::Record::parse(
      R"({"fish_uid":"f1","species_id":"fish_01","quality":1.07,"created_unix":1700000000,"sex":"male"})");
  // The record is parsed once before the loop, so only the three lookups are timed; DoNotOptimize
  // keeps their unused results from being optimised away.
  for (auto _ : state) {
    benchmark::DoNotOptimize(aq::rec::get_int(fish, "created_unix"));
    benchmark::DoNotOptimize(aq::rec::get_real(fish, "quality"));
    benchmark::DoNotOptimize(aq::rec::get_string(fish, "species_id"));
  }
}
BENCHMARK(BM_record_typed_reads);

void BM_snap_cents(benchmark::State& state) {
  double x = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(aq::snap_cents(x));
    // Shifts the argument on each pass, so the loop does not time one constant value.
    x += 0.001;
  }
}
BENCHMARK(BM_snap_cents);

}  // namespace
