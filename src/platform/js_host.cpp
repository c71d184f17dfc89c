/*
 * Accepts only a real boolean true: no result, null, 1 and "true" all give false.
 */
#include "platform/js_host.hpp"

namespace aq {

bool js_truthy(const std::optional<Record>& result) {
  return result.has_value() && result->is_boolean() && result->get<bool>();
}

}  // namespace aq
