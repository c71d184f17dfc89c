/*
 * Looks up texts through the registered service, or makes do with the fallback when there is none.
 * Catalog records take the same path, field by field.
 */
#include "platform/aqua_l10n_bridge.hpp"

#include <array>
#include <utility>

#include "base/service_registry.hpp"
#include "base/text_lookup.hpp"

namespace aq {

namespace {

constexpr std::array<std::pair<const char*, const char*>, 3> LOCALIZED_FIELDS{
    {{"title_key", "title"}, {"desc_key", "desc"}, {"short_key", "short"}}};

const TextLookup* service() { return find_service<TextLookup>("Aqua_L10n"); }

}  // namespace

std::string AquaL10nBridge::t(std::string_view key, std::string_view fallback) {
  if (const TextLookup* l10n = service()) return l10n->t(key, fallback);
  return std::string(fallback.empty() ? key : fallback);
}

std::string AquaL10nBridge::tf(std::string_view key, const Record& values, std::string_view fallback) {
  if (const TextLookup* l10n = service()) return l10n->tf(key, values, fallback);
  return fill_placeholders(std::string(fallback), values);
}

// Works on a deep copy, so the catalog's own record keeps its source texts. A value that is not an
// object comes back as a plain copy.
Record AquaL10nBridge::localize_catalog_data(const Record& data) {
  Record copy = rec::deep_copy(data);
  if (!copy.is_object()) return copy;
  for (const auto& [key_field, text_field] : LOCALIZED_FIELDS) {
    const std::string key = rec::get_string(copy, key_field);
    if (key.empty()) continue;
    // The present text serves as the fallback; without the service, an empty title with key "a.b"
    // becomes "a.b".
    copy[text_field] = t(key, rec::get_string(copy, text_field));
  }
  return copy;
}

}  // namespace aq
