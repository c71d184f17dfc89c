/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target. The
 * order in write is what makes this hold: contents, permissions, fsync, close, rename, then a sync
 * of the folder. An error before the rename goes through failed, which deletes the temporary file
 * and leaves the target as it was. Files left by a killed process are cleared separately by
 * remove_temporaries_of.
 */
#include "state/atomic_file_writer.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace aq {

namespace {
std::string error_text() { return std::strerror(errno); }

bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The replacement takes the permissions of the file it replaces (a save made read-only stays
// read-only); a new file keeps the default.
bool keep_permissions_of(const std::string& path, int fd) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return true;
  return ::fchmod(fd, info.st_mode & 07777) == 0;
}

// The error text is built as an argument before the unlink runs, so a failing unlink cannot change
// the reason reported.
FileWriteResult failed(const std::string& temp, std::string error, bool could_not_open = false) {
  ::unlink(temp.c_str());
  FileWriteResult result;
  result.could_not_open = could_not_open;
  result.error = std::move(error);
  return result;
}
}  // namespace

std::string AtomicFileWriter::temporary_path(const std::string& path) { return path + ".tmp"; }

int AtomicFileWriter::remove_temporaries_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  // The trailing dot keeps other files out: for "save.json" this matches "save.json.tmp" and
  // "save.json.copy-1.tmp" but not "save.json2.tmp".
  const std::string name_dot = path.substr(folder.size()) + ".";
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return 0;
  // Names are collected first and deleted after closedir, so the folder does not change while it
  // is being read.
  std::vector<std::string> found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string candidate = entry->d_name;
    if (candidate.compare(0, name_dot.size(), name_dot) == 0 && ends_with(candidate, temporary_path(""))) {
      found.push_back(folder + candidate);
    }
  }
  ::closedir(dir);
  int removed = 0;
  for (const std::string& file : found) {
    struct stat info {};
    // lstat does not follow links, so a symbolic link or folder with a matching name is left alone
    // and not counted.
    if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(file.c_str()) == 0) ++removed;
  }
  return removed;
}

bool AtomicFileWriter::write_all(int fd, const std::string& contents) {
  size_t done = 0;
  while (done < contents.size()) {
    // write may take only part of the data, so the loop goes on from what was accepted; a call
    // interrupted by a signal is simply repeated.
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void AtomicFileWriter::sync_folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  // For "/save.json" the part before the slash is empty, so the root is named explicitly.
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = ::open(folder.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

FileWriteResult AtomicFileWriter::write(const std::string& path, const std::string& contents,
                                        const BeforeReplace& before_replace) {
  const std::string temp = temporary_path(path);
  // O_TRUNC empties a temporary file left by an earlier interrupted write, so its old bytes cannot
  // trail the new ones.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return failed(temp, error_text(), true);
  const bool written = write_all(fd, contents) && keep_permissions_of(path, fd);
  // The text is taken at once because fsync and close below may change errno. The descriptor is
  // closed on every path before any of these errors is returned.
  const std::string write_error = written ? "" : error_text();
  const bool synced = written && ::fsync(fd) == 0;
  const std::string sync_error = synced ? "" : error_text();
  if (::close(fd) != 0 && synced) return failed(temp, error_text());
  if (!written) return failed(temp, write_error);
  if (!synced) return failed(temp, sync_error);
  if (before_replace && !before_replace()) return failed(temp, "interrupted before replacing the file");
  if (::rename(temp.c_str(), path.c_str()) != 0) return failed(temp, error_text());
  // The rename is recorded in the folder, so the folder needs its own flush to survive a power
  // cut. Its failure is not reported, since the new file is already in place.
  sync_folder_of(path);
  FileWriteResult ok;
  ok.ok = true;
  return ok;
}

}  // namespace aq
