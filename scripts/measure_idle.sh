#!/usr/bin/env bash
# Measures what the game costs while nothing happens, as a player without a GPU driver or a sound
# card would run it: a Release build under a virtual X display (Xvfb) with Mesa's software GL.
# Prints, with vsync asked for and with SDL_RENDER_VSYNC=0:
#   - the CPU the game uses over 20 s in the room at rest (all its threads), and its presents
#     per second there;
#   - the same for an aquarium left alone (place 0 of the four-jar test save, its times moved to
#     a minute ago and its goals claimed, opened by a click on the place), with the GL renderer
#     and with SDL's software renderer (presenting straight to the X server), each beside the
#     floor: a plain SDL window that copies one full-screen picture and as many fish-sized
#     sprites each frame; and their ratio;
#   - the aquarium left alone in headless Chromium (the site build, when it is built in
#     build-web/ and the browser tests' packages are installed), with the room at rest and the
#     floor page (a WebGL canvas copying one full-screen picture and the fish sprites) beside it;
#   - the time from launch to its first present, beside a plain SDL program's that only opens a
#     window and presents once (the medians of several launches each, taken in turn), and the
#     time to the game's first frame of its first screen (its second present: the first shows
#     the window's background as soon as the window opens).
# The presents are timed by a small preloaded library wrapped around SDL_RenderPresent (and the
# window surface's update of some areas, which a software-rendered frame may present alone), the
# same for both programs. Installs Xvfb from Debian's packages when it is missing.
#
# Usage: scripts/measure_idle.sh [idle seconds, default 20]
# Environment: AQ_MEASURE_BUILD (the Release build folder, default build-release),
# AQ_SETTLE_SECONDS (from launch to the room at rest, default 8), AQ_LAUNCHES (default 7),
# AQ_FISH (the fish of the aquarium's place, default 10).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${AQ_MEASURE_BUILD:-$root/build-release}"
idle_seconds="${1:-20}"
settle_seconds="${AQ_SETTLE_SECONDS:-8}"
launches="${AQ_LAUNCHES:-7}"
fish_count="${AQ_FISH:-10}"

fail() {
  echo "measure_idle: $*" >&2
  exit 1
}

# Installs a Debian package when its command is missing.
ensure_tool() {
  local command="$1" package="$2"
  command -v "$command" >/dev/null && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "$command is missing and there is no sudo to install it"
    sudo="sudo"
  fi
  echo "measure_idle: installing $package"
  $sudo apt-get update -qq || fail "apt-get update failed"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$package" >/dev/null || fail "apt-get install $package failed"
}

build_game() {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DAQUARIUM_TESTS=OFF -DAQUARIUM_BENCH=OFF -DAQUARIUM_EXAMPLES=OFF >/dev/null || fail "configure failed"
  cmake --build "$build" -j3 --target aquarium >/dev/null || fail "build failed"
}

# The present timer: notes the wall-clock time of every present and writes them out at exit.
write_tools() {
  cat >"$work/present_log.cpp" <<'EOF'
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {
long long now_ns() {
  timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}
struct Log {
  std::vector<long long> presents;
  Log() { presents.reserve(1 << 20); }
  ~Log() {
    const char* path = std::getenv("AQ_PRESENT_LOG");
    if (path == nullptr) return;
    if (FILE* f = std::fopen(path, "a")) {
      for (long long t : presents) std::fprintf(f, "present %lld\n", t);
      std::fclose(f);
    }
  }
};
Log log;
}  // namespace

void note_present() {
  const long long t = now_ns();
  if (log.presents.size() < 2) {
    // The first two are written at once: the launch runs may be stopped right after them.
    if (const char* path = std::getenv("AQ_PRESENT_LOG")) {
      if (FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, "%s %lld\n", log.presents.empty() ? "first" : "second", t);
        std::fclose(f);
      }
    }
  }
  log.presents.push_back(t);
}

extern "C" void SDL_RenderPresent(void* renderer) {
  using Present = void (*)(void*);
  static Present next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  next(renderer);
  note_present();
}

// The software renderer's frame that drew only its changed areas shows them through this.
extern "C" int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  using Update = int (*)(void*, const void*, int);
  static Update next = reinterpret_cast<Update>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
  const int result = next(window, rects, count);
  note_present();
  return result;
}
EOF
  cat >"$work/plain_window.cpp" <<'EOF'
// A plain SDL program: a window, a renderer asking for vsync, one cleared frame presented.
#include <SDL.h>
int main(int, char**) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* w = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  SDL_SetRenderDrawColor(r, 250, 240, 222, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  SDL_Event e;
  while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
  }
  SDL_Quit();
  return 0;
}
EOF
  g++ -O2 -shared -fPIC -o "$work/present_log.so" "$work/present_log.cpp" -ldl || fail "the present timer did not build"
  # shellcheck disable=SC2046
  g++ -O2 -o "$work/plain_window" "$work/plain_window.cpp" $(sdl2-config --cflags --libs) || fail "the plain program did not build"
  # shellcheck disable=SC2046
  g++ -O2 -o "$work/floor_window" "$root/scripts/measure/floor_window.cpp" $(sdl2-config --cflags --libs) ||
    fail "the floor program did not build"
}

