/*
 * Checks how type libraries are built from constant tables and read back through ITypeLib and
 * ITypeInfo. Members belong to interfaces, and interfaces, classes and enumerations belong to a
 * library, which the tests hand to pvLoadTypeLibData or pvTypeLibDataProblems. Good tables are
 * read back by index, name and GUID, while faulty ones must give their problems in a fixed order.
 * The registration test also sets a process-wide registry and has to take it back before it ends.
 * Descriptions got from a type are released through that same type.
 */
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvtypelib.h"
#include "platform/com/pvtypemembers.h"
#include "platform/registry/pvregistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

// A small library: a base interface, one derived from it, a class and an enumeration.
constexpr PVTlMember kShapeMembers[] = {
    {0, INVOKE_PROPERTYGET, u"name", u"", u"BSTR", u"The shape's name."},
    {1, INVOKE_FUNC, u"MoveBy", u"long dx, [optional] VARIANT dy", u"void", u"Moves the shape."},
};
// The order here is the index GetFuncDesc takes: the Width getter is 0, its setter 1, Kind 2 and
// Clone 3. Getter and setter share id 300, so an id alone does not pick out one function.
constexpr PVTlMember kBoxMembers[] = {
    {300, INVOKE_PROPERTYGET, u"Width", u"", u"long", u""},
    {300, INVOKE_PROPERTYPUT, u"Width", u"long value", u"void", u""},
    {301, INVOKE_PROPERTYGET, u"Kind", u"", u"BoxKind", u""},
    {302, INVOKE_FUNC, u"Clone", u"[in, out] VARIANT* where", u"Box*", u""},
};
// Neither Nothing nor Missing is declared in the broken library, so this one member gives two
// problems, one for its parameter and one for its result.
constexpr PVTlMember kBrokenMembers[] = {
    {1, INVOKE_FUNC, u"Bad", u"Nothing x", u"Missing*", u""},
};
// The position in this table is the type's index in the library, and one test reaches Box as
// kInterfaces[1]. Shape is Box's base by name, so renaming one entry means changing the other.
constexpr PVTlInterface kInterfaces[] = {
    {u"Shape", pvGuid("7E570000-0000-4000-8000-000000000001"), u"IDispatch",
     TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE, u"A shape.", kShapeMembers},
    {u"Box", pvGuid("7E570000-0000-4000-8000-000000000002"), u"Shape",
     TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE, u"A box.", kBoxMembers},
    {u"Events", pvGuid("7E570000-0000-4000-8000-000000000003"), u"IDispatch", 0, u"", {}},
};
// The second entry carries two flags at once, so a reader that keeps only one of them is caught by
// the GetImplTypeFlags check.
constexpr PVTlImplType kBoxClassTypes[] = {{u"Box", IMPLTYPEFLAG_FDEFAULT},
                                           {u"Events", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
constexpr PVTlCoclass kCoclasses[] = {
    {u"BoxClass", pvGuid("7E570000-0000-4000-8000-000000000010"), TYPEFLAG_FCANCREATE, u"", kBoxClassTypes}};
// The value 5 differs from the position 1, so mixing up a constant's index and its value would
// show.
constexpr PVTlConstant kKinds[] = {{u"bkPlain", 0}, {u"bkRound", 5}};
constexpr PVTlEnum kEnums[] = {{u"BoxKind", u"", kKinds}};
constexpr PVTlLibrary kLibrary = {u"Shapes", pvGuid("7E570000-0000-4000-8000-0000000000FF"), 1, 0, 0x409,
                                  u"Shapes for tests.", kInterfaces, kCoclasses, kEnums};

// The base Nobody is in no table, which gives the first of the three problems expected from this
// library.
constexpr PVTlInterface kBrokenInterfaces[] = {
    {u"Broken", pvGuid("7E570000-0000-4000-8000-000000000004"), u"Nobody", 0, u"", kBrokenMembers}};
constexpr PVTlLibrary kBrokenLibrary = {u"Broken", pvGuid("7E570000-0000-4000-8000-0000000000FE"), 1, 0, 0x409,
                                        u"", kBrokenInterfaces, {}, {}};

// Finds a type of kLibrary by comparing the documented name of each entry in turn. The result is
// empty when no name matches, so a caller that passes a new name should check it before use.
PVComPtr<ITypeInfo> infoOf(const char16_t* name) {
  PVComPtr<ITypeLib> library;
  EXPECT_EQ(pvLoadTypeLibData(kLibrary, library.Put()), S_OK);
  for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
    BSTR found = nullptr;
    library->GetDocumentation(static_cast<INT>(i), &found, nullptr, nullptr, nullptr);
    // The comparison reads the string's memory, so its outcome is kept before the string is freed.
    const bool same = pvBstrView(found) == name;
    SysFreeString(found);
    PVComPtr<ITypeInfo> info;
    if (same && SUCCEEDED(library->GetTypeInfo(i, info.Put()))) return info;
  }
  return {};
}

// Takes over the string: the text is copied out first and the BSTR then freed, so the caller must
// not use or free it afterwards.
std::u16string take(BSTR text) {
  std::u16string s(pvBstrView(text));
  SysFreeString(text);
  return s;
}

}  // namespace

