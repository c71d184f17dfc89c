// Frame time of a busy scene (200 sprites, 140 filled circles, 60 labels, 20 rounded panels)
// under the software renderer, drawn by the engine and by plain SDL calls with the same content
// prepared in advance (the floor the engine adds to), and the ratio of the two.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "engine/draw/circle.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"

namespace {

using aq::Color;
using aq::Vector2;

constexpr int SPRITES = 200;
constexpr int CIRCLES = 140;
constexpr int LABELS = 60;
constexpr int PANELS = 20;
constexpr int CIRCLE_SEGMENTS = 12;  // what the engine uses for these radii
constexpr int CORNER_SEGMENTS = 6;
constexpr double PANEL_RADIUS = 12.0;

// Spreads item i over an area of w by h with a margin of 40, without random numbers, so both
// builders get the same positions. Two large factors scale the fraction i / count and fmod wraps
// it into the area: item 1 of 20 in 1080 by 640 has t = 0.05, so x = 40 + 395.95 and y = 40 +
// (5236.45 mod 560) = 236.45. Both sides must exceed 80, or the wrap has no range.
Vector2 spot(int i, int count, double w, double h) {
  const double t = static_cast<double>(i) / count;
  return {40.0 + std::fmod(t * 7919.0, w - 80.0), 40.0 + std::fmod(t * 104729.0, h - 80.0)};
}

std::shared_ptr<aq::Texture> make_texture(aq::Renderer& renderer) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 150, 60, 255));
  auto texture = renderer.textures().from_surface(s);
  SDL_FreeSurface(s);
  return texture;
}

// The busy scene as engine nodes.
void build_scene(aq::Headless& h, const std::shared_ptr<aq::Texture>& texture) {
  auto screen = std::make_unique<aq::Node>("Bench");
  for (int i = 0; i < PANELS; ++i) {
    auto& panel = screen->add<aq::Panel>("Panel" + std::to_string(i),
                                         aq::StyleBox::flat({1, 0.97, 0.92, 1}, PANEL_RADIUS).set_border({0.6, 0.4, 0.3, 1}, 2));
    panel.set_rect({spot(i, PANELS, 1080, 640), {200, 80}});
  }
  for (int i = 0; i < SPRITES; ++i) {
    auto& sprite = screen->add<aq::Sprite>("Sprite" + std::to_string(i));
    sprite.set_texture(texture);
    sprite.set_position(spot(i, SPRITES, 1280, 720));
  }
  for (int i = 0; i < CIRCLES; ++i) {
    // Radii run from 6 to 12 in steps of 1; build_plain repeats this formula, the offset of 7 in
    // the position, and the half alpha as 128.
    auto& circle = screen->add<aq::Circle>("Circle" + std::to_string(i), 6.0 + i % 7, Color{1, 1, 1, 0.5});
    circle.set_position(spot(i + 7, CIRCLES, 1280, 720));
  }
  for (int i = 0; i < LABELS; ++i) {
    auto& label = screen->add<aq::Label>("Label" + std::to_string(i), "Рыбка " + std::to_string(i));
    // Must match the face and size that the benchmarks fetch for build_plain, or the two sets of
    // labels would differ.
    label.set_font(aq::FontFace::Regular, 16);
    label.set_rect({spot(i + 3, LABELS, 1180, 700), {100, 24}});
  }
  h.tree().set_scene(std::move(screen), "bench");
}

// The same content as prepared SDL data (the same triangles the engine makes), one call per item,
// nothing rebuilt per frame.
struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

struct PlainScene {
  std::vector<SDL_FRect> sprites;
  std::vector<Mesh> circles;
  std::vector<Mesh> panels;
  std::vector<SDL_Texture*> labels;
  std::vector<SDL_FRect> label_rects;
  // Owns just the label textures; the sprite texture belongs to the shared pointer in the
  // benchmark. The scene is declared after the Headless there, so this runs while the renderer
  // still exists.
  ~PlainScene() {
    for (SDL_Texture* t : labels) SDL_DestroyTexture(t);
  }
};

