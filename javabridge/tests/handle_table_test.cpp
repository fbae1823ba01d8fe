/*
 * Tests of the table that turns pointers into integer handles for Java, and of the bridge
 * functions built on such handles. The table tests use a local PVHandleTable and check that a
 * handle dies when taken and does not come back, even though its slot is reused. The bridge tests
 * check that a dead or made-up handle ends in a PVJniFailure with the right text.
 */
#include "javabridge/handles/pvbridgehandles.h"
#include "javabridge/handles/pvhandletable.h"
#include "javabridge/jni/pvjnifailure.h"
#include "platform/com/pvbstr.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Only the addresses of these two are used, as distinct pointers to store.
int slot;
int other;

TEST(HandleTable, AHandleNamesItsPointerUntilTakenAndNeverAgain) {
  PVHandleTable table;
  const PVHandleTable::Handle handle = table.Add(&slot);
  ASSERT_GT(handle, 0);
  EXPECT_EQ(table.Find(handle), &slot);
  EXPECT_EQ(table.Take(handle), &slot);
  EXPECT_EQ(table.Find(handle), nullptr);
  // Taking twice is harmless: the second call finds nothing and gives null.
  EXPECT_EQ(table.Take(handle), nullptr);
  // The slot is used again under a new generation: the old handle stays dead.
  const PVHandleTable::Handle again = table.Add(&other);
  EXPECT_NE(again, handle);
  // The low bits under kIndexMask are the slot's index. They are equal, so the two handles differ
  // only in the bits above.
  EXPECT_EQ(again & static_cast<int>(PVHandleTable::kIndexMask), handle & static_cast<int>(PVHandleTable::kIndexMask));
  EXPECT_EQ(table.Find(handle), nullptr);
  EXPECT_EQ(table.Find(again), &other);
}

TEST(HandleTable, ForgedAndNullValuesNameNothing) {
  PVHandleTable table;
  const PVHandleTable::Handle handle = table.Add(&slot);
  // Besides fixed values, two are made from the live handle: its neighbour and the handle with bit
  // 25 flipped. A near miss must not reach the stored pointer.
  for (const PVHandleTable::Handle forged : {0, -1, 12345, handle + 1, handle ^ (1 << 25), INT32_MIN, INT32_MAX})
    EXPECT_EQ(table.Find(forged), nullptr) << forged;
  // A null pointer gets handle 0 and takes no slot, which is why the count below is still 1.
  EXPECT_EQ(table.Add(nullptr), 0);
  EXPECT_EQ(table.Count(), 1u);
}

TEST(HandleTable, ASlotWhoseGenerationsAreUsedUpIsRetired) {
  PVHandleTable table;
  std::set<PVHandleTable::Handle> seen;
  // Runs kGenerationLimit - 1 times, one handle per usable generation; a limit of 4 would give
  // three rounds.
  for (std::uint32_t i = 0; i + 1 < PVHandleTable::kGenerationLimit; ++i) {
    const PVHandleTable::Handle handle = table.Add(&slot);
    ASSERT_GT(handle, 0);
    ASSERT_TRUE(seen.insert(handle).second) << "a handle came back at round " << i;
    // Frees the slot so that the next Add uses it again; otherwise each round would take a new
    // slot.
    table.Take(handle);
  }
  // Every generation of slot 0 is used: the next handle is of another slot.
  const PVHandleTable::Handle next = table.Add(&slot);
  // Index 1 shows that slot 0 was given up rather than started over, which would have repeated an
  // old handle.
  EXPECT_EQ(next & static_cast<int>(PVHandleTable::kIndexMask), 1);
  EXPECT_FALSE(seen.count(next));
}

// Turns the outcome of a call into a string to compare: the failure's text, "code" for a failure
// that has no text, or an empty string when nothing was thrown. Other exceptions pass through.
std::string failureText(const std::function<void()>& work) {
  try {
    work();
  } catch (const PVJniFailure& failure) {
    return failure.Text() ? failure.Text() : "code";
  }
  return "";
}

TEST(BridgeHandles, UnknownHandlesThrowTheirKindsNullMessage) {
  EXPECT_EQ(failureText([] { pvVariantOf(12345); }), "NULL variant exception");
  EXPECT_EQ(failureText([] { pvDispatchOf(0); }), "NULL IDispatch exception");
  EXPECT_EQ(failureText([] { pvUnknownOf(7); }), "NULL IUnknown exception");
  // Freeing reports an unknown handle with the same message as looking one up.
  EXPECT_EQ(failureText([] { pvFreeVariant(12345); }), "NULL variant exception");
}

// The sanitizers' leak check of this program confirms that a string held by
// reference goes with its storage.
TEST(BridgeHandles, FreeingAStringReferenceFreesTheStringAndItsStorage) {
  // Allocated as createReference does it, because freeing the VARIANT also releases this storage.
  auto* storage = static_cast<BSTR*>(pvAllocReferenceStorage(sizeof(BSTR)));
  *storage = pvAllocBstr(u"by reference");
  VARIANT reference;
  VariantInit(&reference);
  reference.vt = VT_BYREF | VT_BSTR;
  reference.pbstrVal = storage;
  // From here on the handle owns the string and its storage, so the test frees neither itself.
  const jint handle = pvAdoptVariant(reference);
  pvFreeVariant(handle);
  EXPECT_EQ(failureText([&] { pvVariantOf(handle); }), "NULL variant exception");
  // A second free throws instead of releasing the same memory again.
  EXPECT_EQ(failureText([&] { pvFreeVariant(handle); }), "NULL variant exception");
}

}  // namespace
