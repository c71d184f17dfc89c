// Every test program runs headless and finds the game's data, however it is started (by
// ctest, by hand, under a debugger): the environment is set before any test runs, unless the
// caller set it already.

#include <cstdlib>

namespace {

struct HeadlessTestEnvironment {
  HeadlessTestEnvironment() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("AQUARIUM_RESOURCE_DIR", AQUARIUM_SOURCE_DIR, 0);
  }
};

const HeadlessTestEnvironment environment;

}  // namespace
