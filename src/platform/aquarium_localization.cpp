/*
 * Builds one merged key table per supported language in the constructor and answers lookups from
 * those tables afterwards, without reading files again. t, tf and ta share find_value, which tries
 * the current language and then the fallback one; they differ in how they treat null, blank and
 * list values. A language change only switches the id used for lookups and emits language_changed,
 * so text fetched earlier stays as it was until its holder asks again.
 */
#include "platform/aquarium_localization.hpp"

#include "base/paths.hpp"
#include "platform/language_id.hpp"
#include "platform/localization_table_reader.hpp"
#include "platform/settings_port.hpp"
#include "state/aquarium_settings_service.hpp"

namespace aq {

namespace {

// The pointer refers into the table itself, so it is good only as long as that entry exists.
const Record* member(const Record& table, std::string_view key) {
  auto it = table.find(key);
  return it == table.end() ? nullptr : &*it;
}

// Takes an unsigned char because UTF-8 bytes from 0x80 up, as in Cyrillic letters, would be
// negative in a signed char and be trimmed as if they were spaces.
bool is_trimmed_away(unsigned char c) { return c <= ' ' || c == 0x7f; }

std::string trimmed(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && is_trimmed_away(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && is_trimmed_away(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// Blank items are dropped: "a|| b ||||c" gives "a", "b" and "c".
std::vector<std::string> split_items(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start <= text.size()) {
    size_t at = text.find("||", start);
    // The last item runs to the end of the text; start then lands two past the end, which stops
    // the loop.
    if (at == std::string::npos) at = text.size();
    std::string item = trimmed(text.substr(start, at - start));
    if (!item.empty()) items.push_back(item);
    start = at + 2;
  }
  return items;
}

}  // namespace

AquariumLocalization::AquariumLocalization(const std::string& resource_root, const SettingsPort* settings,
                                           bool debug_build)
    : settings_(settings), debug_build_(debug_build) {
  for (std::string_view id : SUPPORTED_LANGUAGES) {
    Record merged = read_localization_table(table_path(resource_root, id));
    const Record phrases = read_localization_table(phrase_table_path(resource_root, id));
    // Phrases are copied over the translation table, so a phrase wins when both files hold the
    // same key.
    for (auto it = phrases.begin(); it != phrases.end(); ++it) merged[it.key()] = it.value();
    tables_[std::string(id)] = std::move(merged);
  }
}

std::string AquariumLocalization::table_path(const std::string& resource_root, std::string_view language_id) {
  return join_path(resource_root, "data/localization/" + std::string(language_id) + ".json");
}

std::string AquariumLocalization::phrase_table_path(const std::string& resource_root, std::string_view language_id) {
  return join_path(resource_root, "data/localization/phrases/" + std::string(language_id) + "_phrases.json");
}

// A key that is present with a null value still ends the search, so t then gives the caller's
// text, not the fallback language's.
const Record* AquariumLocalization::find_value(std::string_view key) const {
  for (std::string_view id : {std::string_view(current_language_id_), FALLBACK_LANGUAGE}) {
    auto table = tables_.find(id);
    if (table == tables_.end()) continue;
    if (const Record* value = member(table->second, key)) return value;
  }
  return nullptr;
}

std::string AquariumLocalization::t(std::string_view key, std::string_view fallback) const {
  const Record* value = find_value(key);
  if (value != nullptr && !value->is_null()) return rec::to_text(*value);
  return std::string(fallback.empty() ? key : fallback);
}

std::string AquariumLocalization::tf(std::string_view key, const Record& values, std::string_view fallback) const {
  return fill_placeholders(t(key, fallback), values);
}

// Accepts an array or a "||" string. Another kind of value, or a list with only blank items, gives
// the fallback.
std::vector<std::string> AquariumLocalization::ta(std::string_view key, const std::vector<std::string>& fallback) const {
  const Record* value = find_value(key);
  if (value == nullptr) return fallback;
  std::vector<std::string> items;
  if (value->is_array()) {
    for (const Record& item : *value) {
      std::string text = trimmed(rec::to_text(item));
      if (!text.empty()) items.push_back(text);
    }
  } else if (value->is_string()) {
    items = split_items(value->get<std::string>());
  }
  return items.empty() ? fallback : items;
}

// Looks in the named language alone, with no fallback, so a missing translation shows up. Outside
// debug builds the answer is false even for keys that exist.
bool AquariumLocalization::has_key_for_language(std::string_view language_id, std::string_view key) const {
  if (!debug_build_) return false;
  auto table = tables_.find(normalize_language_id(language_id));
  return table != tables_.end() && member(table->second, key) != nullptr;
}

void AquariumLocalization::set_language(std::string_view language_id) {
  const std::string id = normalize_language_id(language_id);
  if (id == current_language_id_) return;
  // Stored before the signal goes out, so listeners that look up texts already get the new
  // language.
  current_language_id_ = id;
  language_changed.emit(current_language_id_);
}

void AquariumLocalization::apply_settings(const Record& settings) {
  if (settings_ != nullptr) {
    set_language(settings_->get_effective_language_id(settings));
    return;
  }
  set_language(AquariumSettingsService::get_effective_language_id(settings));
}

}  // namespace aq
