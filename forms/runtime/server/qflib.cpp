/*
 * Describes the interfaces and classes of the library in constant tables and builds from them the
 * one type library object that dispatch and registration share. The member tables feed
 * kInterfaces, the implementation tables feed kCoclasses, and kLibrary joins the two; kTypeLib is
 * constructed over it. Parameters and results are written as text, so the compiler does not
 * compare a row with the C++ method it describes: a changed signature has to be changed here by
 * hand as well.
 */
#include "forms/runtime/server/qflib.h"

#include "forms/runtime/pviqftctrl.h"
#include "forms/runtime/pviqftform.h"
#include "forms/runtime/pviqftformevents.h"
#include "platform/com/pvservertypelib.h"

namespace {

// A property that can be read and written has two rows with one id and different kinds: Width is
// id 7 as a get without parameters that returns a long, and id 7 again as a put that takes a long
// and returns nothing. Title has a get row only, so it is read-only through this description.
// Clients may have stored the ids, so an existing number must keep its meaning; the numbering has
// gaps (9 has no row), and a row's position says nothing about its id.
constexpr PVTlMember kFormMembers[] = {
    {7, INVOKE_PROPERTYGET, u"Width", u"", u"long", u"property Width"},
    {7, INVOKE_PROPERTYPUT, u"Width", u"long pVal", u"void", u"property Width"},
    {8, INVOKE_PROPERTYGET, u"Height", u"", u"long", u"property Height"},
    {8, INVOKE_PROPERTYPUT, u"Height", u"long pVal", u"void", u"property Height"},
    {10, INVOKE_FUNC, u"DoModal", u"", u"long", u"method DoModal"},
    {11, INVOKE_FUNC, u"StartForm", u"BSTR qftFileName, long runMode", u"IDispatch*", u"method StartForm"},
    {12, INVOKE_FUNC, u"Activate", u"", u"void", u"method Activate"},
    {13, INVOKE_FUNC, u"Deactivate", u"", u"void", u"method Deactivate"},
    {14, INVOKE_FUNC, u"EndForm", u"", u"void", u"method EndForm"},
    {15, INVOKE_FUNC, u"Controls", u"", u"IQFTItems*", u"method Controls"},
    {16, INVOKE_FUNC, u"TransparentColor", u"long color", u"void", u"method TransparentColor"},
    {17, INVOKE_FUNC, u"ParentWindow", u"long hwnd", u"void", u"method ParentWindow"},
    {18, INVOKE_PROPERTYGET, u"Title", u"", u"BSTR", u"property Title"},
    {19, INVOKE_FUNC, u"StartFormNoDisp", u"BSTR qftFileName, long runMode", u"void", u"method StartFormNoDisp"},
    {20, INVOKE_FUNC, u"GetFocusRect",
     u"[out] long* top, [out] long* left, [out] long* bottom, [out] long* right, long position", u"void",
     u"method GetFocusRect"},
    {21, INVOKE_FUNC, u"SetFocusByXPath", u"BSTR XPath", u"void", u"method SetFocusByXPath"},
    {22, INVOKE_FUNC, u"BeforePutDocumentDataToForm", u"IDispatch* domNode", u"void",
     u"method BeforePutDocumentDataToForm"},
    {23, INVOKE_FUNC, u"BeforePutFormDataToDocument", u"IDispatch* domNode", u"void",
     u"method BeforePutFormDataToDocument"},
    {24, INVOKE_FUNC, u"CheckAllNodesExist", u"IDispatch* parentNode", u"long", u"method CheckAllNodesExist"},
    {25, INVOKE_FUNC, u"GetNodeByXPath", u"BSTR XPath, IDispatch* parentNode", u"IDispatch*",
     u"method GetNodeByXPath"},
    {26, INVOKE_PROPERTYGET, u"Dirty", u"", u"long", u"property Dirty"},
    {26, INVOKE_PROPERTYPUT, u"Dirty", u"long pVal", u"void", u"property Dirty"},
    {27, INVOKE_FUNC, u"SetAutoMap", u"IDispatch* domNode", u"void", u"method SetAutoMap"},
    {28, INVOKE_PROPERTYGET, u"MappingEnabled", u"", u"long", u"property MappingEnabled"},
    {28, INVOKE_PROPERTYPUT, u"MappingEnabled", u"long pVal", u"void", u"property MappingEnabled"},
};

// Neither id is 0, Automation's default member, or -4, its enumerator, so callers walk the
// collection by naming Count and Item.
constexpr PVTlMember kItemsMembers[] = {
    {1, INVOKE_PROPERTYGET, u"Count", u"", u"long", u"property Count"},
    {2, INVOKE_FUNC, u"Item", u"long index", u"IQFTItem*", u"method Item"},
};

// Ids count per interface: 1 is in use again in kItemMembers, and an object that offers both
// interfaces has to tell the two apart by the kind of call.
constexpr PVTlMember kCtrlMembers[] = {
    {1, INVOKE_FUNC, u"SetControl", u"IDispatch* pRunViewCtrl, long nCtrlType", u"IQFTItem*", u"method SetControl"},
};

// Ids and kinds must agree with kItemCalls beside CQFTCtrl: qfInvoke finds the function there, but
// prepares its arguments by the description built from these rows.
constexpr PVTlMember kItemMembers[] = {
    {1, INVOKE_PROPERTYGET, u"XPath", u"", u"BSTR", u"property XPath"},
    {2, INVOKE_PROPERTYGET, u"NodeRules", u"", u"long", u"property NodeRules"},
    {3, INVOKE_PROPERTYGET, u"Value", u"", u"BSTR", u"property Value"},
    {3, INVOKE_PROPERTYPUT, u"Value", u"BSTR pVal", u"void", u"property Value"},
};

// An [out] parameter such as handled is how the receiver of an event answers, since the events
// themselves return void.
constexpr PVTlMember kEventMembers[] = {
    {kQFTEventForceUpdate, INVOKE_FUNC, u"ForceUpdate", u"long bDirection", u"void", u"method ForceUpdate"},
    {kQFTEventOnTab, INVOKE_FUNC, u"OnTab", u"long TabFlags, [out] long* handled", u"void", u"method OnTab"},
    {kQFTEventOnError, INVOKE_FUNC, u"OnError", u"BSTR errMsg, [out] long* handled", u"void", u"method OnError"},
    {kQFTEventOnHelp, INVOKE_FUNC, u"OnHelp", u"long helpId, [out] long* handled", u"void", u"method OnHelp"},
    {kQFTEventOnBeforeClosingForm, INVOKE_FUNC, u"OnBeforeClosingForm", u"long bCancel", u"void",
     u"method OnBeforeClosingForm"},
    {kQFTEventOnEnter, INVOKE_FUNC, u"OnEnter", u"[out] long* handled", u"void", u"method OnEnter"},
};

// Dual interfaces can be called through the vtable or through IDispatch, and the second flag
// declares that they keep to Automation's types. The event interface has 0 instead, as it is
// described for IDispatch calls alone.
constexpr WORD kDual = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION;

constexpr PVTlInterface kInterfaces[] = {
    {u"IQFTForm", IID_IQFTForm, u"IDispatch", kDual, u"IQFTForm Interface", kFormMembers},
    {u"IQFTItems", IID_IQFTItems, u"IDispatch", kDual, u"IQFTItems Interface", kItemsMembers},
    {u"IQFTCtrl", IID_IQFTCtrl, u"IDispatch", kDual, u"IQFTCtrl Interface", kCtrlMembers},
    {u"IQFTItem", IID_IQFTItem, u"IDispatch", kDual, u"IQFTItem Interface", kItemMembers},
    {u"_IQFTFormEvents", DIID__IQFTFormEvents, u"IDispatch", 0, u"_IQFTFormEvents Interface", kEventMembers},
};

// The two default flags do not clash: one marks the default interface the form offers, the other,
// together with the source flag, the default interface on which it calls its client.
constexpr PVTlImplType kFormImpl[] = {{u"IQFTForm", IMPLTYPEFLAG_FDEFAULT},
                                      {u"_IQFTFormEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
constexpr PVTlImplType kCtrlImpl[] = {{u"IQFTCtrl", IMPLTYPEFLAG_FDEFAULT}, {u"IQFTItem", 0}};

// The create flag tells clients that they may make instances of these classes themselves; the
// items collection has no class here and is reached through Controls.
constexpr PVTlCoclass kCoclasses[] = {
    {u"QFTForm", CLSID_QFTForm, TYPEFLAG_FCANCREATE, u"QFTForm Class", kFormImpl},
    {u"QFTCtrl", CLSID_QFTCtrl, TYPEFLAG_FCANCREATE, u"QFTCtrl Class", kCtrlImpl},
};

// The version is part of the library's identity: a registered type library is found by its LIBID
// together with the major and minor number.
constexpr WORD kMajorVersion = 1;
constexpr WORD kMinorVersion = 0;

constexpr PVTlLibrary kLibrary = {
    u"QFLib", LIBID_QFLib, kMajorVersion, kMinorVersion, 0, u"QF 1.0 Type Library", kInterfaces, kCoclasses, {}};

// Loadable by its registration from the moment the server is loaded.
const PVServerTypeLib kTypeLib(kLibrary);

}  // namespace

const PVTlLibrary& qfLibraryData() { return kLibrary; }

ITypeInfo* qfTypeInfo(REFGUID guid) { return kTypeLib.TypeInfo(guid); }

HRESULT qfRegisterTypeLib(std::u16string_view modulePath) { return kTypeLib.Register(modulePath); }

HRESULT qfUnregisterTypeLib() { return kTypeLib.Unregister(); }
