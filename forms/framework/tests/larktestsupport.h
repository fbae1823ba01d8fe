#pragma once

#include "base/core/pviofailure.h"

#include <gtest/gtest.h>

// The detail of the archive's I/O failure that the call raised; -1 when it raised none.
template <class Call>
PVInt32 ioFailureOf(Call&& call) {
  try {
    call();
  } catch (Failure* failure) {
    auto* io = dynamic_cast<PVIOFailure*>(failure);
    const PVInt32 detail = io ? io->GetDetail() : -2;
    pvDiscardFailure(failure);
    return detail;
  }
  return -1;
}
