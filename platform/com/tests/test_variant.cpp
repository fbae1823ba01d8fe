/*
 * Checks conversion, copying and clearing of VARIANT values. Small helpers build source values,
 * and a table of cases pairs each with a target type, an expected result code and the expected
 * value as text, which one loop runs through VariantChangeType. The remaining tests cover what the
 * table cannot show: converting in place, flags, references, objects with a default value, and
 * arrays. Values that own a string, an object or an array are cleared by the test that made them,
 * and object counts prove that references were given back.
 */
#include "platform/com/pvbstr.h"
#include "platform/com/pvsafearray.h"
#include "platform/com/pvvariant.h"
#include "platform/com/tests/pvcomtestobject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The returned value owns a newly allocated string, so whoever receives it must pass it to
// VariantClear.
VARIANT text(std::u16string_view value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = pvAllocBstr(value);
  return v;
}

// Sets the type tag only. Except for types that carry no value, such as VT_EMPTY and VT_NULL, the
// caller has to fill the matching member before using the result.
VARIANT ofType(VARTYPE vt) {
  VARIANT v;
  VariantInit(&v);
  v.vt = vt;
  return v;
}

VARIANT single(float value) {
  VARIANT v = ofType(VT_R4);
  v.fltVal = value;
  return v;
}

VARIANT shortValue(SHORT value) {
  VARIANT v = ofType(VT_I2);
  v.iVal = value;
  return v;
}

// The converted value as text, or the failure's code, for one table.
std::string describe(const VARIANT& v) {
  // The type is part of the text, so a right number in the wrong type still fails the comparison.
  // Types without a case show their number.
  switch (v.vt) {
    case VT_EMPTY: return "empty";
    case VT_NULL: return "null";
    case VT_I2: return "I2 " + std::to_string(v.iVal);
    case VT_I4: return "I4 " + std::to_string(v.lVal);
    // std::to_string writes floating values with six decimals, which is why the table expects
    // texts such as "R8 -125.000000".
    case VT_R4: return "R4 " + std::to_string(v.fltVal);
    case VT_R8: return "R8 " + std::to_string(v.dblVal);
    case VT_BOOL: return "BOOL " + std::to_string(v.boolVal);
    case VT_ERROR: return "ERROR " + std::to_string(v.scode);
    case VT_UI1: return "UI1 " + std::to_string(v.bVal);
    case VT_UI2: return "UI2 " + std::to_string(v.uiVal);
    // Currency is an integer counting ten-thousandths, and it is shown unscaled: 12346 stands for
    // 1.2346.
    case VT_CY: return "CY " + std::to_string(v.cyVal.int64);
    // The whole part counts days from 12/30/1899 and the fraction is the time of day, so 37623.75
    // is 1/2/2003 at 6:00 PM. Before day 0 the fraction still runs forward: -1.25 is one day back,
    // 12/29/1899, at 6:00 AM.
    case VT_DATE: return "DATE " + std::to_string(v.date);
    case VT_BSTR: {
      std::string s = "BSTR ";
      // Each UTF-16 unit is cut down to one char, which keeps the text intact only for ASCII, so
      // expected strings in the table should stay within it.
      for (char16_t c : pvBstrView(v.bstrVal)) s += static_cast<char>(c);
      return s;
    }
    default: return "vt " + std::to_string(v.vt);
  }
}

struct ChangeCase {
  const char* what;
  // A function and not a finished value, so each case builds its source when it runs and the loop
  // can clear it afterwards. The lambdas must capture nothing to fit this pointer.
  VARIANT (*make)();
  VARTYPE to;
  HRESULT result;
  const char* expected;  // describe() of the result; unused on failure
};

