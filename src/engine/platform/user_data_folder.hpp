#pragma once
// The per-user data folder (saves, settings): whole-file read, write, exists and delete.
// $AQUARIUM_DATA_DIR overrides the system's folder, for tests and portable runs.

#include <optional>
#include <string>
#include <string_view>

namespace aq {

class UserDataFolder {
public:
  // The system folder for this game (SDL's preference path) unless the environment overrides it.
  UserDataFolder();
  explicit UserDataFolder(std::string folder) : folder_(std::move(folder)) {}

  const std::string& folder() const { return folder_; }
  std::string path_of(std::string_view name) const;

  std::optional<std::string> read(std::string_view name) const;
  // Writes through a temporary file renamed over the old one, so a crash loses nothing.
  bool write(std::string_view name, std::string_view contents) const;
  bool exists(std::string_view name) const;
  bool remove(std::string_view name) const;

private:
  std::string folder_;
};

}  // namespace aq
