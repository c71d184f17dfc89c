/*
 * Asks the registered service for the platform's language and answers with an empty text without
 * it.
 */
#include "rules/l10n/platform_language.hpp"

#include "rules/l10n/platform_language_source.hpp"

#include "base/service_registry.hpp"

namespace aq {

std::string PlatformLanguage::get_platform_language() {
  if (auto* ads = find_service<PlatformLanguageSource>(SERVICE_NAME)) return ads->get_platform_language();
  return "";
}

}  // namespace aq
