/*
 * Implements the life cycle of a VARIANT and its conversions between types. VariantChangeType
 * takes an owned, dereferenced copy of its source (a decimal is read in place), lets convert build
 * the result in a separate variant, and clears the destination only once that has succeeded; a
 * failure therefore leaves the destination as it was, and source and destination may be the same
 * variant. Most numeric targets pass through a double in numericValue, while strings and
 * interfaces have helpers of their own. An object is read through its default property, which
 * leads from convert back into VariantChangeType.
 */
#include "platform/com/pvvariant.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvdate.h"
#include "platform/com/pvdispatch.h"
#include "platform/com/pvsafearray.h"

#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// Frees what a variant owns without looking at its reserved words.
void release(VARIANT& v) {
  // A by-reference variant points at storage that belongs to someone else, so there is nothing to
  // free.
  if (v.vt & VT_BYREF) return;
  // Tested before the switch, because a tag with VT_ARRAY added matches none of the case labels.
  if (v.vt & VT_ARRAY) {
    SafeArrayDestroy(v.parray);
    return;
  }
  switch (v.vt) {
    case VT_BSTR: SysFreeString(v.bstrVal); break;
    case VT_DISPATCH:
      if (v.pdispVal) v.pdispVal->Release();
      break;
    case VT_UNKNOWN:
      if (v.punkVal) v.punkVal->Release();
      break;
    default: break;
  }
}

// VT_VARIANT is accepted here because it is valid behind VT_BYREF; isSupported refuses it on its
// own.
bool isSupportedBase(VARTYPE type) {
  switch (type) {
    case VT_EMPTY: case VT_NULL: case VT_UI1: case VT_I2: case VT_UI2: case VT_I4: case VT_R4: case VT_R8: case VT_CY:
    case VT_DATE: case VT_BOOL: case VT_BSTR: case VT_DISPATCH: case VT_UNKNOWN: case VT_ERROR: case VT_VARIANT:
      return true;
    default:
      return false;
  }
}

// Arrays must hold variants: VT_ARRAY|VT_VARIANT passes, VT_ARRAY|VT_I4 does not, and neither does
// an array that also carries VT_BYREF.
bool isSupported(VARTYPE type) {
  if (type & VT_ARRAY) return (type & ~VT_ARRAY) == VT_VARIANT;
  if (type & VT_BYREF) return isSupportedBase(static_cast<VARTYPE>(type & ~VT_BYREF));
  return isSupportedBase(type) && type != VT_VARIANT;
}

std::u16string trimmed(std::u16string_view text) {
  const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::u16string(text);
}

// A number written in a string: decimal with an optional fraction and
// exponent, or hexadecimal after "&H".
std::optional<double> parseNumber(std::u16string_view text) {
  const std::u16string t = trimmed(text);
  std::string ascii;
  for (char16_t c : t) {
    // Refusing everything outside ASCII keeps the narrowing cast below from turning another
    // character into a digit.
    if (c > 0x7F) return std::nullopt;
    ascii += static_cast<char>(c);
  }
  if (ascii.size() > 2 && ascii[0] == '&' && (ascii[1] == 'H' || ascii[1] == 'h')) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(ascii.data() + 2, ascii.data() + ascii.size(), value, 16);
    if (error != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
    // The 32 bits are read as signed: "&HFFFFFFFF" gives -1, while "&HFFFF" gives 65535. A value
    // that needs more than 32 bits has already failed above.
    return static_cast<double>(static_cast<std::int32_t>(value));
  }
  const char* begin = ascii.data();
  // std::from_chars takes a leading minus but not a plus, so the plus is stepped over.
  if (!ascii.empty() && ascii[0] == '+') ++begin;
  double value = 0;
  const auto [end, error] = std::from_chars(begin, ascii.data() + ascii.size(), value);
  // The whole text has to be used up, so "12abc" is no number, and neither is "1,5": the point is
  // the decimal separator in every locale.
  if (error != std::errc() || end != ascii.data() + ascii.size() || begin == end) return std::nullopt;
  return value;
}

// The general format drops trailing zeros and turns to an exponent for large values: with
// precision 15, 0.5 gives "0.5" and 1e20 gives "1E+20".
std::u16string formatNumber(double value, int precision) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  std::u16string text;
  for (const char* c = buffer; c != end && error == std::errc(); ++c) text += static_cast<char16_t>(*c == 'e' ? 'E' : *c);
  return text;
}