// Halves round to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -1.5 becomes -2. Currency
// rounds the same way after scaling, so 1.23456 gives 12345.6 and then 12346, while 0.00005 gives
// 0.5 and then 0. True is -1 in numbers and, without flags, in text too. A value outside the
// target's range is an overflow, whereas text that cannot be read, and VT_NULL as a source, are
// type mismatches. An empty string is a mismatch too, although VT_EMPTY converts to 0.
const ChangeCase kChanges[] = {
    {"R8 2.5 rounds to even", [] { return pvVariantDouble(2.5); }, VT_I4, S_OK, "I4 2"},
    {"R8 3.5 rounds to even", [] { return pvVariantDouble(3.5); }, VT_I4, S_OK, "I4 4"},
    {"R8 -2.5 rounds to even", [] { return pvVariantDouble(-2.5); }, VT_I4, S_OK, "I4 -2"},
    {"R8 2.6 rounds up", [] { return pvVariantDouble(2.6); }, VT_I4, S_OK, "I4 3"},
    {"R8 beyond I4", [] { return pvVariantDouble(2147483648.0); }, VT_I4, DISP_E_OVERFLOW, ""},
    {"I4 beyond I2", [] { return pvVariantLong(40000); }, VT_I2, DISP_E_OVERFLOW, ""},
    {"R4 to I2", [] { return single(-1.5f); }, VT_I2, S_OK, "I2 -2"},
    {"true to I4", [] { return pvVariantBool(true); }, VT_I4, S_OK, "I4 -1"},
    {"I4 7 to BOOL", [] { return pvVariantLong(7); }, VT_BOOL, S_OK, "BOOL -1"},
    {"I4 0 to BOOL", [] { return pvVariantLong(0); }, VT_BOOL, S_OK, "BOOL 0"},
    {"BSTR True to BOOL", [] { return text(u"tRUE"); }, VT_BOOL, S_OK, "BOOL -1"},
    {"BSTR -1 to BOOL", [] { return text(u"-1"); }, VT_BOOL, S_OK, "BOOL -1"},
    {"BSTR yes to BOOL", [] { return text(u"yes"); }, VT_BOOL, DISP_E_TYPEMISMATCH, ""},
    {"BSTR to I4", [] { return text(u"  42 "); }, VT_I4, S_OK, "I4 42"},
    {"BSTR fraction to I4", [] { return text(u"2.5"); }, VT_I4, S_OK, "I4 2"},
    {"BSTR hex to I4", [] { return text(u"&H1F"); }, VT_I4, S_OK, "I4 31"},
    {"BSTR to R8", [] { return text(u"-1.25e2"); }, VT_R8, S_OK, "R8 -125.000000"},
    {"BSTR word to I4", [] { return text(u"abc"); }, VT_I4, DISP_E_TYPEMISMATCH, ""},
    {"BSTR empty to I4", [] { return text(u""); }, VT_I4, DISP_E_TYPEMISMATCH, ""},
    {"I4 to BSTR", [] { return pvVariantLong(-17); }, VT_BSTR, S_OK, "BSTR -17"},
    {"R8 to BSTR", [] { return pvVariantDouble(0.1); }, VT_BSTR, S_OK, "BSTR 0.1"},
    {"R8 large to BSTR", [] { return pvVariantDouble(1e20); }, VT_BSTR, S_OK, "BSTR 1E+20"},
    {"BOOL to BSTR", [] { return pvVariantBool(true); }, VT_BSTR, S_OK, "BSTR -1"},
    {"EMPTY to I4", [] { return ofType(VT_EMPTY); }, VT_I4, S_OK, "I4 0"},
    {"EMPTY to BSTR", [] { return ofType(VT_EMPTY); }, VT_BSTR, S_OK, "BSTR "},
    {"NULL to I4", [] { return ofType(VT_NULL); }, VT_I4, DISP_E_TYPEMISMATCH, ""},
    {"NULL to BSTR", [] { return ofType(VT_NULL); }, VT_BSTR, DISP_E_TYPEMISMATCH, ""},
    {"EMPTY to NULL", [] { return ofType(VT_EMPTY); }, VT_NULL, S_OK, "null"},
    {"I4 to ERROR", [] { return pvVariantLong(5); }, VT_ERROR, S_OK, "ERROR 5"},
    {"ERROR to I4", [] { return pvVariantMissing(); }, VT_I4, DISP_E_TYPEMISMATCH, ""},
    {"I2 to R8", [] { return shortValue(-3); }, VT_R8, S_OK, "R8 -3.000000"},
    {"I4 to an unknown type", [] { return pvVariantLong(1); }, VT_DECIMAL, DISP_E_BADVARTYPE, ""},
    {"I4 to UI1", [] { return pvVariantLong(255); }, VT_UI1, S_OK, "UI1 255"},
    {"I4 to UI2", [] { return pvVariantLong(65535); }, VT_UI2, S_OK, "UI2 65535"},
    {"I4 beyond UI2", [] { return pvVariantLong(65536); }, VT_UI2, DISP_E_OVERFLOW, ""},
    {"negative to UI2", [] { return pvVariantLong(-1); }, VT_UI2, DISP_E_OVERFLOW, ""},
    {"UI2 to BSTR", [] { VARIANT v = ofType(VT_UI2); v.uiVal = 8; return v; }, VT_BSTR, S_OK, "BSTR 8"},
    {"I4 beyond UI1", [] { return pvVariantLong(256); }, VT_UI1, DISP_E_OVERFLOW, ""},
    {"negative to UI1", [] { return pvVariantLong(-1); }, VT_UI1, DISP_E_OVERFLOW, ""},
    {"R8 to UI1 rounds to even", [] { return pvVariantDouble(4.5); }, VT_UI1, S_OK, "UI1 4"},
    {"R8 to CY keeps four decimals", [] { return pvVariantDouble(1.23456); }, VT_CY, S_OK, "CY 12346"},
    {"R8 to CY rounds to even", [] { return pvVariantDouble(0.00005); }, VT_CY, S_OK, "CY 0"},
    {"R8 beyond CY", [] { return pvVariantDouble(1e15); }, VT_CY, DISP_E_OVERFLOW, ""},
    {"CY to R8", [] { VARIANT v = ofType(VT_CY); v.cyVal.int64 = -25000; return v; }, VT_R8, S_OK, "R8 -2.500000"},
    {"CY to BSTR", [] { VARIANT v = ofType(VT_CY); v.cyVal.int64 = 12345; return v; }, VT_BSTR, S_OK, "BSTR 1.2345"},
    {"UI1 to BSTR", [] { VARIANT v = ofType(VT_UI1); v.bVal = 200; return v; }, VT_BSTR, S_OK, "BSTR 200"},
    {"R8 to DATE", [] { return pvVariantDouble(37623.5); }, VT_DATE, S_OK, "DATE 37623.500000"},
    {"R8 beyond DATE", [] { return pvVariantDouble(3e6); }, VT_DATE, DISP_E_OVERFLOW, ""},
    {"DATE to BSTR", [] { VARIANT v = ofType(VT_DATE); v.date = 37623; return v; }, VT_BSTR, S_OK, "BSTR 1/2/2003"},
    {"DATE and time to BSTR", [] { VARIANT v = ofType(VT_DATE); v.date = 37623.75; return v; }, VT_BSTR, S_OK,
     "BSTR 1/2/2003 6:00:00 PM"},
    {"time to BSTR", [] { VARIANT v = ofType(VT_DATE); v.date = 0.5; return v; }, VT_BSTR, S_OK, "BSTR 12:00:00 PM"},
    {"DATE before 1899 to BSTR", [] { VARIANT v = ofType(VT_DATE); v.date = -1.25; return v; }, VT_BSTR, S_OK,
     "BSTR 12/29/1899 6:00:00 AM"},
    {"day 0 to BSTR", [] { VARIANT v = ofType(VT_DATE); v.date = 0; return v; }, VT_BSTR, S_OK, "BSTR 12/30/1899"},
    {"BSTR to DATE", [] { return text(u"1/2/2003 6:00 PM"); }, VT_DATE, S_OK, "DATE 37623.750000"},
    {"BSTR ISO to DATE", [] { return text(u"2003-01-02"); }, VT_DATE, S_OK, "DATE 37623.000000"},
    {"BSTR time to DATE", [] { return text(u"12:00:00 AM"); }, VT_DATE, S_OK, "DATE 0.000000"},
    {"BSTR no day to DATE", [] { return text(u"2/30/2003"); }, VT_DATE, DISP_E_TYPEMISMATCH, ""},
    {"BSTR date to R8", [] { return text(u"1/2/2003"); }, VT_R8, S_OK, "R8 37623.000000"},
    {"BSTR month name to DATE", [] { return text(u"January 2, 2003"); }, VT_DATE, S_OK, "DATE 37623.000000"},
    {"BSTR day, short month and year to DATE", [] { return text(u"2 jan 2003 6:00 PM"); }, VT_DATE, S_OK,
     "DATE 37623.750000"},
    {"BSTR long date to DATE", [] { return text(u"Thursday, January 2, 2003"); }, VT_DATE, S_OK, "DATE 37623.000000"},
    {"BSTR year first with slashes to DATE", [] { return text(u"2003/01/02 18:00"); }, VT_DATE, S_OK,
     "DATE 37623.750000"},
    {"BSTR two-digit year to DATE", [] { return text(u"1-2-03"); }, VT_DATE, S_OK, "DATE 37623.000000"},
    {"BSTR numbers between blanks are no DATE", [] { return text(u"1 2 2003"); }, VT_DATE, DISP_E_TYPEMISMATCH, ""},
    {"BSTR numbers between blanks are no R8", [] { return text(u"1 2 2003"); }, VT_R8, DISP_E_TYPEMISMATCH, ""},
    {"BSTR unknown month to DATE", [] { return text(u"Janvier 2, 2003"); }, VT_DATE, DISP_E_TYPEMISMATCH, ""},
    {"BSTR two months to DATE", [] { return text(u"Jan Feb 2003"); }, VT_DATE, DISP_E_TYPEMISMATCH, ""},
    {"DECIMAL to R8", [] {
       VARIANT v{};
       // Scale 2 with the negative sign and the low part 12345 means -12345 / 100, that is
       // -123.45.
       DECIMAL d{VT_DECIMAL, 2, DECIMAL_NEG, 0, 12345};
       // A DECIMAL covers the VARIANT from its first byte, and its leading field lies where vt is.
       // Copying all of it therefore sets the type and the value together.
       std::memcpy(&v, &d, sizeof d);
       return v;
     }, VT_R8, S_OK, "R8 -123.450000"},
};

}  // namespace

