#!/usr/bin/env bash
# Builds the save loader's fuzz target with clang and runs it for a bounded time.
# Usage: bash scripts/fuzz.sh [seconds, default 60]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${AQUARIUM_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"

bash "$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DAQUARIUM_FUZZ=ON -DAQUARIUM_TESTS=OFF -DAQUARIUM_BENCH=OFF >/dev/null
cmake --build "$build" --target save_loader_fuzz --parallel "$(nproc)"

# The working corpus grows between runs; the hand-made saves seed it.
corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
cp -n "$root"/tests/data/saves/*.json "$corpus"/ 2>/dev/null || true
cd "$build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ./fuzz/save_loader_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 "$corpus"