SDL_Vertex vertex(Vector2 p, SDL_Color c) { return SDL_Vertex{{float(p.x), float(p.y)}, c, {0, 0}}; }

// A centre and a ring as a triangle fan, appended to the mesh.
void add_fan(Mesh& mesh, Vector2 center, const std::vector<Vector2>& ring, SDL_Color c) {
  // Indices count from the mesh's existing vertices, so a fan can follow a band in one mesh: in a
  // panel the band takes 56 vertices and the fan's centre is number 56.
  const int base = int(mesh.vertices.size());
  mesh.vertices.push_back(vertex(center, c));
  for (const auto& p : ring) mesh.vertices.push_back(vertex(p, c));
  const int n = int(ring.size());
  // The modulo closes the ring: with 12 points from base 0, the last triangle is 0, 12, 1.
  for (int i = 0; i < n; ++i) mesh.indices.insert(mesh.indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
}

// The band between two rings of equal length, appended to the mesh.
void add_band(Mesh& mesh, const std::vector<Vector2>& outer, const std::vector<Vector2>& inner, SDL_Color c) {
  const int base = int(mesh.vertices.size());
  const int n = int(outer.size());
  for (int i = 0; i < n; ++i) {
    mesh.vertices.push_back(vertex(outer[size_t(i)], c));
    mesh.vertices.push_back(vertex(inner[size_t(i)], c));
  }
  for (int i = 0; i < n; ++i) {
    // a and b are the outer and inner point of step i, cc and d those of the next, and two
    // triangles fill the gap between them. With 28 points from base 0, the last step joins 54 and
    // 55 back to 0 and 1.
    const int a = base + 2 * i, b = a + 1, cc = base + 2 * ((i + 1) % n), d = cc + 1;
    mesh.indices.insert(mesh.indices.end(), {a, b, cc, cc, b, d});
  }
}

// Walks the four corners clockwise on screen, from the left end of the top-left arc. Each corner
// yields 7 points including both arc ends, so the straight sides come from joining neighbouring
// corners. Every ring has 28 points whatever its size, which lets add_band pair them.
std::vector<Vector2> rounded_ring(Vector2 at, Vector2 size, double r) {
  std::vector<Vector2> ring;
  const Vector2 centers[4] = {{at.x + r, at.y + r}, {at.x + size.x - r, at.y + r}, {at.x + size.x - r, at.y + size.y - r}, {at.x + r, at.y + size.y - r}};
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i <= CORNER_SEGMENTS; ++i) {
      const double a = std::numbers::pi * (1.0 + c * 0.5) + std::numbers::pi * 0.5 * i / CORNER_SEGMENTS;
      ring.push_back({centers[c].x + std::cos(a) * r, centers[c].y + std::sin(a) * r});
    }
  }
  return ring;
}

void build_plain(PlainScene& scene, SDL_Renderer* renderer, TTF_Font* font) {
  for (int i = 0; i < PANELS; ++i) {
    const Vector2 at = spot(i, PANELS, 1080, 640);
    const auto outer = rounded_ring(at, {200, 80}, PANEL_RADIUS);
    // Insetting by 2 on each side and cutting the radius from 12 to 10 keeps the corner centres in
    // place (2 + 10 = 12), so the border is 2 wide round the arcs too.
    const auto inner = rounded_ring({at.x + 2, at.y + 2}, {196, 76}, PANEL_RADIUS - 2);
    Mesh mesh;
    add_band(mesh, outer, inner, {153, 102, 76, 255});
    add_fan(mesh, {at.x + 100, at.y + 40}, inner, {255, 247, 235, 255});
    scene.panels.push_back(std::move(mesh));
  }
  for (int i = 0; i < SPRITES; ++i) {
    const Vector2 p = spot(i, SPRITES, 1280, 720);
    scene.sprites.push_back({float(p.x - 16), float(p.y - 16), 32, 32});
  }
  for (int i = 0; i < CIRCLES; ++i) {
    const Vector2 p = spot(i + 7, CIRCLES, 1280, 720);
    std::vector<Vector2> ring;
    // Stops before the full turn, since add_fan joins the last point to the first.
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
      const double a = 2 * std::numbers::pi * k / CIRCLE_SEGMENTS;
      ring.push_back({p.x + std::cos(a) * (6.0 + i % 7), p.y + std::sin(a) * (6.0 + i % 7)});
    }
    Mesh mesh;
    add_fan(mesh, p, ring, {255, 255, 255, 128});
    scene.circles.push_back(std::move(mesh));
  }
  for (int i = 0; i < LABELS; ++i) {
    const Vector2 p = spot(i + 3, LABELS, 1180, 700);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, ("Рыбка " + std::to_string(i)).c_str(), {40, 30, 20, 255});
    scene.labels.push_back(SDL_CreateTextureFromSurface(renderer, s));
    scene.label_rects.push_back({float(p.x), float(p.y), float(s->w), float(s->h)});
    SDL_FreeSurface(s);
  }
}

