#pragma once

#include "forms/framework/larkdispargs.h"
#include "script/cmdtarget/slcmdtarget.h"

#include <string>

inline constexpr WORD kLarkGet = DISPATCH_PROPERTYGET;
inline constexpr WORD kLarkPut = DISPATCH_PROPERTYPUT;
inline constexpr WORD kLarkMethod = DISPATCH_METHOD;

// Member properties of the script objects' dispatch maps: a get and a put
// that read and write a field of the object of class Ob directly; Notify,
// when given, runs after every put.
template <class Ob, auto Member>
HRESULT LarkGetMemberLong(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveLong(result, static_cast<Ob&>(self).*Member);
}

template <class Ob, auto Member, void (*Notify)(Ob&) = nullptr>
HRESULT LarkPutMemberLong(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG value = 0;
  const HRESULT hr = LarkTakeLong(params, value);
  if (FAILED(hr)) return hr;
  static_cast<Ob&>(self).*Member = value;
  if constexpr (Notify != nullptr) Notify(static_cast<Ob&>(self));
  return S_OK;
}

template <class Ob, auto Member>
HRESULT LarkGetMemberDouble(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveDouble(result, static_cast<Ob&>(self).*Member);
}

template <class Ob, auto Member>
HRESULT LarkPutMemberDouble(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  return LarkToDouble(LarkPutValue(params), static_cast<Ob&>(self).*Member);
}

template <class Ob, auto Member>
HRESULT LarkGetMemberText(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveText(result, static_cast<Ob&>(self).*Member);
}

template <class Ob, auto Member, void (*Notify)(Ob&) = nullptr>
HRESULT LarkPutMemberText(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  const HRESULT hr = LarkTakeText(params, static_cast<Ob&>(self).*Member);
  if (FAILED(hr)) return hr;
  if constexpr (Notify != nullptr) Notify(static_cast<Ob&>(self));
  return S_OK;
}

// A method without arguments or result.
template <class Ob, void (*Call)(Ob&)>
HRESULT LarkCallMethod(CSLCmdTarget& self, DISPPARAMS&, VARIANT*) {
  Call(static_cast<Ob&>(self));
  return S_OK;
}
