// Two identical trees of the engine's nodes, changed alike at random frame after frame: the one
// drawing its loop frames in the changed areas must show, after every frame, exactly the pixels of
// the one drawing every frame whole. Both draw into a window's surface, as the desktop game does,
// so that SDL can make that surface anew under them.

#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/circle.hpp"
#include "engine/draw/line.hpp"
#include "engine/draw/polygon.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"

namespace aq {
namespace {

// World::make has a case for each kind, and a new kind needs one there as well as an entry in
// KIND_TABLE. World::add picks the entry by pick % 10, so 3 of the 10 draws give a Sprite.
enum class Kind { Sprite, Label, Panel, Line, Polygon, Circle, ColorRect, ClipBox };
// Sprites the most: they have the most ways to be drawn (copied, resampled, mirrored, rotated).
const Kind KIND_TABLE[] = {Kind::Sprite, Kind::Sprite, Kind::Sprite, Kind::Label,  Kind::Panel,
                           Kind::Line,   Kind::Polygon, Kind::Circle, Kind::ColorRect, Kind::ClipBox};

// run_seed uses the value of a change as an index into CHANGE_NAMES, so both lists must keep the
// same order and length. A change also needs a case in World::apply and an entry in the weighted
// table of random_op, or it is never drawn.
enum class Change {
  Add, Move, Scale, Rotate, Colour, Visibility, Z, Reparent, Caching, Free, Text, Size,
  TextureFilter, TexturePixels, Background, Backdrop, Expose, Resize,
};
const char* const CHANGE_NAMES[] = {"add", "move", "scale", "rotate", "colour", "visibility", "z", "reparent", "caching",
                                    "free", "text", "size", "filter", "pixels", "background", "backdrop", "expose", "resize"};

// One change, with every random number it needs drawn beforehand, so that both trees take it alike.
struct Op {
  Change change = Change::Move;
  size_t target = 0, other = 0;  // nodes by the order they were made, or textures
  // One number serves several choices of the same op, each taking its own remainder: World::add
  // uses pick % 3 for the parent and pick % 10 for the kind.
  int pick = 0;
  // Uniform numbers from 0 up to 1, read by position. In World::add, u[0] and u[1] place the node,
  // u[2] to u[4] are its colour and u[5] gives both opacity and size; make reads u[2] to u[4]
  // again for details of shape.
  double u[6] = {};
};

const char* const TEXTS[] = {"Glyph jqpy", "Рыбки плавают", "Ağaç ğüşıö", "Año señor", "g", "WWW ___ yyy"};
// The modulus for indexing TEXTS, so it must not exceed the number of texts there.
constexpr int TEXT_COUNT = 6;

// Reads three numbers in a row, so a pointer into Op::u may start at index 3 at the latest;
// World::add passes u + 2 and reads u[2] to u[4].
Color colour_of(const double* u, double alpha) { return {u[0], u[1], u[2], alpha}; }
// Linear: u = 0.5 between -150 and 1400 gives 625.
double between(double u, double low, double high) { return low + (high - low) * u; }

// Textures of a few sizes with see-through, half and opaque pixels, smoothed or not.
SDL_Surface* pattern_surface(int w, int h, int seed) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* pixels = static_cast<uint32_t*>(surface->pixels);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The tests are taken in order, so a clear pixel wins over an opaque one; what is left gets
      // 90 to 249. With seed 0 and y 0, x = 0 gives 0, x = 3 gives 255 and x = 1 gives 97.
      const uint32_t alpha = (x + y + seed) % 7 == 0 ? 0 : (x * 13 + seed) % 3 == 0 ? 255 : 90 + (x * 7 + y) % 160;
      // The pitch counts bytes and may be wider than the row, so it is divided by 4 to step in
      // pixels rather than using w.
      pixels[y * surface->pitch / 4 + x] =
          alpha << 24 | ((x * 41 + seed * 9) % 256) << 16 | ((y * 23 + seed) % 256) << 8 | ((x * y + seed * 5) % 256);
    }
  }
  // The caller owns the surface and must free it.
  return surface;
}

