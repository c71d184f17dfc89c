/*
 * Keeps the game record in one file and guards what an earlier game left there. load_game clears
 * leftover temporary files, checks what stands at the save path, reads and decodes it, and either
 * returns the record or has set_aside move the file away. save_game encodes a record and hands the
 * text to AtomicFileWriter. Both sides share protect_unreadable_: it is raised when an old file
 * could not be moved or copied aside, and while it is up save_game refuses to replace a file that
 * still exists. Loading has to come before the first save for that protection to work.
 */
#include "state/aquarium_save_service.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/log.hpp"
#include "base/paths.hpp"
#include "state/save_codec.hpp"
#include "state/save_value_audit.hpp"

namespace aq {

namespace {
// The service's console lines begin with its name, as "SaveService: ...".
void warn(const std::string& message) { log::warn_line("SaveService: " + message); }

// True for a folder or a device as well as a file, so has_save() only says that something stands
// at the save path.
bool path_exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}
}  // namespace

// The clock is kept by reference and must outlive the service; it is read only to stamp the names
// of files set aside.
AquariumSaveService::AquariumSaveService(std::string data_folder, const Clock& clock)
    : folder_(std::move(data_folder)), clock_(clock) {}

std::string AquariumSaveService::save_path() const { return join_path(folder_, SAVE_FILE_NAME); }

bool AquariumSaveService::has_save() const { return path_exists(save_path()); }

bool AquariumSaveService::save_game(const Record& save_data) {
  if (!save_data.is_object()) {
    warn("save_data не удалось привести к Dictionary.");
    return false;
  }
  // The flag blocks a save only while the file is still there. If the player has moved it away
  // meanwhile, nothing can be lost and saving resumes.
  if (protect_unreadable_ && has_save()) {
    warn("the save file could not be kept aside, so it is not overwritten: " + save_path());
    return false;
  }
  const std::string text = SaveCodec::encode(save_data);
  // Exactly 2097152 bytes still passes, the same bound read_text applies. The check comes before
  // the write, so a refusal leaves the old file untouched.
  if (text.size() > MAX_SAVE_BYTES) {
    warn("the game would take " + std::to_string(text.size()) + " bytes, more than the " +
         std::to_string(MAX_SAVE_BYTES) + " a start reads, so it is not saved and the previous save stays: " + save_path());
    return false;
  }
  // Reached only when the flag was already down or the protected file is gone, so dropping it here
  // gives up no protection.
  protect_unreadable_ = false;
  const FileWriteResult result = AtomicFileWriter::write(save_path(), text, before_replace_);
  if (result.ok) {
    if (after_write_) after_write_();
    return true;
  }
  if (result.could_not_open) {
    warn("не удалось открыть файл сейва для записи: " + save_path());
  } else {
    warn("не удалось записать файл сейва: " + save_path() + " (" + result.error + ")");
  }
  return false;
}