TEST(TypeLib, TheTableReadsWithoutProblemsAndAFaultyOneTellsThem) {
  EXPECT_TRUE(pvTypeLibDataProblems(kLibrary).empty());
  const std::vector<std::u16string> problems = pvTypeLibDataProblems(kBrokenLibrary);
  // The count is asserted, not just expected, because indexing a shorter vector below would run
  // past its end.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0], u"Broken: unknown base Nobody");
  EXPECT_EQ(problems[1], u"Broken.Bad: unknown type Nothing");
  EXPECT_EQ(problems[2], u"Broken.Bad: unknown result type Missing*");
}

// A table no other test loads: its members are made by whichever reading
// comes first, so each road must make them (the library lives for the process).
constexpr PVTlMember kSolidMembers[] = {{7, INVOKE_PROPERTYGET, u"Volume", u"", u"double", u""}};
constexpr PVTlMember kCubeMembers[] = {{8, INVOKE_FUNC, u"Turn", u"long quarter", u"Cube*", u""}};
// Missing is unknown, but the test never opens Pyramid itself, so this fault is reported only if
// the problem check reads the members on its own.
constexpr PVTlMember kPyramidMembers[] = {{9, INVOKE_PROPERTYGET, u"Apex", u"", u"Missing", u""}};
constexpr PVTlInterface kSolidInterfaces[] = {
    {u"Solid", pvGuid("7E570000-0000-4000-8000-000000000021"), u"IDispatch", 0, u"", kSolidMembers},
    {u"Cube", pvGuid("7E570000-0000-4000-8000-000000000022"), u"Solid", 0, u"", kCubeMembers},
    {u"Pyramid", pvGuid("7E570000-0000-4000-8000-000000000023"), u"Solid", 0, u"", kPyramidMembers}};
constexpr PVTlLibrary kSolidLibrary = {u"Solids", pvGuid("7E570000-0000-4000-8000-0000000000FD"), 1, 0, 0x409,
                                       u"", kSolidInterfaces, {}, {}};

// The order of calls matters here: Cube's attributes come first, then a name from its base, then a
// search of the whole library. Loading kSolidLibrary in another test would let that test make the
// members first and empty this one of its meaning.
TEST(TypeLib, MembersAreMadeByTheirFirstReaderWhicheverItIs) {
  PVComPtr<ITypeLib> library;
  ASSERT_EQ(pvLoadTypeLibData(kSolidLibrary, library.Put()), S_OK);
  PVComPtr<ITypeInfo> cube;
  ASSERT_EQ(library->GetTypeInfo(1, cube.Put()), S_OK);
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(cube->GetTypeAttr(&attr), S_OK);
  // Only Cube's own Turn is counted. Volume belongs to Solid and is reached by walking to the
  // base.
  EXPECT_EQ(attr->cFuncs, 1);
  cube->ReleaseTypeAttr(attr);
  // The base's member, found through the derived type before the base was read.
  std::u16string volume = u"Volume";
  // LPOLESTR points to writable text, so the name is kept in a string of its own and not passed as
  // a literal.
  LPOLESTR names[] = {volume.data()};
  MEMBERID id = 0;
  ASSERT_EQ(cube->GetIDsOfNames(names, 1, &id), S_OK);
  EXPECT_EQ(id, 7);
  std::u16string turn = u"Turn";
  BOOL found = 0;
  // Turn is a member and not a type, so a search that looked at type names alone would miss it.
  ASSERT_EQ(library->IsName(turn.data(), 0, &found), S_OK);
  EXPECT_TRUE(found);
  // The problems of members never read are told all the same.
  const std::vector<std::u16string> problems = pvTypeLibDataProblems(kSolidLibrary);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], u"Pyramid.Apex: unknown result type Missing");
}

