#pragma once
// The game state's rules answered by the life rules: equipment catalog and effects, and the
// fish and plant normalizers over the game's clock and random source.

#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "rules/rule_context.hpp"
#include "state/state_rules.hpp"

namespace aq {

class LifeStateRules final : public StateRules {
public:
  LifeStateRules(const Clock& clock, RandomSource& random) : context_{clock, random} {}

  std::vector<std::string> normalize_equipment(const Record& value) const override;
  bool is_equipment_compatible(const std::string& equipment_id, const std::string& aquarium_id) const override;
  std::string get_equipment_family(const std::string& equipment_id) const override;
  double get_water_dirty_mult(const std::string& equipment_id, const std::string& aquarium_id) const override;
  Record normalize_fish_dict(const Record& fish) const override;
  Record normalize_plant_dict(const Record& plant) const override;
  Record get_default_unlocked_species() const override;
  Record get_decor_item(const std::string& decor_id) const override;

private:
  RuleContext context_;
};

}  // namespace aq