// Reads at most one byte beyond the limit, so a file growing meanwhile cannot make it unbounded.
AquariumSaveService::ReadOutcome AquariumSaveService::read_text(std::string& text) const {
  std::ifstream in(save_path(), std::ios::binary);
  if (!in) return ReadOutcome::CannotOpen;
  // One byte of room beyond the limit tells a file that just fits from one that is too large:
  // 2097152 bytes read is accepted, 2097153 is not.
  text.assign(MAX_SAVE_BYTES + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer ends in eof and fail, which is the normal case; only bad()
  // means a real read error. gcount() then gives the true length.
  if (in.bad()) return ReadOutcome::CannotOpen;
  text.resize(static_cast<size_t>(in.gcount()));
  return text.size() > MAX_SAVE_BYTES ? ReadOutcome::TooLarge : ReadOutcome::Read;
}

// Two files set aside in the same second must not overwrite each other, since rename replaces an
// existing file. A second ".unreadable-1700000000" becomes ".unreadable-1700000000-2", the next
// "-3".
std::string AquariumSaveService::aside_path(const char* why) const {
  const std::string base = save_path() + "." + why + "-" + std::to_string(clock_.unix_now());
  std::string candidate = base;
  for (int n = 2; path_exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Both branches report Unreadable with an empty record, so the caller starts a new game either
// way. The difference is the flag: after a failed rename the old file is still in place and
// save_game must not replace it.
SaveLoadResult AquariumSaveService::set_aside(const char* why, const std::string& found) {
  const std::string aside = aside_path(why);
  if (::rename(save_path().c_str(), aside.c_str()) == 0) {
    warn(found + "; it was moved aside as " + aside + " and a new game starts");
  } else {
    protect_unreadable_ = true;
    warn(found + "; it could not be moved aside (" + std::strerror(errno) + "), so nothing is saved over it");
  }
  SaveLoadResult result;
  result.status = SaveLoadStatus::Unreadable;
  return result;
}

// The save itself stays in place here, unlike in set_aside, and the copy is written from the raw
// text rather than encoded again. When the copy fails the game still loads, but later saves are
// refused.
void AquariumSaveService::keep_copy_of_replaced(const std::string& text, const std::vector<std::string>& keys) {
  const std::string found = "loading the save replaces stored values of the wrong kind, not finite or out of range (" +
                            SaveValueAudit::describe(keys) + ")";
  const std::string aside = aside_path("replaced-values");
  const FileWriteResult copy = AtomicFileWriter::write(aside, text);
  if (copy.ok) {
    warn(found + "; the file as it was is kept as " + aside);
    return;
  }
  protect_unreadable_ = true;
  warn(found + "; the file could not be copied aside (" + copy.error + "), so nothing is saved over it");
}

SaveLoadResult AquariumSaveService::load_game() {
  SaveLoadResult result;
  if (AtomicFileWriter::remove_temporaries_of(save_path()) > 0) {
    log::info("SaveService", "removed the temporary files an interrupted save left beside " + save_path());
  }
  struct stat info {};
  // The result still holds its default status, Missing, which is how a first start is told from a
  // damaged save.
  if (::stat(save_path().c_str(), &info) != 0) return result;
  if (S_ISDIR(info.st_mode)) return set_aside("folder", "a folder stands where the save file should be: " + save_path());
  // Has to come before the read: opening a named pipe, for one, would wait until something writes
  // to it.
  if (!S_ISREG(info.st_mode)) {
    return set_aside("not-a-file", "something that is not a file stands where the save file should be: " + save_path());
  }
  const std::string too_large = "the save file is larger than " + std::to_string(MAX_SAVE_BYTES) +
                                " bytes, far more than any game holds: " + save_path();
  // Spares reading a file already known to be too large; read_text checks again because the size
  // can change after stat.
  if (static_cast<uint64_t>(info.st_size) > MAX_SAVE_BYTES) return set_aside("too-large", too_large);
  std::string text;
  switch (read_text(text)) {
    case ReadOutcome::CannotOpen:
      return set_aside("unreadable", "не удалось открыть файл сейва для чтения: " + save_path());
    case ReadOutcome::TooLarge: return set_aside("too-large", too_large);
    case ReadOutcome::Read: break;
  }
  DecodeResult decoded = SaveCodec::decode(text);
  if (!decoded.ok) return set_aside("unreadable", "сейв повреждён или не читается. Ошибка JSON: " + decoded.error);
  if (!decoded.value.is_object()) return set_aside("unreadable", "сейв прочитан, но корень не Dictionary.");
  result.replaced_keys = SaveValueAudit::replaced_keys(decoded.value);
  if (!result.replaced_keys.empty()) keep_copy_of_replaced(text, result.replaced_keys);
  result.status = SaveLoadStatus::Loaded;
  result.data = std::move(decoded.value);
  return result;
}

void AquariumSaveService::reset_save_file() {
  if (!has_save()) return;
  struct stat info {};
  if (::stat(folder_.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    warn("не удалось открыть папку данных для удаления сейва: " + folder_);
    return;
  }
  if (::unlink(save_path().c_str()) != 0) {
    warn(std::string("не удалось удалить сейв: ") + std::strerror(errno));
    return;
  }
  // The file the flag protected has been deleted. The early returns above leave the flag as it
  // was, because the file may still be there.
  protect_unreadable_ = false;
}

}  // namespace aq
