#include <gtest/gtest.h>

#include <memory>

#include "base/service_registry.hpp"
#include "base/text_lookup.hpp"

namespace aq {
namespace {

class EchoText final : public TextLookup {
public:
  std::string t(std::string_view key, std::string_view) const override { return "T:" + std::string(key); }
  std::string tf(std::string_view key, const Record& values, std::string_view) const override {
    return fill_placeholders(t(key, ""), values);
  }
};

class Plain final : public Service {};

TEST(ServiceRegistry, queries_answer_null_for_missing_services_and_missing_capabilities) {
  ServiceRegistry registry;
  registry.add("Aqua_L10n", std::make_shared<EchoText>());
  registry.add("Other", std::make_shared<Plain>());
  EXPECT_NE(registry.get<TextLookup>("Aqua_L10n"), nullptr);
  EXPECT_EQ(registry.get<TextLookup>("Other"), nullptr);
  EXPECT_EQ(registry.get<TextLookup>("Missing"), nullptr);
  EXPECT_NE(registry.first_of<TextLookup>(), nullptr);
  registry.remove("Aqua_L10n");
  EXPECT_EQ(registry.first_of<TextLookup>(), nullptr);
}

TEST(ServiceRegistry, scoped_registry_is_current_only_inside_its_scope) {
  EXPECT_EQ(find_service<TextLookup>("Aqua_L10n"), nullptr);
  ServiceRegistry outer, inner;
  outer.add("Aqua_L10n", std::make_shared<EchoText>());
  {
    ScopedServiceRegistry a(outer);
    EXPECT_NE(find_service<TextLookup>("Aqua_L10n"), nullptr);
    {
      ScopedServiceRegistry b(inner);
      EXPECT_EQ(find_service<TextLookup>("Aqua_L10n"), nullptr);
    }
    EXPECT_EQ(ServiceRegistry::current(), &outer);
  }
  EXPECT_EQ(ServiceRegistry::current(), nullptr);
}

// Two worlds whose lifetimes overlap without nesting: the older one ending must neither take
// the registry away from the newer one nor come back once the newer one ends too.
TEST(ServiceRegistry, scopes_ending_out_of_order_leave_the_newest_open_scope_current) {
  ServiceRegistry first, second;
  auto older = std::make_unique<ScopedServiceRegistry>(first);
  auto newer = std::make_unique<ScopedServiceRegistry>(second);
  older.reset();
  EXPECT_EQ(ServiceRegistry::current(), &second);
  newer.reset();
  EXPECT_EQ(ServiceRegistry::current(), nullptr);
}

TEST(TextLookup, placeholders_are_filled_name_by_name_in_order) {
  Record values = Record::object();
  values["count"] = 3;
  values["price"] = 2.5;
  values["a"] = "{b}";
  values["b"] = "x";
  EXPECT_EQ(fill_placeholders("{count} fish for {price} {count}", values), "3 fish for 2.5 3");
  // Names are replaced in turn, so a value that holds a later name is replaced too.
  EXPECT_EQ(fill_placeholders("{a}", values), "x");
  EXPECT_EQ(fill_placeholders("{missing}", values), "{missing}");
}

}  // namespace
}  // namespace aq
