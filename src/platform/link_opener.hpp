#pragma once
// Opens a web address in the system's browser: SDL on the desktop, a new tab through the page
// on the web.

#include <string>

namespace aq {

class JsHost;

class LinkOpener {
public:
  virtual ~LinkOpener() = default;
  virtual void open_link(const std::string& url) = 0;
};

class SystemLinkOpener final : public LinkOpener {
public:
  // With a page, links open through window.open; without, through the system.
  explicit SystemLinkOpener(JsHost* page = nullptr) : page_(page) {}
  void open_link(const std::string& url) override;

private:
  JsHost* page_;
};

}  // namespace aq
