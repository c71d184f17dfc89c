/*
 * Bridges C++ and the page's JavaScript for web builds. Calls go out through the EM_JS functions,
 * with arguments and results as JSON text, and a result returns in allocated memory that
 * take_single frees. In the other direction, set_callback puts a function on window; when the page
 * calls it, aq_js_dispatch_callback hands the name and arguments to dispatch, which runs the
 * stored callback.
 */
#include "platform/web_js_host.hpp"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "base/log.hpp"

// The page side. Every value crossing the boundary is a JSON text; results and arguments that
// are not plain values (null, boolean, finite number, text) arrive as null, other objects read
// by path as {}.
EM_JS(int, aq_js_has_function, (const char* name), {
  return typeof window[UTF8ToString(name)] === 'function' ? 1 : 0;
});

// Returns 0 when there is no such function, which becomes nullopt. A function that throws or
// returns an object gives [null] instead, so the caller can tell a missing function from an empty
// result.
EM_JS(char*, aq_js_call, (const char* name, const char* args_json), {
  var fn = window[UTF8ToString(name)];
  if (typeof fn !== 'function') return 0;
  var out = null;
  try {
    var result = fn.apply(window, JSON.parse(UTF8ToString(args_json)));
    var kind = typeof result;
    // JSON has no NaN or infinity, hence the check for finite numbers.
    if (kind === 'boolean' || kind === 'string' || (kind === 'number' && isFinite(result))) out = result;
  } catch (error) {
    console.warn('[JsHost] page function failed: ' + UTF8ToString(name), error);
  }
  return allocateUTF8(JSON.stringify([out]));
});

// Follows a dotted path from window: "a.b" reads window.a, then its b. Only null and undefined
// count as absent; false, 0 and "" are returned as values.
EM_JS(char*, aq_js_read_global, (const char* path), {
  var value = window;
  var parts = UTF8ToString(path).split('.');
  for (var i = 0; i < parts.length; i++) {
    // Reading a property of null or undefined would throw, so the walk stops here.
    if (value === null || value === undefined) return 0;
    value = value[parts[i]];
  }
  if (value === null || value === undefined) return 0;
  var kind = typeof value;
  var out = (kind === 'boolean' || kind === 'string' || (kind === 'number' && isFinite(value))) ? value : {};
  return allocateUTF8(JSON.stringify([out]));
});

EM_JS(int, aq_js_call_first_method, (const char* object_path, const char* methods_json), {
  var target = window;
  var parts = UTF8ToString(object_path).split('.');
  for (var i = 0; i < parts.length; i++) {
    if (target === null || target === undefined) return 0;
    target = target[parts[i]];
  }
  if (target === null || target === undefined) return 0;
  var methods = JSON.parse(UTF8ToString(methods_json));
  for (var j = 0; j < methods.length; j++) {
    if (typeof target[methods[j]] === 'function') {
      // Called on target so that this is right inside the method. One that throws still counts as
      // called, and the later names are not tried.
      try { target[methods[j]](); } catch (error) { console.warn('[JsHost] ' + methods[j] + ' failed', error); }
      return 1;
    }
  }
  return 0;
});

// The page function keeps the raw host pointer, so the host must stay alive at this address for as
// long as the page may call it.
EM_JS(void, aq_js_install_callback, (const char* name, void* host), {
  var key = UTF8ToString(name);
  window[key] = function() {
    var args = [];
    for (var i = 0; i < arguments.length; i++) {
      var value = arguments[i];
      var kind = typeof value;
      // Unfit arguments keep their place: (5, "a", {}) becomes [5,"a",null].
      args.push((kind === 'boolean' || kind === 'string' || (kind === 'number' && isFinite(value))) ? value : null);
    }
    _aq_js_dispatch_callback(host, allocateUTF8(key), allocateUTF8(JSON.stringify(args)));
  };
});

// Takes ownership of the two texts the page allocated for the call.
extern "C" EMSCRIPTEN_KEEPALIVE void aq_js_dispatch_callback(void* host, char* name, char* args_json) {
  // Both texts are copied and freed before dispatch, so nothing leaks however the callback ends.
  const std::string callback_name = name != nullptr ? name : "";
  const std::string args = args_json != nullptr ? args_json : "[]";
  std::free(name);
  std::free(args_json);
  static_cast<aq::WebJsHost*>(host)->dispatch(callback_name, args);
}

namespace aq {

namespace {

// Takes ownership of a text the page allocated and reads the one value of its JSON list.
std::optional<Record> take_single(char* text) {
  // nullopt means nothing was there; an empty Record means something was, but without a plain
  // value.
  if (text == nullptr) return std::nullopt;
  std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  // Parsing without exceptions: broken text gives a value that is not an array and ends as an
  // empty Record.
  Record list = Record::parse(owned.get(), nullptr, false);
  if (!list.is_array() || list.empty()) return Record();
  return list[0];
}

}  // namespace

bool WebJsHost::has_function(std::string_view name) const { return aq_js_has_function(std::string(name).c_str()) != 0; }

std::optional<Record> WebJsHost::call(std::string_view name, const Record& args) {
  // Arguments that are not a list are dropped, and the function is called with none.
  const Record list = args.is_array() ? args : Record::array();
  return take_single(aq_js_call(std::string(name).c_str(), list.dump().c_str()));
}

std::optional<Record> WebJsHost::read_global(std::string_view path) const {
  return take_single(aq_js_read_global(std::string(path).c_str()));
}

bool WebJsHost::call_first_method(std::string_view object_path, const std::vector<std::string>& methods) {
  const Record names = methods;
  return aq_js_call_first_method(std::string(object_path).c_str(), names.dump().c_str()) != 0;
}

void WebJsHost::set_callback(std::string_view name, Callback callback) {
  // Stored before the page function is installed, so the first call already finds it. Setting a
  // name again replaces its callback.
  callbacks_[std::string(name)] = std::move(callback);
  aq_js_install_callback(std::string(name).c_str(), this);
}

void WebJsHost::dispatch(const std::string& name, const std::string& args_json) {
  auto it = callbacks_.find(name);
  if (it == callbacks_.end()) return;
  Record args = Record::parse(args_json, nullptr, false);
  if (!args.is_array()) {
    log::warn("JsHost", "callback arguments are not a list: " + name);
    args = Record::array();
  }
  // Runs a copy, because the callback may call set_callback for its own name and replace the
  // stored function while it is running.
  const Callback callback = it->second;
  callback(args);
}

}  // namespace aq

#endif
