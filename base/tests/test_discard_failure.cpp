#include "base/core/pvfailure.h"
#include "base/core/pviofailure.h"

#include <gtest/gtest.h>

// A caught failure that the caller recovers from: the current failure is
// cleared, a heap failure is deleted (ASan sees a leak or a double delete),
// and the process-wide static failures are never deleted.
TEST(DiscardFailure, ClearsTheCurrentFailureAndFreesOnlyHeapFailures) {
  Failure* statics[] = {&gDefaultFailure, &gOutOfMemoryFailure, &gIOFailure, &gSignatureFailure, nullptr};
  for (Failure* failure : statics) {
    pvSetFailure(failure);
    pvDiscardFailure(failure);
    EXPECT_EQ(gCurrentFailure, nullptr);
  }
  Failure* heap = new Failure(Failure::kSpecific);
  pvSetFailure(heap);
  pvDiscardFailure(heap);
  EXPECT_EQ(gCurrentFailure, nullptr);
}
