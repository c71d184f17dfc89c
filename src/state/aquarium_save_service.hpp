#pragma once
// Keeps the game in one file, aquarium_save_v1.json, in the per-user data folder.
//
// Saves replace the file atomically, keeping its permissions. A file that exists but cannot be
// read or parsed, is far too large, or is no file at all (a folder) is moved aside under a name
// that says why (aquarium_save_v1.json.unreadable-<unix>, .too-large-, .folder-, .not-a-file-)
// before anything else may write there, so the player's old game is never overwritten. A save
// whose loading replaces stored values is first copied aside as .replaced-values-<unix>.
// Temporary files that an interrupted save left beside the save are removed when it is loaded.

#include <functional>
#include <string>
#include <vector>

#include "base/clock.hpp"
#include "base/record.hpp"
#include "state/atomic_file_writer.hpp"

namespace aq {

enum class SaveLoadStatus { Missing, Loaded, Unreadable };

struct SaveLoadResult {
  SaveLoadStatus status = SaveLoadStatus::Missing;
  // The save record; empty unless status is Loaded (and empty for an empty object in the file).
  Record data = Record::object();
  // Stored values that loading replaces (wrong kind, not finite, out of range); the file as it
  // was has been copied aside.
  std::vector<std::string> replaced_keys;
};

class AquariumSaveService {
public:
  static constexpr const char* SAVE_FILE_NAME = "aquarium_save_v1.json";
  // The one bound for reading and writing alike, so that no save is written that the next start
  // would refuse. A full game of four jars at their fish and plant limits is about 64 KB, and an
  // edited place of 680 fish writes about 1.1 MB; a file beyond this is no game, only a way to
  // make the start slow. A save that would come out larger is not written: the previous file
  // stays, with a warning.
  static constexpr size_t MAX_SAVE_BYTES = 2 * 1024 * 1024;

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
  enum class ReadOutcome { Read, CannotOpen, TooLarge };
  ReadOutcome read_text(std::string& text) const;
  // Moves the file aside as <save>.<why>-<unix>, after one warning saying what was found.
  SaveLoadResult set_aside(const char* why, const std::string& found);
  // Copies the loaded text aside before loading replaces some of its values.
  void keep_copy_of_replaced(const std::string& text, const std::vector<std::string>& keys);
  std::string aside_path(const char* why) const;

  std::string folder_;
  const Clock& clock_;
  AtomicFileWriter::BeforeReplace before_replace_;
  std::function<void()> after_write_;
  // A file that could not be moved or copied aside: writing would destroy it.
  bool protect_unreadable_ = false;
};

}  // namespace aq
