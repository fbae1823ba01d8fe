#pragma once

#include "platform/com/pvtypeinfo.h"

#include <array>
#include <vector>


// The arguments of one dispatch call, read against the member's description
// in the type information: in declaration order, each converted to its
// declared type (an enumeration to long, an interface to IDispatch*), a
// missing one as its default value when it has one, else (optional) as the
// DISP_E_PARAMNOTFOUND error, an out-parameter
// as the caller's own variant. Results given here go to the caller's result
// variant (or are freed when the caller wants none).
class PVInvokeArgs {
public:
  PVInvokeArgs() = default;
  PVInvokeArgs(const PVInvokeArgs&) = delete;
  PVInvokeArgs& operator=(const PVInvokeArgs&) = delete;
  ~PVInvokeArgs();

  // Reads the call's arguments for the member of that id and kind, found in
  // the type or its bases. Failures: DISP_E_MEMBERNOTFOUND, DISP_E_BADPARAMCOUNT,
  // DISP_E_PARAMNOTFOUND (a named argument that names no parameter),
  // DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW with argumentError set to the
  // argument's place in the call.
  HRESULT Prepare(ITypeInfo& type, DISPID id, INVOKEKIND kind, const DISPPARAMS& params, VARIANT* result,
                  UINT* argumentError);
  // After the member: a failure that left error info becomes DISP_E_EXCEPTION
  // with that info in `exception`, when the caller asked for it.
  HRESULT Finish(HRESULT hr, EXCEPINFO* exception);

  std::size_t Count() const { return args_.size(); }
  VARIANT& operator[](std::size_t i) { return *args_[i]; }
  LONG Long(std::size_t i) const { return args_[i]->lVal; }
  BSTR String(std::size_t i) const { return args_[i]->bstrVal; }
  VARIANT_BOOL Bool(std::size_t i) const { return args_[i]->boolVal; }
  IDispatch* Object(std::size_t i) const { return args_[i]->pdispVal; }
  IUnknown* Unknown(std::size_t i) const { return args_[i]->punkVal; }

  // The member's result, owned by the result variant from here on.
  HRESULT GiveString(HRESULT hr, BSTR value);
  HRESULT GiveLong(HRESULT hr, LONG value);
  HRESULT GiveBool(HRESULT hr, VARIANT_BOOL value);
  HRESULT GiveDispatch(HRESULT hr, IDispatch* value);
  HRESULT GiveUnknown(HRESULT hr, IUnknown* value);
  HRESULT GiveVariant(HRESULT hr, VARIANT& value);

private:
  HRESULT Give(HRESULT hr, const VARIANT& value);

  std::vector<VARIANT> converted_;  // the arguments this call owns
  std::vector<VARIANT*> args_;      // in declaration order: converted_ or the caller's
  VARIANT* result_ = nullptr;
  VARIANT ownResult_{};             // when the caller wants no result
};

// The kinds of member a call's flags may reach, in the order they are tried;
// a zero kind ends the list.
std::array<INVOKEKIND, 2> pvInvokeKindsOf(WORD flags);