TEST(VariantChangeType, ConvertsAsTheTableSays) {
  for (const ChangeCase& c : kChanges) {
    // The trace names the row in a failure message, since every row fails on the same few lines.
    SCOPED_TRACE(c.what);
    VARIANT source = c.make();
    VARIANT out;
    // The destination must be a valid empty value beforehand: a failed conversion is checked for
    // having left it so, and VariantClear below needs a readable type.
    VariantInit(&out);
    EXPECT_EQ(VariantChangeType(&out, &source, 0, c.to), c.result);
    if (c.result == S_OK)
      EXPECT_EQ(describe(out), c.expected);
    else
      EXPECT_EQ(out.vt, VT_EMPTY) << "a failure leaves the destination alone";
    // Both are cleared on success and on failure, because either may hold a string.
    VariantClear(&out);
    VariantClear(&source);
  }
}

TEST(VariantChangeType, ConvertsInPlaceAndFreesTheOldValue) {
  VARIANT v = text(u"12");
  // Source and destination are the same value, so the text has to be read before it is freed and
  // replaced by the number. Afterwards v holds a plain long and owns nothing, so it needs no
  // clearing.
  ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_I4), S_OK);
  EXPECT_EQ(describe(v), "I4 12");
  VARIANT kept = text(u"x");
  EXPECT_EQ(VariantChangeType(&kept, &kept, 0, VT_I4), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(describe(kept), "BSTR x") << "a failed conversion in place keeps the value";
  VariantClear(&kept);
}