TEST(TypeLib, TypesComeInterfacesFirstThenClassesThenEnumerations) {
  PVComPtr<ITypeLib> library;
  ASSERT_EQ(pvLoadTypeLibData(kLibrary, library.Put()), S_OK);
  // Three interfaces, one class and one enumeration make five, and the loop below relies on that
  // count.
  ASSERT_EQ(library->GetTypeInfoCount(), 5u);
  // Events is declared with no flags at all and is still expected as a dispatch type, just like
  // the two dual interfaces.
  const TYPEKIND expected[] = {TKIND_DISPATCH, TKIND_DISPATCH, TKIND_DISPATCH, TKIND_COCLASS, TKIND_ENUM};
  for (UINT i = 0; i < 5; ++i) {
    TYPEKIND kind{};
    ASSERT_EQ(library->GetTypeInfoType(i, &kind), S_OK);
    EXPECT_EQ(kind, expected[i]) << i;
  }
  TLIBATTR* attr = nullptr;
  ASSERT_EQ(library->GetLibAttr(&attr), S_OK);
  EXPECT_EQ(attr->guid, kLibrary.libid);
  EXPECT_EQ(attr->lcid, 0x409u);
  library->ReleaseTLibAttr(attr);
  PVComPtr<ITypeInfo> byGuid;
  ASSERT_EQ(library->GetTypeInfoOfGuid(kInterfaces[1].iid, byGuid.Put()), S_OK);
  BSTR name = nullptr;
  // MEMBERID_NIL asks for the documentation of the type itself instead of one of its members.
  byGuid->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
  EXPECT_EQ(take(name), u"Box");
}

