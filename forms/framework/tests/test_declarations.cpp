// The declarations of events, methods and properties: read from a type
// library built in memory (one member per edge case), from a forms text
// box's own type information, and from the dispatch maps of the form objects.
#include "forms/framework/declarations/larkdeclarations.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvcreatetypelib.h"
#include "platform/com/pvpropertybrowsing.h"
#include "platform/com/pvtypelib.h"
#include "platform/forms2/pvfmcontrol.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace {

// The type library calls take names as non-const pointers but do not write to them, so literals
// can be passed.
LPOLESTR olestr(const char16_t* s) { return const_cast<LPOLESTR>(s); }

// One parameter of a test function. The type is the plain one even when byReference is set;
// addFunctions then wraps it in a pointer.
struct Param {
  VARTYPE type;
  bool byReference = false;
  const char16_t* name = u"Count";
};

// Short form of a FUNCDESC with its names. The defaults suit an event without a result;
// optionalCount counts from the last parameter backwards, as cParamsOpt does.
struct Function {
  MEMBERID id;
  INVOKEKIND kind;
  const char16_t* name;
  std::vector<Param> params;
  VARTYPE result = VT_VOID;
  int optionalCount = 0;
  WORD flags = 0;
};

// Adds the functions in list order and uses the list index as the function index, so it expects a
// type that has no functions yet. It returns void because the ASSERT macros need that; a failed
// one leaves this function but does not stop the caller.
void addFunctions(ICreateTypeInfo& type, const std::vector<Function>& functions) {
  for (UINT index = 0; index < functions.size(); ++index) {
    const Function& f = functions[index];
    // Sized in full before the loop, since by-reference parameters store addresses of these
    // elements and a growing vector would move them. They must stay alive until AddFuncDesc has
    // copied the description.
    std::vector<TYPEDESC> pointees(f.params.size());
    std::vector<ELEMDESC> params(f.params.size());
    std::vector<LPOLESTR> names{olestr(f.name)};
    for (std::size_t i = 0; i < f.params.size(); ++i) {
      pointees[i].vt = f.params[i].type;
      if (f.params[i].byReference) {
        params[i].tdesc.vt = VT_PTR;
        // By reference is described as VT_PTR to the real type, so {VT_I4, true} becomes a pointer
        // whose target is VT_I4.
        params[i].tdesc.lptdesc = &pointees[i];
      } else {
        params[i].tdesc.vt = f.params[i].type;
      }
      names.push_back(olestr(f.params[i].name));
    }
    // A put's value goes unnamed.
    if (f.kind == INVOKE_PROPERTYPUT) names.pop_back();
    FUNCDESC desc{};
    desc.memid = f.id;
    desc.funckind = FUNC_DISPATCH;
    desc.invkind = f.kind;
    desc.callconv = CC_STDCALL;
    desc.cParams = SHORT(params.size());
    desc.cParamsOpt = SHORT(f.optionalCount);
    desc.lprgelemdescParam = params.empty() ? nullptr : params.data();
    desc.elemdescFunc.tdesc.vt = f.result;
    desc.wFuncFlags = f.flags;
    ASSERT_EQ(type.AddFuncDesc(index, &desc), S_OK) << index;
    // The names are the function's own followed by its parameters': Refd passes two, while the put
    // of Count passes one.
    ASSERT_EQ(type.SetFuncAndParamNames(index, names.data(), UINT(names.size())), S_OK) << index;
  }
}

// Builds count by-value Longs named A, B, C and so on. The count may be at most 16, the length of
// the name table.
std::vector<Param> longParams(int count) {
  static const char16_t* const kNames[] = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H",
                                           u"I", u"J", u"K", u"L", u"M", u"N", u"O", u"P"};
  std::vector<Param> params;
  for (int i = 0; i < count; ++i) params.push_back({VT_I4, false, kNames[i]});
  return params;
}

// A control that describes itself by a class of the library and offers
// predefined strings for some properties.
class DeclTestControl final : public IProvideClassInfo, public IPerPropertyBrowsing {
public:
  explicit DeclTestControl(PVComPtr<ITypeInfo> coclass) : coclass_(std::move(coclass)) {}
  // Texts offered for each property id. An id without an entry is answered with E_NOTIMPL, like a
  // property that has no predefined strings.
  std::map<DISPID, std::vector<std::u16string>> predefined;

