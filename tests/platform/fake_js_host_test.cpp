/*
 * Checks the two hosts through which the game calls page functions, and the strict test for their
 * answers. The desktop host finds no function and returns no value, while the fake one runs
 * functions and callbacks that the test defines and records the calls made.
 */
#include <gtest/gtest.h>

#include "platform/desktop_js_host.hpp"
#include "platform/fake_js_host.hpp"

namespace aq {
namespace {

TEST(DesktopJsHost, says_that_no_function_exists) {
  DesktopJsHost host;
  EXPECT_FALSE(host.has_function("ygInit"));
  EXPECT_FALSE(host.call("ygInit").has_value());
  EXPECT_FALSE(host.read_global("document.fullscreenElement").has_value());
  EXPECT_FALSE(host.call_first_method("document", {"exitFullscreen"}));
}

TEST(FakeJsHost, records_calls_with_their_json_arguments_and_plays_callbacks_inside_a_call) {
  FakeJsHost host;
  std::vector<std::string> order;
  host.set_callback("done_cb", [&](const Record& args) { order.push_back("callback " + args.dump()); });
  host.define("start", [&](const Record&) {
    // The callback fires while "start" is still running, so it has to be logged before "start
    // returns".
    host.fire("done_cb", Record::array({true}));
    order.push_back("start returns");
    return Record(true);
  });
  EXPECT_TRUE(js_truthy(host.call("start", Record::array({"a'b\"c", 0.5}))));
  EXPECT_EQ(order, (std::vector<std::string>{"callback [true]", "start returns"}));
  ASSERT_EQ(host.calls().size(), 1u);
  EXPECT_EQ(host.calls()[0].args, Record::array({"a'b\"c", 0.5}));
  EXPECT_FALSE(host.call("absent").has_value());
  EXPECT_FALSE(host.fire("absent_cb"));
}

TEST(JsHost, only_a_plain_true_counts_as_true) {
  EXPECT_TRUE(js_truthy(Record(true)));
  // Neither the number 1 nor the text "true" passes; there is no JavaScript-style conversion.
  EXPECT_FALSE(js_truthy(Record(1)));
  EXPECT_FALSE(js_truthy(Record("true")));
  EXPECT_FALSE(js_truthy(Record()));
  EXPECT_FALSE(js_truthy(std::nullopt));
}

}  // namespace
}  // namespace aq
