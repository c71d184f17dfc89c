#pragma once
// Opens a web address in the system's browser.

#include <string>

namespace aq {

class LinkOpener {
public:
  virtual ~LinkOpener() = default;
  virtual void open_link(const std::string& url) = 0;
};

}  // namespace aq
