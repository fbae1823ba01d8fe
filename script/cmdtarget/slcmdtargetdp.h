#pragma once

#include "script/cmdtarget/slcmdtarget.h"

#include <cstdint>
#include <string>

class ICreateTypeLib;

// Dynamic properties have these ids: the flag with the property's index.
inline constexpr DISPID kSLDynamicPropertyFlag = static_cast<DISPID>(0x80010000);
inline constexpr DISPID kSLDynamicPropertyIndexMask = 0x7FFEFFFF;
constexpr DISPID slDynamicPropertyId(int index) { return kSLDynamicPropertyFlag | index; }
constexpr bool slIsDynamicPropertyId(DISPID id) {
  return (static_cast<std::uint32_t>(id) & 0xFFFF0000u) == 0x80010000u;
}
constexpr int slDynamicPropertyIndex(DISPID id) { return id & kSLDynamicPropertyIndexMask; }

// A script object with properties that exist only at run time (one per
// control of a form, say). They answer GetIDsOfNames and Invoke, and on
// first demand a type library built in memory describes them: a
// dispinterface of its own IID and a class implementing it, offered
// beside the static class through IProvideMultipleClassInfo.
class CSLCmdTargetWithDP : public CSLCmdTarget {
public:
  CSLCmdTargetWithDP();

  // Builds the description once; S_OK at once when it was built.
  HRESULT BuildTypeInfo();
  // Forgets the description: the next demand builds it again. Owners call
  // it when the set of dynamic properties changes.
  void ResetTypeInfo();
  const GUID& DynamicInterfaceId() const { return m_dynamicIID; }
  bool IsTypeInfoBuilt() const { return m_bBuilt; }
  // Built with dynamic properties: the dynamic class comes first.
  bool HasDynamicInfo() const { return m_dynamicClassInfo.Get() != nullptr; }

  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

  // IProvideMultipleClassInfo, through the nested object.
  HRESULT GetClassInfo(ITypeInfo** info);
  HRESULT GetMultiTypeInfoCount(ULONG* count);
  HRESULT GetInfoOfIndex(ULONG index, DWORD flags, ITypeInfo** info, DWORD* typeInfoFlags, ULONG* reservedIds,
                         IID* primary, IID* source);

protected:
  ~CSLCmdTargetWithDP() override;

  virtual int GetDynamicPropertyCount() { return 0; }
  virtual std::u16string GetDynamicPropertyName(int /*index*/) { return {}; }
  virtual VARTYPE GetDynamicPropertyType(int /*index*/) { return VT_EMPTY; }
  virtual HRESULT GetDynamicPropertyValue(int /*index*/, VARIANT& /*value*/) { return E_FAIL; }
  virtual HRESULT SetDynamicPropertyValue(int /*index*/, const VARIANT& /*value*/) { return DISP_E_MEMBERNOTFOUND; }
  virtual WORD GetDynamicPropertyFlags(int /*index*/) { return 0; }

  void* QueryOtherInterface(REFIID riid) override;

private:
  class MultipleClassInfo final : public IProvideMultipleClassInfo {
  public:
    explicit MultipleClassInfo(CSLCmdTargetWithDP& outer) : m_outer(outer) {}
    HRESULT QueryInterface(REFIID riid, void** object) override { return m_outer.QueryInterface(riid, object); }
    ULONG AddRef() override { return m_outer.AddRef(); }
    ULONG Release() override { return m_outer.Release(); }
    HRESULT GetClassInfo(ITypeInfo** info) override { return m_outer.GetClassInfo(info); }
    HRESULT GetGUID(DWORD kind, GUID* guid) override { return m_outer.GetGUID(kind, guid); }
    HRESULT GetMultiTypeInfoCount(ULONG* count) override { return m_outer.GetMultiTypeInfoCount(count); }
    HRESULT GetInfoOfIndex(ULONG index, DWORD flags, ITypeInfo** info, DWORD* typeInfoFlags, ULONG* reservedIds,
                           IID* primary, IID* source) override {
      return m_outer.GetInfoOfIndex(index, flags, info, typeInfoFlags, reservedIds, primary, source);
    }

  private:
    CSLCmdTargetWithDP& m_outer;
  };

  HRESULT BuildDispInterface(ICreateTypeLib& library, ITypeInfo** dispinterface);

  GUID m_dynamicIID{};
  PVComPtr<ITypeLib> m_dynamicLib;
  PVComPtr<ITypeInfo> m_dynamicClassInfo;
  bool m_bBuilt = false;
  MultipleClassInfo m_multipleClassInfo{*this};
};
