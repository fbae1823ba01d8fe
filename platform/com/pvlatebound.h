#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/com/pvunknown.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Members of the editor's objects read by name, as a script reads them: a
// property get that also serves a method of that name. The results are
// those of the call; a value of another kind than asked is a failure
// (DISP_E_TYPEMISMATCH), a null object is not.
namespace latebound {

// Calls the member of the name with the call kind: looked up in the
// locale, then invoked with the arguments in their declared order (a
// property put passes its last argument as the value, the named argument
// DISPID_PROPERTYPUT). The failure of the look-up or of the call; a
// failure the member reports as an exception fills `exception` when one
// is given (the caller frees its texts).
HRESULT invoke(IDispatch* object, std::u16string_view name, WORD flags, std::span<const VARIANT> arguments,
               VARIANT* result, EXCEPINFO* exception, LCID locale = LOCALE_USER_DEFAULT);

HRESULT getObject(IDispatch* object, std::u16string_view name, PVComPtr<IDispatch>& out,
                  std::initializer_list<VARIANT> arguments = {});
HRESULT getText(IDispatch* object, std::u16string_view name, std::u16string& out,
                std::initializer_list<VARIANT> arguments = {});
HRESULT getLong(IDispatch* object, std::u16string_view name, LONG& out);

}  // namespace latebound