// Exactly its four decimals, trailing zeros dropped.
std::u16string formatCurrency(CY value) {
  const bool negative = value.int64 < 0;
  // Negating as unsigned gives the right magnitude even for the lowest 64-bit value, which has no
  // positive signed counterpart.
  const ULONGLONG magnitude = negative ? 0 - static_cast<ULONGLONG>(value.int64) : static_cast<ULONGLONG>(value.int64);
  std::string text = std::to_string(magnitude / 10000);
  // Adding 10000 keeps the fraction's leading zeros. For -10500 the whole part is 1, the fraction
  // 10000 + 500 = "10500" loses its first digit to give "0500", then "05", and the result is
  // "-1.05".
  std::string fraction = std::to_string(10000 + magnitude % 10000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  if (negative) text.insert(0, "-");
  return std::u16string(text.begin(), text.end());
}

HRESULT defaultValue(IDispatch* object, VARIANT& out) {
  // out is not even initialised on this path, so a caller may read or clear it only after success.
  if (!object) return DISP_E_TYPEMISMATCH;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  VariantInit(&out);
  const HRESULT hr = object->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &out,
                                    nullptr, nullptr);
  // Whatever the reason Invoke failed, the caller sees a type mismatch.
  return FAILED(hr) ? DISP_E_TYPEMISMATCH : S_OK;
}

// The numeric value of a variant that is not an object, or the failure.
HRESULT numericValue(const VARIANT& from, double& value) {
  switch (from.vt) {
    case VT_EMPTY: value = 0; return S_OK;
    case VT_I2: value = from.iVal; return S_OK;
    case VT_UI2: value = from.uiVal; return S_OK;
    case VT_I4: value = from.lVal; return S_OK;
    case VT_R4: value = from.fltVal; return S_OK;
    case VT_R8: value = from.dblVal; return S_OK;
    // Any nonzero boolVal counts as -1, the numeric value of True in Automation.
    case VT_BOOL: value = from.boolVal ? -1 : 0; return S_OK;
    case VT_UI1: value = from.bVal; return S_OK;
    case VT_CY: value = static_cast<double>(from.cyVal.int64) / 10000.0; return S_OK;
    case VT_DATE: value = from.date; return S_OK;
    case VT_DECIMAL: value = pvDecimalToDouble(pvVariantDecimal(from)); return S_OK;
    case VT_BSTR: {
      // A number is tried before a date, so text that could be read as either is a number. Date
      // text yields its DATE value as a double.
      const std::u16string text = trimmed(pvBstrView(from.bstrVal));
      if (const std::optional<double> number = parseNumber(text)) {
        value = *number;
        return S_OK;
      }
      if (const std::optional<DATE> date = pvParseDate(text)) {
        value = *date;
        return S_OK;
      }
      return DISP_E_TYPEMISMATCH;
    }
    default: return DISP_E_TYPEMISMATCH;
  }
}

HRESULT toInteger(double value, double low, double high, LONG& out) {
  // NaN would slip through both range comparisons below, since each is false for it, and the cast
  // to LONG would then be undefined.
  if (std::isnan(value)) return DISP_E_OVERFLOW;
  // Half-way values go to the even neighbour (the default rounding mode).
  const double rounded = std::nearbyint(value);
  // The range is checked after rounding: for a 16-bit target 32767.4 becomes 32767 and fits, while
  // 32767.5 becomes 32768 and overflows. Of the halves, 2.5 gives 2 and 3.5 gives 4.
  if (rounded < low || rounded > high) return DISP_E_OVERFLOW;
  out = static_cast<LONG>(rounded);
  return S_OK;
}

