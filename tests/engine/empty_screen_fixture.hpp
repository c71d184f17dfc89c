#pragma once
// A headless tree whose current screen is one empty node, for tests that build what they need
// under it.

#include <gtest/gtest.h>

#include <memory>

#include "engine/headless/headless.hpp"

namespace aq::test {

struct EmptyScreen : ::testing::Test {
  Headless h;
  Node* screen = nullptr;
  void SetUp() override {
    ASSERT_TRUE(h.ok());
    auto s = std::make_unique<Node>("Screen");
    screen = s.get();
    h.tree().set_scene(std::move(s), "test");
  }
};

}  // namespace aq::test
