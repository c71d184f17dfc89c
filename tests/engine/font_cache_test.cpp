// A font file is opened once per outline and its sizes take turns on it, with the widths and the
// pixels of a font opened at each size; batches of lines measured on worker threads get the same
// widths.

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/paths.hpp"
#include "engine/draw/font_cache.hpp"
#include "engine/draw/text_line_workers.hpp"
#include "engine/headless/headless.hpp"

namespace aq {
namespace {

// A rendered line as rows of ARGB pixels, then its width (empty for none); frees the surface.
std::vector<uint32_t> pixels_of(SDL_Surface* drawn) {
  if (drawn == nullptr) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
  std::vector<uint32_t> pixels;
  for (int y = 0; argb != nullptr && y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    pixels.insert(pixels.end(), row, row + argb->w);
  }
  pixels.push_back(static_cast<uint32_t>(drawn->w));
  SDL_FreeSurface(argb);
  SDL_FreeSurface(drawn);
  return pixels;
}

// The line rendered white, as rows of ARGB pixels (empty when it cannot be).
std::vector<uint32_t> rendered(TTF_Font* font, const std::string& line) {
  return pixels_of(TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}));
}

TEST(FontCache, new_sizes_of_an_open_face_open_no_font_and_an_outline_opens_one) {
  Headless h;
  ASSERT_TRUE(h.ok());
  FontCache& fonts = h.renderer().fonts();
  ASSERT_NE(fonts.font(FontFace::Regular, 18), nullptr) << "fonts missing: run scripts/setup.sh";
  const uint64_t opened = fonts.fonts_opened();
  for (int size : {12, 16, 17, 30, 45}) {
    const SizedFont* font = fonts.font(FontFace::Regular, size);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->size(), size);
    EXPECT_GT(fonts.text_width(font, "Рыбы"), 0);
  }
  EXPECT_EQ(fonts.fonts_opened(), opened) << "a new size opened the file again";
  EXPECT_NE(fonts.font(FontFace::Regular, 16), fonts.font(FontFace::Regular, 17));
  fonts.font(FontFace::Regular, 18, 2);
  fonts.font(FontFace::Regular, 24, 2);
  EXPECT_EQ(fonts.fonts_opened(), opened + 1) << "the outline is opened once, for all its sizes";
}

TEST(FontCache, each_size_in_turn_measures_and_draws_as_a_font_opened_at_it) {
  Headless h;
  ASSERT_TRUE(h.ok());
  FontCache& fonts = h.renderer().fonts();
  ASSERT_NE(fonts.font(FontFace::Regular, 18), nullptr) << "fonts missing: run scripts/setup.sh";
  const std::string lines[] = {"Самец  •  Взрослая  •  Порода 98%", "Продажа: 21 рыбкоинов", "Kalite %98: İğne, ışık"};
  struct Case {
    FontFace face;
    int size;
    int outline;
  };
  // Interleaved, so that every size is set anew on a font another size used last.
  const Case cases[] = {{FontFace::SemiBold, 22, 0}, {FontFace::Regular, 16, 0}, {FontFace::SemiBold, 19, 0},
                        {FontFace::Regular, 17, 0}, {FontFace::SemiBold, 30, 3}, {FontFace::SemiBold, 22, 3},
                        {FontFace::Bold, 24, 0},    {FontFace::SemiBold, 22, 0}};
  for (const Case& c : cases) {
    std::ifstream in(resource_path(FontCache::face_path(c.face)), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TTF_Font* own = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, c.size);
    ASSERT_NE(own, nullptr);
    TTF_SetFontOutline(own, c.outline);
    const SizedFont* shared = fonts.font(c.face, c.size, c.outline);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->line_skip(), TTF_FontLineSkip(own)) << c.size;
    for (const std::string& line : lines) {
      int w = 0, hgt = 0;
      TTF_SizeUTF8(own, line.c_str(), &w, &hgt);
      EXPECT_EQ(fonts.text_width(shared, line), w) << c.size << ": " << line;
      EXPECT_EQ(rendered(shared->ready(), line), rendered(own, line)) << c.size << ": " << line;
    }
    TTF_CloseFont(own);
  }
}

