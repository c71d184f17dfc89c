#!/usr/bin/env bash
# Builds the web builds (default: both) into build-web/<preset>/site, ready to be served:
#   bash scripts/build-web.sh [yandex_games] [site_web]
# Sets up the fonts and the web toolchain first when they are missing.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(yandex_games site_web)

bash "$root/scripts/setup.sh"
eval "$(bash "$root/scripts/setup-web.sh" --print-env)"

cd "$root"
for preset in "${presets[@]}"; do
  echo "build-web: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --parallel "$(nproc)"
done
