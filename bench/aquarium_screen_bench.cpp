// Frame time of the aquarium screen at its busiest: the full jar (ten fish of every species, five
// plants, filter, lamp and aerator, the side pot, the dirt at its most) with the status panel
// following the pour and the actions panel open beside it, while the feed bottle pours and is
// shaken. The screen updates one fixed step and draws under the software renderer; plain SDL
// replays the very calls of that drawing, kept as data (the floor the screen adds to); the ratio
// of the two is reported.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "aquarium/screen/residents_flow.hpp"
#include "aquarium/screen/top_buttons.hpp"
#include "bench_support.hpp"
#include "engine/draw/draw_recording.hpp"
#include "engine/draw/layer_target.hpp"
#include "engine/headless/headless.hpp"
#include "engine/tree/scene_tree.hpp"
#include "notices/achievement_ready_popup.hpp"
#include "notices/first_day_goal_popup.hpp"
#include "notices/fish_accountant_popup.hpp"
#include "notices/fish_unlock_popup.hpp"
#include "notices/notice_layouts.hpp"
#include "room/game_state_room_progress.hpp"
#include "room/room_scene.hpp"
#include "rules/fish/fish_factory.hpp"
#include "state/achievement_service.hpp"
#include "state/game_state.hpp"
#include "state/life_state_rules.hpp"
#include "support/game_screen_host.hpp"

namespace {

using namespace aq;

constexpr int64_t SLOT = 0;
constexpr double LOW_HUNGER = 20.0;  // kept low so that the portion never ends

// At rest with every story window closed, at rest under the full jar's notice or under the
// residents list, or pouring.
enum class JarActivity { Idle, IdleUnderNotice, IdleUnderResidentsList, Pouring };

class BusyScreen : public test::GameScreenHost {
public:
  // The full jar, at rest with its story windows closed, or with the bottle pouring; fish_count
  // fish (the ten of the full jar repeated) for the residents list.
  explicit BusyScreen(JarActivity activity = JarActivity::Pouring, int fish_count = 10) {
    make_game(&random_, &rules_);
    services.add(RoomProgress::SERVICE_NAME, std::make_shared<GameStateRoomProgress>(*state));
    state->load_or_create();
    register_aquarium_scene_layout(h.tree().layouts());
    register_notice_layouts(h.tree().layouts());
    fill_place(fish_count);
    h.tree().change_scene(AQUARIUM_LAYOUT);
    h.step(2);
    if (activity == JarActivity::Pouring) {
      start_pouring();
      // Drawn a few times as the game's loop does, so that the timed frames find the still
      // parts' pictures made, as every frame after the first does.
      for (int i = 0; i < 10; ++i) {
        update();
        draw();
      }
    } else {
      close_story_windows(activity == JarActivity::IdleUnderNotice);
      claim_every_goal();
      if (activity == JarActivity::IdleUnderResidentsList) {
        scene()->residents_flow().on_residents_button_pressed();
        h.step(60);
      }
    }
  }
  // The rules and the random source serve the screen until the tree is shut down.
  ~BusyScreen() { close(); }

