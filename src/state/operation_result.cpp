/*
 * Builds the outcome of an operation as a chain: success or refusal starts it, the two adders
 * change that same object and return it, and the record form flattens everything into one level.
 */
#include "state/operation_result.hpp"

namespace aq {

namespace {
struct FlagName {
  OperationFlag flag;
  const char* name;
};
// Both the name lookup and the record form read this table, so a flag without a row here would get
// an empty name and be left out of the record.
constexpr FlagName FLAG_NAMES[] = {
    {OperationFlag::NotEnoughCoins, "not_enough_coins"},
    {OperationFlag::AlreadyInstalled, "already_installed"},
    {OperationFlag::Incompatible, "incompatible"},
    {OperationFlag::Locked, "locked"},
    {OperationFlag::NeedsAquarium, "needs_aquarium"},
    {OperationFlag::AlreadyUsed, "already_used"},
    {OperationFlag::InstalledFromOwned, "installed_from_owned"},
    {OperationFlag::Purchased, "purchased"},
    {OperationFlag::Replaced, "replaced"},
};
}  // namespace

OperationResult OperationResult::success(std::string message) { return OperationResult(true, std::move(message)); }

OperationResult OperationResult::refusal(std::string message) { return OperationResult(false, std::move(message)); }

OperationResult& OperationResult::with(OperationFlag flag) {
  flags_.insert(flag);
  return *this;
}

OperationResult& OperationResult::with_value(const std::string& key, Record value) {
  values_[key] = std::move(value);
  return *this;
}

const char* OperationResult::flag_name(OperationFlag flag) {
  for (const auto& entry : FLAG_NAMES) {
    if (entry.flag == flag) return entry.name;
  }
  return "";
}

Record OperationResult::to_record() const {
  Record out = Record::object();
  out["changed"] = changed_;
  out["message"] = message_;
  for (const auto& entry : FLAG_NAMES) {
    if (has(entry.flag)) out[entry.name] = true;
  }
  // Written last, so a value stored under "message" or a flag's name replaces the entry made
  // above.
  for (auto it = values_.begin(); it != values_.end(); ++it) out[it.key()] = it.value();
  return out;
}

}  // namespace aq
