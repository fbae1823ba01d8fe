// The enumerators over a snapshot of objects: handing out references a few
// at a time, skipping, starting again, and clones that share the snapshot
// but not the position.
#include "platform/com/pvenumunknown.h"
#include "platform/com/tests/pvcomtestobject.h"

#include <gtest/gtest.h>

namespace {

TEST(SnapshotEnum, HandsOutReferencesAFewAtATimeAndClonesKeepTheirOwnPlace) {
  PVTestObject first, second, third;
  {
    // This inner scope ends the enumerator and its clone before the count is read for the last
    // time, so their references have to be gone by then.
    PVComPtr<IEnumUnknown> walk;
    ASSERT_EQ(pvCreateEnumUnknown({PVComPtr<IUnknown>::Share(&first), PVComPtr<IUnknown>::Share(&second),
                                   PVComPtr<IUnknown>::Share(&third)},
                                  walk.Put()),
              S_OK);
    EXPECT_EQ(first.count, 1u) << "the snapshot holds each object";
    IUnknown* got[3] = {};
    ULONG fetched = 0;
    ASSERT_EQ(walk->Next(2, got, &fetched), S_OK);
    EXPECT_EQ(fetched, 2u);
    EXPECT_EQ(got[1], static_cast<IUnknown*>(&second));
    EXPECT_EQ(second.count, 2u) << "a new reference for the caller";
    // Next gave the caller references of its own. Unless they are released here, the count could
    // not get back to 0 at the end.
    got[0]->Release();
    got[1]->Release();

    PVComPtr<IEnumUnknown> copy;
    // Two of the three objects have been handed out, so walk and copy each have only the third
    // left.
    ASSERT_EQ(walk->Clone(copy.Put()), S_OK);
    EXPECT_EQ(walk->Next(3, got, &fetched), S_FALSE) << "fewer left than asked for";
    EXPECT_EQ(fetched, 1u);
    got[0]->Release();
    EXPECT_EQ(copy->Next(1, got, nullptr), S_OK) << "the clone goes on from where it was made";
    EXPECT_EQ(got[0], static_cast<IUnknown*>(&third));
    got[0]->Release();
    // The walk is already at its end, so skipping one more falls short. After Reset, skipping
    // exactly three is still a full success.
    EXPECT_EQ(walk->Skip(1), S_FALSE);
    EXPECT_EQ(walk->Reset(), S_OK);
    EXPECT_EQ(walk->Skip(3), S_OK);
    // The walk stands at its end here, yet the missing count is what gets reported, not S_FALSE.
    EXPECT_EQ(walk->Next(2, got, nullptr), E_POINTER) << "more than one needs the count back";
  }
  EXPECT_EQ(first.count, 0u) << "the enumerator and its clone let go";
  EXPECT_EQ(pvCreateEnumUnknown({}, nullptr), E_POINTER);
}

}  // namespace
