#include "base/core/pvfailure.h"
#include "base/core/pviofailure.h"
#include "base/core/pvkeptfailures.h"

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

// Another module's process-wide failure stays while it is kept, and is an
// ordinary failure again once released.
TEST(DiscardFailure, LeavesAKeptFailureAlone) {
  auto* kept = new Failure(Failure::kSpecific);
  pvKeepFailure(kept);
  pvKeepFailure(kept);
  EXPECT_TRUE(pvIsKeptFailure(kept));
  for (int time = 0; time < 2; ++time) {
    pvSetFailure(kept);
    pvDiscardFailure(kept);
    EXPECT_EQ(gCurrentFailure, nullptr);
  }
  pvReleaseKeptFailure(kept);
  EXPECT_FALSE(pvIsKeptFailure(kept));
  pvDiscardFailure(kept);  // deleted now: ASan sees a leak otherwise
}
