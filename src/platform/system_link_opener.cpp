#include "platform/system_link_opener.hpp"

#include <SDL.h>

#include "base/log.hpp"
#include "base/record.hpp"
#include "platform/js_host.hpp"

namespace aq {

void SystemLinkOpener::open_link(const std::string& url) {
  if (page_ != nullptr) {
    page_->call("open", Record::array({url, "_blank"}));
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) log::warn("LinkOpener", std::string("could not open a link: ") + SDL_GetError());
}

}  // namespace aq
