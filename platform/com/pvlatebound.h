#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/com/pvunknown.h"

#include <initializer_list>
#include <string>
#include <string_view>

// Members of the editor's objects read by name, as a script reads them: a
// property get that also serves a method of that name. The results are
// those of the call; a value of another kind than asked is a failure
// (DISP_E_TYPEMISMATCH), a null object is not.
namespace latebound {

HRESULT getObject(IDispatch* object, std::u16string_view name, PVComPtr<IDispatch>& out,
                  std::initializer_list<VARIANT> arguments = {});
HRESULT getText(IDispatch* object, std::u16string_view name, std::u16string& out,
                std::initializer_list<VARIANT> arguments = {});
HRESULT getLong(IDispatch* object, std::u16string_view name, LONG& out);

}  // namespace latebound
