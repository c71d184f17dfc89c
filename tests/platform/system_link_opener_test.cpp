/*
 * Checks both routes of the link opener: without a page it filters links before the system sees
 * them, and with a page it calls the page's open function.
 */
#include <gtest/gtest.h>

#include "support/log_capture.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/system_link_opener.hpp"

namespace aq {
namespace {

TEST(SystemLinkOpener, on_the_desktop_only_web_addresses_reach_the_system) {
  test::LogCapture log;
  SystemLinkOpener opener;
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://exa mple.org", "https:///path"}) {
    // Cleared on each pass so that the message found below comes from this link and not an earlier
    // one.
    log.clear();
    opener.open_link(refused);
    EXPECT_TRUE(log.contains("refused to open a link that is not http or https")) << refused;
  }
}

TEST(SystemLinkOpener, in_a_page_the_link_opens_in_a_new_tab_without_the_opener) {
  FakeJsHost page;
  page.define_result("open", Record());
  SystemLinkOpener opener(&page);
  opener.open_link("https://example.org/game");
  ASSERT_EQ(page.call_names(), (std::vector<std::string>{"open"}));
  EXPECT_EQ(page.calls()[0].args, Record::array({"https://example.org/game", "_blank", "noopener"}));
}

}  // namespace
}  // namespace aq
