#pragma once
// The common base of every long-lived service, so that a caller can test whether a registered
// service offers a capability (an interface) with dynamic_cast.

namespace aq {

class Service {
public:
  virtual ~Service() = default;
};

}  // namespace aq
