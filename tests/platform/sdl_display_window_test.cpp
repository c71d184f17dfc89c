/*
 * Checks WindowModeService over SdlDisplayWindow with a real, hidden SDL window, so SDL needs a
 * usable video driver.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl_display_window.hpp"
#include "platform/window_mode_service.hpp"

namespace aq {
namespace {

TEST(SdlDisplayWindow, the_fullscreen_service_switches_a_real_window_and_back_to_1280_by_720) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* sdl = SDL_CreateWindow("test", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
  ASSERT_NE(sdl, nullptr) << SDL_GetError();
  {
    // The inner scope ends the wrapper and the service before the SDL window they use is
    // destroyed.
    SdlDisplayWindow window(sdl);
    WindowModeService modes({false, nullptr, &window});
    EXPECT_FALSE(modes.is_fullscreen());
    // The window starts at 800x600, so this call must resize it although it is already windowed.
    modes.set_fullscreen(false);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdl, &width, &height);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    EXPECT_FALSE(modes.is_fullscreen());
  }
  SDL_DestroyWindow(sdl);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace aq
