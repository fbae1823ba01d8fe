// An embeddable object for the embedded-object tests: it draws a black
// rectangle on white, reports its extent (one inch square at first), keeps
// its extent and its one property, Value (DISPID 1, 7 at first), as its
// state, and tells its client site when it changes.
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvdispatch.h"
#include "platform/com/pvoleobject.h"
#include "platform/com/pvserverentry.h"
#include "platform/com/pvstream.h"
#include "platform/com/pvvariant.h"

#include <atomic>
#include <cstring>
#include <string_view>

namespace {

constexpr CLSID kInsertableClass = pvGuid("5A1C0E2B-0000-4000-8000-00000000B001");
constexpr DISPID kValueId = 1;

// Counts the living Insertable objects, for DllCanUnloadNow.
std::atomic<long> gObjects{0};

// One object behind four interfaces that share a single reference count. It owns a reference to
// its client site, taken in SetClientSite and given back when the site is replaced or the object
// dies.
class Insertable final : public IOleObject, public IViewObject, public IDispatch, public IPersistStreamInit {
public:
  Insertable() { ++gObjects; }
  ~Insertable() {
    if (site_) site_->Release();
    --gObjects;
  }

  HRESULT QueryInterface(REFIID riid, void** object) override {
    // IUnknown is always answered through the IOleObject base. Each of the four bases has its own
    // IUnknown, and COM compares objects by that pointer, so it has to be the same on every query.
    if (riid == IID_IUnknown || riid == IID_IOleObject) *object = static_cast<IOleObject*>(this);
    else if (riid == IID_IViewObject) *object = static_cast<IViewObject*>(this);
    else if (riid == IID_IDispatch) *object = static_cast<IDispatch*>(this);
    else if (riid == IID_IPersistStreamInit) *object = static_cast<IPersistStreamInit*>(this);
    else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    // The count is kept in a local because the member is gone after the delete, and so that only
    // the call that reached zero deletes.
    const ULONG left = --count_;
    if (left == 0) delete this;
    return left;
  }

  // IOleObject
  HRESULT SetClientSite(IOleClientSite* site) override {
    // The new site is referenced before the old one is released, so setting the same site again
    // cannot drop its last reference. Null detaches the site.
    if (site) site->AddRef();
    if (site_) site_->Release();
    site_ = site;
    return S_OK;
  }
  HRESULT SetExtent(DWORD aspect, const SIZEL* size) override {
    if (aspect != DVASPECT_CONTENT || !size) return E_INVALIDARG;
    extent_ = *size;
    Changed(OLE_CHANGED);
    return S_OK;
  }
  HRESULT GetExtent(DWORD aspect, SIZEL* size) override {
    if (aspect != DVASPECT_CONTENT || !size) return E_INVALIDARG;
    *size = extent_;
    return S_OK;
  }
  HRESULT DoVerb(LONG verb, IOleClientSite*) override {
    // Hiding returns early and sends no notice. Any other verb counts as showing and tells the
    // site, even if the object was shown already.
    if (verb == OLEIVERB_HIDE) {
      shown_ = false;
      return S_OK;
    }
    shown_ = true;
    Changed(OLE_CHANGED_STATE);
    return S_OK;
  }
  HRESULT Close(DWORD) override {
    shown_ = false;
    return S_OK;
  }
  HRESULT GetMiscStatus(DWORD, DWORD* status) override {
    *status = OLEMISC_INSIDEOUT;
    return S_OK;
  }

  // IViewObject
  HRESULT Draw(DWORD aspect, LONG width, LONG height, DWORD* pixels) override {
    if (aspect != DVASPECT_CONTENT || !pixels || width < 0 || height < 0) return E_INVALIDARG;
    // The buffer holds width times height pixels, row after row without padding. The outermost
    // pixels are black and the rest white: 3 by 3 leaves only index 4 white, and a side of 2 or
    // less leaves none. A zero size writes nothing.
    for (LONG y = 0; y < height; ++y)
      for (LONG x = 0; x < width; ++x) {
        const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
        pixels[y * width + x] = edge ? 0x000000 : 0xFFFFFF;
      }
    return S_OK;
  }

