/*
 * Implements an in-process COM control that tests can create by class id, describe through type
 * information, set properties on and save. A Registration object makes the class creatable; its
 * factory then builds controls that live by their reference count. Property access goes through
 * Invoke to values_, while Load and Save work on the separate state string, so changing one does
 * not change the other. The type information for both the dispatch interface and the class comes
 * from one Library built on first use.
 */
#pragma once

#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvcontrolwindow.h"
#include "platform/com/pvfont.h"
#include "platform/com/pvpicture.h"
#include "platform/com/pvoleobject.h"
#include "platform/com/pvstream.h"
#include "platform/com/pvtypelib.h"
#include "platform/com/pvtypelibdata.h"
#include "platform/com/pvvariant.h"

#include <map>
#include <string>
#include <vector>

// A hostable control of the tests' own with forty events ("Event1" ...
// with ids 1 ...), a BackColor (OLE_COLOR, -501) and a
// Caption, that keeps its state as the caption's bytes and may refuse
// sizes: it then keeps an extent of 1000 x 500 HIMETRIC.
class LarkFakeHostedControl final : public IDispatch,
                                    public IProvideClassInfo,
                                    public IPersistStreamInit,
                                    public IOleObject,
                                    public IPVControlWindow {
public:
  static constexpr CLSID kClsid = pvGuid("9E1F2A3B-4C5D-4E6F-8A7B-1C2D3E4F5A6B");
  static constexpr int kEventCount = 40;
  // Shared by all instances and kept until it is set back, so a test that turns it on must turn it
  // off for those that follow.
  static inline bool s_refuseExtent = false;

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    // IUnknown and IDispatch share one base pointer, because COM compares IUnknown pointers to
    // decide whether two interfaces belong to the same object. The casts matter: each base has its
    // own address within the object.
    if (riid == IID_IUnknown || riid == IID_IDispatch) *object = static_cast<IDispatch*>(this);
    else if (riid == IID_IProvideClassInfo) *object = static_cast<IProvideClassInfo*>(this);
    else if (riid == IID_IPersistStreamInit) *object = static_cast<IPersistStreamInit*>(this);
    else if (riid == IID_IOleObject) *object = static_cast<IOleObject*>(this);
    else if (riid == IID_IPVControlWindow) *object = static_cast<IPVControlWindow*>(this);
    else return *object = nullptr, E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  // The count starts at 0, so whoever constructs a control must take a reference before anything
  // can release it.
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    const ULONG left = --count_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT GetTypeInfoCount(UINT* count) override { return *count = 1, S_OK; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return typeInfoOf(kInterface, info); }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                 UINT*) override {
    // The keys put into values_ by the constructor are the whole set of accepted ids. Testing with
    // count keeps an unknown id from being added by the operator[] calls below.
    if (!values_.count(member)) return DISP_E_MEMBERNOTFOUND;
    if (flags & DISPATCH_PROPERTYPUT) {
      VariantClear(&values_[member]);
      VariantCopy(&values_[member], &params->rgvarg[0]);
      return S_OK;
    }
    // VariantCopy duplicates a string and adds a reference to an object, so the caller owns what
    // it receives and must clear it.
    if (result) VariantCopy(result, &values_[member]);
    return S_OK;
  }
  HRESULT GetClassInfo(ITypeInfo** info) override { return typeInfoOf(kClsid, info); }
  HRESULT GetClassID(CLSID* clsid) override { return *clsid = kClsid, S_OK; }
  HRESULT IsDirty() override { return S_FALSE; }
  // Takes at most 64 bytes in a single read, so a state that has to survive Save and Load must fit
  // in that. The bytes are stored raw, with no length or terminator.
  HRESULT Load(IStream* stream) override {
    char buffer[64];
    ULONG read = 0;
    stream->Read(buffer, sizeof buffer, &read);
    state.assign(buffer, read);
    return S_OK;
  }
  HRESULT Save(IStream* stream, BOOL) override {
    ULONG written = 0;
    return stream->Write(state.data(), ULONG(state.size()), &written);
  }
  HRESULT GetSizeMax(ULARGE_INTEGER* size) override { return size->QuadPart = state.size(), S_OK; }
  HRESULT InitNew() override { return S_OK; }
  HRESULT SetClientSite(IOleClientSite*) override { return S_OK; }
  HRESULT SetExtent(DWORD, const SIZEL* size) override {
    // A refusal leaves the last accepted extent in place, which is 1000 x 500 if none was accepted
    // before.
    if (s_refuseExtent) return E_FAIL;
    extent = *size;
    return S_OK;
  }
  HRESULT GetExtent(DWORD, SIZEL* size) override { return *size = extent, S_OK; }
  HRESULT DoVerb(LONG, IOleClientSite*) override { return S_OK; }
  HRESULT Close(DWORD) override { return S_OK; }
  HRESULT GetMiscStatus(DWORD, DWORD* status) override { return *status = 0, S_OK; }
  // No window stands behind the control: creating one is declined, moving it has no effect, and
  // destroying it reports S_FALSE.
  HRESULT CreateControlWindow(void*, const PVControlRect&, void**) override { return E_NOTIMPL; }
  HRESULT MoveControlWindow(const PVControlRect&) override { return S_OK; }
  HRESULT DestroyControlWindow() override { return S_FALSE; }

  std::string state;
  SIZEL extent{1000, 500};

  // Makes the class creatable in this process while it lives.
  class Registration {
  public:
    Registration() {
      auto* factory = new Factory;
      // This reference keeps the factory alive during registration. COM holds its own reference
      // until the class is revoked, so the local one can be dropped afterwards.
      factory->AddRef();
      CoRegisterClassObject(kClsid, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
      factory->Release();
    }
    ~Registration() { CoRevokeClassObject(cookie_); }

  private:
    DWORD cookie_ = 0;
  };

  LarkFakeHostedControl() {
    values_[-501] = pvVariantLong(LONG(0x80000005));
    values_[1].vt = VT_BSTR;
    // A null BSTR counts as an empty string in COM, so the caption starts empty yet has its string
    // type.
    values_[1].bstrVal = nullptr;
    PVFontDescription nine;
    nine.name = u"Sans";
    // A CY value is scaled by 10000, so 90000 means a size of 9.
    nine.size.int64 = 90000;
    nine.weight = 700;
    values_[2].vt = VT_DISPATCH;
    // The new font's reference belongs to values_ and is given up when the variant is cleared or
    // replaced.
    pvCreateFontDisp(nine, reinterpret_cast<IFontDisp**>(&values_[2].pdispVal));
    values_[3].vt = VT_DISPATCH;
    // The type stays VT_DISPATCH with a null pointer, so a reader gets "no picture" as an object
    // value.
    values_[3].pdispVal = nullptr;
  }
  // The control's value of a property (-501, 1 caption, 2 font, 3 picture).
  const VARIANT& Value(DISPID id) { return values_[id]; }

private:
  // Private, so that outside code ends a control through Release. The map does not free what its
  // variants hold, hence the explicit clearing.
  ~LarkFakeHostedControl() {
    for (auto& [id, value] : values_) VariantClear(&value);
  }

  static constexpr IID kInterface = pvGuid("9E1F2A3B-4C5D-4E6F-8A7B-1C2D3E4F5A6C");
  static constexpr IID kEvents = pvGuid("9E1F2A3B-4C5D-4E6F-8A7B-1C2D3E4F5A6D");

  class Factory final : public PVComObject<IClassFactory, IID_IClassFactory> {
  public:
    HRESULT CreateInstance(IUnknown*, REFIID riid, void** object) override {
      auto* made = new LarkFakeHostedControl;
      // The count goes 0, 1, then 2 when the interface is found, and back to 1, which is the
      // caller's. If the interface is not supported, the release below takes it from 1 to 0 and
      // deletes the control.
      made->AddRef();
      const HRESULT hr = made->QueryInterface(riid, object);
      made->Release();
      return hr;
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
  };

  // The control's library: its events, its interface and its class.
  static HRESULT typeInfoOf(REFGUID guid, ITypeInfo** info) {
    // Built on the first call and kept until the process ends; each call loads a type library from
    // it and looks up the requested GUID.
    static const Library library(kEventCount);
    PVComPtr<ITypeLib> loaded;
    const HRESULT hr = pvLoadTypeLibData(library.data, loaded.Put());
    return FAILED(hr) ? hr : loaded->GetTypeInfoOfGuid(guid, info);
  }

  struct Library {
    explicit Library(int events) {
      // All names are completed before the next loop takes pointers to their characters. Adding
      // names afterwards could move the strings and leave those pointers dangling. Index 0 gives
      // id 1 with "Event1", index 39 gives id 40 with "Event40".
      for (int i = 1; i <= events; ++i) {
        const std::string digits = std::to_string(i);
        names.push_back(u"Event" + std::u16string(digits.begin(), digits.end()));
      }
      for (int i = 0; i < events; ++i) eventMembers.push_back({DISPID(i + 1), INVOKE_FUNC, names[std::size_t(i)].c_str(), u"", u"void", u""});
      interfaces[0] = {u"IFakeControl", kInterface, u"IDispatch", TYPEFLAG_FDISPATCHABLE, u"", kMembers};
      interfaces[1] = {u"FakeEvents", kEvents, u"IDispatch", 0, u"", eventMembers};
      // Set last, because it takes in the interfaces filled just above.
      data = {u"FakeControls", pvGuid("9E1F2A3B-4C5D-4E6F-8A7B-1C2D3E4F5A6E"), 1, 0, 0, u"", interfaces, kClasses, {}, kAliases};
    }
    static constexpr PVTlMember kMembers[] = {
        {-501, INVOKE_PROPERTYGET, u"BackColor", u"", u"OLE_COLOR", u""},
        {-501, INVOKE_PROPERTYPUT, u"BackColor", u"OLE_COLOR color", u"void", u""},
        {1, INVOKE_PROPERTYGET, u"Caption", u"", u"BSTR", u""},
        {1, INVOKE_PROPERTYPUT, u"Caption", u"BSTR caption", u"void", u""},
        {2, INVOKE_PROPERTYGET, u"Font", u"", u"Font", u""},
        {2, INVOKE_PROPERTYPUT, u"Font", u"Font font", u"void", u""},
        {3, INVOKE_PROPERTYGET, u"Picture", u"", u"Picture", u""},
        {3, INVOKE_PROPERTYPUT, u"Picture", u"Picture picture", u"void", u""},
    };
    // The source flag marks FakeEvents as the interface the control calls out on, which is how a
    // host tells the default events from the default properties.
    static constexpr PVTlImplType kTypes[] = {{u"IFakeControl", IMPLTYPEFLAG_FDEFAULT},
                                              {u"FakeEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    static constexpr PVTlCoclass kClasses[] = {{u"FakeControl", kClsid, TYPEFLAG_FCANCREATE, u"", kTypes}};
    // Gives the type names used in kMembers their underlying variant types.
    static constexpr PVTlAlias kAliases[] = {{u"OLE_COLOR", pvGuid("66504301-BE0F-101A-8BBB-00AA00300CAB"), VT_UI4},
                                             {u"Font", IID_IFontDisp, VT_DISPATCH},
                                             {u"Picture", IID_IPictureDisp, VT_DISPATCH}};
    std::vector<std::u16string> names;
    std::vector<PVTlMember> eventMembers;
    PVTlInterface interfaces[2];
    PVTlLibrary data;
  };

  ULONG count_ = 0;
  std::map<DISPID, VARIANT> values_;
};
