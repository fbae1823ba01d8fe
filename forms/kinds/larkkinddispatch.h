#pragma once

#include "forms/framework/larkdispmember.h"

#include <string>
#include <type_traits>
#include <utility>

// Dispatch members of the kinds that call a function of the object of
// class Ob: F(ob, arguments...) with longs and texts, its answer the
// member's result (none for void).

template <class Ob, auto F>
HRESULT LarkKindGetLong(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveLong(result, LONG(F(static_cast<Ob&>(self))));
}

template <class Ob, auto F>
HRESULT LarkKindPutLong(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG value = 0;
  const HRESULT hr = LarkTakeLong(params, value);
  if (SUCCEEDED(hr)) F(static_cast<Ob&>(self), value);
  return hr;
}

template <class Ob, auto F>
HRESULT LarkKindGetDouble(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveDouble(result, F(static_cast<Ob&>(self)));
}

template <class Ob, auto F>
HRESULT LarkKindPutDouble(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  double value = 0;
  const HRESULT hr = LarkToDouble(LarkPutValue(params), value);
  if (SUCCEEDED(hr)) F(static_cast<Ob&>(self), value);
  return hr;
}

template <class Ob, auto F>
HRESULT LarkKindGetText(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveText(result, F(static_cast<Ob&>(self)));
}

template <class Ob, auto F>
HRESULT LarkKindPutText(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  std::string text;
  const HRESULT hr = LarkTakeText(params, text);
  if (SUCCEEDED(hr)) F(static_cast<Ob&>(self), text);
  return hr;
}

template <class Ob, auto F>
HRESULT LarkKindMethod(CSLCmdTarget& self, DISPPARAMS&, VARIANT*) {
  F(static_cast<Ob&>(self));
  return S_OK;
}

// A method of one long argument.
template <class Ob, auto F>
HRESULT LarkKindWithLong(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  LONG value = 0;
  const HRESULT hr = LarkToLong(LarkArgument(params, 0), value);
  if (FAILED(hr)) return hr;
  using Answer = decltype(F(std::declval<Ob&>(), LONG()));
  if constexpr (std::is_void_v<Answer>) {
    F(static_cast<Ob&>(self), value);
    return S_OK;
  } else if constexpr (std::is_same_v<Answer, std::string>) {
    return LarkGiveText(result, F(static_cast<Ob&>(self), value));
  } else {
    return LarkGiveLong(result, LONG(F(static_cast<Ob&>(self), value)));
  }
}

// A method of one text argument answering a long.
template <class Ob, auto F>
HRESULT LarkKindWithText(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  std::string text;
  const HRESULT hr = LarkToText(LarkArgument(params, 0), text);
  return FAILED(hr) ? hr : LarkGiveLong(result, LONG(F(static_cast<Ob&>(self), text)));
}

// A method of a text and a long answering nothing.
template <class Ob, auto F>
HRESULT LarkKindWithTextAndLong(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  std::string text;
  LONG value = 0;
  HRESULT hr = LarkToText(LarkArgument(params, 0), text);
  if (SUCCEEDED(hr)) hr = LarkToLong(LarkArgument(params, 1), value);
  if (SUCCEEDED(hr)) F(static_cast<Ob&>(self), text, value);
  return hr;
}
