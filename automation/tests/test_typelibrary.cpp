/*
 * Checks the Quenta type library as a COM client would read it, through ITypeLib and ITypeInfo,
 * against tables of expected names, ids, flags and parameter counts. Most tests turn the library
 * into a map from type name to type info with typesByName, look up a row's type there and then
 * read its attributes, references or members. Attributes obtained from a type info are borrowed,
 * so what a test needs is read or copied before the matching release. The last test runs without
 * the fixture, on a registry of its own.
 */
#include "automation/pvautomationids.h"
#include "automation/pvmemberkinds.h"
#include "automation/pvtypelibrary.h"
#include "automation/tests/pvautomationtestregistry.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvtypelib.h"
#include "platform/com/pvtypemembers.h"

#include <map>
#include <set>

namespace {

using TypeLibrary = PVAutomationTestRegistry;

// Takes over a BSTR that a COM call allocated for the caller: copies the text, frees the BSTR and
// returns the copy, so the argument mustn't be used afterwards.
std::u16string take(BSTR text) {
  std::u16string s(pvBstrView(text));
  SysFreeString(text);
  return s;
}

std::u16string nameOf(ITypeInfo& info, MEMBERID id = MEMBERID_NIL) {
  BSTR name = nullptr;
  // With MEMBERID_NIL GetDocumentation gives the name of the type itself, with another id the name
  // of that member. The null pointers decline the help text, context and file.
  info.GetDocumentation(id, &name, nullptr, nullptr, nullptr);
  return take(name);
}

// Every type of the library by name.
std::map<std::u16string, PVComPtr<ITypeInfo>> typesByName(ITypeLib& library) {
  std::map<std::u16string, PVComPtr<ITypeInfo>> types;
  for (UINT i = 0; i < library.GetTypeInfoCount(); ++i) {
    PVComPtr<ITypeInfo> info;
    EXPECT_EQ(library.GetTypeInfo(i, info.Put()), S_OK);
    // The map keeps its own reference to each type info, so entries outlive the loop's pointer.
    // The library's order is lost, and a second type of the same name would replace the first.
    types[nameOf(*info.Get())] = info;
  }
  return types;
}

}  // namespace

TEST_F(TypeLibrary, TheTableReadsWithoutProblems) {
  // Each problem becomes a failure of its own instead of the test stopping at the first. The
  // conversion cuts every character to one byte, which keeps ASCII text readable.
  for (const std::u16string& problem : pvTypeLibDataProblems(pvQuentaTypeLibrary()))
    ADD_FAILURE() << std::string(problem.begin(), problem.end());
}

TEST_F(TypeLibrary, HoldsFourClassesEightyTwoInterfacesAndTwentyFiveEnumerations) {
  ITypeLib* library = pvQuentaTypeLib();
  ASSERT_NE(library, nullptr) << "registered at start-up";
  std::map<TYPEKIND, int> counts;
  int dual = 0;
  for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
    PVComPtr<ITypeInfo> info;
    ASSERT_EQ(library->GetTypeInfo(i, info.Put()), S_OK);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    ++counts[attr->typekind];
    // Dual is counted apart because two of the 82 interfaces are dispatch only; ApplicationEvents
    // is tested as such further down.
    if (attr->typekind == TKIND_DISPATCH && (attr->wTypeFlags & TYPEFLAG_FDUAL)) ++dual;
    // The attributes belong to the type info and are given back in each round; kind and flags have
    // been read by then.
    info->ReleaseTypeAttr(attr);
  }
  EXPECT_EQ(counts[TKIND_COCLASS], 4);
  EXPECT_EQ(counts[TKIND_DISPATCH], 82);
  EXPECT_EQ(dual, 80);
  EXPECT_EQ(counts[TKIND_ENUM], 25);
  TLIBATTR* attr = nullptr;
  ASSERT_EQ(library->GetLibAttr(&attr), S_OK);
  EXPECT_EQ(pvFormatGuid(attr->guid), u"{3BBEE982-742B-11D2-BD0A-00A024C36143}");
  EXPECT_EQ(attr->wMajorVerNum, 1);
  EXPECT_EQ(attr->wMinorVerNum, 0);
  EXPECT_EQ(attr->lcid, 0x409u);
  library->ReleaseTLibAttr(attr);
  BSTR name = nullptr;
  // Index -1 asks for the library's own name, not that of one of its types.
  library->GetDocumentation(-1, &name, nullptr, nullptr, nullptr);
  EXPECT_EQ(take(name), u"Quenta");
}

