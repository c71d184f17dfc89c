#pragma once
// The JavaScript host of builds that run outside a web page: no page, so no function exists.

#include "platform/js_host.hpp"

namespace aq {

class DesktopJsHost final : public JsHost {
public:
  bool has_function(std::string_view) const override { return false; }
  std::optional<Record> call(std::string_view, const Record&) override { return std::nullopt; }
  std::optional<Record> read_global(std::string_view) const override { return std::nullopt; }
  bool call_first_method(std::string_view, const std::vector<std::string>&) override { return false; }
  void set_callback(std::string_view, Callback) override {}
  using JsHost::call;
};

}  // namespace aq
