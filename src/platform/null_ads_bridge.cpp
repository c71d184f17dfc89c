/*
 * Answers the platform language from a replaceable locale source, or the system's locale name when
 * none is given.
 */
#include "platform/null_ads_bridge.hpp"

#include "platform/language_id.hpp"
#include "state/language_sources.hpp"

namespace aq {

NullAdsBridge::NullAdsBridge(LocaleSource locale) : locale_(locale ? std::move(locale) : LocaleSource(system_locale_name)) {}

std::string NullAdsBridge::get_platform_language() { return language_code(locale_()); }

}  // namespace aq
