#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/log.hpp"
#include "engine/headless/headless.hpp"
#include "support/unique_temp_path.hpp"

namespace aq {
namespace {

struct TextureCacheWarnings : ::testing::Test {
  Headless h;
  std::vector<std::string> warnings;
  void SetUp() override {
    ASSERT_TRUE(h.ok());
    log::set_sink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning) warnings.push_back(line);
    });
  }
  void TearDown() override { log::set_sink({}); }
};

TEST_F(TextureCacheWarnings, a_missing_picture_is_silent_and_a_broken_one_is_warned_once) {
  EXPECT_EQ(h.renderer().textures().get("assets/no_such_folder/nothing.png"), nullptr);
  EXPECT_TRUE(warnings.empty());

  const std::filesystem::path broken = test::unique_temp_path("broken.png");
  std::ofstream(broken) << "not a picture";
  EXPECT_EQ(h.renderer().textures().get(broken.string()), nullptr);
  EXPECT_EQ(h.renderer().textures().get(broken.string()), nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings.front().find(broken.string()), std::string::npos);
  std::filesystem::remove(broken);
}

}  // namespace
}  // namespace aq