  HRESULT QueryInterface(REFIID riid, void** object) override {
    // Both bases derive from IUnknown, so IUnknown is answered through one fixed base to give the
    // object a single identity. AddRef is not called, since the count below is a constant.
    if (riid == IID_IUnknown || riid == IID_IProvideClassInfo) *object = static_cast<IProvideClassInfo*>(this);
    else if (riid == IID_IPerPropertyBrowsing) *object = static_cast<IPerPropertyBrowsing*>(this);
    else return *object = nullptr, E_NOINTERFACE;
    return S_OK;
  }
  // Constant counts: the fixture's unique_ptr owns the object, and a Release by the collecting
  // code must not delete it.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  // The caller receives a reference of its own and must release it: Share makes a second holder
  // and Detach hands that reference out, leaving coclass_ untouched.
  HRESULT GetClassInfo(ITypeInfo** info) override {
    *info = PVComPtr<ITypeInfo>::Share(coclass_.Get()).Detach();
    return S_OK;
  }
  HRESULT GetDisplayString(DISPID, BSTR*) override { return E_NOTIMPL; }
  HRESULT MapPropertyToPage(DISPID, CLSID*) override { return E_NOTIMPL; }
  // Fills two parallel arrays of equal length, texts and cookies. Arrays and strings are each
  // allocated with CoTaskMemAlloc, because by COM rules the caller frees them with CoTaskMemFree.
  HRESULT GetPredefinedStrings(DISPID id, CALPOLESTR* strings, CADWORD* cookies) override {
    const auto found = predefined.find(id);
    if (found == predefined.end()) return E_NOTIMPL;
    const std::vector<std::u16string>& texts = found->second;
    strings->cElems = cookies->cElems = ULONG(texts.size());
    strings->pElems = static_cast<LPOLESTR*>(CoTaskMemAlloc(texts.size() * sizeof(LPOLESTR)));
    cookies->pElems = static_cast<DWORD*>(CoTaskMemAlloc(texts.size() * sizeof(DWORD)));
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // One character more than the text, for the closing zero that c_str supplies.
      const std::size_t bytes = (texts[i].size() + 1) * sizeof(char16_t);
      strings->pElems[i] = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
      std::memcpy(strings->pElems[i], texts[i].c_str(), bytes);
      // Cookies start at 100, so they cannot be mistaken for the index: the second text has cookie
      // 101.
      cookies->pElems[i] = DWORD(100 + i);
    }
    return S_OK;
  }
  // The value differs from both the index and the cookie, so a test can tell that it came from
  // this call: cookie 101 gives 1010.
  HRESULT GetPredefinedValue(DISPID, DWORD cookie, VARIANT* value) override {
    value->vt = VT_I4;
    value->lVal = LONG(cookie) * 10;
    return S_OK;
  }

private:
  PVComPtr<ITypeInfo> coclass_;
};

// Member ids of the test library. 65535 and 65536 lie on the two sides of the id limit for
// methods, 15 and 16 parameters on the two sides of the count limit, and -550 stands for the
// negative standard ids.
constexpr MEMBERID kCounted = 1, kEmptyTyped = 2, kByRef = 3, kOptional = 4, kTooMany = 5;
constexpr MEMBERID kPair = 10, kGetOnly = 11, kOnePredefined = 12, kTwoPredefined = 13, kHidden = 14;
constexpr MEMBERID kFifteen = 20, kSixteen = 21, kLargeId = 65536, kJustBelow = 65535, kStandard = -550;

