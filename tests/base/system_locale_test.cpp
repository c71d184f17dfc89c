/*
 * Checks which environment variable decides the locale name and how a language is cut out of a
 * locale id. The tests change variables of the whole process, so the first one works inside a
 * guard that clears them at the start and restores them at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/system_locale.hpp"

namespace aq {
namespace {

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment {
public:
  LocaleEnvironment() {
    for (const char* name : NAMES) {
      const char* old = std::getenv(name);
      // The value is copied because the pointer from getenv may go stale once the environment
      // changes. An empty optional means the variable was unset, which differs from set but empty.
      saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
      unsetenv(name);
    }
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }
  void set(const char* name, const char* value) { setenv(name, value, 1); }

private:
  static constexpr const char* NAMES[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(SystemLocale, the_first_set_variable_names_the_locale_and_the_plain_locale_names_none) {
  LocaleEnvironment env;
  EXPECT_EQ(system_locale_name(), "");
  env.set("LANG", "es_ES.UTF-8");
  EXPECT_EQ(system_locale_name(), "es_ES.UTF-8");
  // LC_MESSAGES outranks LANG, which stays set here.
  env.set("LC_MESSAGES", "tr_TR.UTF-8");
  EXPECT_EQ(system_locale_name(), "tr_TR.UTF-8");
  env.set("LC_ALL", "");
  EXPECT_EQ(system_locale_name(), "tr_TR.UTF-8");  // an empty variable is skipped
  for (const char* plain : {"C", "POSIX", "C.UTF-8"}) {
    env.set("LC_ALL", plain);
    EXPECT_EQ(system_locale_name(), "") << plain;
  }
}

TEST(SystemLocale, the_language_of_a_locale_like_id) {
  const std::vector<std::pair<std::string, std::string>> parts{
      {"EN_us", "en"}, {"tr-TR", "tr"}, {"es", "es"}, {"", ""}, {"pt_BR.UTF-8", "pt"}, {"fil-PH", "fil"},
      {"en.UTF-8", "en"},  {"es@euro", "es"}, {"pt_BR@x", "pt"}, {"tr_TR.UTF-8@turkish", "tr"}};
  for (const auto& [given, expected] : parts) EXPECT_EQ(language_part(given), expected) << given;
  EXPECT_EQ(language_code("tr_TR.UTF-8"), "tr");
  // language_code keeps at most two letters, so "fil" becomes "fi" where language_part keeps all
  // three; shorter input comes back whole.
  EXPECT_EQ(language_code("fil-PH"), "fi");
  EXPECT_EQ(language_code("x"), "x");
  EXPECT_EQ(language_code("de.UTF-8"), "de");
}

}  // namespace
}  // namespace aq
