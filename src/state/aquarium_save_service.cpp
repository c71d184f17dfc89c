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

namespace aq {

namespace {
// The service's console lines begin with its name, as "SaveService: ...".
void warn(const std::string& message) { log::warn_line("SaveService: " + message); }

bool path_exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}
}  // namespace

AquariumSaveService::AquariumSaveService(std::string data_folder, const Clock& clock)
    : folder_(std::move(data_folder)), clock_(clock) {}

std::string AquariumSaveService::save_path() const { return join_path(folder_, SAVE_FILE_NAME); }

bool AquariumSaveService::has_save() const { return path_exists(save_path()); }

bool AquariumSaveService::save_game(const Record& save_data) {
  if (!save_data.is_object()) {
    warn("save_data не удалось привести к Dictionary.");
    return false;
  }
  if (protect_unreadable_ && has_save()) {
    warn("the unreadable save could not be moved aside, so it is not overwritten: " + save_path());
    return false;
  }
  protect_unreadable_ = false;
  const FileWriteResult result = AtomicFileWriter::write(save_path(), SaveCodec::encode(save_data), before_replace_);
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

bool AquariumSaveService::read_text(std::string& text) const {
  std::ifstream in(save_path(), std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return false;
  text = buffer.str();
  return true;
}

std::string AquariumSaveService::aside_path() const {
  const std::string base = save_path() + UNREADABLE_SUFFIX + std::to_string(clock_.unix_now());
  std::string candidate = base;
  for (int n = 2; path_exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

SaveLoadResult AquariumSaveService::set_aside(const std::string& reason) {
  warn(reason);
  const std::string aside = aside_path();
  if (::rename(save_path().c_str(), aside.c_str()) == 0) {
    warn("the unreadable save was kept as " + aside);
  } else {
    protect_unreadable_ = true;
    warn("the unreadable save could not be moved aside: " + std::string(std::strerror(errno)));
  }
  SaveLoadResult result;
  result.status = SaveLoadStatus::Unreadable;
  return result;
}

SaveLoadResult AquariumSaveService::load_game() {
  SaveLoadResult result;
  if (!has_save()) return result;
  std::string text;
  if (!read_text(text)) return set_aside("не удалось открыть файл сейва для чтения: " + save_path());
  DecodeResult decoded = SaveCodec::decode(text);
  if (!decoded.ok) return set_aside("сейв повреждён или не читается. Ошибка JSON: " + decoded.error);
  if (!decoded.value.is_object()) return set_aside("сейв прочитан, но корень не Dictionary.");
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
  protect_unreadable_ = false;
}

}  // namespace aq
