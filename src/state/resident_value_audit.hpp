#pragma once
// Finds the member values of a place's fish, plants, equipment and decor that loading replaces:
// each record is run through the normalizer the load applies, and every stored member that comes
// out otherwise (wrong kind, not finite, out of range) or not at all is named. Missing members
// take their defaults and are not replacements, nor are the older record forms that loading
// migrates (a fish without its species, an equipment record, a decor id as a bare text).

#include <string>
#include <vector>

#include "base/record.hpp"

namespace aq {

class ResidentValueAudit {
public:
  // Paths of the replaced members of one place ("<path>.fish.2.quality", "<path>.decor.0"); an
  // entry of the fish or plant list that is no record at all is named whole.
  static std::vector<std::string> replaced_keys(const Record& place, const std::string& path);
  // The keys of a stored fish or plant record whose values loading replaces.
  static std::vector<std::string> replaced_fish_members(const Record& fish);
  static std::vector<std::string> replaced_plant_members(const Record& plant);
};

}  // namespace aq