// One of the two trees with all it needs. Nothing in it draws random numbers: two worlds given the
// same ops in the same order hold matching nodes at the same indices, which is what lets one op
// name a node in both.
struct World {
  Headless h{HeadlessRenderer::SoftwareWindow};
  Node* screen = nullptr;
  std::vector<Handle<Node>> nodes;  // in the order made; a freed one answers null
  // A second list for choosing parents; each box here is also in nodes, so it can be moved, freed
  // or reparented like the others.
  std::vector<Handle<Node>> clip_boxes;
  // Shared by the sprites, so a new filter or new pixels in one texture change each sprite that
  // uses it without touching the nodes.
  std::vector<std::shared_ptr<Texture>> textures;
  // Kept out of nodes, so no op can free or reparent it; apply relies on this and uses the handle
  // without a check.
  Handle<ColorRect> backdrop;
  // The clear colour is not part of the tree: run_seed hands it to run_frames at each frame.
  Color background{0.12, 0.1, 0.2, 1};

  // When the headless game did not start, this returns with screen still null and no textures, so
  // ok() must be checked before the first apply.
  World(bool areas, int backdrop_kind) {
    if (!h.ok()) return;
    // The one setting in which the two worlds differ.
    h.tree().set_changed_areas_enabled(areas);
    auto s = std::make_unique<Node>("Screen");
    screen = s.get();
    h.tree().set_scene(std::move(s), "test");
    const SDL_Point sizes[] = {{64, 48}, {31, 17}, {120, 90}, {9, 40}};
    for (int i = 0; i < 4; ++i) {
      SDL_Surface* surface = pattern_surface(sizes[i].x, sizes[i].y, i);
      textures.push_back(h.renderer().textures().from_surface(surface));
      SDL_FreeSurface(surface);
      textures.back()->set_filter(i % 2 == 0 ? TextureFilter::Linear : TextureFilter::Nearest);
    }
    // An opaque backdrop under everything, at first hidden (the clear shows), shown or kept as a
    // cached layer.
    auto& back = screen->add<ColorRect>("Backdrop", Color{0.5, 0.7, 0.85, 1});
    back.set_rect({{0, 0}, {1280, 720}});
    // Below the range of -3 to 3 that Change::Z gives.
    back.set_z_index(-10);
    back.set_visible(backdrop_kind > 0);
    back.set_cached_layer(backdrop_kind == 2);
    backdrop = back.handle<ColorRect>();
  }

  // Wraps the index around the list: 25 among 20 made picks number 5. Answers null for an empty
  // list, a freed node, or one queued for deletion, so a node on its way out takes no further
  // changes.
  static Node* live(const std::vector<Handle<Node>>& made, size_t index) {
    Node* n = made.empty() ? nullptr : made[index % made.size()].get();
    return n != nullptr && !n->is_queued_for_deletion() ? n : nullptr;
  }
  Node* live(size_t index) const { return live(nodes, index); }

  // A change that finds no live node, or one of the wrong type, does nothing, though run_seed
  // still logs it. The casts give null for a null node, so checking their result covers both
  // cases.
  void apply(const Op& op) {
    Node* n = live(op.target);
    auto* n2d = dynamic_cast<Node2D*>(n);
    switch (op.change) {
      case Change::Add: add(op); break;
      case Change::Move:
        // The range passes the 1280 by 720 screen on all sides, so nodes also leave it, cross its
        // edges and come back.
        if (n2d) n2d->set_position({between(op.u[0], -150, 1400), between(op.u[1], -120, 820)});
        break;
      case Change::Scale:
        // A negative horizontal scale mirrors the node; the vertical one stays positive.
        if (n2d) n2d->set_scale({between(op.u[0], -2.4, 2.6), between(op.u[1], 0.3, 2.4)});
        break;
      case Change::Rotate:
        // A third of the picks set the node upright again, so unrotated drawing does not die out
        // as the run goes on.
        if (n2d) n2d->set_rotation(op.pick % 3 == 0 ? 0.0 : between(op.u[0], -3.2, 3.2));
        break;
      case Change::Colour:
        if (n) n->set_modulate(colour_of(op.u, op.pick % 2 == 0 ? 1.0 : op.u[3]));
        break;
      case Change::Visibility:
        if (n) n->set_visible(!n->is_visible());
        break;
      case Change::Z:
        // Seven values from -3 to 3: pick 10 gives 0.
        if (n) n->set_z_index(op.pick % 7 - 3);
        break;
      case Change::Reparent: reparent(n, live(op.other)); break;
      case Change::Caching:
        if (n) n->set_cached_layer(!n->is_cached_layer());
        break;
      case Change::Free:
        if (n) n->queue_free();
        break;
      case Change::Text:
        if (auto* label = dynamic_cast<Label*>(n)) label->set_text(TEXTS[op.pick % TEXT_COUNT]);
        break;
      case Change::Size:
        // Sizes start at 0, so a control may become empty or almost so.
        if (auto* control = dynamic_cast<Control*>(n)) control->set_size({between(op.u[0], 0, 420), between(op.u[1], 0, 260)});
        break;
      case Change::TextureFilter: {
        // Chosen by other and independent of the target node, so it takes effect even when that
        // node is gone.
        Texture& texture = *textures[op.other % textures.size()];
        texture.set_filter(op.pick % 2 == 0 ? TextureFilter::Linear : TextureFilter::Nearest);
        break;
      }
      case Change::TexturePixels: repaint(*textures[op.other % textures.size()], op.pick); break;
      case Change::Background: background = colour_of(op.u, 1.0); break;
      case Change::Backdrop:
        // Remainder 0 hides it, 1 shows it plain, 2 shows it as a cached layer. Both flags are set
        // each time, so no earlier state lingers.
        backdrop->set_visible(op.pick % 3 != 0);
        backdrop->set_cached_layer(op.pick % 3 == 2);
        break;
      case Change::Expose: h.window_event(SDL_WINDOWEVENT_EXPOSED); break;
      case Change::Resize:
        h.remake_window_surface();
        // Told before the frame, or never: the surface made anew must be told apart by itself.
        if (op.pick % 2 == 0) h.window_event(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 720);
        break;
    }
  }

