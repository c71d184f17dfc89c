#pragma once
// What the settings need from the platform to resolve the language choice "auto": the web
// portal's language (offered by the ad service) and the receiver of applied settings (the
// translation service). Both are optional; the settings degrade when they are missing.

#include <string>

#include "base/record.hpp"
#include "base/service.hpp"
#include "rules/l10n/platform_language_source.hpp"

namespace aq {

class SettingsReceiver : public virtual Service {
public:
  // Takes a settings record and switches the language when it changed.
  virtual void apply_settings(const Record& settings) = 0;
};

// The system locale's name as the environment gives it (LC_ALL, LC_MESSAGES, LANG), "" if none.
std::string system_locale_name();

}  // namespace aq
