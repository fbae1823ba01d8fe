#pragma once

#include "base/core/pvfailure.h"

#include <new>

// Runs the step of a Selection member; false when a failure (the model's or
// running out of memory) escaped it, which is then cleared.
template <class Step>
bool pvRunGuarded(Step step) {
  try {
    step();
    return true;
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
  } catch (const std::bad_alloc&) {
  }
  return false;
}
