#pragma once
// Small fakes shared by the rules tests: a fixed clock with a seeded random source, a translation
// table, and an asset list.

#include <map>
#include <set>
#include <string>

#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "base/service_registry.hpp"
#include "base/text_lookup.hpp"
#include "rules/assets/asset_lookup.hpp"
#include "rules/rule_context.hpp"

namespace aq::testing {

constexpr int64_t T0 = 1'700'000'000;

struct Fixed {
  FakeClock clock{T0};
  SeededRandom random{42};
  RuleContext ctx{clock, random};
};

// A clock and a scripted random source whose draws the test states.
struct Scripted {
  FakeClock clock{T0};
  ScriptedRandom random;
  RuleContext ctx{clock, random};
};

class TableText final : public TextLookup {
public:
  explicit TableText(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}
  std::string t(std::string_view key, std::string_view fallback) const override {
    auto it = texts_.find(std::string(key));
    if (it != texts_.end()) return it->second;
    return fallback.empty() ? std::string(key) : std::string(fallback);
  }
  std::string tf(std::string_view key, const Record& values, std::string_view fallback) const override {
    return fill_placeholders(t(key, fallback), values);
  }

private:
  std::map<std::string, std::string> texts_;
};

// A registry holding a translation table, installed for the lifetime of the object.
struct WithTexts {
  WithTexts(std::initializer_list<std::pair<const std::string, std::string>> texts) {
    registry.add("Aqua_L10n", std::make_shared<TableText>(std::map<std::string, std::string>(texts)));
  }
  WithTexts(const WithTexts&) = delete;
  WithTexts& operator=(const WithTexts&) = delete;
  ServiceRegistry registry;
  ScopedServiceRegistry scope{registry};
};

class ListedAssets final : public AssetLookup {
public:
  explicit ListedAssets(std::set<std::string> paths) : paths_(std::move(paths)) {}
  bool exists(const std::string& path) const override { return paths_.count(path) > 0; }

private:
  std::set<std::string> paths_;
};

}  // namespace aq::testing
