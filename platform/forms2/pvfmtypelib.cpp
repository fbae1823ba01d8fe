/*
 * Describes the forms library in constant tables and makes its classes available to the process
 * and the registry. The tables build on each other, from members through interfaces and classes up
 * to the library, from which a type library is loaded whenever type information is asked for.
 * Registration puts one factory per control kind into COM and keeps the cookies in a process-wide
 * list. Writing the registry entries registers these class objects first, and revoking them
 * empties the list so that they can be registered again.
 */
#include "platform/forms2/pvfmtypelib.h"

#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvcontrolwindow.h"
#include "platform/com/pvtypelib.h"
#include "platform/forms2/pvfmcontrol.h"
#include "platform/forms2/pvfmform.h"
#include "platform/forms2/pvfmids.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <dlfcn.h>

#include <new>
#include <vector>

namespace {

// A property that can be read and written takes two rows with the same id, one to get and one to
// put; a single get row, as for ActiveControl, declares it read-only. The ids come from the shared
// constants, so early-bound and late-bound callers use the same numbers.
constexpr PVTlMember kTlFrameMembers[] = {
    {kPVFmIdControls, INVOKE_PROPERTYGET, u"Controls", u"", u"Controls*", u"The controls of the frame."},
    {kPVFmIdActiveControl, INVOKE_PROPERTYGET, u"ActiveControl", u"", u"IDispatch*", u"The control that is active."},
    {kPVFmIdSelected, INVOKE_PROPERTYGET, u"Selected", u"", u"Controls*", u"The selected controls."},
    {kPVFmIdDesignMode, INVOKE_PROPERTYGET, u"DesignMode", u"", u"long", u"-1 designing, -2 running."},
    {kPVFmIdDesignMode, INVOKE_PROPERTYPUT, u"DesignMode", u"long mode", u"void", u""},
    {kPVFmIdCaption, INVOKE_PROPERTYGET, u"Caption", u"", u"BSTR", u"The caption of the form."},
    {kPVFmIdCaption, INVOKE_PROPERTYPUT, u"Caption", u"BSTR caption", u"void", u""},
};
// Item has id 0, the default member in automation, so a script can write Controls(0) or
// Controls("name") without naming Item.
constexpr PVTlMember kTlControlsMembers[] = {
    {kPVFmIdCount, INVOKE_PROPERTYGET, u"Count", u"", u"long", u"The number of controls."},
    {kPVFmIdItem, INVOKE_FUNC, u"Item", u"VARIANT index", u"IDispatch*", u"A control by index (from 0) or name."},
};
// One list serves all control kinds, so a label's type information also declares AddItem. Value
// has id 0 and is thus the default member. A put with an index, such as List, names the new value
// last, in line with the argument order CallMember gets. The optional index of AddItem is a
// VARIANT, the type that can express an argument left out.
constexpr PVTlMember kTlControlMembers[] = {
    {kPVFmIdName, INVOKE_PROPERTYGET, u"Name", u"", u"BSTR", u""},
    {kPVFmIdName, INVOKE_PROPERTYPUT, u"Name", u"BSTR name", u"void", u""},
    {kPVFmIdLeft, INVOKE_PROPERTYGET, u"Left", u"", u"float", u"In points."},
    {kPVFmIdLeft, INVOKE_PROPERTYPUT, u"Left", u"float value", u"void", u""},
    {kPVFmIdTop, INVOKE_PROPERTYGET, u"Top", u"", u"float", u"In points."},
    {kPVFmIdTop, INVOKE_PROPERTYPUT, u"Top", u"float value", u"void", u""},
    {kPVFmIdWidth, INVOKE_PROPERTYGET, u"Width", u"", u"float", u"In points."},
    {kPVFmIdWidth, INVOKE_PROPERTYPUT, u"Width", u"float value", u"void", u""},
    {kPVFmIdHeight, INVOKE_PROPERTYGET, u"Height", u"", u"float", u"In points."},
    {kPVFmIdHeight, INVOKE_PROPERTYPUT, u"Height", u"float value", u"void", u""},
    {kPVFmIdVisible, INVOKE_PROPERTYGET, u"Visible", u"", u"VARIANT_BOOL", u""},
    {kPVFmIdVisible, INVOKE_PROPERTYPUT, u"Visible", u"VARIANT_BOOL on", u"void", u""},
    {kPVFmIdEnabled, INVOKE_PROPERTYGET, u"Enabled", u"", u"VARIANT_BOOL", u""},
    {kPVFmIdEnabled, INVOKE_PROPERTYPUT, u"Enabled", u"VARIANT_BOOL on", u"void", u""},
    {kPVFmIdValue, INVOKE_PROPERTYGET, u"Value", u"", u"VARIANT", u"The text, the checked state or the chosen item."},
    {kPVFmIdValue, INVOKE_PROPERTYPUT, u"Value", u"VARIANT value", u"void", u""},
    {kPVFmIdText, INVOKE_PROPERTYGET, u"Text", u"", u"BSTR", u""},
    {kPVFmIdText, INVOKE_PROPERTYPUT, u"Text", u"BSTR text", u"void", u""},
    {kPVFmIdCaption, INVOKE_PROPERTYGET, u"Caption", u"", u"BSTR", u""},
    {kPVFmIdCaption, INVOKE_PROPERTYPUT, u"Caption", u"BSTR caption", u"void", u""},
    {kPVFmIdSetFocus, INVOKE_FUNC, u"SetFocus", u"", u"void", u"Gives the control the input focus."},
    {kPVFmIdAddItem, INVOKE_FUNC, u"AddItem", u"BSTR item, [optional] VARIANT index", u"void", u""},
    {kPVFmIdList, INVOKE_PROPERTYGET, u"List", u"long index", u"BSTR", u""},
    {kPVFmIdList, INVOKE_PROPERTYPUT, u"List", u"long index, BSTR item", u"void", u""},
    {kPVFmIdListIndex, INVOKE_PROPERTYGET, u"ListIndex", u"", u"long", u"-1 for none."},
    {kPVFmIdListIndex, INVOKE_PROPERTYPUT, u"ListIndex", u"long index", u"void", u""},
    {kPVFmIdListCount, INVOKE_PROPERTYGET, u"ListCount", u"", u"long", u""},
    {kPVFmIdClear, INVOKE_FUNC, u"Clear", u"", u"void", u"Empties the list."},
    {kPVFmIdBackColor, INVOKE_PROPERTYGET, u"BackColor", u"", u"OLE_COLOR", u"The background colour."},
    {kPVFmIdBackColor, INVOKE_PROPERTYPUT, u"BackColor", u"OLE_COLOR color", u"void", u""},
    {kPVFmIdForeColor, INVOKE_PROPERTYGET, u"ForeColor", u"", u"OLE_COLOR", u"The colour of the text."},
    {kPVFmIdForeColor, INVOKE_PROPERTYPUT, u"ForeColor", u"OLE_COLOR color", u"void", u""},
    {kPVFmIdTextAlign, INVOKE_PROPERTYGET, u"TextAlign", u"", u"fmTextAlign", u""},
    {kPVFmIdTextAlign, INVOKE_PROPERTYPUT, u"TextAlign", u"fmTextAlign align", u"void", u""},
    {kPVFmIdLocked, INVOKE_PROPERTYGET, u"Locked", u"", u"VARIANT_BOOL", u"The user cannot change the value."},
    {kPVFmIdLocked, INVOKE_PROPERTYPUT, u"Locked", u"VARIANT_BOOL on", u"void", u""},
};
// A script engine ties its handlers to these ids, so an event must be fired with the id of its row
// and with arguments that match its parameter list. KeyPress is the only one here with an
// argument.
constexpr PVTlMember kControlEvents[] = {
    {kPVFmEventClick, INVOKE_FUNC, u"Click", u"", u"void", u""},
    {kPVFmEventDblClick, INVOKE_FUNC, u"DblClick", u"", u"void", u""},
    {kPVFmEventKeyPress, INVOKE_FUNC, u"KeyPress", u"long KeyAscii", u"void", u""},
    {kPVFmEventChange, INVOKE_FUNC, u"Change", u"", u"void", u""},
    {kPVFmEventGotFocus, INVOKE_FUNC, u"GotFocus", u"", u"void", u""},
    {kPVFmEventLostFocus, INVOKE_FUNC, u"LostFocus", u"", u"void", u""},
};
constexpr PVTlMember kFormEvents[] = {
    {kPVFmEventClick, INVOKE_FUNC, u"Click", u"", u"void", u""},
    {kPVFmEventDblClick, INVOKE_FUNC, u"DblClick", u"", u"void", u""},
};
// Declares an interface as dual, callable through its own methods as well as through IDispatch.
// The event interfaces have 0 instead, since FireEvent reaches sinks through Invoke alone.
constexpr WORD kDual = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;
// The tables refer to each other by name: "Controls*" in the frame members means the second row,
// and the class tables below name these interfaces again. A new name must be carried through all
// of them.
constexpr PVTlInterface kInterfaces[] = {
    {u"IForm", IID_PVFmFrame, u"IDispatch", kDual, u"A form or frame.", kTlFrameMembers},
    {u"Controls", IID_PVFmControls, u"IDispatch", kDual, u"Controls of a frame.", kTlControlsMembers},
    {u"IControl", IID_PVFmControl, u"IDispatch", kDual, u"A control.", kTlControlMembers},
    {u"IPage", IID_PVFmPage, u"IDispatch", kDual, u"A page.", {}},
    {u"ControlEvents", DIID_PVFmControlEvents, u"IDispatch", 0, u"Events of a control.", kControlEvents},
    {u"FormEvents", DIID_PVFmFormEvents, u"IDispatch", 0, u"Events of a form.", kFormEvents},
};
// The default source entry is how a script engine finds the events of an object from its class
// information. It has to name the same interface as the object's connection point, or handlers
// would be connected to ids that are never fired.
constexpr PVTlImplType kFormTypes[] = {{u"IForm", IMPLTYPEFLAG_FDEFAULT},
                                       {u"FormEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
constexpr PVTlImplType kControlTypes[] = {{u"IControl", IMPLTYPEFLAG_FDEFAULT},
                                          {u"ControlEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
// A Frame control also has the frame interface, but without the default flag, so a variable of
// this class shows the control members first.
constexpr PVTlImplType kFrameTypes[] = {{u"IControl", IMPLTYPEFLAG_FDEFAULT},
                                        {u"IForm", 0},
                                        {u"ControlEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
// GetClassInfo looks up the class id of an object in this library, so a new control kind needs a
// row here or it has no class information.
constexpr PVTlCoclass kCoclasses[] = {
    {u"Form", CLSID_PVFmForm, TYPEFLAG_FCANCREATE, u"", kFormTypes},
    {u"Label", CLSID_PVFmLabel, TYPEFLAG_FCANCREATE, u"", kControlTypes},
    {u"TextBox", CLSID_PVFmTextBox, TYPEFLAG_FCANCREATE, u"", kControlTypes},
    {u"CommandButton", CLSID_PVFmCommandButton, TYPEFLAG_FCANCREATE, u"", kControlTypes},
    {u"CheckBox", CLSID_PVFmCheckBox, TYPEFLAG_FCANCREATE, u"", kControlTypes},
    {u"OptionButton", CLSID_PVFmOptionButton, TYPEFLAG_FCANCREATE, u"", kControlTypes},
    {u"ListBox", CLSID_PVFmListBox, TYPEFLAG_FCANCREATE, u"", kControlTypes},
    {u"ComboBox", CLSID_PVFmComboBox, TYPEFLAG_FCANCREATE, u"", kControlTypes},
    {u"Frame", CLSID_PVFmFrameControl, TYPEFLAG_FCANCREATE, u"", kFrameTypes},
};
constexpr PVTlConstant kBorderStyle[] = {{u"fmBorderStyleNone", 0}, {u"fmBorderStyleSingle", 1}};
// The storage code accepts alignments from 1 to 3 only; a new value here needs that range widened
// too, or it is lost on loading.
constexpr PVTlConstant kTextAlign[] = {{u"fmTextAlignLeft", 1}, {u"fmTextAlignCenter", 2}, {u"fmTextAlignRight", 3}};
constexpr PVTlConstant kScrollBars[] = {{u"fmScrollBarsNone", 0},
                                        {u"fmScrollBarsHorizontal", 1},
                                        {u"fmScrollBarsVertical", 2},
                                        {u"fmScrollBarsBoth", 3}};
constexpr PVTlConstant kMultiSelect[] = {
    {u"fmMultiSelectSingle", 0}, {u"fmMultiSelectMulti", 1}, {u"fmMultiSelectExtended", 2}};
constexpr PVTlConstant kListStyle[] = {{u"fmListStylePlain", 0}, {u"fmListStyleOption", 1}};
constexpr PVTlConstant kStyle[] = {{u"fmStyleDropDownCombo", 0}, {u"fmStyleDropDownList", 2}};
// The values are not consecutive, so they cannot serve as indexes into this table.
constexpr PVTlConstant kSpecialEffect[] = {{u"fmSpecialEffectFlat", 0},
                                           {u"fmSpecialEffectRaised", 1},
                                           {u"fmSpecialEffectSunken", 2},
                                           {u"fmSpecialEffectEtched", 3},
                                           {u"fmSpecialEffectBump", 6}};
constexpr PVTlConstant kDesignMode[] = {{u"fmDesignModeOn", kPVFmDesignModeOn}, {u"fmDesignModeOff", kPVFmDesignModeOff}};
constexpr PVTlEnum kEnums[] = {
    {u"fmBorderStyle", u"", kBorderStyle}, {u"fmTextAlign", u"", kTextAlign},
    {u"fmScrollBars", u"", kScrollBars},   {u"fmMultiSelect", u"", kMultiSelect},
    {u"fmListStyle", u"", kListStyle},     {u"fmStyle", u"", kStyle},
    {u"fmSpecialEffect", u"", kSpecialEffect}, {u"fmDesignMode", u"", kDesignMode},
};
// An unsigned 32-bit type, so that system colours such as 0x80000005, which have the top bit set,
// do not turn negative.
constexpr PVTlAlias kAliases[] = {{u"OLE_COLOR", GUID_OleColor, VT_UI4}};
constexpr PVTlLibrary kLibrary = {u"Forms", LIBID_PVForms, kPVFmLibraryMajor, kPVFmLibraryMinor, 0,
                                  u"Forms controls", kInterfaces, kCoclasses, kEnums, kAliases};

// The class object of one control kind.
class ControlFactory final : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  explicit ControlFactory(PVFmKind kind) : kind_(kind) {}
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // The objects keep their own reference count and never pass calls to an outer object, so they
    // cannot be part of an aggregate.
    if (outer) return CLASS_E_NOAGGREGATION;
    IDispatch* made = kind_ == PVFmKind::Form ? static_cast<IDispatch*>(new (std::nothrow) PVFmForm())
                                              : new (std::nothrow) PVFmControl(kind_);
    if (!made) return E_OUTOFMEMORY;
    // A new object has the count 0. This makes it 1, a successful query 2, and the Release below
    // leaves 1 for the caller. When the interface is not supported, the same Release brings the
    // count to 0 and frees the object.
    made->AddRef();
    const HRESULT hr = made->QueryInterface(riid, object);
    made->Release();
    return hr;
  }
  // Locks are not counted; the class objects stay available until pvRevokeFormsClasses, whatever a
  // client locks.
  HRESULT LockServer(BOOL) override { return S_OK; }

private:
  PVFmKind kind_;
};

// The shared library of the runtime these classes live in, by its path; empty when it cannot be told.
std::u16string runtimeLibrary() {
  Dl_info info{};
  // Any function inside the library would do as the probe, since dladdr reports the file that
  // contains the given address.
  if (!::dladdr(reinterpret_cast<void*>(&CoRegisterClassObject), &info) || !info.dli_fname) return {};
  return pvFromUtf8(info.dli_fname);
}

// A static inside the function is built on first use, so the list exists even when registration
// runs during start-up.
std::vector<DWORD>& cookies() {
  static std::vector<DWORD> registered;
  return registered;
}

}  // namespace

const PVTlLibrary& pvFmTypeLibrary() { return kLibrary; }

// Takes an interface id as well as a class id: GetTypeInfo passes the first, GetClassInfo the
// second. Both set their output to null beforehand, so it stays null when the library cannot be
// loaded.
HRESULT pvFmTypeInfoOf(REFGUID guid, ITypeInfo** info) {
  PVComPtr<ITypeLib> library;
  const HRESULT hr = pvLoadTypeLibData(kLibrary, library.Put());
  if (FAILED(hr)) return hr;
  return library->GetTypeInfoOfGuid(guid, info);
}

HRESULT pvRegisterFormsClassObjects() {
  // Stands before the early return, so the library is added on each call, even when the class
  // objects are already registered.
  pvAddTypeLibResource(kLibrary);
  // Cookies in the list mean the class objects are registered; going on would register each class
  // a second time.
  if (!cookies().empty()) return S_OK;
  for (const PVFmKindInfo& kind : pvFmKinds()) {
    auto* factory = new (std::nothrow) ControlFactory(kind.kind);
    if (!factory) return E_OUTOFMEMORY;
    factory->AddRef();
    DWORD cookie = 0;
    const HRESULT hr = CoRegisterClassObject(kind.clsid, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    // COM holds its own reference while the class is registered, so this one can go. If the
    // registration failed, it was the last and the factory is freed.
    factory->Release();
    if (FAILED(hr)) return hr;
    cookies().push_back(cookie);
  }
  return S_OK;
}

HRESULT pvRegisterFormsClasses(std::u16string_view modulePath) {
  PVRegistry* registry = pvClassRegistry();
  if (!registry) return E_ACCESSDENIED;
  // Comes before the first key is written, so a failure here leaves the registry untouched.
  if (const HRESULT hr = pvRegisterFormsClassObjects(); FAILED(hr)) return hr;
  const std::u16string libid = pvFormatGuid(LIBID_PVForms);
  const std::u16string server = runtimeLibrary();
  for (const PVFmKindInfo& kind : pvFmKinds()) {
    const std::u16string classKey = pvClassKey(kind.clsid);
    // The keys link both ways, from the ProgID to the class id and back, so that a class can be
    // found by name and its name by id.
    registry->SetString(pvProgIdKey(kind.progId), u"", kind.className);
    registry->SetString(pvProgIdKey(kind.progId) + u"\\CLSID", u"", pvFormatGuid(kind.clsid));
    registry->SetString(classKey, u"", kind.className);
    registry->SetString(classKey + u"\\ProgID", u"", kind.progId);
    registry->SetString(classKey + u"\\Typelib", u"", libid);
    // Written out separately from the library's version constants, so a change of those has to be
    // repeated here.
    registry->SetString(classKey + u"\\Version", u"", u"2.0");
    // Controls that the control catalogue lists; this process makes them through its own class objects.
    registry->CreateKey(classKey + u"\\Control");
    // The controls, the form aside, are hostable on other containers' forms.
    if (kind.kind != PVFmKind::Form) pvRegisterClassCategories(kind.clsid, std::span(&CATID_Control, 1));
    // Without a known path the key is left out rather than written empty; the classes can then
    // still be made through the class objects of this process.
    if (!server.empty()) registry->SetString(classKey + u"\\InprocServer32", u"", server);
  }
  PVComPtr<ITypeLib> library;
  HRESULT hr = pvLoadTypeLibData(kLibrary, library.Put());
  if (FAILED(hr)) return hr;
  // RegisterTypeLib needs a terminated string, which a string view does not promise.
  const std::u16string path(modulePath);
  return RegisterTypeLib(library.Get(), path.c_str(), u"");
}

// Undoes only the class objects; the registry entries and the registered type library stay.
// Emptying the list lets a later call register the classes anew, and makes a second revoke do
// nothing.
void pvRevokeFormsClasses() {
  for (DWORD cookie : cookies()) CoRevokeClassObject(cookie);
  cookies().clear();
}
