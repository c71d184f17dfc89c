/*
 * Checks that the title object pushes a translated title to its callback when it is built and
 * again whenever the localization changes language, and that it stops once destroyed. The
 * localization is created first because the title listens to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/paths.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/window_title.hpp"

namespace aq {
namespace {

TEST(WindowTitle, the_title_is_shown_at_once_and_follows_every_language_change) {
  AquariumLocalization l10n(resource_root());
  std::vector<std::string> shown;
  const WindowTitle title(l10n, [&shown](const std::string& text) { shown.push_back(text); });
  ASSERT_EQ(shown, std::vector<std::string>{"Аквариум"});

  struct Case {
    const char* language;
    const char* title;
  };
  for (const Case& c : {Case{"en", "Aquarium"}, Case{"es", "Acuario"}, Case{"tr", "Akvaryum"}, Case{"ru", "Аквариум"}}) {
    l10n.apply_settings(Record{{"language_id", c.language}});
    EXPECT_EQ(shown.back(), c.title) << c.language;
  }
  // One call from construction plus four language changes; going back to Russian counts as a
  // change too.
  EXPECT_EQ(shown.size(), 5u);
}

TEST(WindowTitle, once_gone_it_renames_nothing) {
  AquariumLocalization l10n(resource_root());
  int shown = 0;
  { const WindowTitle title(l10n, [&shown](const std::string&) { ++shown; }); }
  l10n.set_language("en");
  // The single call came from the constructor. The title was gone before the language changed, so
  // its callback stayed silent.
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace aq
