/*
 * Stores services by name and tracks which registry is current. A scope adds itself to a
 * process-wide list and installs its registry; on ending it leaves the list from any position, and
 * the newest scope left decides what is current. There is no locking around this shared state.
 */
#include "base/service_registry.hpp"

#include <algorithm>
#include <vector>

namespace aq {

namespace {
ServiceRegistry*& current_slot() {
  static ServiceRegistry* current = nullptr;
  return current;
}

// The open scopes, oldest first; the newest one's registry is current.
std::vector<const ScopedServiceRegistry*>& open_scopes() {
  static std::vector<const ScopedServiceRegistry*> scopes;
  return scopes;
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
  // The pointer does not share ownership: it lasts only while the registry or another holder keeps
  // the service.
  return it == services_.end() ? nullptr : it->second.get();
}

ServiceRegistry* ServiceRegistry::current() { return current_slot(); }

ScopedServiceRegistry::ScopedServiceRegistry(ServiceRegistry& registry) : registry_(&registry) {
  open_scopes().push_back(this);
  current_slot() = registry_;
}

ScopedServiceRegistry::~ScopedServiceRegistry() {
  auto& scopes = open_scopes();
  // The search finds this scope because the constructor added it and copying is deleted.
  scopes.erase(std::find(scopes.begin(), scopes.end(), this));
  current_slot() = scopes.empty() ? nullptr : scopes.back()->registry_;
}

}  // namespace aq