  // One frame of the screen: the bottle shaken over the water, then the tree's step.
  void update() {
    ++frame_;
    h.mouse_move(bottle_at_ + Vector2{frame_ % 2 == 0 ? 9.0 : -9.0, 0.0}, true);
    h.step();
  }
  void draw() { bench::draw_and_flush(h); }
  // Puts the fish back to hungry between frames, so that the pour goes on for ever.
  void keep_pouring() {
    SlotRecord place = state->get_slot_data(SLOT);
    place["hunger_value"] = LOW_HUNGER;
    place["feeding_portion_hunger_mark"] = LOW_HUNGER;
    state->set_slot_data(SLOT, place, false);
  }
  bool pouring() { return scene()->care_tools().is_feeding(); }
  AquariumScene* scene() { return h.tree().current_scene_as<AquariumScene>(); }
  bool accountant_open() {
    auto* accountant = scene()->get_node_as<FishAccountantPopup>("UI/FishAccountantPopup");
    return accountant != nullptr && accountant->is_visible_in_tree();
  }

private:
  void fill_place(int fish_count) {
    const RuleContext ctx = state->rule_context();
    Record fish = Record::array();
    while (static_cast<int>(fish.size()) < fish_count) {
      for (Record& one : bench::full_jar_fish(ctx, clock.unix_now())) {
        if (static_cast<int>(fish.size()) < fish_count) fish.push_back(one);
      }
    }
    for (int i = 0; i < fish_count; ++i) fish[i]["position_norm"] = rec::from_vector2({0.15 + 0.07 * (i % 10), 0.2 + 0.06 * (i % 5)});
    Record plants = bench::full_jar_plants(ctx);
    for (Record& plant : plants) plant["created_unix"] = clock.unix_now() - 72 * 3600;
    state->set_slot_aquarium(SLOT, "jar3l");
    SlotRecord record = state->get_slot_data(SLOT);
    record["fish"] = fish;
    record["plants"] = plants;
    record["ground_id"] = "pebbles_brown";
    record["water_state"] = 0.0;
    record["hunger_value"] = LOW_HUNGER;
    record["equipment"] = bench::full_jar_equipment();
    record["decor"] = bench::full_jar_decor();
    state->set_slot_data(SLOT, record, false);
    state->current_slot_id = SLOT;
    state->current_aquarium_type = "jar3l";
    state->feed_stock = 1000;
    state->first_residents_tutorial_done = true;
    state->first_events_tutorial_done = true;
    state->save_now();
  }

public:
  // The rewards, goals and reminders a new game shows in its first seconds, closed as a player does
  // (but the accountant's note that the jar is full, when it is to stay open).
  void close_story_windows(bool keep_accountant = false) {
    for (int round = 0; round < 8; ++round) {
      h.step(60);
      AquariumScene& screen = *scene();
      if (auto* ready = screen.get_node_as<AchievementReadyPopup>("UI/AchievementReadyPopup"); ready && ready->is_visible()) {
        ready->close_popup();
      }
      if (auto* goal = screen.get_node_as<FirstDayGoalPopup>("UI/FirstDayGoalPopup"); goal && goal->is_visible()) {
        goal->close_popup();
      }
      if (auto* unlock = screen.get_node_as<FishUnlockPopup>("UI/FishUnlockPopup"); unlock && unlock->is_visible()) {
        unlock->close_popup();
      }
      if (auto* accountant = screen.get_node_as<FishAccountantPopup>("UI/FishAccountantPopup");
          !keep_accountant && accountant && accountant->is_visible()) {
        accountant->close_popup();
      }
    }
  }

  // Every goal counted as claimed and every species known, as in the save the idle measurement
  // opens: no goal waits for its reward (the goals button does not call for attention) and no
  // species notice comes up.
  void claim_every_goal() {
    for (const Record& goal : AchievementService(*state).get_achievement_catalog()) {
      state->claimed_achievements[rec::get_string(goal, "id")] = true;
    }
    for (const std::string& species : FishFactory::shop_species_ids()) state->unlocked_fish_species[species] = true;
    state->pending_fish_species_unlocks.clear();
    scene()->top_buttons().sync_goals_button_attention_from_state();
    h.step();
  }

private:
  // The bottle taken from the status panel and held over the water; the actions panel, which the
  // bottle folds away, opened again beside it. A story window that comes up meanwhile puts the
  // bottle away: it is closed and the bottle taken again.
  void start_pouring() {
    for (int attempt = 0; attempt < 4 && !pouring(); ++attempt) {
      close_story_windows();
      AquariumScene& screen = *scene();
      h.mouse_up(bottle_at_);
      screen.panels().on_status_panel_action_pressed("feed");
      h.step(60);
      if (AquariumActionsPanel* actions = screen.actions_panel()) actions->set_collapsed(false);
      bottle_at_ = screen.pivot()->to_global({40, -190});
      h.mouse_move(bottle_at_);
      h.step();
      h.mouse_down(bottle_at_);
      for (int i = 0; i < 240; ++i) {
        update();
        if (i % 60 == 0) keep_pouring();
      }
    }
  }