class Declarations : public ::testing::Test {
protected:
  void SetUp() override {
    // The library gets an empty file name and is used from memory; nothing in the fixture saves
    // it.
    ASSERT_EQ(CreateTypeLib(SYS_WIN32, olestr(u""), lib_.Put()), S_OK);
    ASSERT_EQ(lib_->SetName(olestr(u"DeclLib")), S_OK);
    PVComPtr<ICreateTypeInfo> events, control, coclass;
    ASSERT_EQ(lib_->CreateTypeInfo(olestr(u"DeclEvents"), TKIND_DISPATCH, events.Put()), S_OK);
    // Each event covers one case: a plain parameter, one whose type has no keyword, one by
    // reference, one optional, and sixteen parameters where a record keeps fifteen types.
    addFunctions(*events.Get(), {{kCounted, INVOKE_FUNC, u"Counted", {{VT_I4}}},
                           {kEmptyTyped, INVOKE_FUNC, u"Odd", {{VT_I4, false, u"First"}, {VT_EMPTY, false, u"Second"}}},
                           {kByRef, INVOKE_FUNC, u"Refd", {{VT_I4, true}}},
                           {kOptional, INVOKE_FUNC, u"Maybe", {{VT_I4}}, VT_VOID, 1},
                           {kTooMany, INVOKE_FUNC, u"Many", longParams(16)}});
    ASSERT_EQ(events->LayOut(), S_OK);
    ASSERT_EQ(lib_->CreateTypeInfo(olestr(u"DeclControl"), TKIND_DISPATCH, control.Put()), S_OK);
    // The order is part of the tests: property records are looked up by index, with Count at 0 and
    // 1, Total at 2, Style at 3 and 4, Mode at 5 and 6, Secret at 7 and 8. Add new accessors after
    // these or adjust the indexes.
    addFunctions(*control.Get(), {{kPair, INVOKE_PROPERTYGET, u"Count", {}, VT_I4},
                            {kPair, INVOKE_PROPERTYPUT, u"Count", {{VT_I4, false, u"value"}}},
                            {kGetOnly, INVOKE_PROPERTYGET, u"Total", {}, VT_I4},
                            {kOnePredefined, INVOKE_PROPERTYGET, u"Style", {}, VT_I4},
                            {kOnePredefined, INVOKE_PROPERTYPUT, u"Style", {{VT_I4, false, u"value"}}},
                            {kTwoPredefined, INVOKE_PROPERTYGET, u"Mode", {}, VT_I4},
                            {kTwoPredefined, INVOKE_PROPERTYPUT, u"Mode", {{VT_I4, false, u"value"}}},
                            {kHidden, INVOKE_PROPERTYGET, u"Secret", {}, VT_BSTR, 0, FUNCFLAG_FHIDDEN},
                            {kHidden, INVOKE_PROPERTYPUT, u"Secret", {{VT_BSTR, false, u"value"}}},
                            {kFifteen, INVOKE_FUNC, u"Fifteen", longParams(15)},
                            {kSixteen, INVOKE_FUNC, u"Sixteen", longParams(16)},
                            {kLargeId, INVOKE_FUNC, u"Far", {}},
                            {kJustBelow, INVOKE_FUNC, u"Near", {{VT_BSTR, true, u"Text"}}, VT_BOOL},
                            {kStandard, INVOKE_FUNC, u"Refresh", {}}});
    ASSERT_EQ(control->LayOut(), S_OK);
    ASSERT_EQ(lib_->CreateTypeInfo(olestr(u"DeclClass"), TKIND_COCLASS, coclass.Put()), S_OK);
    // The flags tell the two interfaces apart: the default one describes the control itself, the
    // one marked default and source describes its events.
    const std::pair<ICreateTypeInfo*, INT> implemented[] = {
        {control.Get(), IMPLTYPEFLAG_FDEFAULT}, {events.Get(), IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    for (UINT i = 0; i < 2; ++i) {
      PVComPtr<ITypeInfo> read;
      // A type under construction is an ICreateTypeInfo, but a reference to it is made from its
      // ITypeInfo, hence the query before AddRefTypeInfo.
      ASSERT_EQ(implemented[i].first->QueryInterface(IID_ITypeInfo, read.PutVoid()), S_OK);
      HREFTYPE ref = 0;
      ASSERT_EQ(coclass->AddRefTypeInfo(read.Get(), &ref), S_OK);
      ASSERT_EQ(coclass->AddImplType(i, ref), S_OK);
      ASSERT_EQ(coclass->SetImplTypeFlags(i, implemented[i].second), S_OK);
    }
    ASSERT_EQ(coclass->LayOut(), S_OK);
    PVComPtr<ITypeInfo> classInfo;
    ASSERT_EQ(coclass->QueryInterface(IID_ITypeInfo, classInfo.PutVoid()), S_OK);
    control_ = std::make_unique<DeclTestControl>(classInfo);
    // One text for Style and two for Mode, as a property with a single predefined string is
    // treated differently from one with several.
    control_->predefined[kOnePredefined] = {u"Only"};
    control_->predefined[kTwoPredefined] = {u"First", u"Second"};
  }

  // Returns the first record of that name, or null. The pointer leads into the vector and is good
  // until the vector changes.
  template <class Record>
  static const Record* find(const std::vector<Record>& records, const std::string& name) {
    for (const Record& record : records)
      if (record.name == name) return &record;
    return nullptr;
  }

  // The cast names one base because the control has two IUnknown bases and a direct conversion
  // would be ambiguous.
  IUnknown& object() const { return *static_cast<IProvideClassInfo*>(control_.get()); }

  PVComPtr<ICreateTypeLib> lib_;
  std::unique_ptr<DeclTestControl> control_;
  const LarkKeywordFunction vb_ = LarkVBScriptKeywords();
};

TEST_F(Declarations, ParameterTextsByValueByReferenceOptionalAndUntyped) {
  struct Case {
    bool typed, byReference, optional;
    const char* expected;
  };
  // By value is spelled out and by reference is left unmarked; brackets mark an optional
  // parameter. Without types neither flag shows, so the last case is the bare name although both
  // are set.
  for (const Case& c : {Case{true, false, false, "ByVal Count As Long"}, Case{true, true, false, "Count As Long"},
                        Case{true, false, true, "[ByVal Count As Long]"}, Case{false, false, false, "Count"},
                        Case{false, true, true, "Count"}})
    EXPECT_EQ(LarkParamText(VT_I4, c.typed, c.byReference, "Count", c.optional, vb_), c.expected);
  // Typed needs a keyword function; a type without a word gives nothing.
  EXPECT_EQ(LarkParamText(VT_I4, true, false, "Count", false, {}), "Count");
  // A typed parameter whose type has no word gives an empty text, not its name.
  EXPECT_EQ(LarkParamText(VT_EMPTY, true, false, "Count", false, vb_), "");
  struct Word {
    VARTYPE type;
    const char* word;
  };
  // Several types share a word, so the keyword does not lead back to the type: VT_UI1 reads
  // Boolean and VT_DATE reads Variant. VT_VOID and VT_NULL have no word at all.
  for (const Word& w : {Word{VT_UI2, "Integer"}, Word{VT_UI4, "Long"}, Word{VT_R4, "Single"}, Word{VT_R8, "Double"},
                        Word{VARTYPE(30), "String"}, Word{VT_UNKNOWN, "Object"}, Word{VT_UI1, "Boolean"},
                        Word{VT_DATE, "Variant"}, Word{VT_VOID, ""}, Word{VT_NULL, ""}})
    EXPECT_EQ(LarkVarTypeKeyword(w.type, vb_), w.word) << w.type;
}

TEST_F(Declarations, EventsFromTheDefaultSourceInterface) {
  std::vector<LarkEventRecord> events;
  ASSERT_EQ(LarkCollectTypeInfoEvents(object(), events, true, vb_), 5);
  struct Case {
    const char* name;
    const char* list;
  };
  // Odd has a good first parameter, yet its list is empty: one parameter without a word drops the
  // whole list. The event itself is still collected and counted among the five.
  for (const Case& c : {Case{"Counted", "ByVal Count As Long"}, Case{"Odd", ""}, Case{"Refd", "Count As Long"},
                        Case{"Maybe", "[ByVal Count As Long]"}}) {
    const LarkEventRecord* record = find(events, c.name);
    ASSERT_NE(record, nullptr) << c.name;
    EXPECT_EQ(record->paramList, c.list) << c.name;
  }
  // The type behind the pointer is recorded, not VT_PTR. The record alone therefore does not tell
  // by value from by reference; the list text does.
  EXPECT_EQ(find(events, "Refd")->paramTypes, std::vector<VARTYPE>{VT_I4});
  EXPECT_EQ(find(events, "Odd")->paramTypes, (std::vector<VARTYPE>{VT_I4, VT_EMPTY}));
  // The record keeps the types of at most 15 parameters.
  EXPECT_EQ(find(events, "Many")->paramTypes.size(), kLarkMaxDeclaredParams);
  // Untyped lists name the parameters only.
  ASSERT_EQ(LarkCollectTypeInfoEvents(object(), events, false, vb_), 5);
  // find takes the first match, so this also shows that the second collection starts the list
  // afresh: a kept first record would still read "Count As Long".
  EXPECT_EQ(find(events, "Refd")->paramList, "Count");
}

TEST_F(Declarations, MethodsBelowSixteenParametersAndIdsBelow65536) {
  std::vector<LarkMethodRecord> methods;
  // Three of five functions: Fifteen, Near and Refresh. Sixteen has one parameter too many, Far
  // has the first id past the limit, and property accessors do not count as methods.
  ASSERT_EQ(LarkCollectTypeInfoMethods(object(), methods, vb_), 3);
  EXPECT_NE(find(methods, "Fifteen"), nullptr);
  EXPECT_EQ(find(methods, "Sixteen"), nullptr);
  EXPECT_EQ(find(methods, "Far"), nullptr);
  EXPECT_NE(find(methods, "Refresh"), nullptr);  // standard ids are negative
  const LarkMethodRecord* near = find(methods, "Near");
  ASSERT_NE(near, nullptr);
  // Near takes its text by reference, so ByVal is absent and the recorded type is the pointed-to
  // VT_BSTR.
  EXPECT_EQ(near->paramList, "Text As String");
  EXPECT_EQ(near->returnType, VT_BOOL);
  EXPECT_EQ(near->paramTypes, std::vector<VARTYPE>{VT_BSTR});
}

TEST_F(Declarations, PropertiesShowTheGetOfAPairAndTakePredefinedValues) {
  std::vector<LarkPropertyRecord> properties;
  // Each accessor makes its own record, gets and puts alike: 2 for Count, 1 for Total and 2 each
  // for Style, Mode and Secret make 9.
  ASSERT_EQ(LarkCollectTypeInfoProperties(object(), properties, true), 9);
  struct Case {
    std::size_t index;
    MEMBERID id;
    VARTYPE type;
    bool shown;
    int valueCount;
  };
  // The get of a get and put pair is shown, and its put is not; Total lacks a put and Secret's get
  // is flagged hidden, so neither appears. A put has its own result type, VT_VOID. Two predefined
  // strings give a count of -2, while the single one of Style gives 0.
  for (const Case& c : {Case{0, kPair, VT_I4, true, 0}, Case{1, kPair, VT_VOID, false, 0},
                        Case{2, kGetOnly, VT_I4, false, 0}, Case{3, kOnePredefined, VT_I4, true, 0},
                        Case{5, kTwoPredefined, VT_I4, true, -2}, Case{7, kHidden, VT_BSTR, false, 0},
                        Case{8, kHidden, VT_VOID, false, 0}}) {
    const LarkPropertyRecord& record = properties[c.index];
    EXPECT_EQ(record.id, c.id) << c.index;
    EXPECT_TRUE(record.accessor) << c.index;
    EXPECT_EQ(record.type, c.type) << c.index;
    EXPECT_EQ(record.shown, c.shown) << c.index;
    EXPECT_EQ(record.valueCount, c.valueCount) << c.index;
  }
  const LarkPropertyRecord& mode = properties[5];
  ASSERT_EQ(mode.values.size(), 2u);
  EXPECT_EQ(mode.values[1].name, "Second");
  EXPECT_EQ(mode.values[1].value.vt, VT_I4);
  // The second text has cookie 100 + 1 = 101, and the control answers ten times the cookie.
  EXPECT_EQ(mode.values[1].value.lVal, 1010);
  // The get and the put of Mode share this id; the search returns the first of them, the get.
  EXPECT_EQ(LarkFindPropertyRecord(kTwoPredefined, properties), &mode);
  EXPECT_EQ(LarkFindPropertyRecord(999, properties), nullptr);
  // Without the flag the control is not asked.
  ASSERT_EQ(LarkCollectTypeInfoProperties(object(), properties, false), 9);
  // Indexed anew instead of through mode: the second collection refills the vector, so the earlier
  // reference may no longer be valid.
  EXPECT_EQ(properties[5].valueCount, 0);
}

TEST(DeclarationsOfForms, ATextBoxDeclaresItsEventsAndItsShownProperties) {
  auto* box = new PVFmControl(PVFmKind::TextBox);
  box->AddRef();
  PVComPtr<IDispatch> hold(box);
  const LarkKeywordFunction vb = LarkVBScriptKeywords();
  std::vector<LarkEventRecord> events;
  ASSERT_GT(LarkCollectTypeInfoEvents(*static_cast<IDispatch*>(box), events, true, vb), 0);
  std::map<std::string, std::string> lists;
  // Name and list go into a map so that the checks do not depend on the order or number of the
  // text box's events.
  for (const LarkEventRecord& e : events) lists[e.name] = e.paramList;
  EXPECT_EQ(lists["KeyPress"], "ByVal KeyAscii As Long");
  EXPECT_EQ(lists["Change"], "");
  std::vector<LarkPropertyRecord> properties;
  ASSERT_GT(LarkCollectTypeInfoProperties(*static_cast<IDispatch*>(box), properties, true), 0);
  std::map<std::string, bool> shown;
  // A property's get and put share a name and the put is not shown, so the flags are joined with
  // "or"; a plain assignment would let the later record overwrite the earlier one.
  for (const LarkPropertyRecord& p : properties) shown[p.name] = shown[p.name] || p.shown;
  EXPECT_TRUE(shown["Text"]);
  EXPECT_FALSE(shown["ListCount"]);  // get only
  EXPECT_FALSE(shown["List"]);       // takes an index
  std::vector<LarkMethodRecord> methods;
  ASSERT_GT(LarkCollectTypeInfoMethods(*static_cast<IDispatch*>(box), methods, vb), 0);
  // No parameter list reads like this, so a method that was not found cannot pass for one without
  // parameters.
  std::string addItem = "(none)";
  for (const LarkMethodRecord& m : methods)
    if (m.name == "AddItem") addItem = m.paramList;
  EXPECT_EQ(addItem, "ByVal item As String, [ByVal index As Variant]");
}

TEST(DeclarationsOfDispatchMaps, ParameterCodesAndTheirTypes) {
  struct Code {
    unsigned char code;
    VARTYPE type;
    unsigned byReference;
  };
  // The 0x40 bit marks by reference and is returned as it is, not as 1; the rest selects the type.
  // 0x43 is thus 0x03, a Long, by reference. Codes without a usable type give VT_EMPTY.
  for (const Code& c : {Code{0x0B, VT_BOOL, 0}, Code{0x43, VT_I4, 0x40}, Code{0x0E, VT_BSTR, 0},
                        Code{0x0C, VT_VARIANT, 0}, Code{0x49, VT_DISPATCH, 0x40}, Code{0x0D, VT_UNKNOWN, 0},
                        Code{0x01, VT_EMPTY, 0}, Code{0x0A, VT_EMPTY, 0}}) {
    // Preset to a value no case expects. VT_EMPTY is zero, so a zero start would hide a function
    // that leaves the type unset.
    VARTYPE type = VARTYPE(0xFFFF);
    EXPECT_EQ(LarkVtsToVarType(c.code, type), c.byReference) << int(c.code);
    EXPECT_EQ(type, c.type) << int(c.code);
  }
}

// Gives the map entries a handler address; listing a map calls no handler.
HRESULT declNoCall(CSLCmdTarget&, DISPPARAMS&, VARIANT*) { return S_OK; }

TEST(DeclarationsOfDispatchMaps, MethodsPropertiesAndTheValueEntry) {
  // One entry per case. Caption's get and put merge into one property, and the value entry after
  // them refers to Caption by name. Broken has a parameter code without a type and the last method
  // has no name, so both are left out.
  const SLDispatchMember derived[] = {
      {u"Caption", 1, DISPATCH_PROPERTYGET, &declNoCall, VT_BSTR},
      {u"Caption", 1, DISPATCH_PROPERTYPUT, &declNoCall, VT_BSTR},
      {u"Caption", 0, DISPATCH_PROPERTYGET, &declNoCall, 4095},
      {u"Other", 0, DISPATCH_PROPERTYGET, &declNoCall, 4095},  // only the first value entry counts
      {u"Scale", 2, DISPATCH_METHOD, &declNoCall, VT_R8, "\x05\x43"},
      {u"Broken", 3, DISPATCH_METHOD, &declNoCall, VT_EMPTY, "\x03\x01"},
      {u"", 4, DISPATCH_METHOD, &declNoCall},
  };
  const SLDispatchMember base[] = {{u"Refresh", 5, DISPATCH_METHOD, &declNoCall}};
  // The derived map stands before its base, and the records come out in that order: Scale, then
  // Refresh.
  const std::span<const SLDispatchMember> maps[] = {derived, base};
  std::vector<LarkPropertyRecord> properties;
  std::vector<LarkMethodRecord> methods;
  LarkEnumDispatchMap(maps, &properties, &methods, LarkVBScriptKeywords());
  ASSERT_EQ(properties.size(), 2u);
  EXPECT_EQ(properties[0].name, "Caption");
  // The value entry becomes a property of its own: an underscore before the name, with id and type
  // taken from the Caption it names, since its own are 0 and 4095.
  EXPECT_EQ(properties[1].name, "_Caption");
  EXPECT_EQ(properties[1].id, 1);
  EXPECT_EQ(properties[1].type, VT_BSTR);
  ASSERT_EQ(methods.size(), 2u);
  EXPECT_EQ(methods[0].name, "Scale");
  // Maps hold no parameter names, so P1, P2 are made up from the position. The codes read 0x05 as
  // a Double by value and 0x43 as a Long by reference. Unlike the lists from type information,
  // these carry parentheses.
  EXPECT_EQ(methods[0].paramList, "(ByVal P1 As Double, P2 As Long)");
  EXPECT_EQ(methods[0].returnType, VT_R8);
  EXPECT_EQ(methods[1].name, "Refresh");
  EXPECT_EQ(methods[1].paramList, "()");
  // The Refresh entry states no result type, which is reported as VT_VOID.
  EXPECT_EQ(methods[1].returnType, VT_VOID);
  // Either list may be left out.
  methods.clear();
  LarkEnumDispatchMap(maps, nullptr, &methods, LarkVBScriptKeywords());
  EXPECT_EQ(methods.size(), 2u);
}

// A form object whose map is the framework's own.
struct DeclMapBox : LarkTestBox {
  // Public access to the box's map, so the test can list it.
  std::span<const SLDispatchMember> Map() const { return DispatchMap(); }
};

TEST(DeclarationsOfDispatchMaps, TheFormObjectsOwnMap) {
  auto* box = new DeclMapBox;
  const std::span<const SLDispatchMember> maps[] = {box->Map()};
  std::vector<LarkPropertyRecord> properties;
  std::vector<LarkMethodRecord> methods;
  LarkEnumDispatchMap(maps, &properties, &methods, LarkVBScriptKeywords());
  std::map<std::string, const LarkMethodRecord*> byName;
  for (const LarkMethodRecord& m : methods) byName[m.name] = &m;
  // Must stop the test when the name is absent: operator[] would insert a null pointer and the
  // next line would read through it.
  ASSERT_TRUE(byName.count("Move"));
  EXPECT_EQ(byName["Move"]->paramList, "(ByVal P1 As Long, ByVal P2 As Long)");
  ASSERT_TRUE(byName.count("OnUpdate"));
  EXPECT_EQ(byName["OnUpdate"]->paramList, "()");
  int lefts = 0;
  for (const LarkPropertyRecord& p : properties) {
    if (p.name != "Left") continue;
    lefts += 1;
    EXPECT_EQ(p.type, VT_I4);
  }
  EXPECT_EQ(lefts, 1);  // its get and put make one property
  box->Discard();
}

}  // namespace