  // IDispatch: the one property.
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    HRESULT hr = S_OK;
    for (UINT i = 0; i < count; ++i) {
      const std::u16string_view name(names[i]);
      // Only the first letter may differ in case: "Value" and "value" match, "VALUE" does not.
      const bool value = name.size() == 5 && (name[0] == u'V' || name[0] == u'v') && name.substr(1) == u"alue";
      ids[i] = value ? kValueId : DISPID_UNKNOWN;
      // The loop goes on after an unknown name, so every id is filled in even when the call fails.
      if (!value) hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
  }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                 UINT*) override {
    if (member != kValueId) return DISP_E_MEMBERNOTFOUND;
    if (flags & DISPATCH_PROPERTYPUT) {
      if (!params || params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
      VARIANT number;
      VariantInit(&number);
      // Other variant types are converted to a 32-bit integer first. If that fails, value_ stays
      // as it was and the site hears nothing.
      const HRESULT hr = VariantChangeType(&number, &params->rgvarg[0], 0, VT_I4);
      if (FAILED(hr)) return hr;
      value_ = number.lVal;
      Changed(OLE_CHANGED);
      return S_OK;
    }
    // Whatever is not a property put is taken as a read, and a caller that wants no result still
    // succeeds.
    if (!result) return S_OK;
    VariantInit(result);
    result->vt = VT_I4;
    result->lVal = value_;
    return S_OK;
  }

  // IPersistStreamInit: the value and the extent, little-endian.
  HRESULT GetClassID(CLSID* clsid) override {
    *clsid = kInsertableClass;
    return S_OK;
  }
  // S_OK means changed since the last save, so a container that asks will find the object in need
  // of saving.
  HRESULT IsDirty() override { return S_OK; }
  HRESULT Load(IStream* stream) override {
    LONG fields[3];
    ULONG read = 0;
    // The fields are copied only after a full read, so a short or failed one leaves the value and
    // extent untouched.
    if (FAILED(stream->Read(fields, sizeof fields, &read)) || read != sizeof fields) return E_FAIL;
    value_ = fields[0];
    extent_ = {fields[1], fields[2]};
    return S_OK;
  }
  HRESULT Save(IStream* stream, BOOL) override {
    // The order must match Load: value, width, height. Three LONGs of 4 bytes make the 12 that
    // GetSizeMax reports.
    const LONG fields[3] = {value_, extent_.cx, extent_.cy};
    ULONG written = 0;
    return stream->Write(fields, sizeof fields, &written);
  }
  HRESULT GetSizeMax(ULARGE_INTEGER* size) override {
    size->QuadPart = 12;
    return S_OK;
  }
  HRESULT InitNew() override { return S_OK; }

private:
  // Callers store the new state first, so a site that reads back during the notice sees it.
  // Without a site nothing is sent.
  void Changed(DWORD code) {
    if (site_) site_->OnChange(code, 0);
  }

  // Starts at zero, so whoever creates the object must take the first reference.
  std::atomic<ULONG> count_{0};
  IOleClientSite* site_ = nullptr;
  SIZEL extent_{2540, 2540};
  LONG value_ = 7;
  bool shown_ = false;
};

// The one factory is a static object that is never deleted, so its reference counts are fixed
// numbers and QueryInterface adds none.
class Factory final : public IClassFactory {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (riid != IID_IUnknown && riid != IID_IClassFactory) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    auto* made = new Insertable;
    // A temporary reference holds the object during the query. On success the count goes 1, 2, 1
    // and the caller has the last one; on failure Release brings it to 0 and deletes the object.
    made->AddRef();
    const HRESULT hr = made->QueryInterface(riid, object);
    made->Release();
    return hr;
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

Factory gFactory;

}  // namespace

PV_SERVER_ENTRY HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
  if (clsid == kInsertableClass) return gFactory.QueryInterface(riid, object);
  return CLASS_E_CLASSNOTAVAILABLE;
}
// The factory is not counted, so holding only the factory still answers S_OK.
PV_SERVER_ENTRY HRESULT DllCanUnloadNow() { return gObjects == 0 ? S_OK : S_FALSE; }
PV_SERVER_ENTRY HRESULT DllRegisterServer() { return S_OK; }
PV_SERVER_ENTRY HRESULT DllUnregisterServer() { return S_OK; }
