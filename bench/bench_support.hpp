#pragma once
// What the benchmarks share: a quiet log, the busiest jar's residents and fittings, one frame
// drawn and flushed to the renderer, and the figures of two drawings timed alternately.

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "base/log.hpp"
#include "base/record.hpp"
#include "engine/headless/headless.hpp"
#include "rules/rule_context.hpp"

namespace aq::bench {

// Keeps the console quiet while a benchmark loads and saves.
struct QuietLog {
  QuietLog() { log::set_sink([](LogLevel, const std::string&) {}); }
  ~QuietLog() { log::set_sink({}); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
};

// The busiest jar's ten fish: every species, both sexes, every third one bought a minute before
// `now`, the others three hours before. Made in this order from the context's random source.
Record full_jar_fish(const RuleContext& ctx, int64_t now);
// Its five plants on the jar's plant spots, made after the fish.
Record full_jar_plants(const RuleContext& ctx);
// The filter, the lamp and the aerator, and the moss pot beside the jar.
Record full_jar_equipment();
Record full_jar_decor();

// Draws the tree and waits until the renderer has carried out every call.
void draw_and_flush(Headless& h);

// The per-frame milliseconds of the subject (under `subject_ms`) and of plain SDL, and their
// ratio, from their summed seconds over the benchmark's iterations.
void report_against_plain_sdl(benchmark::State& state, const char* subject_ms, double subject_s, double plain_s);

}  // namespace aq::bench
