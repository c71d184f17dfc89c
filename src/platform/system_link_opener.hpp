#pragma once
// Opens links through SDL on the desktop, or in a new tab through the page on the web.

#include "platform/link_opener.hpp"

namespace aq {

class JsHost;

class SystemLinkOpener final : public LinkOpener {
public:
  // With a page, links open through window.open; without, through the system.
  explicit SystemLinkOpener(JsHost* page = nullptr) : page_(page) {}
  void open_link(const std::string& url) override;

private:
  JsHost* page_;
};

}  // namespace aq
