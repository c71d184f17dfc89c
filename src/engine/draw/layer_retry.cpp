/*
 * Holds back an attempt equal to the one that last failed.
 */
#include "engine/draw/layer_retry.hpp"

namespace aq {

bool LayerRetry::may_try(const LayerAttempt& attempt) {
  if (!failed_ || *failed_ != attempt) return true;
  // With asks_to_wait_ at 2, two asks are refused and the third passes.
  return ++asked_since_ > asks_to_wait_;
}

void LayerRetry::note_failure(const LayerAttempt& attempt) {
  failed_ = attempt;
  asked_since_ = 0;
}

}  // namespace aq
