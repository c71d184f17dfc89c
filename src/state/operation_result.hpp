#pragma once
// The result of an operation that can be refused: whether it took effect, a short Russian
// sentence on the outcome, flags naming the reason or the kind of success (each present only
// when true), and the values involved.

#include <set>
#include <string>

#include "base/record.hpp"

namespace aq {

enum class OperationFlag {
  NotEnoughCoins,
  AlreadyInstalled,
  Incompatible,
  Locked,
  NeedsAquarium,
  AlreadyUsed,
  InstalledFromOwned,
  Purchased,
  Replaced,
};

class OperationResult {
public:
  static OperationResult success(std::string message);
  static OperationResult refusal(std::string message);

  OperationResult& with(OperationFlag flag);
  OperationResult& with_value(const std::string& key, Record value);

  bool changed() const { return changed_; }
  const std::string& message() const { return message_; }
  bool has(OperationFlag flag) const { return flags_.count(flag) != 0; }
  const Record& values() const { return values_; }

  // The record form: "changed", "message", the true flags under their names, then the values.
  Record to_record() const;
  static const char* flag_name(OperationFlag flag);

private:
  OperationResult(bool changed, std::string message) : changed_(changed), message_(std::move(message)) {}

  bool changed_;
  std::string message_;
  std::set<OperationFlag> flags_;
  Record values_ = Record::object();
};

}  // namespace aq