TEST_F(TypeLibrary, InterfacesAndClassesHaveTheirIdsAndBases) {
  struct Case {
    const char16_t* name;
    const char16_t* id;
    const char16_t* base;  // for interfaces
  };
  const Case cases[] = {
      {u"DOMNode", u"{F0C72558-6D13-11D2-BD0A-00A024C36143}", u"IDispatch"},
      {u"DOMCDATASection", u"{61A08379-8328-11D2-BD19-00A024C36143}", u"DOMText"},
      {u"_Document", u"{3BBEE983-742B-11D2-BD0A-00A024C36143}", u"_DOMDocument"},
      {u"Range", u"{3BBEE990-742B-11D2-BD0A-00A024C36143}", u"Selection"},
      {u"Selection", u"{3BBEE98B-742B-11D2-BD0A-00A024C36143}", u"IDispatch"},
      {u"Clipboard", u"{3BBEE986-742B-11D2-BDDD-00A024C36143}", u"IDispatch"},
      {u"_Application", u"{3BBEE986-742B-11D2-BD0A-00A024C36143}", u"IDispatch"},
      {u"_ResourceManager", u"{83E07412-F06F-11D3-8580-006008A5B98E}", u"IDispatch"},
      {u"CommandBarButton", u"{E1E37B3F-737A-11D2-8402-0060971BB8EB}", u"CommandBarControl"},
      {u"ResourceAssetCollection", u"{FA2EB59A-2DAA-45C4-913B-846E179B1271}", u"ResourceAssetList"},
      {u"Application", u"{3BBEE98D-742B-11D2-BD0A-00A024C36143}", nullptr},
      {u"Global", u"{3BBEE98C-742B-11D2-BD0A-00A024C36143}", nullptr},
      {u"Document", u"{3BBEE98E-742B-11D2-BD0A-00A024C36143}", nullptr},
      {u"ResourceManager", u"{83E07413-F06F-11D3-8580-006008A5B98E}", nullptr},
  };
  auto types = typesByName(*pvQuentaTypeLib());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)));
    // Looking up a missing name with operator[] would add a null pointer that the next line
    // dereferences, so the ASSERT has to come first.
    ASSERT_TRUE(types.count(c.name));
    ITypeInfo& info = *types[c.name].Get();
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info.GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(pvFormatGuid(attr->guid), c.id);
    info.ReleaseTypeAttr(attr);
    // For a class the implemented types are its interfaces and not a base; they are compared in
    // the next test.
    if (!c.base) continue;
    HREFTYPE ref = 0;
    PVComPtr<ITypeInfo> base;
    // A base is reached in two steps: index 0 gives a reference handle, which the same type info
    // turns into the base's type info. For Range this ends at Selection, for _Document at
    // _DOMDocument.
    ASSERT_EQ(info.GetRefTypeOfImplType(0, &ref), S_OK);
    ASSERT_EQ(info.GetRefTypeInfo(ref, base.Put()), S_OK);
    EXPECT_EQ(nameOf(*base.Get()), c.base);
  }
}

