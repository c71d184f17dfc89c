#pragma once
// The system locale's name as the environment gives it ("tr_TR.UTF-8"), empty when unknown.

#include <string>

namespace aq {

std::string system_locale_name();

}  // namespace aq
