#!/usr/bin/env bash
# Sets up if needed, makes a Release build and starts the game.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-release"

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAQUARIUM_TESTS=OFF -DAQUARIUM_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target aquarium
exec "$build/aquarium" "$@"
