/*
 * Turns ODBC cells into VARIANTs that own their contents. The cell's kind picks the VARIANT type,
 * and the text is used only for exact numbers and text. An exact number goes through the decimal
 * parser first; when that refuses, its text is kept as a string, so no digit is rounded away.
 */
#include "formsdata/odbc/pvodbcvalues.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvdate.h"

#include <cstring>
#include <limits>

std::optional<PVOwnedVariant> pvDecimalFromText(std::u16string_view text) {
  DECIMAL value{};
  std::size_t i = 0;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) value.sign = text[i++] == u'-' ? DECIMAL_NEG : 0;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'.' && !point) {
      point = true;
      continue;
    }
    if (c < u'0' || c > u'9') return std::nullopt;
    digits = true;
    // Checked before multiplying: the bound is 1844674407370955160, and ten times that plus 9
    // still fits in 64 bits. A digit after the 28th decimal is refused too.
    if (value.Lo64 > (std::numeric_limits<ULONGLONG>::max() - 9) / 10 || value.scale >= 28) return std::nullopt;
    value.Lo64 = value.Lo64 * 10 + ULONGLONG(c - u'0');
    // "-12.50" ends as Lo64 1250, scale 2 and the negative sign.
    if (point) ++value.scale;
  }
  if (!digits) return std::nullopt;
  VARIANT v;
  VariantInit(&v);
  static_assert(sizeof(DECIMAL) <= sizeof(VARIANT));
  std::memcpy(static_cast<void*>(&v), &value, sizeof value);
  // The DECIMAL's reserved first word lies over vt, so the type is set after the copy.
  v.vt = VT_DECIMAL;
  return PVOwnedVariant(std::move(v));
}

PVOwnedVariant pvCellVariant(const PVOdbcCell& cell, std::u16string_view text) {
  VARIANT v;
  VariantInit(&v);
  switch (cell.kind) {
    case PVOdbcCell::kNull:
      v.vt = VT_NULL;
      break;
    case PVOdbcCell::kSmallInteger:
      v.vt = VT_I2;
      v.iVal = SHORT(cell.value.integer);
      break;
    case PVOdbcCell::kInteger:
      v.vt = VT_I4;
      v.lVal = cell.value.integer;
      break;
    case PVOdbcCell::kFloating:
      v.vt = VT_R8;
      v.dblVal = cell.value.floating;
      break;
    case PVOdbcCell::kBit:
      v.vt = VT_BOOL;
      v.boolVal = cell.value.integer ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    case PVOdbcCell::kTimestamp: {
      const PVOdbcCell::Timestamp& t = cell.value.timestamp;
      // A timestamp that yields no DATE becomes a null value.
      if (const std::optional<DATE> date = pvMakeDate({t.year, t.month, t.day, t.hour, t.minute, t.second})) {
        v.vt = VT_DATE;
        v.date = *date;
      } else {
        v.vt = VT_NULL;
      }
      break;
    }
    case PVOdbcCell::kExact:
      if (std::optional<PVOwnedVariant> exact = pvDecimalFromText(text)) return std::move(*exact);
      [[fallthrough]];
    case PVOdbcCell::kText:
      v.vt = VT_BSTR;
      v.bstrVal = pvAllocBstr(text);
      break;
  }
  return PVOwnedVariant(std::move(v));
}
