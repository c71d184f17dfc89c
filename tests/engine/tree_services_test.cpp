#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/service_registry.hpp"
#include "engine/headless/headless.hpp"

namespace aq {
namespace {

class NamedService final : public Service {
public:
  explicit NamedService(std::string name) : name(std::move(name)) {}
  std::string name;
};

// A screen writing down which service its tree let it find when it became ready, on each
// step and when it left the tree.
class WitnessScreen : public Node {
public:
  explicit WitnessScreen(std::vector<std::string>& seen) : Node("Witness"), seen_(seen) {}
  void ready() override { note("ready"); }
  void process(double) override { note("step"); }
  void on_exit_tree() override { note("exit"); }

private:
  void note(const std::string& when) {
    const auto* found = find_service<NamedService>("Witness");
    seen_.push_back(when + ":" + (found != nullptr ? found->name : "none"));
  }
  std::vector<std::string>& seen_;
};

struct World {
  explicit World(const std::string& name) {
    services.add("Witness", std::make_shared<NamedService>(name));
    h.tree().set_services(&services);
    h.tree().set_scene(std::make_unique<WitnessScreen>(seen), name);
  }
  ~World() {
    h.tree().shutdown();
    h.tree().set_services(nullptr);
  }
  ServiceRegistry services;
  std::vector<std::string> seen;
  Headless h;
};

TEST(TreeServices, two_trees_alive_at_once_each_run_their_nodes_with_their_own_services) {
  World first("first");
  World second("second");  // installed last, so current for everything outside the trees
  first.h.step();
  second.h.step();
  first.h.tree().shutdown();
  EXPECT_EQ(first.seen, (std::vector<std::string>{"ready:first", "step:first", "exit:first"}));
  EXPECT_EQ(second.seen, (std::vector<std::string>{"ready:second", "step:second"}));
  EXPECT_EQ(ServiceRegistry::current(), &second.services);
}

}  // namespace
}  // namespace aq
