#!/usr/bin/env bash
# Prepares the web toolchain: Debian's Emscripten and Chromium, and SDL2, freetype, SDL2_ttf and
# SDL2_image (stb backend) built for the web from Debian's source packages into a prefix named
# by their versions. Does nothing when that prefix is already built. The machine's apt
# configuration is never changed: the source index is fetched into a temporary folder.
#   --print-env   only print the export lines the web build needs (after making sure all is built)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/web-common.sh
source "$root/scripts/web-common.sh"

PACKAGES=(emscripten chromium dpkg-dev cmake ninja-build nlohmann-json3-dev)

say() { echo "setup-web: $*" >&2; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local pkg missing=()
  for pkg in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${missing[*]}"
  as_root apt-get update -qq || web_fail "apt-get update failed (is the network reachable?)"
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq "${missing[@]}" >/dev/null \
    || web_fail "apt-get install failed for: ${missing[*]}"
}

# A writable copy of Emscripten's prebuilt system libraries, with a config that lets emcc add
# to it (the packaged cache is frozen and read-only).
prepare_emscripten_home() {
  local home em_root
  home=$(web_emscripten_home)
  [ -f "$home/.complete" ] && return 0
  em_root=$(web_emscripten_root)
  say "copying Emscripten's cache to $home"
  rm -rf "$home"
  mkdir -p "$home"
  cp -a "$em_root/cache" "$home/cache"
  sed -e 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' "$em_root/.emscripten" >"$home/config"
  printf "\nCACHE = '%s'\n" "$home/cache" >>"$home/config"
  touch "$home/.complete"
}

# Writes deb-src twins of the machine's enabled deb entries into $1 (sources.list.d layout).
write_source_entries() {
  local out="$1" f n=0
  : >"$out/sources.list"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$out/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    sed -e 's/^Types:.*/Types: deb-src/' "$f" >"$out/sources.list.d/$n.sources"
  done
}

# Downloads and unpacks the source packages, at the versions of the key, into $1.
fetch_sources() {
  local dest="$1" apt_dir="$1/apt" pair name version
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d" "$apt_dir/cache/archives/partial"
  write_source_entries "$apt_dir"
  local opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
  say "fetching the source index"
  apt-get "${opts[@]}" update -qq || web_fail "could not fetch the source index"
  for pair in "${WEB_SOURCES[@]}"; do
    name="${pair%%:*}"
    version=$(web_candidate_version "${pair#*:}")
    say "fetching $name $version"
    (cd "$dest" && apt-get "${opts[@]}" source -qq "$name=$version" >"$dest/$name.log" 2>&1) \
      || web_fail "apt-get source $name=$version failed: $(tail -n 3 "$dest/$name.log")"
  done
}

# source_dir <work> <name>: the unpacked folder of a source package.
source_dir() {
  find "$1" -mindepth 1 -maxdepth 1 -type d -name "$2-[0-9]*" | head -n 1
}

# cmake_install <source> <build> <prefix> <options...>: configures, builds and installs for the web.
cmake_install() {
  local src="$1" build="$2" prefix="$3"
  shift 3
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" \
    >"$build.log" 2>&1 || web_fail "configuring $(basename "$src") failed, see $build.log"
  cmake --build "$build" --parallel "$(nproc)" >>"$build.log" 2>&1 \
    || web_fail "building $(basename "$src") failed, see $build.log"
  cmake --install "$build" >>"$build.log" 2>&1 || web_fail "installing $(basename "$src") failed, see $build.log"
}

build_libraries() {
  local work="$1" prefix="$2" start=$SECONDS
  say "building SDL2 (its configure step takes a few minutes)"
  cmake_install "$(source_dir "$work" libsdl2)" "$work/build-sdl2" "$prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  say "building freetype"
  cmake_install "$(source_dir "$work" freetype)" "$work/build-freetype" "$prefix" \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  say "building SDL2_ttf"
  cmake_install "$(source_dir "$work" libsdl2-ttf)" "$work/build-ttf" "$prefix" \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  say "building SDL2_image"
  cmake_install "$(source_dir "$work" libsdl2-image)" "$work/build-image" "$prefix" \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
  say "libraries built in $((SECONDS - start)) s"
}

# nlohmann::json is header-only: its headers and CMake package are copied as they are.
copy_json_headers() {
  local prefix="$1"
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

build_prefix() {
  local key="$1"
  local final="$AQUARIUM_WEB_CACHE/prefix-$key"
  local work="$AQUARIUM_WEB_CACHE/work"
  local partial="$final.partial"
  rm -rf "$work" "$partial"
  mkdir -p "$work" "$partial"
  fetch_sources "$work"
  build_libraries "$work" "$partial"
  copy_json_headers "$partial"
  # Older prefixes are of other versions and never used again.
  find "$AQUARIUM_WEB_CACHE" -mindepth 1 -maxdepth 1 -name 'prefix-*' ! -name "prefix-$key*" -exec rm -rf {} +
  mv "$partial" "$final"
  touch "$final/.complete"
  rm -rf "$work"
}

main() {
  local print_env=0 key
  [ "${1:-}" = "--print-env" ] && print_env=1
  install_packages
  key=$(web_prefix_key) || {
    as_root apt-get update -qq
    key=$(web_prefix_key) || web_fail "apt knows no version of the library sources"
  }
  mkdir -p "$AQUARIUM_WEB_CACHE"
  # One set-up at a time per cache (two CI runs may start together).
  exec 9>"$AQUARIUM_WEB_CACHE/.lock"
  flock 9
  prepare_emscripten_home
  web_export_env "$key"
  if [ ! -f "$AQUARIUM_WEB_PREFIX/.complete" ]; then
    local start=$SECONDS
    build_prefix "$key"
    say "web toolchain built in $((SECONDS - start)) s into $AQUARIUM_WEB_PREFIX"
  fi
  if [ "$print_env" -eq 1 ]; then
    local var
    for var in EM_CONFIG EM_CACHE NODE_PATH AQUARIUM_EMSCRIPTEN_ROOT AQUARIUM_WEB_PREFIX; do
      printf 'export %s=%q\n' "$var" "${!var}"
    done
  fi
}

main "$@"
