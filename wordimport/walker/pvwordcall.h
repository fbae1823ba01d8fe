#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/com/pvunknown.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Late-bound calls into the word processor's objects, by member name, as a
// client of its automation interface makes them. A call the object fails
// throws PVWordCallFailure with the code and the error's description.

struct PVWordCallFailure {
  HRESULT code = E_FAIL;
  std::u16string description;  // empty when the object left none
};

// A variant that clears itself.
class PVWordValue {
public:
  PVWordValue() { VariantInit(&v_); }
  ~PVWordValue() { VariantClear(&v_); }
  PVWordValue(const PVWordValue&) = delete;
  PVWordValue& operator=(const PVWordValue&) = delete;
  VARIANT* Put() {
    VariantClear(&v_);
    return &v_;
  }
  const VARIANT& Get() const { return v_; }

private:
  VARIANT v_;
};

// Argument values for calls.
VARIANT pvWordLongArg(LONG value);
VARIANT pvWordBoolArg(bool value);
VARIANT pvWordTextArg(std::u16string_view value);

// Calls a member: DISPATCH_PROPERTYGET, DISPATCH_METHOD or DISPATCH_PROPERTYPUT
// (the one argument being the value). Arguments are given first to last and
// are owned by the call, which clears them.
void pvWordInvoke(IDispatch* object, std::u16string_view member, WORD kind, std::initializer_list<VARIANT> args,
                  PVWordValue* result);

PVComPtr<IDispatch> pvWordObject(IDispatch* object, std::u16string_view member,
                                 std::initializer_list<VARIANT> args = {});
LONG pvWordLong(IDispatch* object, std::u16string_view member);
bool pvWordBool(IDispatch* object, std::u16string_view member);
std::u16string pvWordText(IDispatch* object, std::u16string_view member);
void pvWordPut(IDispatch* object, std::u16string_view member, VARIANT value);
