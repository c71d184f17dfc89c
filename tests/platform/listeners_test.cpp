/*
 * Checks that connections made by number and by handle hang on one signal, are called in the order
 * they were made, and can be ended separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/listeners.hpp"

namespace aq {
namespace {

TEST(Listeners, numbered_and_handle_connections_share_one_signal) {
  Listeners<const std::string&> changed;
  std::vector<std::string> seen;
  const int numbered = changed.connect([&](const std::string& id) { seen.push_back("n " + id); });
  Connection handle = changed.signal().connect([&](const std::string& id) { seen.push_back("h " + id); });
  changed.emit("en");
  changed.disconnect(numbered);
  changed.emit("es");
  handle.disconnect();
  changed.emit("tr");
  // The numbered listener leaves after "en" and the handle after "es", so "tr" reaches nobody.
  EXPECT_EQ(seen, (std::vector<std::string>{"n en", "h en", "h es"}));
  EXPECT_TRUE(changed.empty());
  changed.disconnect(numbered);  // a second disconnect of the same id changes nothing
  EXPECT_TRUE(changed.empty());
}

}  // namespace
}  // namespace aq