// The words are matched first, ignoring ASCII case and outer blanks; other text must have a
// numeric value, so "0" is false, "-3" is true and "yes" is a mismatch.
HRESULT toBool(const VARIANT& from, VARIANT_BOOL& out) {
  if (from.vt == VT_BSTR) {
    const std::u16string text = trimmed(pvBstrView(from.bstrVal));
    std::u16string lower;
    for (char16_t c : text) lower += (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    if (lower == u"true" || lower == u"#true#") {
      out = VARIANT_TRUE;
      return S_OK;
    }
    if (lower == u"false" || lower == u"#false#") {
      out = VARIANT_FALSE;
      return S_OK;
    }
  }
  double value = 0;
  const HRESULT hr = numericValue(from, value);
  if (FAILED(hr)) return hr;
  out = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT toString(const VARIANT& from, USHORT flags, BSTR& out) {
  std::u16string text;
  switch (from.vt) {
    // An empty variant becomes an allocated string of no characters, not a failure.
    case VT_EMPTY: break;
    case VT_I2: text = formatNumber(from.iVal, 15); break;
    case VT_UI2: text = formatNumber(from.uiVal, 15); break;
    case VT_I4: text = formatNumber(from.lVal, 15); break;
    // Seven digits suit a float's precision; at fifteen, 0.1f would show its binary error as
    // 0.100000001490116.
    case VT_R4: text = formatNumber(from.fltVal, 7); break;
    case VT_R8: text = formatNumber(from.dblVal, 15); break;
    case VT_UI1: text = formatNumber(from.bVal, 15); break;
    case VT_CY: text = formatCurrency(from.cyVal); break;
    case VT_DATE: text = pvFormatDate(from.date); break;
    case VT_DECIMAL: text = formatNumber(pvDecimalToDouble(pvVariantDecimal(from)), 15); break;
    case VT_BOOL:
      if (flags & VARIANT_ALPHABOOL)
        text = from.boolVal ? u"True" : u"False";
      else
        text = from.boolVal ? u"-1" : u"0";
      break;
    default: return DISP_E_TYPEMISMATCH;
  }
  out = pvAllocBstr(text);
  return out ? S_OK : E_OUTOFMEMORY;
}

HRESULT toInterface(const VARIANT& from, VARTYPE type, VARIANT& out) {
  // The tag and a null pointer are set before anything can fail, so the caller can clear out after
  // any return.
  out.vt = type;
  out.punkVal = nullptr;
  IUnknown* object = from.vt == VT_DISPATCH ? from.pdispVal : from.vt == VT_UNKNOWN ? from.punkVal : nullptr;
  // Empty converts to a null interface, as does an object variant that holds null.
  if (from.vt == VT_EMPTY) return S_OK;
  if (from.vt != VT_DISPATCH && from.vt != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
  if (!object) return S_OK;
  void* p = nullptr;
  const HRESULT hr = object->QueryInterface(type == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, &p);
  if (FAILED(hr)) return hr;
  // The reference that QueryInterface returned passes to out, so there is no AddRef here.
  out.punkVal = static_cast<IUnknown*>(p);
  if (type == VT_DISPATCH) out.pdispVal = static_cast<IDispatch*>(p);
  return S_OK;
}

// Converts a value that is neither by reference nor of the wanted type.
HRESULT convert(const VARIANT& from, USHORT flags, VARTYPE type, VARIANT& out) {
  VariantInit(&out);
  if (type == VT_EMPTY) return S_OK;
  // Only an empty value can become Null; every other source is a mismatch.
  if (type == VT_NULL) {
    if (from.vt != VT_EMPTY) return DISP_E_TYPEMISMATCH;
    out.vt = VT_NULL;
    return S_OK;
  }
  // Handled before the default property is read, so that asking for an interface yields the object
  // itself and not its value.
  if (type == VT_DISPATCH || type == VT_UNKNOWN) return toInterface(from, type, out);
  if (from.vt == VT_DISPATCH && !(flags & VARIANT_NOVALUEPROP)) {
    VARIANT value;
    HRESULT hr = defaultValue(from.pdispVal, value);
    if (SUCCEEDED(hr)) {
      // A default value that is itself an object is refused rather than followed further.
      hr = value.vt == VT_DISPATCH ? DISP_E_TYPEMISMATCH : VariantChangeType(&out, &value, flags, type);
      VariantClear(&value);
    }
    return hr;
  }
  // Null converts to none of the types below. Arrays are not converted either; VariantChangeType
  // passes them on only when the type already matches.
  if (from.vt == VT_NULL || (type & VT_ARRAY) || (from.vt & VT_ARRAY)) return DISP_E_TYPEMISMATCH;
  HRESULT hr = S_OK;
  double number = 0;
  LONG whole = 0;
  switch (type) {
    case VT_I2:
    case VT_I4:
      if (FAILED(hr = numericValue(from, number))) return hr;
      if (type == VT_I2) {
        if (FAILED(hr = toInteger(number, -32768.0, 32767.0, whole))) return hr;
        out.iVal = static_cast<SHORT>(whole);
      } else {
        if (FAILED(hr = toInteger(number, -2147483648.0, 2147483647.0, whole))) return hr;
        out.lVal = whole;
      }
      break;
    case VT_R4:
      if (FAILED(hr = numericValue(from, number))) return hr;
      // Infinities are let through as float infinities; only a finite value too large for a float,
      // such as 1e39, overflows.
      if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) return DISP_E_OVERFLOW;
      out.fltVal = static_cast<float>(number);
      break;
    case VT_R8:
      if (FAILED(hr = numericValue(from, number))) return hr;
      out.dblVal = number;
      break;
    case VT_UI1:
      if (FAILED(hr = numericValue(from, number))) return hr;
      if (FAILED(hr = toInteger(number, 0.0, 255.0, whole))) return hr;
      out.bVal = static_cast<BYTE>(whole);
      break;
    case VT_UI2:
      if (FAILED(hr = numericValue(from, number))) return hr;
      if (FAILED(hr = toInteger(number, 0.0, 65535.0, whole))) return hr;
      out.uiVal = static_cast<USHORT>(whole);
      break;
    case VT_CY: {
      if (FAILED(hr = numericValue(from, number))) return hr;
      // Currency counts ten-thousandths: 1.23456 scales to 12345.6, rounds to 12346 and stands for
      // 1.2346.
      const double scaled = std::nearbyint(number * 10000.0);
      // The limit is 2^63, the first value that no longer fits. The negated comparison also
      // catches NaN.
      if (!(std::fabs(scaled) < 9.2233720368547758e18)) return DISP_E_OVERFLOW;
      out.cyVal.int64 = static_cast<LONGLONG>(scaled);
      break;
    }
    case VT_DATE:
      // Text must parse as a date here; numericValue would take a plain number first.
      if (from.vt == VT_BSTR) {
        const std::optional<DATE> date = pvParseDate(trimmed(pvBstrView(from.bstrVal)));
        if (!date) return DISP_E_TYPEMISMATCH;
        out.date = *date;
        break;
      }
      if (FAILED(hr = numericValue(from, number))) return hr;
      // The upper bound is one day past kLastDate so that times during that last day are still
      // accepted. NaN fails the test too.
      if (!(number >= kFirstDate && number < kLastDate + 1)) return DISP_E_OVERFLOW;
      out.date = number;
      break;
    case VT_BOOL:
      if (FAILED(hr = toBool(from, out.boolVal))) return hr;
      break;
    case VT_BSTR:
      if (FAILED(hr = toString(from, flags, out.bstrVal))) return hr;
      break;
    // An error code is taken only from a signed integer variant, with no rounding or parsing.
    case VT_ERROR:
      if (from.vt == VT_I4)
        out.scode = from.lVal;
      else if (from.vt == VT_I2)
        out.scode = from.iVal;
      else
        return DISP_E_TYPEMISMATCH;
      break;
    default: return DISP_E_BADVARTYPE;
  }
  // The tag is set last: after a failure in the switch out is still VT_EMPTY, and clearing it
  // frees nothing.
  out.vt = type;
  return S_OK;
}

}  // namespace

// Overwrites without freeing, so it is for fresh storage or for a variant whose contents have
// moved elsewhere; use VariantClear on one that still owns something.
void VariantInit(VARIANT* v) {
  v->vt = VT_EMPTY;
  v->wReserved1 = v->wReserved2 = v->wReserved3 = 0;
  v->pRecordPad[0] = v->pRecordPad[1] = nullptr;
}

HRESULT VariantClear(VARIANT* v) {
  if (!v) return E_INVALIDARG;
  release(*v);
  // Leaving the variant empty makes a second clear harmless.
  VariantInit(v);
  return S_OK;
}

HRESULT VariantCopy(VARIANT* destination, const VARIANT* source) {
  if (!destination || !source) return E_INVALIDARG;
  if (destination == source) return S_OK;
  // The bitwise copy is enough for plain values and for by-reference variants, which go on
  // pointing at the same storage. Owned contents are replaced or counted below.
  VARIANT copy = *source;
  if (!(source->vt & VT_BYREF)) {
    if (source->vt & VT_ARRAY) {
      const HRESULT hr = SafeArrayCopy(source->parray, &copy.parray);
      if (FAILED(hr)) return hr;
    } else if (source->vt == VT_BSTR && source->bstrVal) {
      // Copying by length keeps any null characters inside the string. A null BSTR skips this
      // branch and stays null.
      copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
      if (!copy.bstrVal) return E_OUTOFMEMORY;
    } else if ((source->vt == VT_DISPATCH || source->vt == VT_UNKNOWN) && source->punkVal) {
      source->punkVal->AddRef();
    }
  }
  // The destination is freed only when the copy is complete, so a failed allocation leaves it
  // untouched. It also comes after AddRef, in case the destination holds the last other reference
  // to the same object.
  VariantClear(destination);
  *destination = copy;
  return S_OK;
}

HRESULT VariantCopyInd(VARIANT* destination, const VARIANT* source) {
  if (!destination || !source) return E_INVALIDARG;
  if (!(source->vt & VT_BYREF)) return VariantCopy(destination, source);
  const VARTYPE base = static_cast<VARTYPE>(source->vt & ~VT_BYREF);
  if (!source->byref) return E_INVALIDARG;
  VARIANT value;
  VariantInit(&value);
  if (base == VT_VARIANT) {
    // The inner variant may be a reference too, and the recursion follows it. The result is
    // already owned, so it is moved into the destination without another copy.
    const HRESULT hr = VariantCopyInd(&value, source->pvarVal);
    if (FAILED(hr)) return hr;
    VariantClear(destination);
    *destination = value;
    return S_OK;
  }
  value.vt = base;
  if (base & VT_ARRAY) {
    value.parray = *source->pparray;
  } else {
    switch (base) {
      case VT_I2: value.iVal = *source->piVal; break;
      case VT_I4: value.lVal = *source->plVal; break;
      case VT_UI1: value.bVal = *source->pbVal; break;
      case VT_CY: value.cyVal = *source->pcyVal; break;
      case VT_DATE: value.date = *source->pdate; break;
      case VT_R4: value.fltVal = *source->pfltVal; break;
      case VT_R8: value.dblVal = *source->pdblVal; break;
      case VT_BOOL: value.boolVal = *source->pboolVal; break;
      case VT_ERROR: value.scode = *source->pscode; break;
      case VT_BSTR: value.bstrVal = *source->pbstrVal; break;
      case VT_DISPATCH: value.pdispVal = *source->ppdispVal; break;
      case VT_UNKNOWN: value.punkVal = *source->ppunkVal; break;
      default: return DISP_E_BADVARTYPE;
    }
  }
  // value borrows the pointed-to contents; the copy owns its own.
  return VariantCopy(destination, &value);
}

HRESULT VariantChangeType(VARIANT* destination, const VARIANT* source, USHORT flags, VARTYPE type) {
  if (!destination || !source) return E_INVALIDARG;
  if (!isSupported(type) || (type & VT_BYREF)) return DISP_E_BADVARTYPE;
  if (source->vt == VT_DECIMAL) {
    if (type == VT_DECIMAL) return DISP_E_BADVARTYPE;
    VARIANT out;
    // A decimal owns nothing, so it is converted straight from the source with no working copy,
    // and a failed convert leaves nothing in out to free.
    const HRESULT hr = convert(*source, flags, type, out);
    if (FAILED(hr)) return hr;
    VariantClear(destination);
    *destination = out;
    return S_OK;
  }
  VARIANT from;
  VariantInit(&from);
  HRESULT hr = VariantCopyInd(&from, source);
  if (FAILED(hr)) return hr;
  VARIANT out;
  VariantInit(&out);
  if (from.vt == type) {
    out = from;
    // Ownership has moved to out; without this reset the VariantClear below would free the same
    // contents.
    VariantInit(&from);
  } else {
    hr = convert(from, flags, type, out);
  }
  VariantClear(&from);
  if (FAILED(hr)) {
    VariantClear(&out);
    return hr;
  }
  VariantClear(destination);
  *destination = out;
  return S_OK;
}

VARIANT pvVariantLong(LONG value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

VARIANT pvVariantBool(bool value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BOOL;
  v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

VARIANT pvVariantDouble(double value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_R8;
  v.dblVal = value;
  return v;
}

// Automation's mark for an optional argument that was left out: an error variant, distinct from an
// empty one.
VARIANT pvVariantMissing() {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_ERROR;
  v.scode = DISP_E_PARAMNOTFOUND;
  return v;
}

double pvDecimalToDouble(const DECIMAL& value) {
  // The 96-bit integer is Hi32 * 2^64 + Lo64, divided by ten to the scale: Lo64 12345 with scale 2
  // gives 123.45. A double cannot hold all 96 bits, so long values are rounded.
  const double magnitude = (static_cast<double>(value.Hi32) * 18446744073709551616.0 + static_cast<double>(value.Lo64)) /
                           std::pow(10.0, value.scale);
  return value.sign & DECIMAL_NEG ? -magnitude : magnitude;
}

DECIMAL pvVariantDecimal(const VARIANT& v) {
  DECIMAL value;
  // A decimal lies over the variant from its first byte, tag included, so it is copied out whole
  // instead of being read from a member.
  std::memcpy(&value, &v, sizeof value);
  return value;
}
