#pragma once
// Keeps the game in one file, aquarium_save_v1.json, in the per-user data folder.
//
// Saves replace the file atomically. A file that exists but cannot be read or parsed is
// moved aside as aquarium_save_v1.json.unreadable-<unix> before anything else may write there,
// so the player's old game is never overwritten.

#include <functional>
#include <string>

#include "base/clock.hpp"
#include "base/record.hpp"
#include "state/atomic_file_writer.hpp"

namespace aq {

enum class SaveLoadStatus { Missing, Loaded, Unreadable };

struct SaveLoadResult {
  SaveLoadStatus status = SaveLoadStatus::Missing;
  // The save record; empty unless status is Loaded (and empty for an empty object in the file).
  Record data = Record::object();
};

class AquariumSaveService {
public:
  static constexpr const char* SAVE_FILE_NAME = "aquarium_save_v1.json";
  static constexpr const char* UNREADABLE_SUFFIX = ".unreadable-";

  AquariumSaveService(std::string data_folder, const Clock& clock);

  const std::string& data_folder() const { return folder_; }
  std::string save_path() const;

  bool has_save() const;
  // Writes the record whole; false, with a warning, when the file could not be replaced.
  bool save_game(const Record& save_data);
  SaveLoadResult load_game();
  void reset_save_file();

  // Test seam: runs between writing the temporary file and replacing the save.
  void set_before_replace(AtomicFileWriter::BeforeReplace hook) { before_replace_ = std::move(hook); }
  // Runs after each save that replaced the file, never after a failed one (the web builds copy
  // the save folder into the browser's storage here).
  void set_after_write(std::function<void()> hook) { after_write_ = std::move(hook); }

private:
  bool read_text(std::string& text) const;
  SaveLoadResult set_aside(const std::string& reason);
  std::string aside_path() const;

  std::string folder_;
  const Clock& clock_;
  AtomicFileWriter::BeforeReplace before_replace_;
  std::function<void()> after_write_;
  // An unreadable file that could not be moved aside: writing would destroy it.
  bool protect_unreadable_ = false;
};

}  // namespace aq
