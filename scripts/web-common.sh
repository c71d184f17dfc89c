# shellcheck shell=bash
# Sourced by the web scripts: where the web toolchain is kept and the environment that uses it.
# The toolchain lives outside the work tree (by default in ~/.cache/aquarium-web) so that it
# survives fresh clones; AQUARIUM_WEB_CACHE moves it.

AQUARIUM_WEB_CACHE="${AQUARIUM_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/aquarium-web}"

# Bumped whenever the way the libraries are built changes, so old prefixes are not reused.
WEB_RECIPE=1

# Debian source packages built for the web, each named with the -dev package that versions it.
WEB_SOURCES=(libsdl2:libsdl2-dev freetype:libfreetype-dev libsdl2-ttf:libsdl2-ttf-dev libsdl2-image:libsdl2-image-dev)

web_fail() {
  echo "web: $*" >&2
  exit 1
}

# The folder of Emscripten's own files (the one holding emcc.py and cache/).
web_emscripten_root() {
  local emcc
  emcc=$(command -v emcc) || return 1
  dirname "$(readlink -f "$emcc")"
}

web_emscripten_version() {
  tr -d '"[:space:]' <"$(web_emscripten_root)/emscripten-version.txt" 2>/dev/null
}

# The version apt would install of a binary package, without a binNMU suffix.
web_candidate_version() {
  apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ {print $2}' | sed 's/+b[0-9]*$//'
}

# A folder name that changes whenever a library source, Emscripten or the recipe changes.
web_prefix_key() {
  local key pair version
  key="r${WEB_RECIPE}-em$(web_emscripten_version)"
  for pair in "${WEB_SOURCES[@]}"; do
    version=$(web_candidate_version "${pair#*:}")
    [ -n "$version" ] && [ "$version" != "(none)" ] || return 1
    key+="-${pair%%:*}_${version}"
  done
  echo "$key" | tr '+~:' '___'
}

web_emscripten_home() {
  echo "$AQUARIUM_WEB_CACHE/emscripten-$(web_emscripten_version)"
}

# Exports what emcc, emcmake and the CMake presets read. Needs the prefix key.
web_export_env() {
  local key="$1" home
  home=$(web_emscripten_home)
  export EM_CONFIG="$home/config"
  export EM_CACHE="$home/cache"
  # Debian's emcc finds acorn and the other JavaScript tools only through NODE_PATH.
  export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
  export AQUARIUM_EMSCRIPTEN_ROOT
  AQUARIUM_EMSCRIPTEN_ROOT=$(web_emscripten_root)
  export AQUARIUM_WEB_PREFIX="$AQUARIUM_WEB_CACHE/prefix-$key"
}
