// The game's entry point: opens the window and shows the title until the first screen lands.

#include <SDL.h>
#include <SDL_ttf.h>

#include "base/log.hpp"
#include "base/paths.hpp"

namespace {

constexpr int WINDOW_WIDTH = 1280;
constexpr int WINDOW_HEIGHT = 720;
constexpr SDL_Color WARM_BACKGROUND{246, 226, 196, 255};
constexpr SDL_Color TITLE_INK{92, 58, 38, 255};
constexpr const char* TITLE = "Аквариум";

// Draws the title centred, in the game's font when it is present.
void draw_title(SDL_Renderer* renderer, TTF_Font* font) {
  if (font == nullptr) return;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, TITLE, TITLE_INK);
  if (surface == nullptr) return;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  const SDL_Rect target{(WINDOW_WIDTH - surface->w) / 2, (WINDOW_HEIGHT - surface->h) / 2, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (texture == nullptr) return;
  SDL_RenderCopy(renderer, texture, nullptr, &target);
  SDL_DestroyTexture(texture);
}

}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    aq::log::error("App", std::string("SDL could not start: ") + SDL_GetError());
    return 1;
  }
  if (TTF_Init() != 0) aq::log::warn("App", std::string("no text: ") + TTF_GetError());

  SDL_Window* window = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WINDOW_WIDTH,
                                        WINDOW_HEIGHT, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (renderer == nullptr) {
    aq::log::error("App", std::string("no window: ") + SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  SDL_RenderSetLogicalSize(renderer, WINDOW_WIDTH, WINDOW_HEIGHT);

  const std::string font_path = aq::resource_path("assets/fonts/Playpen_Sans/static/PlaypenSans-Bold.ttf");
  TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(font_path.c_str(), 72) : nullptr;
  if (font == nullptr) aq::log::warn("App", "title font missing: " + font_path);

  bool running = true;
  while (running) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
    }
    SDL_SetRenderDrawColor(renderer, WARM_BACKGROUND.r, WARM_BACKGROUND.g, WARM_BACKGROUND.b, 255);
    SDL_RenderClear(renderer);
    draw_title(renderer, font);
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }

  if (font) TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
  return 0;
}
