#pragma once
// The credit of the game's music track, shown by the settings window. The track is our own,
// composed and synthesized for this game by its script in scripts/.

#include <string>

namespace aq {

struct MusicTrackInfo {
  std::string id = "jar_of_small_tides";
  std::string title = "Jar of Small Tides";
  std::string artist = "Tirel Game";
  std::string license = "© Tirel Game, made for this game";
  std::string source = "Synthesized for this game by Tirel Game";
};

}  // namespace aq
