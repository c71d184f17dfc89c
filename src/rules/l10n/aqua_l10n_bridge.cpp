/*
 * Passes text lookups to the registered translation service and falls back to the caller's own
 * text without it. Catalog records are localized through the same t(), field by field.
 */
#include "rules/l10n/aqua_l10n_bridge.hpp"

#include "base/service_registry.hpp"
#include "base/text_lookup.hpp"

namespace aq {

namespace {
// Looked up anew on each call, so a service registered later is picked up by the next lookup.
const TextLookup* service() { return find_service<TextLookup>(AquaL10nBridge::SERVICE_NAME); }

struct LocalizedField {
  const char* text_key;
  const char* lookup_key;
};

constexpr LocalizedField LOCALIZED_FIELDS[] = {
    {"title", "title_key"},
    {"desc", "desc_key"},
    {"short", "short_key"},
};
}  // namespace

std::string AquaL10nBridge::t(std::string_view key, std::string_view fallback) {
  if (const TextLookup* l10n = service()) return l10n->t(key, fallback);
  return fallback.empty() ? std::string(key) : std::string(fallback);
}

std::string AquaL10nBridge::tf(std::string_view key, const Record& values, std::string_view fallback) {
  if (const TextLookup* l10n = service()) return l10n->tf(key, values, fallback);
  return fill_placeholders(std::string(fallback), values);
}

Record AquaL10nBridge::localize_catalog_data(const Record& data) {
  Record out = data;
  if (!out.is_object()) return out;
  for (const LocalizedField& field : LOCALIZED_FIELDS) {
    const std::string key = rec::get_string(data, field.lookup_key);
    if (key.empty()) continue;
    // A record with a lookup key but no text gains the text field here; without the service it
    // then holds the key itself.
    out[field.text_key] = t(key, rec::get_string(data, field.text_key));
  }
  return out;
}

}  // namespace aq
