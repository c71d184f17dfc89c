/*
 * Stands in for the sound system by recording buses in a list, where a bus number is its index, so
 * tests can read back what the state set.
 */
#pragma once
// A mixer of named buses for tests, starting with "Master" only.

#include <string>
#include <vector>

#include "state/audio_bus_control.hpp"

namespace aq::testing_support {

class FakeAudioMixer : public AudioBusControl {
public:
  struct Bus {
    std::string name;
    std::string send_to;
    double volume_db = 0.0;
    bool muted = false;
  };

  FakeAudioMixer() { buses.push_back({"Master", "", 0.0, false}); }

  int find_bus(std::string_view name) const override {
    for (size_t i = 0; i < buses.size(); ++i) {
      if (buses[i].name == name) return static_cast<int>(i);
    }
    return -1;
  }
  int add_bus(std::string_view name, std::string_view send_to) override {
    // Growing the list may move the buses, so a reference from bus() must not be kept across this
    // call.
    buses.push_back({std::string(name), std::string(send_to), 0.0, false});
    return static_cast<int>(buses.size()) - 1;
  }
  void set_bus_volume_db(int bus, double volume_db) override { buses.at(bus).volume_db = volume_db; }
  void set_bus_mute(int bus, bool muted) override { buses.at(bus).muted = muted; }

  // An unknown name gives -1, which at() turns into an out_of_range exception.
  const Bus& bus(std::string_view name) const { return buses.at(find_bus(name)); }

  std::vector<Bus> buses;
};

}  // namespace aq::testing_support
