#pragma once
// The one registry of long-lived services (Game_State, Aqua_L10n, Aqua_Audio, AdService, ...).
//
// main creates the services and registers them before the first screen; tests build a registry
// with only what they need. A query answers null when a service is missing or does not offer
// the asked capability, and every caller degrades as the game's rules say. The registry in use
// is reached through ServiceRegistry::current(), the one process-wide pointer the game keeps;
// ScopedServiceRegistry installs one for a scope (main, a test); when it ends, the newest scope
// still open is current again, whichever order the scopes end in.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/service.hpp"

namespace aq {

class ServiceRegistry {
public:
  // Registers (or replaces) a service under its name; the registry shares its ownership.
  void add(std::string name, std::shared_ptr<Service> service);
  void remove(std::string_view name);
  bool has(std::string_view name) const;

  // The named service as the asked capability, or null.
  template <typename T>
  T* get(std::string_view name) const {
    return dynamic_cast<T*>(find(name));
  }

  // The first registered service (in name order) that offers the capability, or null.
  template <typename T>
  T* first_of() const {
    for (const auto& [name, service] : services_) {
      if (auto* typed = dynamic_cast<T*>(service.get())) return typed;
    }
    return nullptr;
  }

  // The registry installed for the running program, or null outside any scope.
  static ServiceRegistry* current();

private:
  friend class ScopedServiceRegistry;
  Service* find(std::string_view name) const;
  std::map<std::string, std::shared_ptr<Service>, std::less<>> services_;
};

// Installs a registry as current for the lifetime of this object. A scope that ends while a
// newer one is open leaves the newer one current, and never brings back a registry whose scope
// has ended.
class ScopedServiceRegistry {
public:
  explicit ScopedServiceRegistry(ServiceRegistry& registry);
  ~ScopedServiceRegistry();
  ScopedServiceRegistry(const ScopedServiceRegistry&) = delete;
  ScopedServiceRegistry& operator=(const ScopedServiceRegistry&) = delete;

private:
  ServiceRegistry* registry_;
};

// Shorthand for ServiceRegistry::current()->get<T>(name), null when no registry is current.
template <typename T>
T* find_service(std::string_view name) {
  ServiceRegistry* registry = ServiceRegistry::current();
  return registry != nullptr ? registry->get<T>(name) : nullptr;
}

}  // namespace aq
