/*
 * Describes the import's COM type library as nested constant tables and offers it in three forms:
 * the raw table, type information looked up by GUID, and a registration with the system. Member
 * tables feed the interface table, which meets the class and enum tables in kLibrary, and the
 * functions at the end work from that one object. The table is also published while the module's
 * static data is initialised. Type information comes from one library that is loaded on the first
 * request and kept, while registration loads a library for itself and releases it again.
 */
#include "wordimport/typelib/pvimporttypelib.h"

#include "platform/com/pvtypelib.h"

#include <string>

namespace {

constexpr INVOKEKIND kGet = INVOKE_PROPERTYGET;
constexpr INVOKEKIND kPut = INVOKE_PROPERTYPUT;
// A script's Set assignment arrives as PROPERTYPUTREF, so writable properties that hold objects
// are declared with it and those that hold plain values with kPut.
constexpr INVOKEKIND kPutRef = INVOKE_PROPERTYPUTREF;
// A dual interface can be called by name through IDispatch or directly through its method table,
// which limits its members to Automation types such as long, BSTR, VARIANT_BOOL and interface
// pointers.
constexpr WORD kDual = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;

// Each row gives the dispatch id, the invocation kind, the name, the parameters, the result and a
// help text. The read and write rows of a property share one id and differ in kind: id 2 with kGet
// reads builtInCharacterStyles, and id 2 with kPut sets it. Compiled clients may have stored the
// ids, so an existing number must keep its meaning. The document property has no write row because
// it is given through init.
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
// The result type enWordObjectType is a name that also stands in kEnums below, so a rename has to
// reach both places.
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
// init takes both documents and the application in one call, and each of them also has a get and
// putref pair of its own, under the ids 1, 5 and 8. The iterator is declared here as a bare
// IDispatch*, so its members are reached by name.
constexpr PVTlMember kGlobals[] = {
    {1, kGet, u"wordDocument", u"", u"IDispatch*", u""},
    {1, kPutRef, u"wordDocument", u"IDispatch* value", u"void", u""},
    {2, kGet, u"wordRange", u"", u"IDispatch*", u""},
    {2, kPutRef, u"wordRange", u"IDispatch* value", u"void", u""},
    {3, kGet, u"wordParagraph", u"", u"IDispatch*", u""},
    {3, kPutRef, u"wordParagraph", u"IDispatch* value", u"void", u""},
    {4, kGet, u"WordObject", u"", u"IDispatch*", u""},
    {4, kPutRef, u"WordObject", u"IDispatch* value", u"void", u""},
    {5, kGet, u"qnDocument", u"", u"IDispatch*", u""},
    {5, kPutRef, u"qnDocument", u"IDispatch* value", u"void", u""},
    {6, kGet, u"qnRange", u"", u"IDispatch*", u""},
    {6, kPutRef, u"qnRange", u"IDispatch* value", u"void", u""},
    {7, INVOKE_FUNC, u"init", u"IDispatch* wordDocument, IDispatch* qnDocument, IDispatch* qnApplication", u"void",
     u""},
    {8, kGet, u"qnApplication", u"", u"IDispatch*", u""},
    {8, kPutRef, u"qnApplication", u"IDispatch* value", u"void", u""},
    {9, INVOKE_FUNC, u"copyClipboardGraphicToFile", u"BSTR filename", u"BSTR",
     u"Saves the copied picture to a file; its name."},
    {10, INVOKE_FUNC, u"cleanString", u"BSTR instring", u"BSTR", u"A range's text without its marks."},
    {11, INVOKE_FUNC, u"pointsToPixels", u"long pointVal, VARIANT_BOOL yDir", u"long", u"Points as screen pixels."},
    {12, kGet, u"iterator", u"", u"IDispatch*", u""},
    {12, kPutRef, u"iterator", u"IDispatch* value", u"void", u""},
    {13, INVOKE_FUNC, u"skipToPosition", u"long inPosition", u"void", u"Passes over the items before a position."},
};
// Members that stand for an import event return enOpenEventReturns. Those for the document, a
// paragraph and a text range take bare IDispatch objects, the others an IWordObject. ncStyle is a
// read property with an argument, so a caller asks for one style by index. The numbers 12, 13, 20
// and 22 are not in use, so an id cannot be worked out from a row's position.
constexpr PVTlMember kHandler[] = {
    {1, kGet, u"scriptControl", u"", u"IDispatch*", u""},
    {2, kGet, u"scriptFile", u"", u"BSTR", u""},
    {2, kPut, u"scriptFile", u"BSTR value", u"void", u""},
    {3, kGet, u"scriptLanguage", u"", u"BSTR", u""},
    {3, kPut, u"scriptLanguage", u"BSTR value", u"void", u""},
    {4, kGet, u"globals", u"", u"IScriptGlobals*", u""},
    {5, INVOKE_FUNC, u"init", u"IDispatch* wordDocument, IDispatch* qnDocument, IDispatch* qnApplication", u"void",
     u"Loads the script."},
    {6, INVOKE_FUNC, u"startDocument", u"IDispatch* wordDocument, IDispatch* qnDocument", u"enOpenEventReturns", u""},
    {7, INVOKE_FUNC, u"endDocument", u"IDispatch* wordDocument, IDispatch* qnDocument", u"enOpenEventReturns", u""},
    {8, INVOKE_FUNC, u"startParagraph", u"IDispatch* paragraph", u"enOpenEventReturns", u""},
    {9, INVOKE_FUNC, u"endParagraph", u"IDispatch* paragraph", u"enOpenEventReturns", u""},
    {10, INVOKE_FUNC, u"textRange", u"IDispatch* wordRange", u"enOpenEventReturns", u""},
    {11, INVOKE_FUNC, u"runScript", u"BSTR scriptName", u"VARIANT_BOOL", u""},
    {14, INVOKE_FUNC, u"hyperlink", u"IWordObject* wo", u"enOpenEventReturns", u""},
    {15, INVOKE_FUNC, u"field", u"IWordObject* wo", u"enOpenEventReturns", u""},
    {16, INVOKE_FUNC, u"mailMergeField", u"IWordObject* wo", u"enOpenEventReturns", u""},
    {17, INVOKE_FUNC, u"ncsRange", u"IWordObject* wo", u"enOpenEventReturns", u""},
    {18, INVOKE_FUNC, u"bicsRange", u"IWordObject* wo", u"enOpenEventReturns", u""},
    {19, INVOKE_FUNC, u"inlineShape", u"IWordObject* wo", u"enOpenEventReturns", u""},
    {21, INVOKE_FUNC, u"table", u"IWordObject* wo", u"enOpenEventReturns", u""},
    {23, INVOKE_FUNC, u"shape", u"IWordObject* wo", u"enOpenEventReturns", u""},
    {24, INVOKE_FUNC, u"toc", u"IWordObject* wo", u"enOpenEventReturns", u""},
    {25, INVOKE_FUNC, u"footnote", u"IWordObject* footnote", u"enOpenEventReturns", u""},
    {26, INVOKE_FUNC, u"endnote", u"IWordObject* wo", u"enOpenEventReturns", u""},
    {27, INVOKE_FUNC, u"loadScript", u"BSTR scriptlang, BSTR script", u"void", u""},
    {28, kGet, u"ncStyleCount", u"", u"long", u""},
    {29, kGet, u"ncStyle", u"long index", u"BSTR", u""},
    {30, kGet, u"wantBics", u"", u"VARIANT_BOOL", u""},
};
// Unlike in kGlobals, iterator is typed as IWordDocumentIterator*, which lets compiled callers use
// its members without a further QueryInterface. currentWO and previousWO, in contrast, are plain
// IDispatch*.
constexpr PVTlMember kController[] = {
    {3, kGet, u"paragraphCount", u"", u"long", u""},
    {4, kGet, u"instance", u"", u"IDispatch*", u""},
    {5, kGet, u"iterator", u"", u"IWordDocumentIterator*", u""},
    {6, kGet, u"document", u"", u"IDispatch*", u""},
    {6, kPutRef, u"document", u"IDispatch* value", u"void", u""},
    {7, INVOKE_FUNC, u"next", u"", u"long", u"One step of the import."},
    {8, INVOKE_FUNC, u"init", u"IDispatch* instance, IDispatch* document, IDispatch* qnApplication", u"void", u""},
    {10, kGet, u"currentWO", u"", u"IDispatch*", u""},
    {10, kPutRef, u"currentWO", u"IDispatch* value", u"void", u""},
    {11, kGet, u"previousWO", u"", u"IDispatch*", u""},
    {11, kPutRef, u"previousWO", u"IDispatch* value", u"void", u""},
    {12, kGet, u"resumeRange", u"", u"long", u""},
    {12, kPut, u"resumeRange", u"long value", u"void", u""},
    {13, kGet, u"scriptFile", u"", u"BSTR", u""},
    {13, kPut, u"scriptFile", u"BSTR value", u"void", u""},
    {14, kGet, u"scriptLanguage", u"", u"BSTR", u""},
    {14, kPut, u"scriptLanguage", u"BSTR value", u"void", u""},
    {19, kGet, u"insertedPI", u"", u"VARIANT_BOOL", u""},
};
// scriptFile and scriptLanguage have the ids 13 and 14 here and in kController, but 2 and 3 in
// kHandler. An id means something only together with its interface.
constexpr PVTlMember kConvert[] = {
    {1, kGet, u"count", u"", u"long", u""},
    {1, kPut, u"count", u"long value", u"void", u""},
    {2, kGet, u"countCompleted", u"", u"long", u""},
    {2, kPut, u"countCompleted", u"long value", u"void", u""},
    {3, INVOKE_FUNC, u"processWordDocument", u"", u"VARIANT_BOOL", u"Imports the open document."},
    {5, INVOKE_FUNC, u"openWordDocument", u"BSTR wordFile", u"VARIANT_BOOL", u"Opens a document to import."},
    {6, kGet, u"wordDocument", u"", u"IDispatch*", u""},
    {6, kPutRef, u"wordDocument", u"IDispatch* value", u"void", u""},
    {7, kGet, u"qnDocument", u"", u"IDispatch*", u""},
    {7, kPutRef, u"qnDocument", u"IDispatch* value", u"void", u""},
    {9, kGet, u"qnApplication", u"", u"IDispatch*", u""},
    {9, kPutRef, u"qnApplication", u"IDispatch* value", u"void", u""},
    {10, kGet, u"wordApplication", u"", u"IDispatch*", u""},
    {10, kPutRef, u"wordApplication", u"IDispatch* value", u"void", u""},
    {13, kGet, u"scriptFile", u"", u"BSTR", u""},
    {13, kPut, u"scriptFile", u"BSTR value", u"void", u""},
    {14, kGet, u"scriptLanguage", u"", u"BSTR", u""},
    {14, kPut, u"scriptLanguage", u"BSTR value", u"void", u""},
};
// The VARIANT_BOOL result of chooseWordDocument follows Automation, where true is -1, so callers
// must compare with zero and not with 1.
constexpr PVTlMember kOpen[] = {
    {1, kGet, u"file", u"", u"BSTR", u""},
    {1, kPut, u"file", u"BSTR value", u"void", u""},
    {2, kGet, u"path", u"", u"BSTR", u""},
    {2, kPut, u"path", u"BSTR value", u"void", u""},
    {3, INVOKE_FUNC, u"chooseWordDocument", u"", u"VARIANT_BOOL", u"Asks the user for a document."},
    {4, kGet, u"defaultExtension", u"", u"BSTR", u""},
    {4, kPut, u"defaultExtension", u"BSTR value", u"void", u""},
    {5, kGet, u"initialDir", u"", u"BSTR", u""},
    {5, kPut, u"initialDir", u"BSTR value", u"void", u""},
    {6, kGet, u"title", u"", u"BSTR", u""},
    {6, kPut, u"title", u"BSTR value", u"void", u""},
};
// Ties each member table to its interface name, IID, base and flags. pvImportTypeInfo searches by
// GUID, so an interface needs its row here as well as its member table before it can be found.
constexpr PVTlInterface kInterfaces[] = {
    {u"IWordOpenUI", IID_IWordOpenUI, u"IDispatch", kDual, u"IWordOpenUI Interface", kOpen},
    {u"IWordConvertUI", IID_IWordConvertUI, u"IDispatch", kDual, u"IWordConvertUI Interface", kConvert},
    {u"IWordDocumentIterator", IID_IWordDocumentIterator, u"IDispatch", kDual, u"IWordDocumentIterator Interface",
     kIterator},
    {u"IWordObject", IID_IWordObject, u"IDispatch", kDual, u"IWordObject Interface", kObject},
    {u"IOpenController", IID_IOpenController, u"IDispatch", kDual, u"IOpenController Interface", kController},
    {u"IScriptGlobals", IID_IScriptGlobals, u"IDispatch", kDual, u"IScriptGlobals Interface", kGlobals},
    {u"IOpenEventHandler", IID_IOpenEventHandler, u"IDispatch", kDual, u"IOpenEventHandler Interface", kHandler},
};
// The default flag marks the interface that a client gets when it declares a variable of the
// class. Each class here lists a single interface, so that one carries the flag.
constexpr PVTlImplType kControllerTypes[] = {{u"IOpenController", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlImplType kObjectTypes[] = {{u"IWordObject", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlImplType kGlobalsTypes[] = {{u"IScriptGlobals", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlImplType kHandlerTypes[] = {{u"IOpenEventHandler", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlImplType kIteratorTypes[] = {{u"IWordDocumentIterator", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlImplType kOpenTypes[] = {{u"IWordOpenUI", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlImplType kConvertTypes[] = {{u"IWordConvertUI", IMPLTYPEFLAG_FDEFAULT}};
// TYPEFLAG_FCANCREATE only tells clients that the class may be created by its CLSID. The row
// creates nothing itself; a class factory for the CLSID has to be provided elsewhere.
constexpr PVTlCoclass kCoclasses[] = {
    {u"OpenController", CLSID_OpenController, TYPEFLAG_FCANCREATE, u"OpenController Class", kControllerTypes},
    {u"WordObject", CLSID_WordObject, TYPEFLAG_FCANCREATE, u"WordObject Class", kObjectTypes},
    {u"ScriptGlobals", CLSID_ScriptGlobals, TYPEFLAG_FCANCREATE, u"ScriptGlobals Class", kGlobalsTypes},
    {u"OpenEventHandler", CLSID_OpenEventHandler, TYPEFLAG_FCANCREATE, u"OpenEventHandler Class", kHandlerTypes},
    {u"WordDocumentIterator", CLSID_WordDocumentIterator, TYPEFLAG_FCANCREATE, u"WordDocumentIterator Class",
     kIteratorTypes},
    {u"WordOpen", CLSID_WordOpen, TYPEFLAG_FCANCREATE, u"WordOpen Class", kOpenTypes},
    {u"WordConvert", CLSID_WordConvert, TYPEFLAG_FCANCREATE, u"WordConvert Class", kConvertTypes},
};
// The values come from the header's enum and only the names are spelled again, so scripts and C++
// code agree on the numbers. A kind added to the header stays unknown to users of the type library
// until it has a row here.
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
// The single flags are separate bits and can be added up: bold with italic is 1 + 2 = 3. bicsAll
// is 255, which covers the three named bits, 7 in sum, and the five bits above them.
constexpr PVTlConstant kFlags[] = {
    {u"bicsBold", bicsBold}, {u"bicsItalic", bicsItalic}, {u"bicsUnderline", bicsUnderline}, {u"bicsAll", bicsAll}};
// oerFailed is the only negative result, so its sign alone tells it from the other three.
constexpr PVTlConstant kResults[] = {
    {u"oerFailed", oerFailed}, {u"oerRule", oerRule}, {u"oerEvent", oerEvent}, {u"oerDefault", oerDefault}};
constexpr PVTlConstant kRuleTypes[] = {{u"srtBuiltInCharacterStyle", srtBuiltInCharacterStyle},
                                       {u"srtNamedCharacterStyle", srtNamedCharacterStyle},
                                       {u"srtParagraph", srtParagraph},
                                       {u"srtEvent", srtEvent},
                                       {u"srtUndefined", srtUndefined}};
// The member tables use enWordObjectType and enOpenEventReturns as types by these names. The run
// flags are published for their constants alone, since builtInCharacterStyles and addBICS are
// declared with a plain long.
constexpr PVTlEnum kEnums[] = {{u"enBuiltInCharacterStyles", u"", kFlags},
                               {u"enScriptRuleType", u"", kRuleTypes},
                               {u"enWordObjectType", u"", kKinds},
                               {u"enOpenEventReturns", u"", kResults}};
constexpr LCID kEnglish = 1033;
// The GUID, the version 1.0 and the locale together identify the registration.
// pvUnregisterImportTypeLib reads version and locale from here, so after a change to either it no
// longer addresses a registration made with the old values.
constexpr PVTlLibrary kLibrary = {u"QNWDEXCLib", LIBID_QNWDEXCLib, 1, 0, kEnglish, u"qnWdExc 1.0 Type Library",
                                  kInterfaces, kCoclasses, kEnums};

// Loadable by its registration from the moment the module is loaded.
[[maybe_unused]] const bool kPublished = (pvAddTypeLibResource(kLibrary), true);

}  // namespace

// The reference stays valid for the whole run because the table is constant static data.
const PVTlLibrary& pvImportTypeLibrary() { return kLibrary; }

// The pointer returned is borrowed: a caller must not release it without an AddRef of its own.
// Null means that the library could not be loaded or that it has no type with this GUID.
ITypeInfo* pvImportTypeInfo(REFGUID guid) {
  // The loader runs once, on the first call, even when several threads arrive together. A failed
  // load is remembered as null, so later calls return null without another attempt. The reference
  // to the library is kept and not released, which the borrowed pointers depend on.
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

// Loads a library of its own instead of using the one kept by pvImportTypeInfo, so a load failure
// is reported to the caller as its HRESULT.
HRESULT pvRegisterImportTypeLib(std::u16string_view modulePath) {
  ITypeLib* library = nullptr;
  const HRESULT hr = pvLoadTypeLibData(kLibrary, &library);
  if (FAILED(hr)) return hr;
  // RegisterTypeLib needs a terminated string, which a string_view does not promise, hence the
  // copy.
  const std::u16string path(modulePath);
  // The result is held in a variable so that the library is released after success and failure
  // alike.
  const HRESULT registered = RegisterTypeLib(library, path.c_str(), u"");
  library->Release();
  return registered;
}

HRESULT pvUnregisterImportTypeLib() {
  const HRESULT hr = UnRegisterTypeLib(LIBID_QNWDEXCLib, kLibrary.majorVersion, kLibrary.minorVersion, kLibrary.lcid,
                                       SYS_WIN64);
  // A library that is not registered counts as success, so unregistering twice is no error. Any
  // other failure is passed on.
  return hr == TYPE_E_LIBNOTREGISTERED ? S_OK : hr;
}
