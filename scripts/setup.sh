#!/usr/bin/env bash
# Installs what the desktop build and its tests need and fetches the fonts.
# Does nothing when everything is already present; stops with a clear message when a step fails.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PACKAGES=(
  g++ cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
)

PLAYPEN_VERSION=0.4.1
PRESS_START_VERSION=0.4.1

fail() {
  echo "setup: $*" >&2
  exit 1
}

missing_packages() {
  local pkg
  # npm may come with a Node.js that is not Debian's; ask Debian for it only when absent.
  command -v npm >/dev/null || echo npm
  for pkg in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || echo "$pkg"
  done
}

install_packages() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  echo "setup: installing $(echo $missing | tr '\n' ' ')"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "these packages are missing and there is no sudo: $missing"
    sudo="sudo"
  fi
  $sudo apt-get update -qq || fail "apt-get update failed (is the network reachable?)"
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing >/dev/null \
    || fail "apt-get install failed for: $missing"
}

# fetch_fonts_from <npm package@version> <inner file>:<destination>...
# Packs the package once when any destination is missing and copies the named files out.
fetch_fonts_from() {
  local package="$1"
  shift
  local pair needed=0
  for pair in "$@"; do [ -s "$root/${pair#*:}" ] || needed=1; done
  [ "$needed" -eq 1 ] || return 0
  command -v npm >/dev/null || fail "npm is needed to fetch the fonts"
  local tmp
  tmp=$(mktemp -d)
  echo "setup: fetching $package"
  if ! (cd "$tmp" && npm pack --silent "$package" >/dev/null 2>"$tmp/npm.log"); then
    local why
    why=$(tail -n 3 "$tmp/npm.log")
    rm -rf "$tmp"
    fail "npm pack $package failed: $why"
  fi
  tar -xzf "$tmp"/*.tgz -C "$tmp" || { rm -rf "$tmp"; fail "could not unpack $package"; }
  for pair in "$@"; do
    local inner="${pair%%:*}" dest="$root/${pair#*:}"
    [ -f "$tmp/package/$inner" ] || { rm -rf "$tmp"; fail "$package has no $inner"; }
    mkdir -p "$(dirname "$dest")"
    cp "$tmp/package/$inner" "$dest"
  done
  rm -rf "$tmp"
}

fetch_fonts() {
  local playpen="assets/fonts/Playpen_Sans/static"
  fetch_fonts_from "@expo-google-fonts/playpen-sans@$PLAYPEN_VERSION" \
    "400Regular/PlaypenSans_400Regular.ttf:$playpen/PlaypenSans-Regular.ttf" \
    "600SemiBold/PlaypenSans_600SemiBold.ttf:$playpen/PlaypenSans-SemiBold.ttf" \
    "700Bold/PlaypenSans_700Bold.ttf:$playpen/PlaypenSans-Bold.ttf"
  fetch_fonts_from "@expo-google-fonts/press-start-2p@$PRESS_START_VERSION" \
    "400Regular/PressStart2P_400Regular.ttf:assets/ui/fonts/PressStart2P-Regular.ttf"
}

install_packages
fetch_fonts