  void repaint(Texture& texture, int seed) {
    // The same size as the texture, since update is given no rectangle. Adding 17 keeps the seed
    // away from 0 to 3, with which the textures were first made.
    SDL_Surface* surface = pattern_surface(texture.width(), texture.height(), 17 + seed);
    texture.update(nullptr, surface->pixels, surface->pitch);
    SDL_FreeSurface(surface);
  }

  void add(const Op& op) {
    // Under the screen, a clipping box or any node made before.
    Node* parent = op.pick % 3 == 0 ? live(clip_boxes, op.other) : op.pick % 3 == 1 ? live(op.other) : nullptr;
    // Reached for the third remainder, and also when the list is empty or the node picked is gone,
    // so an Add makes a node whatever the state of the tree.
    if (parent == nullptr) parent = screen;
    const Vector2 at{between(op.u[0], -100, 1350), between(op.u[1], -80, 780)};
    // Opaque when u[5] is below 0.4, otherwise from 0.53 up to 0.95.
    const Color colour = colour_of(op.u + 2, op.u[5] < 0.4 ? 1.0 : 0.25 + op.u[5] * 0.7);
    Node& made = make(KIND_TABLE[static_cast<size_t>(op.pick) % std::size(KIND_TABLE)], *parent, op, colour);
    // Under another parent the offset shrinks to a fifth, at most (270, 156), so that a child
    // starts near its parent instead of far off the screen.
    if (auto* n2d = dynamic_cast<Node2D*>(&made)) n2d->set_position(parent == screen ? at : at * 0.2);
    nodes.push_back(made.handle());
  }

