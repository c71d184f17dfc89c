/*
 * Stands in for the page with plain lookup tables: tests fill the functions, globals and methods,
 * and code under test reaches them through the JsHost overrides. Calls that find their target are
 * logged in calls_, which call_names() and count() read back. Callbacks go the other way:
 * set_callback() stores them and fire() plays them.
 */
#include "platform/fake_js_host.hpp"

#include <algorithm>

namespace aq {

void FakeJsHost::define(const std::string& name, Function function) { functions_[name] = std::move(function); }

void FakeJsHost::define_result(const std::string& name, Record result) {
  functions_[name] = [result](const Record&) { return result; };
}

void FakeJsHost::undefine(const std::string& name) { functions_.erase(name); }

void FakeJsHost::set_global(const std::string& path, Record value) { globals_[path] = std::move(value); }

void FakeJsHost::clear_global(const std::string& path) { globals_.erase(path); }

void FakeJsHost::offer_method(const std::string& object_path, const std::string& method) {
  methods_.insert(object_path + "." + method);
}

bool FakeJsHost::fire(const std::string& name, Record args) {
  auto it = callbacks_.find(name);
  if (it == callbacks_.end()) return false;
  // Runs a copy, because the callback may install another under the same name and so replace the
  // stored one while it is still running.
  const Callback callback = it->second;
  callback(args);
  return true;
}

bool FakeJsHost::has_callback(const std::string& name) const { return callbacks_.count(name) > 0; }

std::vector<std::string> FakeJsHost::call_names() const {
  std::vector<std::string> names;
  for (const Call& call : calls_) names.push_back(call.name);
  return names;
}

int FakeJsHost::count(const std::string& name) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

bool FakeJsHost::has_function(std::string_view name) const { return functions_.count(name) > 0; }

std::optional<Record> FakeJsHost::call(std::string_view name, const Record& args) {
  auto it = functions_.find(name);
  if (it == functions_.end()) return std::nullopt;
  // Logged before the function runs, so a page call made from inside it comes after its outer call
  // in the log. A call to an undefined name returns above and leaves no entry.
  calls_.push_back({std::string(name), args});
  const Function function = it->second;
  return function(args);
}

std::optional<Record> FakeJsHost::read_global(std::string_view path) const {
  auto it = globals_.find(path);
  // A global set to null reads as absent, as the interface asks.
  if (it == globals_.end() || it->second.is_null()) return std::nullopt;
  return it->second;
}

bool FakeJsHost::call_first_method(std::string_view object_path, const std::vector<std::string>& methods) {
  for (const std::string& method : methods) {
    const std::string full = std::string(object_path) + "." + method;
    if (methods_.count(full) > 0) {
      // Only the method that was found is logged, under its full path and with an empty argument
      // list.
      calls_.push_back({full, Record::array()});
      return true;
    }
  }
  return false;
}

void FakeJsHost::set_callback(std::string_view name, Callback callback) { callbacks_[std::string(name)] = std::move(callback); }

}  // namespace aq
