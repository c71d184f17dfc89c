#include "base/service_registry.hpp"

namespace aq {

namespace {
ServiceRegistry*& current_slot() {
  static ServiceRegistry* current = nullptr;
  return current;
}
}  // namespace

void ServiceRegistry::add(std::string name, std::shared_ptr<Service> service) {
  services_[std::move(name)] = std::move(service);
}

void ServiceRegistry::remove(std::string_view name) {
  auto it = services_.find(name);
  if (it != services_.end()) services_.erase(it);
}

bool ServiceRegistry::has(std::string_view name) const { return services_.find(name) != services_.end(); }

Service* ServiceRegistry::find(std::string_view name) const {
  auto it = services_.find(name);
  return it == services_.end() ? nullptr : it->second.get();
}

ServiceRegistry* ServiceRegistry::current() { return current_slot(); }

ScopedServiceRegistry::ScopedServiceRegistry(ServiceRegistry& registry) : previous_(current_slot()) {
  current_slot() = &registry;
}

ScopedServiceRegistry::~ScopedServiceRegistry() { current_slot() = previous_; }

}  // namespace aq
