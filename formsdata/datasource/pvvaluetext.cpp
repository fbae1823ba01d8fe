/*
 * Turns a COM VARIANT into display text and, for field readers, into text that can stand inside
 * markup. pvFieldText is the outermost step: it drops null values, lets pvVariantToText choose a
 * rendering by the type tag, and escapes the outcome. Most scalars are formatted through printed,
 * while kinds without a rendering of their own fall back to the name table. No state is kept
 * between calls, and the value passed in is only read.
 */
#include "formsdata/datasource/pvvaluetext.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvdate.h"
#include "platform/text/pvutf.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// The names of the types that are written as their name.
struct TypeName {
  VARTYPE type;
  std::u16string_view name;
};
// Types of property sets that no column has; only their names are known here.
constexpr VARTYPE kCArray = 28, kLpStr = 30, kLpWStr = 31, kFileTime = 64, kBlob = 65, kStream = 66, kStorage = 67,
                  kStreamedObject = 68, kStoredObject = 69, kBlobObject = 70, kClipboardFormat = 71, kClassId = 72;

constexpr std::array<TypeName, 40> kTypeNames = {{
    {VT_EMPTY, u"VT_EMPTY"},         {VT_NULL, u"VT_NULL"},
    {VT_I2, u"VT_I2"},               {VT_I4, u"VT_I4"},
    {VT_R4, u"VT_R4"},               {VT_R8, u"VT_R8"},
    {VT_CY, u"VT_CY"},               {VT_DATE, u"VT_DATE"},
    {VT_BSTR, u"VT_BSTR"},           {VT_DISPATCH, u"VT_DISPATCH"},
    {VT_ERROR, u"VT_ERROR"},         {VT_BOOL, u"VT_BOOL"},
    {VT_VARIANT, u"VT_VARIANT"},     {VT_UNKNOWN, u"VT_UNKNOWN"},
    {VT_DECIMAL, u"VT_DECIMAL"},     {VT_I1, u"VT_I1"},
    {VT_UI1, u"VT_UI1"},             {VT_UI2, u"VT_UI2"},
    {VT_UI4, u"VT_UI4"},             {VT_I8, u"VT_I8"},
    {VT_UI8, u"VT_UI8"},             {VT_INT, u"VT_INT"},
    {VT_UINT, u"VT_UINT"},           {VT_VOID, u"VT_VOID"},
    {VT_HRESULT, u"VT_HRESULT"},     {VT_PTR, u"VT_PTR"},
    {VT_SAFEARRAY, u"VT_SAFEARRAY"}, {kCArray, u"VT_CARRAY"},
    {VT_USERDEFINED, u"VT_USERDEFINED"}, {kLpStr, u"VT_LPSTR"},
    {kLpWStr, u"VT_LPWSTR"},         {kFileTime, u"VT_FILETIME"},
    {kBlob, u"VT_BLOB"},             {kStream, u"VT_STREAM"},
    {kStorage, u"VT_STORAGE"},       {kStreamedObject, u"VT_STREAMED_OBJECT"},
    {kStoredObject, u"VT_STORED_OBJECT"}, {kBlobObject, u"VT_BLOB_OBJECT"},
    {kClipboardFormat, u"VT_CF"},    {kClassId, u"VT_CLSID"},
}};

// Compares the whole tag, so flag bits such as VT_BYREF must be masked off first or no entry
// matches.
std::optional<std::u16string_view> typeName(VARTYPE type) {
  for (const TypeName& entry : kTypeNames)
    if (entry.type == type) return entry.name;
  return std::nullopt;
}

// Formats into a fixed 64-byte buffer. snprintf cuts off longer output, so this suits single
// numbers and dates, not free text. The arguments go through C varargs, so each must match its
// conversion in `format`.
template <class... Args>
std::u16string printed(const char* format, Args... args) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), format, args...);
  return pvFromUtf8(text.data());
}

// Month first, and only the last two digits of the year: 5 March 2024 becomes "03 05 24".
std::u16string dateText(DATE date) {
  const PVDateParts parts = pvDateParts(date);
  return printed("%02d %02d %02d", parts.month, parts.day, parts.year % 100);
}

std::u16string currencyText(const VARIANT& value) {
  VARIANT text;
  VariantInit(&text);
  // A failed conversion gives an empty text, not an error. After a success the BSTR belongs to
  // this function, so it is copied before VariantClear frees it.
  if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR))) return u"";
  std::u16string result(pvBstrView(text.bstrVal));
  VariantClear(&text);
  return result;
}

}  // namespace

std::u16string pvVariantToText(const VARIANT& value) {
  const VARTYPE type = value.vt;
  const VARTYPE base = type & VT_TYPEMASK;
  // Arrays are tested before pointers because a tag can carry both flags: VT_ARRAY | VT_BYREF |
  // VT_I4 reads "Array of Pointer to VT_I4". An element type without a name leaves just the
  // prefix.
  if (type & VT_ARRAY) {
    std::u16string text = u"Array of ";
    if (type & VT_BYREF) text += u"Pointer to ";
    if (const std::optional<std::u16string_view> name = typeName(base)) text += *name;
    return text;
  }
  if (type & VT_BYREF) {
    const std::optional<std::u16string_view> name = typeName(base);
    return u"Pointer to " + std::u16string(name ? *name : u"Unknown");
  }
  switch (type) {
    case VT_EMPTY:
    case VT_NULL: return u"NULL";
    case VT_I2: return printed("%hd", value.iVal);
    case VT_I4: return printed("%d", int(value.lVal));
    case VT_R4: return printed("%.8g", double(value.fltVal));
    // Eight significant digits, so 123456789.0 is written as 1.2345679e+08.
    case VT_R8: return printed("%.8g", value.dblVal);
    case VT_CY: return currencyText(value);
    case VT_DATE: return dateText(value.date);
    case VT_BSTR: return std::u16string(pvBstrView(value.bstrVal));
    case VT_BOOL: return value.boolVal ? u"TRUE" : u"FALSE";
    case VT_DECIMAL: return printed("%.8g", pvDecimalToDouble(pvVariantDecimal(value)));
    case VT_UI1: return printed("0x%02hX", static_cast<unsigned short>(value.bVal));
    default: break;
  }
  // A type with a name but no case above ends here: a VT_I8 value yields "VT_I8", not its number.
  const std::optional<std::u16string_view> name = typeName(type);
  return name ? std::u16string(*name) : u"Unknown";
}

// One pass, so the ampersand of an inserted entity is not escaped again. `plain` marks the start
// of the run not yet copied: for "a<b" the run "a" is copied at i = 1, `plain` becomes 2, and the
// last append adds "b". `text` must not be a view into `to`, whose buffer may move as it grows.
void pvAppendEscapedMarkup(std::u16string& to, std::u16string_view text) {
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c != u'&' && c != u'<' && c != u'>') continue;
    to.append(text.substr(plain, i - plain));
    to += c == u'&' ? u"&amp;" : c == u'<' ? u"&lt;" : u"&gt;";
    plain = i + 1;
  }
  to.append(text.substr(plain));
}

std::u16string pvEscapeMarkup(std::u16string_view text) {
  std::u16string escaped;
  pvAppendEscapedMarkup(escaped, text);
  return escaped;
}

std::u16string pvFieldText(const VARIANT& value) {
  // Tested first because pvVariantToText would write the word "NULL" for both types.
  if (value.vt == VT_NULL || value.vt == VT_EMPTY) return u"";
  return pvEscapeMarkup(pvVariantToText(value));
}