  // The parent owns the node made; the reference is only for placing and listing it. Size runs
  // from 6 to 160 on the same u[5] that add uses for opacity, so nodes smaller than about 67 are
  // opaque and larger ones see-through.
  Node& make(Kind kind, Node& parent, const Op& op, Color colour) {
    const double size = between(op.u[5], 6, 160);
    switch (kind) {
      case Kind::Sprite: {
        auto& sprite = parent.add<Sprite>("Sprite");
        // An Add has no target node, so target is free to choose the texture.
        sprite.set_texture(textures[op.target % textures.size()]);
        // Sprites come from picks ending in 0, 1 or 2, and only 1 is odd, so a third of them are
        // scaled here.
        if (op.pick % 2 == 1) sprite.set_scale({between(op.u[2], 0.4, 2.37), between(op.u[3], 0.5, 2.1)});
        // The two limits do not overlap, so a new sprite is mirrored one way at most.
        sprite.set_flip_h(op.u[4] < 0.3);
        sprite.set_flip_v(op.u[4] > 0.8);
        sprite.set_modulate(colour);
        return sprite;
      }
      case Kind::Label: {
        auto& label = parent.add<Label>("Label", TEXTS[op.target % TEXT_COUNT]);
        label.set_rect({{0, 0}, {size * 2, size * 0.5 + 14}});
        label.set_font(FontFace::Regular, 12 + static_cast<int>(op.u[3] * 30));
        label.set_color(colour);
        // Widths 1 to 4, since u[4] is below 0.5 here.
        if (op.u[4] < 0.5) label.set_outline(1 + static_cast<int>(op.u[4] * 8), {0.1, 0.05, 0.0, 1});
        return label;
      }
      case Kind::Panel: {
        StyleBox box = StyleBox::flat(colour, op.u[4] * 24);
        if (op.u[3] < 0.6) box.set_border({0.3, 0.2, 0.1, op.u[3] + 0.3}, 1 + op.u[3] * 6);
        if (op.u[2] < 0.5) box.set_shadow({0, 0, 0, 0.4}, 2 + op.u[2] * 20, {op.u[2] * 8, 4});
        auto& panel = parent.add<Panel>("Panel", box);
        panel.set_rect({{0, 0}, {size * 1.6, size}});
        return panel;
      }
      case Kind::Line: {
        auto& line = parent.add<Line>("Line");
        // The last point lies left of the node's origin, so what is drawn does not start at its
        // position.
        line.set_points({{0, 0}, {size, size * 0.3}, {size * 0.4, size}, {-size * 0.2, size * 0.6}});
        line.set_width(1 + op.u[4] * 14);
        line.set_color(colour);
        line.set_closed(op.u[3] < 0.5);
        return line;
      }
      case Kind::Polygon: {
        auto& polygon = parent.add<Polygon>("Polygon");
        // The third point is pushed inwards, which makes the shape concave.
        polygon.set_points({{0, 0}, {size, size * 0.2}, {size * 0.5, size * 0.45}, {size * 0.9, size}, {-size * 0.1, size * 0.8}});
        polygon.set_color(colour);
        if (op.u[4] < 0.4) polygon.set_outline({0.9, 0.9, 0.2, 1}, 1 + op.u[4] * 10);
        return polygon;
      }
      case Kind::Circle: {
        auto& circle = parent.add<Circle>("Circle", size * 0.5, colour);
        if (op.u[4] < 0.3) circle.set_ring_width(1 + op.u[4] * 12);
        return circle;
      }
      case Kind::ColorRect: {
        auto& rect = parent.add<ColorRect>("ColorRect", colour);
        rect.set_rect({{0, 0}, {size * 1.3, size * 0.7}});
        return rect;
      }
      case Kind::ClipBox: {
        auto& box = parent.add<Control>("ClipBox");
        box.set_rect({{0, 0}, {size * 2.5, size * 1.5}});
        box.set_clip_contents(true);
        // Only listed as a possible parent here; add puts it in nodes as well.
        clip_boxes.push_back(box.handle());
        return box;
      }
    }
    return parent;
  }

  void reparent(Node* n, Node* to) {
    if (n == nullptr) return;
    if (to == nullptr) to = screen;
    // Walks from the new parent up to the root. Meeting n on the way, or at once when both are the
    // same node, means the move would close a loop in the tree.
    for (Node* up = to; up != nullptr; up = up->parent()) {
      if (up == n) return;  // not under itself
    }
    if (n->parent() == nullptr || n->parent() == to) return;
    // remove_child hands over the node and add_child takes it, so it is never freed between the
    // two and its handle in nodes stays good.
    to->add_child(n->parent()->remove_child(*n));
  }
};

Op random_op(std::mt19937_64& rng) {
  // Moves of what is there most of the time, now and then anything else.
  static const Change weighted[] = {
      Change::Add,        Change::Add,       Change::Add,    Change::Move,     Change::Move,         Change::Move,
      Change::Move,       Change::Move,      Change::Move,   Change::Scale,    Change::Rotate,       Change::Colour,
      Change::Colour,     Change::Visibility, Change::Z,     Change::Reparent, Change::Caching,      Change::Free,
      Change::Text,       Change::Size,      Change::TextureFilter, Change::TexturePixels, Change::Background,
      Change::Backdrop,   Change::Expose,    Change::Resize,
  };
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  Op op;
  // One of 26 entries: Move has 6, Add 3, Colour 2 and the others one each.
  op.change = weighted[rng() % std::size(weighted)];
  op.target = static_cast<size_t>(rng() % 1000);
  op.other = static_cast<size_t>(rng() % 1000);
  // 840 divides evenly by 2, 3, 6, 7 and 10, the moduli applied to pick, so no remainder is
  // favoured.
  op.pick = static_cast<int>(rng() % 840);
  for (double& u : op.u) u = unit(rng);
  return op;
}

