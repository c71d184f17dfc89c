#pragma once
// A page for tests: functions defined by the test, every call recorded in order, global values
// to read, and the installed callbacks played on demand, also from inside a page function.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/js_host.hpp"

namespace aq {

class FakeJsHost final : public JsHost {
public:
  struct Call {
    std::string name;
    Record args;
  };
  using Function = std::function<Record(const Record& args)>;

  // Defines window[name]; the function's answer is the call's result.
  void define(const std::string& name, Function function);
  // Defines window[name] as a function that answers `result`.
  void define_result(const std::string& name, Record result);
  void undefine(const std::string& name);
  void set_global(const std::string& path, Record value);
  void clear_global(const std::string& path);
  // Makes the object at `object_path` offer `method`.
  void offer_method(const std::string& object_path, const std::string& method);

  // Plays the page calling window[name](args...). False when no such callback is installed.
  bool fire(const std::string& name, Record args = Record::array());
  bool has_callback(const std::string& name) const;

  const std::vector<Call>& calls() const { return calls_; }
  // Names of the recorded calls in order; method calls read "object.method".
  std::vector<std::string> call_names() const;
  int count(const std::string& name) const;
  void clear_calls() { calls_.clear(); }

  bool has_function(std::string_view name) const override;
  std::optional<Record> call(std::string_view name, const Record& args) override;
  std::optional<Record> read_global(std::string_view path) const override;
  bool call_first_method(std::string_view object_path, const std::vector<std::string>& methods) override;
  void set_callback(std::string_view name, Callback callback) override;
  using JsHost::call;

private:
  std::map<std::string, Function, std::less<>> functions_;
  std::map<std::string, Record, std::less<>> globals_;
  std::set<std::string, std::less<>> methods_;
  std::map<std::string, Callback, std::less<>> callbacks_;
  std::vector<Call> calls_;
};

}  // namespace aq
