/*
 * Checks which folder the game keeps its data in and that the folder exists once it is chosen. The
 * choice depends on environment variables shared by the whole process, so each test changes them
 * through a guard that puts them back. Temporary folders stand in for the real home and data
 * folders.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "state/data_folder.hpp"
#include "state/state_test_support.hpp"

namespace aq {
namespace {

// Sets environment variables for one test and restores them afterwards.
class ScopedEnv {
public:
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // Whether the variable existed is noted apart from its text, since unset and empty are
    // different states to restore. A null value means unset.
    saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
    if (value != nullptr) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    // Going backwards matters when a name is set twice, as XDG_DATA_HOME is below: its oldest
    // saved value is restored last and stays.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->had) ::setenv(it->name.c_str(), it->value.c_str(), 1);
      else ::unsetenv(it->name.c_str());
    }
  }

private:
  struct Saved {
    std::string name;
    bool had;
    std::string value;
  };
  std::vector<Saved> saved_;
};

TEST(DataFolder, the_override_wins_and_is_created) {
  testing_support::TempFolder temp;
  ScopedEnv env;
  const std::string wanted = temp.file("saves/a/b");
  env.set("AQUARIUM_DATA_DIR", wanted.c_str());
  EXPECT_EQ(DataFolder::resolve(temp.file("platform")), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST(DataFolder, then_the_platform_folder_then_the_xdg_data_home_then_home) {
  testing_support::TempFolder temp;
  ScopedEnv env;
  env.set("AQUARIUM_DATA_DIR", nullptr);
  env.set("XDG_DATA_HOME", temp.file("xdg").c_str());
  env.set("HOME", temp.file("home").c_str());
  EXPECT_EQ(DataFolder::resolve(temp.file("platform")), temp.file("platform"));
  EXPECT_EQ(DataFolder::resolve(), temp.file("xdg/aquarium"));
  // An empty variable counts as not set, so the choice moves on to HOME.
  env.set("XDG_DATA_HOME", "");
  EXPECT_EQ(DataFolder::resolve(), temp.file("home/.local/share/aquarium"));
  EXPECT_TRUE(std::filesystem::is_directory(temp.file("home/.local/share/aquarium")));
}

TEST(DataFolder, a_folder_that_cannot_be_made_is_reported) {
  testing_support::TempFolder temp;
  // A plain file stands where the parent folder would have to be, so no folder can be made below
  // it.
  testing_support::write_file(temp.file("plain_file"), "x");
  EXPECT_FALSE(DataFolder::ensure_exists(temp.file("plain_file/sub")));
  EXPECT_FALSE(DataFolder::ensure_exists(""));
}

}  // namespace
}  // namespace aq