TEST(VariantChangeType, AlphaBoolWritesWords) {
  VARIANT v = pvVariantBool(false);
  VARIANT out;
  VariantInit(&out);
  // Without this flag a boolean turns into a number as text, as the table's "BSTR -1" row shows.
  ASSERT_EQ(VariantChangeType(&out, &v, VARIANT_ALPHABOOL, VT_BSTR), S_OK);
  EXPECT_EQ(describe(out), "BSTR False");
  VariantClear(&out);
}

TEST(VariantChangeType, ReadsThroughAReference) {
  LONG value = 9;
  // The value holds only the address of a local, so ref owns nothing and is not cleared. The
  // conversion must fetch the 9 behind the pointer and leave it as it was.
  VARIANT ref = ofType(VT_BYREF | VT_I4);
  ref.plVal = &value;
  VARIANT out;
  VariantInit(&out);
  ASSERT_EQ(VariantChangeType(&out, &ref, 0, VT_BSTR), S_OK);
  EXPECT_EQ(describe(out), "BSTR 9");
  VariantClear(&out);
  EXPECT_EQ(value, 9);
}

TEST(VariantChangeType, AnObjectGivesItsDefaultValueUnlessToldNot) {
  PVTestObject object(pvVariantLong(31));
  VARIANT v = ofType(VT_DISPATCH);
  v.pdispVal = &object;
  // The value was filled by hand, so the reference it holds is counted by hand too. VariantClear
  // gives it back at the end, and without this call the count would be off by one.
  object.AddRef();
  VARIANT out;
  VariantInit(&out);
  ASSERT_EQ(VariantChangeType(&out, &v, 0, VT_BSTR), S_OK);
  EXPECT_EQ(describe(out), "BSTR 31");
  VariantClear(&out);
  // The default value 31 would fit a long, so the mismatch shows that the flag kept it from being
  // read.
  EXPECT_EQ(VariantChangeType(&out, &v, VARIANT_NOVALUEPROP, VT_I4), DISP_E_TYPEMISMATCH);
  // A conversion to another interface type passes on the object itself and not its default value.
  // It adds a reference for out, which brings the count to 2.
  ASSERT_EQ(VariantChangeType(&out, &v, 0, VT_UNKNOWN), S_OK);
  EXPECT_EQ(out.punkVal, static_cast<IUnknown*>(&object));
  EXPECT_EQ(object.count, 2u);
  VariantClear(&out);
  VariantClear(&v);
  EXPECT_EQ(object.count, 0u) << "every reference taken was given back";
}

