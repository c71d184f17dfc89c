/*
 * Checks the lifetime of a link between a signal and a receiver. A ScopedListener connects when
 * built and disconnects on reset or destruction, and a move hands the connection over. The tests
 * emit short ids and compare what arrived, including when the signal dies first or a receiver is
 * dropped in the middle of a delivery.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "room/scoped_listener.hpp"

namespace aq {
namespace {

using Notice = Signal<const std::string&>;

TEST(ScopedListener, delivers_in_connection_order_until_it_is_reset_or_gone) {
  Notice notice;
  std::vector<std::string> seen;
  ScopedListener first(notice, [&](const std::string& id) { seen.push_back("first " + id); });
  {
    // Lives for one emit: "en" reaches both receivers in connection order, "es" comes after this
    // one is gone, and "tr" after both are.
    ScopedListener second(notice, [&](const std::string& id) { seen.push_back("second " + id); });
    notice.emit("en");
  }
  notice.emit("es");
  first.reset();
  first.reset();  // a second reset changes nothing
  notice.emit("tr");
  EXPECT_EQ(seen, (std::vector<std::string>{"first en", "second en", "first es"}));
  EXPECT_FALSE(first.connected());
  EXPECT_EQ(notice.receiver_count(), 0u);
}

TEST(ScopedListener, a_moved_link_keeps_the_connection_and_the_old_one_holds_none) {
  Notice notice;
  int calls = 0;
  ScopedListener moved(notice, [&](const std::string&) { ++calls; });
  ScopedListener kept = std::move(moved);
  // Resetting the emptied link must not cut the connection that now belongs to the other one.
  moved.reset();  // NOLINT(bugprone-use-after-move): a moved-from link is empty and resets harmlessly
  notice.emit("en");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(kept.connected());
  EXPECT_FALSE(moved.connected());  // NOLINT(bugprone-use-after-move)
}

TEST(ScopedListener, a_link_that_outlives_its_notice_is_dropped_safely) {
  auto notice = std::make_unique<Notice>();
  int calls = 0;
  ScopedListener link(*notice, [&](const std::string&) { ++calls; });
  notice->emit("en");
  notice.reset();  // the service goes first, as at the end of a test or of the game
  EXPECT_FALSE(link.connected());
  link.reset();
  EXPECT_EQ(calls, 1);
}

TEST(ScopedListener, a_receiver_dropped_during_a_delivery_is_not_called_again) {
  Notice notice;
  std::vector<std::string> seen;
  // Declared before the first listener so that its callback can capture it, and connected after it
  // so that it stands later in the delivery order.
  ScopedListener later;
  ScopedListener first(notice, [&](const std::string& id) {
    seen.push_back("first " + id);
    later.reset();
  });
  later = ScopedListener(notice, [&](const std::string& id) { seen.push_back("later " + id); });
  notice.emit("en");
  EXPECT_EQ(seen, (std::vector<std::string>{"first en"}));
}

}  // namespace
}  // namespace aq
