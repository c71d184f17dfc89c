#!/usr/bin/env bash
# Builds the fuzz targets of every file the game reads with clang and runs each for a share of a
# bounded time: the save loader half of it, the translation tables and the promo cards a quarter
# each. A crash, a hang or a broken check of any target fails the run.
# Usage: bash scripts/fuzz.sh [total seconds, default 120]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${AQUARIUM_FUZZ_BUILD_DIR:-$root/build-fuzz}"
total="${1:-120}"

bash "$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DAQUARIUM_FUZZ=ON -DAQUARIUM_TESTS=OFF -DAQUARIUM_BENCH=OFF -DAQUARIUM_EXAMPLES=OFF >/dev/null
cmake --build "$build" --target save_loader_fuzz translation_table_fuzz promo_cards_fuzz --parallel "$(nproc)"

# Runs one target over its working corpus (which grows between runs), seeded with real files.
# Inputs reach the size of a full game at once: the length limit does not grow from the seeds.
fuzz() {
  local target="$1" seconds="$2"
  shift 2
  local corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  cp -n "$@" "$corpus"/ 2>/dev/null || true
  echo "fuzz: $target for $seconds s"
  (cd "$build" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "./fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -len_control=0 \
    -print_final_stats=1 "$corpus")
}

# The real card file is small; its cards repeated to about 60 KB seed long inputs too.
long_cards="$build/fuzz-seeds/site_promo_cards_long.json"
mkdir -p "$(dirname "$long_cards")"
cards="$(sed -e '1s/^[[:space:]]*\[//' -e '$s/\][[:space:]]*$//' "$root/data/site_promo_cards.json")"
{ printf '['; for i in $(seq 220); do printf '%s,' "$cards"; done; printf '%s]\n' "$cards"; } > "$long_cards"

fuzz save_loader_fuzz $((total / 2)) "$root"/tests/data/saves/*.json
fuzz translation_table_fuzz $((total / 4)) "$root"/data/localization/*.json "$root"/data/localization/phrases/*.json
fuzz promo_cards_fuzz $((total / 4)) "$root"/data/site_promo_cards.json "$long_cards"
