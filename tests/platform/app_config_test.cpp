/*
 * Checks which kind of build AppConfig derives from its four flags and a fallback switch: portal,
 * site, site with promo or none of these. A table goes through the combinations, and two more
 * tests cover the bare promo flag and the default configuration.
 */
#include <gtest/gtest.h>

#include "platform/app_config.hpp"

namespace aq {
namespace {

struct BuildCase {
  BuildFlags flags;
  bool fallback;
  bool yandex;
  bool site;
  bool promo;
};

TEST(AppConfig, build_kinds_follow_the_flags_and_the_portal_wins) {
  // Without the web flag nothing applies, not even with the fallback on. The promo needs the site
  // flag too, so the fifth row gives none. In the last row the fallback turns a web site build
  // into a portal build, which switches site and promo off.
  const std::vector<BuildCase> cases{
      {{true, true, false, false}, false, true, false, false},
      {{true, true, true, true}, false, true, false, false},
      {{true, false, true, true}, false, false, true, true},
      {{true, false, true, false}, false, false, true, false},
      {{true, false, false, true}, false, false, false, false},
      {{true, false, false, false}, false, false, false, false},
      {{false, true, true, true}, false, false, false, false},
      {{false, false, false, false}, true, false, false, false},
      {{true, false, true, true}, true, true, false, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const BuildCase& c = cases[i];
    const AppConfig config(c.flags, c.fallback);
    EXPECT_EQ(config.is_yandex_games_build(), c.yandex) << "case " << i;
    EXPECT_EQ(config.is_site_web_build(), c.site) << "case " << i;
    EXPECT_EQ(config.should_use_site_promo(), c.promo) << "case " << i;
  }
}

TEST(AppConfig, site_promo_feature_is_reported_without_web_but_never_used) {
  const AppConfig desktop_with_promo(BuildFlags{false, false, false, true});
  EXPECT_TRUE(desktop_with_promo.has_site_promo_feature());
  EXPECT_FALSE(desktop_with_promo.should_use_site_promo());
  EXPECT_FALSE(desktop_with_promo.show_debug_tools());
}

TEST(AppConfig, the_default_build_is_the_desktop_build) {
  const AppConfig config;
  EXPECT_FALSE(config.is_web_build());
  EXPECT_FALSE(config.is_yandex_games_build());
}

}  // namespace
}  // namespace aq
