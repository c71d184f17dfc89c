// The floor of an aquarium at rest: a plain SDL window that copies one full-screen picture and as
// many fish-sized sprites as the place has fish each frame, at most 60 times a second.
#include <SDL.h>

#include <cmath>
#include <cstdlib>

namespace {

// A generated picture: opaque, or an ellipse on a clear ground (a fish's outline).
SDL_Texture* picture(SDL_Renderer* r, int width, int height, bool ellipse) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double dx = (x - width / 2.0) / (width / 2.0), dy = (y - height / 2.0) / (height / 2.0);
      const Uint32 a = ellipse && dx * dx + dy * dy > 1.0 ? 0 : 255;
      px[y * s->pitch / 4 + x] = a << 24 | Uint32(x * 255 / width) << 16 | Uint32(y * 255 / height) << 8 | 160;
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(s);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const int fish = argc > 1 ? std::atoi(argv[1]) : 10;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* w = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (r == nullptr) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  SDL_RenderSetLogicalSize(r, 1280, 720);
  SDL_Texture* room = picture(r, 1280, 720, false);
  SDL_Texture* sprite = picture(r, 90, 60, true);
  for (Uint32 frame = 0;; ++frame) {
    const Uint32 started = SDL_GetTicks();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        SDL_Quit();
        return 0;
      }
    }
    SDL_RenderClear(r);
    SDL_RenderCopy(r, room, nullptr, nullptr);
    for (int i = 0; i < fish; ++i) {
      const SDL_FRect at{float(380 + 460 * (0.5 + 0.5 * std::sin(frame * 0.01 + i))), float(220 + (25 * i) % 300), 90, 60};
      SDL_RenderCopyF(r, sprite, nullptr, &at);
    }
    SDL_RenderPresent(r);
    const Uint32 spent = SDL_GetTicks() - started;
    if (spent < 16) SDL_Delay(16 - spent);
  }
}
