/*
 * Common ground of the accessible bar, button and menu item classes: interface lookup, the reading
 * of child arguments and the handing out of strings. The string helpers set the output before they
 * return, on failure too.
 */
#include "cmdbars/accessible/pvaccessibleobject.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvenumvariant.h"

#include <new>

namespace {

constexpr std::size_t kTextLimit = 255;

}  // namespace

HRESULT PVAccessibleObject::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
    *object = static_cast<IAccessible*>(this);
    return S_OK;
  }
  // Enumeration comes from the virtual EnumerateChildren; a class that does not override it fails
  // here.
  if (riid == IID_IEnumVARIANT) return EnumerateChildren(object);
  return E_NOINTERFACE;
}

HRESULT PVAccessibleObject::EnumerateChildren(void**) { return E_FAIL; }

HRESULT PVAccessibleObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_INVALIDARG;
  *count = 0;
  return S_OK;
}

HRESULT PVAccessibleObject::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = nullptr;
  // Index 0 is in range but not implemented; other indexes do not exist.
  if (index != 0) return TYPE_E_ELEMENTNOTFOUND;
  return E_NOTIMPL;
}

HRESULT PVAccessibleObject::get_accHelpTopic(BSTR* helpFile, VARIANT, LONG* topic) {
  if (!helpFile || !topic) return E_POINTER;
  *helpFile = pvAllocBstr(u"foo.hlp");
  if (!*helpFile) return E_OUTOFMEMORY;
  *topic = 1;
  return S_OK;
}

std::optional<LONG> PVAccessibleObject::ChildOf(const VARIANT& child) {
  if (child.vt == VT_I4) return child.lVal;
  // An omitted optional argument arrives as this error value and means self, as does an empty
  // variant.
  if (child.vt == VT_EMPTY || (child.vt == VT_ERROR && child.scode == DISP_E_PARAMNOTFOUND)) return CHILDID_SELF;
  return std::nullopt;
}

HRESULT PVAccessibleObject::GiveText(std::u16string_view text, BSTR* out, bool emptyIsNull) {
  *out = nullptr;
  // Long text is refused, not cut: 255 characters pass, 256 give null and E_FAIL.
  if (text.size() > kTextLimit) return E_FAIL;
  if (text.empty() && emptyIsNull) return S_FALSE;
  *out = pvAllocBstr(text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT PVAccessibleObject::GiveNull(BSTR* out, HRESULT hr) {
  *out = nullptr;
  return hr;
}
