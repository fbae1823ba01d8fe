#pragma once

#include "cmdbars/accessible/pvaccessibleapi.h"

#include <optional>
#include <string_view>
#include <vector>

// What the accessible objects of the bars share. The window owns them: the
// reference count stays at 1. No type information is loaded (there is no
// accessibility type library here), so the dispatch half answers that.
class PVAccessibleObject : public IAccessible {
public:
  PVAccessibleObject() = default;
  PVAccessibleObject(const PVAccessibleObject&) = delete;
  PVAccessibleObject& operator=(const PVAccessibleObject&) = delete;
  virtual ~PVAccessibleObject() = default;

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }

  HRESULT get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) override;
  HRESULT put_accName(VARIANT, BSTR) override { return S_FALSE; }
  HRESULT put_accValue(VARIANT, BSTR) override { return S_FALSE; }

protected:
  // The enumerator of the children's ids; E_FAIL where there is none.
  virtual HRESULT EnumerateChildren(void** out);

  // The child id of an argument: VT_I4, or self for VT_EMPTY and a missing
  // argument; none for anything else.
  static std::optional<LONG> ChildOf(const VARIANT& child);
  // A text as the member's answer: E_FAIL past 255 characters; an empty
  // one, where `emptyIsNull`, a null string and S_FALSE.
  static HRESULT GiveText(std::u16string_view text, BSTR* out, bool emptyIsNull);
  static HRESULT GiveNull(BSTR* out, HRESULT hr);
};