# A virtual display on a free number: Xvfb writes the number it took once it accepts clients.
start_display() {
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    if [ -s "$work/display" ]; then
      export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
      return 0
    fi
    sleep 0.1
  done
  fail "Xvfb did not start"
}

cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${work:-}" ] && rm -rf "$work"
}

now_ns() { date +%s%N; }

# Starts a program with the present timer; sets app_pid. The log gets the launch time first.
launch() {
  local log="$1"
  shift
  : >"$log"
  echo "launch $(now_ns)" >>"$log"
  AQ_PRESENT_LOG="$log" LD_PRELOAD="$work/present_log.so" LIBGL_ALWAYS_SOFTWARE=1 \
    AQUARIUM_DATA_DIR="$work/save" "$@" >/dev/null 2>&1 &
  app_pid=$!
}

stop_app() {
  kill -TERM "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

# Milliseconds from launch to the present so marked in a log ("first", "second"), or "none".
present_ms() {
  awk -v mark="$2" '/^launch/ {l = $2} $1 == mark && !f {f = $2} END {if (f) printf "%.1f", (f - l) / 1e6; else print "none"}' "$1"
}

# One launch of a program until its present so marked; prints the milliseconds to its first
# present and to that one.
one_launch() {
  local mark="$1" log="$work/first.log"
  shift
  rm -rf "$work/save"
  launch "$log" "$@"
  for _ in $(seq 100); do
    grep -q "^$mark" "$log" && break
    sleep 0.05
  done
  stop_app
  echo "$(present_ms "$log" first) $(present_ms "$log" "$mark")"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# The medians of the game's first present and first screen frame and of the plain program's
# first present, the two launched in turn so that a busy moment of the machine falls on both.
first_present_medians() {
  local game_first=() game_screen=() plain=() i first mark
  for i in $(seq "$launches"); do
    read -r first mark < <(one_launch second "$build/aquarium")
    game_first+=("$first")
    game_screen+=("$mark")
    read -r first mark < <(one_launch first "$work/plain_window")
    plain+=("$first")
  done
  echo "$(printf '%s\n' "${game_first[@]}" | median) $(printf '%s\n' "${plain[@]}" | median)" \
    "$(printf '%s\n' "${game_screen[@]}" | median)"
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# The save of the aquarium at rest (see rest_aquarium_save.py), with every goal of the catalog.
write_aquarium_save() {
  rm -rf "$work/save"
  mkdir -p "$work/save"
  grep -o '^    {"[a-z0-9_]*", "' "$root/src/state/achievement_catalog.cpp" | cut -d'"' -f2 >"$work/goals"
  python3 "$root/scripts/measure/rest_aquarium_save.py" "$root/tests/data/saves/full_four_jars_v1.json" \
    "$work/save/aquarium_save_v1.json" "$work/goals" "$fish_count" || fail "the aquarium's save could not be written"
}

# The CPU share of the running program over the idle seconds, and the times it began and ended
# ("cpu t0 t1": the presents between them are counted once the program has written them at exit).
running_figures() {
  local t0 t1 c0 c1
  kill -0 "$app_pid" 2>/dev/null || fail "the program stopped before the measurement"
  t0=$(now_ns)
  c0=$(cpu_ticks "$app_pid")
  sleep "$idle_seconds"
  c1=$(cpu_ticks "$app_pid")
  t1=$(now_ns)
  awk -v t0="$t0" -v t1="$t1" -v c0="$c0" -v c1="$c1" -v hz="$(getconf CLK_TCK)" \
    'BEGIN {printf "%.1f %s %s\n", (c1 - c0) / hz / ((t1 - t0) / 1e9) * 100, t0, t1}'
}

# Presents per second in a log between the times of running_figures' answer.
presents_per_second() {
  local figures="$1" log="$2"
  awk -v f="$figures" 'BEGIN {split(f, a, " ")} /^present/ && $2 >= a[2] && $2 <= a[3] {n++}
    END {printf "%.1f\n", n / ((a[3] - a[2]) / 1e9)}' "$log"
}

# The aquarium at rest and its floor, one after the other, with one renderer (gl or software);
# with "notice" as the second argument, the full jar's notice that greets the player is left open
# over it (its dimmer over the whole screen), as a player who leaves the game running finds it.
aquarium_figures() {
  local renderer="$1" window_state="${2:-}" log="$work/aquarium.log" game floor window game_fps floor_fps label
  # The software renderer's picture goes to the X server as it is: by default SDL would put it
  # through a GL texture, Mesa's software GL here, which costs ten times the floor's drawing.
  if [ "$renderer" = software ]; then
    export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
  else
    unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
  fi
  write_aquarium_save
  launch "$log" "$build/aquarium"
  sleep "$settle_seconds"
  window=$(xdotool search --sync --pid "$app_pid" 2>/dev/null | head -1)
  [ -n "$window" ] || fail "no window of the game to click"
  # The first place of the room (250, 490 in the window), pressed as a real pointer would: SDL
  # takes no events sent to the window alone. The room may still be fading in at the first
  # press: it is pressed again while the game stays at rest (the room draws nothing).
  eval "$(xdotool getwindowgeometry --shell "$window")"
  for _ in 1 2 3; do
    xdotool mousemove --sync $((X + 250)) $((Y + 490)) sleep 0.3 mousedown 1 sleep 0.1 mouseup 1
    sleep "$settle_seconds"
    local c0
    c0=$(cpu_ticks "$app_pid")
    sleep 1
    [ $(($(cpu_ticks "$app_pid") - c0)) -gt 2 ] && break
  done
  # A greeting over the jar (the accountant's note that it is full) is closed by a press on its
  # dimmer, as a player does; with none, the press falls on the table beside the jar.
  if [ "$window_state" != notice ]; then
    xdotool mousemove --sync $((X + 200)) $((Y + 665)) sleep 0.3 mousedown 1 sleep 0.1 mouseup 1
  fi
  sleep 2
  game=$(running_figures)
  stop_app
  game_fps=$(presents_per_second "$game" "$log")
  launch "$log" "$work/floor_window" "$fish_count"
  sleep 2
  floor=$(running_figures)
  stop_app
  floor_fps=$(presents_per_second "$floor" "$log")
  unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
  label="$renderer renderer"
  [ "$window_state" = notice ] && label="$label, the full jar's notice open"
  if awk -v f="$game_fps" 'BEGIN {exit !(f < 1)}'; then
    echo "idle aquarium ($label): not measured, the aquarium did not open (no frames after the click)"
    return 0
  fi
  awk -v g="$game" -v f="$floor" -v gf="$game_fps" -v ff="$floor_fps" -v r="$label" -v n="$fish_count" 'BEGIN {
    split(g, a, " "); split(f, b, " ")
    ratio = b[1] > 0 ? a[1] / b[1] : 0
    printf "idle aquarium (%s, %d fish): %.1f %% CPU, %.1f presents per second; floor %.1f %% CPU, %.1f presents per second; ratio %.2f\n",
      r, n, a[1], gf, b[1], ff, ratio
  }'
}

# Runs the game into the room at rest and prints its CPU share and presents per second there.
idle_figures() {
  local log="$work/idle.log" figures
  rm -rf "$work/save"
  launch "$log" "$build/aquarium"
  sleep "$settle_seconds"
  figures=$(running_figures)
  stop_app
  awk -v f="$figures" -v s="$idle_seconds" '
    BEGIN {split(f, a, " ")}
    /^present/ && $2 < a[2] {start[++m] = $2}
    /^present/ && $2 >= a[2] && $2 <= a[3] {n++}
    END {
      # The most presents within one second of the start (the splash animates, then the room).
      for (i = 1; i <= m; i++) {
        while (start[i] - start[j + 1] > 1e9) j++
        if (i - j > peak) peak = i - j
      }
      printf "start: %d frames presented, at most %d in one second\n", m, peak
      printf "idle room: %.1f %% CPU over %.0f s, %.1f presents per second\n", a[1], s, n / s
    }' "$log"
}

measure_mode() {
  local label="$1" game plain screen
  echo "== vsync $label"
  idle_figures
  aquarium_figures gl
  aquarium_figures gl notice
  aquarium_figures software
  aquarium_figures software notice
  read -r game plain screen < <(first_present_medians)
  awk -v g="$game" -v p="$plain" -v s="$screen" -v n="$launches" 'BEGIN {
    printf "first present: game %.1f ms, plain SDL window %.1f ms (medians of %d launches in turn), ratio %.2f\n", g, p, n, g / p
    printf "its first screen drawn at %.1f ms, %.2f times the first present of the plain window\n", s, s / p
  }'
}

# The room at rest, the aquarium and the floor page in headless Chromium, when the site build
# and the browser tests' packages are there (bash tests/web/run.sh makes both).
chromium_figures() {
  local builds="$root/build-web"
  if [ ! -f "$builds/site_web/site/index.html" ] || [ ! -d "$root/tests/web/node_modules/playwright-core" ]; then
    echo "headless Chromium: not measured (run bash tests/web/run.sh first to build the site and its test packages)"
    return 0
  fi
  write_aquarium_save
  node "$root/scripts/measure/idle_chromium.mjs" "$root" "$builds" "$work/save/aquarium_save_v1.json" "$idle_seconds" \
    "$(getconf CLK_TCK)" "$fish_count" || echo "headless Chromium: the measurement failed"
}

main() {
  ensure_tool Xvfb xvfb
  ensure_tool xdotool xdotool
  build_game
  work="$(mktemp -d)"
  trap cleanup EXIT
  write_tools
  start_display
  echo "measure_idle: Release build, Xvfb $DISPLAY, Mesa software GL, $(nproc) cores"
  unset SDL_RENDER_VSYNC
  measure_mode "asked for"
  export SDL_RENDER_VSYNC=0
  measure_mode "off (SDL_RENDER_VSYNC=0)"
  unset SDL_RENDER_VSYNC
  echo "== headless Chromium"
  chromium_figures
}

main "$@"
