#pragma once
// What the game state asks of the life rules and catalogs: equipment lists and families,
// the fish and plant normalizers, the default species and the decor catalog's items.
//
// GameState reaches them through this one interface so that it can be built and tested
// against the rules as they land, and so that tests can fix their answers.

#include <string>
#include <vector>

#include "base/record.hpp"

namespace aq {

class StateRules {
public:
  virtual ~StateRules() = default;

  // A stored equipment value as a list of distinct, non-empty ids in their order.
  virtual std::vector<std::string> normalize_equipment(const Record& value) const = 0;
  virtual bool is_equipment_compatible(const std::string& equipment_id, const std::string& aquarium_id) const = 0;
  virtual std::string get_equipment_family(const std::string& equipment_id) const = 0;
  // The water-dirt multiplier of an item in an aquarium type, 1.0 for an item without one.
  virtual double get_water_dirty_mult(const std::string& equipment_id, const std::string& aquarium_id) const = 0;

  virtual Record normalize_fish_dict(const Record& fish) const = 0;
  virtual Record normalize_plant_dict(const Record& plant) const = 0;

  // Species open in a new game, species id -> true.
  virtual Record get_default_unlocked_species() const = 0;

  // A copy of the decor catalog's item, or an empty record for an id it does not hold.
  virtual Record get_decor_item(const std::string& decor_id) const = 0;
};

// The one decor item that stands beside an aquarium, until the decor catalog answers.
Record builtin_decor_item(const std::string& decor_id);

// Rules that keep every stored value as it is (all equipment distinct and compatible, fish and
// plants unchanged), for tests of the state's own bookkeeping and for tools that must not
// change a save's residents.
class KeepingStateRules final : public StateRules {
public:
  std::vector<std::string> normalize_equipment(const Record& value) const override;
  bool is_equipment_compatible(const std::string& equipment_id, const std::string& aquarium_id) const override;
  std::string get_equipment_family(const std::string& equipment_id) const override;
  double get_water_dirty_mult(const std::string& equipment_id, const std::string& aquarium_id) const override;
  Record normalize_fish_dict(const Record& fish) const override;
  Record normalize_plant_dict(const Record& plant) const override;
  Record get_default_unlocked_species() const override;
  Record get_decor_item(const std::string& decor_id) const override;
};

}  // namespace aq
