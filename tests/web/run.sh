#!/usr/bin/env bash
# Builds both web builds (setting up the toolchain when needed) and runs the browser tests in
# headless Chromium. Extra arguments go to run.mjs (a test-name filter).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bash "$root/scripts/build-web.sh" yandex_games site_web

cd "$root/tests/web"
if [ ! -d node_modules/playwright-core ]; then
  # playwright-core brings no browser of its own; the tests drive the system's Chromium.
  npm ci --no-audit --no-fund --loglevel=error >/dev/null
fi
node run.mjs "$@"
