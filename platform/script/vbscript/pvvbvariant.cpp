/*
 * Makes owning variants from plain values; the text of a string goes into a BSTR of its own, which
 * the variant's destructor later frees along with the rest.
 */
#include "platform/script/vbscript/pvvbvariant.h"

#include "platform/com/pvbstr.h"

PVVbVariant PVVbVariant::Integer(SHORT value) {
  PVVbVariant v;
  v.v_.vt = VT_I2;
  v.v_.iVal = value;
  return v;
}

PVVbVariant PVVbVariant::Long(LONG value) { return Adopt(pvVariantLong(value)); }
PVVbVariant PVVbVariant::Double(double value) { return Adopt(pvVariantDouble(value)); }
PVVbVariant PVVbVariant::Boolean(bool value) { return Adopt(pvVariantBool(value)); }

PVVbVariant PVVbVariant::String(std::u16string_view text) {
  PVVbVariant v;
  v.v_.vt = VT_BSTR;
  v.v_.bstrVal = pvAllocBstr(text);
  return v;
}

PVVbVariant PVVbVariant::Null() {
  PVVbVariant v;
  v.v_.vt = VT_NULL;
  return v;
}
