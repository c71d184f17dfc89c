#include "platform/system_link_opener.hpp"

#include "base/record.hpp"
#include "engine/platform/os_queries.hpp"
#include "platform/js_host.hpp"

namespace aq {

void SystemLinkOpener::open_link(const std::string& url) {
  if (page_ != nullptr) {
    // A new tab that cannot reach back to the game's page through window.opener.
    page_->call("open", Record::array({url, "_blank", "noopener"}));
    return;
  }
  os::open_link(url);
}

}  // namespace aq
