// What the game costs while nothing happens and at start. Frames run as the game's loop runs
// them on a 60 Hz display (each a fixed step, drawn only when the picture changed) in the
// headless harness: one iteration is one simulated second, so its time is the CPU that second
// costs, and the counter drawn_per_s says how many of its 60 frames were drawn. The idle room
// settles to none; the busy screen (the room with a fish that swims by its own draw()) draws
// all 60. Then the start of the sound mixer on a machine without a sound card.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "aquarium/screen/aquarium_scene.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/headless/headless.hpp"
#include "room/game_state_room_progress.hpp"
#include "room/room_scene.hpp"
#include "room/scene_transition.hpp"
#include "room/startup_splash.hpp"
#include "state/game_state.hpp"
#include "state/state_rules.hpp"
#include "support/game_screen_host.hpp"

namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr int SETTLE_SECONDS = 3;

// The room of a new game in the harness, with the services it reads.
struct RoomBench : aq::test::GameScreenHost {
  aq::KeepingStateRules rules;

  RoomBench() {
    aq::register_startup_splash_layout(h.tree().layouts());
    aq::register_room_layout(h.tree().layouts());
    aq::register_aquarium_scene_layout(h.tree().layouts());
    services.add(aq::SceneTransition::SERVICE_NAME, std::make_shared<aq::SceneTransition>(h.tree()));
    make_game(nullptr, &rules);
    services.add(aq::RoomProgress::SERVICE_NAME, std::make_shared<aq::GameStateRoomProgress>(*state));
    state->load_or_create();
    h.tree().change_scene(aq::ROOM_LAYOUT);
    h.run_frames(SETTLE_SECONDS * FRAMES_PER_SECOND);
  }
  // The rules serve the game until the tree is shut down.
  ~RoomBench() { close(); }
};

// A fish drawn by its own draw() and moved by its own process(): every frame changes.
class Swimmer : public aq::Node2D {
public:
  using Node2D::Node2D;
  void process(double dt) override { x_ = x_ > 1200 ? 80 : x_ + dt * 120; }
  void draw(aq::Renderer& renderer, const aq::DrawState& state) override {
    renderer.fill_circle(state.transform, {x_, 360}, 24, {0.9, 0.5, 0.2, 1});
  }

private:
  double x_ = 80;
};

void run_simulated_seconds(benchmark::State& state, RoomBench& room) {
  const int drawn_before = room.h.presented_frames();
  for (auto _ : state) room.h.run_frames(FRAMES_PER_SECOND);
  const double seconds = static_cast<double>(state.iterations());
  state.counters["drawn_per_s"] = (room.h.presented_frames() - drawn_before) / seconds;
}

void BM_idle_room_simulated_second(benchmark::State& state) {
  RoomBench room;
  run_simulated_seconds(state, room);
}
BENCHMARK(BM_idle_room_simulated_second)->Unit(benchmark::kMillisecond);

void BM_busy_room_simulated_second(benchmark::State& state) {
  RoomBench room;
  room.h.tree().current_scene()->add<Swimmer>("Swimmer");
  run_simulated_seconds(state, room);
}
BENCHMARK(BM_busy_room_simulated_second)->Unit(benchmark::kMillisecond);

// The sound system starts (ALSA) on a machine without a sound card: the time the game's start
// waits for the mixer, and the time with its stop (where SDL waits for its device watcher,
// now on the mixer's own thread, joined when the mixer goes at exit).
void mixer_without_a_sound_card(benchmark::State& state, bool with_stop) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  for (auto _ : state) {
    auto mixer = std::make_unique<aq::AudioMixer>();
    if (mixer->available()) {
      state.SkipWithError("this machine has a sound device");
      break;
    }
    if (!with_stop) state.PauseTiming();
    mixer.reset();
    if (!with_stop) state.ResumeTiming();
  }
  unsetenv("SDL_AUDIODRIVER");
}

void BM_audio_mixer_start_without_a_sound_card(benchmark::State& state) { mixer_without_a_sound_card(state, false); }
BENCHMARK(BM_audio_mixer_start_without_a_sound_card)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_audio_mixer_start_and_stop_without_a_sound_card(benchmark::State& state) { mixer_without_a_sound_card(state, true); }
BENCHMARK(BM_audio_mixer_start_and_stop_without_a_sound_card)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
