/*
 * Checks arrays that carry their own bounds, element type and lock count. Tests create an array,
 * store and fetch elements by index, and destroy it, with a look at who owns strings and objects
 * along the way. Indexes count from each dimension's lower bound, and dimensions are numbered from
 * 1 in the calls that ask for bounds.
 */
#include "platform/com/pvbstr.h"
#include "platform/com/pvsafearray.h"
#include "platform/com/pvvariant.h"
#include "platform/com/tests/pvcomtestobject.h"

#include <gtest/gtest.h>

TEST(SafeArray, BoundsAndIndexesFollowTheLowerBound) {
  SAFEARRAY* a = SafeArrayCreateVector(VT_I4, 1, 3);
  ASSERT_NE(a, nullptr);
  LONG low = 0, high = 0;
  EXPECT_EQ(SafeArrayGetDim(a), 1u);
  EXPECT_EQ(SafeArrayGetLBound(a, 1, &low), S_OK);
  EXPECT_EQ(SafeArrayGetUBound(a, 1, &high), S_OK);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 3);
  EXPECT_EQ(SafeArrayGetLBound(a, 2, &low), DISP_E_BADINDEX);
  for (LONG i = 1; i <= 3; ++i) {
    const LONG value = i * 10;
    EXPECT_EQ(SafeArrayPutElement(a, &i, &value), S_OK);
  }
  // The nearest indexes on either side of the valid range 1 to 3; 0 would be valid if the lower
  // bound were ignored.
  for (LONG outside : {0, 4}) {
    LONG value = 0;
    EXPECT_EQ(SafeArrayGetElement(a, &outside, &value), DISP_E_BADINDEX);
  }
  LONG value = 0;
  const LONG third = 3;
  EXPECT_EQ(SafeArrayGetElement(a, &third, &value), S_OK);
  EXPECT_EQ(value, 30);
  VARTYPE type = VT_EMPTY;
  EXPECT_EQ(SafeArrayGetVartype(a, &type), S_OK);
  EXPECT_EQ(type, VT_I4);
  EXPECT_EQ(SafeArrayDestroy(a), S_OK);
}

TEST(SafeArray, ElementsOfStringsAndObjectsAreCopiedInAndOut) {
  PVTestObject object;
  SAFEARRAY* objects = SafeArrayCreateVector(VT_UNKNOWN, 0, 1);
  const LONG first = 0;
  // For objects and strings the pointer itself is passed, whereas a number is passed by its
  // address, as with the LONG values above. Fetching takes the address of a variable in both
  // cases.
  ASSERT_EQ(SafeArrayPutElement(objects, &first, static_cast<IUnknown*>(&object)), S_OK);
  EXPECT_EQ(object.count, 1u);
  IUnknown* out = nullptr;
  ASSERT_EQ(SafeArrayGetElement(objects, &first, &out), S_OK);
  // One reference belongs to the array and one to the caller, who has to release it. Destroying
  // the array then gives back the other.
  EXPECT_EQ(object.count, 2u);
  out->Release();
  EXPECT_EQ(SafeArrayDestroy(objects), S_OK);
  EXPECT_EQ(object.count, 0u);

  SAFEARRAY* strings = SafeArrayCreateVector(VT_BSTR, 0, 1);
  BSTR mine = SysAllocString(u"kept by the caller");
  ASSERT_EQ(SafeArrayPutElement(strings, &first, mine), S_OK);
  BSTR back = nullptr;
  ASSERT_EQ(SafeArrayGetElement(strings, &first, &back), S_OK);
  // The array stored a copy and hands out another, so the caller frees both its own string and the
  // one it fetched.
  EXPECT_NE(back, mine);
  EXPECT_EQ(pvBstrView(back), u"kept by the caller");
  SysFreeString(back);
  SysFreeString(mine);
  EXPECT_EQ(SafeArrayDestroy(strings), S_OK);
}