TEST(TypeLib, MembersDescribeTheirKindsParametersAndResults) {
  PVComPtr<ITypeInfo> box = infoOf(u"Box");
  ASSERT_TRUE(box);
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(box->GetTypeAttr(&attr), S_OK);
  EXPECT_EQ(attr->typekind, TKIND_DISPATCH);
  // Box's own four entries, with the getter and setter of Width counted apart. The two from Shape
  // are not included.
  EXPECT_EQ(attr->cFuncs, 4);
  EXPECT_TRUE(attr->wTypeFlags & TYPEFLAG_FDUAL);
  box->ReleaseTypeAttr(attr);

  FUNCDESC* put = nullptr;
  // Index 1 is the setter. The getter at index 0 has the same id, so the invoke kind checked below
  // is what tells them apart.
  ASSERT_EQ(box->GetFuncDesc(1, &put), S_OK);
  EXPECT_EQ(put->memid, 300);
  EXPECT_EQ(put->invkind, INVOKE_PROPERTYPUT);
  ASSERT_EQ(put->cParams, 1);
  EXPECT_EQ(put->lprgelemdescParam[0].tdesc.vt, VT_I4);
  box->ReleaseFuncDesc(put);

  FUNCDESC* clone = nullptr;
  ASSERT_EQ(box->GetFuncDesc(3, &clone), S_OK);
  // A result written as Box* becomes two steps, a pointer and behind it a user-defined type, which
  // is known only by a reference number.
  EXPECT_EQ(clone->elemdescFunc.tdesc.vt, VT_PTR);
  EXPECT_EQ(clone->elemdescFunc.tdesc.lptdesc->vt, VT_USERDEFINED);
  const ELEMDESC& where = clone->lprgelemdescParam[0];
  EXPECT_EQ(where.tdesc.vt, VT_PTR);
  EXPECT_EQ(where.tdesc.lptdesc->vt, VT_VARIANT);
  EXPECT_EQ(where.paramdesc.wParamFlags, PARAMFLAG_FIN | PARAMFLAG_FOUT);
  PVComPtr<ITypeInfo> result;
  // The reference number is resolved by the type info that gave it out. Here it leads from Box
  // back to Box, since Clone returns its own kind.
  ASSERT_EQ(box->GetRefTypeInfo(clone->elemdescFunc.tdesc.lptdesc->hreftype, result.Put()), S_OK);
  BSTR name = nullptr;
  result->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
  EXPECT_EQ(take(name), u"Box");
  // The description goes last, because where is a reference into it and the reference number above
  // was read from it.
  box->ReleaseFuncDesc(clone);

  HREFTYPE base = 0;
  // For an interface, implemented type 0 is its base, so this is the step from Box to Shape.
  ASSERT_EQ(box->GetRefTypeOfImplType(0, &base), S_OK);
  PVComPtr<ITypeInfo> shape;
  ASSERT_EQ(box->GetRefTypeInfo(base, shape.Put()), S_OK);
  FUNCDESC* move = nullptr;
  ASSERT_EQ(shape->GetFuncDesc(1, &move), S_OK);
  ASSERT_EQ(move->cParams, 2);
  // The table says only [optional] for dy. The in flag is expected as well, because a parameter
  // that states no direction counts as an input.
  EXPECT_EQ(move->lprgelemdescParam[1].paramdesc.wParamFlags, PARAMFLAG_FIN | PARAMFLAG_FOPT);
  shape->ReleaseFuncDesc(move);
}

TEST(TypeLib, NamesAreFoundWithoutRegardToCaseAlsoInTheBase) {
  PVComPtr<ITypeInfo> box = infoOf(u"Box");
  struct Case {
    std::vector<const char16_t*> names;
    HRESULT result;
    std::vector<MEMBERID> ids;
  };
  // The first name in a row is the member and gives its id, while the later ones are its
  // parameters and give their positions. For moveby, DY, dx that is id 1, then 1 and 0, in the
  // order asked and not in the order declared. One unknown name fails the call, but the names that
  // were found still get their ids, as the dz row shows.
  const Case cases[] = {
      {{u"width"}, S_OK, {300}},
      {{u"NAME"}, S_OK, {0}},
      {{u"moveby", u"DY", u"dx"}, S_OK, {1, 1, 0}},
      {{u"MoveBy", u"dz"}, DISP_E_UNKNOWNNAME, {1, MEMBERID_NIL}},
      {{u"Height"}, DISP_E_UNKNOWNNAME, {MEMBERID_NIL}},
  };
  for (const Case& c : cases) {
    std::vector<LPOLESTR> names;
    for (const char16_t* n : c.names) names.push_back(const_cast<LPOLESTR>(n));
    // The filler 12345 is no id in the tables, so an entry the call leaves unwritten does not
    // match the expected ids.
    std::vector<MEMBERID> ids(names.size(), 12345);
    EXPECT_EQ(box->GetIDsOfNames(names.data(), static_cast<UINT>(names.size()), ids.data()), c.result);
    EXPECT_EQ(ids, c.ids);
  }
  BSTR names[3] = {};
  UINT count = 0;
  // Member 1 belongs to Shape but is asked for through Box. The member's name comes first and its
  // parameters follow in declared order, which makes three.
  ASSERT_EQ(box->GetNames(1, names, 3, &count), S_OK);
  ASSERT_EQ(count, 3u);
  EXPECT_EQ(take(names[0]), u"MoveBy");
  EXPECT_EQ(take(names[1]), u"dx");
  EXPECT_EQ(take(names[2]), u"dy");
  BSTR help = nullptr;
  ASSERT_EQ(box->GetDocumentation(1, nullptr, &help, nullptr, nullptr), S_OK);
  EXPECT_EQ(take(help), u"Moves the shape.");
}

