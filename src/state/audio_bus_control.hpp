#pragma once
// The audio mixer's named buses as the settings reach them: a volume in decibels, a mute
// switch and the bus each one sends to. The platform's mixer implements it.

#include <string_view>

#include "base/service.hpp"

namespace aq {

class AudioBusControl : public virtual Service {
public:
  // The index of the bus with this exact name, or -1.
  virtual int find_bus(std::string_view name) const = 0;
  // Adds a bus at the end of the mixer sending to another bus; returns its index.
  virtual int add_bus(std::string_view name, std::string_view send_to) = 0;
  virtual void set_bus_volume_db(int bus, double volume_db) = 0;
  virtual void set_bus_mute(int bus, bool muted) = 0;
};

}  // namespace aq