// Where two screens first differ, "" when they are alike.
std::string first_difference(const SDL_Surface& a, const SDL_Surface& b) {
  // Expects two screens of the same size with 4-byte pixels; each keeps its own pitch. Rows are
  // compared whole first, and only a row that differs is searched pixel by pixel.
  for (int y = 0; y < a.h; ++y) {
    const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a.pixels) + y * a.pitch);
    const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b.pixels) + y * b.pitch);
    if (std::memcmp(ra, rb, static_cast<size_t>(a.w) * 4) == 0) continue;
    for (int x = 0; x < a.w; ++x) {
      if (ra[x] == rb[x]) continue;
      std::ostringstream out;
      // The wording takes the first argument for the tree drawn in areas, so callers must keep
      // that order.
      out << "at (" << x << ", " << y << "): " << std::hex << ra[x] << " drawn in areas, " << rb[x] << " drawn whole";
      return out.str();
    }
  }
  return {};
}

struct SeedRun {
  int frames_drawn = 0;
  int drawn_in_areas = 0;
};

// Runs one seed: both trees built and changed alike, compared after every loop frame.
SeedRun run_seed(uint64_t seed, int frames) {
  std::mt19937_64 rng(seed);
  // The seed also settles how the backdrop starts: 3, 6 and 9 hidden, 1, 4, 7 and 10 shown, 2, 5
  // and 8 cached.
  const int backdrop = static_cast<int>(seed % 3);
  World in_areas(true, backdrop), whole(false, backdrop);
  EXPECT_TRUE(in_areas.h.ok() && whole.h.ok());
  SeedRun run;
  if (!in_areas.h.ok() || !whole.h.ok()) return run;
  std::vector<Change> log;
  // The only way ops reach the worlds. Applying one to a single world would put their node lists
  // out of step for the rest of the run.
  auto take = [&](const Op& op) {
    in_areas.apply(op);
    whole.apply(op);
    log.push_back(op.change);
  };
  for (int i = 0; i < 20; ++i) {
    Op op = random_op(rng);
    // The drawn change is replaced but its numbers are kept, so the run starts with 20 nodes to
    // work on.
    op.change = Change::Add;
    take(op);
  }
  for (int frame = 0; frame < frames; ++frame) {
    // From 0 to 3 changes; a frame with none must leave the screen as it was.
    const int changes = static_cast<int>(rng() % 4);
    for (int i = 0; i < changes; ++i) take(random_op(rng));
    // A loop frame may present nothing. Comparing the count before and after leaves such frames
    // out of both totals.
    const int drawn_before = in_areas.h.presented_frames();
    in_areas.h.run_frames(1, in_areas.background);
    whole.h.run_frames(1, whole.background);
    if (in_areas.h.presented_frames() != drawn_before) {
      ++run.frames_drawn;
      if (in_areas.h.tree().drawn_areas().has_value()) ++run.drawn_in_areas;
    }
    const std::string difference = first_difference(in_areas.h.screen(), whole.h.screen());
    if (!difference.empty()) {
      std::ostringstream changes_made;
      // Only the last 12 changes are named. The size is checked first because the subtraction is
      // unsigned and would wrap on a shorter log.
      for (size_t i = log.size() > 12 ? log.size() - 12 : 0; i < log.size(); ++i) {
        changes_made << CHANGE_NAMES[static_cast<int>(log[i])] << ' ';
      }
      ADD_FAILURE() << "seed " << seed << ", frame " << frame << ": " << difference << "; last changes: " << changes_made.str();
      // Stops at the first difference, as later frames would mostly repeat it.
      return run;
    }
  }
  return run;
}

constexpr uint64_t SEEDS = 10;
constexpr int FRAMES = 200;

// The seeds are fixed, 1 to 10 with 200 frames each, so a failure comes back with the seed and
// frame it reports.
TEST(ChangedAreasRandom, random_trees_changed_at_random_show_in_their_areas_what_drawing_whole_shows) {
  SeedRun all;
  for (uint64_t seed = 1; seed <= SEEDS; ++seed) {
    const SeedRun run = run_seed(seed, FRAMES);
    all.frames_drawn += run.frames_drawn;
    all.drawn_in_areas += run.drawn_in_areas;
  }
  // The comparison is worth something only where frames were drawn in areas.
  EXPECT_GT(all.drawn_in_areas * 3, all.frames_drawn) << all.drawn_in_areas << " of " << all.frames_drawn;
}

}  // namespace
}  // namespace aq
