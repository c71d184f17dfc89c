#pragma once
// The per-user folder that holds the save file.
//
// AQUARIUM_DATA_DIR wins when set (tests, players keeping several saves); otherwise the
// platform's own folder when the platform layer hands one over, else the XDG data home.

#include <string>

namespace aq {

class DataFolder {
public:
  static constexpr const char* ENV_OVERRIDE = "AQUARIUM_DATA_DIR";
  static constexpr const char* GAME_FOLDER_NAME = "aquarium";

  // The folder to use, created when missing; platform_folder may be empty.
  static std::string resolve(const std::string& platform_folder = "");
  // Creates the folder and its parents; true when it exists afterwards.
  static bool ensure_exists(const std::string& folder);

private:
  static std::string choose(const std::string& platform_folder);
};

}  // namespace aq
