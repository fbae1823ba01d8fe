/*
 * Implements a font object that holds one PVFontDescription and exposes it by dispatch id. Invoke
 * answers property reads itself and sends writes to Put, which converts the incoming variant to
 * the property's type before storing it. Names cannot be looked up and there is no type
 * information, so callers must know the ids. IPVFontDescription returns the whole description as a
 * copy, which later writes do not alter.
 */
#include "platform/com/pvfont.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvvariant.h"

#include <atomic>
#include <new>

namespace {

// Bold has no field of its own but is derived from the weight. A weight of 600 reads as not bold
// and 900 as bold; writing Bold replaces the weight with 700 or 400, so a 900 font set to bold
// becomes 700.
constexpr SHORT kBoldWeight = 700;
constexpr SHORT kNormalWeight = 400;

class FontObject final : public IFontDisp, public IPVFontDescription {
public:
  explicit FontObject(const PVFontDescription& description) : font_(description) {}

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IFontDisp)
      *object = static_cast<IFontDisp*>(this);
    else if (riid == IID_IPVFontDescription)
      *object = static_cast<IPVFontDescription*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    const ULONG left = --count_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*, UINT*) override {
    // Writes are tested first, so a call whose flags hold both put and get is a write. The new
    // value is rgvarg[0], since arguments are stored last first.
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
      if (!params || params->cArgs < 1) return DISP_E_BADPARAMCOUNT;
      return Put(id, params->rgvarg[0]);
    }
    // A call flagged only as a method is refused, as the font has properties alone.
    if (!(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
    VARIANT value;
    VariantInit(&value);
    switch (id) {
      case DISPID_FONT_NAME:
        value.vt = VT_BSTR;
        value.bstrVal = pvAllocBstr(font_.name);
        break;
      case DISPID_FONT_SIZE:
        value.vt = VT_CY;
        value.cyVal = font_.size;
        break;
      case DISPID_FONT_BOLD: value = pvVariantBool(font_.weight >= kBoldWeight); break;
      case DISPID_FONT_ITALIC: value = pvVariantBool(font_.italic); break;
      case DISPID_FONT_UNDER: value = pvVariantBool(font_.underline); break;
      case DISPID_FONT_STRIKE: value = pvVariantBool(font_.strikethrough); break;
      case DISPID_FONT_WEIGHT: value = pvVariantLong(font_.weight); break;
      case DISPID_FONT_CHARSET: value = pvVariantLong(font_.charset); break;
      default: return DISP_E_MEMBERNOTFOUND;
    }
    // The struct is copied as it is, so a name string now belongs to the caller; whatever result
    // held before is overwritten, not cleared. Without a result the string has to be freed here.
    if (result)
      *result = value;
    else
      VariantClear(&value);
    return S_OK;
  }

  PVFontDescription Description() const override { return font_; }

private:
  HRESULT Put(DISPID id, const VARIANT& value) {
    VARIANT converted;
    VariantInit(&converted);
    // An unknown id falls through to VT_BOOL and is refused by the switch below once the
    // conversion has succeeded.
    const VARTYPE type = id == DISPID_FONT_NAME ? VT_BSTR : id == DISPID_FONT_SIZE ? VT_CY
                         : (id == DISPID_FONT_WEIGHT || id == DISPID_FONT_CHARSET) ? VT_I4 : VT_BOOL;
    HRESULT hr = VariantChangeType(&converted, &value, 0, type);
    if (FAILED(hr)) return hr;
    switch (id) {
      // A null BSTR stands for the empty string, so it is replaced before the assignment.
      case DISPID_FONT_NAME: font_.name = converted.bstrVal ? converted.bstrVal : u""; break;
      // Currency counts ten-thousandths: a size of 8.25 points is stored as 82500.
      case DISPID_FONT_SIZE: font_.size = converted.cyVal; break;
      case DISPID_FONT_BOLD: font_.weight = converted.boolVal ? kBoldWeight : kNormalWeight; break;
      case DISPID_FONT_ITALIC: font_.italic = converted.boolVal != 0; break;
      case DISPID_FONT_UNDER: font_.underline = converted.boolVal != 0; break;
      case DISPID_FONT_STRIKE: font_.strikethrough = converted.boolVal != 0; break;
      case DISPID_FONT_WEIGHT: font_.weight = SHORT(converted.lVal); break;
      case DISPID_FONT_CHARSET: font_.charset = SHORT(converted.lVal); break;
      default: hr = DISP_E_MEMBERNOTFOUND; break;
    }
    // The name was copied into font_, so the converted string is freed on this path whether or not
    // the id was known.
    VariantClear(&converted);
    return hr;
  }

  std::atomic<ULONG> count_{0};
  PVFontDescription font_;
};

}  // namespace

HRESULT pvCreateFontDisp(const PVFontDescription& description, IFontDisp** font) {
  if (!font) return E_POINTER;
  *font = nullptr;
  auto* made = new (std::nothrow) FontObject(description);
  if (!made) return E_OUTOFMEMORY;
  // Raises the count from 0 to the one reference the caller receives.
  made->AddRef();
  *font = made;
  return S_OK;
}