TEST(SafeArray, ALockedArrayIsNotDestroyed) {
  SAFEARRAY* a = SafeArrayCreateVector(VT_VARIANT, 0, 2);
  void* data = nullptr;
  ASSERT_EQ(SafeArrayAccessData(a, &data), S_OK);
  EXPECT_EQ(static_cast<VARIANT*>(data)[1].vt, VT_EMPTY) << "elements start empty";
  // Access to the data locks the array, because the caller holds a raw pointer into it. A refused
  // destroy must leave the array intact, as it is unlocked and destroyed right after.
  EXPECT_EQ(SafeArrayDestroy(a), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(SafeArrayUnaccessData(a), S_OK);
  EXPECT_EQ(SafeArrayDestroy(a), S_OK);
}

TEST(SafeArray, OnlyKnownTypesAndDimensionsAreMade) {
  const SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
  EXPECT_EQ(SafeArrayCreate(VT_I4, 0, bounds), nullptr);
  EXPECT_EQ(SafeArrayCreateVector(VT_DECIMAL, 0, 2), nullptr);
  // 0x10000 times 0x10000 is 2^32 elements, a product that wraps to zero in 32 bits.
  const SAFEARRAYBOUND huge[2] = {{0x10000, 0}, {0x10000, 0}};
  EXPECT_EQ(SafeArrayCreate(VT_VARIANT, 2, huge), nullptr) << "more elements than memory can address";
}

// Dim a(2, 3): three rows of four; the first index varies fastest in memory.
TEST(SafeArray, SeveralDimensionsKeepTheirBoundsAndElements) {
  const SAFEARRAYBOUND bounds[2] = {{3, 0}, {4, 0}};
  SAFEARRAY* a = SafeArrayCreate(VT_I4, 2, bounds);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(SafeArrayGetDim(a), 2u);
  LONG high = 0;
  EXPECT_EQ(SafeArrayGetUBound(a, 1, &high), S_OK);
  EXPECT_EQ(high, 2);
  EXPECT_EQ(SafeArrayGetUBound(a, 2, &high), S_OK);
  EXPECT_EQ(high, 3);
  EXPECT_EQ(SafeArrayGetUBound(a, 3, &high), DISP_E_BADINDEX);
  for (LONG i = 0; i < 3; ++i) {
    for (LONG j = 0; j < 4; ++j) {
      const LONG at[2] = {i, j};
      const LONG value = i * 10 + j;
      ASSERT_EQ(SafeArrayPutElement(a, at, &value), S_OK);
    }
  }
  // An element lies at i + 3 * j, so (1, 0) is at offset 1 and holds 1 * 10 + 0.
  EXPECT_EQ(static_cast<LONG*>(a->pvData)[1], 10) << "(1, 0) follows (0, 0)";
  const LONG outside[2] = {0, 4};
  LONG value = 0;
  EXPECT_EQ(SafeArrayGetElement(a, outside, &value), DISP_E_BADINDEX);

  SAFEARRAY* copy = nullptr;
  ASSERT_EQ(SafeArrayCopy(a, &copy), S_OK);
  const LONG last[2] = {2, 3};
  EXPECT_EQ(SafeArrayGetElement(copy, last, &value), S_OK);
  EXPECT_EQ(value, 23);

  // ReDim Preserve a(2, 5): the last dimension grows, the elements stay.
  const SAFEARRAYBOUND wider{6, 0};
  // The bound replaces only the last dimension: six elements from 0 give an upper bound of 5.
  // Element (2, 3) lies at 2 + 3 * 3 = 11 before and after, as the first dimension keeps its size;
  // added elements read as zero.
  ASSERT_EQ(SafeArrayRedim(a, &wider), S_OK);
  EXPECT_EQ(SafeArrayGetUBound(a, 2, &high), S_OK);
  EXPECT_EQ(high, 5);
  EXPECT_EQ(SafeArrayGetElement(a, last, &value), S_OK);
  EXPECT_EQ(value, 23);
  const LONG added[2] = {2, 5};
  EXPECT_EQ(SafeArrayGetElement(a, added, &value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(SafeArrayDestroy(copy), S_OK);
  EXPECT_EQ(SafeArrayDestroy(a), S_OK);
}

TEST(SafeArray, ARedimToFewerElementsFreesTheRest) {
  SAFEARRAY* a = SafeArrayCreateVector(VT_BSTR, 0, 3);
  BSTR text = SysAllocString(u"x");
  // Each slot gets its own copy of the text, so the caller's string can be freed at once and the
  // shrinking array has two copies to free.
  for (LONG i = 0; i < 3; ++i) ASSERT_EQ(SafeArrayPutElement(a, &i, text), S_OK);
  SysFreeString(text);
  const SAFEARRAYBOUND one{1, 0};
  ASSERT_EQ(SafeArrayRedim(a, &one), S_OK);
  LONG high = -1;
  EXPECT_EQ(SafeArrayGetUBound(a, 1, &high), S_OK);
  EXPECT_EQ(high, 0);
  EXPECT_EQ(SafeArrayDestroy(a), S_OK);
}