TEST(Variant, CopyIsDeepAndClearReleases) {
  PVTestObject object;
  VARIANT v = ofType(VT_UNKNOWN);
  v.punkVal = &object;
  object.AddRef();
  VARIANT copy;
  VariantInit(&copy);
  ASSERT_EQ(VariantCopy(&copy, &v), S_OK);
  EXPECT_EQ(object.count, 2u);
  VariantClear(&copy);
  VariantClear(&v);
  EXPECT_EQ(object.count, 0u);
  // Clearing resets the type as well, so a second clear would find nothing left to release.
  EXPECT_EQ(v.vt, VT_EMPTY);

  VARIANT s = text(u"abc");
  ASSERT_EQ(VariantCopy(&copy, &s), S_OK);
  // Each value frees its own string when cleared, so a shared pointer would be freed twice.
  EXPECT_NE(copy.bstrVal, s.bstrVal);
  EXPECT_EQ(pvBstrView(copy.bstrVal), u"abc");
  VariantClear(&copy);
  VariantClear(&s);
}

TEST(Variant, ArraysOfVariantsCopyAndConvertOnlyToThemselves) {
  VARIANT v = ofType(VT_ARRAY | VT_VARIANT);
  // Two elements counted from 0, so index 1 below is the last one.
  v.parray = SafeArrayCreateVector(VT_VARIANT, 0, 2);
  VARIANT item = text(u"in the array");
  const LONG at = 1;
  ASSERT_EQ(SafeArrayPutElement(v.parray, &at, &item), S_OK);
  // The array keeps a copy of its own, so the original is cleared at once. That also leaves item
  // empty to receive the element read back later.
  VariantClear(&item);
  VARIANT copy;
  VariantInit(&copy);
  ASSERT_EQ(VariantChangeType(&copy, &v, 0, VT_ARRAY | VT_VARIANT), S_OK);
  // The conversion to the same array type has to build a second array, since copy and v are
  // cleared separately below.
  ASSERT_NE(copy.parray, v.parray);
  ASSERT_EQ(SafeArrayGetElement(copy.parray, &at, &item), S_OK);
  EXPECT_EQ(describe(item), "BSTR in the array");
  VariantClear(&item);
  VARIANT out;
  VariantInit(&out);
  // An array has no text form, whatever its elements hold, so nothing but the array type itself is
  // accepted as a target.
  EXPECT_EQ(VariantChangeType(&out, &v, 0, VT_BSTR), DISP_E_TYPEMISMATCH);
  VariantClear(&copy);
  VariantClear(&v);
}