TEST_F(TypeLibrary, ClassFlagsAndTheirInterfaces) {
  auto types = typesByName(*pvQuentaTypeLib());
  struct Case {
    const char16_t* coclass;
    WORD flags;
    // In the library's order, since they are compared by index; the source flag marks the events
    // that a class sends out.
    std::vector<std::pair<std::u16string, INT>> interfaces;
  };
  const Case cases[] = {
      {u"Application", TYPEFLAG_FCANCREATE,
       {{u"_Application", IMPLTYPEFLAG_FDEFAULT}, {u"ApplicationEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}},
      {u"Global", TYPEFLAG_FCANCREATE | TYPEFLAG_FAPPOBJECT | TYPEFLAG_FPREDECLID,
       {{u"_Global", IMPLTYPEFLAG_FDEFAULT}}},
      {u"Document", 0,
       {{u"_Document", IMPLTYPEFLAG_FDEFAULT}, {u"DocumentEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}},
      {u"ResourceManager", TYPEFLAG_FCANCREATE, {{u"_ResourceManager", IMPLTYPEFLAG_FDEFAULT}}},
  };
  for (const Case& c : cases) {
    ITypeInfo& info = *types[c.coclass].Get();
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info.GetTypeAttr(&attr), S_OK);
    // Compared whole, so a flag too many fails as well as a missing one: Global needs all three of
    // its flags, Document has none.
    EXPECT_EQ(attr->wTypeFlags, c.flags);
    // The loop below takes the table's length as its range of indexes into the library, so the
    // counts have to agree before it starts.
    ASSERT_EQ(attr->cImplTypes, c.interfaces.size());
    info.ReleaseTypeAttr(attr);
    for (UINT i = 0; i < c.interfaces.size(); ++i) {
      HREFTYPE ref = 0;
      INT flags = 0;
      PVComPtr<ITypeInfo> impl;
      ASSERT_EQ(info.GetRefTypeOfImplType(i, &ref), S_OK);
      ASSERT_EQ(info.GetRefTypeInfo(ref, impl.Put()), S_OK);
      ASSERT_EQ(info.GetImplTypeFlags(i, &flags), S_OK);
      EXPECT_EQ(nameOf(*impl.Get()), c.interfaces[i].first);
      EXPECT_EQ(flags, c.interfaces[i].second);
    }
  }
  // Hidden: scripts see Application, Global and Document.
  for (const char16_t* hidden : {u"_Application", u"_Global", u"_Document"}) {
    TYPEATTR* attr = nullptr;
    types[hidden]->GetTypeAttr(&attr);
    EXPECT_TRUE(attr->wTypeFlags & TYPEFLAG_FHIDDEN);
    types[hidden]->ReleaseTypeAttr(attr);
  }
  TYPEATTR* events = nullptr;
  types[u"ApplicationEvents"]->GetTypeAttr(&events);
  EXPECT_FALSE(events->wTypeFlags & TYPEFLAG_FDUAL) << "event interfaces are dispatch only";
  types[u"ApplicationEvents"]->ReleaseTypeAttr(events);
}

TEST_F(TypeLibrary, MemberIdsOfTheBuiltInterfaces) {
  struct Case {
    const char16_t* interface;
    const char16_t* member;
    DISPID id;
  };
  // An id means something just within its interface: quit is 6 in _Application, while Quit is 3 in
  // ApplicationEvents.
  const Case cases[] = {
      {u"Clipboard", u"Text", 0},           {u"Clipboard", u"hasformat", 7},
      {u"_Global", u"ResourceManager", 5},  {u"_Application", u"Clipboard", 0x4f},
      {u"_Application", u"exeName", 0x65},  {u"_Application", u"StyleElementTypeNS", 0x68},
      {u"_Application", u"quit", 6},        {u"_Application", u"CurrentUserRole", 0x63},
      {u"ApplicationEvents", u"Quit", 3},   {u"ApplicationEvents", u"SelectionChanged", 1},
      {u"DocumentEvents", u"Close", 3},     {u"DocumentEvents", u"New", 1},
  };
  auto types = typesByName(*pvQuentaTypeLib());
  for (const Case& c : cases) {
    // GetIDsOfNames takes an array of non-const strings, which is why the literal is cast; the
    // test relies on the call not writing to it.
    LPOLESTR names[] = {const_cast<LPOLESTR>(c.member)};
    MEMBERID id = 0;
    EXPECT_EQ(types[c.interface]->GetIDsOfNames(names, 1, &id), S_OK);
    EXPECT_EQ(id, c.id) << std::string(c.member, c.member + std::char_traits<char16_t>::length(c.member));
  }
  LPOLESTR unknown[] = {const_cast<LPOLESTR>(u"NoSuchMember")};
  MEMBERID id = 0;
  EXPECT_EQ(types[u"Clipboard"]->GetIDsOfNames(unknown, 1, &id), DISP_E_UNKNOWNNAME);
}

namespace {

// A member of an interface or of one of its bases, with the interface that
// declares it.
const FUNCDESC* describe(ITypeInfo& info, MEMBERID id, INVOKEKIND kind, std::u16string& owner) {
  // Stays null if nothing matches, and owner is then left as it was. The caller reads the
  // descriptor in place after the walk and doesn't release it.
  const FUNCDESC* found = nullptr;
  pvVisitMembers(info, [&](ITypeInfo& declaring, const FUNCDESC& func) {
    // The id alone doesn't settle it: get and put of a property share one, such as 0x3d for
    // ElementAttribute, and differ in kind.
    if (func.memid != id || func.invkind != kind) return false;
    found = &func;
    owner = nameOf(declaring);
    return true;
  });
  return found;
}

}  // namespace

TEST_F(TypeLibrary, MembersOfEveryInterfaceAnswerByNameIdAndParameters) {
  struct Case {
    const char16_t* interface;
    const char16_t* member;  // in any letter case
    DISPID id;
    INVOKEKIND kind;
    // A put counts the new value too: ElementAttribute has 3 parameters as a get and 4 as a put.
    SHORT params;
    SHORT withDefaults;
    const char16_t* owner;  // the interface that declares it
  };
  // Rows whose owner differs from the interface check inheritance, in places over more than one
  // level: ownerDocument of _Document comes from DOMNode, beyond its direct base _DOMDocument.
  // NODEVALUE shows that the lookup ignores letter case.
  const Case cases[] = {
      {u"Selection", u"moveright", 7, kMethod, 1, 1, u"Selection"},
      {u"Selection", u"HomeKey", 0x18, kMethod, 2, 2, u"Selection"},
      {u"Selection", u"ElementAttribute", 0x3d, kGet, 3, 0, u"Selection"},
      {u"Selection", u"elementAttribute", 0x3d, kPut, 4, 0, u"Selection"},
      {u"Selection", u"ElementAttributeNS", 0xa3, kPut, 6, 0, u"Selection"},
      {u"Selection", u"Duplicate", 0x101, kGet, 0, 0, u"Selection"},
      {u"Selection", u"InsertTable", 0x33, kMethod, 8, 0, u"Selection"},
      {u"Selection", u"ValidationErrorList", 0x104, kGet, 0, 0, u"Selection"},
      {u"Range", u"MoveDown", 9, kMethod, 1, 1, u"Selection"},
      {u"Range", u"ContainerNameNS", 0x96, kPut, 1, 0, u"Selection"},
      {u"DOMNode", u"parentNode", 201, kGet, 0, 0, u"DOMNode"},
      {u"DOMNode", u"NODEVALUE", 205, kPut, 1, 0, u"DOMNode"},
      {u"DOMNode", u"insertBefore", 212, kMethod, 2, 0, u"DOMNode"},
      {u"DOMNode", u"cloneNode", 218, kMethod, 1, 0, u"DOMNode"},
      {u"DOMCDATASection", u"nextSibling", 208, kGet, 0, 0, u"DOMNode"},
      {u"_DOMDocument", u"createProcessingInstruction", 102, kMethod, 2, 0, u"_DOMDocument"},
      {u"_Document", u"implementation", 112, kGet, 0, 0, u"_DOMDocument"},
      {u"_Document", u"ownerDocument", 215, kGet, 0, 0, u"DOMNode"},
      {u"_Document", u"name", 0, kGet, 0, 0, u"_Document"},
      {u"_Document", u"InCurrentProject", 12, kGet, 0, 0, u"_Document"},
      {u"_Document", u"Undo", 7, kMethod, 1, 1, u"_Document"},
      {u"_Document", u"DeclareGraphicEntity", 35, kMethod, 5, 1, u"_Document"},
      {u"_Document", u"getElementsByTagNameNS", 92, kMethod, 2, 0, u"_Document"},
      {u"Documents", u"OpenString", 7, kMethod, 6, 5, u"Documents"},
      {u"Documents", u"Item", 0, kGet, 1, 0, u"Documents"},
      {u"DocumentProperty", u"value", 1, kPut, 1, 0, u"DocumentProperty"},
      {u"NameVariantProperties", u"Add", 2, kMethod, 2, 0, u"NameVariantProperties"},
      {u"_RuleSet", u"count", 2, kGet, 0, 0, u"_RuleSet"},
      {u"_Rule", u"name", 0, kPut, 1, 0, u"_Rule"},
      {u"ApplicationResources", u"item", 0, kGet, 1, 0, u"ApplicationResources"},
      {u"ResourceSet", u"Root", 3, kGet, 0, 0, u"ResourceSet"},
      {u"ResourceAssetCollection", u"item", 0, kGet, 1, 0, u"ResourceAssetList"},
      {u"ResourceAssetCollection", u"ItemByUseAs", 4, kMethod, 1, 0, u"ResourceAssetCollection"},
      {u"ResourceAsset", u"UseAs", 0, kGet, 0, 0, u"ResourceAsset"},
      {u"ResourcePropertyCollection", u"count", 1, kGet, 0, 0, u"ResourcePropertyList"},
      {u"ResourceProperty", u"description", 2, kPut, 1, 0, u"ResourceProperty"},
      {u"ResolveEntityInfo", u"IsDocType", 6, kMethod, 0, 0, u"ResolveEntityInfo"},
      {u"DOMImplementation", u"hasFeature", 0, kMethod, 2, 0, u"DOMImplementation"},
      {u"_ResourceManager", u"ControlInTab", 9, kGet, 1, 0, u"_ResourceManager"},
      {u"AttributeInspector", u"CancelChange", 5, kMethod, 0, 0, u"AttributeInspector"},
      {u"ElementList", u"item", 2, kGet, 1, 0, u"ElementList"},
      {u"ElementList", u"RemoveTab", 0xe, kMethod, 1, 0, u"ElementList"},
      {u"ElementListItem", u"UsageCount", 3, kGet, 0, 0, u"ElementListItem"},
      {u"DOMElement", u"setAttributeNS", 0x194, kMethod, 3, 0, u"DOMElement"},
      {u"DOMElement", u"childNodes", 216, kGet, 0, 0, u"DOMNode"},
      {u"DOMAttr", u"prefix", 0x191, kPut, 1, 0, u"DOMAttr"},
      {u"DOMCDATASection", u"splitText", 0x191, kMethod, 1, 0, u"DOMText"},
      {u"DOMComment", u"replaceData", 0x133, kMethod, 3, 0, u"DOMCharacterData"},
      {u"DOMProcessingInstruction", u"data", 0x12e, kPut, 1, 0, u"DOMProcessingInstruction"},
      {u"DOMNamedNodeMap", u"removeNamedItemNS", 7, kMethod, 2, 0, u"DOMNamedNodeMap"},
      {u"DOMNodeList", u"length", 1, kGet, 0, 0, u"DOMNodeList"},
      {u"DOMEntity", u"notationName", 0x12f, kGet, 0, 0, u"DOMEntity"},
      {u"DOMDocumentType", u"addAttribute", 0x13f, kMethod, 6, 4, u"DOMDocumentType"},
      {u"DOMDocumentType", u"hasChildElementType", 0x147, kGet, 2, 0, u"DOMDocumentType"},
      {u"DocumentHost", u"NoticeBox", 0xc, kMethod, 5, 0, u"DocumentHost"},
      {u"DOMCSSStyleSheet", u"href", 5, kGet, 0, 0, u"StyleSheet"},
      {u"DOMCSSStyleSheet", u"deleteRule", 0x104, kMethod, 1, 0, u"DOMCSSStyleSheet"},
      {u"DOMCSSUnknownRule", u"cssText", 2, kPut, 1, 0, u"DOMCSSRule"},
      {u"DOMCSSStyleRule", u"Style", 0x102, kGet, 0, 0, u"DOMCSSStyleRule"},
      {u"DOMCSSStyleDeclaration", u"setProperty", 6, kMethod, 3, 0, u"DOMCSSStyleDeclaration"},
      {u"TreatAsList", u"type", 1, kGet, 0, 0, u"TreatAsList"},
      {u"TogglingElements", u"Underline", 4, kGet, 0, 0, u"TogglingElements"},
      {u"_Font", u"Citation", 8, kPut, 1, 0, u"_Font"},
      {u"Find", u"Execute", 0, kMethod, 10, 10, u"Find"},
      {u"ValidationError", u"ErrorLevel", 2, kGet, 0, 0, u"ValidationError"},
      {u"CanElement", u"Required", 2, kGet, 0, 0, u"CanElement"},
      {u"FX", u"HTML", 6, kMethod, 6, 0, u"FX"},
      {u"InPlaceControl", u"ShouldCreate", 8, kPut, 1, 0, u"InPlaceControl"},
      {u"StyleElements", u"Insert", 3, kMethod, 2, 0, u"StyleElements"},
      {u"Assets", u"SelectFolder", 2, kMethod, 1, 0, u"Assets"},
      {u"CommandBars", u"Add", 1, kMethod, 2, 0, u"CommandBars"},
      {u"CommandBarControls", u"item", 3, kGet, 1, 0, u"CommandBarControls"},
      {u"CommandBarButton", u"Execute", 3, kMethod, 0, 0, u"CommandBarControl"},
      {u"CommandBarPopup", u"faceId", 0x20006, kPut, 1, 0, u"CommandBarPopup"},
  };
  auto types = typesByName(*pvQuentaTypeLib());
  for (const Case& c : cases) {
    const std::u16string label = std::u16string(c.interface) + u"." + c.member;
    SCOPED_TRACE(std::string(label.begin(), label.end()));
    ASSERT_TRUE(types.count(c.interface));
    ITypeInfo& info = *types[c.interface].Get();
    LPOLESTR names[] = {const_cast<LPOLESTR>(c.member)};
    MEMBERID id = MEMBERID_NIL;
    EXPECT_EQ(info.GetIDsOfNames(names, 1, &id), S_OK);
    EXPECT_EQ(id, c.id);
    std::u16string owner;
    // Searched by the expected id and not by the one just found, so a wrong name lookup doesn't
    // upset the checks that follow.
    const FUNCDESC* func = describe(info, c.id, c.kind, owner);
    ASSERT_NE(func, nullptr);
    EXPECT_EQ(owner, c.owner);
    EXPECT_EQ(func->cParams, c.params);
    SHORT withDefaults = 0;
    // Counts the parameters marked as having a default: OpenString has 5 among its 6, Execute of
    // Find has all 10, and InsertTable has none among 8.
    for (SHORT p = 0; p < func->cParams; ++p)
      if (func->lprgelemdescParam[p].paramdesc.wParamFlags & PARAMFLAG_FHASDEFAULT) ++withDefaults;
    EXPECT_EQ(withDefaults, c.withDefaults);
  }
}

TEST_F(TypeLibrary, OnlyTheInterfacesThatAddNothingToTheirBaseHaveNoMembers) {
  // Own members are meant: Range is listed though it answers MoveDown, which it inherits from
  // Selection.
  const std::set<std::u16string> memberless = {u"DOMEntityReference", u"DOMComment",    u"DOMDocumentFragment",
                                               u"DOMCDATASection",    u"DOMCharacterReference", u"Range",
                                               u"DOMCSSUnknownRule"};
  for (auto& [name, info] : typesByName(*pvQuentaTypeLib())) {
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    // Both answers are taken while attr is still valid; it is given back before the continue can
    // skip the rest.
    const bool isInterface = attr->typekind == TKIND_DISPATCH;
    const bool hasMembers = attr->cFuncs > 0;
    info->ReleaseTypeAttr(attr);
    if (!isInterface) continue;
    // Exactly one side may be true. Range has no members and is listed, Selection has members and
    // isn't; an unlisted interface without members fails, and so does a listed one that has gained
    // some.
    EXPECT_NE(hasMembers, memberless.count(name) == 1) << std::string(name.begin(), name.end());
  }
}

TEST_F(TypeLibrary, ParametersAreFoundByNameAndTheirIdsAreTheirPlaces) {
  auto types = typesByName(*pvQuentaTypeLib());
  struct Case {
    const char16_t* interface;
    // The member comes first, then parameters of it in whatever order, and ids answers in the same
    // places: OpenString is member 7, editaswellformed its parameter 5 and FileName its parameter
    // 2, counted from 0.
    std::vector<const char16_t*> names;
    std::vector<MEMBERID> ids;
  };
  const Case cases[] = {
      {u"Documents", {u"OpenString", u"editaswellformed", u"FileName"}, {7, 5, 2}},
      {u"Selection", {u"Contains", u"IncludeSelOnEdge", u"Selection"}, {0x57, 1, 0}},
      {u"_Document", {u"ClearNodeChangedStatesbyKey", u"deep", u"inNode", u"key"}, {62, 2, 1, 0}},
      {u"DOMNode", {u"replaceChild", u"oldChild"}, {211, 1}},
      {u"CommandBars", {u"Add", u"positon"}, {1, 1}},
      {u"Find", {u"Execute", u"SetFindDialogOptions", u"findstring"}, {0, 9, 0}},
  };
  for (const Case& c : cases) {
    std::vector<LPOLESTR> names;
    for (const char16_t* name : c.names) names.push_back(const_cast<LPOLESTR>(name));
    // One slot for every name, because GetIDsOfNames writes as many ids as it is given names.
    std::vector<MEMBERID> ids(names.size(), 0);
    EXPECT_EQ(types[c.interface]->GetIDsOfNames(names.data(), static_cast<UINT>(names.size()), ids.data()), S_OK);
    EXPECT_EQ(ids, c.ids);
  }
}

TEST_F(TypeLibrary, EnumerationsHaveTheirConstants) {
  auto types = typesByName(*pvQuentaTypeLib());
  auto constants = [&](const char16_t* name) {
    std::vector<std::pair<std::u16string, LONG>> found;
    // The constants are listed in the library's order, so the comparisons below check order, names
    // and values together. The name must be one that exists, since a new map entry would hold a
    // null pointer.
    ITypeInfo& info = *types[name].Get();
    TYPEATTR* attr = nullptr;
    info.GetTypeAttr(&attr);
    for (UINT i = 0; i < attr->cVars; ++i) {
      VARDESC* var = nullptr;
      info.GetVarDesc(i, &var);
      // The value lies behind the descriptor's pointer, so name and number are copied before it is
      // released.
      found.emplace_back(nameOf(info, var->memid), var->lpvarValue->lVal);
      info.ReleaseVarDesc(var);
    }
    info.ReleaseTypeAttr(attr);
    return found;
  };
  using Constants = std::vector<std::pair<std::u16string, LONG>>;
  EXPECT_EQ(constants(u"PVMovementType"), (Constants{{u"pvMove", 0}, {u"pvExtend", 1}}));
  EXPECT_EQ(constants(u"PVDocViewType"), (Constants{{u"pvViewUnspecified", -1}, {u"pvViewNormal", 0},
                                                    {u"pvViewTagsOn", 1}, {u"pvViewPlainText", 2},
                                                    {u"pvViewBrowse", 3}}));
  const Constants errors = constants(u"ValidationErrorType");
  // Later lines read entries 129 and 130 and the last one, so a wrong size must end the test here.
  ASSERT_EQ(errors.size(), 145u);
  // The values run in two blocks: entries 0 to 129 equal their index, and entry 130 jumps to 190.
  // The last, entry 144, is therefore 190 + 14 = 204.
  for (std::size_t i = 0; i < errors.size(); ++i)
    EXPECT_EQ(errors[i].second, static_cast<LONG>(i < 130 ? i : 190 + (i - 130))) << i;
  EXPECT_EQ(errors.front().first, u"vetNoError");
  EXPECT_EQ(errors[129].first, u"vetBadCaracterRef");
  EXPECT_EQ(errors[130].first, u"vetLINK");
  EXPECT_EQ(errors.back().first, u"vetCancel");
  EXPECT_EQ(constants(u"PVCursorType").size(), 28u);
  EXPECT_EQ(constants(u"PVHelpType").back(), (std::pair<std::u16string, LONG>{u"pvHelpTipOfTheDay", 9}));
}

// A plain TEST, without the fixture the others use, because this one installs a class registry
// itself.
TEST(TypeLibraryRegistration, AnUnregisteredLibraryIsNotLoaded) {
  PVRegistry empty((std::filesystem::temp_directory_path() / "qn-automation-none" / "registry.dat").string());
  pvSetClassRegistry(&empty);
  ITypeLib* library = nullptr;
  // Version 1.0 and locale 0x409 are those the library reports about itself, so the refusal is
  // down to the missing registration and not to a mismatch.
  EXPECT_EQ(LoadRegTypeLib(LIBID_Quenta, 1, 0, 0x409, &library), TYPE_E_LIBNOTREGISTERED);
  // The global setting holds the address of a local, so it has to be cleared before the function
  // returns.
  pvSetClassRegistry(nullptr);
}