// The line measured and rendered in a font of its own, opened at the size and outline.
struct Alone {
  int width = -1;
  std::vector<uint32_t> pixels;
};
Alone alone(FontFace face, int size, int outline, const std::string& line) {
  std::ifstream in(resource_path(FontCache::face_path(face)), std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TTF_Font* own = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
  if (own == nullptr) return {};
  TTF_SetFontOutline(own, outline);
  Alone out;
  int h = 0;
  TTF_SizeUTF8(own, line.c_str(), &out.width, &h);
  out.pixels = rendered(own, line);
  TTF_CloseFont(own);
  return out;
}
int width_alone(FontFace face, int size, int outline, const std::string& line) { return alone(face, size, outline, line).width; }

struct FontAt {
  FontFace face;
  int size;
  int outline;
};
// Faces, sizes and an outline, interleaved so that the shares of a batch switch sizes.
const FontAt BATCH_FONTS[] = {{FontFace::Regular, 16, 0}, {FontFace::SemiBold, 22, 0}, {FontFace::Regular, 17, 0},
                              {FontFace::Bold, 24, 0},    {FontFace::SemiBold, 22, 3}, {FontFace::Regular, 15, 0}};
const std::string BATCH_TEXTS[] = {"Самец  •  Взрослая  •  Порода 98%", "Продажа: 21 рыбкоинов", "Kalite %98: İğne, ışık",
                                   "Взрослеет через 5ч 0м", "Ready to breed in 3 h 20 min", "¡Vende! ñ", "a"};

TEST(TextLineWorkers, a_batch_shared_between_threads_gets_the_widths_and_pixels_each_font_gives_alone) {
  Headless h;
  ASSERT_TRUE(h.ok());
  FontCache& fonts = h.renderer().fonts();
  ASSERT_NE(fonts.font(FontFace::Regular, 18), nullptr) << "fonts missing: run scripts/setup.sh";
  std::vector<TextLineWorkers::Line> lines;
  std::vector<Alone> expected;
  for (int round = 0; round < 2; ++round) {
    for (const FontAt& f : BATCH_FONTS) {
      for (const std::string& text : BATCH_TEXTS) {
        lines.push_back({fonts.font(f.face, f.size, f.outline), text, -1, nullptr});
        expected.push_back(alone(f.face, f.size, f.outline, text));
      }
    }
  }
  ASSERT_GE(lines.size(), TextLineWorkers::LINES_WORTH_SHARING);
  TextLineWorkers workers(3);
  workers.measure(lines);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].width, expected[i].width) << lines[i].font->size() << ": " << lines[i].text;
  }
  // Rendered, in the other order, with the workers' fonts left at other sizes.
  std::reverse(lines.begin(), lines.end());
  std::reverse(expected.begin(), expected.end());
  workers.render(lines);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(pixels_of(lines[i].rendered), expected[i].pixels) << lines[i].font->size() << ": " << lines[i].text;
  }
}

TEST(FontCache, a_noted_batch_measures_each_line_once_with_the_width_it_has_alone) {
  Headless h;
  ASSERT_TRUE(h.ok());
  FontCache& fonts = h.renderer().fonts();
  ASSERT_NE(fonts.font(FontFace::Regular, 18), nullptr) << "fonts missing: run scripts/setup.sh";
  const uint64_t measured = fonts.texts_measured();
  // Every line noted twice, as two labels with one text note it.
  for (int twice = 0; twice < 2; ++twice) {
    for (const FontAt& f : BATCH_FONTS) {
      for (const std::string& text : BATCH_TEXTS) fonts.request_width(fonts.font(f.face, f.size, f.outline), text);
    }
  }
  fonts.measure_requested();
  const size_t distinct = std::size(BATCH_FONTS) * std::size(BATCH_TEXTS);
  EXPECT_EQ(fonts.texts_measured() - measured, distinct);
  for (const FontAt& f : BATCH_FONTS) {
    for (const std::string& text : BATCH_TEXTS) {
      const SizedFont* font = fonts.font(f.face, f.size, f.outline);
      EXPECT_TRUE(fonts.knows_width(font, text)) << text;
      EXPECT_EQ(fonts.text_width(font, text), width_alone(f.face, f.size, f.outline, text)) << f.size << ": " << text;
    }
  }
  EXPECT_EQ(fonts.texts_measured() - measured, distinct) << "a width measured in the batch was measured again";
}

}  // namespace
}  // namespace aq
