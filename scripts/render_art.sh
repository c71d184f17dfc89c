#!/usr/bin/env bash
# Regenerates the SVG sources in art/svg/ and renders them to the PNG files under assets/.
# Needs python3 and rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if ! command -v rsvg-convert >/dev/null; then
  echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
  exit 1
fi

python3 art/generate.py
count=0
while read -r svg png; do
  [ -n "$svg" ] || continue
  mkdir -p "$(dirname "$png")"
  rsvg-convert "$svg" -o "$png.tmp"
  mv "$png.tmp" "$png"
  count=$((count + 1))
done < art/manifest.txt
echo "$count pictures rendered"
