#pragma once
// The JavaScript host of web builds: one dispatcher in the page looks a function up on window
// and applies it to JSON.parse'd arguments, so no argument is ever pasted into script text.
// Only compiled into web builds.

#ifdef __EMSCRIPTEN__

#include <map>

#include "platform/js_host.hpp"

namespace aq {

class WebJsHost final : public JsHost {
public:
  bool has_function(std::string_view name) const override;
  std::optional<Record> call(std::string_view name, const Record& args) override;
  std::optional<Record> read_global(std::string_view path) const override;
  bool call_first_method(std::string_view object_path, const std::vector<std::string>& methods) override;
  void set_callback(std::string_view name, Callback callback) override;
  using JsHost::call;

  // Entry from the page: runs the callback installed under `name` with the JSON argument list.
  void dispatch(const std::string& name, const std::string& args_json);

private:
  std::map<std::string, Callback, std::less<>> callbacks_;
};

}  // namespace aq

#endif
