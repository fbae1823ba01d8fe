/*
 * Wraps a COM colour chooser behind PVColorChooserObject. pvCreateComColorChooser turns the ProgID
 * into a class and an IDispatch pointer, which the wrapper then owns; both of its members go
 * through Call, which reduces each answer to a long.
 */
#include "engine/html/pvcomcolorchooser.h"

#include "base/core/pvmessages.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvdispatch.h"
#include "platform/com/pvvariant.h"

#include <string>

namespace {

// The dispatch ids are fixed here, so the component is called without looking its member names up
// first.
constexpr DISPID kChooseColor2 = 1;
constexpr DISPID kColor2 = 2;
// "No component is registered as %1."
constexpr PVUInt16 kNotRegistered = 64964;

class ComColorChooser final : public PVColorChooserObject {
public:
  explicit ComColorChooser(PVComPtr<IDispatch> object) : object_(std::move(object)) {}

  PVInt32 ChooseColor2(PVUInt32 color) override {
    VARIANT argument = pvVariantLong(static_cast<LONG>(color));
    // One positional argument and no named ones.
    DISPPARAMS params{&argument, nullptr, 1, 0};
    return Call(kChooseColor2, DISPATCH_METHOD, params);
  }
  PVUInt32 Color2() override {
    DISPPARAMS params{nullptr, nullptr, 0, 0};
    return static_cast<PVUInt32>(Call(kColor2, DISPATCH_PROPERTYGET, params));
  }

private:
  // The call's long answer; 0 when it fails.
  LONG Call(DISPID id, WORD flags, DISPPARAMS& params) {
    VARIANT result{};
    const HRESULT hr = object_->Invoke(id, IID_NULL, 0, flags, &params, &result, nullptr, nullptr);
    // An answer of another type than VT_I4 counts as 0 too. ChooseColor2 then reads as cancelled
    // and Color2 as black.
    const LONG answer = SUCCEEDED(hr) && result.vt == VT_I4 ? result.lVal : 0;
    // Releases whatever the result holds, which is why the number is copied out first.
    VariantClear(&result);
    return answer;
  }

  PVComPtr<IDispatch> object_;
};

}  // namespace

std::unique_ptr<PVColorChooserObject> pvCreateComColorChooser(std::u16string_view progId) {
  const std::u16string name(progId);
  CLSID clsid{};
  HRESULT hr = CLSIDFromProgID(name.c_str(), &clsid);
  PVComPtr<IDispatch> object;
  if (SUCCEEDED(hr))
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(object.Put()));
  // An unknown ProgID and a class that cannot be created end in the same error text.
  if (FAILED(hr) || !object) {
    std::u16string why = pvLoadMessage(kNotRegistered);
    if (const std::size_t at = why.find(u"%1"); at != std::u16string::npos) why.replace(at, 2, name);
    throw PVColorChooserError{why};
  }
  return std::make_unique<ComColorChooser>(std::move(object));
}
