#include "engine/draw/screen_damage.hpp"

#include <unordered_map>

namespace aq {

namespace screen_damage {

namespace {

// Merging two areas that cost at most this many more pixels than they hold is worth it: each area
// draws every step under it again, a cost of its own.
constexpr long long MERGE_SLACK_PIXELS = 48 * 48;
// Beyond this many changed prints the frame has changed nearly everywhere (an idle jar changes
// about 45).
constexpr size_t MOST_RECTS = 256;
// Pairing areas costs the square of their number at each merge: beyond this many apart, they are
// merged into one instead (which then mostly covers enough of the screen to draw it whole).
constexpr size_t MOST_AREAS_TO_PAIR = 48;
// Areas grown to hold whole prints may meet new ones: a few rounds settle it.
constexpr int HOLD_ROUNDS = 8;

long long area_of(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect united(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

struct Changes {
  SDL_Rect screen;
  std::vector<SDL_Rect> rects;

  void add(const SDL_Rect& r) {
    SDL_Rect on_screen;
    if (SDL_IntersectRect(&r, &screen, &on_screen)) rects.push_back(on_screen);
  }
  void add_step(const FramePrints& frame, const FramePrints::Step& step) {
    for (uint32_t i = step.first; i < step.end; ++i) add(frame.print(i).bounds);
  }
  // The prints that differ, old and new; all of both when their number changed.
  void add_differences(const FramePrints& before, const FramePrints::Step& old, const FramePrints& now,
                       const FramePrints::Step& fresh) {
    if (old.end - old.first != fresh.end - fresh.first) {
      add_step(before, old);
      add_step(now, fresh);
      return;
    }
    for (uint32_t k = 0; k < old.end - old.first; ++k) {
      const DrawPrint& a = before.print(old.first + k);
      const DrawPrint& b = now.print(fresh.first + k);
      if (a.same_as(b)) continue;
      add(a.bounds);
      add(b.bounds);
    }
  }
};

// Merges the area at `at` with every other it meets, until it meets none.
void absorb_overlaps(std::vector<SDL_Rect>& areas, size_t at) {
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t k = 0; k < areas.size(); ++k) {
      if (k == at || !SDL_HasIntersection(&areas[k], &areas[at])) continue;
      areas[at] = united(areas[at], areas[k]);
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(k));
      if (k < at) --at;
      grew = true;
      break;
    }
  }
}

// Areas grown so that each holds every print drawn whole it touches.
bool hold_whole_prints(const FramePrints& now, std::vector<SDL_Rect>& areas) {
  bool grew = false;
  for (const FramePrints::Step& step : now.steps()) {
    for (uint32_t i = step.first; i < step.end; ++i) {
      const DrawPrint& p = now.print(i);
      if (!p.drawn_whole || p.bounds.w <= 0 || p.bounds.h <= 0) continue;
      for (SDL_Rect& area : areas) {
        if (!SDL_HasIntersection(&area, &p.bounds) || contains(area, p.bounds)) continue;
        area = united(area, p.bounds);
        grew = true;
      }
    }
  }
  return grew;
}

}  // namespace

std::vector<SDL_Rect> merged(std::vector<SDL_Rect> rects, size_t limit) {
  std::vector<SDL_Rect> areas;
  areas.reserve(rects.size());
  for (const SDL_Rect& r : rects) {
    if (r.w <= 0 || r.h <= 0) continue;
    areas.push_back(r);
    absorb_overlaps(areas, areas.size() - 1);
  }
  if (areas.size() > MOST_AREAS_TO_PAIR) {
    SDL_Rect all = areas.front();
    for (const SDL_Rect& area : areas) all = united(all, area);
    return {all};
  }
  // Then the pair that costs the fewest extra pixels, while there are too many or one is cheap.
  while (areas.size() > 1) {
    size_t best_a = 0, best_b = 1;
    long long best_growth = -1;
    for (size_t a = 0; a < areas.size(); ++a) {
      for (size_t b = a + 1; b < areas.size(); ++b) {
        const long long growth = area_of(united(areas[a], areas[b])) - area_of(areas[a]) - area_of(areas[b]);
        if (best_growth < 0 || growth < best_growth) {
          best_growth = growth;
          best_a = a;
          best_b = b;
        }
      }
    }
    if (areas.size() <= limit && best_growth > MERGE_SLACK_PIXELS) break;
    areas[best_a] = united(areas[best_a], areas[best_b]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best_b));
    absorb_overlaps(areas, best_a);
  }
  return areas;
}

std::optional<std::vector<SDL_Rect>> changed_areas(const FramePrints& before, const FramePrints& now, SDL_Rect screen) {
  // The ground shows wherever the steps leave it: another one changed the screen everywhere.
  if (before.ground() != now.ground()) return std::nullopt;
  std::unordered_map<const void*, size_t> old_index;
  old_index.reserve(before.steps().size());
  for (size_t i = 0; i < before.steps().size(); ++i) {
    if (!old_index.emplace(before.steps()[i].key, i).second) return std::nullopt;
  }
  std::vector<bool> matched(before.steps().size(), false);
  Changes changes{screen, {}};
  std::optional<size_t> last_matched;
  for (const FramePrints::Step& step : now.steps()) {
    const auto found = old_index.find(step.key);
    if (found == old_index.end()) {
      changes.add_step(now, step);
      continue;
    }
    // Steps that kept their order: what came or went between them is drawn in its place.
    if ((last_matched && found->second <= *last_matched) || matched[found->second]) return std::nullopt;
    matched[found->second] = true;
    last_matched = found->second;
    changes.add_differences(before, before.steps()[found->second], now, step);
  }
  for (size_t i = 0; i < before.steps().size(); ++i) {
    if (!matched[i]) changes.add_step(before, before.steps()[i]);
  }
  if (changes.rects.size() > MOST_RECTS) return std::nullopt;
  std::vector<SDL_Rect> areas = merged(std::move(changes.rects), MAX_AREAS);
  for (int round = 0; round < HOLD_ROUNDS && hold_whole_prints(now, areas); ++round) areas = merged(std::move(areas), MAX_AREAS);
  if (hold_whole_prints(now, areas)) return std::nullopt;
  long long total = 0;
  for (SDL_Rect& area : areas) {
    SDL_IntersectRect(&area, &screen, &area);
    total += area_of(area);
  }
  if (static_cast<double>(total) > WHOLE_SHARE * static_cast<double>(area_of(screen))) return std::nullopt;
  return areas;
}

}  // namespace screen_damage

bool FramePrints::step_touches(size_t step, const SDL_Rect& area) const {
  for (uint32_t i = steps_[step].first; i < steps_[step].end; ++i) {
    if (SDL_HasIntersection(&prints_[i].bounds, &area)) return true;
  }
  return false;
}

}  // namespace aq
