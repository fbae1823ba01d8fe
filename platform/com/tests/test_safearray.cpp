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
  ASSERT_EQ(SafeArrayPutElement(objects, &first, static_cast<IUnknown*>(&object)), S_OK);
  EXPECT_EQ(object.count, 1u);
  IUnknown* out = nullptr;
  ASSERT_EQ(SafeArrayGetElement(objects, &first, &out), S_OK);
  EXPECT_EQ(object.count, 2u);
  out->Release();
  EXPECT_EQ(SafeArrayDestroy(objects), S_OK);
  EXPECT_EQ(object.count, 0u);

  SAFEARRAY* strings = SafeArrayCreateVector(VT_BSTR, 0, 1);
  BSTR mine = SysAllocString(u"kept by the caller");
  ASSERT_EQ(SafeArrayPutElement(strings, &first, mine), S_OK);
  BSTR back = nullptr;
  ASSERT_EQ(SafeArrayGetElement(strings, &first, &back), S_OK);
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
  EXPECT_EQ(SafeArrayDestroy(a), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(SafeArrayUnaccessData(a), S_OK);
  EXPECT_EQ(SafeArrayDestroy(a), S_OK);
}

TEST(SafeArray, OnlyOneDimensionAndKnownTypesAreMade) {
  const SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
  EXPECT_EQ(SafeArrayCreate(VT_I4, 2, bounds), nullptr);
  EXPECT_EQ(SafeArrayCreateVector(VT_DECIMAL, 0, 2), nullptr);
}
