/*
 * Reads loosely typed script arguments into plain values: an omitted argument becomes a default,
 * an unsuitable type an empty result the caller must check for.
 */
#include "cmdbars/automation/pvcmdbarscriptargs.h"

#include "platform/com/pvbstr.h"

bool pvIsMissingArg(const VARIANT& value) {
  return value.vt == VT_NULL || (value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

std::optional<LONG> pvOptionalLongArg(const VARIANT& value, LONG missing) {
  if (pvIsMissingArg(value)) return missing;
  if (value.vt == VT_I2) return value.iVal;
  if (value.vt == VT_I4) return value.lVal;
  return std::nullopt;
}

std::optional<bool> pvOptionalBoolArg(const VARIANT& value) {
  if (pvIsMissingArg(value)) return false;
  // VARIANT_TRUE is -1, so a VT_BOOL holding 1 reads as false.
  if (value.vt == VT_BOOL) return value.boolVal == VARIANT_TRUE;
  return std::nullopt;
}

std::optional<std::u16string> pvOptionalTextArg(const VARIANT& value) {
  if (pvIsMissingArg(value)) return std::u16string();
  if (value.vt == VT_BSTR) return std::u16string(pvBstrView(value.bstrVal));
  return std::nullopt;
}

PVItemIndex pvItemIndexArg(VARIANT& value) {
  VARIANT* index = &value;
  if (value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal) index = value.pvarVal;
  if (index->vt == VT_BSTR) return {std::u16string(pvBstrView(index->bstrVal)), std::nullopt};
  // The conversion rewrites the variant itself: a VT_I4 of 3 becomes a VT_I2 of 3, while 40000
  // does not fit and leaves both fields empty.
  if (index->vt != VT_I2 && FAILED(VariantChangeType(index, index, 0, VT_I2))) return {};
  return {std::nullopt, index->iVal};
}
