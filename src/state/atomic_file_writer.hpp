#pragma once
// Replaces a whole file so that a crash, a kill or a full disk at any moment leaves either the
// old file or the new one, never a mix: the text goes to a temporary file in the same folder,
// is flushed to disk and then renamed over the old file, whose permissions it takes.

#include <functional>
#include <string>

namespace aq {

struct FileWriteResult {
  bool ok = false;
  bool could_not_open = false;
  std::string error;
};

class AtomicFileWriter {
public:
  // Called after the temporary file is complete and before it replaces the old one; answering
  // false abandons the write (tests use it to fail at that moment).
  using BeforeReplace = std::function<bool()>;

  static FileWriteResult write(const std::string& path, const std::string& contents,
                               const BeforeReplace& before_replace = {});
  // The temporary file's name for a target path.
  static std::string temporary_path(const std::string& path);
  // Removes the temporary files that interrupted writes of the path, or of files named after it
  // (<path>.<anything>), left in its folder; how many were removed.
  static int remove_temporaries_of(const std::string& path);

private:
  static bool write_all(int fd, const std::string& contents);
  static void sync_folder_of(const std::string& path);
};

}  // namespace aq