  SeededRandom random_{17};
  LifeStateRules rules_{clock, random_};
  Vector2 bottle_at_;
  int frame_ = 0;
};

// The recorded SDL calls of one frame, replayed with nothing else.
void replay(const DrawRecording& frame, SDL_Renderer* r) {
  for (const DrawRecording::Op& op : frame.ops) {
    switch (op.kind) {
      case DrawRecording::Kind::Clear:
        SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
        if (op.rect.w > 0) {
          SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
          SDL_RenderFillRectF(r, &op.rect);
          SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        } else {
          SDL_RenderClear(r);
        }
        break;
      case DrawRecording::Kind::Clip:
        SDL_RenderSetClipRect(r, op.clip ? &*op.clip : nullptr);
        break;
      case DrawRecording::Kind::Geometry:
        if (op.texture != nullptr) {
          SDL_SetTextureColorMod(op.texture, 255, 255, 255);
          SDL_SetTextureAlphaMod(op.texture, 255);
        }
        SDL_RenderGeometry(r, op.texture, frame.vertices.data() + op.first_vertex, static_cast<int>(op.vertex_count),
                           op.index_count > 0 ? frame.indices.data() + op.first_index : nullptr,
                           static_cast<int>(op.index_count));
        break;
      case DrawRecording::Kind::FillRect:
        SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderFillRectF(r, &op.rect);
        break;
      case DrawRecording::Kind::Copy:
        SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
        SDL_SetTextureAlphaMod(op.texture, op.color.a);
        SDL_RenderCopyExF(r, op.texture, &op.source, &op.rect, 0.0, nullptr, op.flip);
        break;
    }
  }
  SDL_RenderSetClipRect(r, nullptr);
  SDL_RenderFlush(r);
}

// Draws the current frame once more, untimed, into a recording.
void record(BusyScreen& screen, DrawRecording& out) {
  out.clear();
  screen.h.renderer().set_recording(&out);
  screen.h.draw();
  screen.h.renderer().set_recording(nullptr);
  SDL_RenderFlush(screen.h.renderer().sdl());
}

// Share of sample points where the replay's pixels differ from the screen's own drawing of the
// same frame: near 0 when the replay draws the same content.
double replay_difference(BusyScreen& screen, const DrawRecording& frame) {
  constexpr int STEP = 16;
  Headless& h = screen.h;
  std::vector<SDL_Color> drawn;
  h.draw();
  for (int y = 0; y < 720; y += STEP) {
    for (int x = 0; x < 1280; x += STEP) drawn.push_back(h.pixel(x, y));
  }
  replay(frame, h.renderer().sdl());
  size_t differ = 0, at = 0;
  for (int y = 0; y < 720; y += STEP) {
    for (int x = 0; x < 1280; x += STEP) {
      const SDL_Color a = drawn[at++], b = h.pixel(x, y);
      if (a.r != b.r || a.g != b.g || a.b != b.b) ++differ;
    }
  }
  return static_cast<double>(differ) / static_cast<double>(drawn.size());
}

constexpr int REFILL_FRAMES = 60;

void BM_aquarium_screen_busy_frame(benchmark::State& state) {
  BusyScreen screen;
  int frame = 0;
  for (auto _ : state) {
    if (++frame % REFILL_FRAMES == 0) {
      state.PauseTiming();
      screen.keep_pouring();
      state.ResumeTiming();
    }
    screen.update();
    screen.draw();
  }
  state.counters["pouring"] = screen.pouring() ? 1 : 0;
}
BENCHMARK(BM_aquarium_screen_busy_frame)->Unit(benchmark::kMillisecond);

void BM_plain_sdl_busy_screen_frame(benchmark::State& state) {
  BusyScreen screen;
  DrawRecording frame;
  record(screen, frame);
  state.counters["pixels_differ"] = replay_difference(screen, frame);
  for (auto _ : state) replay(frame, screen.h.renderer().sdl());
  state.counters["sdl_calls"] = static_cast<double>(frame.ops.size());
}
BENCHMARK(BM_plain_sdl_busy_screen_frame)->Unit(benchmark::kMillisecond);

// Both alternately in one run: frames of the screen timed, each recorded as it draws (a second
// drawing would find a layer that changes at every frame current, and draw the frame whole),
// followed (untimed) by what is done between frames, then plain SDL replaying that recording
// timed; reports both and their ratio.
template <typename Frame, typename Between>
void against_plain_sdl(benchmark::State& state, BusyScreen& screen, DrawRecording& frame, Frame run_frame,
                       Between between) {
  using clock = std::chrono::steady_clock;
  double screen_s = 0.0, plain_s = 0.0;
  for (auto _ : state) {
    frame.clear();
    screen.h.renderer().set_recording(&frame);
    const auto t0 = clock::now();
    run_frame();
    const auto t1 = clock::now();
    state.PauseTiming();
    screen.h.renderer().set_recording(nullptr);
    between();
    state.ResumeTiming();
    const auto t2 = clock::now();
    replay(frame, screen.h.renderer().sdl());
    const auto t3 = clock::now();
    screen_s += std::chrono::duration<double>(t1 - t0).count();
    plain_s += std::chrono::duration<double>(t3 - t2).count();
  }
  bench::report_against_plain_sdl(state, "screen_ms", screen_s, plain_s);
}

void BM_aquarium_screen_over_plain_sdl_ratio(benchmark::State& state) {
  BusyScreen screen;
  DrawRecording frame;
  int count = 0;
  double update_s = 0.0;
  against_plain_sdl(
      state, screen, frame,
      [&] {
        const auto t0 = std::chrono::steady_clock::now();
        screen.update();
        update_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        screen.draw();
      },
      [&] {
        if (++count % REFILL_FRAMES == 0) screen.keep_pouring();
      });
  state.counters["pouring"] = screen.pouring() ? 1 : 0;
  // The frame's step (input and game logic) before it is drawn.
  state.counters["update_ms"] = update_s * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_aquarium_screen_over_plain_sdl_ratio)->Unit(benchmark::kMillisecond);

// Draw calls (shapes, filled rectangles and copies) of a recorded frame.
double draw_calls(const DrawRecording& frame) {
  return static_cast<double>(std::count_if(frame.ops.begin(), frame.ops.end(), [](const DrawRecording::Op& op) {
    return op.kind == DrawRecording::Kind::Geometry || op.kind == DrawRecording::Kind::FillRect ||
           op.kind == DrawRecording::Kind::Copy;
  }));
}

// How the idle jar is left: its story windows closed or the full jar's notice open, its still
// parts as cached layers or every node drawn directly (on a renderer that may fail the layers),
// its loop frames drawn in their changed areas or whole.
struct IdleJar {
  JarActivity activity = JarActivity::Idle;
  bool layers = true;
  LayerFault fault = LayerFault::None;
  bool areas = true;
};

// The jar left alone, its goals claimed: the fish swim and the bubbles rise, nothing else moves.
// The loop's frame (one step, drawn as the picture changed) beside plain SDL replaying the calls
// of that frame as drawn; the frame's step and drawing apart, its calls and the pixels it drew.
void idle_frame(benchmark::State& state, const IdleJar& jar) {
  using clock = std::chrono::steady_clock;
  BusyScreen screen(jar.activity);
  Headless& h = screen.h;
  if (jar.activity == JarActivity::IdleUnderNotice && !screen.accountant_open()) {
    state.SkipWithError("the note that the jar is full did not open");
    return;
  }
  h.tree().set_cached_layers_enabled(jar.layers);
  h.tree().set_changed_areas_enabled(jar.areas);
  h.renderer().layer_scratch().inject_fault(jar.fault);
  for (int i = 0; i < 10; ++i) {
    h.step();
    if (h.tree().draw_if_changed({0, 0, 0, 1})) SDL_RenderFlush(h.renderer().sdl());
  }
  DrawRecording frame;
  double step_s = 0.0, draw_s = 0.0, pixels = 0.0, calls = 0.0;
  against_plain_sdl(
      state, screen, frame,
      [&] {
        const auto t0 = clock::now();
        h.step();
        const auto t1 = clock::now();
        if (h.tree().draw_if_changed({0, 0, 0, 1})) SDL_RenderFlush(h.renderer().sdl());
        step_s += std::chrono::duration<double>(t1 - t0).count();
        draw_s += std::chrono::duration<double>(clock::now() - t1).count();
      },
      [&] {
        pixels += static_cast<double>(h.tree().pixels_drawn());
        calls += draw_calls(frame);
      });
  const double frames = std::max<double>(1.0, static_cast<double>(state.iterations()));
  state.counters["step_ms"] = step_s * 1000.0 / frames;
  state.counters["draw_ms"] = draw_s * 1000.0 / frames;
  state.counters["draw_calls"] = calls / frames;
  state.counters["pixels_drawn"] = pixels / frames;
}

// With the layers (1) or every node drawn directly (0).
void BM_aquarium_screen_idle_frame(benchmark::State& state) {
  idle_frame(state, {JarActivity::Idle, state.range(0) != 0, LayerFault::None, true});
}
BENCHMARK(BM_aquarium_screen_idle_frame)->ArgName("layers")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same jar left alone under the note that it is full (a dimmer over the screen and the note's
// window), as a player who leaves the game running finds it: its loop frames drawn in the changed
// areas (1) or whole (0).
void BM_aquarium_screen_idle_notice_frame(benchmark::State& state) {
  idle_frame(state, {JarActivity::IdleUnderNotice, true, LayerFault::None, state.range(0) != 0});
}
BENCHMARK(BM_aquarium_screen_idle_notice_frame)->ArgName("areas")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same under the residents list, the largest window a player may leave open.
void BM_aquarium_screen_idle_residents_frame(benchmark::State& state) {
  idle_frame(state, {JarActivity::IdleUnderResidentsList, true, LayerFault::None, state.range(0) != 0});
}
BENCHMARK(BM_aquarium_screen_idle_residents_frame)->ArgName("areas")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// With the layers, on a renderer that fails them: it makes no target texture (1), will not draw
// into one (2), or cannot read one back (3). Each layer is then drawn directly.
void BM_aquarium_screen_idle_frame_layers_failing(benchmark::State& state) {
  idle_frame(state, {JarActivity::Idle, true, static_cast<LayerFault>(state.range(0)), true});
}
BENCHMARK(BM_aquarium_screen_idle_frame_layers_failing)->ArgName("fault")->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The press on the residents button of a place with that many fish, up to the drawn frame that
// shows the list: its one pass of the loop (the list built, laid out and drawn).
void BM_residents_list_open(benchmark::State& state) {
  BusyScreen screen(JarActivity::Idle, static_cast<int>(state.range(0)));
  Headless& h = screen.h;
  ResidentsPopup* list = screen.scene()->residents_popup();
  FontCache& fonts = h.renderer().fonts();
  // The screen as a player has it before pressing the button: on screen for a few frames of the
  // game's loop, as the idle frame's measurement has it, so that the copies the software renderer
  // keeps resampled once seen twice (the swimming fish, the plants) are kept already.
  for (int i = 0; i < 10; ++i) {
    h.step();
    bench::draw_and_flush(h);
  }
  // The first open is what a player sees; it is reported apart, with the lines it had the font measure.
  bool first = true;
  for (auto _ : state) {
    const uint64_t measured_before = fonts.texts_measured();
    const auto started = std::chrono::steady_clock::now();
    screen.scene()->residents_flow().on_residents_button_pressed();
    bench::draw_and_flush(h);
    state.PauseTiming();
    if (first) {
      state.counters["first_open_ms"] =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
      state.counters["first_open_measured"] = static_cast<double>(fonts.texts_measured() - measured_before);
      first = false;
    }
    if (!list->is_open()) state.SkipWithError("the residents list did not open");
    list->close_popup();
    h.step();
    bench::draw_and_flush(h);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_residents_list_open)->ArgName("fish")->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
