#pragma once
// The flags the running build was made with, from the CMake options of the build.

namespace aq {

struct BuildFlags {
  bool web = false;
  bool yandex_games = false;
  bool site_web = false;
  bool site_promo = false;

  // The flags this program was compiled with.
  static BuildFlags of_this_build();
};

}  // namespace aq
