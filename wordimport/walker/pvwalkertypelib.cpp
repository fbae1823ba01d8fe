/*
 * Describes the document walker and its items as a small type library and makes both classes
 * creatable by CLSID within the process. Registration wraps each class in a factory, hands that to
 * COM and keeps the cookie it gets back; revocation works through the same list of cookies and
 * empties it. Type information is independent of this and is loaded on the first request.
 */
#include "wordimport/walker/pvwalkertypelib.h"

#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvtypelib.h"
#include "wordimport/walker/pvworddocumentiterator.h"
#include "wordimport/walker/pvwordobject.h"

#include <new>
#include <vector>

namespace {

constexpr INVOKEKIND kGet = INVOKE_PROPERTYGET;
constexpr INVOKEKIND kPut = INVOKE_PROPERTYPUT;
constexpr WORD kDual = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;

// These rows match the table of the same name in pvimporttypelib.cpp. Both describe one IID, so
// ids, types and order have to be changed in both together.
constexpr PVTlMember kIterator[] = {
    {1, kGet, u"document", u"", u"IDispatch*", u"The document given to init."},
    {2, kGet, u"builtInCharacterStyles", u"", u"long", u""},
    {2, kPut, u"builtInCharacterStyles", u"long value", u"void", u""},
    {3, kGet, u"discardEmptyParagraphs", u"", u"VARIANT_BOOL", u""},
    {3, kPut, u"discardEmptyParagraphs", u"VARIANT_BOOL value", u"void", u""},
    {4, INVOKE_FUNC, u"init", u"IDispatch* document", u"void", u"Starts a walk of the document."},
    {5, INVOKE_FUNC, u"next", u"", u"IWordObject*", u"The next item, or nothing at the end."},
    {6, INVOKE_FUNC, u"addBICS", u"long bics", u"void", u"Adds a run search."},
    {7, INVOKE_FUNC, u"addNCS", u"BSTR ncs", u"void", u"Adds a character style search."},
    {8, kGet, u"paragraphsSkipped", u"", u"long", u""},
    {8, kPut, u"paragraphsSkipped", u"long value", u"void", u""},
    {9, INVOKE_FUNC, u"clearBICS", u"", u"void", u""},
    {10, INVOKE_FUNC, u"clearNCS", u"", u"void", u""},
    {11, kGet, u"resumeRange", u"", u"long", u""},
    {11, kPut, u"resumeRange", u"long value", u"void", u""},
};
// Also repeated in pvimporttypelib.cpp under the same IID. obj is written with PROPERTYPUTREF
// because it holds an object reference.
constexpr PVTlMember kObject[] = {
    {1, kGet, u"type", u"", u"enWordObjectType", u""},
    {1, kPut, u"type", u"enWordObjectType value", u"void", u""},
    {2, kGet, u"start", u"", u"long", u""},
    {2, kPut, u"start", u"long value", u"void", u""},
    {3, kGet, u"obj", u"", u"IDispatch*", u""},
    {3, INVOKE_PROPERTYPUTREF, u"obj", u"IDispatch* value", u"void", u""},
    {4, kGet, u"end", u"", u"long", u""},
    {4, kPut, u"end", u"long value", u"void", u""},
    {5, INVOKE_FUNC, u"getRange", u"", u"IDispatch*", u"The item's range in the document."},
};
constexpr PVTlInterface kInterfaces[] = {
    {u"IWordDocumentIterator", IID_IWordDocumentIterator, u"IDispatch", kDual, u"The document walker.", kIterator},
    {u"IWordObject", IID_IWordObject, u"IDispatch", kDual, u"One walked item.", kObject},
};
constexpr PVTlImplType kIteratorTypes[] = {{u"IWordDocumentIterator", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlImplType kObjectTypes[] = {{u"IWordObject", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlCoclass kCoclasses[] = {
    {u"WordDocumentIterator", CLSID_WordDocumentIterator, TYPEFLAG_FCANCREATE, u"", kIteratorTypes},
    {u"WordObject", CLSID_WordObject, TYPEFLAG_FCANCREATE, u"", kObjectTypes},
};
constexpr PVTlConstant kKinds[] = {
    {u"wotUnspecified", wotUnspecified}, {u"wotParagraph", wotParagraph},
    {u"wotTextRange", wotTextRange},     {u"wotBuiltInCharacterStyleRange", wotBuiltInCharacterStyleRange},
    {u"wotNamedCharacterStyleRange", wotNamedCharacterStyleRange},
    {u"wotHyperlink", wotHyperlink},     {u"wotInlineShape", wotInlineShape},
    {u"wotShape", wotShape},             {u"wotMailMergeField", wotMailMergeField},
    {u"wotField", wotField},             {u"wotTOC", wotTOC},
    {u"wotTOA", wotTOA},                 {u"wotTOF", wotTOF},
    {u"wotTable", wotTable},             {u"wotParagraphEnd", wotParagraphEnd},
    {u"wotDocument", wotDocument},       {u"wotFootnote", wotFootnote},
    {u"wotEndnote", wotEndnote},
};
constexpr PVTlConstant kFlags[] = {
    {u"bicsBold", bicsBold}, {u"bicsItalic", bicsItalic}, {u"bicsUnderline", bicsUnderline}, {u"bicsAll", bicsAll}};
constexpr PVTlEnum kEnums[] = {{u"enWordObjectType", u"", kKinds}, {u"enBuiltInCharacterStyles", u"", kFlags}};
// Has the GUID and version of the full import library, but locale 0 and only the walker's two
// interfaces, two classes and two enums.
constexpr PVTlLibrary kLibrary = {u"QNWDEXCLib", LIBID_QNWDEXCLib, 1, 0, 0, u"The word-processor import",
                                  kInterfaces, kCoclasses, kEnums};

// Makes objects of one class T, which needs a default constructor and the usual IUnknown methods.
template <class T>
class Factory final : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // Objects cannot be made part of an outer object. The result was set to null before this test,
    // so the caller finds null on this and the later failures.
    if (outer) return CLASS_E_NOAGGREGATION;
    T* made = new (std::nothrow) T();
    if (!made) return E_OUTOFMEMORY;
    // This reference keeps the object alive during QueryInterface. Once it is released, a
    // successful query leaves the caller's reference as the owner, and a failed one leaves no
    // owner, so the object goes away.
    made->AddRef();
    const HRESULT hr = made->QueryInterface(riid, object);
    made->Release();
    return hr;
  }
  // Locks are accepted but not counted; they have no effect on how long the factory stays
  // registered.
  HRESULT LockServer(BOOL) override { return S_OK; }
};

// Holds one cookie for each successful registration. The list has no lock, so registering and
// revoking must not run at the same time.
std::vector<DWORD>& cookies() {
  static std::vector<DWORD> registered;
  return registered;
}

template <class T>
HRESULT registerFactory(REFCLSID clsid) {
  auto* factory = new (std::nothrow) Factory<T>();
  if (!factory) return E_OUTOFMEMORY;
  factory->AddRef();
  DWORD cookie = 0;
  // The in-process context offers the class to this process only, and multiple use lets one
  // factory serve any number of creations. COM holds its own reference to the factory until the
  // cookie is revoked, so the local one can be dropped right after.
  const HRESULT hr = CoRegisterClassObject(clsid, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
  factory->Release();
  // After a failure there is nothing to revoke, so the cookie is not kept.
  if (SUCCEEDED(hr)) cookies().push_back(cookie);
  return hr;
}

}  // namespace

const PVTlLibrary& pvWalkerTypeLibrary() { return kLibrary; }

// The result is borrowed from the library and must not be released by the caller; null stands for
// a failed load or an unknown GUID.
ITypeInfo* pvWalkerTypeInfo(REFGUID guid) {
  // Loaded once and then kept; a failure is kept too and is not tried again.
  static ITypeLib* library = [] {
    ITypeLib* loaded = nullptr;
    return SUCCEEDED(pvLoadTypeLibData(kLibrary, &loaded)) ? loaded : nullptr;
  }();
  if (!library) return nullptr;
  ITypeInfo* info = nullptr;
  if (FAILED(library->GetTypeInfoOfGuid(guid, &info))) return nullptr;
  // The library keeps its type informations as long as itself.
  info->Release();
  return info;
}

HRESULT pvRegisterWalkerClasses() {
  // Cookies in the list mean that classes are registered, so a repeated call adds no second set.
  if (!cookies().empty()) return S_OK;
  HRESULT hr = registerFactory<WordObject>(CLSID_WordObject);
  // Tried only after the first class succeeded, so the caller gets the first error.
  if (SUCCEEDED(hr)) hr = registerFactory<WordDocumentIterator>(CLSID_WordDocumentIterator);
  return hr;
}

void pvRevokeWalkerClasses() {
  for (DWORD cookie : cookies()) CoRevokeClassObject(cookie);
  // Emptying the list makes a second revocation do nothing and lets pvRegisterWalkerClasses
  // register the classes again.
  cookies().clear();
}
