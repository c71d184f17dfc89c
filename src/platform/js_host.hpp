#pragma once
// The hosting web page as the game sees it: optional global functions called with JSON
// arguments, global values read by path, and callbacks the page may call back into the game.
// Every function is optional; a missing one answers "no function" and the caller skips it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"

namespace aq {

class JsHost {
public:
  using Callback = std::function<void(const Record& args)>;

  virtual ~JsHost() = default;

  // Whether window[name] is a function.
  virtual bool has_function(std::string_view name) const = 0;
  // Calls window[name] with the items of `args` (a JSON array) as its arguments. No value when
  // the page has no such function; otherwise the result, null when it is not a plain value.
  virtual std::optional<Record> call(std::string_view name, const Record& args) = 0;
  // Reads a global value by a dotted path ("document.fullscreenElement"). No value when a link
  // is missing or the value is null or undefined; a plain value as itself; any other object as
  // an empty JSON object.
  virtual std::optional<Record> read_global(std::string_view path) const = 0;
  // Calls, on the object at `object_path`, the first of `methods` it offers. False when none.
  virtual bool call_first_method(std::string_view object_path, const std::vector<std::string>& methods) = 0;
  // Installs window[name] as a function that hands its arguments (as a JSON array) to `callback`.
  virtual void set_callback(std::string_view name, Callback callback) = 0;

  // call() without arguments.
  std::optional<Record> call(std::string_view name) { return call(name, Record::array()); }
};

// Whether a page result counts as a plain true.
bool js_truthy(const std::optional<Record>& result);

}  // namespace aq
