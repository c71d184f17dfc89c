// Frame time of the aquarium screen at its busiest: the full jar (ten fish of every species, five
// plants, filter, lamp and aerator, the side pot, the dirt at its most) with the status panel
// following the pour and the actions panel open beside it, while the feed bottle pours and is
// shaken. The screen updates one fixed step and draws under the software renderer; plain SDL
// replays the very calls of that drawing, kept as data (the floor the screen adds to); the ratio
// of the two is reported.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "base/paths.hpp"
#include "base/service_registry.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/draw/draw_recording.hpp"
#include "engine/headless/headless.hpp"
#include "notices/achievement_ready_popup.hpp"
#include "notices/first_day_goal_popup.hpp"
#include "notices/fish_unlock_popup.hpp"
#include "notices/notice_layouts.hpp"
#include "platform/aquarium_localization.hpp"
#include "room/game_state_room_progress.hpp"
#include "room/room_scene.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "state/game_state.hpp"
#include "state/life_state_rules.hpp"

namespace {

using namespace aq;

constexpr int64_t SLOT = 0;
constexpr double LOW_HUNGER = 20.0;  // kept low so that the portion never ends

class BusyScreen {
public:
  BusyScreen() {
    folder_ = std::filesystem::temp_directory_path() / ("aq_screen_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    h_.tree().set_services(&services_);
    services_.add("Aqua_L10n", std::make_shared<AquariumLocalization>(resource_root()));
    GameState::Setup setup;
    setup.clock = &clock_;
    setup.random = &random_;
    setup.data_folder = folder_.string();
    setup.rules = &rules_;
    state_ = std::make_shared<GameState>(setup);
    services_.add(GameState::SERVICE_NAME, state_);
    services_.add(RoomProgress::SERVICE_NAME, std::make_shared<GameStateRoomProgress>(*state_));
    state_->load_or_create();
    register_aquarium_scene_layout(h_.tree().layouts());
    register_notice_layouts(h_.tree().layouts());
    fill_place();
    h_.tree().change_scene(AQUARIUM_LAYOUT);
    h_.step(2);
    start_pouring();
  }
  ~BusyScreen() {
    h_.tree().shutdown();
    h_.tree().set_services(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  Headless& h() { return h_; }

  // One frame of the screen: the bottle shaken over the water, then the tree's step.
  void update() {
    ++frame_;
    h_.mouse_move(bottle_at_ + Vector2{frame_ % 2 == 0 ? 9.0 : -9.0, 0.0}, true);
    h_.step();
  }
  void draw() {
    h_.draw();
    SDL_RenderFlush(h_.renderer().sdl());
  }
  // Puts the fish back to hungry between frames, so that the pour goes on for ever.
  void keep_pouring() {
    SlotRecord place = state_->get_slot_data(SLOT);
    place["hunger_value"] = LOW_HUNGER;
    place["feeding_portion_hunger_mark"] = LOW_HUNGER;
    state_->set_slot_data(SLOT, place, false);
  }
  bool pouring() { return scene()->care_tools().is_feeding(); }

private:
  AquariumScene* scene() { return h_.tree().current_scene_as<AquariumScene>(); }

  void fill_place() {
    const RuleContext ctx = state_->rule_context();
    const char* species[] = {"kotfish", "fish_02_spoon_tail", "fish_03_mosquito_tail", "fish_04_puddle_pancake",
                             "fish_05_bubble_loach"};
    Record fish = Record::array();
    for (int i = 0; i < 10; ++i) {
      Record one = FishFactory::create_fish(ctx, species[i % 5], i % 2 ? "female" : "male", "");
      one["created_unix"] = clock_.unix_now() - (i % 3 == 0 ? 60 : 3 * 3600);
      one["position_norm"] = rec::from_vector2({0.15 + 0.07 * i, 0.2 + 0.06 * (i % 5)});
      fish.push_back(one);
    }
    Record plants = Record::array();
    const double spots[][2] = {{0.28, 0.89}, {0.43, 0.91}, {0.58, 0.91}, {0.72, 0.89}, {0.5, 0.86}};
    const char* plant_ids[] = {"basic_bush", "lazy_grass", "bubble_weed", "unsure_moss", "basic_bush"};
    for (int i = 0; i < 5; ++i) {
      Record plant = AquariumPlantRuntime::create_plant(plant_ids[i], ctx, rec::from_vector2({spots[i][0], spots[i][1]}));
      plant["created_unix"] = clock_.unix_now() - 72 * 3600;
      plants.push_back(plant);
    }
    Record pot = Record::object();
    pot["decor_id"] = "honest_moss_pot_01";
    pot["placement_id"] = "aquarium_side_pot";
    pot["placement_group"] = "aquarium_side_decor";
    state_->set_slot_aquarium(SLOT, "jar3l");
    SlotRecord record = state_->get_slot_data(SLOT);
    record["fish"] = fish;
    record["plants"] = plants;
    record["ground_id"] = "pebbles_brown";
    record["water_state"] = 0.0;
    record["hunger_value"] = LOW_HUNGER;
    record["equipment"] = Record::array({"filter_small_02", "lamp_basic", "aerator_basic"});
    record["decor"] = Record::array({pot});
    state_->set_slot_data(SLOT, record, false);
    state_->current_slot_id = SLOT;
    state_->current_aquarium_type = "jar3l";
    state_->feed_stock = 1000;
    state_->first_residents_tutorial_done = true;
    state_->first_events_tutorial_done = true;
    state_->save_now();
  }

  // The rewards and goals a new game shows in its first seconds, closed as a player does.
  void close_story_windows() {
    for (int round = 0; round < 8; ++round) {
      h_.step(60);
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
    }
  }

  // The bottle taken from the status panel and held over the water; the actions panel, which the
  // bottle folds away, opened again beside it. A story window that comes up meanwhile puts the
  // bottle away: it is closed and the bottle taken again.
  void start_pouring() {
    for (int attempt = 0; attempt < 4 && !pouring(); ++attempt) {
      close_story_windows();
      AquariumScene& screen = *scene();
      h_.mouse_up(bottle_at_);
      screen.panels().on_status_panel_action_pressed("feed");
      h_.step(60);
      if (AquariumActionsPanel* actions = screen.actions_panel()) actions->set_collapsed(false);
      bottle_at_ = screen.pivot()->to_global({40, -190});
      h_.mouse_move(bottle_at_);
      h_.step();
      h_.mouse_down(bottle_at_);
      for (int i = 0; i < 240; ++i) {
        update();
        if (i % 60 == 0) keep_pouring();
      }
    }
  }

  std::filesystem::path folder_;
  FakeClock clock_{1798675200};
  SeededRandom random_{17};
  LifeStateRules rules_{clock_, random_};
  ServiceRegistry services_;
  std::shared_ptr<GameState> state_;
  Headless h_;
  Vector2 bottle_at_;
  int frame_ = 0;
};

// The recorded SDL calls of one frame, replayed with nothing else.
void replay(const DrawRecording& frame, SDL_Renderer* r) {
  for (const DrawRecording::Op& op : frame.ops) {
    switch (op.kind) {
      case DrawRecording::Kind::Clear:
        SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderClear(r);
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
  screen.h().renderer().set_recording(&out);
  screen.h().draw();
  screen.h().renderer().set_recording(nullptr);
  SDL_RenderFlush(screen.h().renderer().sdl());
}

// Share of sample points where the replay's pixels differ from the screen's own drawing of the
// same frame: near 0 when the replay draws the same content.
double replay_difference(BusyScreen& screen, const DrawRecording& frame) {
  constexpr int STEP = 16;
  Headless& h = screen.h();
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
  for (auto _ : state) replay(frame, screen.h().renderer().sdl());
  state.counters["sdl_calls"] = static_cast<double>(frame.ops.size());
}
BENCHMARK(BM_plain_sdl_busy_screen_frame)->Unit(benchmark::kMillisecond);

// Both alternately in one run: the screen's update and draw, then plain SDL replaying that same
// frame; per-frame figures and their ratio.
void BM_aquarium_screen_over_plain_sdl_ratio(benchmark::State& state) {
  BusyScreen screen;
  DrawRecording frame;
  using clock = std::chrono::steady_clock;
  double screen_s = 0.0, plain_s = 0.0;
  int count = 0;
  for (auto _ : state) {
    const auto t0 = clock::now();
    screen.update();
    screen.draw();
    const auto t1 = clock::now();
    state.PauseTiming();
    if (++count % REFILL_FRAMES == 0) screen.keep_pouring();
    record(screen, frame);
    state.ResumeTiming();
    const auto t2 = clock::now();
    replay(frame, screen.h().renderer().sdl());
    const auto t3 = clock::now();
    screen_s += std::chrono::duration<double>(t1 - t0).count();
    plain_s += std::chrono::duration<double>(t3 - t2).count();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["screen_ms"] = screen_s * 1000.0 / frames;
  state.counters["plain_sdl_ms"] = plain_s * 1000.0 / frames;
  state.counters["ratio"] = plain_s > 0.0 ? screen_s / plain_s : 0.0;
  state.counters["pouring"] = screen.pouring() ? 1 : 0;
}
BENCHMARK(BM_aquarium_screen_over_plain_sdl_ratio)->Unit(benchmark::kMillisecond);

}  // namespace
