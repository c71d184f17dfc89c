#pragma once
// Opens links through the system's browser on the desktop (web addresses only), or on the web in
// a new tab without a way back to the game's page (noopener).

#include "platform/link_opener.hpp"

namespace aq {

class JsHost;

class SystemLinkOpener final : public LinkOpener {
public:
  // With a page, links open through window.open(url, "_blank", "noopener"); without, through the system.
  explicit SystemLinkOpener(JsHost* page = nullptr) : page_(page) {}
  void open_link(const std::string& url) override;

private:
  JsHost* page_;
};

}  // namespace aq
