/*
 * Exposes script globals through IDispatch without knowing in advance which ones exist.
 * GetIDsOfNames gives an id to whatever name it is asked for, and Invoke turns the id back into
 * the name and passes it to the target's CallGlobal. Whether the script has such a global is left
 * to the target.
 */
#include "platform/script/jscript/pvjsglobaldispatch.h"

#include "platform/com/pvcomobject.h"
#include "platform/script/pvactivescript.h"

#include <new>

namespace {

class GlobalDispatch final : public PVComObject<IDispatch, IID_IDispatch> {
public:
  GlobalDispatch(IActiveScript& engine, PVJsGlobalTarget& target, std::vector<std::u16string>& names)
      : engine_(engine), target_(target), names_(names) {
    engine_.AddRef();
  }

  HRESULT GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (!names || !ids || count == 0) return E_INVALIDARG;
    for (UINT i = 1; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    const std::u16string name = names[0] ? names[0] : u"";
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return ids[0] = static_cast<DISPID>(i + 1), count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
    // Starting from an empty list, asking for foo, bar and foo again gives 1, 2 and 1.
    names_.push_back(name);
    ids[0] = static_cast<DISPID>(names_.size());
    return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                 UINT*) override {
    if (result) VariantInit(result);
    // Ids start at 1, so 0 (DISPID_VALUE) and the negative ids are refused.
    if (member < 1 || static_cast<std::size_t>(member) > names_.size()) return DISP_E_MEMBERNOTFOUND;
    // Copied, because the script may cause new names to be added during the call, and a growing
    // vector moves its strings.
    const std::u16string name = names_[static_cast<std::size_t>(member - 1)];
    return target_.CallGlobal(name, flags, params, result);
  }

private:
  // This may destroy the engine and with it target_ and names_, so neither may be used afterwards.
  ~GlobalDispatch() override { engine_.Release(); }

  IActiveScript& engine_;
  PVJsGlobalTarget& target_;
  std::vector<std::u16string>& names_;
};

}  // namespace

IDispatch* pvCreateJsGlobalDispatch(IActiveScript& engine, PVJsGlobalTarget& target, std::vector<std::u16string>& names) {
  auto* object = new (std::nothrow) GlobalDispatch(engine, target, names);
  if (object) object->AddRef();
  return object;
}
