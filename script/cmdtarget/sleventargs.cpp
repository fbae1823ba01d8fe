#include "script/cmdtarget/sleventargs.h"

#include "platform/com/pvbstr.h"

SLEventArgs::~SLEventArgs() {
  for (VARIANT& v : values_) VariantClear(&v);
}

SLEventArgs& SLEventArgs::Long(LONG value) {
  values_.push_back(pvVariantLong(value));
  return *this;
}

SLEventArgs& SLEventArgs::Bool(bool value) {
  values_.push_back(pvVariantBool(value));
  return *this;
}

SLEventArgs& SLEventArgs::Double(double value) {
  values_.push_back(pvVariantDouble(value));
  return *this;
}

SLEventArgs& SLEventArgs::String(std::u16string_view value) {
  VARIANT& v = values_.emplace_back();
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = pvAllocBstr(value);
  return *this;
}

SLEventArgs& SLEventArgs::Dispatch(IDispatch* value) {
  VARIANT& v = values_.emplace_back();
  VariantInit(&v);
  v.vt = VT_DISPATCH;
  v.pdispVal = value;
  if (value) value->AddRef();
  return *this;
}

SLEventArgs& SLEventArgs::Variant(const VARIANT& value) {
  VARIANT& v = values_.emplace_back();
  VariantInit(&v);
  VariantCopy(&v, &value);
  return *this;
}

SLEventArgs& SLEventArgs::VariantRef(VARIANT* value) {
  VARIANT& v = values_.emplace_back();
  VariantInit(&v);
  v.vt = VT_VARIANT | VT_BYREF;
  v.pvarVal = value;
  return *this;
}

DISPPARAMS SLEventArgs::Params() {
  reversed_.assign(values_.rbegin(), values_.rend());
  return DISPPARAMS{reversed_.empty() ? nullptr : reversed_.data(), nullptr, static_cast<UINT>(reversed_.size()), 0};
}