TEST(TypeLib, EnumerationsAndClassesAnswerTheirParts) {
  PVComPtr<ITypeInfo> kinds = infoOf(u"BoxKind");
  VARDESC* round = nullptr;
  ASSERT_EQ(kinds->GetVarDesc(1, &round), S_OK);
  EXPECT_EQ(round->varkind, VAR_CONST);
  EXPECT_EQ(round->lpvarValue->lVal, 5);
  BSTR name = nullptr;
  // The memid from the description leads back to the constant's name, so the two lookups have to
  // agree.
  ASSERT_EQ(kinds->GetDocumentation(round->memid, &name, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(take(name), u"bkRound");
  kinds->ReleaseVarDesc(round);
  VARDESC* none = nullptr;
  // BoxKind has two constants, so index 2 is the first one past the end.
  EXPECT_EQ(kinds->GetVarDesc(2, &none), TYPE_E_ELEMENTNOTFOUND);

  PVComPtr<ITypeInfo> coclass = infoOf(u"BoxClass");
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(coclass->GetTypeAttr(&attr), S_OK);
  // One for Box and one for Events, since a source interface counts as an implemented type too.
  EXPECT_EQ(attr->cImplTypes, 2);
  coclass->ReleaseTypeAttr(attr);
  INT flags = 0;
  ASSERT_EQ(coclass->GetImplTypeFlags(1, &flags), S_OK);
  EXPECT_EQ(flags, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
}

TEST(TypeLib, LoadRegTypeLibFindsACompiledLibraryOnlyOnceRegistered) {
  // The process id in the folder name keeps test processes that run at the same time from sharing
  // one registry file.
  const auto folder = std::filesystem::temp_directory_path() / ("qn-tlb-" + std::to_string(::getpid()));
  PVRegistry registry((folder / "registry.dat").string());
  // This has to come before the first lookup, since loading and registering below are checked
  // against this registry.
  pvSetClassRegistry(&registry);
  pvAddTypeLibResource(kLibrary);
  PVComPtr<ITypeLib> library;
  // Adding the table as a resource is not enough: without registry entries the library stays
  // unknown.
  EXPECT_EQ(LoadRegTypeLib(kLibrary.libid, 1, 0, 0, library.Put()), TYPE_E_LIBNOTREGISTERED);
  PVComPtr<ITypeLib> data;
  ASSERT_EQ(pvLoadTypeLibData(kLibrary, data.Put()), S_OK);
  ASSERT_EQ(RegisterTypeLib(data.Get(), u"/opt/shapes/program", u"/opt/shapes"), S_OK);
  ASSERT_EQ(LoadRegTypeLib(kLibrary.libid, 1, 0, 0, library.Put()), S_OK);
  EXPECT_EQ(library.Get(), data.Get()) << "one library per table";
  EXPECT_EQ(registry.GetString(u"Classes\\TypeLib\\{7E570000-0000-4000-8000-0000000000FF}\\1.0\\0\\linux64", u""),
            u"/opt/shapes/program");
  EXPECT_EQ(registry.GetString(u"Classes\\Interface\\{7E570000-0000-4000-8000-000000000002}\\TypeLib", u""),
            u"{7E570000-0000-4000-8000-0000000000FF}");
  // Only version 1.0 was registered, and asking for major version 2 must not fall back to it.
  EXPECT_EQ(LoadRegTypeLib(kLibrary.libid, 2, 0, 0, library.Put()), TYPE_E_LIBNOTREGISTERED);

  // Unregistering has to undo the interface keys as well as the library's own, which is why both
  // are looked up afterwards.
  ASSERT_EQ(UnRegisterTypeLib(kLibrary.libid, 1, 0, 0, SYS_WIN64), S_OK);
  EXPECT_FALSE(registry.HasKey(u"Classes\\TypeLib\\{7E570000-0000-4000-8000-0000000000FF}"));
  EXPECT_FALSE(registry.HasKey(u"Classes\\Interface\\{7E570000-0000-4000-8000-000000000002}"));
  EXPECT_EQ(LoadRegTypeLib(kLibrary.libid, 1, 0, 0, library.Put()), TYPE_E_LIBNOTREGISTERED);
  // The registry is a local of this test, so the process-wide pointer is cleared before it goes
  // out of scope.
  pvSetClassRegistry(nullptr);
  std::filesystem::remove_all(folder);
}

namespace {

// The quoted defaults hold a comma, square brackets and parentheses, the same characters that
// separate parameters and enclose attributes. They come out whole only if the reader leaves quoted
// text alone.
constexpr PVTlMember kStretchMembers[] = {
    {1, INVOKE_FUNC, u"Stretch",
     u"[optional, defaultvalue(2)] long times, [optional, defaultvalue(\"x, y\")] BSTR axes, "
     u"[optional, defaultvalue(-1)] VARIANT_BOOL keep, [optional, defaultvalue(5)] Kind kind, "
     u"[optional, defaultvalue(0x10)] VARIANT any, [optional] VARIANT plain, "
     u"[optional, defaultvalue(\"[a], (b)\")] BSTR marks",
     u"void", u""},
};
// One fault for each parameter: a word where a number belongs, a text for a long, and an attribute
// that does not exist.
constexpr PVTlMember kBadDefaultMembers[] = {
    {1, INVOKE_FUNC, u"Bad", u"[optional, defaultvalue(many)] long count, [defaultvalue(\"a\")] long number, "
                             u"[sideways] long turned",
     u"void", u""},
};
constexpr PVTlConstant kKindConstants[] = {{u"kFive", 5}};
constexpr PVTlEnum kKindEnums[] = {{u"Kind", u"", kKindConstants}};
constexpr PVTlInterface kStretchInterfaces[] = {
    {u"Stretcher", pvGuid("7E570000-0000-4000-8000-000000000020"), u"IDispatch", TYPEFLAG_FDUAL, u"", kStretchMembers},
    {u"BadDefaults", pvGuid("7E570000-0000-4000-8000-000000000021"), u"IDispatch", TYPEFLAG_FDUAL, u"",
     kBadDefaultMembers}};
// The pair {kStretchInterfaces, 1} takes just the first interface, so the faults of BadDefaults
// stay out of the library that must be free of problems.
constexpr PVTlLibrary kStretchLibrary = {u"Stretch", pvGuid("7E570000-0000-4000-8000-0000000000FD"), 1, 0, 0x409,
                                         u"", {kStretchInterfaces, 1}, {}, kKindEnums};
// Starts at the second interface and takes one, so this library holds only the faulty defaults.
constexpr PVTlLibrary kBadDefaultLibrary = {u"BadDefaults", pvGuid("7E570000-0000-4000-8000-0000000000FC"), 1, 0,
                                            0x409, u"", {kStretchInterfaces + 1, 1}, {}, {}};

}  // namespace

TEST(TypeLib, DefaultValuesTakeTheirParametersTypes) {
  EXPECT_TRUE(pvTypeLibDataProblems(kStretchLibrary).empty());
  PVComPtr<ITypeLib> library;
  ASSERT_EQ(pvLoadTypeLibData(kStretchLibrary, library.Put()), S_OK);
  PVComPtr<ITypeInfo> info;
  ASSERT_EQ(library->GetTypeInfo(0, info.Put()), S_OK);
  FUNCDESC* func = nullptr;
  ASSERT_EQ(info->GetFuncDesc(0, &func), S_OK);
  ASSERT_EQ(func->cParams, 7);
  struct Case {
    VARTYPE vt;
    LONG number;  // for the numeric ones
    const char16_t* text;
  };
  // These rows stand for parameters 0 to 4 in order. Kind is an enumeration and its default 5
  // arrives as VT_I4, and the VARIANT default 0x10 arrives as VT_I4 with the value 16. Parameters
  // 5 and 6 are checked on their own.
  const Case cases[] = {
      {VT_I4, 2, nullptr}, {VT_BSTR, 0, u"x, y"}, {VT_BOOL, -1, nullptr}, {VT_I4, 5, nullptr}, {VT_I4, 16, nullptr},
  };
  const PARAMDESC& marks = func->lprgelemdescParam[6].paramdesc;
  ASSERT_NE(marks.pparamdescex, nullptr);
  EXPECT_EQ(pvBstrView(marks.pparamdescex->varDefaultValue.bstrVal), u"[a], (b)") << "brackets inside quotes";
  for (std::size_t p = 0; p < std::size(cases); ++p) {
    SCOPED_TRACE(p);
    const PARAMDESC& param = func->lprgelemdescParam[p].paramdesc;
    // The tables give no direction here either, so the in flag comes from the reader, and the
    // default adds its own flag to the optional one.
    EXPECT_EQ(param.wParamFlags, PARAMFLAG_FIN | PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT);
    ASSERT_NE(param.pparamdescex, nullptr);
    const VARIANT& value = param.pparamdescex->varDefaultValue;
    ASSERT_EQ(value.vt, cases[p].vt);
    // Each type is read from its own member of the union. A VT_BOOL fills only the 16 bits of
    // boolVal, so reading lVal for it could bring in unrelated bits.
    if (value.vt == VT_BSTR)
      EXPECT_EQ(pvBstrView(value.bstrVal), cases[p].text);
    else
      EXPECT_EQ(value.vt == VT_BOOL ? value.boolVal : value.lVal, cases[p].number);
  }
  const PARAMDESC& plain = func->lprgelemdescParam[5].paramdesc;
  EXPECT_EQ(plain.wParamFlags, PARAMFLAG_FIN | PARAMFLAG_FOPT);
  // Without a default there is no extra description, so code that reads one must test the flag or
  // the pointer first.
  EXPECT_EQ(plain.pparamdescex, nullptr);
  // The references marks and plain point into this description, so it is released only after the
  // last check on them.
  info->ReleaseFuncDesc(func);

  const std::vector<std::u16string> problems = pvTypeLibDataProblems(kBadDefaultLibrary);
  ASSERT_EQ(problems.size(), 3u);
  // The problems follow the order of the parameters, and the message quotes the default as it was
  // written.
  EXPECT_EQ(problems[0], u"BadDefaults.Bad: malformed default many");
  EXPECT_EQ(problems[1], u"BadDefaults.Bad: default \"a\" does not fit its parameter");
  EXPECT_EQ(problems[2], u"BadDefaults.Bad: unknown attribute sideways");
}

TEST(TypeLib, MembersAreVisitedNearestFirstThroughTheBases) {
  PVComPtr<ITypeInfo> box = infoOf(u"Box");
  std::vector<std::pair<std::u16string, MEMBERID>> seen;
  // The visitor's answer steers the walk: false goes on to the next member and true ends it.
  pvVisitMembers(*box.Get(), [&](ITypeInfo& owner, const FUNCDESC& func) {
    BSTR name = nullptr;
    owner.GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
    seen.emplace_back(take(name), func.memid);
    return false;
  });
  using Seen = std::vector<std::pair<std::u16string, MEMBERID>>;
  // Width comes twice because getter and setter are separate functions. The walk then moves on to
  // Shape, and no members of IDispatch appear after it.
  EXPECT_EQ(seen, (Seen{{u"Box", 300}, {u"Box", 300}, {u"Box", 301}, {u"Box", 302}, {u"Shape", 0}, {u"Shape", 1}}));
  int visits = 0;
  // The second visit answers true, so a walk that ignored the answer would count all six members.
  pvVisitMembers(*box.Get(), [&](ITypeInfo&, const FUNCDESC&) { return ++visits == 2; });
  EXPECT_EQ(visits, 2) << "the walk stops when asked";
  const FUNCDESC* move = pvFindMember(*box.Get(), 1, INVOKE_FUNC);
  ASSERT_NE(move, nullptr) << "found in the base";
  EXPECT_EQ(move->cParams, 2);
  // Id 300 exists in Box as getter and setter only, so the lookup has to match the invoke kind as
  // well as the id.
  EXPECT_EQ(pvFindMember(*box.Get(), 300, INVOKE_FUNC), nullptr) << "a property is no method";
}
