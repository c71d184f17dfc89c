/*
 * Keeps builder functions by name and runs the matching one on each build, passing ownership of
 * the result to the caller.
 */
#include "engine/core/layout_registry.hpp"

namespace aq {

void LayoutRegistry::add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool LayoutRegistry::has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::unique_ptr<Node> LayoutRegistry::build(std::string_view name) const {
  auto it = builders_.find(name);
  // Calling an empty std::function would throw, so it too yields null.
  if (it == builders_.end() || !it->second) return nullptr;
  return it->second();
}

std::vector<std::string> LayoutRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, builder] : builders_) out.push_back(name);
  return out;
}

}  // namespace aq