void draw_mesh(SDL_Renderer* r, const Mesh& m) {
  SDL_RenderGeometry(r, nullptr, m.vertices.data(), int(m.vertices.size()), m.indices.data(), int(m.indices.size()));
}

void draw_plain(const PlainScene& scene, SDL_Renderer* r, SDL_Texture* sprite) {
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  // Follows the order in which build_scene adds its nodes: panels, sprites, circles, labels.
  for (const auto& m : scene.panels) draw_mesh(r, m);
  for (const auto& rect : scene.sprites) SDL_RenderCopyF(r, sprite, nullptr, &rect);
  for (const auto& m : scene.circles) draw_mesh(r, m);
  for (size_t i = 0; i < scene.labels.size(); ++i) SDL_RenderCopyF(r, scene.labels[i], nullptr, &scene.label_rects[i]);
  // SDL may queue render calls; the flush makes the drawing happen inside the timed span, as in
  // draw_engine.
  SDL_RenderFlush(r);
}

void draw_engine(aq::Headless& h) {
  h.draw();
  SDL_RenderFlush(h.renderer().sdl());
}

void BM_engine_busy_scene_frame(benchmark::State& state) {
  aq::Headless h;
  auto texture = make_texture(h.renderer());
  build_scene(h, texture);
  for (auto _ : state) draw_engine(h);
}
BENCHMARK(BM_engine_busy_scene_frame)->Unit(benchmark::kMillisecond);

void BM_plain_sdl_busy_scene_frame(benchmark::State& state) {
  aq::Headless h;
  auto texture = make_texture(h.renderer());
  PlainScene scene;
  build_plain(scene, h.renderer().sdl(), h.renderer().fonts().get(aq::FontFace::Regular, 16));
  for (auto _ : state) draw_plain(scene, h.renderer().sdl(), texture->sdl());
}
BENCHMARK(BM_plain_sdl_busy_scene_frame)->Unit(benchmark::kMillisecond);

// Both drawings alternately in one run, reported as per-frame figures and their ratio.
void BM_engine_over_plain_sdl_ratio(benchmark::State& state) {
  // Declared first so that it is destroyed last, after the texture and the plain scene made with
  // its renderer.
  aq::Headless h;
  auto texture = make_texture(h.renderer());
  build_scene(h, texture);
  PlainScene scene;
  build_plain(scene, h.renderer().sdl(), h.renderer().fonts().get(aq::FontFace::Regular, 16));
  using clock = std::chrono::steady_clock;
  double engine_s = 0.0, plain_s = 0.0;
  for (auto _ : state) {
    const auto t0 = clock::now();
    draw_engine(h);
    // One reading ends the engine's span and starts the plain one; alternating within each pass
    // lets slow changes in machine speed fall on both sums.
    const auto t1 = clock::now();
    draw_plain(scene, h.renderer().sdl(), texture->sdl());
    const auto t2 = clock::now();
    engine_s += std::chrono::duration<double>(t1 - t0).count();
    plain_s += std::chrono::duration<double>(t2 - t1).count();
  }
  aq::bench::report_against_plain_sdl(state, "engine_ms", engine_s, plain_s);
}
BENCHMARK(BM_engine_over_plain_sdl_ratio)->Unit(benchmark::kMillisecond);

}  // namespace
