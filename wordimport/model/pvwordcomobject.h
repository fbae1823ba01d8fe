#pragma once

#include "platform/com/pvdispatchobject.h"
#include "wordimport/model/pvwordtypelib.h"

#include <new>
#include <utility>

// The object model's objects: dispatch objects of its type library.
template <class T>
using PVWordComObject = PVDispatchObject<T, pvWordTypeInfo>;

// A new object of the model as a reference the caller owns; null when
// memory runs out.
template <class T, class... Args>
IDispatch* pvNewWordObject(Args&&... args) {
  T* made = new (std::nothrow) T(std::forward<Args>(args)...);
  if (made) made->AddRef();
  return made;
}

// Hands a new object to a call's result: E_OUTOFMEMORY when it could not be made.
template <class T, class... Args>
HRESULT pvGiveWordObject(PVInvokeArgs& args, Args&&... made) {
  IDispatch* object = pvNewWordObject<T>(std::forward<Args>(made)...);
  if (!object) return E_OUTOFMEMORY;
  return args.GiveDispatch(S_OK, object);
}

// Sets the thread's error info to the text and answers the code.
HRESULT pvWordFailWith(HRESULT code, const std::u16string& text);
// The same with a message's text and its one insert.
HRESULT pvWordFail(HRESULT code, int message, std::u16string_view insert = {});

// Word's codes for a member of a collection that does not exist and a
// change refused by a document opened for reading.
inline constexpr HRESULT kPVWordNoSuchMember = static_cast<HRESULT>(0x800A1735);
inline constexpr HRESULT kPVWordReadOnly = static_cast<HRESULT>(0x800A11FD);
// Documents.Open's code for a kind of file that needs a converter this
// system lacks.
inline constexpr HRESULT kPVWordCannotConvert = static_cast<HRESULT>(0x800A1436);

// Results of the plain kinds.
HRESULT pvGiveWordText(PVInvokeArgs& args, std::u16string_view text);
HRESULT pvGiveWordFlag(PVInvokeArgs& args, bool on);
HRESULT pvGiveWordFloat(PVInvokeArgs& args, float number);

// Whether an optional argument was given.
bool pvWordHasArgument(const VARIANT& value);
// A given argument as a long; false when it is none or cannot be one.
bool pvWordLongArgument(const VARIANT& value, LONG& out);
